#include "shell/frmMain.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramSettings.h"
#include "platform/Prompter.h"
#include "shell/BusyWork.h"
#include "shell/CommandIcons.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/frmOutput.h"
#include "shell/Global.h"
#include "shell/MainToolbars.h"
#include "shell/ProjectFilePanel.h"
#include "shell/SectionPanel.h"
#include "shell/StatusPanels.h"
#include "shell/ThreeDPanel.h"
#include "shell/Twips.h"
#include "view/clsView.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace quarnel::shell {

namespace {

constexpr const char* SwitchOnProperty = "SwitchOn";
// The tip stored with a button (QAction shows its text in place of an empty one).
constexpr const char* OwnTipProperty = "OwnToolTip";

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The size of the toolbar pictures, in device-independent pixels.
constexpr int ButtonPictureSize = 24;

// A fixed toolbar whose buttons show their pictures only; the tool tip
// names the command.
void ShowPicturesOnly(QToolBar& toolbar) {
    toolbar.setMovable(false);
    toolbar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar.setIconSize({ButtonPictureSize, ButtonPictureSize});
}

} // namespace

frmMain::frmMain(ShellServices services) : services_(std::move(services)) {
    setObjectName("frmMain");
    setWindowTitle("Quarnel");
    BuildMenus();
    BuildToolbars();
    BuildLayout();
    BuildStatusBar();
    output_ = new frmOutput(this, *services_.prompter);
    output_->SetCommandHandler([this](const std::string& line) { document_->Command(line); });
    output_->SetCoordinateHandler(
        [this](float x, float y, long mode) { document_->View().MouseDown(x, y, mode); });
    output_->SetInputCommands(
        [this](const std::string& line) { return document_->UndoesPlateCorner(line); });
    output_->SetInputEnding([this] { return document_->View().EndInput(); },
                            [this] { return document_->View().CancelInput(); });
    output_->SetDocumentFocus([this] {
        if (document_->isVisible()) document_->View().setFocus();
    });
    previousSink_ = Global::SetMessageSink(output_);
    document_ = new frmDocument(*this);
    mdiArea_->addSubWindow(document_);
    document_->hide();
    if (services_.threeD) threeD_ = services_.threeD(*this);
    if (services_.project) services_.project->Attach(*this);
    ReadSettings();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // Only changes of the active window: the document operations activate
        // the window themselves. Another top-level window taking the focus
        // (the preview, a tool window) leaves the document active.
        if (window == nullptr && !isActiveWindow()) return;
        const bool toDocument = window == document_;
        if (toDocument != document_->IsActive()) {
            if (toDocument)
                document_->Form_Activate();
            else
                document_->Form_Deactivate();
        }
    });
    ApplyState(Frozen);
}

frmMain::~frmMain() {
    WriteSettings();
    // The child windows go with the main window: no activation events meanwhile.
    disconnect(mdiArea_, nullptr, this, nullptr);
    Global::SetMessageSink(previousSink_);
}

void frmMain::Initialize() {
    InitToolbars();
    // Without a window manager a maximised window keeps its size: give it the
    // screen's working area first.
    if (const QScreen* display = screen()) setGeometry(display->availableGeometry());
    showMaximized();
    PlaceCommandWindow();
    if (services_.startDialog) services_.startDialog(*this);
}

void frmMain::BuildMenus() {
    mnuFile_ = new QMenu("&Файл", this);
    menuBar()->addMenu(mnuFile_);
    QAction* mnuFileNew = mnuFile_->addAction("&Нов");
    mnuFileNew->setObjectName("mnuFileNew");
    mnuFileNew->setShortcut(QKeySequence("Ctrl+N"));
    connect(mnuFileNew, &QAction::triggered, this, [this] {
        if (!RefusedWhileBusy() && services_.startDialog) services_.startDialog(*this);
    });
    QAction* mnuFileOpen = mnuFile_->addAction("&Отвори");
    mnuFileOpen->setObjectName("mnuFileOpen");
    mnuFileOpen->setShortcut(QKeySequence("Ctrl+O"));
    connect(mnuFileOpen, &QAction::triggered, this, [this] {
        if (!RefusedWhileBusy()) mnuFileOpen_Click();
    });
    mnuFile_->addSeparator();
    for (int i = 0; i < 10; ++i) {
        mnuFileList_[i] = mnuFile_->addAction(QString());
        mnuFileList_[i]->setObjectName(QString("mnuFileList%1").arg(i + 1));
        mnuFileList_[i]->setVisible(false);
        connect(mnuFileList_[i], &QAction::triggered, this,
                [this, i] {
                    if (!RefusedWhileBusy()) mnuFileList_Click(i + 1);
                });
    }
    mnuFile_->addSeparator();
    QAction* mnuExit = mnuFile_->addAction("&Изход");
    mnuExit->setObjectName("mnuExit");
    connect(mnuExit, &QAction::triggered, this, [this] {
        if (!RefusedWhileBusy()) close();
    });
}

