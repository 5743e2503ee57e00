/*
 * Builds the RC and steel design pages of the element dialog and moves text and choices between
 * their widgets and contents_. Build comes first, since Show, ReadBack and the handlers use the
 * widgets it makes. Show copies contents_ into the page the flags name, and ReadBack copies the
 * widgets back as unparsed text. The load buttons, the end buttons and the hole fields act at once
 * through contents_, and a change of end or holes also redraws the section. Programmatic updates
 * do not set off those handlers, because the connections listen to user signals.
 */
#include "design/model/windows/DesignPageWidgets.h"

#include "dialogs/FlexGrid.h"
#include "dialogs/frmElement.h"
#include "model/ErrorMessageText.h"
#include "shell/Twips.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <initializer_list>
#include <string>
#include <utility>

namespace quarnel::design {

using shell::Pixels;

namespace {

// The sizes of a page, in twips.
constexpr int PageWidth = 4515, PageHeight = 5715;
// The width of a number field, in twips.
constexpr int FieldWidth = 900;

// Handed to Guard by EndChosen and HolesChanged, the two handlers that reach the model.
const Boundary kBoundary = Boundary::InModule("frmElement");

// Column 0 holds the combination's number and columns 1 to 4 its factors, in the order of
// page.Factors. ShowRcPage and ReadBack count on that order.
constexpr const char* RcFactorColumns = "Комб. | Rb       |Rbt        |Rs         |Rsc       ";
constexpr const char* SteelFactorColumns = "Комб. | gamma.c ";

// Qt reads and writes std::string as UTF-8 here and in S, so Cyrillic text survives the trip both
// ways.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

void SetTip(QWidget& widget, const char* tip) {
    if (tip != nullptr) widget.setToolTip(QString::fromUtf8(tip));
}

QLineEdit* Field(QWidget* page, const char* name, const char* tip = nullptr) {
    auto* field = new QLineEdit(page);
    field->setObjectName(name);
    field->setFixedWidth(Pixels(page, FieldWidth));
    SetTip(*field, tip);
    return field;
}

// With this size policy the width comes from the 12-character minimum, not from the longest item,
// so a long class name does not widen the page.
QComboBox* List(QWidget* page, const char* name, const char* tip) {
    auto* list = new QComboBox(page);
    list->setObjectName(name);
    SetTip(*list, tip);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(12);
    return list;
}

// The header of a part of a page.
QLabel* SubHeader(QWidget* page, const char* text) {
    auto* header = new QLabel(QString::fromUtf8(text), page);
    header->setStyleSheet("QLabel { background: #d8d8d8; font-weight: bold; }");
    return header;
}

// Label and field pairs, `across` pairs to a row.
QGridLayout* Pairs(std::initializer_list<std::pair<const char*, QWidget*>> pairs, int across) {
    // The layout and its labels have no parent yet; they get one when the caller adds the grid to
    // a layout that belongs to the page.
    auto* grid = new QGridLayout;
    int at = 0;
    for (const auto& [label, field] : pairs) {
        auto* text = new QLabel(QString::fromUtf8(label));
        text->setBuddy(field);
        // A pair takes two grid columns. With three pairs to a row, the fifth pair (at = 4) lands
        // in row 1, its label in column 2 and its field in column 3.
        grid->addWidget(text, at / across, 2 * (at % across), Qt::AlignRight);
        grid->addWidget(field, at / across, 2 * (at % across) + 1);
        ++at;
    }
    // The empty column after the last pair takes the spare width, which keeps the pairs together
    // at the left.
    grid->setColumnStretch(2 * across, 1);
    return grid;
}

// Option buttons with their indexes, in a group of their own; the buttons
// are the group's button(index).
struct Option {
    int index;
    const char* caption;
    const char* tip;
};
// The buttons share the page as parent, so without separate groups Qt would make them exclude one
// another across the whole page. The caller still has to place them in a layout.
QButtonGroup* Options(QWidget* page, const char* name, std::initializer_list<Option> options) {
    auto* group = new QButtonGroup(page);
    group->setObjectName(name);
    for (const Option& o : options) {
        auto* button = new QRadioButton(QString::fromUtf8(o.caption), page);
        button->setObjectName(QString("%1(%2)").arg(name).arg(o.index));
        SetTip(*button, o.tip);
        // The id is the option's index, so idClicked and checkedId deliver the value stored in the
        // page without a translation.
        group->addButton(button, o.index);
    }
    return group;
}

// The button of the index checked; none for an index without a button.
void Check(QButtonGroup& group, int index) {
    if (QAbstractButton* button = group.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted while
    // they are cleared and then restored.
    group.setExclusive(false);
    for (QAbstractButton* b : group.buttons())
        b->setChecked(false);
    group.setExclusive(true);
}

dialogs::FlexGrid* FactorGrid(QWidget* page, const char* name, const char* columns) {
    auto* grid = new dialogs::FlexGrid(page);
    grid->setObjectName(name);
    grid->SetFormat(columns);
    // Room for about six lines of text, however few combinations there are.
    grid->setMinimumHeight(grid->fontMetrics().height() * 6);
    return grid;
}

// Every column in sight.
void FitColumns(dialogs::FlexGrid& grid) {
    // Starts with the frame on both sides and the vertical scroll bar, which is counted even while
    // hidden so that its appearing does not cover the last column.
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid.Cols(); ++c)
        width += grid.columnWidth(c);
    grid.setMinimumWidth(width);
}

void FillList(QComboBox& list, const std::vector<std::string>& items, int position) {
    list.clear();
    for (const std::string& item : items)
        list.addItem(Q(item));
    // The first item added to an empty list becomes current by itself, so the index is set even
    // for no choice. Position 5 in a list of three gives -1, a blank list; -1 passes through
    // unchanged.
    list.setCurrentIndex(position < list.count() ? position : -1);
}

} // namespace

// Keeps just the reference; the widgets do not exist until Build runs.
DesignPageWidgets::DesignPageWidgets(dialogs::frmElement& dialog) : dialog_(dialog) {
    setObjectName("DesignPageWidgets");
}

void DesignPageWidgets::Build(QBoxLayout& pages, QBoxLayout& picture) {
    pages.addWidget(picDesign_ = BuildRcPage());
    pages.addWidget(picSteel_ = BuildSteelPage());
    chkHoles_ = new QCheckBox(QStringLiteral("Чертай отвори"), &dialog_);
    chkHoles_->setObjectName("chkHoles");
    // clicked, unlike toggled, stays silent when Show sets the check mark, so showing an element
    // does not apply holes to its section.
    connect(chkHoles_, &QCheckBox::clicked, this, [this] { HolesChanged(); });
    picture.addWidget(chkHoles_);
    // Everything starts hidden until Show decides by the element's pages. The casts give the
    // braced list a single element type.
    for (QWidget* part : {static_cast<QWidget*>(picDesign_), static_cast<QWidget*>(picSteel_),
                          static_cast<QWidget*>(chkHoles_)})
        part->hide();
}

QFrame* DesignPageWidgets::BuildRcPage() {
    QFrame* page = dialog_.NewPage("picDesign", "  Елемент стоманобетон");
    page->setMinimumSize(Pixels(page, PageWidth), Pixels(page, PageHeight));
    // Unchecked cast: NewPage has to give the page a QVBoxLayout. The same holds for the steel
    // page.
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    txtDesignElement_ = Field(page, "txtDesignElement");
    // The number is for display; ReadBack does not take it.
    txtDesignElement_->setReadOnly(true);
    cmbConcrete_ = List(page, "cmbConcrete", "Клас на бетона");
    cmbBars_ = List(page, "cmbBars", "Клас стомана за надлъжна армировка");
    cmbHoops_ = List(page, "cmbHoops", "Клас стомана за напречна армировка");
    layout->addLayout(Pairs({{"Номер", txtDesignElement_},
                             {"Бетон", cmbConcrete_},
                             {"Пръти", cmbBars_},
                             {"Стремена", cmbHoops_}},
                            1));

    layout->addWidget(SubHeader(page, "  Бетонно покритие ( до ц.т. на армировката)"));
    txta1_ = Field(page, "txta1");
    txta2_ = Field(page, "txta2");
    layout->addLayout(Pairs({{"долна - a =", txta1_}, {"горна - a' =", txta2_}}, 2));

    layout->addWidget(SubHeader(page, "  За оразмеряване за напречна сила"));
    txtc_ = Field(page, "txtc", "Хоризонталната проекция на опасната наклонена пукнатина");
    txtnw_ = Field(page, "txtnw", "Срезност на стремената");
    layout->addLayout(Pairs({{"проекция - c =", txtc_}, {"срезност - nw =", txtnw_}}, 2));

    layout->addWidget(SubHeader(page, "  Изкълчвателни дължини"));
    txtCL_ = Field(page, "txtCL", "Обща дължина на елемента");
    txtCLeffY_ = Field(page, "txtCLeffY", "Изкълчвателна дължина в равнината на рамката");
    txtCLeffZ_ = Field(page, "txtCLeffZ", "Изкълчвателна дължина извън равнината на рамката");
    layout->addLayout(
        Pairs({{"L =", txtCL_}, {"Lef.y =", txtCLeffY_}, {"Lef.z =", txtCLeffZ_}}, 3));

    layout->addWidget(SubHeader(page, "  Коеф. за условие на работа"));
    // The stretch of 1 gives the factor table the page's spare height.
    layout->addWidget(tblSRFC_ = FactorGrid(page, "tblSRFC", RcFactorColumns), 1);
    FitColumns(*tblSRFC_);

    auto* checks = new QHBoxLayout;
    chkPlate_ = new QCheckBox(QStringLiteral("Част от плоча"), page);
    chkPlate_->setObjectName("chkPlate");
    // The "e" of the caption is a Latin letter.
    chkSymmetry_ = new QCheckBox(QStringLiteral("Симeтрично армиране"), page);
    chkSymmetry_->setObjectName("chkSymmetry");
    checks->addWidget(chkPlate_);
    checks->addWidget(chkSymmetry_);
    checks->addStretch();
    layout->addLayout(checks);
    return page;
}

QFrame* DesignPageWidgets::BuildSteelPage() {
    QFrame* page = dialog_.NewPage("picSteel", "  Елемент стомана");
    page->setMinimumSize(Pixels(page, PageWidth), Pixels(page, PageHeight));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    txtSteelElement_ = Field(page, "txtSteelElement", "Пореден номер на елемента");
    txtSteelElement_->setReadOnly(true);
    cmbSteel_ = List(page, "cmbSteel", "Тип стомана");
    // In a fixed-width font the characters of one grade stand under those of the next.
    cmbSteel_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A grade's three fields in sight.
    cmbSteel_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addLayout(Pairs({{"Номер", txtSteelElement_}, {"Стомана", cmbSteel_}}, 1));

    layout->addWidget(SubHeader(page, "  Изкълчвателни дължини [m]"));
    txtL_ = Field(page, "txtL", "Обща дължина на стоманения елемент");
    txtLeffY_ = Field(page, "txtLeffY", "Изкълчвателна дължина в равнината на рамката");
    txtLeffZ_ = Field(page, "txtLeffZ", "Изкълчвателна дължина извън равнината на рамката");
    layout->addLayout(Pairs({{"L =", txtL_}, {"Lef.y =", txtLeffY_}, {"Lef.z =", txtLeffZ_}}, 3));

    layout->addWidget(
        SubHeader(page, "  За огъване                Положение на натоварването"));
    auto* bending = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    txtLeffB_ = Field(page, "txtLeffB", "Изкълчвателна дължина за огъване");
    left->addLayout(Pairs({{"Leff.b =", txtLeffB_}}, 1));
    auto* types = new QGridLayout;
    optLoadType_ = Options(page, "optLoadType",
                           {{1, "конц.ср.", "Концентрирано в средата"},
                            {2, "конц.четв.", "Концентрирано в четвъртината"},
                            {3, "разпр.", "Разпределено"},
                            {4, "чисто ог.", "Чисто огъване"}});
    // Types 1 and 2 fill the first row, 3 and 4 the second: type 3 gives row 1, column 0.
    for (int i = 1; i <= 4; ++i)
        types->addWidget(optLoadType_->button(i), (i - 1) / 2, (i - 1) % 2);
    left->addLayout(types);
    bending->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("натов. пояс:"), page));
    constexpr const char* loadPosTip = "Място на действие на напречния товар";
    // The stored value is 2 for the upper flange and 1 for the lower, so the buttons are listed
    // and placed by position on the section, not by number.
    optLoadPos_ = Options(page, "optLoadPos", {{2, "горен", loadPosTip}, {1, "долен", loadPosTip}});
    right->addWidget(optLoadPos_->button(2));
    right->addWidget(optLoadPos_->button(1));
    right->addStretch();
    bending->addLayout(right);
    bending->addStretch();
    layout->addLayout(bending);

    layout->addWidget(SubHeader(page, "  Отвори [mm]"));
    // The array order is count, diameter, spacing, first for the web and then for the flange. It
    // must match Design.Steel.Holes, since the fields are copied index by index; the layout below
    // shows the diameter first without affecting that.
    holes_[0] = Field(page, "txtnws", "брой на отворите - стебло");
    holes_[1] = Field(page, "txtdw", "диаметър на отворите - стебло");
    holes_[2] = Field(page, "txtsw", "разстояние между отворите - стебло");
    holes_[3] = Field(page, "txtnf", "брой на отворите - фланш");
    holes_[4] = Field(page, "txtdf", "диаметър на отворите - фланш");
    holes_[5] = Field(page, "txtsf", "разстояние между отворите - фланш");
    layout->addLayout(Pairs({{"стебло - dw", holes_[1]},
                             {"nw ", holes_[0]},
                             {"sw ", holes_[2]},
                             {"фланш - df", holes_[4]},
                             {"nf ", holes_[3]},
                             {"sf ", holes_[5]}},
                            3));
    for (QLineEdit* box : holes_) {
        // Two thirds of 900 twips, 600, so that three pairs fit in a row.
        box->setFixedWidth(Pixels(page, FieldWidth * 2 / 3));
        box->installEventFilter(this);
        // textEdited reports the user's typing but not setText, so ShowHoleFields can fill the six
        // fields without applying half-replaced holes.
        connect(box, &QLineEdit::textEdited, this, [this] { HolesChanged(); });
    }
    auto* ends = new QHBoxLayout;
    constexpr const char* endTip = "Сечение за въвеждане на отвори";
    optEnd_ = Options(page, "optEnd", {{0, "Първи възел", endTip}, {1, "Втори възел", endTip}});
    ends->addWidget(optEnd_->button(0));
    ends->addWidget(optEnd_->button(1));
    ends->addStretch();
    layout->addLayout(ends);

    layout->addWidget(SubHeader(page, "  Коефициенти за условие на работа:"));
    layout->addWidget(tblSRFS_ = FactorGrid(page, "tblSRFS", SteelFactorColumns), 1);
    FitColumns(*tblSRFS_);

    // The state of a new dialog; the buttons keep theirs from then on.
    ShowButtons();
    // The load choices are stored as they are clicked. ShowButtons sets these groups again from
    // contents_ after a refused change of end, and would otherwise undo a choice not yet read
    // back.
    connect(optLoadPos_, &QButtonGroup::idClicked, this,
            [this](int index) { contents_.Design.Steel.LoadPos = index; });
    connect(optLoadType_, &QButtonGroup::idClicked, this,
            [this](int index) { contents_.Design.Steel.LoadType = index; });
    connect(optEnd_, &QButtonGroup::idClicked, this, [this](int end) { EndChosen(end); });
    return page;
}

