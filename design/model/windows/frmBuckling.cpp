/*
 * Runs the tool window that gives the selected elements their buckling lengths, bending data and
 * rib data. Four groups, numbered 0 to 3 in all the arrays, each have a frame, a tick box and a
 * body; the tick opens the group, makes Rearrange restack the window and decides whether the
 * group's values are applied. In groups 0 and 1 coefficient and length follow each other through
 * the total length, with updating_ keeping one edit from setting off the other. cmdElements_Click
 * checks and reads the boxes and passes the values to SetBuckling, while Open creates the window
 * and fits it to the design stage.
 */
#include "design/model/windows/frmBuckling.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/model/ElementDesignData.h"
#include "design/model/windows/SingleInput.h"
#include "design/model/windows/frmBucklingCalc.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "sections/SectionNumbers.h"
#include "shell/CommandIcons.h"
#include "shell/ToolWindowCycle.h"
#include "shell/Twips.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace quarnel::design {

namespace {

constexpr const char* Caption = "Изкълчвателни дължини";
// Where the groups and the top row sit from the window's sides, pixels.
constexpr int Side = 8, Inset = 6;
// The column right of the boxes, for the calculator buttons and the units,
// so that every box of the window ends at one line.
constexpr int UnitColumn = 26;

// The element labels of the schemes: RC stage buckling lengths; steel stage
// buckling lengths and bending data.
constexpr std::uint8_t RcLengthsLabel = 15, SteelLengthsLabel = 5, SteelBendingLabel = 6;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

// Returned without a parent; a layout or an explicit setParent has to adopt it.
QLabel* Unit() {
    auto* unit = new QLabel("m");
    unit->setFixedWidth(UnitColumn);
    unit->setAlignment(Qt::AlignCenter);
    return unit;
}

// What an apply gives the selected elements; -1 leaves a value as it is.
struct BucklingInput {
    // The total length is read at every apply, whichever groups are ticked.
    float L = 0;
    std::array<float, 3> lef{-1, -1, -1};
    // Both stay 0 while the bending group is unticked; otherwise they hold the number of the
    // chosen option, 1 to 4 for the type and 1 or 2 for the position.
    std::uint8_t loadType = 0, loadPos = 0;
    float ribBeam = -1, ribCol = -1;
};

} // namespace

