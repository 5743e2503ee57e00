/*
 * Connects the command words and menu items of the concrete and steel design stages with the
 * design data of the frame. A command that gives a value settles its option, has elements
 * selected, asks for the value, converts it, saves the old state and only then changes the
 * elements. The others open a table or window, or switch what the view draws. All of them work on
 * the document's frame and do nothing without one, and each runs inside Guard. The label number
 * set on the frame decides which value the view writes at the elements.
 */
#include "design/model/windows/DesignDataCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAction>

#include "design/model/ElementDesignData.h"
#include "design/model/windows/DesignStageCommands.h"
#include "design/model/windows/frmBuckling.h"
#include "design/model/windows/frmHoles.h"
#include "design/model/windows/frmSRF.h"
#include "files/ResultDiagrams.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/CommandInputs.h"
#include "shell/CommandProtocol.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "view/clsView.h"

namespace quarnel::design {

namespace {

// The element labels (clsFrame::ElementLabels) of the design stages. RC
// stage: concrete, bar steel, stirrup steel, the covers of the bottom and
// top bars (4 + side), symmetry, projection c, stirrup legs, gamma b. Steel
// stage: the steel grade, gamma c.
constexpr std::uint8_t NoLabel = 0;
// The numbers are read per stage: 3 is bar steel here but the grade in the steel stage, and 4 is
// stirrup steel here but gamma c there.
constexpr std::uint8_t ConcreteLabel = 2, BarLabel = 3, StirrupLabel = 4;
// CoverLabel is a base, not a label of its own: adding side 1 or 2 gives 5 for the bottom and 6
// for the top cover.
constexpr std::uint8_t CoverLabel = 4, SymmetryLabel = 7, ProjectionLabel = 8, LegsLabel = 9;
constexpr std::uint8_t GammaBLabel = 10;
constexpr std::uint8_t SteelGradeLabel = 3, GammaCLabel = 4;
// The support symbols at the joints.
constexpr std::uint8_t SupportLabels = 3;
// The factor kind of the working-condition factors window in RC mode: gamma b.
constexpr std::uint8_t GammaB = 1;
// Design data flags.
constexpr std::int16_t Yes = -1, No = 0;

// Limits the selection to elements, the only objects these values belong to.
const shell::SelectionKinds Elements{.lElement = true};

constexpr const char* ValueTitle = "Оразмеряване";
constexpr const char* Cancelled = "Прекъсване от потребителя.";

// A length typed for the design data, in single precision.
float LengthOf(const std::string& answer) {
    // Tested while still a double, because converting a value beyond the range of float is
    // undefined.
    const double value = Functions::NumVal(answer);
    if (std::fabs(value) > std::numeric_limits<float>::max()) RaiseError(ErrorNumber::Overflow);
    return static_cast<float>(value);
}

// The number of stirrup legs typed: rounded, halves to even, 0 to 255.
std::uint8_t LegsOf(const std::string& answer) {
    // Tested before narrowing: 256 would otherwise wrap to 0 legs and 300 to 44.
    const std::int32_t legs = shell::WholeNumber(answer);
    if (legs < 0 || legs > std::numeric_limits<std::uint8_t>::max())
        RaiseError(ErrorNumber::Overflow);
    return static_cast<std::uint8_t>(legs);
}

} // namespace

// The handlers registered here capture `this`, so the object must live as long as the document may
// call them; the document is its QObject parent for that reason.
DesignDataCommands::DesignDataCommands(shell::frmDocument& document)
    : QObject(&document), document_(document) {
    setObjectName("DesignDataCommands");
    // The property tables are an optional service. Without it the commands that call it are not
    // registered at all, so no handler has to test for it. This is read once, so the service must
    // be in place before the document's commands are built.
    const bool tables = bool(document.Main().Services().propertyTables);
    // For words without an option: whatever is typed after the word is dropped. The second helper
    // passes it on.
    const auto command = [&](const char* word, void (DesignDataCommands::*run)()) {
        document.RegisterCommand(word, [this, run](const std::string&) { (this->*run)(); });
    };
    const auto optional = [&](const char* word,
                              void (DesignDataCommands::*run)(const std::string&)) {
        document.RegisterCommand(
            word, [this, run](const std::string& argument) { (this->*run)(argument); });
    };
    if (tables) {
        command("CONCRETE", &DesignDataCommands::Command_CONCRETE);
        command("BAR", &DesignDataCommands::Command_BAR);
        command("STIRRUP", &DesignDataCommands::Command_STIRRUP);
    }
    optional("COVER", &DesignDataCommands::Command_COVER);
    optional("SYMMETRY", &DesignDataCommands::Command_SYMMETRY);
    command("SHEARC", &DesignDataCommands::Command_SHEARC);
    command("SHEARNW", &DesignDataCommands::Command_SHEARNW);
    command("GAMA", &DesignDataCommands::Command_GAMA);
    optional("DRAWAS", &DesignDataCommands::Command_DRAWAS);
    command("SELECTION", &DesignDataCommands::Command_SELECTION);

    const auto item = [&](const char* name, void (DesignDataCommands::*run)()) {
        document.BindMenuItem(name, [this, run] { (this->*run)(); });
    };
    if (tables) item("mnuSteelMaterial", &DesignDataCommands::mnuSteelMaterial_Click);
    item("mnuSteelCoeff", &DesignDataCommands::mnuSteelCoeff_Click);
    item("mnuDesignBuckling", &DesignDataCommands::mnuDesignBuckling_Click);
    item("mnuSteelBuckling", &DesignDataCommands::mnuSteelBuckling_Click);
    item("mnuSteelHoles", &DesignDataCommands::mnuSteelHoles_Click);
    item("mnuDesignDrawColor", &DesignDataCommands::mnuDesignDrawColor_Click);
}

// A menu without this item is accepted silently.
void DesignDataCommands::Check(const char* item, bool on) const {
    if (QAction* action = document_.MenuItem(item)) action->setChecked(on);
}

// Copies the frame's flag to the menu item and the toolbar button. Call it after each change of
// the flag, or the two show a stale state.
void DesignDataCommands::ShowSelectionFollows() {
    const bool on = document_.Frame->ShowSelection;
    Check("mnuDesignDrawSelection", on);
    if (QAction* button = document_.Main().Button("Design", "SELECTION")) button->setChecked(on);
}

// Only the display goes off; the selected elements stay selected.
void DesignDataCommands::SelectionDisplayOff() {
    document_.Frame->ShowSelection = false;
    ShowSelectionFollows();
}

// Does nothing when the document has no stage commands.
void DesignDataCommands::SteelResultsOff() {
    if (DesignStageCommands* stages = DesignStageCommands::Of(document_)) stages->SteelResultsOff();
}

// Has to come before the change it protects. The commands call it after the value has been
// accepted, so a cancelled or refused entry leaves no backup behind.
void DesignDataCommands::BackUp() {
    document_.BackUp(ekDesignMaterials);
}

std::optional<std::string>
DesignDataCommands::SettleOption(const char* word, const char* prompt,
                                 std::initializer_list<const char*> accepted,
                                 std::string option) const {
    const std::string title = "Quarnel: Команда " + std::string(word) + ": ";
    // The echo keeps the prompt on one line.
    std::string echo = "Комманда " + std::string(word) + ": " + prompt;
    std::erase(echo, '\n');
    // An option given along with the command is compared as it stands; only typed answers are
    // turned to upper case first.
    const auto known = [&] {
        return std::find(accepted.begin(), accepted.end(), option) != accepted.end();
    };
    // Asks until the answer is one of the accepted words, and not at all if the option already is.
    // Cancel and an empty answer both end the loop without a result. The accepted words are not
    // empty, so callers may take the first character of what they get.
    while (!known()) {
        option = shell::UpperCase(
            document_.Main().Services().prompter->Input(prompt, title, "").value_or(""));
        Global::Message(echo + option);
        if (option.empty()) return std::nullopt;
    }
    return option;
}

std::optional<std::string> DesignDataCommands::AskValue(const char* prompt,
                                                        const char* initial) const {
    std::optional<std::string> answer =
        document_.Main().Services().prompter->Input(prompt, ValueTitle, initial);
    // Cancel and an empty answer count as the same. A "0" is a value and goes through.
    if (!answer || answer->empty()) {
        Global::Message(Cancelled);
        return std::nullopt;
    }
    return answer;
}

// The common frame of the value commands: shows the label concerned, has elements selected and
// runs `give` if there are some. The label stays set afterwards, so the view goes on showing the
// value just given.
void DesignDataCommands::ForSelectedElements(std::uint8_t label,
                                             const std::function<void()>& give) {
    clsFrame& frame = *document_.Frame;
    frame.ElementLabels = label;
    SelectionDisplayOff();
    // Declared before the deselecting guard and so released after it: the selection is cleared
    // while the freeze still holds.
    const shell::FreezeScope freeze(document_);
    // Leaves before the guard exists, as there is nothing to deselect.
    if (document_.SelectObjects(Elements) <= 0) return;
    // However the command ends (a value given, Esc, a value refused), the
    // selection goes: the next command must not take it for its own.
    struct DeselectAtEnd {
        clsFrame& frame;
        ~DeselectAtEnd() { frame.DeSelectAll(); }
    } deselect{frame};
    give();
}

// ---- Material tables ---------------------------------------------------------------

void DesignDataCommands::OpenMaterialTable(const char* item, std::int32_t kind,
                                           std::uint8_t label) {
    Guard([&] {
        // A typed command is refused when its menu item is disabled, so it follows the same
        // conditions as the menu.
        if (!document_.Frame || !document_.MenuItemEnabled(item)) return;
        document_.Frame->ElementLabels = label;
        SelectionDisplayOff();
        document_.Main().HideTools();
        document_.Main().Services().propertyTables(document_, kind);
        // Comes after the table, so the labels are redrawn with what was changed in it.
        document_.View().Regen();
    });
}

void DesignDataCommands::Command_CONCRETE() {
    OpenMaterialTable("mnuDesignConcrete", pkConcrete, ConcreteLabel);
}

void DesignDataCommands::Command_BAR() {
    OpenMaterialTable("mnuDesignBars", pkBars, BarLabel);
}

void DesignDataCommands::Command_STIRRUP() {
    OpenMaterialTable("mnuDesignStirrups", pkHoops, StirrupLabel);
}

void DesignDataCommands::mnuSteelMaterial_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        // The steel results are switched off before the grades can change. The other steel
        // commands do likewise, except the one for holes, which leaves this to its window.
        SteelResultsOff();
        document_.Main().HideTools();
        document_.Main().Services().propertyTables(document_, pkSteel);
        document_.Frame->ElementLabels = SteelGradeLabel;
        document_.View().Regen();
    });
}

