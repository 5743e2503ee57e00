#pragma once

#include "dialogs/Replication.h"

#include <QDialog>

#include <array>
#include <string>

class QLineEdit;
class QToolButton;

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

// "Размножаване": moves, rotates, mirrors or scales the document's selection,
// with copies. The user picks the operation and the number of copies, then
// one of the three distribution buttons (or Enter, the first), which hides
// the dialog and runs OK. Shown, it makes copies; called without being
// shown, OK moves the selection itself once.
class frmReplicate final : public QDialog {
    Q_OBJECT

public:
    explicit frmReplicate(shell::frmDocument& document);

    // REPLICATE: the dialog shown modally over the main window.
    static void ShowModal(shell::frmDocument& document);
    // MOVE, ROTATE, SCALE, MIRROR: the operation of the word chosen (another
    // word leaves the move) and OK run without the dialog on screen.
    static void Transform(shell::frmDocument& document, const std::string& word);

    // Runs the chosen operation in the view and closes the dialog.
    void OK();
    // The copies are made only while the dialog has been on screen.
    bool CopyFlag() const { return copy_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void OperationClicked();
    void DistributionClicked(QToolButton* button);
    void CopiesChanged();
    ReplicationChoice Choice() const;

    shell::frmDocument& document_;
    // Move, rotate, mirror, scale; unit, total, one by one.
    std::array<QToolButton*, 4> operations_{};
    std::array<QToolButton*, 3> distributions_{};
    QLineEdit* txtCopies_ = nullptr;
    bool copy_ = false;
};

} // namespace quarnel::dialogs
