/*
 * Runs the section editor: a shape lays out the boxes it uses, and their texts are read, checked
 * and turned into properties and a picture. Laying out a shape, turning the section, saving and
 * leaving a box all lead to RefreshSection, which recomputes and draws only when
 * ApplySectionDimensions accepts the boxes. The boxes hold the input and edited_ the stored
 * record, while the red text of a box is itself the mark of a refused value. Shape clicks and
 * refreshes run inside Guarded, so an exception there ends as a message and does not reach Qt's
 * event loop.
 */
#include "sections/windows/frmSection.h"

#include <cmath>
#include <functional>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "sections/SectionNumbers.h"
#include "sections/windows/SectionReceiver.h"
#include "sections/windows/SectionShapeIcons.h"
#include "shell/CommandIcons.h"

namespace quarnel::sections {

namespace {

// Boxes by the field they stand for.
enum Box { kH = 0, kS, kB, kT, kB2, kT2, kRi, kRo };

// Indexed by Box, for the six dimensions only. The radii have no default because 0 is a valid
// radius.
constexpr const char* kDefaults[6] = {"200", "10", "100", "10", "100", "10"};
constexpr const char* kInitial[frmSection::kBoxes] = {"200", "10", "100", "10",
                                                      "100", "10", "0",   "0"};
// The order of the buttons on the toolbar, and also the set of letters SetShape accepts.
constexpr const char* kShapes = "LTICROBP";
constexpr const char* InvalidDimensions = "Невалидни размери на сечение!";

// The shown boxes of a shape and their captions (the others are hidden).
struct BoxCaption {
    int box;
    const char* caption;
};
// The single flange of a T lives in b2 and t2, while that of an L lives in b and t. C and B show
// one flange, which ApplySectionDimensions copies to the second. For O and P the b box holds the
// diameter. An unknown letter shows no boxes.
std::vector<BoxCaption> ShapeBoxes(char shape) {
    const BoxCaption h{kH, "  h ="}, s{kS, "  s ="}, b{kB, "  b ="}, t{kT, "  t ="},
        b2{kB2, " b' ="}, t2{kT2, "  t' ="}, ri{kRi, " ri ="}, ro{kRo, " ro ="};
    switch (shape) {
    case 'L':
    case 'C':
    case 'B': return {h, s, b, t, ri, ro};
    case 'T': return {h, s, b2, t2, ri, ro};
    case 'I': return {h, s, b, t, b2, t2, ri, ro};
    case 'R': return {h, b};
    case 'O': return {{kB, "  d ="}};
    case 'P': return {{kB, "  d ="}, t};
    default: return {};
    }
}

// The geometric rules of the open and box shapes, on the values as stored.
struct Values {
    // ApplySectionDimensions fills these by position, so the order here must match its list.
    double h, s, b, t, b2, t2, ri, ro;
};
struct Rule {
    // The letters of the shapes the rule applies to.
    const char* shapes;
    std::function<bool(const Values&)> holds;
    std::vector<int> boxes; // turned red when the rule does not hold
    bool riToo;             // and ri, when it is above 0
};
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules{
        {"LICB", [](const Values& v) { return v.b / 2 > v.s; }, {kS, kB}, false},
        {"LICB", [](const Values& v) { return v.h / 2 > v.t; }, {kH, kT}, false},
        {"TICB", [](const Values& v) { return v.b2 / 2 > v.s; }, {kS, kB2}, false},
        {"TICB", [](const Values& v) { return v.h / 2 > v.t2; }, {kH, kT2}, false},
        // A toe radius may exceed its plate by less than 2 mm.
        {"LTIC", [](const Values& v) { return !(v.s > 0) || v.ro - 2 < v.s; }, {kS, kRo}, false},
        {"LTIC", [](const Values& v) { return !(v.t > 0) || v.ro - 2 < v.t; }, {kT, kRo}, false},
        {"LTIC", [](const Values& v) { return !(v.t2 > 0) || v.ro - 2 < v.t2; }, {kT2, kRo}, false},
        {"LTICB", [](const Values& v) { return v.t + v.t2 + 2 * v.ri < v.h; }, {kH, kT, kT2}, true},
        {"LTICB", [](const Values& v) { return !(v.b > 0) || v.b > v.ri; }, {kB}, true},
        {"LTICB", [](const Values& v) { return !(v.b2 > 0) || v.b2 > v.ri; }, {kB2}, true},
    };
    return rules;
}

bool Among(char shape, const char* shapes) {
    return shape != 0 && std::string_view(shapes).find(shape) != std::string_view::npos;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The failure boundary of the window's operations.
void Guarded(const std::function<void()>& body) {
    // Guarded calls nest, for example RefreshSection within ShapeClicked. The innermost one
    // reports the error and returns normally, so the outer operation goes on with its next step.
    try {
        body();
    } catch (...) {
        Global::Message(ErrorMessageText(CurrentError()));
    }
}

} // namespace

// Only builds the widgets. No shape is laid out yet, so shape_ is empty and the captions and
// properties stay blank until Edit, Init, SetShape or a shape button leads to
// LayoutDimensionBoxes.
frmSection::frmSection(SectionReceiver* receiver, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      receiver_(receiver), picture_(SectionImage::EditorPicture()) {
    setWindowTitle("Напречно сечение");
    setProperty("Tag", "Tool");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    auto* title = new QLabel(" Размери, mm  Характеристики");
    title->setObjectName("lblTitle");
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Mid);
    grid->addWidget(title, 0, 0, 1, 4);

    grid->addWidget(new QLabel(" Име"), 1, 0);
    caption_ = new QLineEdit(" ");
    caption_->setObjectName("txtCaption");
    grid->addWidget(caption_, 1, 1, 1, 3);

    grid->addWidget(new QLabel(" Ъгъл"), 2, 0);
    opt0deg_ = new QRadioButton("0");
    opt0deg_->setObjectName("opt0deg");
    opt90deg_ = new QRadioButton("90");
    opt90deg_->setObjectName("opt90deg");
    opt0deg_->setChecked(true);
    auto* turn = new QHBoxLayout;
    turn->addWidget(opt0deg_);
    turn->addWidget(opt90deg_);
    grid->addLayout(turn, 2, 1);
    // The clicked signal comes from the user alone; setChecked in Edit does not send it, so
    // loading a record causes no refresh halfway through.
    connect(opt0deg_, &QRadioButton::clicked, this, [this] { RefreshSection(); });
    connect(opt90deg_, &QRadioButton::clicked, this, [this] { RefreshSection(); });

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(9.75);
    // These names, the tips below and the lines in ShowSectionProperties share one index order. A
    // property added or moved has to change in all three, and in the left and right tables that
    // place the labels.
    static const char* const names[kProperties] = {"lblA",  "lblCz", "lblIy",  "lblry", "lblWy",
                                                   "lblAqz", "lblCy", "lblIz",  "lblrz", "lblWz",
                                                   "lblAqy", "lblIt", "lblWt"};
    static const char* const tips[kProperties] = {
        "Площ",          "Височина на Ц.Т.",      "Инерционен момент",
        "Инерционен радиус", "Съпротивителен момент", "Площ за напречни сили",
        "Височина на Ц.Т.",  "Инерционен момент",      "Инерционен радиус",
        "Съпротивителен момент", "Площ за напречни сили", "Инерционен момент за усукване",
        "Съпротивителен момент за усукване"};
    for (int i = 0; i < kProperties; ++i) {
        properties_[i] = new QLabel;
        properties_[i]->setObjectName(names[i]);
        properties_[i]->setToolTip(tips[i]);
        properties_[i]->setFont(fixed);
        // The width of a long sample text is reserved, so the columns do not shift as the figures
        // change.
        properties_[i]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(" Aqz=12345.6 cm2 "));
    }
    // A beside the turn; then the rows Cz | Cy, Iy | Iz, iy | iz, Wy | Wz,
    // Aqz | Aqy, It | Wt beside the dimension boxes.
    grid->addWidget(properties_[0], 2, 2);
    static const int left[6] = {1, 2, 3, 4, 5, 11}, right[6] = {6, 7, 8, 9, 10, 12};
    for (int row = 0; row < 6; ++row) {
        grid->addWidget(properties_[left[row]], 3 + row, 2);
        grid->addWidget(properties_[right[row]], 3 + row, 3);
    }