bool frmMain::RefusedWhileBusy() const {
    if (!BusyWork::Running()) return false;
    Global::Message(BusyRefusal);
    return true;
}

void frmMain::BuildToolbars() {
    for (const ToolbarSpec& spec : CommandToolbars()) {
        auto* toolbar = new QToolBar(Q(spec.objectName), this);
        toolbar->setObjectName(Q(spec.objectName));
        ShowPicturesOnly(*toolbar);
        QActionGroup* drawAs = nullptr;
        for (const ToolButtonSpec& button : spec.buttons) {
            if (button.key.empty()) {
                toolbar->addSeparator();
                continue;
            }
            const QString key = Q(button.key);
            // The text shows where the toolbar has no room for the button and
            // lists it in its "»" menu: the picture and what it does in
            // Bulgarian; a button without a tip of its own shows its key.
            const QString text = button.toolTip.empty() ? key : Q(button.toolTip);
            QAction* action = toolbar->addAction(CommandIcon(button.key), text);
            action->setProperty(KeyProperty, key);
            action->setProperty(TagProperty, Q(button.tag));
            action->setToolTip(Q(button.toolTip));
            action->setProperty(OwnTipProperty, Q(button.toolTip));
            if (key.startsWith("DRAWAS ")) {
                if (drawAs == nullptr) drawAs = new QActionGroup(toolbar);
                action->setCheckable(true);
                action->setChecked(key == "DRAWAS 0");
                drawAs->addAction(action);
            } else if (key == "SELECTION") {
                action->setCheckable(true);
            }
            const std::string command(button.key);
            connect(action, &QAction::triggered, this,
                    [this, command] { document_->Command(command); });
        }
        toolbars_.emplace(std::string(spec.key), toolbar);
    }

    tbrSnap_ = new QToolBar("tbrSnap", this);
    tbrSnap_->setObjectName("tbrSnap");
    ShowPicturesOnly(*tbrSnap_);
    tbrSnap_->setOrientation(Qt::Vertical);
    int number = 0;
    for (const SnapButtonSpec& snap : SnapButtons()) {
        const int button = ++number;
        QAction* action = tbrSnap_->addAction(CommandIcon(snap.key), Q(snap.key));
        action->setProperty(KeyProperty, Q(snap.key));
        action->setToolTip(Q(snap.toolTip));
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::triggered, this, [this, button] { SnapButtonClick(button); });
    }
    toolbars_.emplace("Snap", tbrSnap_);
}

void frmMain::BuildLayout() {
    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    pcrTop_ = new QWidget(central);
    pcrTop_->setObjectName("pcrTop");
    pcrTop_->setMinimumHeight(Pixels(this, 360));
    // The four toolbars of the strip, two to a row, so that every button
    // stays in sight on an ordinary screen.
    auto* top = new QVBoxLayout(pcrTop_);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    for (const auto& pair : {std::pair{"Main", "View"}, std::pair{"Modify", "Drawing"}}) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(Toolbar(pair.first));
        row->addWidget(Toolbar(pair.second));
        row->addStretch(1);
        top->addLayout(row);
    }
    // The section panel at the right end of the strip's first row.
    sections_ = new SectionPanel(*this, pcrTop_);
    qobject_cast<QHBoxLayout*>(top->itemAt(0)->layout())->addWidget(sections_);
    rows->addWidget(pcrTop_);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    pcrLeft_ = new QWidget(central);
    pcrLeft_->setObjectName("pcrLeft");
    pcrLeft_->setMinimumWidth(Pixels(this, 360));
    auto* left = new QVBoxLayout(pcrLeft_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    for (const char* key : {"Structure", "Model", "Design"}) {
        QToolBar* toolbar = Toolbar(key);
        toolbar->setOrientation(Qt::Vertical);
        left->addWidget(toolbar);
    }
    left->addStretch(1);
    middle->addWidget(pcrLeft_);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName("mdiArea");
    middle->addWidget(mdiArea_, 1);
    middle->addWidget(tbrSnap_);

    pcrViewControl_ = new ThreeDPanel(central);
    lstSelect_ = pcrViewControl_->lstSelect;
    middle->addWidget(pcrViewControl_);

    filePanel_ = new ProjectFilePanel(*this, central);
    pcrProject_ = filePanel_;
    lvFiles_ = filePanel_->lvFiles;
    middle->addWidget(pcrProject_);

    rows->addLayout(middle, 1);
    setCentralWidget(central);
}

