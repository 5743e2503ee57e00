// The page dialog of the report composer: one page of a report template,
// its heading, the elements selected, the joint and element labels, the
// loads shown, the symbol scale and text size, and the results or the
// reinforcement drawn.
//
// The template window sets PageFile and PageNum, calls Parse to edit an
// existing page, shows the dialog modally and afterwards reads IsOK and
// Heading(). "Запис" writes the page file anew and sets IsOK when the page
// was finished; "Отказ" clears it; both only hide the dialog.
//
// Controls carry the object names the handlers are known by (chkLoads,
// cmbResults, txtSelection, ...) and their group in the property "tag"
// ("load", "post", "sel", "selcrit"). The enabling rules run on every change
// of a box, list or option, whether the user or the program made it.
//
// Failures show in a message box titled "Report" and end the command.
#pragma once

#include "platform/NumberLocale.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "report/ReportPage.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::report {

class TriStateBox;

class frmPage : public QDialog {
    Q_OBJECT

public:
    // `decimalSeparator` is that of the user's regional settings.
    frmPage(platform::Prompter& prompter, QWidget* owner = nullptr,
            char decimalSeparator = platform::UserDecimalSeparator());

    std::string PageFile; // the page file read and written
    long PageNum = 0;     // its number, written on the page number line
    bool IsOK = false;    // the dialog was accepted and the page written

    // Reads PageFile into the controls.
    void Parse();
    // Writes the controls into PageFile; false when the page was refused or
    // not written (the page file is then as it was).
    bool WritePage();
    // The heading as typed.
    std::string Heading() const;

    // The page as the controls hold it, and the controls set from a page.
    ReportPage Page() const;
    void SetPage(const ReportPage& page);


protected:
    void reject() override; // ESC and the window's close button: "Отказ"

private:
    void BuildControls();
    void ConnectRules();

    void OKButtonClick();
    void CancelButtonClick();
    void AddClick();
    void ClearClick();

    // Enables the controls whose tag satisfies `belongs` exactly when `on`.
    void EnableTagged(const std::function<bool(const QString&)>& belongs, bool on);
    void LoadsRule();
    void ResultsRule();
    void ReinforcementRule();
    void ValuesRule();
    void SelectionRule();
    void CriteriaRule();

    void Show(const std::string& text);
    void Fail(const std::string& text);
    void MarkRefusedValue();

    platform::Prompter& prompter_;
    char decimalSeparator_;

    QPlainTextEdit* txtTitle_ = nullptr;
    QComboBox *cmbJoints_ = nullptr, *cmbElements_ = nullptr;
    TriStateBox* chkLoads_ = nullptr;
    QLineEdit* txtLoadCase_ = nullptr;
    std::array<TriStateBox*, LoadTypeLetters.size()> loadTypes_{};   // D C T A E J
    std::array<TriStateBox*, DirectionLetters.size()> directions_{}; // X Y Z T
    TriStateBox *chkLoadValues_ = nullptr, *chkAverage_ = nullptr;
    QLineEdit *txtScale_ = nullptr, *txtFont_ = nullptr;
    TriStateBox* chkResults_ = nullptr;
    QComboBox* cmbResults_ = nullptr;
    QLineEdit* txtPostCase_ = nullptr;
    TriStateBox* chkDiagValues_ = nullptr;
    QComboBox* cmbDiagValues_ = nullptr;
    TriStateBox* chkMeter_ = nullptr;
    QLineEdit* txtMaxLength_ = nullptr;
    TriStateBox* chkReinforcement_ = nullptr;
    QComboBox* cmbReinforcement_ = nullptr;
    TriStateBox* chkSelection_ = nullptr;
    QRadioButton *optAll_ = nullptr, *optNone_ = nullptr, *optSome_ = nullptr;
    QLineEdit* txtSelection_ = nullptr;
    QComboBox *cmbROP_ = nullptr, *cmbProp_ = nullptr, *cmbEq_ = nullptr;
    QLineEdit* txtVal_ = nullptr;
};

} // namespace quarnel::report