    for (int i = 0; i < kBoxes; ++i) {
        labels_[i] = new QLabel;
        labels_[i]->setObjectName(QString("lblDim%1").arg(i));
        labels_[i]->setFont(fixed);
        labels_[i]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(" b' = "));
        boxes_[i] = new QLineEdit(kInitial[i]);
        boxes_[i]->setObjectName(QString("txtDim%1").arg(i));
        boxes_[i]->setFixedWidth(QFontMetrics(boxes_[i]->font()).horizontalAdvance("00000.00") + 12);
        // Sends the focus events of the box to eventFilter, where leaving a box triggers the
        // check.
        boxes_[i]->installEventFilter(this);
        grid->addWidget(labels_[i], 3 + i, 0);
        grid->addWidget(boxes_[i], 3 + i, 1);
    }

    pcrDraw_ = new QLabel;
    pcrDraw_->setObjectName("pcrDraw");
    pcrDraw_->setFixedSize(picture_.Image().size());
    pcrDraw_->setFrameShape(QFrame::Panel);
    pcrDraw_->setFrameShadow(QFrame::Sunken);
    ShowPicture();

    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addWidget(pcrDraw_, 0, Qt::AlignTop);
    // A layout set on the window makes the window the parent of the widgets placed in it, which
    // were created without one.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    BuildToolbar();
    outer->addWidget(toolbar_);
    outer->addLayout(body);
    // The window keeps to the size its contents ask for and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

