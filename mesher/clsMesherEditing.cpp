// Editing the construction layer: adding columns, beams, walls and plates,
// building a plate corner by corner, taking back, removing, selecting by the
// type filter and turning basement walls into inverted beams.

#include "mesher/clsMesher.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"

#include <optional>
#include <string>

namespace quarnel::mesher {

// Loads are replaced by one zero per case text, so values set by the caller are lost. The append
// may move the table, which invalidates references and pointers to elements taken earlier, such as
// those from PlateAt.
std::int32_t clsMesher::AppendElement(ConstructionLayerElement element) {
    element.Loads.assign(caseTexts_.size(), 0.f);
    if (element.Section < 0 || element.Section > SectionCount()) element.Section = 0;
    elements_.push_back(std::move(element));
    return ElementCount();
}

// The order matters: Figure reads Closed and the stored outline, so both must be ready before
// Draw. Five outline entries are needed because TextAnchors reads up to index 4.
std::int32_t clsMesher::AppendFinished(ConstructionLayerElement element) {
    element.Closed = true;
    element.Outline.resize(5);
    const std::int32_t row = AppendElement(std::move(element));
    Outline(row);
    Draw(row, true);
    UpdateBounds(row);
    return row;
}

std::int32_t clsMesher::AddColumn(float x, float y, std::int32_t label, std::int32_t section) {
    ConstructionLayerElement column;
    column.EType = Column;
    // A point already within the pick tolerance is reused, so the column may not stand exactly at
    // (x, y). At 100 pixels per metre the tolerance is 0.06 m, and a column asked for at 5.04 can
    // land on a point at 5.00.
    column.Vertices = {MergeOrAddPoint(x, y)};
    column.Label = label;
    column.Section = section;
    return AppendFinished(std::move(column));
}

std::int32_t clsMesher::AddTwoPointElement(std::int32_t type, float x1, float y1, float x2,
                                           float y2, std::int32_t label, std::int32_t section,
                                           float thickness) {
    ConstructionLayerElement band;
    band.EType = type;
    const std::int32_t start = MergeOrAddPoint(x1, y1);
    // The first end already has its row when the second is looked up, so ends closer than the pick
    // tolerance can share one point.
    band.Vertices = {start, MergeOrAddPoint(x2, y2)};
    band.Label = label;
    band.Section = section;
    band.Thickness = thickness;
    return AppendFinished(std::move(band));
}

std::int32_t clsMesher::AddBeam(float x1, float y1, float x2, float y2, std::int32_t label,
                                std::int32_t section) {
    return AddTwoPointElement(Beam, x1, y1, x2, y2, label, section, 0);
}

std::int32_t clsMesher::AddWall(float x1, float y1, float x2, float y2, std::int32_t label,
                                float thickness) {
    return AddTwoPointElement(Wall, x1, y1, x2, y2, label, 0, thickness);
}

// Starts an open plate whose corners are entries 1..last of Vertices. AddPointToElement adds the
// further corners and CloseElement finishes it; entry 0 is a placeholder until the second corner
// is appended.
std::int32_t clsMesher::AddPlate(float x, float y, float thickness) {
    ConstructionLayerElement plate;
    plate.EType = Plate;
    plate.Vertices = {0, MergeOrAddPoint(x, y)};
    plate.Outline.resize(2);
    plate.Thickness = thickness;
    return AppendElement(std::move(plate));
}

// The pointer holds only until elements_ grows or shrinks.
ConstructionLayerElement* clsMesher::PlateAt(std::int32_t element) {
    if (element < 0 || element > ElementCount()) return nullptr;
    ConstructionLayerElement& plate = elements_[element == 0 ? ElementCount() : element];
    return plate.EType == Plate ? &plate : nullptr;
}

bool clsMesher::AddPointToElement(std::int32_t element, float x, float y, std::int32_t before) {
    ConstructionLayerElement* plate = PlateAt(element);
    if (plate == nullptr) return false;
    std::vector<std::int32_t>& vertices = plate->Vertices;
    const auto last = static_cast<std::int32_t>(vertices.size()) - 1;
    // The comparison with the first corner is exact. True tells the caller that the contour has
    // returned to its start, and no corner is added; false also covers an element that is not a
    // plate.
    if (last >= 1 && points_[vertices[1]].X == x && points_[vertices[1]].Y == y) return true;
    // With corners 1..3, before = 2 inserts ahead of corner 2, while 0 or 4 appends corner 4.
    const bool append = before < 1 || before > last;
    if (append) before = last + 1;
    const std::int32_t point = MergeOrAddPoint(x, y);
    vertices.insert(vertices.begin() + before, point);
    // Entry 0 mirrors the last corner, which an insertion further forward leaves unchanged.
    if (append) vertices[0] = point;
    const std::int32_t row = element == 0 ? ElementCount() : element;
    PlateOutline(row);
    Draw(row, false);
    return false;
}

bool clsMesher::UndoPointToElement(std::int32_t element, float& x, float& y, std::int32_t point) {
    const ConstructionLayerElement* plate = PlateAt(element);
    const std::size_t corners = plate != nullptr ? plate->Vertices.size() : 0;
    const bool cornersLeft = RemoveCorner(element, x, y, point);
    // The purge can renumber points, so it runs only when a corner was really removed, and after
    // RemoveCorner has read x and y through the old rows.
    if (plate != nullptr && plate->Vertices.size() < corners) PurgeUnusedPoints();
    return cornersLeft;
}

bool clsMesher::RemoveCorner(std::int32_t element, float& x, float& y, std::int32_t point) {
    ConstructionLayerElement* plate = PlateAt(element);
    if (plate == nullptr) return false;
    std::vector<std::int32_t>& vertices = plate->Vertices;
    const auto last = static_cast<std::int32_t>(vertices.size()) - 1;
    if (last == 0) return false;
    if (point < 1 || point > last) point = last;
    // Removing the last corner moves the mirror in entry 0 back by one: {7, 5, 6, 7} becomes {6,
    // 5, 6}, and x, y return point 6.
    if (point == last) vertices[0] = vertices[last - 1];
    vertices.erase(vertices.begin() + point);
    // After the erase, last − 1 is the index of the new last corner, whichever corner was removed.
    x = points_[vertices[last - 1]].X;
    y = points_[vertices[last - 1]].Y;
    plate->Outline.resize(vertices.size());
    if (last == 1) return false;
    PlateOutline(element == 0 ? ElementCount() : element);
    return true;
}

void clsMesher::CloseElement(std::int32_t element) {
    ConstructionLayerElement* plate = PlateAt(element);
    if (plate == nullptr) return;
    const std::int32_t row = element == 0 ? ElementCount() : element;
    const auto last = static_cast<std::int32_t>(plate->Vertices.size()) - 1;
    // A plate of fewer than three corners encloses no area. As the last row it can be dropped
    // without renumbering other elements; the pointer plate is dead after the pop, hence the
    // immediate return.
    if (last < 3 && row == ElementCount()) {
        elements_.pop_back();
        PurgeUnusedPoints();
        if (painter_ != nullptr) painter_->Regen();
        return;
    }
    // With entry 0 equal to the last corner, the edges run from entry i − 1 to entry i for i =
    // 1..last, with no special case for the closing edge.
    plate->Vertices[0] = plate->Vertices[last];
    plate->Closed = true;
    PlateOutline(row);
    Draw(row, true);
    UpdateBounds(row);
}

void clsMesher::UndoElement() {
    if (ElementCount() < 1) return;
    elements_.pop_back();
    PurgeUnusedPoints();
}

void clsMesher::Remove() {
    if (!Editable()) return;
    // The last unselected rows fill the holes of the selected ones.
    std::int32_t last = ElementCount();
    // With rows 1..5 and 2 and 4 selected, row 5 moves into hole 2, row 4 is skipped and rows 1,
    // 5, 3 remain. Element order is therefore not kept, and row numbers held elsewhere may be out
    // of date.
    for (std::int32_t hole = 1;; ++hole) {
        // Skipping selected rows at the end first ensures that the row moved into a hole is
        // unselected.
        while (last >= hole && elements_[last].Selected)
            --last;
        if (last <= hole) break;
        if (elements_[hole].Selected) elements_[hole] = std::move(elements_[last--]);
    }
    elements_.resize(static_cast<std::size_t>(last) + 1);
    PurgeUnusedPoints();
}

void clsMesher::SelectAll(bool select) {
    // Deselecting still works on a hidden or locked layer.
    if (select && !Editable()) return;
    // Under a type filter the points go with their elements; without one
    // every point is selected or deselected.
    const bool filtered = typeFilter_ != 0;
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        ConstructionLayerElement& element = elements_[row];
        // Types that do not pass the filter keep their selection, also when View_Cancel deselects.
        if (!PassesFilter(element.EType) || element.Selected == select) continue;
        element.Selected = select;
        if (filtered)
            for (const std::int32_t vertex : element.Vertices)
                points_[vertex].Selected = select;
        Draw(row, filtered);
    }
    if (!filtered) SelectAllPoints(select);
}

void clsMesher::Walls2Beams() {
    Guard(
        [&] {
            const std::optional<std::string> answer =
                prompter_.Input("Височина на етажа с фундаментната плоча - hет + hф =", "", "");
            if (!answer || answer->empty()) return;
            const float height = static_cast<float>(Functions::NumVal(*answer));
            // The answer stays in Hst, so Calculate does not ask again while it is nonzero.
            Hst = height;
            std::int32_t section = 1;
            // Only height and kind must match, so an existing inverted beam of another width is
            // reused. If none matches, section ends at SectionCount() + 1, exactly the row the
            // push_back below fills.
            while (section <= SectionCount() &&
                   !(sections_[section].H == height && sections_[section].Kind == InvertedBeam))
                ++section;
            if (section > SectionCount()) sections_.push_back({0.25f, height, 0, InvertedBeam});
            for (ConstructionLayerElement& element : elements_) {
                if (!element.Selected || element.EType != Wall) continue;
                // Label, VLS and Thickness stay on the element, but as a beam its text shows the
                // section instead of the thickness.
                element.EType = Beam;
                element.Section = section;
                ++sections_[section].UseCount;
            }
        },
        Boundary::InModule("Mesher"));
}

} // namespace quarnel::mesher
