/*
 * Connects command words and menu clicks to edits of the document's construction layer,
 * document.Mesher, and its frame. An edit of selected objects checks its menu item or the layer,
 * sets what is displayed and selectable, asks for a selection and then for a value, takes an undo
 * copy and applies the value. The copy comes after the question, so a cancelled command leaves
 * none behind. Temporary states are held by local objects whose destructors end them on each way
 * out. The last numbers given are kept between calls to offer the next one.
 */
#include "shell/ConstructionLayerCommands.h"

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

#include <array>
#include <functional>
#include <optional>

namespace quarnel::shell {

namespace {

// The masks given to SelectObjects. WEIGHT alone also takes lLayer, because it sets the weight of
// the drawing layers along with that of the construction layer.
constexpr SelectionKinds LayerElements{.lMesher = true};
constexpr SelectionKinds Joints{.lJoint = true};
constexpr SelectionKinds Weighted{.lLayer = true, .lMesher = true};

// The element types of the type filter.
constexpr std::uint8_t Plates = 1, Beams = 2, Columns = 3, Walls = 4;
// The model's label codes: sections, beam types; support symbols.
constexpr std::uint8_t SectionLabels = 4, BeamTypeLabels = 5, SupportLabels = 3;
// The property tables (clsFrame PropertyKind) of SECTION GENERAL and CONC.
constexpr std::int32_t ArbitrarySections = 11, RegularSections = 12;
// The undo kind of COLLABELS: everything.
constexpr std::int32_t EditEverything = 10;
constexpr double Pi = 3.14159265358979;

constexpr const char* GuardMessage = "Слой конструкция е заключен или невидим.";
constexpr const char* SectionPrompt = "Изберете тип [ Pre | Beam | General | Conc | Steel ]: ";
constexpr const char* SectionTitle = "Quarnel: Команда SEC: ";
constexpr const char* SectionReport =
    "Комманда SEC: Изберете тип [ Pre | Beam | General | Conc | Steel ]: ";

// The layer's display switches: labels, section texts, loads.
void ShowOnLayer(ConstructionLayer& layer, bool labels, bool sections, bool loads) {
    // All three switches are written on each call, so turning one on turns the others off:
    // THICKNESS passes false, true, false and leaves the section texts alone.
    layer.SetDrawLabels(labels);
    layer.SetDrawSections(sections);
    layer.SetDrawQ(loads);
}

// Every type selectable again however the command ends.
class FilterReset {
public:
    // The constructor changes nothing; the command sets its filter afterwards, and the object has
    // to exist before that.
    explicit FilterReset(ConstructionLayer& layer) : layer_(layer) {}
    // The filter goes to 0, not back to its former value, so a nested use would also end the outer
    // filter.
    ~FilterReset() { layer_.SetFilter(0); }
    FilterReset(const FilterReset&) = delete;
    FilterReset& operator=(const FilterReset&) = delete;

private:
    ConstructionLayer& layer_;
};

// The selection of the layer's elements cleared when the command ends,
// given a value or stopped by an error, and the view drawn again, so the
// next command asks for its own; a cancelled question keeps it (Keep).
class SelectionReset {
public:
    SelectionReset(frmDocument& document, ConstructionLayer& layer)
        : document_(document), layer_(layer) {}
    // Commands create this object after their freeze and filter objects. Locals are destroyed in
    // reverse order, so the clearing and the redraw happen while those are still in force.
    ~SelectionReset() {
        if (kept_) return;
        layer_.SelectAll(false);
        document_.View().Regen();
    }
    // Called when the question gets no usable answer, so that the user can give the command again
    // for the same objects.
    void Keep() { kept_ = true; }
    SelectionReset(const SelectionReset&) = delete;
    SelectionReset& operator=(const SelectionReset&) = delete;

private:
    frmDocument& document_;
    ConstructionLayer& layer_;
    bool kept_ = false;
};

// The options of SECTION: the short and the full word, the menu item that
// must be enabled and the window of the option in this build (empty: none).
struct SectionOption {
    const char* brief;
    const char* word;
    const char* menuItem;
    // An empty function is tested in two places: the constructor withholds the command text, and
    // RunSectionOption answers with a message.
    std::function<void(frmDocument&)> open;
};

// The options are built anew on each call. Their functions refer to the services and do not copy
// them, so the services must outlive the returned array.
std::array<SectionOption, 5> SectionOptions(const ShellServices& services) {
    // Makes the opener for one property table. The kind is captured by value because GENERAL and
    // CONC share this code with 11 and 12.
    const auto table = [&services](std::int32_t kind) -> std::function<void(frmDocument&)> {
        if (!services.propertyTables) return {};
        return [&services, kind](frmDocument& document) {
            services.propertyTables(document, kind);
        };
    };
    std::function<void(frmDocument&)> pre, beam;
    if (services.preliminarySections)
        pre = [&services](frmDocument& document) {
            // Mesher is used without a test; RunSectionOption has made sure of the layer and the
            // frame before it calls any opener.
            ShowOnLayer(*document.Mesher, false, true, false);
            services.preliminarySections(document, false);
        };
    if (services.beamTypes)
        beam = [&services](frmDocument& document) {
            // Replaces the section labels, 4, that Command_SECTION has just set, with 5 before the
            // window opens.
            document.Frame->ElementLabels = BeamTypeLabels;
            services.beamTypes(document);
        };
    // CONC and STEEL depend on the same menu item, so they are enabled and disabled together.
    return {{{"P", "PRE", "mnuModifySectionsPre", pre},
             {"B", "BEAM", "mnuPlateBeams", beam},
             {"G", "GENERAL", "mnuModifySectionsGeneral", table(ArbitrarySections)},
             {"C", "CONC", "mnuModifySectionsRegular", table(RegularSections)},
             {"S", "STEEL", "mnuModifySectionsRegular", services.steelSections}}};
}

} // namespace

// The handlers registered here capture this object, so it must live as long as the document can
// call them.
ConstructionLayerCommands::ConstructionLayerCommands(frmDocument& document)
    : document_(document) {
    const ShellServices& services = document.Main().Services();
    const auto add = [&](const char* word, void (ConstructionLayerCommands::*command)()) {
        // The argument text is dropped; the words added this way have the rule Argument::None in
        // CommandTable. SECTION takes an option and is registered by itself below.
        document.RegisterCommand(word, [this, command](const std::string&) { (this->*command)(); });
    };
    add("LABELS", &ConstructionLayerCommands::Command_LABELS);
    add("VLSLABELS", &ConstructionLayerCommands::Command_VLSLABELS);
    add("THICKNESS", &ConstructionLayerCommands::Command_THICKNESS);
    add("WEIGHT", &ConstructionLayerCommands::Command_WEIGHT);
    add("COLLABELS", &ConstructionLayerCommands::Command_COLLABELS);
    // CASE is registered only when its window exists, which is why Command_CASE calls loadCases
    // without a test.
    if (services.loadCases) add("CASE", &ConstructionLayerCommands::Command_CASE);
    document.RegisterCommand(
        "SECTION", [this](const std::string& option) { Command_SECTION(option); });
    // Withholds the full forms, such as "SECTION PRE", of options that have no window; SECTION
    // itself stays registered.
    for (const SectionOption& option : SectionOptions(services))
        if (!option.open) document.WithholdCommand("SECTION " + std::string(option.word));
    document.BindMenuItem("mnuModifyAutoLabels", [this] { mnuModifyAutoLabels_Click(); });
    document.BindMenuItem("mnuModifyWalls2Beams", [this] { mnuModifyWalls2Beams_Click(); });
    document.BindMenuItem("mnuModifyColAngles", [this] { mnuModifyColAngles_Click(); });
}

// The check of the menu clicks that edit the layer, where the typed commands ask MenuItemEnabled.
// A layer that is absent, hidden or locked gives the same message and false.
bool ConstructionLayerCommands::LayerEditable() const {
    const ConstructionLayer* layer = document_.Mesher.get();
    if (layer != nullptr && layer->Visible && !layer->Locked) return true;
    Global::Message(GuardMessage);
    return false;
}

// The shared course of LABELS and VLSLABELS, which differ in menu item, question, remembered
// number and the layer method that takes the value. The number is passed by reference so that each
// command keeps its own: after an answer of 12 the next question offers 13.
void ConstructionLayerCommands::NumberSelection(const char* menuItem, const char* prompt,
                                                std::int32_t& last,
                                                void (ConstructionLayer::*apply)(std::int32_t)) {
    if (!document_.MenuItemEnabled(menuItem) || !document_.Mesher) return;
    ConstructionLayer& layer = *document_.Mesher;
    ShowOnLayer(layer, true, false, false);
    const FreezeScope freeze(document_);
    if (document_.SelectObjects(LayerElements) <= 0) return;
    // Created only once something is selected, so an empty selection ends the command without
    // clearing or redrawing.
    SelectionReset deselect(document_, layer);
    ++last;
    const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
        std::string(prompt) + "\r\n(1-99 или 0 за изчистване)", "", std::to_string(last));
    // A cancelled question and an empty answer are treated alike. "0" is a real answer and goes on
    // to clear the number.
    if (!answer || answer->empty()) {
        deselect.Keep();
        return;
    }
    // Converted before the undo copy, so a number out of range raises its error while the layer is
    // still unchanged.
    last = WholeNumber(*answer);
    // The layer's own undo copy: the document is changed from here on.
    layer.BackUp();
    (layer.*apply)(last);
}

