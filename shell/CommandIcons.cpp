/*
 * Buttons and cursors get their pictures here by lookup in constant tables: command words in one
 * table of rows, tool-window buttons by number or caption in one flat array cut into blocks. The
 * lookups yield a picture name; only the last step turns a name into a resource path and then into
 * an icon or a cursor. The blocks of the flat array are found by fixed start indices, so its order
 * is part of the code. Project-window keys lead either into the command table or into the last
 * block of the array. No state changes at run time.
 */
#include "shell/CommandIcons.h"

#include "shell/PictureIconEngine.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace quarnel::shell {

namespace {

// The rows may stand in any order, as the search is linear and by exact key, but of two rows with
// one key only the first would be found. The words named in ProjectButtonPictures and "RTPAN" must
// stay: their rows are used without a check for null.
constexpr CommandIconSpec Table[] = {
    // Main toolbar
    {"NEW", "document-new", "document-new"},
    {"OPEN", "document-open", "document-open"},
    {"SAVE", "document-save", "document-save"},
    {"COPYIMAGE BITMAP", "copy-picture", "edit-copy"},
    {"PRINT", "document-print", "document-print"},
    {"UNDO", "edit-undo", "edit-undo"},
    {"REDO", "edit-redo", "edit-redo"},
    {"OPTIONS", "program-settings", "preferences-system"},
    {"VIEWLABELS", "labels-symbols", ""},
    {"SELECTALL", "edit-select-all", "edit-select-all"},
    {"DESELECTALL", "select-none", ""},
    {"VIEW3D", "view-3d", ""},
    {"RUN", "analysis-run", ""},
    {"POST", "analysis-results", ""},
    // View toolbar
    {"ZOOM IN", "zoom-in", "zoom-in"},
    {"ZOOM OUT", "zoom-out", "zoom-out"},
    {"ZOOM WINDOW", "zoom-window", ""},
    {"ZOOM LIMITS", "zoom-fit-best", "zoom-fit-best"},
    {"RTPAN", "view-pan", ""},
    {"REDRAW", "view-refresh", "view-refresh"},
    // Modify toolbar
    {"DELETE", "edit-delete", "edit-delete"},
    {"MOVE", "object-move", ""},
    {"ROTATE", "object-rotate", ""},
    {"SCALE", "object-scale", ""},
    {"MIRROR", "object-flip-horizontal", "object-flip-horizontal"},
    {"OFFSET", "object-offset", ""},
    {"REPLICATE", "object-replicate", ""},
    // Drawing toolbar
    {"POINT", "draw-point", ""},
    {"LINE", "draw-line", ""},
    {"POLYLINE", "draw-polyline", ""},
    {"RECTANGLE", "draw-rectangle", ""},
    {"POLYGON", "draw-polygon", ""},
    {"CIRCLE", "draw-circle", ""},
    {"TEXT", "draw-text", "insert-text"},
    {"WEIGHT", "drawing-weights", ""},
    // Structure toolbar: the construction layer
    {"LAYER", "layers", ""},
    {"PLATE", "plan-plate", ""},
    {"BEAM", "plan-beam", ""},
    {"COLUMN", "plan-column", ""},
    {"WALL", "plan-wall", ""},
    {"SECTION PRE", "plan-section-sizes", ""},
    {"THICKNESS", "plan-thickness", ""},
    {"LABELS", "plan-labels", ""},
    {"VLSLABELS", "frame-labels", ""},
    {"CASE", "load-cases", ""},
    {"COMB", "load-combinations", ""},
    {"LOAD PRE", "plan-loads", ""},
    {"MASSPROP", "storey-mass", ""},
    // Model toolbar: the finite-element model
    {"MESH", "model-mesh", ""},
    {"JOINT", "model-joint", ""},
    {"ELEMENT", "model-element", ""},
    {"AREA", "model-area", ""},
    {"TYPE", "end-releases", ""},
    {"MATERIAL", "model-material", ""},
    {"SECTION CONC", "section-concrete", ""},
    {"SECTION STEEL", "section-steel", ""},
    {"ZONES", "rigid-zones", ""},
    {"SUPPORT", "supports", ""},
    {"LOAD JOINT", "load-joint", ""},
    {"LOAD POINT", "load-point", ""},
    {"LOAD LINE", "load-line", ""},
    {"LOAD TEMP", "load-temperature", ""},
    // Design toolbar: reinforced-concrete design
    {"CONCRETE", "design-concrete", ""},
    {"BAR", "design-bars", ""},
    {"STIRRUP", "design-stirrups", ""},
    {"COVER BOTTOM", "cover-bottom", ""},
    {"COVER TOP", "cover-top", ""},
    {"SYMMETRY NO", "reinforcement-unsymmetric", ""},
    {"SYMMETRY YES", "reinforcement-symmetric", ""},
    {"SHEARC", "shear-crack", ""},
    {"SHEARNW", "stirrup-legs", ""},
    {"GAMA", "working-factors", ""},
    {"DESIGNSTART", "design-run", ""},
    {"DRAWAS 0", "show-no-reinforcement", ""},
    {"DRAWAS 1", "show-bottom-bars", ""},
    {"DRAWAS 2", "show-top-bars", ""},
    {"DRAWAS 3", "show-stirrups", ""},
    {"DRAWAS 4", "show-torsion-bars", ""},
    {"DRAWAS 5", "show-torsion-stirrups", ""},
    {"SELECTION", "show-selected", ""},
    {"DXFOUT", "export-dxf", ""},
    // Table tool windows: their row and assignment buttons
    {"TABLE ADD", "table-row-add", ""},
    {"TABLE DELETE", "table-row-delete", ""},
    {"TABLE SAVE", "table-save", ""},
    {"ASSIGN", "property-assign", ""},
    {"ASSIGN ALL", "property-assign-all", ""},
    {"UNASSIGN", "property-unassign", ""},
    // Preview window: its toolbar keys (its "Print" is the PRINT picture)
    {"PrintSetup", "page-setup", "document-page-setup"},
    {"PrintPreview", "print-preview", "document-print-preview"},
    {"IE", "open-browser", ""},
    {"Word", "open-writer", ""},
    {"OO", "open-office", ""},
    {"Exit", "window-close", ""},
    // Element inspector: its stepping keys ("Exit" above, its save the table's)
    {"Prev", "step-previous", ""},
    {"Next", "step-next", ""},
    // Object-snap toolbar (its keys are not commands)
    {"All", "snap-all", ""},
    {"Joi", "snap-joint", ""},
    {"End", "snap-end", ""},
    {"Mid", "snap-middle", ""},
    {"Int", "snap-intersection", ""},
    {"Per", "snap-perpendicular", ""},
    {"Poi", "snap-point", ""},
    {"Cen", "snap-centre", ""},
    {"Qua", "snap-quadrant", ""},
};

// The tool windows' pictures: the support kinds 0 to 7 of a plane frame,
// kinds 1 to 7 of a grillage, the end-release buttons 0 to 3 (type 2 with the
// ends swapped, types 1, 2 and 3), the replication's distribution buttons,
// the load directions, the buckling calculator and the layer manager's 13
// images.
constexpr std::string_view ToolPictures[] = {
    "support-none",  "support-x",  "support-y",          "support-rotation",
    "support-xy",    "support-x-rotation", "support-y-rotation", "support-fixed",
    "support-rx",    "support-ry", "support-z",          "support-rx-ry",
    "support-rx-z",  "support-ry-z", "support-grillage-fixed",
    "release-hinged-fixed", "release-hinged-hinged", "release-fixed-hinged",
    "release-fixed-fixed",
    "replicate-unit", "replicate-total", "replicate-one-by-one",
    "load-qx", "load-qy", "load-qz", "load-mt",
    "load-fx", "load-fy", "load-mz", "load-mx", "load-my", "load-fz",
    "buckling-calculator",
    "layer-new", "layer-delete", "layer-hidden", "layer-visible", "layer-unlocked",
    "layer-locked", "layer-pen", "layer-brush", "layer-hatch", "layer-top", "layer-inertia",
    "layer-row", "layer-current",
    "table-copy", "table-paste", "vls-models", "vls-links", "plates-to-vls", "column-forces",
    "project-check", "foundation-load", "foundation-run", "vls-group",
};
// Start indices of the blocks in ToolPictures. GrillageSupports is one less than its first
// picture, because kinds count from 1: kind 1 gives 7 + 1 = 8, "support-rx". Index 32, the
// buckling calculator, belongs to no block and is reached by name. A picture put into an earlier
// block moves every later start by one.
constexpr int FrameSupports = 0, GrillageSupports = 7, Releases = 15, Distributions = 19,
              LoadDirections = 22, LayerImages = 33, ProjectButtons = 46;
// Checks the total only, 46 + 10 = 56: a picture added without moving the starts fails to compile,
// but two swapped pictures pass unnoticed.
static_assert(std::size(ToolPictures) == ProjectButtons + 10);
// The building project window's toolbar keys and the key "Group" of its
// list of groups, and the commands or own pictures (by their place from
// ProjectButtons) they are drawn with.
struct ProjectButton {
    std::string_view key;
    std::string_view command; // empty: the picture of its own below
    // Read only when the command is empty; the 0 in the other rows has no effect.
    int own;
};
// Each command named here must be a key of Table, since ProjectWindowPicture dereferences the row
// it finds.
constexpr ProjectButton ProjectButtonPictures[] = {
    {"New", "NEW", 0},         {"Open", "OPEN", 0},      {"Save", "SAVE", 0},
    {"Add", "TABLE ADD", 0},   {"Delete", "TABLE DELETE", 0},
    {"Copy", "", 0},           {"Paste", "", 1},         {"RunIhar", "MASSPROP", 0},
    {"RunVLS", "", 2},         {"RunLinks", "", 3},      {"RunLoadVLS", "", 4},
    {"RunColumns", "", 5},     {"RunCheck", "", 6},      {"3D", "VIEW3D", 0},
    {"Run", "RUN", 0},         {"RunLoadFound", "", 7},  {"RunFound", "", 8},
    {"Group", "", 9},
};
// The captions of the load directions, in the order of their pictures.
constexpr std::string_view LoadDirectionCaptions[] = {"qx", "qy", "qz", "mt", "Fx",
                                                      "Fy", "Mz", "Mx", "My", "Fz"};

// The cursors' size in device-independent pixels and the width of the
// dark rim that keeps their white lines visible on any background.
constexpr int CursorSize = 32;
constexpr int CursorRim = 1;

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The resource path of one of our pictures.
QString PicturePath(std::string_view picture) {
    return QStringLiteral(":/icons/") + Q(picture) + QStringLiteral(".svg");
}

} // namespace

