// The construction layer's tables: creation, the type filter, load cases and
// combinations, sections, the queries and setters of the selected elements,
// the undo copy, the point table with its two merging rules and the screen
// outlines.

#include "mesher/clsMesher.h"

#include "model/Functions.h"
#include "model/Global.h"
#include "view/ViewTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarnel::mesher {

namespace {

constexpr char kInvalidSection[] = "Невалиден номер сечение!";

// The buckets of the save-time merge: keys 0..99990 of PointHashKey.
constexpr std::int32_t kHashBuckets = 100001;
// Points closer than this in x and in y are one point when saved (metres).
constexpr double kSaveMergeDistance = 0.001;

// The tables keep a row 0 beside the numbered rows, so the highest row is the size less one; an
// empty table gives −1.
std::int32_t UpperBound(const auto& table) {
    return static_cast<std::int32_t>(table.size()) - 1;
}

} // namespace

// Each table starts with its row 0 alone, which the loops over rows 1..n rely on. Section row 0
// holds 0.15 × 0.25, the size SectionOf falls back to for an element whose section number lies
// outside the table.
clsMesher::clsMesher(platform::Prompter& prompter)
    : prompter_(prompter), points_(1), elements_(1), sections_(1) {
    sections_[0].B = 0.15f;
    sections_[0].H = 0.25f;
    // The first undo copy; the colours are built without one.
    BackUp();
    InitColors();
}

// ---- The type filter -------------------------------------------------------

void clsMesher::SetFilter(std::uint8_t type) {
    // A set bit hides its type, as PassesFilter reads the mask: type 3 gives the mask 4 and drops
    // any earlier filter, while type 0 clears the mask and lets all types pass.
    typeFilter_ = type == 0 ? 0 : static_cast<std::uint8_t>(1u << (type - 1));
}

void clsMesher::AddFilter(std::uint8_t type) {
    if (type != 0) typeFilter_ |= static_cast<std::uint8_t>(1u << (type - 1));
}

void clsMesher::InvertFilter() {
    typeFilter_ ^= 15;
}

bool clsMesher::PassesFilter(std::int32_t type) const {
    if (type < 1 || type > 8) return true;
    return (typeFilter_ & (1u << (type - 1))) == 0;
}

// ---- Load cases and combinations ---------------------------------------------

void clsMesher::SetCases(const std::vector<std::string>& texts) {
    // An empty list still leaves one case with an empty text, so every element keeps a load entry
    // 0 after SizeLoads.
    caseTexts_ = texts.empty() ? std::vector<std::string>{std::string()} : texts;
    if (UpperBound(caseTexts_) < VisibleCase()) {
        Global::Message("Текущото товарно състояние е изтрито.");
        SetVisibleCase(0);
    }
    SizeLoads();
}

void clsMesher::SetCombos(const std::vector<std::vector<float>>& factors) {
    comboFactors_ = factors.empty() ? std::vector<std::vector<float>>{{0.f}} : factors;
}

void clsMesher::SizeLoads() {
    for (ConstructionLayerElement& element : elements_)
        element.Loads.resize(caseTexts_.size(), 0.f);
}

// ---- Sections ------------------------------------------------------------------

void clsMesher::AddSection(std::int32_t index, float b, float h, std::uint8_t kind) {
    // Only an existing row can be written, so SetSectionCount has to make room first. Row 0 is
    // accepted too and changes the fallback section; the use count stays untouched.
    if (index < 0 || index > SectionCount()) {
        Global::Message(kInvalidSection);
        return;
    }
    LayerSection& section = sections_[index];
    section.B = b;
    section.H = h;
    section.Kind = kind;
}

std::int32_t clsMesher::SectionCount() const {
    return UpperBound(sections_);
}

void clsMesher::SetSectionCount(std::int32_t count) {
    if (count >= 0) sections_.resize(static_cast<std::size_t>(count) + 1);
}

void clsMesher::GetSection(std::int32_t index, float& b, float& h, std::uint8_t& kind,
                           std::int32_t& use) const {
    // A row outside the table is reported by b and h of −1 alone; kind and use keep whatever the
    // caller had in them.
    if (index < 0 || index > SectionCount()) {
        b = h = -1;
        return;
    }
    const LayerSection& section = sections_[index];
    b = section.B;
    h = section.H;
    kind = static_cast<std::uint8_t>(section.Kind);
    use = section.UseCount;
}

