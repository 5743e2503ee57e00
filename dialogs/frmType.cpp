#include "dialogs/frmType.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/ToolWindowCycle.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace quarnel::dialogs {

namespace {

// The buttons from top to bottom: index, number label, tool tip.
struct ReleaseButton {
    int index;
    const char* number;
    const char* tip;
};
constexpr ReleaseButton Buttons[] = {
    {1, "1", "става-става"},
    {2, "2", "запъване-става"},
    {0, "2`", "става-запъване"},
    {3, "3", "запъване-запъване"},
};

// The model's undo kind of the elements; the type that hinges end 2.
constexpr std::int32_t EditElements = 7;
constexpr std::uint8_t FixedHinged = 2;

} // namespace

frmType* frmType::Show(shell::frmDocument& document) {
    auto* window = new frmType(document);
    window->show();
    return window;
}

frmType::frmType(shell::frmDocument& document)
    : ToolWindow(document, "frmType", "Тип стави") {
    auto* layout = new QGridLayout(this);
    QFont bold = font();
    bold.setBold(true);
    int row = 0;
    for (const ReleaseButton& spec : Buttons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("cmdOK(%1)").arg(spec.index));
        button->setIcon(shell::Picture(shell::ReleasePicture(spec.index)));
        button->setIconSize(QSize(48, 48));
        button->setToolTip(QString::fromUtf8(spec.tip));
        button->setAutoRaise(false);
        const int index = spec.index;
        connect(button, &QToolButton::clicked, this, [this, index] { cmdOK_Click(index); });
        auto* number = new QLabel(QString::fromUtf8(spec.number), this);
        number->setFont(bold);
        layout->addWidget(button, row, 0);
        layout->addWidget(number, row, 1);
        cmdOK_[std::size_t(index)] = button;
        ++row;
    }
    Place(Centre::OnOwner);
}

void frmType::cmdOK_Click(int index) {
    Guard([&] {
        if (index < 0 || index > 3 || !document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        shell::ChangeSelected(
            document_, *this, shell::SelectionKinds{.lElement = true},
            [&] { frame.BackUp(EditElements); },
            [&] {
                if (index == 0) {
                    frame.SwapEnds();
                    frame.SetType(FixedHinged);
                } else {
                    frame.SetType(static_cast<std::uint8_t>(index));
                }
            });
    });
}

} // namespace quarnel::dialogs