std::span<const CommandIconSpec> CommandIconTable() {
    return Table;
}

// The comparison is exact, so "zoom in" does not find "ZOOM IN". The pointer leads into the
// constant table and stays valid for the whole run.
const CommandIconSpec* FindCommandIcon(std::string_view key) {
    const auto* found = std::ranges::find(Table, key, &CommandIconSpec::key);
    return found == std::end(Table) ? nullptr : found;
}

// A kind out of range takes the nearest end: -1 gives "support-none", 9 gives "support-fixed".
std::string_view FrameSupportPicture(int kind) {
    return ToolPictures[FrameSupports + std::clamp(kind, 0, 7)];
}

// Kind 0 and below share the plane frame's "support-none", as the grillage block has no picture
// for it. Kinds above 7 take the last one, index 7 + 7 = 14, "support-grillage-fixed".
std::string_view GrillageSupportPicture(int kind) {
    return kind <= 0 ? ToolPictures[FrameSupports]
                     : ToolPictures[GrillageSupports + std::min(kind, 7)];
}

// The number is the button's place, not the release type: button 2 gives index 15 + 2 = 17,
// "release-fixed-hinged".
std::string_view ReleasePicture(int button) {
    return ToolPictures[Releases + std::clamp(button, 0, 3)];
}

// Button 1 gives index 19 + 1 = 20, "replicate-total"; numbers outside 0 to 2 take the nearest
// button.
std::string_view DistributionPicture(int button) {
    return ToolPictures[Distributions + std::clamp(button, 0, 2)];
}

