#include "shell/frmStart.h"

#include "model/ErrorMessageText.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/PictureIconEngine.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarnel::shell {

namespace {

// The size of the title picture and of the new-task pictures, in
// device-independent pixels.
constexpr QSize TitleSize{440, 120};
constexpr int TaskPictureSize = 48;

// The three new tasks: key, tool tip, picture.
struct Task {
    const char* key;
    const char* toolTip;
    const char* picture;
};
constexpr Task Tasks[] = {
    {"Frame", "Анализ на самостоятелна равнинна рамка", ":/start/frame.svg"},
    {"Grid", "Анализ на самостоятелна гредоскара или плоча", ":/start/grid.svg"},
    {"Project", "Анализ на конструкцията на сграда", ":/start/project.svg"},
};

// A picture of fixed colours drawn sharp at the screen's pixel ratio.
QPixmap FixedPicture(const QString& file, QSize size, qreal ratio) {
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(file).render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// A caption of a part of the dialog: bold, on the dialog's darker band.
QLabel* Caption(const char* text, const char* name, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Mid);
    label->setMargin(2);
    return label;
}

} // namespace

frmStart::frmStart(frmMain& main)
    : QDialog(&main, Qt::Tool | Qt::FramelessWindowHint), main_(main) {
    setObjectName("frmStart");
    setProperty(TagProperty, ToolWindowTag);
    setModal(true);

    // Without a title bar the dialog draws its own edge.
    auto* edge = new QFrame(this);
    edge->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(edge);
    auto* rows = new QVBoxLayout(edge);
    rows->setContentsMargins(1, 1, 1, 6);
    rows->setSpacing(4);

    BuildTitle();
    rows->addWidget(findChild<QLabel*>("imgTitle"));

    rows->addWidget(Caption(" Нова задача", "lblNew", edge));
    tbr_ = new QToolBar(edge);
    tbr_->setObjectName("tbr");
    tbr_->setIconSize({TaskPictureSize, TaskPictureSize});
    tbr_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const Task& task : Tasks) {
        QAction* button = tbr_->addAction(QIcon(new PictureIconEngine(task.picture)), task.key);
        button->setProperty(KeyProperty, task.key);
        button->setToolTip(QString::fromUtf8(task.toolTip));
        const QString key = task.key;
        connect(button, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
    }
    // Building projects need the project window.
    tbr_->actions().back()->setEnabled(main_.Services().project != nullptr);
    // The picture buttons take the keyboard in turn (a toolbar's buttons do
    // not by themselves), the first new task first; a reader of the screen
    // names each by its tool tip.
    for (QAction* button : tbr_->actions())
        KeyboardButton(tbr_->widgetForAction(button), button->toolTip());
    auto* tasks = new QHBoxLayout;
    tasks->setContentsMargins(6, 0, 6, 0);
    tasks->addWidget(tbr_);
    tasks->addStretch(1);
    rows->addLayout(tasks);

    rows->addWidget(Caption(" Последни отваряни", "lblOpen", edge));
    lstFiles_ = new QListWidget(edge);
    lstFiles_->setObjectName("lstFiles");
    // A long path loses its middle, not its file name; its tip shows it whole.
    lstFiles_->setTextElideMode(Qt::ElideMiddle);
    lstFiles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstFiles_->installEventFilter(this);
    for (int k = 1; k <= frmMain::RecentFileCount; ++k) {
        const QAction* item = main_.RecentFileItem(k);
        if (!item->isVisible()) continue;
        const QString path = item->property(TagProperty).toString();
        lstFiles_->addItem(path);
        lstFiles_->item(lstFiles_->count() - 1)->setToolTip(path);
    }
    connect(lstFiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        lstFiles_->setToolTip("Отвори файл " + item->text());
    });
    connect(lstFiles_, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    cmdOpen_ = new QToolButton(edge);
    cmdOpen_->setObjectName("cmdOpen");
    cmdOpen_->setIcon(CommandIcon("OPEN"));
    cmdOpen_->setIconSize({32, 32});
    cmdOpen_->setToolTip("Търси файл от диска...");
    KeyboardButton(cmdOpen_, cmdOpen_->toolTip());
    connect(cmdOpen_, &QToolButton::clicked, this, [this] { cmdOpen_Click(); });
    auto* files = new QHBoxLayout;
    files->setContentsMargins(6, 0, 6, 0);
    files->addWidget(lstFiles_, 1);
    files->addWidget(cmdOpen_, 0, Qt::AlignTop);
    rows->addLayout(files);

    // Centred on the screen.
    adjustSize();
    if (const QScreen* display = main_.screen())
        move(display->availableGeometry().center() - rect().center());
}

