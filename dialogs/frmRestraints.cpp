#include "dialogs/frmRestraints.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/ToolWindowCycle.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace quarnel::dialogs {

namespace {

// The tool tips of the buttons 1 to 8 (support kinds 0 to 7): the degrees of
// freedom each kind fixes, translation X, translation Y and rotation Z in a
// plane frame, rotation X, rotation Y and translation Z in a grillage.
constexpr std::array<const char*, 8> FrameTips = {
    "Изтриване на опора",
    "Транслация по X",
    "Транслация по Y",
    "Ротация по Z",
    "Транслации X и Y",
    "Транслация по X, ротация по Z",
    "Транслация по Y, ротация по Z",
    "Всички степени на свобода",
};
constexpr std::array<const char*, 8> GrillageTips = {
    "Изтриване на опора",
    "Ротация по X",
    "Ротация по Y",
    "Транслация по Z",
    "Ротация по X, ротация по Y",
    "Ротация по X, транслация по Z",
    "Ротация по Y, транслация по Z",
    "Всички степени на свобода",
};

// The model's tables: the supports (PropertyKind), the undo kind of the joints.
constexpr std::int32_t Supports = 9;
constexpr std::int32_t EditJoints = 6;

} // namespace

frmRestraints* frmRestraints::Show(shell::frmDocument& document) {
    auto* window = new frmRestraints(document);
    window->show();
    return window;
}

frmRestraints::frmRestraints(shell::frmDocument& document)
    : ToolWindow(document, "frmRestraints", "Опори"), toolbar_(new QToolBar(this)) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setIconSize(QSize(32, 32));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar_);
    const bool grillage = document.StructureType() == 2;
    for (int button = 1; button <= 8; ++button) {
        const int kind = button - 1;
        QAction* action = toolbar_->addAction(shell::Picture(
            grillage ? shell::GrillageSupportPicture(kind) : shell::FrameSupportPicture(kind)), "");
        action->setObjectName(QString("Button%1").arg(button));
        const char* tip = (grillage ? GrillageTips : FrameTips)[std::size_t(kind)];
        action->setToolTip(QString::fromUtf8(tip));
        action->setStatusTip(QString::fromUtf8(tip));
        connect(action, &QAction::triggered, this, [this, button] { Toolbar1_ButtonClick(button); });
    }
    Place(Centre::OnScreen);
}

void frmRestraints::Toolbar1_ButtonClick(int button) {
    Guard([&] {
        if (button < 1 || button > 8 || !document_.Frame) return;
        const QAction* action = toolbar_->actions().at(button - 1);
        Global::Message("Опора за " + action->toolTip().toStdString());
        clsFrame& frame = *document_.Frame;
        shell::ChangeSelected(
            document_, *this, shell::SelectionKinds{.lJoint = true},
            [&] { frame.BackUp(EditJoints); },
            [&] { frame.SetProperty(Supports, button - 1, true); });
    });
}

} // namespace quarnel::dialogs