// ---- Values of the selected elements -------------------------------------------------

void DesignDataCommands::Command_COVER(const std::string& side) {
    Guard([&] {
        if (!document_.Frame || !document_.MenuItemEnabled("mnuDesignSteelCovering(1)")) return;
        const std::optional<std::string> option = SettleOption(
            "COVER", "Въведете страна [ Bottom | Top ]: ", {"B", "BOTTOM", "T", "TOP"}, side);
        if (!option) return;
        // The first letter is enough, as the four accepted words begin with B or T.
        const std::uint8_t which = option->front() == 'B' ? 1 : 2;
        ForSelectedElements(CoverLabel + which, [&] {
            const std::optional<std::string> answer = AskValue(
                which == 1 ? "Разстояние от долен ръб на елемента до центъра на долната армировка:"
                           : "Разстояние от горен ръб на елемента до центъра на горната армировка:",
                "0.02");
            if (!answer) return;
            // Converted before the backup: a number out of range is refused with nothing saved or
            // changed.
            const float cover = LengthOf(*answer);
            BackUp();
            SetCover(*document_.Frame, cover, which);
        });
    });
}

void DesignDataCommands::Command_SYMMETRY(const std::string& choice) {
    Guard([&] {
        if (!document_.Frame || !document_.MenuItemEnabled("mnuDesignSymmetry(0)")) return;
        const std::optional<std::string> option = SettleOption(
            "SYMMETRY", "Въведете опция\n [ Yes | No ]: ", {"Y", "YES", "N", "NO"}, choice);
        if (!option) return;
        // Truth is stored as -1, not 1, so compare with 0 when reading it back.
        const std::int16_t symmetric = option->front() == 'Y' ? Yes : No;
        // The answer is known before the selection, so nothing more is asked and the elements are
        // changed at once.
        ForSelectedElements(SymmetryLabel, [&] {
            BackUp();
            SetSymmetry(*document_.Frame, symmetric);
        });
    });
}

