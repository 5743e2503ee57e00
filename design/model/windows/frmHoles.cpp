/*
 * Lets the user describe bolt holes, see them drawn on the section of a clicked element and give
 * them to the selected elements. Clicks in the model arrive through frame_.Click and set
 * currentSection_; changes in the boxes lead to DrawPreview, which puts the holes into the model's
 * section table and draws from it. Assign is the path that stores: it checks the six boxes, runs
 * the undo hook, writes to the model and clears the selection. Closing clears the preview holes
 * from the table, and clickToken_ tells whether the click subscription still has to be ended.
 */
#include "design/model/windows/frmHoles.h"
#include "design/model/windows/WrappingLabel.h"

#include <cfloat>
#include <cmath>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "design/model/ElementDesignData.h"
#include "model/ErrorMessageText.h"
#include "model/FrameRecords.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "sections/SectionNumbers.h"
#include "sections/clsSection.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace quarnel::design {

namespace {

constexpr const char* kHint = "Кликнете елемент за преглед";

// What each box is, for the message that refuses it.
constexpr const char* kBoxNames[frmHoles::kBoxes] = {
    "Стебло - Брой",    "Стебло - Диаметър",    "Стебло - Разстояние",
    "Фланшове - Брой", "Фланшове - Диаметър", "Фланшове - Разстояние"};

// Decides which limit Storable applies: the 32-bit integer range for the two counts, the single
// precision range for the four lengths.
bool IsCount(frmHoles::Box box) {
    return box == frmHoles::kNw || box == frmHoles::kNf;
}

constexpr auto Pixels = &sections::SectionImage::TwipsToPixels;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A failed pointer cast gives null instead of throwing, so the mismatch can be raised as an error
// with its own text. It runs in the constructor's initialiser list, before any widget is built.
clsSection& SectionEngineTable(clsFrame& frame) {
    auto* table = dynamic_cast<clsSection*>(&frame.SSections());
    if (!table) RaiseError(ErrorNumber::ObjectNotSet, "The model has no section engine");
    return *table;
}

} // namespace