// Returns the factor table of the page shown, or null when neither design page applies. The RC
// page wins if both flags are set.
dialogs::FlexGrid* DesignPageWidgets::Show() {
    const dialogs::InspectorPages& pages = contents_.Pages;
    picDesign_->setVisible(pages.Design);
    picSteel_->setVisible(pages.Steel);
    chkHoles_->setVisible(pages.Holes);
    // Set even when the box is hidden, so it agrees with DrawHoles whenever HolesChanged reads it.
    chkHoles_->setChecked(contents_.Design.Steel.DrawHoles);
    if (pages.Design) {
        ShowRcPage();
        return tblSRFC_;
    }
    if (pages.Steel) {
        ShowSteelPage();
        return tblSRFS_;
    }
    return nullptr;
}

void DesignPageWidgets::ShowRcPage() {
    const RcDesignPage& page = contents_.Design.Rc;
    txtDesignElement_->setText(Q(page.Number));
    FillList(*cmbConcrete_, page.Concretes, page.Concrete);
    FillList(*cmbBars_, page.Bars, page.Bar);
    FillList(*cmbHoops_, page.Hoops, page.Hoop);
    txta1_->setText(Q(page.a1));
    txta2_->setText(Q(page.a2));
    txtc_->setText(Q(page.c));
    txtnw_->setText(Q(page.nw));
    txtCL_->setText(Q(page.L));
    txtCLeffY_->setText(Q(page.LeffY));
    txtCLeffZ_->setText(Q(page.LeffZ));
    chkSymmetry_->setChecked(page.Symmetry);
    chkPlate_->setChecked(page.Plate);
    tblSRFC_->SetFormat(RcFactorColumns);
    for (std::size_t i = 0; i < page.Factors.size(); ++i) {
        // A row is tab-separated, with the number from 1 in front: factors 1, 1, 1 and 0.9 of the
        // first combination give the cells 1, 1, 1, 1, 0.9.
        std::string row = std::to_string(i + 1) + "\t";
        for (const std::string& factor : page.Factors[i])
            row += factor + "\t";
        tblSRFC_->AddItem(row);
    }
}