// Builds the controls, measures them and places them by hand. The signals are connected after
// that, so the starting texts and the first tick set off no handler, and Rearrange is called once
// explicitly at the end.
frmBuckling::frmBuckling(shell::frmDocument& document)
    : ToolWindow(document, "frmBuckling", Caption) {
    auto* lblLength = new QLabel(U("Обща дължина на елемента - L"), this);
    txtLength_ = LengthBox("txtLength", "0");
    txtLength_->setParent(this);
    QLabel* lengthUnit = Unit();
    lengthUnit->setParent(this);

    BuildGroup(0, "В равнината на рамката", BuildPlaneBody(0, "Изкълчвателна дължина - Lef.y"));
    BuildGroup(1, "Извън равнината на рамката",
               BuildPlaneBody(1, "Изкълчвателна дължина  - Lef.z"));
    BuildGroup(2, "За огъване", BuildBendingBody());
    BuildGroup(3, "За местна устойчивост", BuildLocalBody());
    bottomBar_ = BuildBottomBar();
    chkPlane_[0]->setChecked(true);

    // The width the widest group needs; the groups span it.
    int inner = 0;
    // Closed groups are measured too, so the width fixed below suits every combination of open
    // groups.
    for (int g = 0; g < kGroups; ++g)
        inner = std::max({inner, body_[std::size_t(g)]->sizeHint().width(),
                          chkPlane_[std::size_t(g)]->sizeHint().width()});
    const int lengthRow = lblLength->sizeHint().width() + txtLength_->width() + UnitColumn + Inset;
    // With inner at 300 the groups need 300 + 2 × 6 = 312 pixels; if that is the largest of the
    // three, the window becomes 312 + 2 × 8 = 328 wide.
    const int width = std::max({inner + 2 * Inset, lengthRow, bottomBar_->sizeHint().width()}) +
                      2 * Side;
    const int rowHeight = txtLength_->sizeHint().height();
    // Centres the row in the space above the first group; a row taller than that space starts at 0
    // instead of above the window.
    const int rowTop = std::max(0, (shell::Pixels(this, kFirstTop) - rowHeight) / 2);
    // Measured from the right edge, so that the box ends at the same line as those inside the
    // groups. It is placed before the label, whose width is taken from the box's position.
    txtLength_->move(width - Side - Inset - UnitColumn - txtLength_->width(), rowTop);
    txtLength_->setFixedHeight(rowHeight);
    lblLength->setGeometry(Side, rowTop, txtLength_->x() - Side - Inset, rowHeight);
    lengthUnit->setGeometry(txtLength_->geometry().right() + 1, rowTop, UnitColumn, rowHeight);
    for (int g = 0; g < kGroups; ++g) {
        QFrame* frame = fraPlane_[std::size_t(g)];
        // The top and height given here are provisional: Rearrange replaces them, but keeps this
        // left edge and width.
        frame->setGeometry(Side, 0, width - 2 * Side, shell::Pixels(this, kCollapsed));
        chkPlane_[std::size_t(g)]->setGeometry(Inset, 0, frame->width() - 2 * Inset,
                                               shell::Pixels(this, kCollapsed));
        QWidget* body = body_[std::size_t(g)];
        // The body keeps its full height even in a closed group. Nothing hides it there; the
        // frame, reduced to kCollapsed, clips it.
        body->setGeometry(Inset, shell::Pixels(this, kCollapsed), frame->width() - 2 * Inset,
                          body->sizeHint().height());
    }
    setFixedWidth(width);

    for (int i = 0; i < 2; ++i) {
        connect(txtMu_[std::size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { CoefficientChanged(i); });
        // The calculator gets the coefficient's box itself, so any text put into it updates the
        // length through textChanged.
        connect(cmdCalc_[std::size_t(i)], &QToolButton::clicked, this, [this, i] {
            frmBucklingCalc::Start(*txtMu_[std::size_t(i)], *document_.Main().Services().prompter,
                                   this);
        });
    }
    for (int i = 0; i < 3; ++i)
        connect(txtLeff_[std::size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { LengthChanged(i); });
    // A new total length recalculates the lengths and leaves the coefficients alone: with a
    // coefficient of 0.7, going from 3 m to 4 m takes the length from 2.1 to 2.8. This also
    // happens in a group that is closed.
    connect(txtLength_, &QLineEdit::textChanged, this, [this] {
        CoefficientChanged(0);
        CoefficientChanged(1);
    });
    for (QCheckBox* box : chkPlane_) connect(box, &QCheckBox::toggled, this, [this] { Rearrange(); });
    connect(chkRibBeam_, &QCheckBox::toggled, this, [this](bool on) {
        Guard([&] { txtRibBeam_->setEnabled(on); });
    });
    for (int i = 0; i < 2; ++i)
        connect(optLabels_[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optLabels_Click(i); });
    connect(cmdElements_, &QToolButton::clicked, this, [this] { cmdElements_Click(); });
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this] { cmdElements_Click(); });

    Rearrange();
    Place(Centre::OnOwner);
}

// The width has room for "000000.00" and 12 pixels more, the same for every box made here, so that
// the boxes line up. The box has no parent until a layout or setParent adopts it.
QLineEdit* frmBuckling::LengthBox(const char* name, const char* text) {
    auto* box = new QLineEdit(U(text));
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance("000000.00") + 12);
    return box;
}