void DesignDataCommands::Command_SHEARC() {
    Guard([&] {
        if (!document_.Frame || !document_.MenuItemEnabled("mnuDesignShearC")) return;
        ForSelectedElements(ProjectionLabel, [&] {
            const std::optional<std::string> answer =
                AskValue("Проекция на опасното сечение:", "0.00");
            if (!answer) return;
            // The same order as for the cover: convert, back up, then set.
            const float c = LengthOf(*answer);
            BackUp();
            SetC(*document_.Frame, c);
        });
    });
}

void DesignDataCommands::Command_SHEARNW() {
    Guard([&] {
        if (!document_.Frame || !document_.MenuItemEnabled("mnuDesignShearNW")) return;
        ForSelectedElements(LegsLabel, [&] {
            const std::optional<std::string> answer = AskValue("Срезност на стремената:", "2");
            if (!answer) return;
            // Goes through LegsOf, so "2.5" becomes 2 and a negative number is refused.
            const std::uint8_t legs = LegsOf(*answer);
            BackUp();
            SetNw(*document_.Frame, legs);
        });
    });
}

// ---- Working-condition factors, buckling lengths, bolt holes ---------------------------

void DesignDataCommands::Command_GAMA() {
    Guard([&] {
        if (!document_.Frame || !document_.MenuItemEnabled("mnuDesignGAMA")) return;
        clsFrame& frame = *document_.Frame;
        // Puts the view on combination 1 before the window opens. The gamma c command does the
        // same.
        frame.VisibleCombo = 1;
        frame.ElementLabels = GammaBLabel;
        SelectionDisplayOff();
        frmSRF::Open(document_, GammaB);
        document_.View().Regen();
    });
}

