// clsFrame: the object, its document kinds, initialisation, working stage,
// view binding and extents.
#include "model/clsFrame.h"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "platform/Utf8Text.h"

using quarnel::RaiseError;
using quarnel::Global::Message;
namespace Functions = quarnel::Functions;
namespace text = quarnel::platform;

// An empty factory makes the model build the plain base object. DesignFactory is read during
// construction, so it has to be installed before the first clsFrame is made; SectionTableFactory
// is read only when a section table is needed.
std::function<std::unique_ptr<SteelSectionTable>()> clsFrame::SectionTableFactory;
std::function<std::unique_ptr<DesignEngine>()> clsFrame::DesignFactory;
std::string clsFrame::SymbolFolder;

namespace {

// The seven built-in support kinds: the restraint of Kx, Ky, Km (-1 rigid).
constexpr float kBuiltInSupports[7][3] = {{-1, 0, 0},  {0, -1, 0},  {0, 0, -1},  {-1, -1, 0},
                                          {-1, 0, -1}, {0, -1, -1}, {-1, -1, -1}};

// Leaves one default row, the unused row 0, so that a reference of 0 still indexes an existing
// row.
template <class T> void EmptyTable(std::vector<T>& table) {
    table.assign(1, T{});
}

std::string ProgramFolder() {
    return clsFrame::SymbolFolder.empty() ? quarnel::platform::ProgramFolder()
                                          : clsFrame::SymbolFolder;
}

} // namespace

clsFrame::clsFrame() {
    Initialise();
}

clsFrame::~clsFrame() {
    Terminate();
}

std::unique_ptr<SteelSectionTable> clsFrame::NewSectionTable() const {
    return SectionTableFactory ? SectionTableFactory() : std::make_unique<SteelSectionTable>();
}

SteelSectionTable& clsFrame::SSections() {
    if (!sSections_) sSections_ = NewSectionTable();
    return *sSections_;
}

// The kind is stored first because Initialise reads it to choose the defaults. Setting the kind
// the model already has empties it just the same.
void clsFrame::SetStructureType(int32_t kind) {
    structureType_ = kind;
    Initialise();
}

