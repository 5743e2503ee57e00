#include "drawing/windows/frmDXFOut.h"

#include "drawing/ReinforcementEntry.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace quarnel::drawing {

namespace {

// The colours of the ten steps, from the smallest area to the largest.
constexpr std::array<QRgb, ColorScaleSteps> StepColours = {
    qRgb(0, 0, 255),    qRgb(6, 181, 255), qRgb(0, 255, 255),  qRgb(6, 255, 137), qRgb(0, 255, 0),
    qRgb(189, 255, 34), qRgb(255, 255, 0), qRgb(255, 201, 89), qRgb(255, 128, 0), qRgb(255, 0, 0)};

constexpr const char* ScaleFilter = "Цветна скала (*.clr)|*.clr";

// The dark grey of the entries and their labels.
const QColor StepBackground(64, 64, 64);

// Relative luminance of a colour on a screen (sRGB), 0 for black, 1 for white.
double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// A step's colour as a text on the dark grey: lightened towards white, its
// hue kept, until it reads as well as body text should (a contrast of 4.5).
QColor ReadableOnBackground(const QColor& colour) {
    const double background = Luminance(StepBackground);
    for (int percent = 0; percent < 100; percent += 5) {
        const double keep = 1 - percent / 100.0;
        const QColor lighter = QColor::fromRgbF(1 - keep * (1 - colour.redF()), 1 - keep * (1 - colour.greenF()),
                                                1 - keep * (1 - colour.blueF()));
        if ((Luminance(lighter) + 0.05) / (background + 0.05) >= 4.5) return lighter;
    }
    return Qt::white;
}

void SetColours(QWidget* widget, QPalette::ColorRole back, QPalette::ColorRole text,
                const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(back, StepBackground);
    palette.setColor(text, ReadableOnBackground(colour));
    widget->setPalette(palette);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The characters an entry takes: digits, ".", "/", "+", "d" and control keys.
bool Typeable(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.isEmpty() || text.at(0).unicode() < 32) return true;
    return text.size() == 1 && QString("./+d0123456789").contains(text.at(0));
}

QPushButton* Button(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setAutoDefault(false); // Enter moves between the entries
    return button;
}

} // namespace

frmDXFOut::frmDXFOut(platform::Prompter& prompter, std::string userStartScale,
                     std::string shippedStartScale, char decimalSeparator, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prompter_(prompter), userStartScale_(std::move(userStartScale)),
      decimalSeparator_(decimalSeparator) {
    setWindowTitle("Запис на DXF файл");
    setModal(true);
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    BuildControls();
    std::error_code error;
    LoadColorScale(std::filesystem::exists(userStartScale_, error) ? userStartScale_
                                                                   : shippedStartScale);
}

void frmDXFOut::BuildControls() {
    auto* columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetFixedSize);

    auto* settings = new QGroupBox(" Настройки ", this);
    auto* settingsRows = new QVBoxLayout(settings);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel("Височина на надписите", settings));
    txtTextSize_ = new QLineEdit("0.15", settings);
    txtTextSize_->setAlignment(Qt::AlignRight);
    txtTextSize_->setFixedWidth(60);
    sizeRow->addWidget(txtTextSize_);
    settingsRows->addLayout(sizeRow);
    chkAutoCAD_ = new QCheckBox("Отвори с AutoCAD", settings);
    settingsRows->addWidget(chkAutoCAD_);
    settingsRows->addStretch();
    okButton_ = Button("Продължи...", settings);
    auto* cancelButton = Button("Отказ", settings);
    settingsRows->addWidget(okButton_);
    settingsRows->addWidget(cancelButton);
    columns->addWidget(settings, 0, Qt::AlignTop);

    auto* scale = new QGroupBox(" Цветна скала на армировката ", this);
    auto* scaleRows = new QVBoxLayout(scale);
    auto* tip =
        new QLabel("   Въведете площи [cm2/m] на\n    армировъчни мрежи във възходящ ред.", scale);
    tip->setAutoFillBackground(true);
    tip->setStyleSheet("background-color: black; color: #c0c0c0; padding: 4px;");
    scaleRows->addWidget(tip);
    auto* grid = new QGridLayout;
    for (int i = 0; i < ColorScaleSteps; ++i) {
        const QColor colour = QColor::fromRgb(StepColours[i]);
        auto* square = new QFrame(scale);
        square->setObjectName(QString("shpColor%1").arg(i + 1));
        square->setFixedSize(18, 18);
        square->setFrameShape(QFrame::Box);
        square->setStyleSheet(QString("background-color: %1;").arg(colour.name()));
        txtAs_[i] = new QLineEdit(scale);
        txtAs_[i]->setObjectName(QString("txtAs%1").arg(i + 1));
        SetColours(txtAs_[i], QPalette::Base, QPalette::Text, colour);
        txtAs_[i]->setMinimumWidth(160);
        txtAs_[i]->installEventFilter(this);
        lblAs_[i] = new QLabel("0", scale);
        lblAs_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblAs_[i]->setMinimumWidth(60);
        lblAs_[i]->setObjectName(QString("lblAs%1").arg(i + 1));
        lblAs_[i]->setAutoFillBackground(true);
        lblAs_[i]->setContentsMargins(3, 0, 3, 0);
        SetColours(lblAs_[i], QPalette::Window, QPalette::WindowText, colour);
        grid->addWidget(square, i, 0);
        grid->addWidget(txtAs_[i], i, 1);
        grid->addWidget(lblAs_[i], i, 2);
    }
    scaleRows->addLayout(grid);
    scaleRows->addWidget(new QLabel("Възможни формати:\n"
                                    " \"5.65\" или \"5d12\" или \"d10/20\" или\n"
                                    "сума (горните разделени с \" + \")",
                                    scale));
    auto* buttons = new QGridLayout;
    QPushButton* read = Button("От файл...", scale);
    QPushButton* save = Button("Към файл...", scale);
    QPushButton* start = Button("Стартови", scale);
    QPushButton* clear = Button("Изчисти", scale);
    buttons->addWidget(read, 0, 0);
    buttons->addWidget(save, 0, 1);
    buttons->addWidget(start, 1, 0);
    buttons->addWidget(clear, 1, 1);
    scaleRows->addLayout(buttons);
    columns->addWidget(scale);

    connect(okButton_, &QPushButton::clicked, this, [this] {
        // The entry being edited is evaluated when it loses the focus.
        okButton_->setFocus();
        OK = true;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(read, &QPushButton::clicked, this, &frmDXFOut::ReadScale);
    connect(save, &QPushButton::clicked, this, &frmDXFOut::SaveScale);
    connect(start, &QPushButton::clicked, this, &frmDXFOut::SaveStartScale);
    connect(clear, &QPushButton::clicked, this, &frmDXFOut::ClearScale);
}

bool frmDXFOut::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < ColorScaleSteps; ++i) {
        if (watched != txtAs_[i]) continue;
        if (event->type() == QEvent::FocusOut) Evaluate(i + 1);
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            if (i + 1 < ColorScaleSteps)
                txtAs_[i + 1]->setFocus();
            else
                okButton_->setFocus();
            return true;
        }
        return !Typeable(key);
    }
    return QDialog::eventFilter(watched, event);
}

