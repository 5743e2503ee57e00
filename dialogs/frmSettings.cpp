#include "dialogs/frmSettings.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ScreenCentre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quarnel::dialogs {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

// The colour buttons in their order: name, swatch, caption and the value.
struct ColourButton {
    const char* name;
    const char* swatch;
    const char* caption;
    view::Colour DocumentOptions::*value;
};
constexpr std::array<ColourButton, 8> ColourButtons{{
    {"cmdBackColor", "lnBack", "Фон", &DocumentOptions::BackColor},
    {"cmdGridColor", "lnGrid", "Мрежа", &DocumentOptions::GridColor},
    {"cmdWCSColor", "lnWCSColor", "К.С.", &DocumentOptions::WCSColor},
    {"cmdElements", "lnElements", "Елементи", &DocumentOptions::ElementColor},
    {"cmdOffsets", "lnOffsets", "БКЗ", &DocumentOptions::OffsetColor},
    {"cmdJoints", "lnJoints", "Възли", &DocumentOptions::JointColor},
    {"cmdSprings", "lnSprings", "Опори", &DocumentOptions::SupportColor},
    {"cmdLoads", "lnLoads", "Товари", &DocumentOptions::LoadColor},
}};

constexpr int Widths = 6; // the element line widths 1 to 6 pixels

QLabel* Caption(const char* text, QWidget* buddy) {
    auto* label = new QLabel(Q(text));
    label->setBuddy(buddy);
    return label;
}

// A button that Enter does not press: Enter is the default button's.
QPushButton* PlainButton(const char* name, const char* caption) {
    auto* button = new QPushButton(Q(caption));
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

void frmSettings::Run(shell::frmDocument& document) {
    Guard([&] {
        frmSettings dialog(document);
        dialog.Fill(CurrentOptions(document));
        dialog.exec();
    });
}

frmSettings::frmSettings(shell::frmDocument& document)
    : QDialog(&document.Main(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint |
                                    Qt::MSWindowsFixedSizeDialogHint),
      document_(document) {
    setObjectName("frmSettings");
    setWindowTitle(Q("Настройки"));
    setProperty(shell::TagProperty, shell::ToolWindowTag);

    cmbWidth_ = new QComboBox;
    cmbWidth_->setObjectName("cmbWidth");
    for (int width = 1; width <= Widths; ++width)
        cmbWidth_->addItem(QString::number(width));
    cmbPrecision_ = new QComboBox;
    cmbPrecision_->setObjectName("cmbPrecision");
    for (std::string_view mask : PrecisionMasks)
        cmbPrecision_->addItem(QString::fromUtf8(mask.data(), qsizetype(mask.size())));
    auto* lists = new QHBoxLayout;
    lists->addWidget(Caption("Дебелина елементи", cmbWidth_));
    lists->addWidget(cmbWidth_);
    lists->addSpacing(fontMetrics().horizontalAdvance("MM"));
    lists->addWidget(Caption("Формат на числата", cmbPrecision_));
    lists->addWidget(cmbPrecision_);
    lists->addStretch();

    chkAutoSection_ =
        AddCheckBox("chkAutoSection", "Автоматични сечения за плоча -              точност:");
    txtRound_ = AddNumberBox("txtRound");
    cmdOK_ = new QPushButton(shell::CommandIcon("SAVE"), Q("Запис"));
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    auto* last = new QHBoxLayout;
    last->addWidget(chkAutoSection_);
    last->addWidget(txtRound_);
    last->addStretch();
    last->addWidget(cmdOK_);

    auto* left = new QVBoxLayout;
    left->addWidget(BuildLimits());
    left->addWidget(BuildTools());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(BuildColours());
    right->addLayout(lists);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(BuildTemplates());
    layout->addLayout(last);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    shell::CentreOnScreen(*this, document.Main());
}

QLineEdit* frmSettings::AddNumberBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(fontMetrics().horizontalAdvance("0000000000"));
    return box;
}

QCheckBox* frmSettings::AddCheckBox(const char* name, const char* caption) {
    auto* box = new QCheckBox(Q(caption));
    box->setObjectName(name);
    return box;
}

QWidget* frmSettings::BuildLimits() {
    auto* frame = new QGroupBox(Q("Граници"));
    frame->setObjectName("fraLimits");
    txtLeft_ = AddNumberBox("txtLeft");
    txtRight_ = AddNumberBox("txtRight");
    txtDown_ = AddNumberBox("txtDown");
    txtTop_ = AddNumberBox("txtTop");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Caption("Ляво", txtLeft_), 0, 0);
    grid->addWidget(txtLeft_, 0, 1);
    grid->addWidget(Caption("Дясно", txtRight_), 0, 2);
    grid->addWidget(txtRight_, 0, 3);
    grid->addWidget(Caption("Долу", txtDown_), 1, 0);
    grid->addWidget(txtDown_, 1, 1);
    grid->addWidget(Caption("Горе", txtTop_), 1, 2);
    grid->addWidget(txtTop_, 1, 3);
    grid->setColumnStretch(4, 1);
    for (QLineEdit* box : {txtLeft_, txtRight_, txtDown_, txtTop_})
        box->installEventFilter(this);
    return frame;
}