void DesignPageWidgets::ShowSteelPage() {
    const SteelDesignPage& page = contents_.Design.Steel;
    txtSteelElement_->setText(Q(page.Number));
    FillList(*cmbSteel_, page.Grades, page.Grade);
    txtL_->setText(Q(page.L));
    txtLeffY_->setText(Q(page.LeffY));
    txtLeffZ_->setText(Q(page.LeffZ));
    txtLeffB_->setText(Q(page.LeffB));
    // Also clears buttons left checked by the element shown before, when the new value has no
    // button.
    ShowButtons();
    tblSRFS_->SetFormat(SteelFactorColumns);
    for (std::size_t i = 0; i < page.Factors.size(); ++i)
        tblSRFS_->AddItem(std::to_string(i + 1) + "\t" + page.Factors[i] + "\t");
    ShowHoleFields();
}

void DesignPageWidgets::ShowHoleFields() {
    for (std::size_t k = 0; k < holes_.size(); ++k)
        holes_[k]->setText(Q(contents_.Design.Steel.Holes[k]));
}

// The checks raise no idClicked, so setting the end here does not run EndChosen again.
void DesignPageWidgets::ShowButtons() {
    const SteelDesignPage& page = contents_.Design.Steel;
    Check(*optLoadPos_, page.LoadPos);
    Check(*optLoadType_, page.LoadType);
    Check(*optEnd_, page.End);
}