// A group: its frame, the coloured bold check box on its first line and the
// controls below, which show only while the group is open.
QFrame* frmBuckling::BuildGroup(int group, const char* caption, QWidget* body) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QString("fraPlane(%1)").arg(group));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* box = new QCheckBox(U(caption), frame);
    box->setObjectName(QString("chkPlane(%1)").arg(group));
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setStyleSheet("QCheckBox { color: #6b84bc; }");
    // The body arrives from its builder without a parent; from here on the frame owns it and clips
    // it.
    body->setParent(frame);
    fraPlane_[std::size_t(group)] = frame;
    chkPlane_[std::size_t(group)] = box;
    body_[std::size_t(group)] = body;
    return frame;
}

// Fills the coefficient box, calculator button and length box at index plane. The starting texts
// agree with the total length's 0, because 1 × 0 = 0.
QWidget* frmBuckling::BuildPlaneBody(int plane, const char* lengthCaption) {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(0);
    txtMu_[std::size_t(plane)] = LengthBox(qPrintable(QString("txtMu(%1)").arg(plane)), "1");
    auto* calc = new QToolButton;
    calc->setObjectName(QString("cmdCalc(%1)").arg(plane));
    calc->setIcon(shell::Picture("buckling-calculator"));
    calc->setToolTip(U("Изчисляване на коефициента на изкълчване"));
    calc->setFixedSize(UnitColumn, txtMu_[std::size_t(plane)]->sizeHint().height());
    calc->setIconSize(QSize(UnitColumn - 6, UnitColumn - 6));
    cmdCalc_[std::size_t(plane)] = calc;
    txtLeff_[std::size_t(plane)] = LengthBox(qPrintable(QString("txtLeff(%1)").arg(plane)), "0");
    auto* either = new QLabel(U("или"));
    QFont italic = either->font();
    italic.setItalic(true);
    either->setFont(italic);
    either->setFixedWidth(QFontMetrics(italic).horizontalAdvance(either->text()) + Inset);
    grid->addWidget(new QLabel(U("Коефициент на изкълчване")), 0, 1);
    grid->addWidget(txtMu_[std::size_t(plane)], 0, 2);
    grid->addWidget(calc, 0, 3);
    grid->addWidget(either, 1, 0);
    grid->addWidget(new QLabel(U(lengthCaption)), 1, 1);
    grid->addWidget(txtLeff_[std::size_t(plane)], 1, 2);
    grid->addWidget(Unit(), 1, 3);
    grid->setColumnStretch(1, 1);
    return body;
}

QWidget* frmBuckling::BuildBendingBody() {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // The third length box has no coefficient beside it, which is why LengthChanged passes over
    // index 2.
    txtLeff_[2] = LengthBox("txtLeff(2)", "0");
    auto* length = new QHBoxLayout;
    length->setSpacing(0);
    length->addWidget(new QLabel(U("Изкълчвателна дължина - Lb")), 1);
    length->addWidget(txtLeff_[2]);
    length->addWidget(Unit());
    grid->addLayout(length, 0, 0, 1, 2);

    auto* types = new QVBoxLayout;
    types->setSpacing(0);
    types->addWidget(new QLabel(U("Тип натоварване")));
    const char* typeCaptions[4] = {"концентрирано в средата", "концентрирано в четвъртината",
                                   "разпределено", "чисто огъване"};
    // Radio buttons exclude each other among children of one parent. This widget and the flange's
    // group box keep load type and load position as two separate choices.
    auto* typeGroup = new QWidget;
    auto* typeLayout = new QVBoxLayout(typeGroup);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    typeLayout->setSpacing(0);
    // Numbered from 1 because the index of the checked button is itself the load type applied; the
    // captions count from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) {
        optLoadType_[std::size_t(k)] = new QRadioButton(U(typeCaptions[k - 1]));
        optLoadType_[std::size_t(k)]->setObjectName(QString("optLoadType(%1)").arg(k));
        typeLayout->addWidget(optLoadType_[std::size_t(k)]);
    }
    optLoadType_[3]->setChecked(true);
    types->addWidget(typeGroup);
    grid->addLayout(types, 1, 0, Qt::AlignTop);

    auto* flange = new QGroupBox(U("Натоварен пояс"));
    flange->setObjectName("fraLoadPos");
    auto* flangeLayout = new QVBoxLayout(flange);
    flangeLayout->setContentsMargins(6, 0, 6, 2);
    flangeLayout->setSpacing(0);
    const char* posCaptions[2] = {"Долен", "Горен"};
    for (int k = 1; k <= 2; ++k) {
        optLoadPos_[std::size_t(k)] = new QRadioButton(U(posCaptions[k - 1]));
        optLoadPos_[std::size_t(k)]->setObjectName(QString("optLoadPos(%1)").arg(k));
        flangeLayout->addWidget(optLoadPos_[std::size_t(k)]);
    }
    optLoadPos_[2]->setChecked(true);
    grid->addWidget(flange, 1, 1, Qt::AlignTop);
    return body;
}

