#include "dialogs/frmLoadJoint.h"

#include "model/clsFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace quarnel::dialogs {

frmLoadJoint* frmLoadJoint::Show(shell::frmDocument& document) {
    auto* window = new frmLoadJoint(document);
    window->show();
    return window;
}

frmLoadJoint::frmLoadJoint(shell::frmDocument& document)
    : ForceLoadWindow(document, "frmLoadJoint", "Възлови товари", {.lJoint = true},
                      MessagesFor("възли")) {
    auto* values = new QGroupBox(QString::fromUtf8("Стойност"), this);
    values->setObjectName("fraValue");
    auto* row = new QHBoxLayout(values);
    row->addWidget(lblValue_);
    row->addWidget(txtValue_);
    row->addStretch(1);
    Body().addWidget(values);
    FillCases();
    Place(Centre::OnOwner);
}

void frmLoadJoint::Apply(std::int32_t loadCase, const LoadChange& change) {
    Frame().SetJLoad(loadCase, static_cast<std::uint8_t>(Direction()), change.values[0],
                     change.replace, false);
}

} // namespace quarnel::dialogs
