/*
 * Sets one factor for the selected elements in one combination. The field strenght_ holds mode and
 * kind together: 1 to 4 are the reinforced-concrete kinds and kSteel the steel one. Strenght and
 * optGama_Click write it, and cmdOK_Click reads it to choose the function that stores the factor.
 * Open reuses the window it finds under the main window or makes one, and sets the mode before
 * showing it. The combination list is filled once, in the constructor, and choosing an entry also
 * changes the combination the model view shows.
 */
#include "design/model/windows/frmSRF.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include "design/model/ElementDesignData.h"
#include "design/model/windows/SingleInput.h"
#include "model/ErrorMessageText.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "shell/CommandIcons.h"
#include "shell/ToolWindowCycle.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace quarnel::design {

namespace {

// Serves as the window title and as the title of the warning about an invalid factor.
constexpr const char* Caption = "Коефициенти за условие на работа";
// The subscripts of the factor kinds 1 to 5.
constexpr const char* Subscripts[6] = {"", "b", "bt", "s", "sc", "c"};

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// The letter γ and, beside it, lowered and smaller, a subscript label.
QLabel* SubscriptLabel(const char* text, const QFont& base) {
    auto* label = new QLabel(U(text));
    QFont small = base;
    small.setPointSizeF(base.pointSizeF() * 0.8);
    label->setFont(small);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

QFont GreekFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 1.25);
    return font;
}

} // namespace

frmSRF::frmSRF(shell::frmDocument& document) : ToolWindow(document, "frmSRF", Caption) {
    // Not a tool window: the design commands leave it open; it works on the
    // open model and goes with it.
    setProperty(shell::TagProperty, QVariant());
    setProperty(shell::ModelWindowProperty, true);

    fraGama_ = new QGroupBox;
    fraGama_->setObjectName("fraGama");
    auto* kinds = new QGridLayout(fraGama_);
    kinds->setContentsMargins(6, 2, 6, 2);
    kinds->setVerticalSpacing(0);
    // The options are numbered by factor kind, so k serves directly as index into Subscripts and
    // optGama_, and place 0 of optGama_ stays null.
    for (int k = 1; k <= 4; ++k) {
        auto* option = new QRadioButton(U("γ"));
        option->setObjectName(QString("optGama(%1)").arg(k));
        option->setFont(GreekFont(font()));
        QLabel* subscript = SubscriptLabel(Subscripts[k], font());
        subscript->setObjectName(QString("lblR0(%1)").arg(k));
        auto* cell = new QHBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(option);
        cell->addWidget(subscript);
        cell->addStretch();
        // Fills two columns row by row: kinds 1 and 2 go in the first row, 3 and 4 in the second.
        // Kind 3, for example, gets row 1, column 0.
        kinds->addLayout(cell, (k - 1) / 2, (k - 1) % 2);
        connect(option, &QRadioButton::clicked, this, [this, k] { optGama_Click(k); });
        optGama_[std::size_t(k)] = option;
    }
    // Emits no clicked signal, so optGama_Click does not run; strenght_ already starts at 1, which
    // matches.
    optGama_[1]->setChecked(true);

    auto* lblGamma = new QLabel(U("γ"));
    lblGamma->setObjectName("lblGamma");
    lblGamma->setFont(GreekFont(font()));
    lblR_ = SubscriptLabel(Subscripts[1], font());
    lblR_->setObjectName("lblR");
    // Reserves room for the two-letter subscript, so the controls to the right do not shift when
    // the kind changes.
    lblR_->setMinimumWidth(QFontMetrics(lblR_->font()).horizontalAdvance("bt") + 2);
    // The subscript sits a little below the letter's line.
    lblR_->setFixedHeight(lblGamma->sizeHint().height() + QFontMetrics(lblR_->font()).descent());
    // Both labels get the same height, with the letter held at the top and the subscript at the
    // bottom; that is what lowers the subscript.
    lblGamma->setFixedHeight(lblR_->height());
    lblGamma->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* equals = new QLabel("=");
    equals->setFont(GreekFont(font()));
    txtGamma_ = new QLineEdit("1");
    txtGamma_->setObjectName("txtGamma");
    txtGamma_->setAlignment(Qt::AlignRight);
    txtGamma_->setFixedWidth(QFontMetrics(txtGamma_->font()).horizontalAdvance("0000.000") + 12);
    auto* lblCase = new QLabel(U("Комб."));
    lblCase->setObjectName("lblCase");
    cmbCombos_ = new QComboBox;
    cmbCombos_->setObjectName("cmbCombos");
    cmbCombos_->setMinimumContentsLength(3);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so the
    // constructor calls the handler itself further down.
    connect(cmbCombos_, &QComboBox::activated, this, [this] { cmbCombos_Click(); });
    auto* cmdOK = new QToolButton;
    cmdOK->setObjectName("cmdOK");
    cmdOK->setIcon(shell::Picture("property-assign"));
    cmdOK->setIconSize(QSize(24, 24));
    cmdOK->setToolTip(U("Задаване на маркираните елементи"));
    connect(cmdOK, &QToolButton::clicked, this, [this] { cmdOK_Click(); });
    // Qt tells the main Enter key (Key_Return) from the keypad one (Key_Enter), so each needs its
    // own shortcut.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this] { cmdOK_Click(); });
    // Esc closes it, as it closes the dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { close(); });

    auto* factor = new QHBoxLayout;
    factor->setSpacing(0);
    factor->addWidget(lblGamma);
    factor->addWidget(lblR_);
    factor->addWidget(equals);
    factor->addSpacing(4);
    factor->addWidget(txtGamma_);
    auto* row = new QHBoxLayout(this);
    row->addWidget(fraGama_);
    row->addLayout(factor);
    factor->setAlignment(Qt::AlignVCenter);
    row->addSpacing(8);
    row->addWidget(lblCase);
    row->addWidget(cmbCombos_);
    row->addSpacing(8);
    row->addWidget(cmdOK);

    Guard([&] {
        // Without an open model the list stays empty, and its index of -1 later makes
        // cmbCombos_Click and cmdOK_Click do nothing.
        const int combinations = document_.Frame ? document_.Frame->CombinationCount() : 0;
        for (int c = 1; c <= combinations; ++c) cmbCombos_->addItem(QString::number(c));
        if (cmbCombos_->count() > 0) {
            cmbCombos_->setCurrentIndex(0);
            // Puts the view on combination 1, so that the labels agree with the list from the
            // start.
            cmbCombos_Click();
        }
    });
    Place(Centre::OnScreen);
}