QWidget* frmBuckling::BuildLocalBody() {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    chkRibBeam_ = new QCheckBox(U("Напречни ребра през"));
    chkRibBeam_->setObjectName("chkRibBeam");
    txtRibBeam_ = LengthBox("txtRibBeam", "0");
    // Starts disabled to match the unticked box before it; the toggled connection and Rearrange
    // keep the two in step later.
    txtRibBeam_->setEnabled(false);
    chkRibCol_ = new QCheckBox(U("Надлъжно ребро"));
    chkRibCol_->setObjectName("chkRibCol");
    grid->setHorizontalSpacing(0);
    grid->addWidget(chkRibBeam_, 0, 0);
    grid->addWidget(txtRibBeam_, 0, 1);
    grid->addWidget(Unit(), 0, 2);
    grid->addWidget(chkRibCol_, 1, 0);
    grid->setColumnStretch(0, 1);
    return body;
}

// The bar is a child of the window and belongs to no group: Rearrange puts it below the last one
// and takes the window's height from its lower edge.
QWidget* frmBuckling::BuildBottomBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName("picBottom");
    bar->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(Side, 4, Side, 4);
    lblLabels_ = new QLabel(U("Схема:"));
    lblLabels_->setObjectName("lblLabels");
    row->addWidget(lblLabels_);
    const char* schemes[2] = {"натиск", "огъване"};
    for (int i = 0; i < 2; ++i) {
        optLabels_[std::size_t(i)] = new QRadioButton(U(schemes[i]));
        optLabels_[std::size_t(i)]->setObjectName(QString("optLabels(%1)").arg(i));
        row->addWidget(optLabels_[std::size_t(i)]);
    }
    optLabels_[0]->setChecked(true);
    row->addStretch();
    cmdElements_ = new QToolButton;
    cmdElements_->setObjectName("cmdElements");
    cmdElements_->setIcon(shell::Picture("property-assign"));
    cmdElements_->setIconSize(QSize(28, 28));
    cmdElements_->setToolTip(U("Задаване на маркираните елементи"));
    row->addWidget(cmdElements_);
    return bar;
}

// The two hidden groups were left unticked by the constructor and can no longer be ticked by hand,
// so an apply from the shortened window leaves their values in the elements as they are.
void frmBuckling::ShortMode() {
    Guard([&] {
        fraPlane_[2]->hide();
        fraPlane_[3]->hide();
        lblLabels_->hide();
        for (QRadioButton* option : optLabels_) option->hide();
    });
}

// For structure type 2 both plane groups are locked and the bending group is ticked. A tick that
// changes emits toggled, so Rearrange follows by itself. Checking a scheme option from code does
// not emit clicked, so the frame's labels are not changed here.
void frmBuckling::PresetForSteel(std::int32_t structureType) {
    Guard([&] {
        const bool plate = structureType == 2;
        chkPlane_[0]->setChecked(!plate);
        chkPlane_[0]->setEnabled(!plate);
        chkPlane_[1]->setEnabled(!plate);
        chkPlane_[2]->setChecked(plate);
        optLabels_[0]->setEnabled(!plate);
        optLabels_[plate ? 1 : 0]->setChecked(true);
    });
}

