#include "dialogs/frmLoadPlate.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "view/clsView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace quarnel::dialogs {

namespace {
// The document-wide undo copy of everything (EditKind).
constexpr std::int32_t EditEverything = 10;
} // namespace

frmLoadPlate* frmLoadPlate::Show(shell::frmDocument& document, bool mesher) {
    auto* window = new frmLoadPlate(document, mesher);
    window->show();
    return window;
}

frmLoadPlate::frmLoadPlate(shell::frmDocument& document, bool mesher)
    : LoadWindow(document, "frmLoadPlate", mesher ? "Предварителни товари" : "Площни товари", 1,
                 mesher ? shell::SelectionKinds{.lMesher = true}
                        : shell::SelectionKinds{.lPlate = true},
                 MessagesFor("обекти")),
      mesher_(mesher), txtValue_(NewValueBox("txtValue")) {
    auto* row = new QHBoxLayout;
    row->addWidget(NewLabel("q =", "lblValue"));
    row->addWidget(txtValue_);
    row->addStretch(1);
    Body().addLayout(row);
    FillCases();
    Place(Centre::OnOwner);
}

void frmLoadPlate::ShowCase(std::int32_t loadCase) {
    if (mesher_) {
        if (document_.Mesher) document_.Mesher->SetVisibleCase(loadCase);
    } else {
        Frame().VisibleCase = loadCase;
    }
    document_.View().Regen();
}

void frmLoadPlate::BackUp() {
    document_.BackUp(EditEverything);
}

void frmLoadPlate::Apply(std::int32_t loadCase, const LoadChange& change) {
    if (mesher_) {
        if (document_.Mesher) document_.Mesher->SetQ(change.values[0], loadCase, change.replace);
    } else {
        Frame().SetAreaQ(change.values[0], loadCase, change.replace);
    }
}

void frmLoadPlate::closeEvent(QCloseEvent* event) {
    LoadWindow::closeEvent(event);
    if (!mesher_) return;
    Guard([&] {
        if (document_.Mesher) document_.Mesher->SetDrawQ(false);
        document_.View().Regen();
    });
}

} // namespace quarnel::dialogs
