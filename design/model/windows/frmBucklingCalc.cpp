/*
 * Modal calculator that works out a buckling coefficient μ and writes it into a text box handed
 * over by the caller. One tab takes μ from a fixed table of eight cases, the other computes it
 * from the lengths and inertia moments of a column and up to four adjoining bars. Each change of
 * tab, option or number leads to Recalculate, which rebuilds mu_ from the controls and refreshes
 * the label. The save button then writes mu_ to the target box and closes the dialog, or warns and
 * stays open while mu_ is empty.
 */
#include "design/model/windows/frmBucklingCalc.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/model/BucklingCoefficients.h"
#include "design/model/windows/BucklingPictures.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"
#include "sections/SectionNumbers.h"
#include "shell/frmMain.h"

namespace quarnel::design {

namespace {

constexpr const char* Caption = "Изкълчвателна дължина";
constexpr const char* EulerKey = "Euler";
constexpr const char* FrameKey = "Frame";

// The row captions of the frame inputs: one storey, then two and more.
constexpr const char* OneStoreyL[5] = {"lc = ", "lr1 = ", "lr2 = ", "li1 = ", "li2 = "};
constexpr const char* OneStoreyI[5] = {"Ic = ", "Ir1 = ", "Ir2 = ", "Ii1 = ", "Ii2 = "};
// Entry k must describe the same input row in all four tables. Entry 0, the column itself, reads
// the same for any number of storeys, which is why StoreysClicked relabels from row 1 on.
constexpr const char* StoreysL[5] = {"lc = ", "ls1 = ", "ls2 = ", "li1 = ", "li2 = "};
constexpr const char* StoreysI[5] = {"Ic = ", "Is1 = ", "Is2 = ", "Ii1 = ", "Ii2 = "};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty value is shown as "####", so a missing result can't be mistaken for a coefficient of
// zero.
QString MuText(const std::optional<double>& mu) {
    return QString::fromUtf8("μ = ") + (mu ? Q(sections::MaskedNumberText(*mu, "0.000")) : "####");
}

} // namespace

// The dialog opens with its controls preset but nothing calculated: the label reads "####" until
// showEvent runs the first Recalculate.
frmBucklingCalc::frmBucklingCalc(QLineEdit& target, platform::Prompter& prompter, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      target_(&target), prompter_(prompter) {
    setObjectName("frmBucklingCalc");
    setWindowTitle(QString::fromUtf8(Caption));
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    setModal(true);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("TabStrip1");
    tabs_->addTab(BuildEuler(), QString::fromUtf8("Ойлер"));
    tabs_->addTab(BuildFrame(), QString::fromUtf8("Рамка"));
    // Recalculate recognises the active tab by this key, not by its position or its translated
    // caption, so a new or moved tab needs its key set to match.
    tabs_->tabBar()->setTabData(0, EulerKey);
    tabs_->tabBar()->setTabData(1, FrameKey);
    // Connected only after both tabs are in place: adding the first tab already changes the
    // current index, and Recalculate would then write to lblMu_ before it exists.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { Recalculate(); });

    lblMu_ = new QLabel(MuText(mu_));
    lblMu_->setObjectName("lblMu");
    QFont big = lblMu_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblMu_->setFont(big);
    lblMu_->setStyleSheet("QLabel { color: #0000ff; }");
    auto* cmdOK = new QPushButton(QString::fromUtf8("Запис"));
    cmdOK->setObjectName("cmdOK");
    // As the default button it also answers Enter pressed in one of the number boxes.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMu_);
    bottom->addStretch();
    bottom->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(bottom);
    // The dialog is held at its layout's size hint, so the user can't resize it and its size
    // depends on what the layout reserves for hidden widgets.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Button i, its picture and EulerCoefficients[i] share one index, and Recalculate relies on that
// to turn the checked button into a value.
QWidget* frmBucklingCalc::BuildEuler() {
    auto* page = new QWidget;
    page->setObjectName("fraEuler");
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 8; ++i) {
        auto* option = new QToolButton;
        option->setObjectName(QString("optEuler(%1)").arg(i));
        option->setCheckable(true);
        // Exclusivity works among buttons with the same parent, which they get when the page's
        // grid takes them in. With one checked at the start, there is always a case selected.
        option->setAutoExclusive(true);
        option->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QPixmap picture = EulerCasePicture(i);
        option->setIcon(picture);
        option->setIconSize(picture.size());
        option->setText(Q(sections::PlainNumberText(EulerCoefficients[std::size_t(i)])));
        connect(option, &QToolButton::clicked, this, [this] { Recalculate(); });
        // Two rows of four: i = 5 goes to row 1, column 1.
        grid->addWidget(option, i / 4, i % 4);
        optEuler_[std::size_t(i)] = option;
    }
    // setChecked doesn't emit clicked, so no calculation starts while the dialog is still being
    // built. The same holds for the radio buttons on the frame page.
    optEuler_[0]->setChecked(true);
    return page;
}

QWidget* frmBucklingCalc::BuildFrame() {
    auto* page = new QWidget;
    page->setObjectName("fraFrame");

    auto* pictures = new QVBoxLayout;
    const char* names[3] = {"imgOneStoreyPin", "imgOneStoreyFix", "imgMultyStorey"};
    const FramePicture kinds[3] = {FramePicture::OneStoreyPin, FramePicture::OneStoreyFix,
                                   FramePicture::MultyStorey};
    for (int k = 0; k < 3; ++k) {
        auto* image = new QLabel;
        image->setObjectName(names[k]);
        image->setPixmap(FrameColumnPicture(kinds[k]));
        // Only the first picture starts visible, matching the options preset below: one storey
        // with the first kind of support.
        image->setVisible(k == 0);
        image->setFrameShape(QFrame::StyledPanel);
        pictures->addWidget(image);
        frameImages_[std::size_t(k)] = image;
    }
    pictures->addStretch();

    auto* storeys = new QGroupBox;
    storeys->setObjectName("fraStoreys");
    auto* storeysLayout = new QVBoxLayout(storeys);
    const char* storeyCaptions[3] = {"Едноетажна", "Двуетажна", "Многоетажна"};
    for (int i = 0; i < 3; ++i) {
        optStoreys_[std::size_t(i)] = new QRadioButton(QString::fromUtf8(storeyCaptions[i]));
        optStoreys_[std::size_t(i)]->setObjectName(QString("optStoreys(%1)").arg(i));
        storeysLayout->addWidget(optStoreys_[std::size_t(i)]);
        connect(optStoreys_[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { StoreysClicked(i); });
    }
    optStoreys_[0]->setChecked(true);
    // The support options sit in a group box of their own, so that they and the storey options are
    // exclusive separately.
    fraSupport_ = new QGroupBox(QString::fromUtf8(" Опиране"));
    fraSupport_->setObjectName("fraSupport");
    auto* supportLayout = new QVBoxLayout(fraSupport_);
    const char* supportCaptions[2] = {"Ставно", "Запъване"};
    for (int i = 0; i < 2; ++i) {
        optSupport_[std::size_t(i)] = new QRadioButton(QString::fromUtf8(supportCaptions[i]));
        optSupport_[std::size_t(i)]->setObjectName(QString("optSupport(%1)").arg(i));
        supportLayout->addWidget(optSupport_[std::size_t(i)]);
        connect(optSupport_[std::size_t(i)], &QRadioButton::clicked, this,
                [this] { SupportClicked(); });
    }
    optSupport_[0]->setChecked(true);
    // The box keeps its place in the layout while hidden, so the controls around it don't shift
    // when the number of storeys changes.
    QSizePolicy keep = fraSupport_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    fraSupport_->setSizePolicy(keep);
    auto* options = new QHBoxLayout;
    options->addWidget(storeys);
    options->addWidget(fraSupport_, 0, Qt::AlignTop);

    auto* rows = new QGridLayout;
    const auto label = [](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto box = [this](const QString& name) {
        auto* b = new QLineEdit("0");
        b->setObjectName(name);
        b->setAlignment(Qt::AlignRight);
        b->setFixedWidth(QFontMetrics(b->font()).horizontalAdvance("0000000000") + 12);
        b->installEventFilter(this);
        // Connected after the box has received its initial "0", so filling it doesn't trigger a
        // calculation during construction.
        connect(b, &QLineEdit::textChanged, this, [this] { Recalculate(); });
        return b;
    };
    for (int k = 0; k < 5; ++k) {
        const std::size_t r = std::size_t(k);
        lblL_[r] = label(OneStoreyL[k]);
        txtL_[r] = box(QString("txtL(%1)").arg(k));
        unitL_[r] = new QLabel("cm");
        lblI_[r] = label(OneStoreyI[k]);
        txtI_[r] = box(QString("txtI(%1)").arg(k));
        unitI_[r] = new QLabel("cm4");
        QWidget* cells[6] = {lblL_[r], txtL_[r], unitL_[r], lblI_[r], txtI_[r], unitI_[r]};
        for (int c = 0; c < 6; ++c) {
            rows->addWidget(cells[c], k, c);
            // Rows 3 and 4 describe the bars passed as frame.bottom and are shown only for two or
            // more storeys. They start hidden, as one storey is preset, but keep their space so
            // the grid doesn't jump when they appear.
            if (k >= 3) {
                QSizePolicy policy = cells[c]->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                cells[c]->setSizePolicy(policy);
                cells[c]->hide();
            }
        }
    }
    rows->setColumnMinimumWidth(3, 50);

    auto* right = new QVBoxLayout;
    right->addLayout(options);
    right->addLayout(rows);
    right->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(pictures);
    layout->addLayout(right);
    return page;
}

void frmBucklingCalc::Start(QLineEdit& target, platform::Prompter& prompter, QWidget* owner) {
    Guard([&] {
        // On the heap: closing the tool windows may take the owner, and the
        // calculator with it, while the calculator waits.
        const QPointer<frmBucklingCalc> calculator = new frmBucklingCalc(target, prompter, owner);
        calculator->exec();
        // If the owner destroyed the dialog during exec, the QPointer is null by now and the
        // delete does nothing, which avoids deleting it twice.
        delete calculator.data();
    });
}

double frmBucklingCalc::Number(const QLineEdit* box) const {
    return Functions::NumVal(box->text().toStdString());
}

void frmBucklingCalc::Recalculate() {
    // Cleared before anything is calculated, so a run that yields no coefficient shows "####" and
    // blocks saving instead of leaving the previous value in force.
    mu_.reset();
    Guard([&] {
        if (tabs_->tabBar()->tabData(tabs_->currentIndex()).toString() == EulerKey) {
            for (std::size_t i = 0; i < optEuler_.size(); ++i)
                if (optEuler_[i]->isChecked()) {
                    mu_ = EulerCoefficients[i];
                    break;
                }
        } else {
            FrameColumn frame;
            const auto bar = [this](int k) {
                return FrameBar{Number(txtL_[std::size_t(k)]), Number(txtI_[std::size_t(k)])};
            };
            // Row 0 is the column, rows 1 and 2 are the top bars, rows 3 and 4 the bottom ones.
            // Hidden rows are read too: after a switch back to one storey, frame.bottom still
            // carries the numbers typed earlier.
            frame.column = bar(0);
            frame.top = {bar(1), bar(2)};
            frame.bottom = {bar(3), bar(4)};
            // The support choice counts for one storey only. Two storeys and more share pictures
            // and captions but are passed on as different kinds, so that option still affects the
            // call.
            FrameKind kind = FrameKind::MultiStorey;
            if (optStoreys_[0]->isChecked())
                kind = optSupport_[1]->isChecked() ? FrameKind::OneStoreyFixed
                                                   : FrameKind::OneStoreyHinged;
            else if (optStoreys_[1]->isChecked())
                kind = FrameKind::TwoStoreys;
            mu_ = FrameBucklingCoefficient(kind, frame);
        }
    });
    lblMu_->setText(MuText(mu_));
}

// Brings pictures, captions and rows in line with the storey option, where 0 is one storey.
// Choosing the second option, for example, passes 1: the third picture appears, the support box
// disappears, row 1 changes from "lr1 = " to "ls1 = ", and rows 3 and 4 become visible. The typed
// numbers stay as they are, so rows 1 and 2 keep their values under the new captions.
void frmBucklingCalc::StoreysClicked(int storeys) {
    Guard([&] {
        frameImages_[0]->setVisible(storeys == 0 && optSupport_[0]->isChecked());
        frameImages_[1]->setVisible(storeys == 0 && optSupport_[1]->isChecked());
        frameImages_[2]->setVisible(storeys > 0);
        fraSupport_->setVisible(storeys == 0);
        for (std::size_t k = 1; k < 5; ++k) {
            lblL_[k]->setText(QString::fromUtf8(storeys == 0 ? OneStoreyL[k] : StoreysL[k]));
            lblI_[k]->setText(QString::fromUtf8(storeys == 0 ? OneStoreyI[k] : StoreysI[k]));
            if (k < 3) continue;
            for (QWidget* cell : {static_cast<QWidget*>(lblL_[k]), static_cast<QWidget*>(txtL_[k]),
                                  static_cast<QWidget*>(unitL_[k]), static_cast<QWidget*>(lblI_[k]),
                                  static_cast<QWidget*>(txtI_[k]), static_cast<QWidget*>(unitI_[k])})
                cell->setVisible(storeys > 0);
        }
    });
    Recalculate();
}

// The support box is visible for one storey only, so just the two one-storey pictures need
// swapping here. StoreysClicked reads the same options when it returns to one storey.
void frmBucklingCalc::SupportClicked() {
    Guard([&] {
        frameImages_[0]->setVisible(optSupport_[0]->isChecked());
        frameImages_[1]->setVisible(optSupport_[1]->isChecked());
    });
    Recalculate();
}

// Without a value the box keeps its text: a coefficient of 0 would give the
// elements no buckling length at all.
void frmBucklingCalc::cmdOK_Click() {
    Guard([&] {
        if (!mu_) {
            prompter_.Warn("Коефициентът μ не може да се определи от тези данни: проверете "
                           "дължините и инерционните моменти на колоната и на гредите.",
                           Caption);
            return;
        }
        // The target gets two decimals while the label shows three, so 1.234 on the label is
        // written as 1.23. Setting the text also emits the box's textChanged, so handlers
        // connected to that signal run before the dialog closes.
        if (target_) target_->setText(Q(sections::MaskedNumberText(*mu_, "0.00")));
        accept();
    });
}

void frmBucklingCalc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Recalculate();
}

// A length or inertia box that gets the focus selects its whole text.
bool frmBucklingCalc::eventFilter(QObject* watched, QEvent* event) {
    // Selection waits for the next pass of the event loop, because a mouse click that brings the
    // focus goes on to place the cursor and would clear it. With the box as context the timer is
    // dropped if the box is destroyed, and the focus is checked again in case it has moved on. The
    // event itself is passed to the base class.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus()) box->selectAll();
            });
    return QDialog::eventFilter(watched, event);
}

} // namespace quarnel::design