frmSection::~frmSection() = default;

void frmSection::BuildToolbar() {
    toolbar_ = new QToolBar;
    toolbar_->setObjectName("tbrSec");
    toolbar_->setIconSize(QSize(24, 24));
    shapes_ = new QActionGroup(this);
    shapes_->setExclusive(true);
    for (const char* k = kShapes; *k; ++k) {
        // The letter serves as button text, object name and command at once; SetShape finds the
        // button by that object name.
        const QString key = QChar(*k);
        QAction* action = toolbar_->addAction(ShapeIcon(*k), key);
        action->setObjectName(key);
        action->setCheckable(true);
        action->setToolTip(*k == 'B' ? "тип сечение" : "Тип сечение");
        shapes_->addAction(action);
        connect(action, &QAction::triggered, this, [this, key] { ShapeClicked(key); });
    }
    toolbar_->addSeparator();
    QAction* save = toolbar_->addAction(shell::Picture("table-save"), "Save");
    save->setObjectName("Save");
    save->setToolTip("Запис на текущото сечение");
    connect(save, &QAction::triggered, this, [this] { ShapeClicked("Save"); });
    QAction* quit = toolbar_->addAction(QuitIcon(), "Quit");
    quit->setObjectName("Quit");
    quit->setToolTip("Изход без запис");
    connect(quit, &QAction::triggered, this, [this] { ShapeClicked("Quit"); });
}

void frmSection::ShapeClicked(const QString& key) {
    Guarded([&] {
        if (key.compare("Save", Qt::CaseInsensitive) == 0) {
            // A toolbar click need not take the focus from the box being typed in, so the boxes
            // are read again before edited_ goes to the receiver.
            RefreshSection();
            if (receiver_) receiver_->Update(edited_);
            close();
        } else if (key.compare("Quit", Qt::CaseInsensitive) == 0) {
            close();
        } else {
            // A box the old shape did not use may read 0, which the new shape would refuse. A
            // stored T has b and t at 0, so switching it to L fills them with 100 and 10. The loop
            // stops before the radii, where 0 is allowed.
            for (int i = 0; i < 6; ++i)
                if (Functions::NumVal(boxes_[i]->text().toStdString()) == 0)
                    boxes_[i]->setText(kDefaults[i]);
            LayoutDimensionBoxes(key.toUpper().toStdString());
        }
    });
}

void frmSection::Edit(const SteelSectionTable& table) {
    Guarded([&] {
        if (receiver_) move(receiver_->ListPosition());
        edited_.Copy(table);
        caption_->setText(Q(edited_.Caption()));
        // Listed in the order of the Box values, since the index picks the text box.
        const double values[kBoxes] = {edited_.H(),  edited_.S(),  edited_.B1(), edited_.T1(),
                                       edited_.b2(), edited_.T2(), edited_.ri(), edited_.ro()};
        for (int i = 0; i < kBoxes; ++i) boxes_[i]->setText(Q(PlainNumberText(values[i])));
        (edited_.Rotate() ? opt90deg_ : opt0deg_)->setChecked(true);
        // Comes last because it leads to ApplySectionDimensions, which writes name, turn and boxes
        // back into edited_. Run earlier, it would overwrite the copied record with the texts of
        // the section shown before.
        SetShape(edited_.Shape());
    });
}

