// "Възли": the joint table window. Every joint of the open model is a row of
// number, X and Y; the user types new co-ordinates, appends joints at the
// end (a new row starts at the row above) and removes free joints from the
// end; "Запис" writes the whole table back. A joint that an element or a
// plate area uses is not removed, without a word.
//
// A tool window filled when it opens and deleted when it closes.
#pragma once

#include "dialogs/TableToolWindow.h"

#include <memory>

namespace quarnel::dialogs {

class JointTable;

class frmJoints : public TableToolWindow {
    Q_OBJECT

public:
    // Fills the grid from the document's model; `show` shows it.
    explicit frmJoints(shell::frmDocument& document);
    ~frmJoints() override;

    bool SaveJoints();

protected:
    std::string Title() const override;
    bool Save() override { return SaveJoints(); }
    void showEvent(QShowEvent* event) override;
    bool LastRowInUse() const override;

private:
    std::unique_ptr<JointTable> joints_;
};

} // namespace quarnel::dialogs
