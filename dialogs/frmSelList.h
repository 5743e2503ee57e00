#pragma once

#include "dialogs/ToolWindow.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quarnel::dialogs {

// "Маркиране": the selection by list. Elements or joints are selected by a
// typed list of numbers ("1,3,5-9,2-4-10"), or elements by up to three
// criteria on their direction, end-release type, section, material, rigid
// end zone or beam type, joined with AND, OR and NOT. A criterion row takes
// part only while its tick box is ticked, so the dialog selects what it
// shows. The window does not block the document and closes after
// "Маркирай" or "Отказване".
class frmSelList final : public ToolWindow {
    Q_OBJECT

public:
    // Opens the window for the mode: "ELE" elements by numbers, "JOI" joints
    // by numbers, or a criterion key ("DIR", "TYP", "SEC", "MAT", "OFF",
    // "BEA") that criterion 1 starts with. A window already open closes
    // first.
    static frmSelList* Init(shell::frmDocument& document, const std::string& what);

    frmSelList(shell::frmDocument& document, const std::string& what);

    // "Маркирай": selects by the mode given to Init, redraws the view and
    // closes, whatever the model reported.
    void cmdOK_Click();
    // The query of the ticked criterion rows, each term followed by a blank:
    // "TYP = 1 OR NOT MAT = 2 ". A row that shows no joining word ends the
    // query unless it is its first term.
    std::string Query() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int Rows = 3;
    void Prepare();
    void NumbersTicked(bool on);
    void CriterionTicked(int row, bool on);
    // The values of the criterion chosen in the row, the first one chosen.
    void FillValues(int row);

    std::string what_;
    // Materials, sections (arbitrary and reinforced-concrete), rigid end
    // zones and beam types of the model.
    std::int32_t materials_ = 0, sections_ = 0, offsets_ = 0, beams_ = 0;
    // Index 0 "По номера", 1..3 the criterion rows.
    std::array<QCheckBox*, Rows + 1> chkCrit_{};
    QLineEdit* txtList_ = nullptr;
    std::array<QComboBox*, Rows + 1> cmbBool_{}, cmbCrit_{}, cmbRel_{}, cmbVal_{};
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace quarnel::dialogs