void frmSection::SetShape(const std::string& shape) {
    const std::string letter = shape.empty() ? "I" : shape;
    if (letter.size() != 1 || !Among(letter[0], kShapes)) return;
    Guarded([&] {
        // setChecked does not send triggered, so this only marks the button; the layout is done
        // once, by the call below.
        for (QAction* action : shapes_->actions())
            if (action->objectName() == Q(letter)) action->setChecked(true);
        LayoutDimensionBoxes(letter);
    });
}

void frmSection::Init(int32_t id) {
    Guarded([&] {
        // Must be set before Add, which derives the new record's identifier from it.
        edited_.MaxID = id;
        edited_.Add();
        // The new record takes its dimensions from whatever the boxes hold now: 200, 10, 100, 10,
        // 100, 10 in a fresh window, otherwise the figures of the section shown last.
        LayoutDimensionBoxes(shape_.empty() ? "I" : shape_);
    });
}

void frmSection::SetCaptionText(const std::string& caption) {
    caption_->setText(Q(caption));
}

// A box the shape does not use is not taken out of the grid. It loses its frame and focus, becomes
// read-only and has its text painted in the background colour, so the rows stay in place and the
// text is still there when a later shape uses the box.
void frmSection::LayoutDimensionBoxes(const std::string& shape) {
    for (int i = 0; i < kBoxes; ++i) labels_[i]->clear();
    shape_ = shape;
    edited_.SetShape(shape);
    std::array<bool, kBoxes> shown{};
    for (const BoxCaption& b : ShapeBoxes(shape.empty() ? 0 : shape[0])) {
        shown[b.box] = true;
        labels_[b.box]->setText(b.caption);
    }
    for (int i = 0; i < kBoxes; ++i) {
        QLineEdit* box = boxes_[i];
        // This property is what Shown reads, and through it decides which values are checked and
        // stored.
        box->setProperty("shown", shown[i]);
        box->setReadOnly(!shown[i]);
        box->setFrame(shown[i]);
        box->setFocusPolicy(shown[i] ? Qt::StrongFocus : Qt::NoFocus);
        QPalette palette = box->palette();
        const QColor back = shown[i] ? QColor(Qt::white) : labels_[i]->palette().color(QPalette::Window);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Text, shown[i] ? QColor(Qt::black) : back);
        box->setPalette(palette);
    }
    // Needs the shown flags set above, and has to follow the recolouring, which would otherwise
    // wipe out the red marks it sets.
    RefreshSection();
    // Edit and Init can run before the window is open; the focus moves only in a window that is in
    // use, to the first box the shape shows.
    if (isVisible() && isEnabled())
        for (int i = 0; i < kBoxes; ++i)
            if (shown[i]) {
                boxes_[i]->setFocus();
                boxes_[i]->selectAll();
                break;
            }
}

bool frmSection::Shown(int box) const {
    return boxes_[box]->property("shown").toBool();
}

// Compares with the exact colour MarkInvalidDimension sets, so the two must change together.
bool frmSection::IsRed(int box) const {
    return Shown(box) && boxes_[box]->palette().color(QPalette::Text) == QColor(Qt::red);
}

void frmSection::SetBoxTextColour(int box, const QColor& colour) {
    // The text of an unused box is hidden by its colour alone, and another colour would make it
    // appear.
    if (!Shown(box)) return;
    QPalette palette = boxes_[box]->palette();
    palette.setColor(QPalette::Text, colour);
    boxes_[box]->setPalette(palette);
}

void frmSection::MarkInvalidDimension(int box) {
    SetBoxTextColour(box, Qt::red);
}

void frmSection::RefreshSection() {
    Guarded([&] {
        // On a refusal the message, the invalid picture and the cleared labels are already in
        // place, so nothing is computed or drawn.
        if (!ApplySectionDimensions()) return;
        edited_.Properties();
        edited_.Draw(picture_);
        ShowPicture();
        ShowSectionProperties();
    });
}