void frmMain::BuildStatusBar() {
    QStatusBar* sbr = statusBar();
    sbr->setObjectName("sbr");
    for (const StatusPanelSpec& spec : StatusPanels()) {
        auto* panel = new QLabel(Q(spec.text), sbr);
        panel->setObjectName(QString("sbr") + Q(spec.key));
        panel->setToolTip(Q(spec.toolTip));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMargin(2);
        panel->installEventFilter(this);
        panel->setProperty(KeyProperty, Q(spec.key));
        sbr->addWidget(panel, spec.key == "Status" ? 1 : 0);
        panels_.emplace(std::string(spec.key), panel);
        if (spec.isSwitch) SetPanelSwitch(spec.key, true);
    }
    Panel("Coords")->setMinimumWidth(Pixels(this, 2400));
    simpleText_ = new QLabel(Q(SimpleStatusText), sbr);
    simpleText_->setObjectName("sbrSimpleText");
    sbr->addWidget(simpleText_, 1);
    simpleText_->hide();
}

void frmMain::InitToolbars() {
    for (const ToolbarSpec& spec : CommandToolbars()) {
        if (!spec.collected) continue;
        for (QAction* action : Toolbar(spec.key)->actions()) {
            const QString key = action->property(KeyProperty).toString();
            if (key.isEmpty()) continue;
            const QString tip = action->property(OwnTipProperty).toString();
            action->setToolTip(
                QString::fromStdString(ToolTipWithKey(tip.toStdString(), key.toStdString())));
            action->setProperty(OwnTipProperty, action->toolTip());
        }
    }
}

QToolBar* frmMain::Toolbar(std::string_view key) const {
    const auto found = toolbars_.find(key);
    return found == toolbars_.end() ? nullptr : found->second;
}

QAction* frmMain::Button(std::string_view toolbar, std::string_view key) const {
    const QToolBar* bar = Toolbar(toolbar);
    if (bar == nullptr) return nullptr;
    for (QAction* action : bar->actions())
        if (action->property(KeyProperty).toString() == Q(key)) return action;
    return nullptr;
}

QLabel* frmMain::Panel(std::string_view key) const {
    const auto found = panels_.find(key);
    return found == panels_.end() ? nullptr : found->second;
}

void frmMain::SetPanelText(std::string_view key, const std::string& text) {
    if (QLabel* panel = Panel(key)) panel->setText(QString::fromStdString(text));
}

void frmMain::SetPanelSwitch(std::string_view key, bool on) {
    QLabel* panel = Panel(key);
    if (panel == nullptr) return;
    panel->setProperty(SwitchOnProperty, on);
    panel->setFrameShadow(on ? QFrame::Sunken : QFrame::Raised);
    // Greyed, not disabled: an "off" panel still takes the click that turns it on.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText,
                     QApplication::palette().color(on ? QPalette::Active : QPalette::Disabled,
                                                   QPalette::WindowText));
    panel->setPalette(palette);
}

bool frmMain::PanelSwitchOn(std::string_view key) const {
    const QLabel* panel = Panel(key);
    return panel != nullptr && panel->property(SwitchOnProperty).toBool();
}

void frmMain::SetStatusSimple(bool simple) {
    statusSimple_ = simple;
    for (auto& [key, panel] : panels_)
        panel->setVisible(!simple);
    simpleText_->setVisible(simple);
}