// Copies the text as typed; whether it is a number is settled later, in ChooseEnd or ApplyHoles.
void DesignPageWidgets::ReadHoleFields() {
    for (std::size_t k = 0; k < holes_.size(); ++k)
        contents_.Design.Steel.Holes[k] = S(holes_[k]->text());
}

// Counterpart of Show for the same page flags. With neither page showing, contents_ stays as it
// was.
void DesignPageWidgets::ReadBack() {
    const dialogs::InspectorPages& pages = contents_.Pages;
    if (pages.Design) {
        RcDesignPage& page = contents_.Design.Rc;
        // The index is -1 when nothing is chosen in the list, the same value FillList shows as
        // blank.
        page.Concrete = cmbConcrete_->currentIndex();
        page.Bar = cmbBars_->currentIndex();
        page.Hoop = cmbHoops_->currentIndex();
        page.a1 = S(txta1_->text());
        page.a2 = S(txta2_->text());
        page.c = S(txtc_->text());
        page.nw = S(txtnw_->text());
        page.L = S(txtCL_->text());
        page.LeffY = S(txtCLeffY_->text());
        page.LeffZ = S(txtCLeffZ_->text());
        page.Symmetry = chkSymmetry_->isChecked();
        page.Plate = chkPlate_->isChecked();
        // Rows counts the heading, so four rows give three combinations. The max keeps an empty
        // grid at zero; -1 cast to size_t would ask for an enormous vector.
        page.Factors.assign(static_cast<std::size_t>(std::max(tblSRFC_->Rows() - 1, 0)), {});
        for (std::size_t i = 0; i < page.Factors.size(); ++i)
            for (int k = 1; k <= 4; ++k)
                page.Factors[i][k - 1] = tblSRFC_->TextMatrix(static_cast<int>(i) + 1, k);
    } else if (pages.Steel) {
        SteelDesignPage& page = contents_.Design.Steel;
        page.Grade = cmbSteel_->currentIndex();
        page.L = S(txtL_->text());
        page.LeffY = S(txtLeffY_->text());
        page.LeffZ = S(txtLeffZ_->text());
        page.LeffB = S(txtLeffB_->text());
        page.LoadPos = optLoadPos_->checkedId();
        // checkedId is -1 with no button checked and becomes 0 here. No type has the index 0, so
        // showing the page again leaves the group unchecked.
        page.LoadType = std::max(optLoadType_->checkedId(), 0);
        // The end is not read with them: EndChosen has already passed it on when its button was
        // clicked.
        ReadHoleFields();
        page.Factors.clear();
        // Row 0 is the heading and column 0 the combination's number, so the factor is read from
        // column 1.
        for (int i = 1; i < tblSRFS_->Rows(); ++i)
            page.Factors.push_back(tblSRFS_->TextMatrix(i, 1));
    }
}