frmSRF* frmSRF::Open(shell::frmDocument& document, std::uint8_t strenght) {
    return Guard([&]() -> frmSRF* {
        document.Main().HideTools();
        auto* window = document.Main().findChild<frmSRF*>(QString(), Qt::FindDirectChildrenOnly);
        if (window == nullptr) window = new frmSRF(document);
        // Runs before show, so a new window has its final controls and size when it first appears.
        window->Strenght(strenght);
        window->show();
        window->raise();
        return window;
    });
}

void frmSRF::Strenght(std::uint8_t value) {
    Guard([&] {
        strenght_ = value;
        // Asks whether the group would show once the window does. Plain isVisible would be false
        // for every control of a window not yet open and would give the wrong answer here.
        if (fraGama_->isVisibleTo(this) != (value < kSteel)) {
            // The window is as wide as its controls: the kind options only
            // take room in RC mode.
            fraGama_->setVisible(value < kSteel);
            // Makes the layout count the group in or out at once, so that the sizing below works
            // with the new width.
            layout()->activate();
            // An open window is only refitted, while one not yet shown is centred again for its
            // new width.
            if (isVisible()) FitSize();
            else Place(Centre::OnScreen);
        }
        lblR_->setText(U(value < kSteel ? Subscripts[std::min<int>(value, 4)] : Subscripts[kSteel]));
    });
}

void frmSRF::optGama_Click(int k) {
    Guard([&] {
        // Keeps k inside the reinforced-concrete kinds, which also keeps the index into Subscripts
        // valid.
        if (k < 1 || k > 4) return;
        lblR_->setText(U(Subscripts[k]));
        strenght_ = static_cast<std::uint8_t>(k);
    });
}

void frmSRF::cmbCombos_Click() {
    Guard([&] {
        if (!document_.Frame || cmbCombos_->currentIndex() < 0) return;
        // List positions start at 0 and combinations at 1, so the first entry gives combination 1.
        document_.Frame->VisibleCombo = cmbCombos_->currentIndex() + 1;
        document_.Frame->Refresh();
    });
}

void frmSRF::cmdOK_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        // The condition for going on: with no combination it declines silently, with an unreadable
        // factor it warns first and quotes the text typed.
        const auto chosen = [&] {
            if (cmbCombos_->currentIndex() < 0) return false;
            if (!SingleInput(*txtGamma_)) {
                document_.Main().Services().prompter->Warn(
                    "Невалиден коефициент: " + txtGamma_->text().toStdString(), Caption);
                return false;
            }
            return true;
        };
        // The work is handed over as three callbacks: the check, the undo copy and the change
        // itself. The change reads the list and the text when it runs, not when the button is
        // pressed.
        shell::ChangeSelected(
            document_, *this, shell::SelectionKinds{.lElement = true}, chosen,
            [&] { document_.BackUp(ekDesignMaterials); },
            [&] {
                const auto combination = static_cast<std::int16_t>(cmbCombos_->currentIndex() + 1);
                // Dereferenced without a test, relying on the chosen check having accepted the
                // same text.
                const float factor = *SingleInput(*txtGamma_);
                // The steel factor has its own function and needs no kind; for concrete, strenght_
                // tells which of the four factors is set.
                if (strenght_ == kSteel) SetSteelGAMA(frame, combination, factor);
                else SetGAMA(frame, combination, factor, strenght_);
            });
    });
}

} // namespace quarnel::design
