#pragma once

#include <QCursor>
#include <QIcon>

#include <span>
#include <string_view>

namespace quarnel::shell {

// The picture of a toolbar button belongs to the command it sends: this one
// table, command word (or snap key) to picture, serves every toolbar and
// tool window. Each command has a picture of its own.
struct CommandIconSpec {
    std::string_view key;       // the command word the button sends
    std::string_view picture;   // our picture, resources/icons/<picture>.svg
    std::string_view themeName; // a standard action's freedesktop icon name, else empty
};

std::span<const CommandIconSpec> CommandIconTable();

// The table's row of a command word; null for a word it lacks.
const CommandIconSpec* FindCommandIcon(std::string_view key);

// The pictures of the tool windows' buttons, which send no command text.
// The support kinds 0 to 7 of a plane frame and, for kinds 1 to 7, of a
// grillage or plate (whose degrees of freedom differ), drawn in the look of
// the support symbols; the end-release types 1, 2 (fixed-hinged), 2 with the
// ends swapped (hinged-fixed) and 3.
std::string_view FrameSupportPicture(int kind);
std::string_view GrillageSupportPicture(int kind);
std::string_view ReleasePicture(int button);
// The replication's distribution buttons: 0 the picked vector is one step,
// 1 it is the whole run, 2 each copy's point is picked.
std::string_view DistributionPicture(int button);
// The load windows' direction buttons by their captions: "qx", "qy" (plane
// frame) and "qz", "mt" (grillage) of distributed loads, "Fx", "Fy", "Mz"
// and "Mx", "My", "Fz" of joint and point loads; empty for another caption.
std::string_view LoadDirectionPicture(std::string_view caption);
// The layer manager's images 1 to 13: 1 new layer, 2 delete, 3 hidden and
// 4 shown (the visibility button up and pressed), 5 unlocked and 6 locked
// (the lock button pressed and up), 7 pen colour, 8 fill colour, 9 hatch,
// 10 draw on top, 11 the section-property report, 12 a drawing layer's row,
// 13 the rows of the model, the construction layer and the current layer.
std::string_view LayerManagerPicture(int image);
// The building project window's pictures: its toolbar buttons by their keys
// ("New", "Save", "Copy", "RunVLS", "3D" ...) and "Group", the items of its
// list of groups; empty for another key.
std::string_view ProjectWindowPicture(std::string_view key);
// Every picture of the tool windows, for the picture tests.
std::span<const std::string_view> ToolWindowPictures();

// One of our pictures as an icon, its lines in the palette's text colour.
QIcon Picture(std::string_view picture);

// The button picture of a command: for a standard action the desktop
// theme's icon where the theme has it, else ours; a null icon for a word
// that is not in the table.
QIcon CommandIcon(std::string_view key);

// The document window's mouse cursors, by their image number: 1 the normal
// cross-hair, 2 the pan cursor.
enum class DocumentCursorImage { Normal = 1, Pan = 2 };
// The picture a cursor is made from.
std::string_view CursorPicture(DocumentCursorImage image);
QCursor DocumentCursor(DocumentCursorImage image);

} // namespace quarnel::shell
