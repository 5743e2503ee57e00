#include "shell/ThreeDPanel.h"

#include "shell/CommandIcons.h"
#include "shell/MainToolbars.h"
#include "shell/UpDown.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <string>

namespace quarnel::shell {

namespace {

// The buttons of the view toolbar, by key, with the command of the document
// window's toolbars whose picture and tool tip they share.
struct ViewButtonSpec {
    std::string_view key;
    std::string_view command;
};
constexpr ViewButtonSpec ViewButtons[] = {
    {"ZoomIn", "ZOOM IN"},         {"ZoomOut", "ZOOM OUT"}, {"ZoomWindow", "ZOOM WINDOW"},
    {"ZoomLimits", "ZOOM LIMITS"}, {"Pan", "RTPAN"},
};

// The step of the angles' up-down controls, degrees.
constexpr int AngleStep = 5;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view ToolTipOf(std::string_view command) {
    for (const ToolbarSpec& toolbar : CommandToolbars())
        for (const ToolButtonSpec& button : toolbar.buttons)
            if (button.key == command) return button.toolTip;
    return {};
}

template <class Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = Named(new QCheckBox(QString::fromUtf8(caption), parent), name);
    box->setChecked(checked);
    return box;
}

QLineEdit* Box(QWidget* parent, const char* name, int width) {
    auto* box = Named(new QLineEdit("0", parent), name);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    return Named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

QGroupBox* Section(QWidget* parent, const char* title) {
    return new QGroupBox(QString::fromUtf8(title), parent);
}

// The rows of a section, close together.
template <class Layout> Layout* Tight(Layout* layout) {
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    return layout;
}

} // namespace

ThreeDPanel::ThreeDPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pcrViewControl");
    // The main window sizes the group list by its own height; on a low
    // window the panel scrolls rather than making the window taller.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(2, 2, 2, 2);
    sections->setSpacing(2);
    sections->addWidget(ScreenSection());
    sections->addWidget(AnglesSection());
    sections->addWidget(LimitsSection());
    sections->addWidget(DrawSection(), 1);
    scroll->setWidget(content);
    setFixedWidth(content->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
}

QWidget* ThreeDPanel::ScreenSection() {
    QGroupBox* section = Section(this, " Екран");
    auto* rows = Tight(new QVBoxLayout(section));
    chkPerspective = Check(section, "chkPerspective", "Перспектива", true);
    rows->addWidget(chkPerspective);
    tbr3DView = Named(new QToolBar(section), "tbr3DView");
    tbr3DView->setIconSize({24, 24});
    tbr3DView->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ViewButtonSpec& spec : ViewButtons) {
        QAction* button = tbr3DView->addAction(CommandIcon(spec.command), Q(spec.key));
        button->setProperty(KeyProperty, Q(spec.key));
        button->setToolTip(Q(ToolTipOf(spec.command)));
        // ZoomWindow and Pan stay pressed while they wait for their input.
        button->setCheckable(spec.key == "ZoomWindow" || spec.key == "Pan");
    }
    rows->addWidget(tbr3DView);
    return section;
}

QWidget* ThreeDPanel::AnglesSection() {
    QGroupBox* section = Section(this, " Зрителен ъгъл");
    auto* grid = Tight(new QGridLayout(section));
    const auto angle = [&](int row, const char* caption, QLineEdit*& box, UpDown*& upDown,
                           const char* boxName, const char* upDownName) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), section), row, 0);
        box = Box(section, boxName, 48);
        grid->addWidget(box, row, 1);
        upDown = Named(new UpDown(*box, AngleStep, section), upDownName);
        grid->addWidget(upDown, row, 2);
    };
    angle(0, "От ос Х", txtAlpha, udAlpha, "txtAlpha", "udAlpha");
    angle(1, "От равнина ХУ", txtBeta, udBeta, "txtBeta", "udBeta");
    chkFit = Check(section, "chkFit", "Мащабирай при ротация", false);
    grid->addWidget(chkFit, 2, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    return section;
}

QWidget* ThreeDPanel::LimitsSection() {
    QGroupBox* section = Section(this, " Граници");
    auto* grid = Tight(new QGridLayout(section));
    grid->addWidget(new QLabel("Min", section), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel("Max", section), 0, 2, Qt::AlignHCenter);
    const auto row = [&](int at, const char* axis, QLineEdit*& min, QLineEdit*& max,
                         const char* minName, const char* maxName) {
        grid->addWidget(new QLabel(axis, section), at, 0);
        min = Box(section, minName, 60);
        max = Box(section, maxName, 60);
        grid->addWidget(min, at, 1);
        grid->addWidget(max, at, 2);
    };
    row(1, "X", txtXmin, txtXmax, "txtXmin", "txtXmax");
    row(2, "Y", txtYmin, txtYmax, "txtYmin", "txtYmax");
    row(3, "Z", txtZmin, txtZmax, "txtZmin", "txtZmax");
    cmdSetLimits = Button(section, "cmdSetLimits", "Смени");
    cmdResetLimits = Button(section, "cmdResetLimits", "Върни");
    grid->addWidget(cmdSetLimits, 4, 1);
    grid->addWidget(cmdResetLimits, 4, 2);
    return section;
}

QWidget* ThreeDPanel::DrawSection() {
    QGroupBox* section = Section(this, " Чертай");
    auto* rows = Tight(new QVBoxLayout(section));
    auto* switches = new QGridLayout;
    chkPoints = Check(section, "chkPoints", "Точки", false);
    chkLabels = Check(section, "chkLabels", "Надписи", false);
    chkLines = Check(section, "chkLines", "Линии", false);
    chkOutline = Check(section, "chkOutline", "Контури", false);
    chkShade = Check(section, "chkShade", "Сенки", true);
    int at = 0;
    for (QCheckBox* box : {chkPoints, chkLabels, chkLines, chkOutline, chkShade}) {
        switches->addWidget(box, at / 2, at % 2);
        ++at;
    }
    rows->addLayout(switches);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    cmd3DAll = Button(section, "cmd3DAll", "Всичко");
    cmd3DNone = Button(section, "cmd3DNone", "Нищо");
    cmd3DInvert = Button(section, "cmd3DInvert", "Обърни");
    cmd3DVLS = Button(section, "cmd3DVLS", "ВНК");
    cmd3DPlates = Button(section, "cmd3DPlates", "Плочи");
    cmd3DBeams = Button(section, "cmd3DBeams", "Греди");
    cmd3DColumns = Button(section, "cmd3DColumns", "Колони");
    at = 0;
    for (QPushButton* button :
         {cmd3DAll, cmd3DNone, cmd3DInvert, cmd3DVLS, cmd3DPlates, cmd3DBeams, cmd3DColumns}) {
        buttons->addWidget(button, at / 4, at % 4);
        ++at;
    }
    rows->addLayout(buttons);
    lstSelect = Named(new QListWidget(section), "lstSelect");
    rows->addWidget(lstSelect, 1);
    return section;
}

QAction* ThreeDPanel::ViewButton(std::string_view key) const {
    for (QAction* button : tbr3DView->actions())
        if (button->property(KeyProperty).toString() == Q(key)) return button;
    return nullptr;
}

} // namespace quarnel::shell