// The stacking in twips, turned into pixels at each edge, so that rounding
// does not add up down the window.
void frmBuckling::Rearrange() {
    Guard([&] {
        int top = kFirstTop;
        for (int g = 0; g < kGroups; ++g) {
            const bool open = chkPlane_[std::size_t(g)]->isChecked();
            // The controls of a closed group are disabled as well, because the frame merely clips
            // them and the keyboard could still reach them.
            switch (g) {
            case 0:
            case 1:
                txtMu_[std::size_t(g)]->setEnabled(open);
                cmdCalc_[std::size_t(g)]->setEnabled(open);
                txtLeff_[std::size_t(g)]->setEnabled(open);
                break;
            case 2:
                for (std::size_t k = 1; k <= 4; ++k) optLoadType_[k]->setEnabled(open);
                for (std::size_t k = 1; k <= 2; ++k) optLoadPos_[k]->setEnabled(open);
                txtLeff_[2]->setEnabled(open);
                break;
            default:
                chkRibBeam_->setEnabled(open);
                chkRibCol_->setEnabled(open);
                txtRibBeam_->setEnabled(chkRibBeam_->isChecked());
                break;
            }
            const int body = g == 2 ? kBendingBody : g == 3 ? kLocalBody : kPlaneBody;
            const int height = kCollapsed + (open ? body : 0);
            QFrame* frame = fraPlane_[std::size_t(g)];
            const int y = shell::Pixels(this, top);
            // The height is the distance between two converted edges rather than a converted
            // height, so a group ends exactly where its lower edge falls in pixels.
            frame->setGeometry(frame->x(), y, frame->width(), shell::Pixels(this, top + height) - y);
            top += height + kGap;
        }
        // The window's caption and borders, which its height also counted,
        // are the window manager's here.
        const int barTop = shell::Pixels(this, top);
        const int barHeight = bottomBar_->sizeHint().height();
        bottomBar_->setGeometry(0, barTop, width(), barHeight);
        // Only the height follows the open groups; the width stays as the constructor fixed it.
        setFixedHeight(barTop + barHeight);
    });
}

// NumVal may throw a ProgramError for a number too large for a double, so call this inside Guard,
// as both callers do.
double frmBuckling::Number(const QLineEdit* box) const {
    return Functions::NumVal(box->text().toStdString());
}

// Length is coefficient times total length: 0.7 × 3.5 = 2.45. Setting the text emits textChanged
// for the length box; without updating_, LengthChanged would answer by rewriting the coefficient
// the user is still typing.
void frmBuckling::CoefficientChanged(int i) {
    if (updating_) return;
    // The rollback clears the flag however the method is left, so a failed conversion cannot block
    // later updates.
    const QScopedValueRollback guard(updating_, true);
    Guard([&] {
        const double length = Number(txtMu_[std::size_t(i)]) * Number(txtLength_);
        txtLeff_[std::size_t(i)]->setText(
            QString::fromStdString(sections::MaskedNumberText(length, "0.00")));
    });
}

// The inverse of CoefficientChanged: a length of 2.1 with a total of 3 gives 0.7. With a total of
// 0 there is nothing to divide by, and the coefficient keeps its text.
void frmBuckling::LengthChanged(int i) {
    if (updating_ || i > 1) return;
    const QScopedValueRollback guard(updating_, true);
    Guard([&] {
        const double total = Number(txtLength_);
        if (total > 0)
            txtMu_[std::size_t(i)]->setText(QString::fromStdString(
                sections::MaskedNumberText(Number(txtLeff_[std::size_t(i)]) / total, "0.00")));
    });
}

void frmBuckling::optLabels_Click(int i) {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        // In job 2 both options lead to the same label; the choice between lengths and bending
        // matters only for steel.
        frame.ElementLabels = frame.Job() == 2  ? RcLengthsLabel
                              : i == 0          ? SteelLengthsLabel
                                                : SteelBendingLabel;
        frame.Refresh();
    });
}

