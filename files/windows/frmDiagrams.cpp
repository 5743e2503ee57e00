#include "files/windows/frmDiagrams.h"

#include "files/windows/UpDownBox.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quarnel::files {

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

struct Caption {
    const char* caption;
    const char* tip;
};

// The kinds of view, by DisplayMode.
constexpr Caption KindCaptions[] = {
    {"O", "Недеформирана схема"}, {"Д", "Деформирана схема и премествания"},
    {"Р", "Реакции"},             {"M", "Огъващ момент"},
    {"N", "Осова сила"},          {"Q", "Напречна сила"},
};
// The displacement components, by ShowDisplacement.
constexpr Caption ComponentCaptions[] = {
    {"-", "Без стойност"},     {"TX", "Транслация по Х"}, {"TY", "Транслация по У"},
    {"RZ", "Транслация по Z"}, {"Общо", "Общо преместване"},
};
// A grillage's out-of-plane components and its torsion in place of the
// axial force.
constexpr const char* GrillageComponents[] = {"RX", "RY", "TZ"};
constexpr const char* GrillageTorsion = "T";

// The scale box in per cent: the arrows step it by 10 between 10 and 1000.
constexpr Stepping ScaleStepping{10, 10, 1000};

// Position and size of the window, twips.
constexpr int LeftTwips = 45, TopTwips = 1245, WidthTwips = 2565, HeightTwips = 7035;
// The graphical option buttons, twips.
constexpr int ButtonTwips = 375;

int Pixels(const QWidget& widget, int twips) {
    return twips * widget.logicalDpiX() / 1440;
}

QToolButton* OptionButton(const Caption& caption, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(Text(caption.caption));
    button->setToolTip(Text(caption.tip));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setStyleSheet("QToolButton { color: #0000ff; font-weight: bold; }"
                          "QToolButton:disabled { color: #808080; }");
    QFont font = button->font();
    font.setPointSizeF(9);
    font.setBold(true);
    button->setFont(font);
    const int side = Pixels(*button, ButtonTwips);
    button->setMinimumSize(side, side);
    return button;
}

// A framed group whose title is bold; a style sheet's font is not passed on,
// so its controls keep the window's font.
QGroupBox* Frame(const char* name, const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(Text(caption), parent);
    group->setObjectName(name);
    group->setStyleSheet("QGroupBox { font-weight: bold; }");
    return group;
}

} // namespace

frmDiagrams::frmDiagrams(clsFrame& frame, std::function<void(bool html)> postFile, QWidget* owner,
                         ResultsDisplay::Steps steps)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      frame_(frame), postFile_(std::move(postFile)), display_(frame, std::move(steps)) {
    setObjectName("frmDiagrams");
    setWindowTitle(Text("Резултати"));
    setProperty("Tag", "Tool");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    BuildControls();
    Connect();
    const QSize needed = sizeHint();
    setFixedSize(std::max(Pixels(*this, WidthTwips), needed.width()),
                 std::max(Pixels(*this, HeightTwips), needed.height()));
    if (owner != nullptr)
        move(owner->geometry().topLeft() +
             QPoint(Pixels(*this, LeftTwips), Pixels(*this, TopTwips)));
}