void frmMain::PanelClick(std::string_view key) {
    if (key == "Grid" || key == "Snap" || key == "Ortho" || key == "OSnap") {
        document_->InvertDrawingAid(key);
        SetPanelSwitch(key, !PanelSwitchOn(key));
    } else if (key == "Layer") {
        document_->Command("layer");
    }
}

void frmMain::SnapButtonClick(int button) {
    const QList<QAction*> buttons = tbrSnap_->actions();
    const bool pressed = buttons[button - 1]->isChecked();
    if (button == 1) {
        for (int n = 2; n <= 9; ++n) {
            buttons[n - 1]->setChecked(pressed);
            document_->SetOsnapMode(n - 1, pressed);
        }
    } else {
        document_->SetOsnapMode(button - 1, pressed);
    }
}

void frmMain::ShowSections(bool area) {
    sections_->ShowSections(area);
}

void frmMain::HideSections() {
    sections_->HideSections();
}

void frmMain::Freeze() {
    ApplyState(Frozen);
}

void frmMain::ShowDocument() {
    if (state_ == DocumentState) {
        BringForward();
        return;
    }
    ApplyState(DocumentState);
}

void frmMain::ShowProject() {
    if (state_ != ProjectState) ApplyState(ProjectState);
}

void frmMain::Show3D() {
    if (state_ == ThreeDState) {
        BringForward();
        return;
    }
    ApplyState(ThreeDState);
}

void frmMain::ShowMenuBar(State state) {
    QMenuBar* bar = menuBar();
    for (QAction* item : bar->actions())
        bar->removeAction(item);
    if (state == DocumentState) {
        for (QAction* item : document_->MenuBarItems())
            bar->addAction(item);
    } else if (state == ThreeDState && threeD_ != nullptr) {
        for (QAction* item : threeD_->MenuBarItems())
            bar->addAction(item);
    } else {
        bar->addAction(mnuFile_->menuAction());
    }
}

void frmMain::ApplyState(State state) {
    HideTools();
    const bool document = state == DocumentState;
    const bool threeD = state == ThreeDState;
    // While the document window is active its own menu bar replaces the File menu.
    ShowMenuBar(state);
    if (document) output_->ShowNormal();
    output_->SetCommandMode(document);
    statusBar()->setVisible(document || threeD);
    SetStatusSimple(threeD);
    pcrTop_->setVisible(document);
    if (document) Toolbar("Main")->setVisible(true);
    pcrLeft_->setVisible(document);
    tbrSnap_->setVisible(document);
    pcrViewControl_->setVisible(threeD);
    pcrProject_->setVisible((document || state == ProjectState) && Project);
    // The message window keeps clear of the 3-D panel that now stands at the right.
    if ((threeD || (document && !commandWindowShown_)) && output_->isVisible()) PlaceCommandWindow();
    state_ = state;
    if (document || threeD) BringForward();
    // The command line stays over the document's main window, also where no
    // window manager keeps an owned window there.
    if (document) output_->raise();
    if (state == ProjectState) {
        for (int i = 0; i < lvFiles_->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = lvFiles_->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString() == "Project") lvFiles_->setCurrentItem(item);
        }
    }
}

void frmMain::BringForward() {
    if (!isVisible()) show();
    raise();
}

bool frmMain::HideTools() {
    bool closed = true;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isWindow() && widget->property(TagProperty).toString() == ToolWindowTag &&
            widget->isVisible() && !widget->close())
            closed = false;
    return closed;
}

void frmMain::CloseModelWindows() {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isWindow() && widget->property(ModelWindowProperty).toBool() &&
            widget->isVisible())
            widget->close();
}

void frmMain::ResizeSideLists(int heightTwips) {
    if (heightTwips > 3000) {
        int list = heightTwips - 1350;
        if (statusBar()->isVisible()) list -= Twips(this, statusBar()->height());
        if (list > 0) lvFiles_->setFixedHeight(Pixels(this, list));
    }
    if (heightTwips > 7000) lstSelect_->setFixedHeight(Pixels(this, heightTwips - 6950));
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ResizeSideLists(Twips(this, height()));
}