// The selected elements, or those the user picks now, get the ticked groups'
// values under an undo copy of the design data, so that the document counts
// as changed and UNDO brings the former values back.
void frmBuckling::cmdElements_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        BucklingInput input;
        // Checks all the boxes in use before writing anything to input, so one bad number leaves
        // input with its neutral values. An empty box is no error: it reads as 0.
        const auto read = [&] {
            std::vector<const QLineEdit*> boxes{txtLength_};
            for (std::size_t i = 0; i < 3; ++i)
                if (chkPlane_[i]->isChecked()) boxes.push_back(txtLeff_[i]);
            if (chkPlane_[3]->isChecked() && chkRibBeam_->isChecked()) boxes.push_back(txtRibBeam_);
            for (const QLineEdit* box : boxes)
                if (!SingleInput(*box)) {
                    document_.Main().Services().prompter->Warn(
                        "Невалидна дължина: " + box->text().toStdString(), Caption);
                    return false;
                }
            // The dereference relies on the loop above having accepted the same boxes. A box read
            // below under a new condition must be added to that list under the same one.
            const auto value = [](const QLineEdit* box) { return *SingleInput(*box); };
            input.L = value(txtLength_);
            for (std::size_t i = 0; i < 3; ++i)
                if (chkPlane_[i]->isChecked()) input.lef[i] = value(txtLeff_[i]);
            if (chkPlane_[2]->isChecked()) {
                // 1 is the lower flange and 2 the upper, in the order of the option captions.
                input.loadPos = optLoadPos_[1]->isChecked() ? 1 : 2;
                for (std::uint8_t k = 1; k <= 4; ++k)
                    if (optLoadType_[k]->isChecked()) {
                        input.loadType = k;
                        break;
                    }
            }
            if (chkPlane_[3]->isChecked()) {
                // In a ticked group an unticked rib gives 0, which replaces the element's value,
                // unlike the -1 of an unticked group, which keeps it.
                input.ribBeam = chkRibBeam_->isChecked() ? value(txtRibBeam_) : 0;
                input.ribCol = chkRibCol_->isChecked() ? 0.5f : 0;
            }
            return true;
        };
        // Reading, undo copy and change are handed over as separate steps; input carries the
        // values from the first to the last.
        shell::ChangeSelected(
            document_, *this, shell::SelectionKinds{.lElement = true}, read,
            [&] { document_.BackUp(ekDesignMaterials); },
            [&] {
                SetBuckling(frame, input.L, input.lef[0], input.lef[1], input.lef[2],
                            input.loadType, input.loadPos, input.ribBeam, input.ribCol);
                const bool bending = chkPlane_[2]->isChecked();
                const bool planes = chkPlane_[0]->isChecked() || chkPlane_[1]->isChecked();
                // The scheme follows what was just applied: bending alone shows the bending data,
                // no bending shows the lengths, and with both the current scheme stays.
                // optLabels_Click is called directly because setChecked does not emit clicked.
                if (bending && !planes) {
                    optLabels_[1]->setChecked(true);
                    optLabels_Click(1);
                } else if (!bending) {
                    optLabels_[0]->setChecked(true);
                    optLabels_Click(0);
                }
            });
    });
}

// Gives null when the document has no frame. For concrete the extra groups are hidden before the
// window appears; for steel the ticks are fitted to the structure type. The frame's element labels
// are set last, to the length scheme of the stage.
frmBuckling* frmBuckling::Open(shell::frmDocument& document, Stage stage) {
    return Guard([&]() -> frmBuckling* {
        if (!document.Frame) return nullptr;
        clsFrame& frame = *document.Frame;
        document.Main().HideTools();
        auto* window = new frmBuckling(document);
        if (stage == Stage::Concrete) window->ShortMode();
        window->show();
        if (stage == Stage::Steel) window->PresetForSteel(document.StructureType());
        frame.ElementLabels = stage == Stage::Concrete ? RcLengthsLabel : SteelLengthsLabel;
        frame.Refresh();
        return window;
    });
}

} // namespace quarnel::design