frmHoles::frmHoles(clsFrame& frame, platform::Prompter& prompter, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      frame_(frame), sections_(SectionEngineTable(frame)), prompter_(prompter),
      picture_(sections::SectionImage::FromTwips(3075, 3075)) {
    setObjectName("frmHoles");
    setWindowTitle("Отвори в сечението - mm");
    setProperty("Tag", "Tool");

    auto* ends = new QGroupBox("Край");
    ends->setObjectName("Frame1");
    auto* endsLayout = new QVBoxLayout(ends);
    const char* const endCaptions[2] = {"Първи възел", "Втори възел"};
    for (int end = 0; end < 2; ++end) {
        optEnd_[end] = new QRadioButton(endCaptions[end]);
        optEnd_[end]->setObjectName(QString("optEnd%1").arg(end));
        endsLayout->addWidget(optEnd_[end]);
        connect(optEnd_[end], &QRadioButton::clicked, this, [this, end] { EndClicked(end); });
    }
    // setChecked does not emit clicked, so EndClicked does not run here and the model's labels
    // stay as they are; Open sets them itself.
    optEnd_[0]->setChecked(true);

    auto* lblPic = new QLabel("Схема на напречното сечение");
    lblPic->setObjectName("lblPic");
    lblPic->setAlignment(Qt::AlignCenter);
    lblPic->setFrameShape(QFrame::Box);
    lblPic->setStyleSheet("QLabel { background: black; color: #f4f3ea; }");
    pcrDraw_ = new QLabel;
    pcrDraw_->setObjectName("pcrDraw");
    // The picture sets the width of the left column: the title above it and the text below it take
    // the same width.
    pcrDraw_->setFixedSize(picture_.Image().size());
    lblPic->setFixedWidth(pcrDraw_->width());
    // A long section name goes on to further lines rather than being cut.
    lblDraw_ = new WrappingLabel(kHint);
    lblDraw_->setObjectName("lblDraw");
    lblDraw_->setFixedWidth(pcrDraw_->width());

    // Web and flange frames: diameter and count with step buttons, spacing.
    const auto plate = [this](const char* name, const char* title, Box n, Box d, Box s,
                              const char* names[3]) {
        auto* frame = new QGroupBox(title);
        frame->setObjectName(name);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel("Диаметър"), 0, 0);
        // BuildBox has to come before StepButtons for the same box, because it fills boxes_, where
        // StepButtons looks up the name for its buttons.
        grid->addWidget(BuildBox(d, names[1], "10"), 0, 1);
        grid->addWidget(StepButtons(d, 10, 2, 6, 30), 0, 2);
        grid->addWidget(new QLabel("Брой"), 1, 0);
        grid->addWidget(BuildBox(n, names[0], "0"), 1, 1);
        grid->addWidget(StepButtons(n, 0, 1, 0, 20), 1, 2);
        grid->addWidget(new QLabel("Разстояние"), 2, 0);
        grid->addWidget(BuildBox(s, names[2], "20"), 2, 1);
        return frame;
    };
    const char* webNames[3] = {"txtNw", "txtDw", "txtSw"};
    const char* flangeNames[3] = {"txtNf", "txtDf", "txtSf"};
    QGroupBox* web = plate("fraWeb", "Стебло", kNw, kDw, kSw, webNames);
    QGroupBox* flanges = plate("fraFlange", "Фланшове", kNf, kDf, kSf, flangeNames);

    auto* cmdOK = new QToolButton;
    cmdOK->setObjectName("cmdOK");
    cmdOK->setIcon(shell::Picture("property-assign"));
    // The icon is 12 pixels smaller than the button, which leaves 6 pixels on each side.
    cmdOK->setIconSize(QSize(Pixels(675) - 12, Pixels(675) - 12));
    cmdOK->setFixedSize(Pixels(675), Pixels(675));
    cmdOK->setToolTip("Присвояване на елементи");
    connect(cmdOK, &QToolButton::clicked, this, [this] { Assign(); });
    auto* lblElements = new QLabel("Елементи");
    lblElements->setObjectName("lblElements");
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(cmdOK);
    okRow->addWidget(lblElements);
    okRow->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(ends);
    left->addWidget(lblPic);
    left->addWidget(pcrDraw_);
    left->addWidget(lblDraw_);
    auto* right = new QVBoxLayout;
    right->addWidget(web);
    right->addWidget(flanges);
    right->addLayout(okRow);
    right->addStretch();
    auto* body = new QHBoxLayout(this);
    body->addLayout(left);
    body->addLayout(right);
    // The window cannot be resized by hand but follows its layout, so it grows when lblDraw_ wraps
    // a long section name.
    body->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only after the boxes have their first texts, so the starting spacing of 20 stays
    // until the diameter is changed; from then on it is 2.5 times the diameter.
    connect(boxes_[kDw], &QLineEdit::textChanged, this, [this] { DiameterChanged(kDw, kSw); });
    connect(boxes_[kDf], &QLineEdit::textChanged, this, [this] { DiameterChanged(kDf, kSf); });
    for (Box box : {kNw, kSw, kNf, kSf})
        connect(boxes_[box], &QLineEdit::textChanged, this, [this] { DrawPreview(); });

    // The handler holds this, so the subscription must end before the window is gone. The token is
    // kept for that, and 0 means there is none.
    clickToken_ = frame_.Click.Subscribe(
        [this](int16_t, int32_t, int32_t element) { ElementClicked(element); });
    // No element has been clicked yet, so this first drawing shows the hint and the cross.
    DrawPreview();
}

frmHoles::~frmHoles() {
    // closeEvent may have ended the subscription and set the token to 0; frame_ is then left
    // alone, since the model may already be gone.
    if (clickToken_ != 0) frame_.Click.Unsubscribe(clickToken_);
}

QLineEdit* frmHoles::BuildBox(Box box, const char* name, const char* text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    edit->setFixedWidth(QFontMetrics(bold).horizontalAdvance("00000.0") + 12);
    // Sends the box's focus and key events through eventFilter, which finds the box again in
    // boxes_.
    edit->installEventFilter(this);
    boxes_[box] = edit;
    return edit;
}