std::vector<std::int32_t> clsMesher::SetSection(std::int32_t index) {
    // A row below 0 would give elements a section that is no row at all.
    if (index < 0 || index > SectionCount()) {
        Global::Message(kInvalidSection);
        return {};
    }
    // A column section goes to columns only and any other kind to beams only; selected elements
    // that do not match, plates and walls among them, are passed over without a message.
    const bool columnSection = sections_[index].Kind == ColumnSection;
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        ConstructionLayerElement& element = elements_[row];
        if (!element.Selected) continue;
        const bool column = element.EType == Column;
        if ((!column && element.EType != Beam) || column != columnSection) continue;
        element.Section = index;
        Outline(row);
    }
    // The counts are taken afresh over every element, selected or not, since the assignment also
    // takes uses away from the old rows. Numbers outside 1..SectionCount() are not counted, so
    // entry 0 of the result stays 0.
    std::vector<std::int32_t> use(sections_.size(), 0);
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        const std::int32_t section = elements_[row].Section;
        if (section >= 1 && section <= SectionCount()) ++use[section];
    }
    for (std::int32_t row = 1; row <= SectionCount(); ++row)
        sections_[row].UseCount = use[row];
    return use;
}

const LayerSection& clsMesher::SectionOf(const ConstructionLayerElement& element) const {
    const bool inTable = element.Section >= 0 && element.Section <= SectionCount();
    return sections_[inTable ? element.Section : 0];
}

// ---- Queries and setters -----------------------------------------------------------

std::int32_t clsMesher::GetBeamSection(std::int32_t row) const {
    if (row < 1 || row > ElementCount() || elements_[row].EType != Beam) return 0;
    return elements_[row].Section;
}

float clsMesher::GetPlateThickness(std::int32_t row) const {
    if (row < 1 || row > ElementCount() || elements_[row].EType != Plate) return 0;
    return elements_[row].Thickness;
}

std::vector<float> clsMesher::GetLoads(std::int32_t row) const {
    if (row < 1 || row > ElementCount()) return {};
    return elements_[row].Loads;
}

void clsMesher::SetAngle(float angle) {
    if (!Visible || Locked) return;
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        ConstructionLayerElement& element = elements_[row];
        // Only a column has an angle of its own; BandOutline overwrites that of beams and walls
        // with the direction of their axis. The value is in radians, as ColumnOutline hands it
        // straight to cos and sin.
        if (!element.Selected || element.EType != Column) continue;
        element.Angle = angle;
        ColumnOutline(row);
    }
}

void clsMesher::SetVLS(std::int32_t number) {
    // Accepted numbers run from 0 to 99; 0 takes a wall off the list that ListVlsWalls gives.
    if (!Visible || number < 0 || number >= 100) return;
    for (ConstructionLayerElement& element : elements_)
        if (element.Selected && element.EType != Plate) element.VLS = number;
}

void clsMesher::SetLabel(std::int32_t label) {
    if (!Visible) return;
    for (ConstructionLayerElement& element : elements_)
        if (element.Selected) element.Label = label;
}

void clsMesher::SetThickness(float thickness) {
    if (!Visible) return;
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        ConstructionLayerElement& element = elements_[row];
        if (!element.Selected || (element.EType != Plate && element.EType != Wall)) continue;
        element.Thickness = thickness;
        Outline(row);
    }
}

void clsMesher::SetQ(float value, std::int32_t loadCase, bool replace) {
    if (!Visible || loadCase < 0) return;
    for (ConstructionLayerElement& element : elements_) {
        // A case past the end of the element's loads is skipped, not added. With replace off, 1.5
        // on a load of 2.5 gives 4.
        if (!element.Selected || loadCase > UpperBound(element.Loads)) continue;
        float& load = element.Loads[loadCase];
        load = replace ? value : load + value;
    }
}

void clsMesher::AutoNumber() {
    std::int32_t next = 0;
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        if (elements_[row].EType == Column) elements_[row].Label = ++next;
}

void clsMesher::Extents(float& left, float& bottom, float& right, float& top) const {
    // The box is only widened, so the caller has to start it with values to widen from; with no
    // points it comes back unchanged.
    for (std::int32_t row = 1; row <= PointCount(); ++row) {
        const LayerPoint& point = points_[row];
        left = std::min(left, point.X);
        bottom = std::min(bottom, point.Y);
        right = std::max(right, point.X);
        top = std::max(top, point.Y);
    }
}

