// "Резултати": the tool window through which the user looks at the results
// of an analysis. It lists the result rows (load cases, then combinations),
// chooses what the view shows of the chosen row (the undeformed model, the
// deformed shape with the joint displacements, the support reactions, the
// moment, axial-force or shear diagram), sets the diagram scale and options,
// and opens the result listing as text or as its results page.
//
// The window holds no results: every choice goes into the display fields of
// the model through ResultsDisplay, which computes what the choice needs and
// redraws the view. It is modeless, owned by the main window and tagged as a
// tool window. Closing it returns the model to the pre-processor and deletes
// the window; the next Display builds it afresh.
//
// The controls carry the object names they are known by: optItem0 ..
// optItem5, lstCases, txtMaxLenght, chkSelection, chkValues, chkMeter,
// chkSpectrum, optDisplView0 .. optDisplView4, cmdFileText, cmdFileHTML.
#pragma once

#include "files/ResultsDisplay.h"

#include <QDialog>

#include <array>
#include <functional>

class clsFrame;
class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace quarnel::files {

class frmDiagrams : public QDialog {
    Q_OBJECT

public:
    // `postFile` shows the listing (false) or its results page (true).
    frmDiagrams(clsFrame& frame, std::function<void(bool html)> postFile, QWidget* owner,
                ResultsDisplay::Steps steps = ResultsDisplay::ModelSteps());

    // Fills the window for the results of the model and shows it.
    void Display();

    ResultsDisplay& Choices() { return display_; }

    // Closing, also by ESC: the pre-processor again.
    void done(int result) override;

private:
    void BuildControls();
    void Connect();
    void Load();
    // Runs a handler and reports its failure; the window keeps its state.
    template <class Handler> void Handle(Handler&& handler);
    void EnableDisplacementOptions();
    int32_t SelectedRow() const;

    void KindClicked(int32_t kind);
    void ValuesClicked(bool on);
    void SelectionClicked(bool on);

    clsFrame& frame_;
    std::function<void(bool)> postFile_;
    ResultsDisplay display_;
    bool loaded_ = false;
    bool unloaded_ = false;

    std::array<QToolButton*, 6> optItem_{};
    std::array<QToolButton*, 5> optDisplView_{};
    QListWidget* lstCases_ = nullptr;
    QLineEdit* txtMaxLenght_ = nullptr;
    QCheckBox *chkSelection_ = nullptr, *chkValues_ = nullptr;
    QCheckBox *chkMeter_ = nullptr, *chkSpectrum_ = nullptr;
};

} // namespace quarnel::files