// Every way of closing but "Продължи..." (Esc, "Отказ", the close box) is a
// cancel.
void frmDXFOut::done(int result) {
    if (result != Accepted) OK = false;
    QDialog::done(result);
}

void frmDXFOut::Evaluate(int step) {
    const ReinforcementSum sum = ParseReinforcementSum(Entry(step)->text().toStdString());
    if (sum.outcome == ReinforcementSum::Outcome::TooManyTerms)
        prompter_.Warn("Повече от 10 събираеми.", windowTitle().toStdString());
    else if (sum.outcome == ReinforcementSum::Outcome::Failed)
        Global::PlainBox(sum.description);
    Area(step)->setText(Q(ReinforcementLabel(sum, decimalSeparator_)));
}

ColorScaleEntries frmDXFOut::Entries() const {
    ColorScaleEntries entries;
    for (int i = 0; i < ColorScaleSteps; ++i)
        entries[i] = txtAs_[i]->text().toStdString();
    return entries;
}

void frmDXFOut::LoadColorScale(const std::string& path) {
    ColorScaleEntries entries = Entries();
    const ColorScaleReading reading = drawing::LoadColorScale(path, entries);
    for (int i = 0; i < reading.lines; ++i) {
        txtAs_[i]->setText(Q(entries[i]));
        Evaluate(i + 1);
    }
    if (reading.failure) Global::Message(*reading.failure);
}

std::array<float, ColorScaleSteps> frmDXFOut::Thresholds() const {
    std::array<float, ColorScaleSteps> thresholds{};
    for (int i = 0; i < ColorScaleSteps; ++i)
        thresholds[i] = static_cast<float>(Functions::NumVal(lblAs_[i]->text().toStdString()));
    return thresholds;
}

double frmDXFOut::TextHeight() const {
    return Functions::NumVal(txtTextSize_->text().toStdString());
}

bool frmDXFOut::OpenWithCad() const {
    return chkAutoCAD_->isChecked();
}

void frmDXFOut::ReadScale() {
    const auto path = prompter_.OpenFileName({"Четене скала", ScaleFilter, "clr", ""});
    if (path) LoadColorScale(*path);
}

void frmDXFOut::SaveScale() {
    const auto path =
        prompter_.SaveFileName({"Запис скала", ScaleFilter, "clr", lastScaleName_, true});
    if (!path) return;
    lastScaleName_ = *path;
    if (const auto failure = SaveColorScale(*path, Entries())) Global::Message(*failure);
}

void frmDXFOut::SaveStartScale() {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(userStartScale_).parent_path(),
                                        error);
    if (const auto failure = SaveColorScale(userStartScale_, Entries())) Global::Message(*failure);
}

void frmDXFOut::ClearScale() {
    for (int i = 0; i < ColorScaleSteps; ++i) {
        txtAs_[i]->clear();
        lblAs_[i]->setText("0");
    }
}

} // namespace quarnel::drawing
