#pragma once

#include <cstdint>
#include <string>

namespace quarnel::shell {

class ConstructionLayer;
class frmDocument;

// The commands that give the construction layer's drawn elements their
// data: labels, numbers of the vertical load-bearing structures, plate and
// wall thicknesses, column angles, weight coefficients, the automatic column
// numbers and the turning of basement walls into upturned beams; with them
// SECTION (the section tables), CASE (the load cases) and COLLABELS (the
// column names of joints).
//
// A command that asks for a value switches the layer's display to that
// data, freezes the other commands, lets the user select (an existing
// selection is taken as it is) with the types it works on selectable, asks
// the value and applies it to the selection, which it then clears; a
// cancelled question keeps the selection. Type filter and freeze are given
// back on every way out. Only COLLABELS takes an undo copy; the others mark
// the document changed when they change the layer.
class ConstructionLayerCommands {
public:
    // Adds the commands to the document window's command table and binds
    // the automatic column numbers, walls to beams and column angles.
    explicit ConstructionLayerCommands(frmDocument& document);

    void Command_LABELS();
    void Command_VLSLABELS();
    void Command_THICKNESS();
    // The option (P/PRE, B/BEAM, G/GENERAL, C/CONC, S/STEEL) is asked until
    // one matches or the answer is empty; an option whose menu item is
    // disabled does nothing, one whose window is not in the build says so.
    void Command_SECTION(std::string option);
    void Command_WEIGHT();
    void Command_CASE();
    void Command_COLLABELS();

    void mnuModifyAutoLabels_Click();
    void mnuModifyWalls2Beams_Click();
    void mnuModifyColAngles_Click();

    // The numbers offered next: the last answer raised by one (1 at first).
    std::int32_t LastLabel() const { return lastLabel_; }
    std::int32_t LastVls() const { return lastVls_; }
    std::int32_t LastColumn() const { return lastColumn_; }

private:
    // LABELS and VLSLABELS: the number asked with its prompt and remembered
    // in `last`, given by `apply`.
    void NumberSelection(const char* menuItem, const char* prompt, std::int32_t& last,
                         void (ConstructionLayer::*apply)(std::int32_t));
    // The layer visible and unlocked, else the guard message.
    bool LayerEditable() const;
    // Runs one option of SECTION; false when the text is none.
    bool RunSectionOption(const std::string& option);

    frmDocument& document_;
    std::int32_t lastLabel_ = 0;
    std::int32_t lastVls_ = 0;
    std::int32_t lastColumn_ = 0;
};

} // namespace quarnel::shell