// Reads the boxes into edited_ in stages: zero values, rounding, storing, then the shape's rules.
// Returns true when the section may be computed. Each refusal goes through fail, which reports it
// and blanks the results.
bool frmSection::ApplySectionDimensions() {
    const auto fail = [this] {
        Global::Message(InvalidDimensions);
        ShowInvalidPicture();
        for (QLabel* label : properties_) label->clear();
        return false;
    };
    const auto value = [this](int box) { return Functions::NumVal(boxes_[box]->text().toStdString()); };
    // Clears the marks of the previous check, so that red shows only what this one finds.
    for (int i = 0; i < kBoxes; ++i) SetBoxTextColour(i, Qt::black);
    for (int i = 0; i < 6; ++i) {
        const double v = value(i);
        // The first shown dimension that reads 0 ends the check. Later boxes are not looked at,
        // and edited_ keeps its earlier dimensions.
        if (Shown(i) && v == 0) {
            MarkInvalidDimension(i);
            return fail();
        }
        // The value is read from this text again when it is stored, so the record gets the one
        // decimal the box shows.
        boxes_[i]->setText(Q(OneDecimalText(v)));
    }
    // The radii keep their full value; one that a tenth holds exactly reads
    // as the other dimensions do ("12.0" beside "200.0").
    for (int i : {kRi, kRo}) {
        const std::string tenth = OneDecimalText(value(i));
        // A radius of 12 becomes "12.0", which reads back as the same number. With 12.25 the tenth
        // differs, so the text stays as typed.
        if (Functions::NumVal(tenth) == value(i)) boxes_[i]->setText(Q(tenth));
    }
    // An unused box may still hold text from another shape; it is stored as 0, which the rules
    // take as absent.
    const auto stored = [&](int box) { return Shown(box) ? value(box) : 0.0; };
    edited_.SetCaption(caption_->text().toStdString());
    edited_.SetRotate(opt90deg_->isChecked());
    edited_.SetH(stored(kH));
    edited_.SetS(stored(kS));
    edited_.SetB1(stored(kB));
    edited_.SetT1(stored(kT));
    edited_.Setb2(stored(kB2));
    edited_.SetT2(stored(kT2));
    edited_.Setri(stored(kRi));
    edited_.Setro(stored(kRo));
    const std::string shape = edited_.Shape();
    const char k = shape.size() == 1 ? shape[0] : 0;
    // Both flanges of these shapes are entered once. The copy has to come before the rules, some
    // of which read b2 and t2 for B and C.
    if (k == 'B' || k == 'C') {
        edited_.Setb2(edited_.B1());
        edited_.SetT2(edited_.T1());
    }
    // These shapes have no rules beyond their shown dimensions not being 0.
    if (Among(k, "RPO")) return true;
    if (!Among(k, "LTICB")) return fail();
    // One radius other than 0 is enough to mark the section as rolled.
    edited_.SetRolled(edited_.ri() != 0 || edited_.ro() != 0);
    const Values v{edited_.H(),  edited_.S(),  edited_.B1(), edited_.T1(),
                   edited_.b2(), edited_.T2(), edited_.ri(), edited_.ro()};
    bool passed = true;
    // Goes through the whole list instead of stopping at the first failure, so all the boxes
    // involved turn red together. A rule may name a box the shape does not show, such as t2 for a
    // C; marking it has no effect.
    for (const Rule& rule : Rules()) {
        if (!Among(k, rule.shapes) || rule.holds(v)) continue;
        passed = false;
        for (int box : rule.boxes) MarkInvalidDimension(box);
        if (rule.riToo && v.ri > 0) MarkInvalidDimension(kRi);
    }
    return passed ? true : fail();
}