void ConstructionLayerCommands::Command_LABELS() {
    Guard([&] {
        NumberSelection("mnuModifyLabels", "Въведете номер за маркираните обекти : ", lastLabel_,
                        &ConstructionLayer::SetLabel);
    });
}

void ConstructionLayerCommands::Command_VLSLABELS() {
    Guard([&] {
        // Tested here as well as in NumberSelection, because the filter is set on the layer before
        // that call.
        if (!document_.Mesher) return;
        const FilterReset reset(*document_.Mesher);
        // The filter names the types to leave out, so plates cannot be picked for this number.
        document_.Mesher->SetFilter(Plates);
        NumberSelection("mnuModifyVLSLabels", "Въведете номер на ВНК за маркираните обекти : ",
                        lastVls_, &ConstructionLayer::SetVLS);
    });
}

void ConstructionLayerCommands::Command_THICKNESS() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyThickness") || !document_.Mesher) return;
        ConstructionLayer& layer = *document_.Mesher;
        ShowOnLayer(layer, false, true, false);
        const FilterReset reset(layer);
        // Beams and columns are left out; plates and walls remain, the types the question speaks
        // of.
        layer.SetFilter(Beams);
        layer.AddFilter(Columns);
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(LayerElements) <= 0) return;
        SelectionReset deselect(document_, layer);
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Въведете дебелина за маркираните плочи/стени:", "", "1");
        if (!answer || answer->empty()) {
            deselect.Keep();
            return;
        }
        // The copy must precede the change, or undo would hold the new thickness.
        layer.BackUp();
        layer.SetThickness(static_cast<float>(Functions::NumVal(*answer)));
    });
}

