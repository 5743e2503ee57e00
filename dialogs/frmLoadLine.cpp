#include "dialogs/frmLoadLine.h"

#include "model/clsFrame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace quarnel::dialogs {

namespace {

// The directions (LoadType) of distributed loads.
constexpr std::array<DirectionOption, 2> FrameDirections{{{1, "qx"}, {2, "qy"}}};
constexpr std::array<DirectionOption, 2> GridDirections{{{3, "qz"}, {4, "mt"}}};

} // namespace

frmLoadLine* frmLoadLine::Show(shell::frmDocument& document) {
    auto* window = new frmLoadLine(document);
    window->show();
    return window;
}

frmLoadLine::frmLoadLine(shell::frmDocument& document)
    : LoadWindow(document, "frmLoadLine", "Разпределени товари",
                 FirstListedCase(document.StructureType()), {.lElement = true},
                 MessagesFor("елементи")),
      lblValue1_(NewLabel("qy1 =", "lblValue1")), lblValue2_(NewLabel("qy2 =", "lblValue2")),
      txtValue1_(NewValueBox("txtValue1")), txtValue2_(NewValueBox("txtValue2")),
      txtA_(NewValueBox("txtA")), txtL_(NewValueBox("txtL")) {
    AddDirections(Body(), FrameDirections, 2, GridDirections, 3);
    if (Grillage()) {
        lblValue1_->setText("qz1 = ");
        lblValue2_->setText("qz2 = ");
    }
    AddValueFrame({{lblValue1_, txtValue1_},
                   {lblValue2_, txtValue2_},
                   {NewLabel("A ="), txtA_},
                   {NewLabel("L ="), txtL_}},
                  "distributed-load", "fraValues");
    connect(txtValue1_, &QLineEdit::textChanged, txtValue2_, &QLineEdit::setText);
    FillCases();
    Place(Centre::OnOwner);
}

std::vector<float> frmLoadLine::LoadValues() const {
    return {ValueOf(*txtValue1_), ValueOf(*txtValue2_)};
}

void frmLoadLine::DirectionChosen(const QString& caption) {
    lblValue1_->setText(caption + "1 =");
    lblValue2_->setText(caption + "2 =");
}

void frmLoadLine::Apply(std::int32_t loadCase, const LoadChange& change) {
    Frame().SetDLoad(loadCase, static_cast<std::uint8_t>(Direction()), change.values[0],
                     change.values[1], ValueOf(*txtA_), ValueOf(*txtL_), change.replace, false);
}

} // namespace quarnel::dialogs
