#include "dialogs/frmLoadPoint.h"

#include "model/clsFrame.h"

#include <QLineEdit>

namespace quarnel::dialogs {

frmLoadPoint* frmLoadPoint::Show(shell::frmDocument& document) {
    auto* window = new frmLoadPoint(document);
    window->show();
    return window;
}

frmLoadPoint::frmLoadPoint(shell::frmDocument& document)
    : ForceLoadWindow(document, "frmLoadPoint", "Точкови товари", {.lElement = true},
                      MessagesFor("елементи", "върху")),
      txtA_(NewValueBox("txtA")) {
    AddValueFrame({{lblValue_, txtValue_}, {NewLabel("A =", "lblA"), txtA_}}, "point-load");
    FillCases();
    Place(Centre::OnOwner);
}

void frmLoadPoint::Apply(std::int32_t loadCase, const LoadChange& change) {
    Frame().SetCLoad(loadCase, static_cast<std::uint8_t>(Direction()), change.values[0],
                     ValueOf(*txtA_), change.replace, false);
}

} // namespace quarnel::dialogs
