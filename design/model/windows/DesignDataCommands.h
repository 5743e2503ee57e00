// The document window's commands and menu items that give design data to the
// selected elements in the two design stages and choose what the view draws
// along them: the material tables (CONCRETE, BAR, STIRRUP, the steel
// "Материал"), the covers, symmetric reinforcement, the projection c and
// the stirrup legs (COVER, SYMMETRY, SHEARC, SHEARNW), the working-condition
// factors (GAMA and the steel item), the buckling-length window of both
// stages, the bolt holes, the reinforcement diagrams (DRAWAS), the drawing
// of the selected elements only (SELECTION) and the colour scale ("Цветно").
//
// A command whose menu item is disabled (the stage tags) returns without a
// word. Every edit of the elements' design data takes the document's undo
// copy first, so the document counts as changed and UNDO takes the edit back.
//
// One instance lives on the document window beside its DesignStageCommands,
// made as the window is made.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include <QObject>

namespace quarnel::shell {
class frmDocument;
} // namespace quarnel::shell

namespace quarnel::design {

class DesignDataCommands : public QObject {
    Q_OBJECT

public:
    explicit DesignDataCommands(shell::frmDocument& document);

    // The material tables of the RC stage in the property tables window:
    // concretes, longitudinal-bar steels, stirrup steels.
    void Command_CONCRETE();
    void Command_BAR();
    void Command_STIRRUP();
    // The side ("B", "BOTTOM", "T", "TOP"; another or none is asked) and the
    // cover of the selected elements, from the element's edge to the centre
    // of its bars, in the model's length unit.
    void Command_COVER(const std::string& side);
    // "Y", "YES", "N", "NO" (another or none is asked): symmetric
    // reinforcement of the selected elements.
    void Command_SYMMETRY(const std::string& option);
    // The projection c of the critical inclined section, in the model's
    // length unit, and the number of stirrup legs (a whole number 0 to 255),
    // of the selected elements.
    void Command_SHEARC();
    void Command_SHEARNW();
    // The working-condition factors window in RC mode, the labels showing
    // gamma b of the first combination.
    void Command_GAMA();
    // The reinforcement diagram "0" (none) to "5" along the elements
    // (another or none is asked): 1 bottom bars, 2 top bars, 3 stirrups,
    // 4 longitudinal and 5 transverse torsion reinforcement.
    void Command_DRAWAS(const std::string& option);
    // Draws only the selected elements, or all again.
    void Command_SELECTION();

    void mnuSteelMaterial_Click();
    void mnuSteelCoeff_Click();
    void mnuDesignBuckling_Click();
    void mnuSteelBuckling_Click();
    void mnuSteelHoles_Click();
    void mnuDesignDrawColor_Click();

private:
    // A material table of the kind with the elements labelled by it.
    void OpenMaterialTable(const char* item, std::int32_t kind, std::uint8_t label);
    // The option of a command: the argument when it is one of `accepted`,
    // else asked in an input box (its answer upper-cased and echoed) until
    // it is; nullopt for an empty answer.
    std::optional<std::string> SettleOption(const char* word, const char* prompt,
                                            std::initializer_list<const char*> accepted,
                                            std::string option) const;
    // The elements labelled by `label`, the selection display off, the
    // commands frozen while the elements are picked; `give` runs on the
    // elements picked or already selected, and the selection is emptied
    // however `give` ends.
    void ForSelectedElements(std::uint8_t label, const std::function<void()>& give);
    // A value of the selected elements asked in the input box; nullopt,
    // with the message, for an empty answer.
    std::optional<std::string> AskValue(const char* prompt, const char* initial) const;
    // The undo copy of the design data, taken before they change.
    void BackUp();
    // The drawing of the selected elements only off, its menu check mark and
    // toolbar button with it.
    void SelectionDisplayOff();
    void ShowSelectionFollows();
    void SteelResultsOff();
    void Check(const char* item, bool on) const;

    shell::frmDocument& document_;
};

} // namespace quarnel::design