std::int32_t clsMesher::SelCount() const {
    const auto selected = [](const auto& record) { return record.Selected; };
    const auto elements = std::count_if(elements_.begin() + 1, elements_.end(), selected);
    if (elements > 0) return static_cast<std::int32_t>(elements);
    return static_cast<std::int32_t>(std::count_if(points_.begin() + 1, points_.end(), selected));
}

std::vector<std::int32_t> clsMesher::ListVlsWalls() const {
    // Entry 0 is a filler, so the walls are entries 1..n and a result of size 1 means none.
    std::vector<std::int32_t> walls{0};
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        if (elements_[row].EType == Wall && elements_[row].VLS != 0) walls.push_back(row);
    return walls;
}

// ---- The undo copy --------------------------------------------------------------------

void clsMesher::BackUp() {
    undoPoints_ = points_;
    undoElements_ = elements_;
    undoSections_ = sections_;
    Changed.Raise();
}

void clsMesher::Undo() {
    // Swapping instead of copying keeps the present state as the new undo copy, which is why Redo
    // is simply a second Undo.
    std::swap(points_, undoPoints_);
    std::swap(elements_, undoElements_);
    std::swap(sections_, undoSections_);
    // The case texts are not part of the copy: cases added or deleted since
    // the backup must not leave the loads of the elements a size behind.
    SizeLoads();
    // The tables were exchanged under these indices, so the snap point must still lie in range and
    // a drag in progress ends.
    if (LastSnapPoint > PointCount()) LastSnapPoint = 0;
    dragging_ = false;
    draggedPoint_ = 0;
}

void clsMesher::Redo() {
    Undo();
}

// ---- The view --------------------------------------------------------------------------

void clsMesher::View_Change(float zoomFactor, float left, float top) {
    viewZF_ = zoomFactor;
    viewLeft_ = left;
    viewTop_ = top;
    // Six pixels turned into model units: at 120 pixels per unit the tolerance is 0.05. Without a
    // positive zoom it is 0, and the strict comparison in MergeOrAddPoint then matches no point.
    pickTolerance_ = zoomFactor > 0 ? 6 / zoomFactor : 0;
    RefreshOutlines();
}

float clsMesher::BackgroundBrightness() const {
    const int red = backColor_ & 0xFF, green = (backColor_ >> 8) & 0xFF;
    const int blue = (backColor_ >> 16) & 0xFF;
    return static_cast<float>(red + green + blue) / 255.f / 3.f;
}

PixelPoint clsMesher::ScreenPoint(float x, float y) const {
    // Screen y grows downwards, hence the subtraction for the second coordinate. With zoom 100,
    // left 50 and top 400, point (2, 1) lands at (150, 300).
    return {static_cast<std::int32_t>(view::Nearest(double(x) * viewZF_ - viewLeft_)),
            static_cast<std::int32_t>(view::Nearest(viewTop_ - double(y) * viewZF_))};
}

PixelPoint clsMesher::ScreenPoint(std::int32_t point) const {
    return ScreenPoint(points_[point].X, points_[point].Y);
}

// ---- The point table --------------------------------------------------------------------

std::int32_t clsMesher::MergeOrAddPoint(float x, float y) {
    if (LastSnapPoint > PointCount()) LastSnapPoint = 0;
    // The point last snapped to wins on exact coordinates before the scan, which returns the first
    // row within the pick tolerance and not the nearest.
    if (LastSnapPoint != 0 && points_[LastSnapPoint].X == x && points_[LastSnapPoint].Y == y)
        return LastSnapPoint;
    for (std::int32_t row = 1; row <= PointCount(); ++row)
        if (std::fabs(points_[row].X - x) < pickTolerance_ &&
            std::fabs(points_[row].Y - y) < pickTolerance_)
            return row;
    LayerPoint point;
    point.X = x;
    point.Y = y;
    points_.push_back(point);
    PointGrip(PointCount());
    return PointCount();
}

void clsMesher::CountPointUse() {
    for (LayerPoint& point : points_)
        point.UseCount = 0;
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        const ConstructionLayerElement& element = elements_[row];
        // A plate's vertex 0 repeats its last corner.
        const std::size_t first = element.EType == Plate ? 1 : 0;
        for (std::size_t vertex = first; vertex < element.Vertices.size(); ++vertex)
            ++points_[element.Vertices[vertex]].UseCount;
    }
}