namespace {

using platform::ProgramSettings;

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

bool IsProjectFile(const std::string& file) {
    return file.size() >= 4 &&
           QString::fromStdString(file.substr(file.size() - 4)).toUpper() == ".DVK";
}

constexpr const char* RecentSection = "Resent files";

// The four templates of new documents: their keys in the settings, their
// files in the program's "template" folder and where the program holds them.
struct TemplateSetting {
    const char* key;
    const char* file;
    std::string* value;
};

std::array<TemplateSetting, 4> TemplateSettings() {
    return {{{"Frame", "template.dra", &Global::TemplateFrame},
             {"Plate", "template.dsk", &Global::TemplatePlate},
             {"VLS", "template.d00", &Global::TemplateVLS},
             {"Project", "template.dvk", &Global::TemplateProject}}};
}

} // namespace

void frmMain::ReadSettings() {
    Guard([&] {
        Global::PrecisionFormat = ProgramSettings::Read("Options", "Precision", "0.000");
        // The files that still exist close up to the top, in their order.
        recentFiles_.fill(std::string());
        std::size_t kept = 0;
        for (int k = 1; k <= RecentFileCount; ++k) {
            const std::string file = ProgramSettings::Read(RecentSection, std::to_string(k));
            if (FileExists(file)) recentFiles_[kept++] = file;
        }
        RebuildRecentItems();
        const std::string folder = platform::ProgramFolder() + "/template/";
        for (const TemplateSetting& setting : TemplateSettings()) {
            std::string path = ProgramSettings::Read("TemAreas", setting.key, folder + setting.file);
            if (!FileExists(path)) path.clear();
            *setting.value = path;
        }
    });
}

void frmMain::WriteSettings() const {
    Guard([&] {
        ProgramSettings::Write("Options", "Precision", Global::PrecisionFormat);
        for (int k = 1; k <= RecentFileCount; ++k)
            ProgramSettings::Write(RecentSection, std::to_string(k), recentFiles_[k - 1]);
        for (const TemplateSetting& setting : TemplateSettings())
            ProgramSettings::Write("TemAreas", setting.key, *setting.value);
    });
}

void frmMain::AddFileToList(const std::string& file) {
    Guard([&] {
        // Inside a building project only project files enter the list.
        if (Project && !IsProjectFile(file)) return;
        // The entries above the file's place (or all but the last, for a new
        // file) move down one; names in other letter cases are other files.
        const auto found = std::find(recentFiles_.begin(), recentFiles_.end(), file);
        const auto last = found == recentFiles_.end() ? recentFiles_.end() - 1 : found;
        std::move_backward(recentFiles_.begin(), last, last + 1);
        recentFiles_.front() = file;
        RebuildRecentItems();
    });
}

void frmMain::RebuildRecentItems() {
    int number = 0;
    for (int k = 1; k <= RecentFileCount; ++k) {
        const std::string& file = recentFiles_[k - 1];
        QAction* item = mnuFileList_[k - 1];
        const bool shown = FileExists(file);
        if (shown) {
            // "&" in a path is a letter of the path, not the item's hot key.
            item->setText(QString("&%1 %2").arg(++number).arg(Q(file).replace("&", "&&")));
            item->setProperty(TagProperty, Q(file));
        }
        item->setVisible(shown);
        if (QAction* twin = document_->MenuItem("mnuFileList(" + std::to_string(k) + ")")) {
            twin->setText(item->text());
            twin->setVisible(shown);
        }
    }
}

void frmMain::OpenFile(const std::string& file) {
    Guard([&] {
        // A file that cannot be read leaves the open document as it was; only
        // without one does the window go back to its empty state.
        const bool hadDocument = document_->Frame != nullptr;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        document_->showMaximized();
        const bool opened = document_->Files().FileOpen(file);
        QApplication::restoreOverrideCursor();
        if (opened) openFolder_ = std::filesystem::path(file).parent_path().string();
        if (!opened && !hadDocument) document_->QueryUnload(frmDocument::UserClosing);
    });
}