// The caption's place in its list is also its picture's place in the block, so both must keep one
// order. "mt" stands at 3 and gives 22 + 3 = 25, "load-mt". Case counts: "MT" is not found.
std::string_view LoadDirectionPicture(std::string_view caption) {
    const auto* found = std::ranges::find(LoadDirectionCaptions, caption);
    if (found == std::end(LoadDirectionCaptions)) return {};
    return ToolPictures[LoadDirections + (found - std::begin(LoadDirectionCaptions))];
}

// Images count from 1, hence the - 1: image 1 gives index 33, "layer-new", and image 13 gives 45,
// "layer-current". Numbers outside the range are clamped first, so 0 is drawn as image 1.
std::string_view LayerManagerPicture(int image) {
    return ToolPictures[LayerImages + std::clamp(image, 1, 13) - 1];
}

// "Save" goes through the command SAVE to "document-save"; "RunVLS" has no command and takes its
// own picture at 46 + 2 = 48, "vls-models".
std::string_view ProjectWindowPicture(std::string_view key) {
    const auto* found = std::ranges::find(ProjectButtonPictures, key, &ProjectButton::key);
    if (found == std::end(ProjectButtonPictures)) return {};
    if (found->command.empty()) return ToolPictures[ProjectButtons + found->own];
    return FindCommandIcon(found->command)->picture;
}