QWidget* frmSettings::BuildTools() {
    auto* frame = new QGroupBox(Q("Графични инструменти"));
    frame->setObjectName("fraTools");
    chkGridOn_ = AddCheckBox("chkGridOn", "Мрежа - стъпка:");
    txtGridStepX_ = AddNumberBox("txtGridStepX");
    txtGridStepY_ = AddNumberBox("txtGridStepY");
    chkSnapOn_ = AddCheckBox("chkSnapOn", "Закръгляване - стъпка:");
    txtSnapStepX_ = AddNumberBox("txtSnapStepX");
    txtSnapStepY_ = AddNumberBox("txtSnapStepY");
    chkOrthoOn_ = AddCheckBox("chkOrthoOn", "Орто");
    chkOSnapOn_ = AddCheckBox("chkOSnapOn", "Магнит");
    chkWCSOn_ = AddCheckBox("chkWCSOn", "Коорд. сист.");
    chkWCSFollow_ = AddCheckBox("chkWCSFollow", "КС в (0,0)");

    auto* grid = new QGridLayout;
    const auto stepRow = [grid](int row, QCheckBox* box, QLineEdit* x, QLineEdit* y) {
        grid->addWidget(box, row, 0);
        grid->addWidget(Caption("по X", x), row, 1);
        grid->addWidget(x, row, 2);
        grid->addWidget(Caption("по Y", y), row, 3);
        grid->addWidget(y, row, 4);
    };
    stepRow(0, chkGridOn_, txtGridStepX_, txtGridStepY_);
    stepRow(1, chkSnapOn_, txtSnapStepX_, txtSnapStepY_);
    auto* flags = new QGridLayout;
    flags->addWidget(chkOrthoOn_, 0, 0);
    flags->addWidget(chkOSnapOn_, 0, 1);
    flags->addWidget(chkWCSOn_, 1, 0);
    flags->addWidget(chkWCSFollow_, 1, 1);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    layout->addLayout(flags);

    // Each switch enables its step boxes exactly while it is ticked.
    const auto enables = [this](QCheckBox* box, QLineEdit* x, QLineEdit* y) {
        connect(box, &QCheckBox::toggled, this, [x, y](bool on) {
            x->setEnabled(on);
            y->setEnabled(on);
        });
    };
    enables(chkGridOn_, txtGridStepX_, txtGridStepY_);
    enables(chkSnapOn_, txtSnapStepX_, txtSnapStepY_);
    // What is typed as the x step is the y step too: the grid's as it
    // stands, the snap's as the number it reads.
    connect(txtGridStepX_, &QLineEdit::textEdited, this,
            [this](const QString& text) { txtGridStepY_->setText(text); });
    connect(txtSnapStepX_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Guard([&] { txtSnapStepY_->setText(Q(NormalisedNumberText(S(text)))); });
    });
    for (QLineEdit* box : {txtGridStepX_, txtGridStepY_, txtSnapStepX_, txtSnapStepY_})
        box->installEventFilter(this);
    return frame;
}

QWidget* frmSettings::BuildColours() {
    auto* frame = new QGroupBox(Q("Цветове"));
    frame->setObjectName("fraColors");
    auto* grid = new QGridLayout(frame);
    const QSize swatch(fontMetrics().horizontalAdvance("MMM"), 5);
    for (std::size_t k = 0; k < ColourButtons.size(); ++k) {
        const ColourButton& spec = ColourButtons[k];
        QPushButton* button = PlainButton(spec.name, spec.caption);
        auto* line = new QFrame;
        line->setObjectName(spec.swatch);
        line->setFixedSize(swatch);
        line->setAutoFillBackground(true);
        swatches_[k] = line;
        const int row = static_cast<int>(k % 4), column = static_cast<int>(k / 4) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(line, row, column + 1);
        connect(button, &QPushButton::clicked, this, [this, k] { ChooseColour(k); });
    }
    return frame;
}