// Runs after the click has already moved the check mark, which is why a refusal has to put it
// back.
void DesignPageWidgets::EndChosen(int end) {
    Guard(
        [&] {
            // The fields still hold the end being left, so their text must reach contents_ before
            // ChooseEnd switches to the other one.
            ReadHoleFields();
            if (!contents_.ChooseEnd(end)) {
                // The fields still show the end they showed.
                ShowButtons();
                return;
            }
            // contents_ now describes the new end; its holes replace the old text before the
            // section is drawn.
            ShowHoleFields();
            dialog_.DrawSection();
        },
        kBoundary);
}

// Runs for the check box and for every keystroke in a hole field, so the picture follows the
// typing.
void DesignPageWidgets::HolesChanged() {
    Guard(
        [&] {
            // Text and check mark go into contents_ first because ApplyHoles works from there, and
            // the drawing comes last to show the result.
            ReadHoleFields();
            contents_.Design.Steel.DrawHoles = chkHoles_->isChecked();
            contents_.ApplyHoles();
            dialog_.DrawSection();
        },
        kBoundary);
}

// Installed on the hole fields alone. The box is the timer's context, so a field destroyed before
// the timer fires gets no call.
bool DesignPageWidgets::eventFilter(QObject* watched, QEvent* event) {
    // A hole field taking the focus has its whole text selected, after the
    // click that gave the focus has placed the cursor.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The base class returns false, so the event goes on and the field still takes the focus
    // normally.
    return QObject::eventFilter(watched, event);
}

// Sets a static factory of the dialog class. The object it makes belongs to whoever receives the
// pointer and keeps a reference to the dialog, so the dialog must outlive its use.
void InstallInspectorDesignPages() {
    dialogs::frmElement::DesignPages = [](dialogs::frmElement& dialog) {
        return std::make_unique<DesignPageWidgets>(dialog);
    };
}

} // namespace quarnel::design
