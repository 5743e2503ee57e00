#pragma once

// The values the options dialog edits, apart from its widgets: read from the
// open document (its view, its model, its rounding) and from the program's
// settings, and written back in one go.

#include "view/ViewStyle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

// What belongs to the open document and is saved with it.
struct DocumentOptions {
    // The drawing limits and aids of the view (model units).
    float LimitLeft = 0, LimitRight = 0, LimitBottom = 0, LimitTop = 0;
    bool GridOn = false;
    float GridStepX = 0, GridStepY = 0;
    bool SnapOn = false;
    double SnapStepX = 0, SnapStepY = 0;
    bool OrthoOn = false, OSnapOn = false, WCSOn = false, WCSFollow = false;
    view::Colour BackColor = 0, GridColor = 0, WCSColor = 0;
    // The model's colours and its element line width in pixels (1 to 6 can
    // be chosen; 0 none).
    view::Colour ElementColor = 0, OffsetColor = 0, JointColor = 0, SupportColor = 0,
                 LoadColor = 0;
    std::int32_t Width = 0;
    // The plate sections are derived automatically (the model's sections
    // are not locked), rounded to Round (metres).
    bool AutoSections = true;
    float Round = 0;

    bool operator==(const DocumentOptions&) const = default;
};

// What the program keeps between runs: the number mask of the coordinates,
// measured lengths and numbers drawn, and the templates of new documents.
struct ProgramOptions {
    std::string PrecisionFormat;
    std::string TemplateFrame, TemplatePlate, TemplateVLS, TemplateProject;
};

struct OptionValues {
    ProgramOptions program;
    DocumentOptions document;
};

// The values as the document and the program hold them now.
OptionValues CurrentOptions(const shell::frmDocument& document);

// Writes the values back: the program's first, then the view's flags,
// numbers and colours, the model's colours and width; binds the layers and
// the model to the view again (they take the new colours and number mask)
// and regenerates the view; then the section lock and the rounding. A
// change of a document value marks the document changed.
void ApplyOptions(shell::frmDocument& document, const OptionValues& values);

// The masks of the number format, in the order of its list.
inline constexpr std::array<std::string_view, 5> PrecisionMasks{"0", "0.0", "0.00", "0.000",
                                                                 "0.0000"};
// The list position of a mask: its length less 2, within the list.
int PrecisionIndex(std::string_view mask);

// The kinds of template a new document takes.
enum class TemplateKind { Project = 0, Frame = 1, Plate = 2, BuildingFrame = 3 };
// The file filter of the template dialog for the kind.
std::string TemplateFilter(TemplateKind kind);

// The text a box shows for a number: what Functions::NumVal reads, written
// plainly with a decimal point ("1,5" gives "1.5", " 12 m" gives "12"). A
// text without a digit holds no number and stays as typed ("abc"), so that
// the dialog refuses it instead of reading 0.
std::string NormalisedNumberText(std::string_view text);
// The number a box holds when its whole text is one number ("1.5", "-2",
// "0,05", "1E-3", blanks around it allowed); none otherwise.
std::optional<double> BoxNumber(std::string_view text);
// The plain text of a value: at most 15 significant digits, no trailing
// zeros, a decimal point.
std::string PlainNumberText(double value);

} // namespace quarnel::dialogs