// Runs from the constructor with kind 0 and again on every SetStructureType. The steps depend on
// their order: tables get their size before single rows are written, and the undo copies come last
// so that they hold the finished defaults. The working stage, the units, the view and its zoom are
// not assigned here.
void clsFrame::Initialise() {
    const int32_t kind = structureType_;
    // 1. The design object and the name.
    Design = DesignFactory ? DesignFactory() : std::make_unique<DesignEngine>();
    Name = "Модел";
    // 2. Plate tables and the copy buffer.
    EmptyTable(SelAreas);
    EmptyTable(AreaTable);
    EmptyTable(AreaSectionTable);
    EmptyTable(BeamTable);
    EmptyTable(ALoadTable);
    AreaTable[0].Joints.clear();
    // 3.-5. Filters and colours.
    FilterJoints = true;
    FilterElements = true;
    if (kind == 2) {
        FilterAreas = true;
        width_ = 1;
        BeamColor = Rgb(255, 255, 255);
        PlateThicknessRecord& row0 = AreaSectionTable[0];
        row0.BrushStyle = 0; // solid
        row0.BrushColor = Rgb(150, 150, 150);
        row0.BrushHatch = 8;
        row0.Hatch = 0;
        row0.Color = Rgb(150, 150, 150);
    } else {
        width_ = 2;
        BeamColor = Rgb(100, 100, 100);
    }
    plateColor_ = Rgb(150, 150, 150);
    ElementColor = Rgb(255, 255, 0);
    JointColor = Rgb(0, 255, 0);
    OffsetColor = Rgb(255, 0, 255);
    SupportColor = Rgb(255, 255, 255);
    LoadColor = Rgb(0, 255, 255);
    PictureScale = 1;
    // 6. Display defaults.
    LoadJointOn = LoadPointOn = LoadDistributedOn = LoadHeatOn = true;
    LoadXOn = LoadYOn = LoadZOn = LoadTOn = true;
    LoadLabels = true;
    JointLabels = 3;
    ElementLabels = 0;
    Visible = true;
    Locked = false;
    // 7. The model tables.
    EmptyTable(JointTable);
    EmptyTable(ElementTable);
    EmptyTable(OffsetTable);
    EmptyTable(JLoadTable);
    EmptyTable(CLoadTable);
    EmptyTable(DLoadTable);
    EmptyTable(TLoadTable);
    EmptyTable(Reactions);
    EmptyTable(GroupTable);
    SelJoints = {0};
    UnselJoints = {0};
    SelElements = {0};
    UnselElements = {0};
    UnselAreas = {0};
    // Two rows each: the unused row 0 and the default row 1 that step 9 fills in.
    MaterialTable.assign(2, MaterialRecord{});
    TSectionTable.assign(2, RcSectionRecord{});
    SectionTable.assign(2, ArbitrarySectionRecord{});
    // Row 0 plus the seven built-in kinds, so entry k of the constant goes to row k + 1: {-1, 0,
    // 0} becomes row 1, rigid in Kx alone, and {-1, -1, -1} becomes row 7, rigid in all three.
    SpringTable.assign(8, SpringRecord{});
    for (int k = 0; k < 7; ++k) {
        SpringTable[k + 1].Kx = kBuiltInSupports[k][0];
        SpringTable[k + 1].Ky = kBuiltInSupports[k][1];
        SpringTable[k + 1].Km = kBuiltInSupports[k][2];
    }
    // 8. Load cases and the combination.
    if (kind == 3) {
        EmptyTable(FloorTable);
        CaseNames = {"", "E", "W", "T", "Вертикален товар"};
    } else {
        if (FloorTable.empty()) EmptyTable(FloorTable);
        CaseNames = {"", "Вертикален товар"};
    }
    const size_t cases = CaseNames.size();
    ComboMatrix.assign(cases, std::vector<float>(2, 0.0f));
    // Rows are cases and columns are combinations, so case 1 enters combination 1 with factor 1.
    // In kind 3 the other three cases start with factor 0.
    ComboMatrix[1][1] = 1;
    // 9. Default rows.
    SectionTable[1] = ArbitrarySectionRecord{1, 1, 1, 1, 1, 0.5f, 0};
    TSectionTable[1] = RcSectionRecord{};
    TSectionTable[1].B = 0.25f;
    TSectionTable[1].H = 0.5f;
    MaterialTable[1] = MaterialRecord{2.75e7f, 0.2f, 0.000012f, 25, 0};
    // 10. Design materials.
    EmptyTable(ConcreteTypes);
    EmptyTable(SteelTypes);
    // 11. The support symbols; a missing file leaves them empty.
    ReadSupportSymbols();
    // 12. Unit texts.
    forceUnits_ = {"", "kN", "tf", "kip"};
    lengthUnits_ = {"", "m", "m", "ft"};
    tempUnits_ = {"", "C", "C", "F"};
    // 13. The colour scale.
    static const int32_t scale[11] = {Rgb(0, 0, 255),   Rgb(6, 181, 255),  Rgb(0, 255, 255),
                                      Rgb(6, 255, 137), Rgb(0, 255, 0),    Rgb(189, 255, 34),
                                      Rgb(255, 255, 0), Rgb(255, 201, 89), Rgb(255, 128, 0),
                                      Rgb(255, 0, 0),   Rgb(0, 0, 0)};
    ScaleColors.assign(11, ColorStep{});
    for (int i = 0; i < 11; ++i)
        ScaleColors[i].Color = scale[i];
    // 14.-15.
    ShowColorScale = true;
    BackUp(ekEverything);
    BackUp(ekDesignMaterials);
    // Cleared after both backups, so that the copy of the empty model does not count as an edit to
    // undo.
    undoTaken_ = false;
}