QWidget* frmSettings::BuildTemplates() {
    auto* frame = new QGroupBox(Q("Шаблони за създаване на нов файл"));
    frame->setObjectName("fraTemplates");
    auto* grid = new QGridLayout(frame);
    struct TemplateRow {
        const char* caption;
        const char* box;
        const char* button;
        TemplateKind kind;
        QLineEdit** field;
    };
    const TemplateRow rows[] = {
        {"Рамка", "txtTemplKIF", "cmdTemplKIF", TemplateKind::Frame, &txtTemplKIF_},
        {"Скара/плоча", "txtTemplZUP", "cmdTemplZUP", TemplateKind::Plate, &txtTemplZUP_},
        {"ВНК", "txtTemplVNK", "cmdTemplVNK", TemplateKind::BuildingFrame, &txtTemplVNK_},
        {"Проект", "txtTemplPRJ", "cmdTemplPRJ", TemplateKind::Project, &txtTemplPRJ_},
    };
    int row = 0;
    for (const TemplateRow& spec : rows) {
        auto* box = new QLineEdit;
        box->setObjectName(spec.box);
        box->setMinimumWidth(fontMetrics().horizontalAdvance(QString(48, 'M')));
        *spec.field = box;
        QPushButton* button = PlainButton(spec.button, "Избери...");
        const TemplateKind kind = spec.kind;
        connect(button, &QPushButton::clicked, this, [this, box, kind] { ChooseTemplate(box, kind); });
        grid->addWidget(Caption(spec.caption, box), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(button, row, 2);
        ++row;
    }
    return frame;
}

void frmSettings::Fill(const OptionValues& values) {
    Guard([&] {
        const DocumentOptions& d = values.document;
        if (d.GridOn) chkGridOn_->setChecked(true);
        txtGridStepX_->setText(Q(Functions::SingleText(d.GridStepX)));
        txtGridStepY_->setText(Q(Functions::SingleText(d.GridStepY)));
        if (d.SnapOn) chkSnapOn_->setChecked(true);
        if (d.OSnapOn) chkOSnapOn_->setChecked(true);
        if (d.OrthoOn) chkOrthoOn_->setChecked(true);
        if (d.WCSOn) chkWCSOn_->setChecked(true);
        if (d.WCSFollow) chkWCSFollow_->setChecked(true);
        txtSnapStepX_->setText(Q(PlainNumberText(d.SnapStepX)));
        txtSnapStepY_->setText(Q(PlainNumberText(d.SnapStepY)));
        txtDown_->setText(Q(Functions::SingleText(d.LimitBottom)));
        txtTop_->setText(Q(Functions::SingleText(d.LimitTop)));
        txtLeft_->setText(Q(Functions::SingleText(d.LimitLeft)));
        txtRight_->setText(Q(Functions::SingleText(d.LimitRight)));
        for (std::size_t k = 0; k < ColourButtons.size(); ++k)
            ShowSwatch(k, d.*ColourButtons[k].value);
        // A width the list does not hold shows none chosen.
        cmbWidth_->setCurrentIndex(d.Width >= 1 && d.Width <= Widths ? d.Width - 1 : -1);
        // The number format by the length of its mask.
        const ProgramOptions& p = values.program;
        cmbPrecision_->setCurrentIndex(PrecisionIndex(p.PrecisionFormat));
        txtTemplPRJ_->setText(Q(p.TemplateProject));
        txtTemplKIF_->setText(Q(p.TemplateFrame));
        txtTemplZUP_->setText(Q(p.TemplatePlate));
        txtTemplVNK_->setText(Q(p.TemplateVLS));
        chkAutoSection_->setChecked(d.AutoSections);
        txtRound_->setText(Q(Functions::SingleText(d.Round)));
    });
}

bool frmSettings::eventFilter(QObject* watched, QEvent* event) {
    // A number box that loses the focus to another control shows the number
    // it holds; moving to another window leaves it as typed.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                Guard([&] { box->setText(Q(NormalisedNumberText(S(box->text())))); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmSettings::ShowSwatch(std::size_t which, view::Colour colour) {
    colours_[which] = colour;
    QPalette palette = swatches_[which]->palette();
    palette.setColor(QPalette::Window,
                     QColor(view::RedOf(colour), view::GreenOf(colour), view::BlueOf(colour)));
    swatches_[which]->setPalette(palette);
}

void frmSettings::ChooseColour(std::size_t which) {
    Guard([&] {
        const std::optional<std::int32_t> chosen =
            document_.Main().Services().prompter->ChooseColour(
                colours_[which], std::string("Цвят - ") + ColourButtons[which].caption);
        if (chosen) ShowSwatch(which, *chosen);
    });
}

void frmSettings::ChooseTemplate(QLineEdit* box, TemplateKind kind) {
    Guard([&] {
        const std::string folder = platform::ProgramFolder() + "/template/";
        const std::string text = S(box->text());
        platform::Prompter::FileDialog dialog;
        dialog.title = "Избери шаблон";
        dialog.filter = TemplateFilter(kind);
        dialog.defaultExtension = S(box->text().right(3));
        // A bare name is proposed in the template folder, a path where it is.
        if (text.empty())
            dialog.initialPath = folder;
        else if (text.find('/') == std::string::npos)
            dialog.initialPath = folder + text;
        else
            dialog.initialPath = text;
        if (const auto chosen = document_.Main().Services().prompter->OpenFileName(dialog))
            box->setText(Q(*chosen));
    });
}

void frmSettings::Refuse(QWidget* control, const std::string& text) {
    document_.Main().Services().prompter->Warn(text + "\nНастройките не са записани.",
                                               "Настройки");
    control->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->selectAll();
}

std::optional<double> frmSettings::Number(const NumberBox& field) {
    const std::string text = S(field.box->text());
    std::optional<double> value;
    if (field.lenient) {
        try {
            value = Functions::NumVal(text);
        } catch (const ProgramError&) {
            // beyond a double: refused below
        }
    } else {
        value = BoxNumber(text);
        if (!value) {
            Refuse(field.box, "\"" + text + "\" в полето \"" + field.caption + "\" не е число.");
            return std::nullopt;
        }
    }
    if (!value || (field.single && !(std::fabs(*value) <= std::numeric_limits<float>::max()))) {
        Refuse(field.box, "\"" + text + "\" в полето \"" + field.caption + "\" е извън обхвата.");
        return std::nullopt;
    }
    return value;
}

std::optional<OptionValues> frmSettings::Values() {
    OptionValues values;
    ProgramOptions& p = values.program;
    p.PrecisionFormat = S(cmbPrecision_->currentText());
    p.TemplateFrame = S(txtTemplKIF_->text());
    p.TemplatePlate = S(txtTemplZUP_->text());
    p.TemplateVLS = S(txtTemplVNK_->text());
    p.TemplateProject = S(txtTemplPRJ_->text());

    DocumentOptions& d = values.document;
    d.GridOn = chkGridOn_->isChecked();
    d.SnapOn = chkSnapOn_->isChecked();
    d.OSnapOn = chkOSnapOn_->isChecked();
    d.OrthoOn = chkOrthoOn_->isChecked();
    d.WCSOn = chkWCSOn_->isChecked();
    d.WCSFollow = chkWCSFollow_->isChecked();
    // The numbers in the order they are applied, each where it goes.
    struct Target {
        NumberBox field;
        float* single;
        double* value;
    };
    const Target targets[] = {
        {{txtGridStepX_, "Мрежа - стъпка по X", true}, &d.GridStepX, nullptr},
        {{txtGridStepY_, "Мрежа - стъпка по Y", true}, &d.GridStepY, nullptr},
        {{txtSnapStepX_, "Закръгляване - стъпка по X", false}, nullptr, &d.SnapStepX},
        {{txtSnapStepY_, "Закръгляване - стъпка по Y", false}, nullptr, &d.SnapStepY},
        {{txtDown_, "Граници - Долу", true}, &d.LimitBottom, nullptr},
        {{txtTop_, "Граници - Горе", true}, &d.LimitTop, nullptr},
        {{txtLeft_, "Граници - Ляво", true}, &d.LimitLeft, nullptr},
        {{txtRight_, "Граници - Дясно", true}, &d.LimitRight, nullptr},
    };
    for (const Target& target : targets) {
        const std::optional<double> number = Number(target.field);
        if (!number) return std::nullopt;
        if (target.single != nullptr)
            *target.single = static_cast<float>(*number);
        else
            *target.value = *number;
    }
    for (std::size_t k = 0; k < ColourButtons.size(); ++k)
        d.*ColourButtons[k].value = colours_[k];
    if (cmbWidth_->currentIndex() < 0) {
        Refuse(cmbWidth_, "Изберете дебелина на елементите (от 1 до 6).");
        return std::nullopt;
    }
    d.Width = cmbWidth_->currentIndex() + 1;
    d.AutoSections = chkAutoSection_->isChecked();
    // The rounding reads as NumVal reads it: what is no number reads 0.
    const std::optional<double> rounding = Number({txtRound_, "точност", true, true});
    if (!rounding) return std::nullopt;
    d.Round = static_cast<float>(*rounding);
    return values;
}

void frmSettings::cmdOK_Click() {
    Guard([&] {
        // The box being edited shows its number before the values are read.
        if (QWidget* focused = focusWidget()) focused->clearFocus();
        QCoreApplication::processEvents();
        const std::optional<OptionValues> values = Values();
        if (!values) return;
        ApplyOptions(document_, *values);
        accept();
    });
}

} // namespace quarnel::dialogs