// Turns the selected columns to a typed angle: 90 is passed on as about 1.5708.
void ConstructionLayerCommands::mnuModifyColAngles_Click() {
    Guard([&] {
        if (!LayerEditable()) return;
        ConstructionLayer& layer = *document_.Mesher;
        const FilterReset reset(layer);
        const FreezeScope freeze(document_);
        layer.SetFilter(Columns);
        // The filter first leaves out columns; inverted, it leaves out everything else, so only
        // columns can be picked.
        layer.InvertFilter();
        if (document_.SelectObjects(LayerElements) <= 0) return;
        SelectionReset deselect(document_, layer);
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Ъгъл на колоните спрямо ос Х (0-360):", "", "0");
        if (!answer || answer->empty()) {
            deselect.Keep();
            return;
        }
        layer.BackUp();
        // Degrees typed, radians kept.
        layer.SetAngle(static_cast<float>(Functions::NumVal(*answer) * Pi / 180));
    });
}

void ConstructionLayerCommands::mnuModifyWalls2Beams_Click() {
    Guard([&] {
        if (!LayerEditable()) return;
        ConstructionLayer& layer = *document_.Mesher;
        const FreezeScope freeze(document_);
        {
            // The inner block ends the filter before the clearing and redraw that follow. These
            // run even when nothing was picked, while the undo copy is taken only for a real
            // change.
            const FilterReset reset(layer);
            layer.SetFilter(Walls);
            layer.InvertFilter();
            if (document_.SelectObjects(LayerElements) > 0) {
                layer.BackUp();
                layer.Walls2Beams();
            }
        }
        layer.SelectAll(false);
        document_.View().Regen();
    });
}

// Numbers the layer without asking for a selection or a value. The view is redrawn even when the
// layer may not be edited.
void ConstructionLayerCommands::mnuModifyAutoLabels_Click() {
    Guard([&] {
        if (LayerEditable()) {
            document_.Mesher->BackUp();
            document_.Mesher->AutoNumber();
            document_.Mesher->SetDrawLabels(true);
        }
        document_.View().Regen();
    });
}