void frmStart::BuildTitle() {
    auto* imgTitle = new QLabel(this);
    imgTitle->setObjectName("imgTitle");
    imgTitle->setFixedSize(TitleSize);
    imgTitle->setPixmap(FixedPicture(":/start/title.svg", TitleSize, devicePixelRatioF()));

    // The version over the picture's lower right corner, in the picture's ink.
    auto* lblQuarnel = new QLabel("версия " QUARNEL_VERSION, imgTitle);
    lblQuarnel->setObjectName("lblQuarnel");
    QPalette ink = lblQuarnel->palette();
    ink.setColor(QPalette::WindowText, QColor(PictureIconEngine::Ink));
    lblQuarnel->setPalette(ink);
    lblQuarnel->adjustSize();
    lblQuarnel->move(TitleSize.width() - lblQuarnel->width() - 10,
                     TitleSize.height() - lblQuarnel->height() - 8);

    // The close button in the top right corner.
    cmdExit_ = new QToolButton(imgTitle);
    cmdExit_->setObjectName("cmdExit");
    cmdExit_->setAutoRaise(true);
    cmdExit_->setIcon(QIcon(FixedPicture(":/start/close.svg", {16, 16}, devicePixelRatioF())));
    cmdExit_->setIconSize({16, 16});
    cmdExit_->adjustSize();
    cmdExit_->move(TitleSize.width() - cmdExit_->width() - 2, 2);
    KeyboardButton(cmdExit_, "Затвори");
    connect(cmdExit_, &QToolButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmStart::KeyboardButton(QWidget* button, const QString& name) {
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAccessibleName(name);
    button->installEventFilter(this);
}

void frmStart::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    tbr_->widgetForAction(tbr_->actions().front())->setFocus(Qt::ActiveWindowFocusReason);
}

void frmStart::Run(frmMain& main) {
    frmStart dialog(main);
    dialog.exec();
}

void frmStart::ToolbarClick(const QString& key) {
    Guard([&] {
        hide();
        if (key == "Frame" || key == "Grid") {
            kind_ = key == "Frame" ? 1 : 2;
            NewDocument();
        } else if (ProjectWindow* project = main_.Services().project) {
            project->Unload();
            if (!main_.Document().CloseDocument()) return;
            if (!main_.Project) project->CreateProject();
        }
    });
    accept();
}

void frmStart::NewDocument() {
    if (ProjectWindow* project = main_.Services().project) project->Unload();
    if (main_.Project) return;
    // The open document goes first, with its save question: Cancel keeps it
    // and ends the choice.
    frmDocument& document = main_.Document();
    if (!document.CloseDocument()) return;
    document.NewDocument(kind_);
}

void frmStart::OpenSelected() {
    Guard([&] {
        const QListWidgetItem* selected = lstFiles_->currentItem();
        if (selected == nullptr || !selected->isSelected()) return;
        const QString path = selected->text();
        accept();
        for (int k = 1; k <= frmMain::RecentFileCount; ++k) {
            const QAction* item = main_.RecentFileItem(k);
            if (item->isVisible() && item->property(TagProperty).toString() == path) {
                main_.mnuFileList_Click(k);
                return;
            }
        }
    });
}

void frmStart::cmdOpen_Click() {
    accept();
    main_.mnuFileOpen_Click();
}

void frmStart::cmdExit_Click() {
    QDialog::reject();
}

void frmStart::reject() {
    cmdExit_Click();
}

bool frmStart::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a selected line opens it, as the double click does; on a
    // button it is the button's click, as Space is.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == lstFiles_) {
                OpenSelected();
                return true;
            }
            if (auto* button = qobject_cast<QToolButton*>(watched)) {
                button->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quarnel::shell