void frmSection::ShowSectionProperties() {
    const clsSection& s = edited_;
    // The distance from the centroid to the farther edge, which gives the smaller section modulus.
    // With H 200 and Cz 60 it is 140, not 60.
    const double zmax = std::max(s.Cz(), s.H() - s.Cz());
    // The two flanges may differ in width, so the edge of the wider one counts.
    const double ymax = std::max({s.cy(), s.B1() - s.cy(), s.b2() - s.cy()});
    // Both are divisors below; when either is 0 the labels keep what they show.
    if (s.A() == 0 || zmax == 0) return;
    struct Line {
        const char* prefix;
        double value;
        const char* unit;
    };
    // Turns mm into cm by a factor of 10 for each power of length: 100 for areas, 1000 for moduli,
    // 10000 for moments of inertia. An Iy of 20000000 mm4 shows as 2000 cm4, and with zmax 100 its
    // Wy is 200 cm3.
    const Line lines[kProperties] = {
        {" A  =", s.A() / 100, "cm2"},
        {" Cz =", s.Cz() / 10, "cm"},
        {" Iy =", s.Iy() / 10000, "cm4"},
        {" iy =", std::sqrt(s.Iy() / s.A()) / 10, "cm"},
        {" Wy =", s.Iy() / zmax / 1000, "cm3"},
        {" Aqz=", s.Aqz() / 100, "cm2"},
        {" Cy =", s.cy() / 10, "cm"},
        {" Iz =", s.Iz() / 10000, "cm4"},
        {" iz =", std::sqrt(s.Iz() / s.A()) / 10, "cm"},
        {" Wz =", s.Iz() / ymax / 1000, "cm3"},
        {" Aqy=", s.Aqy() / 100, "cm2"},
        {" It =", s.It() / 10000, "cm4"},
        {" Wt =", s.Wt() / 1000, "cm3"},
    };
    for (int i = 0; i < kProperties; ++i)
        properties_[i]->setText(
            Q(lines[i].prefix +
              Functions::FormatFixed(lines[i].value, 7, PropertyDecimals(lines[i].value)) + " " +
              lines[i].unit));
}

void frmSection::ShowInvalidPicture() {
    picture_.Clear();
    // The text goes on a copy, so picture_ itself stays blank for the next drawing.
    QPixmap shown = QPixmap::fromImage(picture_.Image());
    QPainter painter(&shown);
    painter.setPen(Qt::red);
    painter.setFont(font());
    painter.drawText(shown.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8(InvalidDimensions));
    // Painting has to end before the pixmap is handed to the label.
    painter.end();
    pcrDraw_->setPixmap(shown);
}

void frmSection::ShowPicture() {
    pcrDraw_->setPixmap(QPixmap::fromImage(picture_.Image()));
}

void frmSection::changeEvent(QEvent* event) {
    // An activation that arrives after the editor has closed (the window
    // system is slower than a quick "Save") leaves the list usable.
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow() &&
        receiver_)
        receiver_->SetListEnabled(false);
    QDialog::changeEvent(event);
}

void frmSection::closeEvent(QCloseEvent* event) {
    // Save, Quit and the window's own close button all pass through here, so the list is released
    // whichever way the editor closes.
    if (receiver_) receiver_->SetListEnabled(true);
    QDialog::closeEvent(event);
}

// A box that gets the focus selects its text; one that is about to lose it
// is checked first, and keeps the focus when its text turned red.
bool frmSection::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kBoxes; ++i) {
        if (watched != boxes_[i]) continue;
        if (event->type() == QEvent::FocusIn) {
            // Deferred until the current event is done, because the mouse press that brings the
            // focus would place the cursor and undo the selection. By then the focus may have
            // moved on, so it is tested again.
            QTimer::singleShot(0, boxes_[i], [box = boxes_[i]] {
                if (box->hasFocus()) box->selectAll();
            });
        } else if (event->type() == QEvent::FocusOut && !reclaiming_) {
            // Checks all the boxes, but only a red mark on the box being left holds the focus
            // back.
            RefreshSection();
            if (IsRed(i)) {
                // The box the focus went to gives it back unchecked: the
                // dimensions are the ones just found wrong.
                reclaiming_ = true;
                // The focus is still changing while FocusOut is handled, so taking it back waits
                // for the event loop.
                QTimer::singleShot(0, boxes_[i], [this, box = boxes_[i]] {
                    box->setFocus();
                    box->selectAll();
                    // Cleared only after setFocus, which sends FocusOut to the other box while it
                    // runs; that event must still find the flag set.
                    reclaiming_ = false;
                });
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quarnel::sections
