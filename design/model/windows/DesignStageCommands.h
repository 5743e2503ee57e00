// The document window's side of member design: the two design stages
// (2 reinforced-concrete design, 3 steel design) entered with DESIGN and
// STEEL and left with PREP, the design run that the options dialog of
// DESIGNSTART starts, the design results pages shown in the preview window,
// the automatic buckling lengths, the drawing of the steel results, the
// saving of the stage's design data file and the material quantities.
//
// One instance lives on the document window, made as the window is made; it
// registers its commands and binds its menu items there; InstallDesignStages
// puts a DesignDataCommands beside it.
#pragma once

#include <cstdint>

#include <QObject>

class clsFrame;

namespace quarnel::shell {
class frmDocument;
struct ShellServices;
} // namespace quarnel::shell

namespace quarnel::design {

class DesignStageCommands : public QObject {
    Q_OBJECT

public:
    explicit DesignStageCommands(shell::frmDocument& document);

    // The instance of the document window, null when it has none.
    static DesignStageCommands* Of(const shell::frmDocument& document);

    // The run of the design options dialog's "Старт": all combinations,
    // only the selected elements, the page shown at the end, loss of local
    // stability accepted (steel).
    void DesignCheck(bool combAll, bool selection, bool viewReport, bool localBuck);
    // The page of the current stage in the preview window, at the block of
    // the element (0: at its top).
    void DesignViewResults(std::int32_t element);
    // The RC design data and maximum reinforcement of the saved document,
    // for the report's reinforcement pictures (its caller sets stage 2).
    bool LoadDesignData();

    void EnterDesignMode();
    void EnterSteelMode();
    void ExitDesignMode();

    void Command_DESIGN();
    void Command_STEEL();
    // The design options dialog, in the design stages only.
    void Command_DESIGNSTART();
    void Command_PREP();

    void mnuDesignSave_Click();
    void mnuSteelSave_Click();
    void mnuDesignView_Click();
    void mnuSteelResultsHtml_Click();
    void mnuDesignAutoBuckling_Click();
    void mnuSteelAutoBuckling_Click();
    // Turns the drawing of the steel results on or off, with its check mark.
    void mnuSteelResultsDraw_Click();
    // Turns the drawing of the steel results off when it is on.
    void SteelResultsOff();
    void mnuDesignQuantities_Click();

private:
    // False, after the message, for an untitled document without edits.
    bool DocumentNamed() const;
    // From entering a design stage until the model leaves both: a pick with
    // the right button while the design values are drawn shows the page at
    // the picked element (an RC pick of no element: at its top).
    void WatchPicks(clsFrame& frame);
    void Check(const char* item, bool on) const;

    shell::frmDocument& document_;
};

// Puts the design stages on every document window of the program and lets
// the report load the design data through them.
void InstallDesignStages(shell::ShellServices& services);

} // namespace quarnel::design