void DesignDataCommands::mnuSteelCoeff_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        SteelResultsOff();
        clsFrame& frame = *document_.Frame;
        frame.VisibleCombo = 1;
        frame.ElementLabels = GammaCLabel;
        // Redrawn before the window opens, so gamma c is already on the elements when it appears.
        // The gamma b command redraws afterwards.
        document_.View().Regen();
        frmSRF::Open(document_, frmSRF::kSteel);
    });
}

void DesignDataCommands::mnuDesignBuckling_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        // The concrete stage switches off the selection display where the steel stage switches off
        // its results; the window is the same and is told the stage.
        SelectionDisplayOff();
        frmBuckling::Open(document_, frmBuckling::Stage::Concrete);
    });
}

void DesignDataCommands::mnuSteelBuckling_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        SteelResultsOff();
        frmBuckling::Open(document_, frmBuckling::Stage::Steel);
        document_.View().Regen();
    });
}

void DesignDataCommands::mnuSteelHoles_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        // The window gets a function for switching the results off, so they stay on until it calls
        // it.
        frmHoles::Open(document_, *document_.Main().Services().prompter,
                       [this] { SteelResultsOff(); });
    });
}

// ---- What the view draws -------------------------------------------------------------

void DesignDataCommands::Command_DRAWAS(const std::string& choice) {
    Guard([&] {
        if (!document_.Frame || !document_.MenuItemEnabled("mnuDesignDrawAs(0)")) return;
        const std::optional<std::string> option = SettleOption(
            "DRAWAS", "Въведете опция\n [ 0 - 5 ]: ", {"0", "1", "2", "3", "4", "5"}, choice);
        if (!option) return;
        clsFrame& frame = *document_.Frame;
        // Clears the load case and the element labels so that only the chosen picture and the
        // support symbols are set to be drawn.
        frame.VisibleCase = 0;
        frame.ElementLabels = NoLabel;
        frame.JointLabels = SupportLabels;
        // The option is a single digit, so subtracting '0' gives its number: "3" becomes 3.
        files::AsLabels(frame, static_cast<std::uint8_t>(option->front() - '0'));
        // The buttons are named by the full command, such as "DRAWAS 3". This keeps the right one
        // checked when the command was typed.
        if (QAction* button = document_.Main().Button("Design", "DRAWAS " + *option))
            button->setChecked(true);
        document_.View().Regen();
    });
}

void DesignDataCommands::Command_SELECTION() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        // With the menu item enabled the flag is simply turned over and the selection kept.
        // Otherwise the rest of the method applies.
        if (document_.MenuItemEnabled("mnuDesignDrawSelection")) {
            frame.ShowSelection = !frame.ShowSelection;
            ShowSelectionFollows();
            frame.Refresh();
            return;
        }
        // Switching on needs at least one selected element; switching off is always possible. With
        // neither, the message appears and the flag stays off.
        if (::Rows(frame.SelElements) > 0 || frame.ShowSelection)
            frame.ShowSelection = !frame.ShowSelection;
        else
            Global::Message("Няма маркирани елементи.");
        ShowSelectionFollows();
        // Unlike in the first branch, switching off here also drops the selection.
        if (!frame.ShowSelection) frame.DeSelectAll();
        document_.View().Regen();
    });
}

void DesignDataCommands::mnuDesignDrawColor_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        frame.ShowColorScale = !frame.ShowColorScale;
        // The check mark is set from the flag, not turned over by itself, so the two cannot drift
        // apart.
        Check("mnuDesignDrawColor", frame.ShowColorScale);
        document_.View().Regen();
    });
}

} // namespace quarnel::design
