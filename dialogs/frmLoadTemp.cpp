#include "dialogs/frmLoadTemp.h"

#include "model/clsFrame.h"

#include <QLineEdit>

namespace quarnel::dialogs {

frmLoadTemp* frmLoadTemp::Show(shell::frmDocument& document) {
    auto* window = new frmLoadTemp(document);
    window->show();
    return window;
}

frmLoadTemp::frmLoadTemp(shell::frmDocument& document)
    : LoadWindow(document, "frmLoadTemp", "Температурни товари",
                 FirstListedCase(document.StructureType()), {.lElement = true},
                 MessagesFor("елементи")),
      txtTsup_(NewValueBox("txtTsup")), txtTinf_(NewValueBox("txtTinf")) {
    AddValueFrame({{NewLabel("t горно =", "lblTsup"), txtTsup_},
                   {NewLabel("t долно =", "lblTinf"), txtTinf_}},
                  "temperature-load");
    FillCases();
    Place(Centre::OnOwner);
}

std::vector<float> frmLoadTemp::LoadValues() const {
    return {ValueOf(*txtTinf_), ValueOf(*txtTsup_)};
}

void frmLoadTemp::Apply(std::int32_t loadCase, const LoadChange& change) {
    Frame().SetTLoad(loadCase, change.values[0], change.values[1], change.replace);
    Frame().Refresh();
}

} // namespace quarnel::dialogs