void frmDiagrams::BuildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    auto* fraItem = Frame("fraItem", " Чертай диаграма ", this);
    auto* items = new QHBoxLayout(fraItem);
    items->setSpacing(1);
    for (int i = 0; i < 6; ++i) {
        optItem_[i] = OptionButton(KindCaptions[i], QString("optItem%1").arg(i), fraItem);
        items->addWidget(optItem_[i]);
    }
    optItem_[0]->setChecked(true);
    column->addWidget(fraItem);

    auto* fraCases = Frame("fraCases", " Товарни състояния ", this);
    auto* cases = new QVBoxLayout(fraCases);
    lstCases_ = new QListWidget(fraCases);
    lstCases_->setObjectName("lstCases");
    lstCases_->setMinimumHeight(Pixels(*this, 2790) * 3 / 4);
    cases->addWidget(lstCases_);
    column->addWidget(fraCases, 1);

    auto* fraOptions = Frame("fraOptions", " Опции ", this);
    auto* options = new QGridLayout(fraOptions);
    options->setVerticalSpacing(2);
    auto* lblMaxLenght = new QLabel(Text(" Макс. ордината"), fraOptions);
    lblMaxLenght->setObjectName("lblMaxLenght");
    txtMaxLenght_ = new QLineEdit(Text("100"), fraOptions);
    txtMaxLenght_->setObjectName("txtMaxLenght");
    txtMaxLenght_->setAlignment(Qt::AlignCenter);
    txtMaxLenght_->setFrame(false);
    txtMaxLenght_->setStyleSheet("background-color: #f4f3ea;");
    txtMaxLenght_->setMaximumWidth(txtMaxLenght_->fontMetrics().horizontalAdvance("00000") + 8);
    auto* scale = new QHBoxLayout;
    scale->addWidget(lblMaxLenght);
    scale->addStretch();
    scale->addWidget(UpDownBox(txtMaxLenght_, "%", ScaleStepping, fraOptions));
    options->addLayout(scale, 0, 0, 1, 2);
    auto check = [fraOptions](QCheckBox*& box, const char* name, const char* caption) {
        box = new QCheckBox(Text(caption), fraOptions);
        box->setObjectName(name);
        return box;
    };
    options->addWidget(check(chkSelection_, "chkSelection", "Само маркирани"), 1, 0, 1, 2);
    options->addWidget(check(chkValues_, "chkValues", "Стойности"), 2, 0);
    options->addWidget(check(chkMeter_, "chkMeter", "За 1 m`"), 2, 1);
    options->addWidget(check(chkSpectrum_, "chkSpectrum", "Цветни"), 3, 0);
    chkMeter_->setEnabled(false);
    chkSpectrum_->setEnabled(false);
    column->addWidget(fraOptions);

    auto* fraDispl = Frame("fraDispl", " Премествания ", this);
    auto* displ = new QHBoxLayout(fraDispl);
    displ->setSpacing(1);
    for (int i = 0; i < 5; ++i) {
        optDisplView_[i] =
            OptionButton(ComponentCaptions[i], QString("optDisplView%1").arg(i), fraDispl);
        optDisplView_[i]->setEnabled(false);
        displ->addWidget(optDisplView_[i], i == 4 ? 2 : 1);
    }
    optDisplView_[0]->setChecked(true);
    column->addWidget(fraDispl);

    auto* fraFile = Frame("fraFile", " Файл", this);
    auto* file = new QHBoxLayout(fraFile);
    auto* cmdFileText = new QPushButton(Text("Текст"), fraFile);
    cmdFileText->setObjectName("cmdFileText");
    auto* cmdFileHTML = new QPushButton(Text("HTML"), fraFile);
    cmdFileHTML->setObjectName("cmdFileHTML");
    // The scale box applies its value as it is typed; Enter in it presses no
    // button of the window.
    for (QPushButton* button : {cmdFileText, cmdFileHTML})
        button->setAutoDefault(false);
    file->addWidget(cmdFileText);
    file->addWidget(cmdFileHTML);
    column->addWidget(fraFile);

    connect(cmdFileText, &QPushButton::clicked, this, [this] { Handle([&] { postFile_(false); }); });
    connect(cmdFileHTML, &QPushButton::clicked, this, [this] { Handle([&] { postFile_(true); }); });
}

template <class Handler> void frmDiagrams::Handle(Handler&& handler) {
    Guard(std::forward<Handler>(handler));
}

int32_t frmDiagrams::SelectedRow() const {
    // The selection changes before the current item follows it.
    const QList<QListWidgetItem*> selected = lstCases_->selectedItems();
    return selected.isEmpty() ? -1 : lstCases_->row(selected.front());
}