void ConstructionLayerCommands::Command_WEIGHT() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuModifyWeight") || !document_.Mesher) return;
        ConstructionLayer& layer = *document_.Mesher;
        ShowOnLayer(layer, false, false, true);
        // Shows load case 0, the one in which the weight is stored below.
        layer.SetVisibleCase(0);
        for (const auto& drawing : document_.Layers)
            drawing->SetDrawQ(true);
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(Weighted) <= 0) return;
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Въведете тегловен коефициент за маркираните обекти:", "", "1");
        // Returns before anything is cleared, so the selection stays; this command clears by hand
        // at its end and needs no SelectionReset.
        if (!answer || answer->empty()) return;
        const float weight = static_cast<float>(Functions::NumVal(*answer));
        // The weights of the drawing layers and the construction layer
        // under one copy; of the model only its selection.
        document_.BackUp(ekSelection);
        for (const auto& drawing : document_.Layers) {
            // The weight is for the marked objects, so it has to be set before the layer's
            // selection is dropped.
            drawing->SetQ(weight);
            drawing->DeSelectAll();
        }
        // The weight coefficient is load 0 of the layer's elements.
        layer.SetQ(weight, 0, true);
        layer.SelectAll(false);
        document_.View().Regen();
    });
}

// Runs the option given with the command, or asks until it gets a known or an empty one. "SECTION
// X" is not known, so the option is cleared and the question appears; "p" then runs PRE. The
// option is taken by value because the loop rewrites it.
void ConstructionLayerCommands::Command_SECTION(std::string option) {
    Guard([&] {
        clsFrame* frame = document_.Frame.get();
        while (true) {
            if (option.empty()) {
                // Upper case is needed because RunSectionOption compares exactly. A cancelled
                // question becomes an empty text, which ends the loop below.
                option = UpperCase(document_.Main()
                                       .Services()
                                       .prompter->Input(SectionPrompt, SectionTitle, "")
                                       .value_or(""));
                Global::Message(SectionReport + option);
            }
            if (frame != nullptr) {
                // Set on each round before the option runs, so that BEAM can still replace the
                // labels with its own.
                frame->ElementLabels = SectionLabels;
                frame->Filter(false, true, false);
            }
            if (option.empty() || RunSectionOption(option)) break;
            option.clear();
        }
        document_.View().Regen();
    });
}

// True means that the word is known, not that a window was opened. A disabled menu item or an
// absent frame or layer also gives true, so Command_SECTION stops instead of asking again.
bool ConstructionLayerCommands::RunSectionOption(const std::string& option) {
    for (const SectionOption& entry : SectionOptions(document_.Main().Services())) {
        if (option != entry.brief && option != entry.word) continue;
        if (!document_.MenuItemEnabled(entry.menuItem) || !document_.Frame ||
            !document_.Mesher)
            return true;
        if (!entry.open) {
            Global::Message("Командата SECTION " + std::string(entry.word) + " не е налична.");
            return true;
        }
        document_.Main().HideTools();
        entry.open(document_);
        return true;
    }
    return false;
}

void ConstructionLayerCommands::Command_CASE() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuLoadCases")) return;
        document_.Main().HideTools();
        document_.Main().Services().loadCases(document_);
    });
}

void ConstructionLayerCommands::Command_COLLABELS() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuPlateColumns") || !document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        // One click on a joint completes the selection, and the mode is switched off again on each
        // way out.
        const SinglePointPick pick(document_.View());
        // Earlier selections are dropped first, so the name goes only to the joint picked now.
        frame.DeSelectAll();
        frame.JointLabels = SupportLabels;
        frame.Refresh();
        const FreezeScope freeze(document_);
        if (document_.SelectObjects(Joints) <= 0) return;
        ++lastColumn_;
        // Numbers from 0 to 9 are offered with two digits: after 6 comes "07", after 9 comes "10".
        const std::string offered = lastColumn_ >= 0 && lastColumn_ < 10
                                        ? "0" + std::to_string(lastColumn_)
                                        : std::to_string(lastColumn_);
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Въведете номер на колона за маркирания възел: ", "", offered);
        if (!answer || answer->empty()) return;
        // Only the number is remembered, for the next offer: "07" is kept as 7 and leads to "08",
        // while the joint's name keeps the typed zero.
        lastColumn_ = WholeNumber(*answer);
        document_.BackUp(EditEverything);
        // The name is the answer as typed; "K0" clears it.
        frame.SetJointName("K" + *answer, 0);
        frame.DeSelectAll();
    });
}

} // namespace quarnel::shell