// Fills each unused row with the last used point and cuts the tail, so only moved points change
// their number but the order is not kept. With rows 1, 3 and 5 of five in use, row 5 moves to row
// 2, shift[5] is −3, and the table ends at row 3.
void clsMesher::PurgeUnusedPoints() {
    CountPointUse();
    std::int32_t last = PointCount();
    std::vector<std::int32_t> shift(points_.size(), 0);
    for (std::int32_t hole = 1;; ++hole) {
        // Unused points at the end are dropped, not moved, so the point at last is in use and can
        // never be the hole itself.
        while (last > 0 && points_[last].UseCount < 1)
            --last;
        if (last == 0 || last < hole) break;
        if (points_[hole].UseCount == 0) {
            points_[hole] = points_[last];
            shift[last] = hole - last;
            --last;
        }
    }
    points_.resize(static_cast<std::size_t>(last) + 1);
    // Rows that stayed in place have shift 0. A plate's vertex 0 is shifted as well, so that it
    // goes on repeating the last corner.
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        for (std::int32_t& vertex : elements_[row].Vertices)
            vertex += shift[vertex];
    if (LastSnapPoint > PointCount()) LastSnapPoint = 0;
}

// Builds the key from the digits of both coordinates in whole hundredths, added in pairs. For
// (12.34, 5.67) the digits are 01234 and 00567, so the sum is 10000 × 1 + 1000 × 5 + 100 × 4 + 10
// × 5 = 15450 and the key 7725. The last two digits of y play no part.
std::int32_t clsMesher::PointHashKey(float x, float y) {
    // The last five decimal digits of a whole number, ten-thousands first.
    const auto lastDigits = [](long value, int* digits) {
        for (int place = 4; place >= 0; --place) {
            long digit = value % 10;
            // The remainder of a negative value is zero or negative in C++; adding 10 brings it
            // into 0..9, so −3 yields 7 and the key cannot fall below 0.
            if (digit < 0) digit += 10;
            digits[place] = static_cast<int>(digit);
            value /= 10;
        }
    };
    int d[10];
    lastDigits(std::lrint(100.0 * x), d);
    lastDigits(std::lrint(100.0 * y), d + 5);
    return (10000 * (d[0] + d[1]) + 1000 * (d[2] + d[3]) + 100 * (d[4] + d[5]) +
            10 * (d[6] + d[7])) /
           2;
}

std::int32_t clsMesher::FindOrAddPoint(std::vector<LayerPoint>& table,
                                       std::vector<std::vector<std::int32_t>>& hash, float x,
                                       float y) const {
    const std::int32_t key = PointHashKey(x, y);
    const auto row = static_cast<std::int32_t>(table.size());
    const bool hashed = key >= 0 && key < kHashBuckets - 1;
    // Only points with the same key are compared, and the first match is returned; a bucket lists
    // its rows in the order they were added.
    if (hashed)
        for (const std::int32_t entry : hash[key])
            if (entry > 0 && entry < row && std::fabs(double(table[entry].X - x)) < kSaveMergeDistance &&
                std::fabs(double(table[entry].Y - y)) < kSaveMergeDistance)
                return entry;
    LayerPoint point;
    point.X = x;
    point.Y = y;
    table.push_back(point);
    if (hashed) hash[key].push_back(row);
    return row;
}

// Rebuilds the table in row order, using UseCount of the old points to hold each one's new row
// until the vertices are translated. Points that no element uses are kept, unlike in
// PurgeUnusedPoints.
void clsMesher::MergeLayerPoints() {
    std::vector<LayerPoint> merged(1);
    std::vector<std::vector<std::int32_t>> hash(kHashBuckets);
    points_[0].UseCount = 0;
    for (std::int32_t row = 1; row <= PointCount(); ++row)
        points_[row].UseCount = FindOrAddPoint(merged, hash, points_[row].X, points_[row].Y);
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        for (std::int32_t& vertex : elements_[row].Vertices) {
            vertex = points_[vertex].UseCount;
            ++merged[vertex].UseCount;
        }
    points_ = std::move(merged);
    // FindOrAddPoint carries over X and Y alone, so the grips have to be made again for the new
    // rows.
    for (std::int32_t row = 1; row <= PointCount(); ++row)
        PointGrip(row);
    LastSnapPoint = 0;
}