void frmMain::OpenChosen(const std::string& file) {
    // The tool windows go first, while their document is still there: one
    // with unsaved data asks about them (Yes stores them in that document,
    // before its own save question) and, cancelled, keeps everything open.
    if (!HideTools()) return;
    ProjectWindow* project = services_.project;
    if (IsProjectFile(file)) {
        if (project == nullptr) {
            Global::Message("Проектите на сгради не се отварят в тази версия.");
            return;
        }
        project->Unload();
        // Cancel of the open project's question keeps it.
        if (Project || !document_->CloseDocument()) return;
        // A project that could not be read is not replaced by a new one.
        if (project->FileOpen(file)) project->CreateProject();
        return;
    }
    if (project != nullptr) project->Unload();
    // The open document's save question may keep it; it is replaced only
    // once the new file has been read whole.
    if (document_->Frame && !document_->MayLeaveDocument()) return;
    if (!Project) OpenFile(file);
}

// The command window at the lower right of the view, left of the snap
// toolbar or the 3-D panel and above the status bar (shown or not yet),
// inside the screen.
void frmMain::PlaceCommandWindow() {
    QRect area = geometry();
    if (const QScreen* display = screen()) area = area.intersected(display->availableGeometry());
    const QRect frame = output_->frameGeometry();
    const QWidget* column = pcrViewControl_->isVisibleTo(this) ? static_cast<const QWidget*>(pcrViewControl_) : tbrSnap_;
    const int right = area.right() + 1 - column->sizeHint().width();
    const int bottom = area.bottom() + 1 - statusBar()->sizeHint().height();
    const QPoint corner(std::max(area.left(), right - frame.width()), std::max(area.top(), bottom - frame.height()));
    output_->move(corner + (output_->pos() - frame.topLeft()));
    // Its frame is known once it is shown: the first time it is, it is placed again.
    commandWindowShown_ = output_->isVisible();
}

PixelRect frmMain::CommandWindowOver(const QWidget& view) const {
    if (!output_->isVisible()) return {};
    const QRect covered = output_->frameGeometry().translated(-view.mapToGlobal(QPoint(0, 0)));
    return {covered.left(), covered.top(), covered.width(), covered.height()};
}

std::string frmMain::DocumentFolder() const {
    std::error_code error;
    for (const std::string& file : recentFiles_) {
        if (file.empty()) continue;
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        if (std::filesystem::is_directory(folder, error)) return folder.string();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents.toStdString();
    return QDir::homePath().toStdString();
}

void frmMain::mnuFileOpen_Click() {
    Guard([&] {
        platform::Prompter::FileDialog dialog;
        dialog.title = "Open";
        dialog.filter = "Проект (*.dvk)|*.dvk|Рамка (*.dra)|*.dra|Скара/Плоча (*.ds?)|*.ds?|"
                        "ВНК (*.d?" "?)|*.d?" "?|Всички файлове (*)|*"; // "??" split: no trigraph
        dialog.initialPath = openFolder_.empty() ? QDir::homePath().toStdString() : openFolder_;
        const auto chosen = services_.prompter->OpenFileName(dialog);
        if (!chosen || chosen->empty()) {
            if (!document_->isVisible()) output_->SetCommandMode(false);
            return;
        }
        openFolder_ = std::filesystem::path(*chosen).parent_path().string();
        OpenChosen(*chosen);
    });
}

void frmMain::mnuFileList_Click(int index) {
    Guard([&] {
        if (index < 1 || index > RecentFileCount || recentFiles_[index - 1].empty()) return;
        // A copy: opening the file moves the list's entries.
        const std::string file = recentFiles_[index - 1];
        OpenChosen(file);
    });
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (BusyWork::Running()) {
        event->ignore();
        return;
    }
    // The project's question comes first; its Cancel keeps the program running.
    if (Project && services_.project != nullptr) {
        services_.project->Unload();
        if (Project) {
            event->ignore();
            return;
        }
    }
    if (threeD_ != nullptr && threeD_->Visible() &&
        services_.prompter->Ask("Изход от програмата?", "Quarnel",
                                platform::Prompter::Buttons::YesNo) !=
            platform::Prompter::Answer::Yes) {
        event->ignore();
        return;
    }
    if (document_->QueryUnload(frmDocument::MainWindowClosing)) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const QString key = watched->property(KeyProperty).toString();
        if (!key.isEmpty() && panels_.contains(key.toStdString())) {
            PanelClick(key.toStdString());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quarnel::shell