void frmDiagrams::Connect() {
    connect(lstCases_, &QListWidget::itemSelectionChanged, this,
            [this] { Handle([&] { display_.RowChosen(SelectedRow()); }); });
    connect(lstCases_, &QListWidget::itemChanged, this, [this] { Handle([&] { display_.Apply(); }); });
    for (int i = 0; i < 6; ++i)
        connect(optItem_[i], &QToolButton::toggled, this, [this, i](bool on) {
            if (on) Handle([&] { KindClicked(i); });
        });
    for (int i = 0; i < 5; ++i)
        connect(optDisplView_[i], &QToolButton::toggled, this, [this, i](bool on) {
            if (on) Handle([&] { display_.DisplacementChosen(i); });
        });
    connect(chkValues_, &QCheckBox::toggled, this,
            [this](bool on) { Handle([&] { ValuesClicked(on); }); });
    connect(chkMeter_, &QCheckBox::toggled, this,
            [this](bool on) { Handle([&] { display_.PerMetreSet(on); }); });
    connect(chkSpectrum_, &QCheckBox::toggled, this, [this](bool on) {
        if (chkSpectrum_->isEnabled()) Handle([&] { display_.ColourScaleSet(on); });
    });
    connect(chkSelection_, &QCheckBox::toggled, this,
            [this](bool on) { Handle([&] { SelectionClicked(on); }); });
    connect(txtMaxLenght_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Handle([&] { display_.ScaleTyped(text.toStdString()); });
    });
}

void frmDiagrams::Load() {
    loaded_ = true;
    lstCases_->clearSelection();
    // The component of the deflection: W in a grillage, V otherwise.
    optDisplView_[frame_.StructureType() == 2 ? 3 : 2]->setChecked(true);
    display_.RowChosen(SelectedRow());
    KindClicked(0);
    chkSpectrum_->setChecked(frame_.ShowColorScale);
}

void frmDiagrams::Display() {
    Handle([&] {
        display_.Filling = true;
        if (!loaded_) Load();
        if (frame_.StructureType() == 2) {
            for (int i = 0; i < 3; ++i)
                optDisplView_[i + 1]->setText(Text(GrillageComponents[i]));
            optItem_[4]->setText(Text(GrillageTorsion));
        }
        lstCases_->clear();
        const std::vector<std::string> names = frame_.GetPostCases();
        for (std::size_t r = 1; r < names.size(); ++r) {
            const std::string& name = names[r];
            // The solvers pad the names with blanks.
            auto* item = new QListWidgetItem(
                QString::fromStdString(name.substr(0, name.find('\t'))).trimmed(), lstCases_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        if (lstCases_->count() > 0) {
            lstCases_->setCurrentRow(0);
            lstCases_->item(0)->setCheckState(Qt::Checked);
        }
        if (frame_.DisplayMode >= 0 && frame_.DisplayMode <= 5)
            optItem_[frame_.DisplayMode]->setChecked(true);
        if (frame_.ShowDisplacement <= 4) optDisplView_[frame_.ShowDisplacement]->setChecked(true);
        frame_.DiagramValues = false;
        frame_.DiagramPerMeter = false;
        frame_.ShowSelection = false;
        display_.Filling = false;
        show();
    });
    display_.Filling = false;
}

void frmDiagrams::KindClicked(int32_t kind) {
    if (kind == 1) chkValues_->setChecked(true);
    display_.KindChosen(kind, SelectedRow());
    EnableDisplacementOptions();
}

void frmDiagrams::EnableDisplacementOptions() {
    const bool offered = display_.DisplacementOptionsOffered(chkValues_->isChecked());
    for (QToolButton* button : optDisplView_)
        button->setEnabled(offered);
    chkSpectrum_->setEnabled(offered);
}

void frmDiagrams::ValuesClicked(bool on) {
    chkMeter_->setEnabled(on);
    EnableDisplacementOptions();
    if (!on) optDisplView_[0]->setChecked(true);
    display_.ValuesSet(on);
}

void frmDiagrams::SelectionClicked(bool on) {
    display_.SelectionOnlySet(on);
}

void frmDiagrams::done(int result) {
    // Leaving the post-processor closes the window too: the model is
    // unloaded once.
    if (!unloaded_) {
        unloaded_ = true;
        Handle([&] { display_.Unload(); });
    }
    QDialog::done(result);
}

} // namespace quarnel::files
