#include "shell/ProjectFilePanel.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Twips.h"
#include "view/clsView.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace quarnel::shell {

namespace {

// Twips.
constexpr int OpenWidth = 1455;
constexpr int NarrowWidth = 285;
constexpr int TickMilliseconds = 100;

const char* KindPicture(int kind) {
    switch (kind) {
    case 1:
        return ":/start/project.svg";
    case 2:
        return ":/start/grid.svg";
    default:
        return ":/start/frame.svg";
    }
}

std::string KeyOf(const QTreeWidgetItem& entry) {
    return entry.data(0, Qt::UserRole).toString().toStdString();
}

// The number in the last two characters of a text.
std::int32_t LastTwoDigits(const QString& text) {
    return static_cast<std::int32_t>(Functions::NumVal(text.right(2).toStdString()));
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(path), error);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

ProjectFilePanel::ProjectFilePanel(frmMain& main, QWidget* parent)
    : QWidget(parent), lblFiles(new QLabel("  Файлове", this)),
      cmdHideFiles(new QToolButton(this)), lvFiles(new QTreeWidget(this)), Timer(new QTimer(this)),
      main_(main) {
    setObjectName("pcrProject");
    lblFiles->setObjectName("lblFiles");
    cmdHideFiles->setObjectName("cmdHideFiles");
    cmdHideFiles->setToolTip("Закрепи или скривай списъка");
    lvFiles->setObjectName("lvFiles");
    lvFiles->setHeaderHidden(true);
    lvFiles->setRootIsDecorated(false);
    lvFiles->setMouseTracking(true);
    lvFiles->viewport()->installEventFilter(this);
    Timer->setObjectName("Timer");
    Timer->setInterval(TickMilliseconds);

    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(lblFiles, 1);
    heading->addWidget(cmdHideFiles);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(heading);
    column->addWidget(lvFiles, 1);
    // The main window sizes the list by its own height: the panel takes the
    // height its row has and never pushes the top strip.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);

    connect(cmdHideFiles, &QToolButton::clicked, this, [this] { cmdHideFiles_Click(); });
    connect(Timer, &QTimer::timeout, this, [this] { Timer_Tick(); });
    connect(lvFiles, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* entry) { lvFiles_ItemClick(entry); });
    ShowOpening();
}

QTreeWidgetItem* ProjectFilePanel::AddEntry(const std::string& key, const std::string& text,
                                        int kind) {
    auto* entry = new QTreeWidgetItem(lvFiles, {QString::fromStdString(text)});
    entry->setData(0, Qt::UserRole, QString::fromStdString(key));
    entry->setData(0, KindRole, kind);
    entry->setIcon(0, QIcon(KindPicture(kind)));
    ShowOpening();
    return entry;
}

int ProjectFilePanel::OpenPixels() const {
    // At least as wide as the longest entry needs in the desktop's font.
    int widest = 0;
    for (int i = 0; i < lvFiles->topLevelItemCount(); ++i)
        widest = std::max(widest,
                          lvFiles->fontMetrics().horizontalAdvance(lvFiles->topLevelItem(i)->text(0)));
    const int picture = lvFiles->style()->pixelMetric(QStyle::PM_SmallIconSize);
    // The picture, the gaps beside it and the text, the frame and a scroll bar.
    const int entries = picture + 12 + widest + 2 * lvFiles->frameWidth() +
                        lvFiles->verticalScrollBar()->sizeHint().width();
    return std::max(Pixels(this, OpenWidth), entries);
}

void ProjectFilePanel::ShowOpening() {
    setFixedWidth(opening_.Open() ? OpenPixels() : Pixels(this, NarrowWidth));
    cmdHideFiles->setText(opening_.Caption());
    if (opening_.TimerRunning() && !Timer->isActive()) Timer->start();
    if (!opening_.TimerRunning()) Timer->stop();
}

void ProjectFilePanel::cmdHideFiles_Click() {
    opening_.ClickHideFiles();
    ShowOpening();
}

void ProjectFilePanel::lvFiles_MouseMove() {
    Guard([&] {
        opening_.MouseMove();
        ShowOpening();
    });
}

