#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

// "Quarnel - Размножаване на свойства": which properties of the source
// element the selected elements take. The fifteen boxes stand in frames by
// the working stage: the input data in the editing stage, the design data
// (with the concrete or the steel frame) in the design stages; "Всички"
// ticks or unticks them all and turns grey while they differ. The model
// copies only the ticked properties of the current stage.
class frmMatchProp final : public QDialog {
    Q_OBJECT

public:
    static constexpr int Properties = 15;

    frmMatchProp(shell::frmDocument& document, std::int32_t source);

    // MATCHPROP, once the source and the targets are picked and the undo
    // copy is taken: the dialog shown modally over the main window.
    static void ShowModal(shell::frmDocument& document, std::int32_t source);

    // The number of the source element.
    std::int32_t Source = 0;

    // "Продължи": the ticked properties copied to the selected elements,
    // then what "Отказ" does.
    void OKButton_Click();
    // "Отказ": the selection cleared, the model redrawn, the dialog closed.
    void CancelButton_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chkAll_Click();
    void chkPropList_Click(int index);

    shell::frmDocument& document_;
    // On while a handler sets boxes itself.
    bool Locked = false;
    std::array<QCheckBox*, Properties> chkPropList_{};
    QCheckBox* chkAll_ = nullptr;
};

} // namespace quarnel::dialogs