std::span<const std::string_view> ToolWindowPictures() {
    return ToolPictures;
}

// The QIcon takes ownership of the engine, so nothing here deletes it.
QIcon Picture(std::string_view picture) {
    return QIcon(new PictureIconEngine(PicturePath(picture)));
}

// Our picture is built first because fromTheme needs it as the fallback for a theme that lacks the
// name.
QIcon CommandIcon(std::string_view key) {
    const CommandIconSpec* spec = FindCommandIcon(key);
    if (spec == nullptr) return {};
    QIcon ours = Picture(spec->picture);
    return spec->themeName.empty() ? ours : QIcon::fromTheme(Q(spec->themeName), ours);
}

// The pan cursor shares the picture of the RTPAN button, so a new picture for that command changes
// the cursor too.
std::string_view CursorPicture(DocumentCursorImage image) {
    return image == DocumentCursorImage::Pan ? FindCommandIcon("RTPAN")->picture
                                             : std::string_view("cursor-crosshair");
}

// Draws the picture in black, shifted to all sides, and then in white on top, which leaves a dark
// rim around the lines. The work is done in device pixels: at a ratio of 1.5 the image is 48
// pixels wide and the rim 2.
QCursor DocumentCursor(DocumentCursorImage image) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the ratio is 1, so a cursor of 32 pixels still results.
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const int pixels = qRound(CursorSize * ratio);
    const QString file = PicturePath(CursorPicture(image));
    const QImage rim = PictureIconEngine::Render(file, {pixels, pixels}, Qt::black);
    const QImage lines = PictureIconEngine::Render(file, {pixels, pixels}, Qt::white);
    QImage cursor(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    cursor.fill(Qt::transparent);
    QPainter painter(&cursor);
    // At least 1, since the loops below step by this value and would never end with 0.
    const int rimPixels = qMax(1, qRound(CursorRim * ratio));
    // Each loop takes three values, -rimPixels, 0 and rimPixels, so the black picture is drawn
    // nine times, once of them unshifted.
    for (int dx = -rimPixels; dx <= rimPixels; dx += rimPixels)
        for (int dy = -rimPixels; dy <= rimPixels; dy += rimPixels)
            painter.drawImage(dx, dy, rim);
    // Has to come after the black copies, which would otherwise cover the white lines.
    painter.drawImage(0, 0, lines);
    painter.end();
    QPixmap picture = QPixmap::fromImage(cursor);
    // Makes the enlarged pixmap count as 32 units wide again, 48 pixels at 1.5; without it the
    // cursor would show too large and the hot spot of 16, 16 would miss the centre.
    picture.setDevicePixelRatio(ratio);
    // The hot spot is the picture's centre, in device-independent pixels.
    return QCursor(picture, CursorSize / 2, CursorSize / 2);
}

} // namespace quarnel::shell