void ProjectFilePanel::Timer_Tick() {
    Guard([&] {
        const bool wasOpen = opening_.Open();
        opening_.Tick();
        ShowOpening();
        // The strip shows narrowed at once.
        if (wasOpen && !opening_.Open())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void ProjectFilePanel::lvFiles_MouseUp() {
    frmDocument& document = main_.Document();
    if (document.isVisible()) document.View().setFocus(Qt::OtherFocusReason);
}

bool ProjectFilePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvFiles->viewport()) {
        if (event->type() == QEvent::MouseMove) lvFiles_MouseMove();
        // After the click has been handled.
        if (event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, this, [this] { lvFiles_MouseUp(); });
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectFilePanel::SelectEntry(const std::string& key) {
    for (int i = 0; i < lvFiles->topLevelItemCount(); ++i)
        if (KeyOf(*lvFiles->topLevelItem(i)) == key) lvFiles->setCurrentItem(lvFiles->topLevelItem(i));
}

void ProjectFilePanel::lvFiles_ItemClick(QTreeWidgetItem* entry) {
    if (entry == nullptr) return;
    try {
        OpenEntry(*entry);
    } catch (...) {
        const ProgramError error = CurrentError();
        Global::Message(std::to_string(error.Number()) + ": Failed loading " + KeyOf(*entry));
    }
}

void ProjectFilePanel::OpenEntry(QTreeWidgetItem& entry) {
    opening_.CloseNow();
    ShowOpening();
    ProjectWindow* project = main_.Services().project;
    if (project == nullptr) return;
    frmDocument& document = main_.Document();
    const std::string key = KeyOf(entry);
    const bool documentShown = document.isVisible();
    if (documentShown && document.View().InputWaiting()) {
        // A point, line or selection input runs: nothing changes.
        Global::Message("Стоп!Има текуща команда. Натиснете ESC.");
        SelectEntry(document.FileName);
        lvFiles->update();
        document.raise();
        return;
    }
    // The tool windows of the document shown go before it is saved and left;
    // one whose unsaved data the user keeps (Cancel) keeps the document.
    if (documentShown && !main_.HideTools()) {
        SelectEntry(document.FileName);
        return;
    }
    if (key == "Project") {
        if (documentShown) document.Files().FileSave(document.FileName);
        document.CloseDocument();
        project->Show();
        return;
    }
    if (documentShown)
        document.Files().FileSave(document.FileName);
    else if (project->Visible())
        project->FileSave(project->FileName());
    bool loaded = true;
    if (FileExists(key)) {
        loaded = document.Files().FileOpen(key);
    } else {
        // A file of the project not made yet: a new document of its kind,
        // saved under its path at once.
        document.Files().FileNew(entry.data(0, KindRole).toInt());
        document.Files().FileSave(key);
    }
    if (loaded) TakeProjectData(entry);
    SelectEntry(key);
    if (document.Frame) document.View().Regen();
    if (loaded) {
        main_.HideTools();
        document.SetForm();
        document.ShowActive();
    } else {
        document.CloseDocument();
        project->Show();
        SelectEntry("Project");
    }
}

void ProjectFilePanel::TakeProjectData(QTreeWidgetItem& entry) {
    frmDocument& document = main_.Document();
    const ProjectWindow& project = *main_.Services().project;
    document.Foundation = false;
    if (!document.Frame) return;
    clsFrame& frame = *document.Frame;
    if (document.StructureType() == 3) {
        project.GetLoadCasesCombos(frame);
        const std::int32_t n = LastTwoDigits(entry.data(0, Qt::UserRole).toString());
        frame.XVLS = project.GetXVLS(n);
        frame.YVLS = project.GetYVLS(n);
        frame.AngleVLS = project.GetAngleVLS(n);
    } else if (document.StructureType() == 2) {
        const std::int32_t plate = LastTwoDigits(entry.text(0));
        if (document.Mesher) document.Mesher->Hst = project.GetStoreyHeight(plate);
        if (EndsWith(document.FileName, "ds0")) document.Foundation = true;
    }
}

} // namespace quarnel::shell