void clsMesher::UpdateBounds(std::int32_t row) {
    ConstructionLayerElement& element = elements_[row];
    const LayerPoint& first = points_[element.Vertices[0]];
    element.XMin = element.XMax = first.X;
    element.YMin = element.YMax = first.Y;
    for (const std::int32_t vertex : element.Vertices) {
        const LayerPoint& point = points_[vertex];
        element.XMin = std::min(element.XMin, point.X);
        element.XMax = std::max(element.XMax, point.X);
        element.YMin = std::min(element.YMin, point.Y);
        element.YMax = std::max(element.YMax, point.Y);
    }
}

// ---- Screen outlines ----------------------------------------------------------------------

void clsMesher::PointGrip(std::int32_t point) {
    // The square reaches three pixels to each side of the point, the same at every zoom because it
    // is laid out in pixels.
    const PixelPoint at = ScreenPoint(point);
    points_[point].Grip = {PixelPoint{at.x - 3, at.y - 3}, PixelPoint{at.x + 3, at.y - 3},
                           PixelPoint{at.x + 3, at.y + 3}, PixelPoint{at.x - 3, at.y + 3}};
}

void clsMesher::PlateOutline(std::int32_t row) {
    ConstructionLayerElement& element = elements_[row];
    // One corner per vertex is enough to close the polygon, because vertex 0 repeats the last
    // corner.
    element.Outline.resize(element.Vertices.size());
    for (std::size_t vertex = 0; vertex < element.Vertices.size(); ++vertex)
        element.Outline[vertex] = ScreenPoint(element.Vertices[vertex]);
}

void clsMesher::ColumnOutline(std::int32_t row) {
    ConstructionLayerElement& element = elements_[row];
    const LayerSection& section = SectionOf(element);
    const LayerPoint& at = points_[element.Vertices[0]];
    // At angle 0 a section with H 0.25 and B 0.15 reaches 0.125 to each side in x and 0.075 in y.
    const double ux = std::cos(element.Angle), uy = std::sin(element.Angle);
    const double h = section.H / 2.0, b = section.B / 2.0;
    // Along u the H side, along v = u turned by +90° the B side.
    const auto corner = [&](double alongU, double alongV) {
        return ScreenPoint(static_cast<float>(at.X + alongU * ux - alongV * uy),
                           static_cast<float>(at.Y + alongU * uy + alongV * ux));
    };
    element.Outline = {corner(-h, -b), corner(-h, b), corner(h, b), corner(h, -b),
                       corner(-h, -b)};
}

void clsMesher::BandOutline(std::int32_t row) {
    ConstructionLayerElement& element = elements_[row];
    const LayerPoint& start = points_[element.Vertices[0]];
    // A band read with a single vertex is drawn from it to itself.
    const LayerPoint& end = points_[element.Vertices[std::min<std::size_t>(1, element.Vertices.size() - 1)]];
    const float width = element.EType == Wall ? element.Thickness : SectionOf(element).B;
    // The direction is stored back into the element, so after an end point has moved the angle is
    // brought up to date with the next outline.
    element.Angle = static_cast<float>(Functions::Angle(start.X, start.Y, end.X, end.Y));
    // Half the width along the normal n = (-sin a, cos a).
    const double nx = -std::sin(element.Angle) * width / 2, ny = std::cos(element.Angle) * width / 2;
    // Side 1 lies to the left of the direction from start to end, −1 to the right: at angle 0 and
    // width 0.2 the two corners at the start are 0.1 above and 0.1 below it.
    const auto corner = [&](const LayerPoint& at, double side) {
        return ScreenPoint(static_cast<float>(at.X + side * nx), static_cast<float>(at.Y + side * ny));
    };
    element.Outline = {corner(start, 1), corner(start, -1), corner(end, -1), corner(end, 1),
                       corner(start, 1)};
}

void clsMesher::Outline(std::int32_t row) {
    switch (elements_[row].EType) {
    case Plate: PlateOutline(row); break;
    case Column: ColumnOutline(row); break;
    case Beam:
    case Wall: BandOutline(row); break;
    default: break;
    }
}

void clsMesher::RefreshOutlines() {
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        Outline(row);
    for (std::int32_t point = 1; point <= PointCount(); ++point)
        PointGrip(point);
}

// With no painter set, or while the layer is hidden, the call does nothing, so callers need no
// test of their own.
void clsMesher::Draw(std::int32_t row, bool withGrips) {
    if (painter_ != nullptr && Visible) painter_->DrawElement(row, withGrips);
}

void clsMesher::DrawGrip(std::int32_t point) {
    if (painter_ != nullptr && Visible) painter_->DrawGrip(point);
}

} // namespace quarnel::mesher