// The support-symbol file: three load arrows, then seven support kinds.
bool clsFrame::ReadSupportSymbols() {
    // The members are emptied first and replaced only at the very end, from local lists. A failure
    // anywhere in between therefore leaves empty symbols, not half a file.
    loadArrows_.assign(4, {});
    supportShapes_.assign(9, SupportShape{});
    const std::string path = ProgramFolder() + (structureType_ == 2 ? "/zup" : "/kif") + ".sh";
    return quarnel::Guard([&] {
        std::ifstream file(path, std::ios::binary);
        if (!file) RaiseError(quarnel::ErrorNumber::FileNotFound, "File not found: '" + path + "'");
        auto nextLine = [&file]() {
            std::string line;
            if (!std::getline(file, line)) RaiseError(quarnel::ErrorNumber::InputPastEndOfFile);
            // The stream is binary, so a CR LF line keeps its CR. Left in place it would count as
            // one of the last four characters taken for y, and would lengthen the line of counts.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        };
        // Whole numbers, halves to the even neighbour; one beyond a whole
        // number's range refuses the file.
        auto whole = [](double v) {
            const double rounded = std::nearbyint(v);
            // Written as a negated range test so that a value that is not a number, for which both
            // comparisons are false, is refused too.
            if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
                RaiseError(quarnel::ErrorNumber::Overflow);
            return static_cast<int32_t>(rounded);
        };
        auto readShape = [&]() {
            std::vector<std::array<int32_t, 2>> points;
            nextLine(); // heading
            // The number read is the index of the last point, not the count: 3 means four point
            // lines follow. The limit is checked before the loop, so a wrong number cannot make
            // the list grow without bound.
            const int32_t last = whole(Functions::NumVal(nextLine()));
            if (last < 0 || last > 10000) RaiseError(quarnel::ErrorNumber::TypeMismatch);
            for (int32_t c = 0; c <= last; ++c) {
                const std::string line = nextLine();
                // Fixed columns: x is the first four characters and y the last four, so "  12 -30"
                // gives {12, -30}.
                points.push_back({whole(Functions::NumVal(text::Left(line, 4))),
                                  whole(Functions::NumVal(text::Right(line, 4)))});
            }
            nextLine(); // closing line
            return points;
        };
        std::vector<std::vector<std::array<int32_t, 2>>> arrows(4);
        for (int d = 1; d <= 3; ++d)
            arrows[d] = readShape();
        auto readGroup = [&]() {
            SupportShape shape;
            shape.Points = readShape();
            const std::string counts = nextLine();
            // Each count takes two characters and n is the index of the last one. Six characters
            // give 6 / 2 - 1 = 2, hence three counts starting at columns 1, 3 and 5. An empty line
            // gives -1 and the single count 0.
            const int32_t n = whole(static_cast<double>(text::Len(counts)) / 2.0 - 1);
            if (n < 0) {
                shape.Counts = {0};
            } else {
                for (int32_t f = 0; f <= n; ++f)
                    shape.Counts.push_back(whole(Functions::NumValMid(counts, 2 * f + 1, 2)));
            }
            nextLine(); // skipped
            return shape;
        };
        std::vector<SupportShape> shapes(9);
        for (int k = 1; k <= 7; ++k)
            shapes[k] = readGroup();
        // The spring supports' symbol follows in our files; older files end
        // after the seven kinds, and their springs show their numbers only.
        const std::streampos rest = file.tellg();
        std::string heading;
        // Looks one line ahead for an eighth group. The end of the file or a blank line means
        // there is none; any other text commits to a whole group, and one cut short then fails the
        // entire read.
        if (std::getline(file, heading) &&
            heading.find_first_not_of(" \t\r") != std::string::npos) {
            // Steps back over the line just tested, because readGroup expects to read the heading
            // itself.
            file.seekg(rest);
            shapes[SpringSymbol] = readGroup();
        }
        loadArrows_ = std::move(arrows);
        supportShapes_ = std::move(shapes);
        return true;
    });
}

void clsFrame::SetJob(int32_t newJob) {
    if (newJob == job_) return;
    // Raised before anything changes: a listener that asks the model still finds the old stage and
    // its tables.
    JobChanged.Raise(newJob);
    // Cleans up after the stage being left, not the one being entered. The material tables are
    // emptied in the undo copy as well, so that an undo in the next stage cannot bring them back.
    switch (job_) {
    case 1:
        PostCases.clear();
        break;
    case 2:
        EmptyTable(ConcreteTypes);
        EmptyTable(SteelTypes);
        EmptyTable(undo_.ConcreteTypes);
        EmptyTable(undo_.SteelTypes);
        ElementLabels = 0;
        break;
    case 3:
        EmptyTable(SteelTypes);
        EmptyTable(undo_.SteelTypes);
        break;
    default:
        break;
    }
    job_ = newJob;
}

void clsFrame::Filter(bool joints, bool elements, bool areas) {
    FilterJoints = joints;
    FilterElements = elements;
    FilterAreas = areas;
}

void clsFrame::Extents(float& left, float& bottom, float& right, float& top) const {
    // Only widens, so the caller's starting values count: from 0, 0, 0, 0 a single joint at (5, 3)
    // gives 0, 0, 5, 3. Without joints the rectangle stays as it was passed.
    for (int32_t j = 1; j <= Rows(JointTable); ++j) {
        const JointRecord& p = JointTable[j];
        if (p.X < left) left = p.X;
        if (p.Y < bottom) bottom = p.Y;
        if (p.X > right) right = p.X;
        if (p.Y > top) top = p.Y;
    }
}

void clsFrame::Terminate() {
    // The view is not owned; only the pointer is dropped.
    view_ = nullptr;
}

void clsFrame::Viewer(ModelView* view) {
    view_ = view;
}

void clsFrame::UpdateScreenPosition(JointRecord& joint) const {
    // In a grillage or plate the joints keep their undeformed plan position even in display mode
    // 1.
    const bool deformed = DisplayMode == 1 && structureType_ != 2;
    const double x = deformed ? joint.DefX : joint.X;
    const double y = deformed ? joint.DefY : joint.Y;
    const ScreenPoint p = ScreenOf(x, y);
    joint.ScreenX = p.X;
    joint.ScreenY = p.Y;
}

void clsFrame::View_Change(double z, double left, double top) {
    // Refuses zero, negative and not-a-number zooms with nothing changed, which also protects the
    // division for PickRadius.
    if (!(z > 0)) return;
    // Zoom and origin must be stored before the loops below, since ScreenOf works from these
    // cached values.
    zoom_ = z;
    screenLeft_ = left;
    screenTop_ = top;
    // Six pixels in model units: a zoom of 50 gives 0.12.
    PickRadius = static_cast<float>(6.0 / z);
    for (int32_t j = 1; j <= Rows(JointTable); ++j)
        UpdateScreenPosition(JointTable[j]);
    if (!(DisplayMode == 1 || DisplayMode >= 3 || (job_ == 2 && AsLabels != 0))) return;
    for (int32_t i = 1; i <= Rows(ElementTable); ++i)
        UpdateDeformedScreen(ElementTable[i]);
}

ScreenPoint clsFrame::ScreenOf(double x, double y) const {
    // Pixel rows grow downwards while model y grows upwards, hence the reversed sign. With zoom
    // 50, left -100 and top 400, point (2, 3) falls on pixel (200, 250).
    return {static_cast<int32_t>(std::nearbyint(x * zoom_ - screenLeft_)),
            static_cast<int32_t>(std::nearbyint(screenTop_ - y * zoom_))};
}

void clsFrame::UpdateDeformedScreen(ElementRecord& e) const {
    e.DeformedScreen.assign(e.DeformedPoints.size(), ScreenPoint{});
    // Starts at 1 because entry 0 is unused; an element without deformed points ends with an empty
    // list.
    for (std::size_t k = 1; k < e.DeformedPoints.size(); ++k)
        e.DeformedScreen[k] = ScreenOf(e.DeformedPoints[k].X, e.DeformedPoints[k].Y);
}

void clsFrame::CalcElementGeometry(int32_t i) {
    // The checked access throws when the element or one of its end joints is not a row of its
    // table.
    ElementRecord& e = ElementTable.at(i);
    const JointRecord& a = JointTable.at(e.End1);
    const JointRecord& b = JointTable.at(e.End2);
    // A rigid-zone number beyond the table falls back to row 0 instead of throwing.
    const RigidZoneRecord& zone = OffsetTable.at(e.Offset <= Rows(OffsetTable) ? e.Offset : 0);
    const float x1 = a.X + zone.DX1, y1 = a.Y + zone.DY1;
    const float x2 = b.X + zone.DX2, y2 = b.Y + zone.DY2;
    // Measured between the shifted ends: joints 6 apart with DX1 0.3 and DX2 -0.3 along the
    // element give 5.4.
    e.Length = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
    e.AxisAngle = static_cast<float>(Functions::Angle(x1, y1, x2, y2) * 180 / 3.14159265358979);
    // Only ends that coincide exactly come here. The stored length becomes 1 and a message names
    // the element by its Id, but the edit goes on.
    if (e.Length == 0) {
        e.Length = 1;
        Message("Внимание! Нулева дължина - елемент " + std::to_string(e.Id));
    }
}

std::string clsFrame::Unit() const {
    // A new object has Units 0, and the texts at index 0 are empty, so a value outside 1 to 3 is
    // shown as set 1. Units 3 gives "kip, ft, °F".
    const int32_t u = (Units >= 1 && Units <= 3) ? Units : 1;
    return forceUnits_[u] + ", " + lengthUnits_[u] + ", °" + tempUnits_[u];
}

void clsFrame::SetPlateColor(int32_t color) {
    plateColor_ = color;
    // Row 0 stands for the areas without thickness, so its thickness and hatch are reset along
    // with the colour. The other thickness rows keep theirs.
    if (structureType_ == 2) {
        PlateThicknessRecord& row0 = AreaSectionTable.at(0);
        row0.H = 0;
        row0.Hatch = 0;
        row0.BrushStyle = 0;
        row0.BrushHatch = 8;
        row0.BrushColor = color;
        row0.Color = color;
    }
}

LongList clsFrame::SelectedAreas() const {
    // Other kinds get a list with just the unused entry 0, whatever SelAreas holds.
    return structureType_ == 2 ? SelAreas : LongList{0};
}