// Up and down buttons beside a box: a step from the box's number, kept within
// low..high; a number typed into the box is not limited by them.
QWidget* frmHoles::StepButtons(Box box, double start, double step, double low, double high) {
    auto* buttons = new QWidget;
    auto* column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The positive sign comes first so that the up button lies above the down button.
    for (const double sign : {1.0, -1.0}) {
        auto* button = new QToolButton;
        button->setObjectName(boxes_[box]->objectName() + (sign > 0 ? "Up" : "Down"));
        button->setArrowType(sign > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(18, 11);
        connect(button, &QToolButton::clicked, this, [=, this] {
            const double now = Value(box).value_or(start);
            // The number is brought into the range before the step as well as after it. With 50
            // typed and a range of 6 to 30, down gives 28, not 30, and up gives 30. A box without
            // a readable number steps from start.
            const double next = std::clamp(std::clamp(now, low, high) + sign * step, low, high);
            // setText emits textChanged, so a step refreshes the preview just as typing does.
            boxes_[box]->setText(Q(sections::PlainNumberText(next)));
        });
        column->addWidget(button);
    }
    return buttons;
}

// The number in a box; nullopt when it is beyond any number.
std::optional<double> frmHoles::Value(Box box) const {
    try {
        return Functions::NumVal(boxes_[box]->text().toStdString());
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

// A count that fits the stored 32-bit count, a size that fits single
// precision.
bool frmHoles::Storable(Box box) const {
    const std::optional<double> v = Value(box);
    // The empty case is tested first because *v may only be read when there is a value; infinities
    // and NaN are refused too.
    if (!v || !std::isfinite(*v)) return false;
    if (IsCount(box)) {
        const double whole = std::nearbyint(*v);
        return whole >= INT32_MIN && whole <= INT32_MAX;
    }
    // The preview and Assign cast these values to float, and in C++ that cast is undefined for a
    // number outside the float range. Negative numbers pass, as only the size is tested.
    return std::abs(*v) <= FLT_MAX;
}

void frmHoles::ElementClicked(int32_t element) {
    Guard([&] {
        // Reset first, so an element number out of range or an element whose secType is not 1
        // leaves 0, which DrawPreview takes as no section to show.
        currentSection_ = 0;
        if (element >= 1 && element <= frame_.ElementCount()) {
            int32_t end1 = 0, end2 = 0, material = 0, section = 0, offset = 0;
            uint8_t type1 = 0, secType = 0;
            float winkler = 0, length = 0;
            frame_.GetElement(element, end1, end2, type1, material, section, offset, secType, winkler,
                              length);
            if (secType == 1) currentSection_ = section;
        }
        // Must come before Caption and DrawPreview, which use the section table without naming a
        // section.
        sections_.SetCurrent(currentSection_);
        // When currentSection_ is 0 this text does not last: DrawPreview replaces it with the hint
        // straight away.
        lblDraw_->setText(Q("Елемент " + std::to_string(element) + " - " + sections_.Caption()));
        DrawPreview();
    });
}

void frmHoles::DiameterChanged(Box diameter, Box spacing) {
    // Overwrites whatever spacing was typed: a diameter of 12 gives 30, an unreadable one gives 0.
    boxes_[spacing]->setText(Q(sections::PlainNumberText(Value(diameter).value_or(0) * 2.5)));
    // Called directly because setText emits nothing when the spacing text stays the same, for
    // example when it was 0 and is 0 again.
    DrawPreview();
}

// The clicked element's section with the holes of the boxes; a kind whose
// boxes the stored values cannot hold places none. Without a steel section,
// the hint and a cross over what the picture showed.
void frmHoles::DrawPreview() {
    Guard([&] {
        if (currentSection_ != 0) {
            // Web and flanges are judged apart, so a half-typed flange box removes the flange
            // holes but leaves those of the web. The dereferences rely on Storable having found a
            // value in all three boxes.
            const auto kind = [this](Box n, Box d, Box s) {
                const bool usable = Storable(n) && Storable(d) && Storable(s);
                return std::array<double, 3>{usable ? *Value(n) : 0, usable ? *Value(d) : 0,
                                             usable ? *Value(s) : 0};
            };
            const auto w = kind(kNw, kDw, kSw), f = kind(kNf, kDf, kSf);
            // Runs before Draw, which gets only the picture and takes the holes from the table.
            sections_.AddHoles(HoleRow::CountOf(w[0]), static_cast<float>(w[1]),
                               static_cast<float>(w[2]), HoleRow::CountOf(f[0]),
                               static_cast<float>(f[1]), static_cast<float>(f[2]));
            sections_.Draw(picture_);
        } else {
            lblDraw_->setText(kHint);
            const int w = picture_.ScaleWidth(), h = picture_.ScaleHeight();
            picture_.SetPen({0, 1, view::PenStyle::Solid});
            picture_.Line({0, 0}, {w, h});
            picture_.Line({w, 0}, {0, h});
        }
        ShowPicture();
    });
}

void frmHoles::EndClicked(int end) {
    Guard([&] {
        // 7 labels the elements with the data of the first end and 8 with that of the second, so
        // the view shows the end that Assign will write.
        frame_.ElementLabels = static_cast<uint8_t>(7 + end);
        frame_.Refresh();
    });
}

// The six values at the chosen end of every selected element; a count of 0
// or less stores 0 for its diameter and spacing. A box the stored values
// cannot hold is refused and nothing is stored.
void frmHoles::Assign() {
    Guard([&] {
        // All six boxes are checked before anything is written, including the diameter and spacing
        // of a plate whose count is 0. The first one refused is named by its index, so kBoxNames
        // must keep the order of the Box enum.
        for (int b = 0; b < kBoxes; ++b)
            if (!Storable(static_cast<Box>(b))) {
                prompter_.Warn(std::string("Невалидна стойност в полето \"") + kBoxNames[b] +
                                   "\": броят трябва да е цяло число, а размерите - крайни числа.",
                               windowTitle().toStdString());
                return;
            }
        EndHoles holes{};
        const auto put = [&](int at, Box n, Box d, Box s) {
            holes[at] = static_cast<float>(*Value(n));
            holes[at + 1] = holes[at] > 0 ? static_cast<float>(*Value(d)) : 0;
            holes[at + 2] = holes[at] > 0 ? static_cast<float>(*Value(s)) : 0;
        };
        // The web takes places 1 to 3 and the flanges 4 to 6, while place 0 stays zero. Count 4,
        // diameter 12 and spacing 30 for the web give 4, 12, 30; with count 0 the same boxes give
        // 0, 0, 0.
        put(1, kNw, kDw, kSw);
        put(4, kNf, kDf, kSf);
        // The undo copy must be taken before SetHoles changes the model. With nothing selected
        // there is nothing to undo, and the hook may be unset when the window was not made by
        // Open.
        if (::Rows(frame_.SelElements) > 0 && backUp_) backUp_();
        SetHoles(frame_, optEnd_[0]->isChecked() ? 0 : 1, holes);
        // Comes after SetHoles, which is given no list of elements and depends on the selection in
        // the frame.
        frame_.DeSelectAll();
        frame_.Refresh();
    });
}

void frmHoles::ShowPicture() {
    // The label keeps its own pixmap, so what is drawn into picture_ becomes visible only through
    // this call.
    pcrDraw_->setPixmap(QPixmap::fromImage(picture_.Image()));
}

void frmHoles::closeEvent(QCloseEvent* event) {
    // The preview put its holes into the model's section table, not into a copy, so they have to
    // be taken out when the window closes.
    Guard([&] { sections_.ClearHoles(); });
    // A window deleted on closing goes later, maybe after the model it
    // follows: it lets go of the model now.
    if (testAttribute(Qt::WA_DeleteOnClose) && clickToken_ != 0) {
        frame_.Click.Unsubscribe(clickToken_);
        // Keeps the destructor from unsubscribing a second time through a frame that may no longer
        // exist.
        clickToken_ = 0;
    }
    // QDialog's own closeEvent is not called: it would call reject, which here leads back to
    // close.
    event->accept();
}

// Esc closes the window the same way as its close box.
void frmHoles::reject() {
    // The base reject would bypass closeEvent, leaving the preview holes in the section table.
    close();
}

// A box that gets the focus selects its whole text; Enter in a box is the
// default button, OK.
bool frmHoles::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : boxes_) {
        if (watched != box) continue;
        if (event->type() == QEvent::FocusIn) {
            // Waits for the event loop, because a mouse press that gives the focus goes on to
            // place the cursor and would undo the selection. The focus may have moved on by then,
            // hence the second test.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus()) box->selectAll();
            });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Assign();
                // Stops the key here, so that neither the box nor the dialog acts on it again.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

frmHoles* frmHoles::Open(shell::frmDocument& document, platform::Prompter& prompter,
                         const std::function<void()>& resultsOff) {
    return Guard([&]() -> frmHoles* {
        clsFrame& frame = *document.Frame;
        // Skipped when AsLabels is 0, as no design results are being shown then.
        if (frame.AsLabels != 0 && resultsOff) resultsOff();
        // Done before the new window exists, so that it is not closed along with the others.
        document.Main().HideTools();
        auto* holes = new frmHoles(frame, prompter, &document.Main());
        // The hook holds the document by reference, so the document must still be there whenever
        // Assign runs.
        holes->BeforeAssign([&document] { document.BackUp(ekDesignMaterials); });
        holes->setAttribute(Qt::WA_DeleteOnClose);
        // The main window's children outlive the model; a window still open
        // when the program ends goes first.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, holes,
                         [holes] { delete holes; });
        holes->show();
        // Agrees with the first end being checked in a new window.
        frame.ElementLabels = 7;
        frame.Refresh();
        return holes;
    });
}

} // namespace quarnel::design
