/*
 * Holds the project window: its menus, toolbar, pages and grids, and the moves of data between
 * these and the project's data. FillAllPages writes the data into the controls and CommitTables
 * reads it back; a building command runs after such a commit. One grid at a time, the one in
 * Table, is served by the cell editor TableMan, and AttachTable must follow a change of Table.
 * Edits clear data_.Saved through Changed, except while filling_ is set. Closing settles unsaved
 * changes first, then the open document, then the archive.
 */
#include "project/windows/frmPirun.h"

#include "dialogs/FlexGrid.h"
#include "files/ProgramFolders.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"
#include "project/ProjectDocumentNames.h"
#include "project/ProjectTree.h"
#include "project/windows/BuildingProject.h"
#include "project/windows/CountUpDown.h"
#include "project/windows/PirunPages.h"
#include "platform/ProgramFolder.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ProjectFilePanel.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace quarnel::project {
namespace {

const Boundary kBoundary = Boundary::InClass("frmPirun");

QString U(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Text(const QLineEdit& box) {
    return box.text().toStdString();
}

// A number of a box or cell: the number its text begins with (a comma or a
// point the decimal sign), 0 when it begins with none.
float Number(const std::string& text) {
    return static_cast<float>(Functions::NumVal(text));
}

// A whole number of a box or cell: the number read, rounded half to even.
std::int32_t Whole(const std::string& text) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested on the
    // double, before the cast, because casting a value that does not fit into the integer is
    // undefined.
    const double value = std::nearbyint(Functions::NumVal(text));
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        RaiseError(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(value);
}

std::string Cell(const dialogs::FlexGrid& grid, int row, int col) {
    return grid.TextMatrix(row, col);
}

// Runs the program with the arguments (no shell between) and waits for it,
// the window's events pumped meanwhile; true when it ended with status 0.
bool RunWaiting(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A start that fails is reported and gives the same false as a bad exit status, so the caller
    // has one failure to handle.
    if (!process.waitForStarted()) {
        Global::Message("Програмата " + program.toStdString() + " не може да бъде стартирана.");
        return false;
    }
    // Waits in slices of 50 ms and lets the window repaint between them. User input is held back,
    // so no click or key starts another command while the program runs.
    while (!process.waitForFinished(50))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList Arguments(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

// Records are counted from 1 and entry 0 is left unused, so 3 records need 4 entries; a count of 0
// or less leaves entry 0 alone. Records already there keep their values when the vector grows.
template <class Records> void Resize(Records& records, std::int32_t count) {
    records.resize(static_cast<std::size_t>(std::max(count, 0)) + 1);
}

// The pages: number, tab key, tab text, menu item and its caption.
struct PageRow {
    const char* key;
    const char* tab;
    const char* item;
    const char* caption;
};
// Row 0 is a blank, so that the number of a page is its index here. The rows must stay in the
// order of the page numbers, which ShowPage and LoadKindClicked use directly.
const PageRow kPages[PirunPages::PageCount + 1] = {
    {"", "", "", ""},
    {"General", "Инфо и състояния", "mnuGeneral", "&Инфо и състояния"},
    {"Floors", "Етажи и генератор", "mnuFloors", "&Етажи и генератор"},
    {"VLS", "ВНК", "mnuVLS", "&ВНК"},
    {"Groups", "Групи(ядра)", "mnuGroups", "&Групи"},
    {"E", "Земетръс", "mnuEarthquake", "&Земетръс"},
    {"W", "Вятър", "mnuWind", "&Вятър"},
    {"T", "Температура", "mnuTemperature", "&Температура"},
};

// Gives 0 for a key that belongs to no page, and ShowPage refuses that number.
int PageOfKey(const std::string& key) {
    for (int i = 1; i <= PirunPages::PageCount; ++i)
        if (key == kPages[i].key) return i;
    return 0;
}

// The menu items below the page commands; each is enabled as its command is.
struct ItemRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
};
// BuildMenus looks up the menu by this title, so it must match one of the titles made there
// character for character. The names must match too, since kButtons, kCommands and the later
// wiring find the items by them.
const ItemRow kItems[] = {
    {"&Файл", "mnuFileNew", "&Нов", "Ctrl+N"},
    {"&Файл", "mnuFileSave", "&Запис", ""},
    {"Ст&арт", "mnuRunReadMasses", "Чети &инерционни характеристики", ""},
    {"Ст&арт", "mnuRunVLS", "Генератор на &модели на ВНК", ""},
    {"Ст&арт", "mnuRunLinks", "Генератор на &връзки", ""},
    {"Ст&арт", "mnuRunLoadVLS", "На&товарване плочи -> ВНК", ""},
    {"Ст&арт", "mnuRunColumnFile", "Чети усилия в колони", ""},
    {"Ст&арт", "mnuRunErrorCheck", "Проверка за грешки", ""},
    {"Ст&арт", "mnuRunSolutionMEZOR", "Анализ на &системата", ""},
    {"Ст&арт", "mnuRunSolutionVLS", "Анализ на отделните &ВНК", ""},
    {"Ст&арт", "mnuRunSolutionFile", "&Чети файл с резултати(*.pvk)", ""},
    {"Ст&арт", "mnuRunLoadFoundation", "Нат&оварване ВНК -> фундаменти", ""},
    {"Ст&арт", "mnuRunSolutionFoundation", "Анализ &фундаменти", ""},
    {"Ст&арт", "mnuRunRestoreFoundtation", "Възстанови фундамент", ""},
    {"Ст&арт", "mnuRunRestoreVLS", "Възстанови ВНК", ""},
    {"&Таблица", "mnuAdd", "&Нов ред", ""},
    {"&Таблица", "mnuDelete", "&Изтрий ред", ""},
    {"&Таблица", "mnuCopy", "&Копирай", ""},
    {"&Таблица", "mnuPaste", "&Постави", ""},
    {"&Помощ", "mnuHelp", "&Помощ", ""},
};

// The groups of the building commands, as BuildingCommands holds them.
enum class CommandGroup { None, Analysis, Results, Generators, Links, LoadTransfer, Foundation };

// A group whose pointer is null has nothing to carry its commands out, so SetBuildingCommands
// disables the menu items and buttons that belong to it.
bool Available(const BuildingCommands& commands, CommandGroup group) {
    switch (group) {
    case CommandGroup::None: return true;
    case CommandGroup::Analysis: return commands.Analysis != nullptr;
    case CommandGroup::Results: return commands.Results != nullptr;
    case CommandGroup::Generators: return commands.Generators != nullptr;
    case CommandGroup::Links: return commands.Links != nullptr;
    case CommandGroup::LoadTransfer: return commands.LoadTransfer != nullptr;
    case CommandGroup::Foundation: return commands.Foundation != nullptr;
    }
    return false;
}

// The buttons of tbrPirun in order: key, the menu item of the same command
// (its caption the tool tip), the tool tip of a button without one, and the
// group of the building commands that carries it out (None: the window's own).
struct ButtonRow {
    const char* key;
    const char* item;
    const char* tip;
    CommandGroup group;
};
// The keys must match those of the command table in BuildToolbar, where ButtonClick finds what to
// run; a key missing there makes its button do nothing.
const ButtonRow kButtons[] = {
    {"New", "mnuFileNew", "", CommandGroup::None},
    {"Open", "mnuFileOpen", "", CommandGroup::None},
    {"Save", "mnuFileSave", "", CommandGroup::None},
    {"Add", "mnuAdd", "", CommandGroup::None},
    {"Delete", "mnuDelete", "", CommandGroup::None},
    {"Copy", "mnuCopy", "", CommandGroup::None},
    {"Paste", "mnuPaste", "", CommandGroup::None},
    {"RunIhar", "mnuRunReadMasses", "", CommandGroup::Generators},
    {"RunVLS", "mnuRunVLS", "", CommandGroup::Generators},
    {"RunLinks", "mnuRunLinks", "", CommandGroup::Links},
    {"RunLoadVLS", "mnuRunLoadVLS", "", CommandGroup::LoadTransfer},
    {"RunColumns", "mnuRunColumnFile", "", CommandGroup::LoadTransfer},
    {"RunCheck", "mnuRunErrorCheck", "", CommandGroup::Analysis},
    {"3D", "mnu3D", "", CommandGroup::Results},
    {"Run", "", "Анализ на сградата", CommandGroup::Analysis},
    {"RunLoadFound", "mnuRunLoadFoundation", "", CommandGroup::Foundation},
    {"RunFound", "mnuRunSolutionFoundation", "", CommandGroup::Foundation},
};

// The building commands that have a menu item or a button of the pages but
// no toolbar button.
struct CommandRow {
    const char* item;
    CommandGroup group;
};
// The name of the item or button serves as the key of its command as well, unlike the short keys
// of the toolbar.
const CommandRow kCommands[] = {
    {"mnuRunSolutionMEZOR", CommandGroup::Analysis},
    {"mnuRunSolutionVLS", CommandGroup::Analysis},
    {"mnuRunSolutionFile", CommandGroup::Results},
    {"cmdRunGenerator", CommandGroup::Generators},
    {"cmdGenVLS", CommandGroup::Generators},
};

// The soil-group presets: the texts of Beta max, Beta 0, n, c, a and Beta min.
struct SoilRow {
    const char* texts[6];
};
// The order of the six texts must match the array of boxes in SoilClicked, which pairs the two by
// index.
const SoilRow kSoils[3] = {
    {{"2.5", "2.5", "1", "0", "0.9", "0.8"}},
    {{"2.5", "2.5", "1", "0", "1.2", "0.8"}},
    {{"2.5", "2.5", "1", "0", "1.6", "1"}},
};

// The highest counts of storeys, plates and VNK that TypedCount accepts; the lowest is 1 for all
// three.
constexpr int kStoreyMax = 50, kPlateMax = 15, kVlsMax = 99;

// The open project window, null when there is none. The constructor sets it; an accepted close
// clears it, or else the destructor.
frmPirun* current = nullptr;

// Sees the events of the whole program for the window: a key pressed in
// any of its controls, and the window's activation.
class WindowWatch final : public QObject {
public:
    // A child of the window it watches, so it is destroyed with that window and its filter ends
    // there too.
    WindowWatch(QWidget& window, std::function<void()> keyed, std::function<void()> activated)
        : QObject(&window), window_(window), keyed_(std::move(keyed)),
          activated_(std::move(activated)) {
        // Installed on the application and not on the window, because a key goes to the control
        // that has the focus, and a control that accepts it does not pass it on to the window.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        // A key that a control ignores travels on to its parents and is seen here again, so keyed_
        // may run several times for one press. What it does must bear repeating, as clearing a
        // flag does.
        if (event->type() == QEvent::KeyPress &&
            (widget == &window_ || window_.isAncestorOf(widget)))
            keyed_();
        // The window may lie in a frame of the main window's area, so the activation of its parent
        // counts as its own.
        if (event->type() == QEvent::WindowActivate &&
            (widget == &window_ || widget == window_.parentWidget()))
            activated_();
        // The watch only looks: returning false lets the event go on to its receiver.
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> keyed_, activated_;
};

} // namespace

frmPirun* frmPirun::Current() {
    return current;
}

// Gives back the window already open, or makes one in the main window's area, connects the
// building commands to it and leaves it hidden. CreateProject shows it once the project has a
// name.
frmPirun& frmPirun::Open(platform::Prompter& prompter, shell::frmMain& main) {
    if (current) return *current;
    auto* window = new frmPirun(prompter, &main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* frame = main.MdiArea()->addSubWindow(
        window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The frame takes its size from the window inside it, whose size the constructor fixes, so the
    // frame cannot be stretched either.
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Made after the constructor has finished, because it is given the whole window. Its commands
    // then enable the items and buttons that were built disabled.
    window->building_project_ = std::make_unique<BuildingProject>(*window, main, prompter);
    window->SetBuildingCommands(window->building_project_->Commands());
    window->hide();
    return *window;
}

frmPirun::frmPirun(platform::Prompter& prompter, shell::frmMain* main, QWidget* parent)
    : QWidget(parent), TableMan(prompter), prompter_(prompter), main_(main),
      store_(data_, *this, prompter) {
    // The store gets the outlines before anything can ask it to read or write a project.
    store_.Outlines = &Outlines;
    current = this;
    setObjectName("frmPirun");
    setWindowTitle(QString::fromUtf8("Проект"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    // Makes the toolbar as well, which is why tbrPirun_ can be put into the layout right after it.
    BuildMenus();
    layout->addWidget(tbrPirun_);

    auto* strip = new QWidget(this);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(shell::Pixels(this, 60), 2, shell::Pixels(this, 60),
                                    shell::Pixels(this, 60));
    stripLayout->setSpacing(0);
    tsPages_ = new QTabBar(strip);
    tsPages_->setObjectName("tsPages");
    tsPages_->setExpanding(false);
    tsPages_->setDrawBase(true);
    stripLayout->addWidget(tsPages_);
    auto* frame = new QWidget(strip);
    frame->setObjectName("PageFrame");
    stripLayout->addWidget(frame, 1);
    // The pages must exist before ConnectBuildingCommands searches them for its buttons and before
    // WatchChanges connects their controls.
    pages_ = std::make_unique<PirunPages>(*frame);
    ConnectBuildingCommands();
    // Sizes are given in twips, 1440 to the inch: at 96 dots an inch 7935 twips come to 529
    // pixels.
    strip->setFixedHeight(shell::Pixels(this, 7935));
    layout->addWidget(strip);

    // One edit box serves the grids of all pages. It is a child of the window and not of a page,
    // so hiding a page does not hide it and HidePages has to do that separately.
    txtEdit_ = new QLineEdit(this);
    txtEdit_->setObjectName("txtEdit");
    QPalette palette = txtEdit_->palette();
    palette.setColor(QPalette::Base, QColor(255, 250, 200));
    txtEdit_->setPalette(palette);
    txtEdit_->hide();

    setFixedSize(shell::Pixels(this, 11865), menuBar_->sizeHint().height() +
                                                 tbrPirun_->sizeHint().height() + strip->height());
    BuildTabs();
    WatchChanges();
    // The window previews every key: each one pressed in it marks the project
    // changed. On activation the main window shows the project's menus and
    // the File menu the main window's recent files.
    new WindowWatch(
        *this, [this] { Changed(); },
        [this] {
            Guard(
                [&] {
                    // The main window's own activation reaches every window
                    // in it: only the project window's own activation shows
                    // the project.
                    if (main_ && shown_ &&
                        main_->MdiArea()->activeSubWindow() == parentWidget())
                        main_->ShowProject();
                    CopyRecentFiles();
                },
                Boundary::InSub("Form_Activate"));
        });
    Load();
    // The archive and the restorer run their programs through these hooks, so both wait in
    // RunWaiting, with the window still repainting.
    Archive.Zip = [](const std::vector<std::string>& arguments) {
        return RunWaiting("zip", Arguments(arguments));
    };
    Restorer.RunScript = [](const std::string& script) {
        return RunWaiting("/bin/sh", {QString::fromStdString(script)});
    };
    // Without a main window this hook stays empty, which is why its callers test FillProjectTree
    // before they call it.
    if (main_)
        FillProjectTree = [this] {
            shell::ProjectFilePanel& panel = main_->FilePanel();
            panel.lvFiles->clear();
            // The tree is built anew on each call, so the current entry has to be chosen again: it
            // is the one of kind 1.
            for (const ProjectTreeEntry& entry : ProjectTreeEntries(data_)) {
                QTreeWidgetItem* item = panel.AddEntry(entry.Key, entry.Text, entry.Kind);
                if (entry.Kind == 1) panel.lvFiles->setCurrentItem(item);
            }
        };
}

frmPirun::~frmPirun() {
    // Another window may be the current one by now, since closeEvent gives up the place before
    // this window is destroyed.
    if (current == this) current = nullptr;
}

// ---- Building -------------------------------------------------------------

void frmPirun::BuildMenus() {
    std::map<std::string, QMenu*> menus;
    for (const char* title : {"&Файл", "Ст&арт", "&Страници", "&Таблица", "&Помощ"})
        menus[title] = menuBar_->addMenu(QString::fromUtf8(title));
    // An item made through this helper is entered in menuItems_ under its name, by which MenuItem
    // and the wiring below find it again. An empty shortcut text gives the item no shortcut.
    auto add = [&](const char* menu, const char* name, const char* caption, const char* keys) {
        QAction* item = menus[menu]->addAction(QString::fromUtf8(caption));
        item->setObjectName(name);
        if (*keys) item->setShortcut(QKeySequence(QString::fromUtf8(keys)));
        menuItems_[name] = item;
        return item;
    };
    // These items start disabled and are enabled where they get their commands: further down here,
    // in BuildToolbar or in SetBuildingCommands.
    for (const ItemRow& row : kItems)
        add(row.menu, row.name, row.caption, row.shortcut)->setEnabled(false);
    for (const char* name : {"mnuRunRestoreFoundtation", "mnuRunRestoreVLS"})
        menuItems_[name]->setEnabled(true);
    connect(menuItems_["mnuRunRestoreFoundtation"], &QAction::triggered, this,
            [this] { RestoreFoundation(); });
    connect(menuItems_["mnuRunRestoreVLS"], &QAction::triggered, this, [this] { RestoreVLS(); });

    // "&Отвори" and the recent files are the main window's.
    QMenu* file = menus["&Файл"];
    QAction* open = add("&Файл", "mnuFileOpen", "&Отвори", "Ctrl+O");
    // The helper has put Open at the end of the menu; inserting an action that the menu already
    // holds moves it, here to the place before Save.
    file->insertAction(menuItems_["mnuFileSave"], open);
    open->setEnabled(main_ != nullptr);
    connect(open, &QAction::triggered, this, [this] {
        if (main_) main_->mnuFileOpen_Click();
    });
    file->addSeparator();
    // Ten hidden slots without text are made once, and CopyRecentFiles fills and shows them as
    // needed. The slots are numbered from 1, the array from 0.
    for (int i = 1; i <= 10; ++i) {
        QAction* item = file->addAction(QString());
        item->setObjectName(QStringLiteral("mnuFileList%1").arg(i));
        item->setVisible(false);
        mnuFileList_[i - 1] = item;
        connect(item, &QAction::triggered, this, [this, i] {
            if (main_) main_->mnuFileList_Click(i);
        });
    }
    file->addSeparator();
    QAction* exit = add("&Файл", "mnuExit", "&Изход", "");
    exit->setEnabled(main_ != nullptr);
    connect(exit, &QAction::triggered, this, [this] { Exit(); });
    connect(menuItems_["mnuHelp"], &QAction::triggered, this, [this] { Help(); });
    menuItems_["mnuHelp"]->setEnabled(main_ != nullptr);
    tableMenu_ = menus["&Таблица"];
    // The main window's list may have changed since this window was last activated, so it is
    // copied again just before the menu opens.
    connect(file, &QMenu::aboutToShow, this, [this] { CopyRecentFiles(); });
    // The restore commands stand apart from the generators.
    menus["Ст&арт"]->insertSeparator(menuItems_["mnuRunRestoreFoundtation"]);

    for (int page = 1; page <= PirunPages::PageCount; ++page) {
        QAction* item = add("&Страници", kPages[page].item, kPages[page].caption, "");
        connect(item, &QAction::triggered, this, [this, page] { ShowPage(page); });
    }
    // These two pages have no tab yet either; LoadKindClicked adds the tab and enables the item
    // when their load is switched on. The earthquake page starts with both in place.
    menuItems_["mnuWind"]->setEnabled(false);
    menuItems_["mnuTemperature"]->setEnabled(false);
    menus["&Страници"]->addSeparator();
    // Must be made before BuildToolbar, whose 3D button looks this item up for its tool tip and
    // its connection.
    add("&Страници", "mnu3D", "&3D", "")->setEnabled(false);

    // The table buttons of the toolbar, switched as a grid takes and loses
    // the focus.
    BuildToolbar();
}

void frmPirun::BuildToolbar() {
    tbrPirun_ = new QToolBar(this);
    tbrPirun_->setObjectName("tbrPirun");
    tbrPirun_->setIconSize(QSize(24, 24));
    // What each key runs, for the toolbar, the menu items and the buttons of the pages alike. The
    // building commands go through RunBuilding, which commits the tables first and does nothing
    // while their group is missing. The names given to it are those under which an error is
    // reported.
    const std::map<std::string, std::function<void()>> table = {
        {"New", [this] { FileNew(); }},
        {"Open", [this] { if (main_) main_->mnuFileOpen_Click(); }},
        {"Save", [this] { FileSave(); }},
        {"Add", [this] { TableMan.Add(); }},
        {"Delete", [this] { TableMan.Remove(); }},
        {"Copy", [this] { TableMan.ClipboardCopy(); }},
        {"Paste", [this] { TableMan.ClipboardPaste(); }},
        {"RunIhar", [this] {
             RunBuilding(building_.Generators, "mnuRunReadMasses_Click",
                         [](GeneratorCommands& c) { c.ReadMasses(); });
         }},
        {"RunVLS", [this] {
             RunBuilding(building_.Generators, "mnuRunVLS_Click",
                         [](GeneratorCommands& c) { c.GenerateVLS(); });
         }},
        {"RunLinks", [this] { RunLinks(); }},
        {"RunLoadVLS", [this] {
             RunBuilding(building_.LoadTransfer, "mnuRunLoadVLS_Click",
                         [](LoadTransferCommands& c) { c.LoadVLSFromPlates(0); });
         }},
        {"RunColumns", [this] {
             RunBuilding(building_.LoadTransfer, "mnuRunColumnFile_Click",
                         [](LoadTransferCommands& c) { c.ShowColumnFile(); });
         }},
        {"RunCheck", [this] {
             RunBuilding(building_.Analysis, "mnuRunErrorCheck_Click",
                         [](AnalysisCommands& c) { c.CheckProject(); });
         }},
        {"3D", [this] {
             RunBuilding(building_.Results, "mnu3D_Click", [](ResultsCommands& c) { c.Show3D(); });
         }},
        {"Run", [this] { RunAnalysis(0); }},
        {"RunLoadFound", [this] {
             RunBuilding(building_.Foundation, "mnuRunLoadFoundation_Click",
                         [](FoundationCommands& c) { c.LoadFoundation(); });
         }},
        {"RunFound", [this] {
             RunBuilding(building_.Foundation, "mnuRunSolutionFoundation_Click",
                         [](FoundationCommands& c) { c.SolveFoundation(); });
         }},
        {"mnuRunSolutionMEZOR", [this] { RunAnalysis(1); }},
        {"mnuRunSolutionVLS", [this] { RunAnalysis(2); }},
        {"mnuRunSolutionFile", [this] {
             RunBuilding(building_.Results, "mnuRunSolutionFile_Click",
                         [](ResultsCommands& c) { c.ReadResultsFile(); });
         }},
        {"cmdRunGenerator", [this] {
             RunBuilding(building_.Generators, "cmdRunGenerator_Click",
                         [](GeneratorCommands& c) { c.RunGenerator(); });
         }},
        {"cmdGenVLS", [this] {
             RunBuilding(building_.Generators, "cmdGenVLS_Click",
                         [](GeneratorCommands& c) { c.GenerateStraightWalls(); });
         }},
    };
    buttonCommands_ = table;
    for (const ButtonRow& row : kButtons) {
        QAction* item = *row.item ? MenuItem(row.item) : nullptr;
        // The mnemonic sign is taken off a copy of the caption; the menu item keeps its own.
        QString tip = item ? item->text().remove('&') : QString::fromUtf8(row.tip);
        auto* button = new QAction(shell::Picture(shell::ProjectWindowPicture(row.key)), tip, this);
        button->setObjectName(QString::fromUtf8(row.key));
        button->setToolTip(tip);
        tbrPirun_->addAction(button);
        toolButtons_[row.key] = button;
        const std::string key = row.key;
        connect(button, &QAction::triggered, this, [this, key] { ButtonClick(key); });
        // The item runs the same command as its button. Open is left out because BuildMenus has
        // connected it already, and a second connection would run the command twice for one click.
        if (item && key != "Open")
            connect(item, &QAction::triggered, this, [this, key] { ButtonClick(key); });
        // A command of the building waits for SetBuildingCommands to tell whether its group is
        // there.
        if (row.group != CommandGroup::None) {
            button->setEnabled(false);
        } else if (key == "Add" || key == "Delete" || key == "Copy" || key == "Paste") {
            // The table buttons follow the grids' focus; the items always act
            // on the grid served.
            button->setEnabled(false);
            tableButtons_[key] = button;
            item->setEnabled(true);
        } else {
            // Save works without a main window, while New and Open are carried out by it.
            const bool enabled = key == "Save" || main_ != nullptr;
            button->setEnabled(enabled);
            item->setEnabled(enabled);
        }
        if (key == "Save" || key == "Paste") tbrPirun_->addSeparator();
    }
}

QAction* frmPirun::ToolbarButton(const std::string& key) const {
    const auto found = toolButtons_.find(key);
    return found == toolButtons_.end() ? nullptr : found->second;
}

// The toolbar, the menu items paired with it and the commands of kCommands come through here, so
// the window's own commands, which bring no Guard of their own, are covered by this one. A key
// without an entry is ignored.
void frmPirun::ButtonClick(const std::string& key) {
    const auto found = buttonCommands_.find(key);
    if (found == buttonCommands_.end()) return;
    Guard([&] { found->second(); }, Boundary::InSub("tbrPirun_ButtonClick"));
}

// A row names either a menu item or a push button of the pages. The menu is searched first, and a
// name not found there is taken to be a button, so a button of that name must exist.
void frmPirun::ConnectBuildingCommands() {
    for (const CommandRow& row : kCommands) {
        const std::string key = row.item;
        auto click = [this, key] { ButtonClick(key); };
        if (QAction* item = MenuItem(key))
            connect(item, &QAction::triggered, this, click);
        else
            connect(findChild<QPushButton*>(QString::fromUtf8(row.item)), &QPushButton::clicked, this,
                    click);
    }
}

// Replaces the whole set of command groups and brings the controls into line with it. A later call
// with a group missing therefore disables the controls of that group again.
void frmPirun::SetBuildingCommands(const BuildingCommands& commands) {
    building_ = commands;
    for (const ButtonRow& row : kButtons) {
        if (row.group == CommandGroup::None) continue;
        const bool available = Available(commands, row.group);
        toolButtons_[row.key]->setEnabled(available);
        if (*row.item) MenuItem(row.item)->setEnabled(available);
    }
    for (const CommandRow& row : kCommands) {
        const bool available = Available(commands, row.group);
        if (QAction* item = MenuItem(row.item))
            item->setEnabled(available);
        else
            findChild<QPushButton*>(QString::fromUtf8(row.item))->setEnabled(available);
    }
}

// Runs one command of a building group on committed data. The controls are read back first,
// because the command works from the project's data and not from what the pages show. A missing
// group ends the call before anything is read.
template <class Group, class Command>
void frmPirun::RunBuilding(Group* group, const char* name, const Command& command) {
    if (!group) return;
    Guard(
        [&] {
            CommitTables();
            command(*group);
        },
        Boundary::InSub(name));
}

void frmPirun::RunLinks() {
    RunBuilding(building_.Links, "mnuRunLinks_Click",
                [](LinksCommands& c) { c.GenerateLinks(0); });
}

// The mode tells which control was used: 0 is the toolbar's Run button, 1 is mnuRunSolutionMEZOR
// and 2 is mnuRunSolutionVLS.
void frmPirun::RunAnalysis(int mode) {
    RunBuilding(building_.Analysis, "RunAnalysis",
                [mode](AnalysisCommands& c) { c.RunAnalysis(mode); });
}

const BuildingCommands& frmPirun::Building() const {
    return building_;
}

void frmPirun::FileNew() {
    // Starting a project is left to the main window's start dialog; without a main window or
    // without that service nothing happens.
    if (main_ && main_->Services().startDialog) main_->Services().startDialog(*main_);
}

void frmPirun::FileSave() {
    store_.FileSave(data_.FileName);
}

void frmPirun::Exit() {
    // The main window's own closing: the project's question and archive,
    // then the document's question.
    if (main_) main_->close();
}

void frmPirun::Help() {
    if (main_ && main_->Services().openAppFile)
        main_->Services().openAppFile("Acrord32.exe", platform::ProgramFolder() + "/help.pdf");
}

void frmPirun::SoilClicked(int index) {
    Guard(
        [&] {
            if (index < 0 || index > 2) return;
            PirunPages& p = *pages_;
            // The boxes stand in the order of the texts in kSoils. Writing them with setText does
            // not send textEdited, so the change has to be announced by the call of Changed below.
            QLineEdit* boxes[] = {p.txtBetaMax, p.txtBeta0, p.txtN, p.txtC, p.txtA, p.txtBetaMin};
            for (int i = 0; i < 6; ++i)
                boxes[i]->setText(QString::fromUtf8(kSoils[index].texts[i]));
            Changed();
        },
        Boundary::InSub("cmdSoil_Click"));
}

void frmPirun::FoundationClicked() {
    Guard(
        [&] {
            const bool foundation = pages_->chkFoundation->isChecked();
            // The tree is rebuilt only when the flag really changes. The unsaved mark is not set
            // here, because WatchChanges connects Changed to the same click.
            if (foundation == data_.Foundation) return;
            data_.Foundation = foundation;
            if (FillProjectTree) FillProjectTree();
        },
        Boundary::InSub("chkFoundation_Click"));
}

void frmPirun::BuildTabs() {
    // The first five pages have a tab from the start. Those of wind and temperature are added by
    // LoadKindClicked, which can also take the earthquake's away.
    for (int page = 1; page <= 5; ++page) {
        const int index = tsPages_->addTab(QString::fromUtf8(kPages[page].tab));
        // The key is kept with the tab because its position is no guide to the page: with the
        // earthquake off, the wind tab takes the place the earthquake tab had.
        tsPages_->setTabData(index, QString::fromUtf8(kPages[page].key));
    }
    // Connected after the tabs are added, since the strip makes the first tab current by itself
    // and that must not count as a click.
    connect(tsPages_, &QTabBar::currentChanged, this, [this] { TabClicked(); });
}

void frmPirun::CopyRecentFiles() {
    if (!main_) return;
    for (int i = 1; i <= 10; ++i) {
        // Text and visibility are copied slot by slot, and a click is passed on by its number, so
        // slot i here must stay slot i of the main window.
        const QAction* theirs = main_->RecentFileItem(i);
        mnuFileList_[i - 1]->setText(theirs->text());
        mnuFileList_[i - 1]->setVisible(theirs->isVisible());
    }
}

// Every control that holds project data tells of a change made through it;
// the controls of the generators' options are not the project's.
void frmPirun::WatchChanges() {
    PirunPages& p = *pages_;
    // textEdited is sent when the user edits the text but not by setText, so filling the pages
    // does not mark the project changed through these boxes.
    for (QLineEdit* box : {p.txtShifur,   p.txtObect,   p.txtPodobect, p.txtZadacha, p.txtData,
                           p.txtKTK,      p.txtDamping, p.txtNStoreys, p.txtNPlates, p.txtNVLS,
                           p.txtNColumns, p.txtLevel,   p.txtE,        p.txtni,      p.txtAlfa,
                           p.txtValue,    p.txtR,       p.txtKc,       p.txtBetaMin, p.txtBetaMax,
                           p.txtA,        p.txtN,       p.txtC,        p.txtBeta0,   p.txtT1})
        connect(box, &QLineEdit::textEdited, this, [this] { Changed(); });
    // The material of the VNK is kept as its three texts.
    connect(p.txtE, &QLineEdit::textEdited, this,
            [this] { data_.ElasticityText = Text(*pages_->txtE); });
    connect(p.txtni, &QLineEdit::textEdited, this,
            [this] { data_.PoissonText = Text(*pages_->txtni); });
    connect(p.txtAlfa, &QLineEdit::textEdited, this,
            [this] { data_.ExpansionText = Text(*pages_->txtAlfa); });

    for (QCheckBox* box : {p.chkE, p.chkW, p.chkT, p.chkFoundation})
        connect(box, &QCheckBox::clicked, this, [this] { Changed(); });
    // toggled is sent also when the program sets a box, unlike clicked. Filling the general page
    // thus adds or removes the pages of the loads, while the unsaved mark above follows the user's
    // clicks.
    const std::pair<QCheckBox*, char> kinds[] = {{p.chkE, 'E'}, {p.chkW, 'W'}, {p.chkT, 'T'}};
    for (const auto& [box, kind] : kinds)
        connect(box, &QCheckBox::toggled, this, [this, kind = kind] { LoadKindClicked(kind); });
    for (int i = 1; i <= 3; ++i)
        connect(p.optUnits[i], &QRadioButton::clicked, this, [this, i] { UnitsClicked(i); });

    // The count fields: Enter acts as leaving them, and so does a step of
    // their arrows.
    const std::pair<QLineEdit*, void (frmPirun::*)()> counts[] = {
        {p.txtNStoreys, &frmPirun::NStoreysLeft},
        {p.txtNPlates, &frmPirun::NPlatesLeft},
        {p.txtNVLS, &frmPirun::NVLSLeft}};
    for (const auto& [box, left] : counts) {
        // The filter lets eventFilter turn the loss of focus into the same call. Leaving the field
        // after Enter then calls the handler a second time, which returns early because the count
        // has not changed.
        box->installEventFilter(this);
        connect(box, &QLineEdit::returnPressed, this, left);
    }
    connect(p.UpDownNStoreys, &CountUpDown::Changed, this, &frmPirun::NStoreysLeft);
    connect(p.UpDownNPlates, &CountUpDown::Changed, this, &frmPirun::NPlatesLeft);
    connect(p.UpDownNVLS, &CountUpDown::Changed, this, &frmPirun::NVLSLeft);
    for (CountUpDown* arrows :
         {p.UpDownNStoreys, p.UpDownNPlates, p.UpDownNVLS, p.UpDownNColumns, p.upDownModes})
        connect(arrows, &CountUpDown::Changed, this, [this] { Changed(); });

    for (int i = 0; i < 3; ++i)
        connect(p.cmdSoil[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { SoilClicked(i); });
    connect(p.chkFoundation, &QCheckBox::clicked, this, [this] { FoundationClicked(); });

    // The groups of the Groups page.
    connect(p.cmdAddGroup, &QPushButton::clicked, this, [this] { AddGroup(); });
    connect(p.cmdDeleteGroup, &QPushButton::clicked, this, [this] { DeleteGroup(); });
    connect(p.lvGroups, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The rows of the list count from 0, the groups from 1.
        GroupClicked(pages_->lvGroups->row(item) + 1);
    });
    // Watched for the Delete key, which eventFilter turns into DeleteGroup.
    p.lvGroups->installEventFilter(this);

    // The grids hand the editor over as they take the focus.
    for (dialogs::FlexGrid* grid : p.Grids()) {
        // Both are watched, because the grid itself gets the focus while its viewport gets the
        // mouse.
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }

    // The editor's record events.
    TableMan.NewRecord = [this] {
        Guard(
            [&] {
                if (Table == pages_->TableFloors) {
                    const int last = Table->Rows() - 1;
                    Table->SetCurrent(last, std::max(Table->Col(), 1));
                    ColourFloorsRow();
                    pages_->txtNStoreys->setText(QString::number(last));
                } else if (Table == pages_->TableCases) {
                    RefillTableCombos();
                }
                TableChanged();
            },
            Boundary::InSub("TableMan_NewRecord"));
    };
    // Runs while the row to be deleted is still in the grid, which is why the storey count is the
    // rows less 2: 5 storeys stand in 6 rows, and 4 remain.
    TableMan.DeleteRecord = [this](bool&) {
        Guard(
            [&] {
                if (Table == pages_->TableCases) {
                    // The typed factors are read first so that they survive. The grid still shows
                    // the case that goes, so it is read with the others and then dropped from the
                    // end of the list, after which the combinations are shown without its column.
                    ReadTableCombos();
                    ReadTableCases();
                    data_.Cases.pop_back();
                    FillTableCombos();
                } else if (Table == pages_->TableFloors) {
                    pages_->txtNStoreys->setText(QString::number(Table->Rows() - 2));
                }
                TableChanged();
            },
            Boundary::InSub("TableMan_DeleteRecord"));
    };
    // A VNK number of a link above the project's VNK is refused as typed.
    TableMan.Validate = [this](std::string& text, bool& cancel) {
        // Only the links grid is checked; its columns 1 and 2 hold the numbers of the two VNK that
        // a link joins.
        if (Table != pages_->TableLinks) return;
        const long col = TableMan.EditedColumn();
        if ((col == 1 || col == 2) && Functions::NumVal(text) > data_.NVLS) {
            Global::Message("Номер внк е по-голям от брой ВНК");
            cancel = true;
        }
    };
    TableMan.Changed = [this] {
        Guard(
            [&] {
                if (Table == pages_->TableCases) RefillTableCombos();
                TableChanged();
            },
            Boundary::InSub("TableMan_Changed"));
    };
}

// The cases as the grid holds them, shown in the combinations' header: the
// factors typed into the combinations grid are taken first, so that they
// stay.
void frmPirun::RefillTableCombos() {
    ReadTableCombos();
    ReadTableCases();
    FillTableCombos();
}

void frmPirun::EndCellEdit() {
    // The editor stores an open edit when its box loses the focus.
    if (txtEdit_->isVisible() && txtEdit_->hasFocus()) txtEdit_->clearFocus();
}

// While filling_ is set the pages are being written by the program, and such a change must not
// mark a project just read as unsaved.
void frmPirun::Changed() {
    if (!filling_) data_.Saved = false;
}

void frmPirun::TableChanged() {
    // The cases and combinations go into every VNK document at the next save.
    if (Table == pages_->TableCases || Table == pages_->TableCombos) data_.CasesChanged = true;
    Changed();
}

// ---- Loading ----------------------------------------------------------------

void frmPirun::Load() {
    Guard(
        [&] {
            // Page 1, shown at the end of this method, has the cases grid as the one the editor
            // serves, the same choice as in ShowPage.
            Table = pages_->TableCases;
            AttachTable();
            WriteWindHeader();
            dialogs::FlexGrid& floors = *pages_->TableFloors;
            // One header row and one empty storey, the state before a project is read.
            floors.SetRows(2);
            floors.SetCurrent(1, 1);
            ColourFloorsRow();
            pages_->pic[1]->show();
        },
        Boundary::InSub("Form_Load"));
}

// Builds the two header rows: row 0 joins three columns for each wind direction, and row 1 repeats
// the three forces, so that column 5 reads forces[(5 - 1) % 3], which is "Fy". Old spans are
// cleared first because FillPages runs this again on a grid that has them already.
void frmPirun::WriteWindHeader() {
    dialogs::FlexGrid& wind = *pages_->TableWind;
    wind.SetCols(7);
    wind.SetRows(2);
    wind.SetFixedRows(2);
    wind.SetFixedCols(1);
    wind.clearSpans();
    const char* forces[] = {"Fx", "Fy", "Mz"};
    wind.SetTextMatrix(1, 0, "N");
    for (int c = 1; c <= 6; ++c) {
        wind.SetTextMatrix(0, c, c <= 3 ? "Вятър по X" : "Вятър по Y");
        wind.SetTextMatrix(1, c, forces[(c - 1) % 3]);
        wind.SetColCentred(c, true);
        wind.setColumnWidth(c, shell::Pixels(this, 1400));
    }
    wind.setSpan(0, 1, 1, 3);
    wind.setSpan(0, 4, 1, 3);
    wind.setColumnWidth(0, shell::Pixels(this, 700));
}

// ---- The hooks of the store -------------------------------------------------

void frmPirun::FillAllPages() {
    // The general page goes first: setting its load boxes can run LoadKindClicked, and the flags
    // this sets decide whether the earthquake, wind and temperature pages are filled. Each page is
    // a step of its own, so an error in one is reported under its name and the next is still
    // filled.
    Step("FillGeneralPage", [this] { FillGeneralPage(); });
    Step("FillFloorsPage", [this] { FillFloorsPage(); });
    Step("FillTableVLS", [this] { FillTableVLS(); });
    Step("FillGroupsPage", [this] { FillGroupsPage(); });
    Step("FillEarthquakePage", [this] { FillEarthquakePage(); });
    Step("FillTableWind", [this] { FillTableWind(); });
    Step("FillTableTemperature", [this] { FillTableTemperature(); });
}

void frmPirun::CommitTables() {
    // An open cell edit is stored first, or the value being typed would be missing from the grids
    // read below.
    Step("CommitTables", [this] { EndCellEdit(); });
    // The storeys are settled before the wind and temperature tables use them.
    Step("ReadGeneralPage", [this] { ReadGeneralPage(); });
    Step("ReadFloorsPage", [this] { ReadFloorsPage(); });
    Step("ReadTableVLS", [this] { ReadTableVLS(); });
    Step("ReadGroupsPage", [this] { ReadGroupsPage(); });
    Step("ReadEarthquakePage", [this] { ReadEarthquakePage(); });
    Step("ReadTableWind", [this] { ReadTableWind(); });
    Step("ReadTableTemperature", [this] { ReadTableTemperature(); });
}

// Runs one part under its own Guard and then puts filling_ back as it was. A part that sets the
// flag and fails half-way would otherwise leave it set, and later edits would no longer mark the
// project as changed.
void frmPirun::Step(const char* name, const std::function<void()>& step) {
    const bool filling = filling_;
    Guard([&] { step(); }, Boundary::InSub(name));
    filling_ = filling;
}

void frmPirun::AddFileToList(const std::string& file) {
    if (main_) main_->AddFileToList(file);
}

void frmPirun::SetCaption(const std::string& caption) {
    setWindowTitle(U(caption));
}

// ---- General page -----------------------------------------------------------

void frmPirun::FillGeneralPage() {
    PirunPages& p = *pages_;
    filling_ = true;
    const std::pair<QLineEdit*, const std::string*> titles[] = {
        {p.txtObect, &data_.Obect},   {p.txtPodobect, &data_.Podobect},
        {p.txtShifur, &data_.Shifur}, {p.txtZadacha, &data_.Zadacha},
        {p.txtData, &data_.Data},     {p.txtKTK, &data_.KTK}};
    for (const auto& [box, title] : titles)
        box->setText(U(*title));
    // Units outside 1 to 3 leave the choice shown as it was; optUnits is indexed from 1.
    if (data_.Units >= 1 && data_.Units <= 3)
        p.optUnits[static_cast<std::size_t>(data_.Units)]->setChecked(true);
    // A box whose state changes runs its click: the page of its load comes or goes.
    p.chkE->setChecked(data_.EarthquakeOn);
    p.chkW->setChecked(data_.WindOn);
    p.chkT->setChecked(data_.TemperatureOn);
    p.txtDamping->setText(U(Functions::SingleText(data_.Damping)));
    FillTableCases();
    FillTableCombos();
    filling_ = false;
}

void frmPirun::ReadGeneralPage() {
    PirunPages& p = *pages_;
    data_.Obect = Text(*p.txtObect);
    data_.Podobect = Text(*p.txtPodobect);
    data_.Shifur = Text(*p.txtShifur);
    data_.Zadacha = Text(*p.txtZadacha);
    data_.Data = Text(*p.txtData);
    data_.KTK = Text(*p.txtKTK);
    data_.Damping = Number(Text(*p.txtDamping));
    // The boxes follow the flags; the flags change only by the boxes' clicks.
    p.chkE->setChecked(data_.EarthquakeOn);
    p.chkW->setChecked(data_.WindOn);
    p.chkT->setChecked(data_.TemperatureOn);
    // The cases are read before the combinations, because ReadTableCombos may fill its grid again
    // and the columns of that grid follow the number of cases.
    ReadTableCases();
    ReadTableCombos();
}

// Entries 1 to 3 of Cases are the earthquake, wind and temperature loads and are not shown here.
// Entry 4 is row 1 of the grid, so the number shown is i - 3. An entry holds the name, then a tab
// and the factor if there is one: entry 5 with "Name", a tab and "1.4" gives a row of 2, Name and
// 1.4.
void frmPirun::FillTableCases() {
    dialogs::FlexGrid& grid = *pages_->TableCases;
    grid.SetRows(1);
    for (std::size_t i = 4; i < data_.Cases.size(); ++i) {
        const std::string& entry = data_.Cases[i];
        const std::size_t tab = entry.find('\t');
        grid.AddItem(std::to_string(i - 3) + "\t" + entry.substr(0, tab) + "\t" +
                     (tab == std::string::npos ? std::string() : entry.substr(tab + 1)));
    }
    data_.Saved = true;
}

void frmPirun::ReadTableCases() {
    const dialogs::FlexGrid& grid = *pages_->TableCases;
    const int rows = grid.Rows();
    // The rows include one header: 3 cases make 4 rows and so 4 + 3 = 7 entries, the cases at 4 to
    // 6. At least 4 entries are kept, so that the three loads before the user's cases have their
    // places even in an empty grid.
    data_.Cases.resize(std::max<std::size_t>(4, static_cast<std::size_t>(rows) + 3));
    for (int r = 1; r < rows; ++r) {
        // A case without a factor keeps its name alone, as it was read.
        const std::string factor = Cell(grid, r, 2);
        data_.Cases[static_cast<std::size_t>(r) + 3] =
            Cell(grid, r, 1) + (factor.empty() ? std::string() : "\t" + factor);
    }
}

// Combos[i][j] is the factor of case i in combination j, both counted from 1. The grid shows this
// turned: a combination is a row, at j + 1 under two header rows, and a case is column i.
void frmPirun::FillTableCombos() {
    dialogs::FlexGrid& grid = *pages_->TableCombos;
    const int n = data_.CaseCount();
    const int m = std::max(data_.ComboCount(), 0);
    // Combos may hold fewer cases than there are columns, for instance just after a case was
    // added, so the factors are taken only for those it covers.
    const int k = std::min(n, static_cast<int>(data_.Combos.size()) - 1);
    grid.clearSpans();
    grid.SetCols(n + 1);
    // Two header rows, and one row for a combination even when there is none yet.
    grid.SetRows(std::max(m, 1) + 2);
    grid.SetFixedRows(2);
    grid.SetFixedCols(1);
    grid.SetTextMatrix(0, 0, "Комб.");
    grid.SetTextMatrix(1, 0, "Комб.");
    grid.setSpan(0, 0, 2, 1);
    for (int i = 1; i <= n; ++i) {
        const std::string& entry = data_.Cases[static_cast<std::size_t>(i)];
        grid.SetTextMatrix(0, i, "Състояние");
        // The three loads are headed by their names, cut off at the tab, and the user's cases by
        // their numbers in the cases grid: column 4 reads 1.
        grid.SetTextMatrix(1, i,
                           i <= 3 ? entry.substr(0, entry.find('\t')) : std::to_string(i - 3));
        grid.SetColCentred(i, true);
    }
    // The heading is joined across the cases only when there are two or more, as a span of one
    // cell joins nothing.
    if (n > 1) grid.setSpan(0, 1, 1, n);
    grid.SetColCentred(0, true);
    for (int j = 1; j <= m; ++j) {
        grid.SetTextMatrix(j + 1, 0, std::to_string(j));
        for (int i = 1; i <= k; ++i) {
            // A list shorter than the number of combinations shows 0 for those it lacks.
            const std::vector<float>& factors = data_.Combos[static_cast<std::size_t>(i)];
            const float factor =
                j < static_cast<int>(factors.size()) ? factors[static_cast<std::size_t>(j)] : 0.f;
            // Two decimals, and the third the file keeps when there is one.
            grid.SetTextMatrix(j + 1, i, Functions::FormatDot(factor, "0.00#"));
        }
    }
    // 600 twips a column, and wider where the system font needs it.
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c <= n; ++c)
        grid.setColumnWidth(
            c, std::max(shell::Pixels(this, 600),
                        metrics.horizontalAdvance(QString::fromStdString(Cell(grid, 1, c))) + 12));
    if (m == 0) {
        // No combination: one row "1" with its factors empty.
        for (int c = 0; c <= n; ++c)
            grid.SetTextMatrix(2, c, c == 0 ? "1" : "");
    }
}

void frmPirun::ReadTableCombos() {
    const dialogs::FlexGrid& grid = *pages_->TableCombos;
    const int rows = grid.Rows(), cols = grid.Cols();
    // Without the two header rows: a grid of 4 rows holds 2 combinations.
    const int m = std::max(rows - 2, 0);
    // The lists are made anew with all factors 0, so a column skipped below keeps 0. Index 0 is
    // unused both for cases and for combinations.
    data_.Combos.assign(static_cast<std::size_t>(std::max(cols, 1)),
                        std::vector<float>(static_cast<std::size_t>(m) + 1, 0.f));
    // The indices are those of the first three columns, the earthquake, wind and temperature
    // loads; index 0 only fills the place.
    const bool off[4] = {false, !pages_->chkE->isChecked(), !pages_->chkW->isChecked(),
                         !pages_->chkT->isChecked()};
    bool forced = false;
    for (int j = 1; j <= m; ++j)
        for (int i = 1; i < cols; ++i) {
            if (i <= 3 && off[i]) {
                // Set for any combination with a load switched off, whatever the cell held, so the
                // grid is then written again from the data.
                forced = true;
                continue;
            }
            data_.Combos[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                Number(Cell(grid, j + 1, i));
        }
    // The page shows the factors of a load switched off as zeros.
    if (forced) FillTableCombos();
}

// ---- Floors page ------------------------------------------------------------

void frmPirun::FillFloorsPage() {
    PirunPages& p = *pages_;
    filling_ = true;
    p.txtNPlates->setText(QString::number(data_.NPlates));
    p.txtNStoreys->setText(QString::number(data_.NStoreys));
    p.txtNColumns->setText(QString::number(data_.NColumns));
    p.txtNVLS->setText(QString::number(data_.NVLS));
    p.chkFoundation->setChecked(data_.Foundation);
    p.txtLevel->setText(U(Functions::SingleText(data_.Level)));
    p.txtE->setText(U(data_.ElasticityText));
    p.txtni->setText(U(data_.PoissonText));
    p.txtAlfa->setText(U(data_.ExpansionText));

    dialogs::FlexGrid& grid = *p.TableFloors;
    grid.SetRows(std::max(data_.NStoreys, 0) + 1);
    // The second bound covers a storey count higher than the records held: the rows beyond the
    // records get no text here, and nothing is read past the end.
    for (int i = 1; i <= data_.NStoreys && i < static_cast<int>(data_.Storeys.size()); ++i) {
        const StoreyRecord& s = data_.Storeys[static_cast<std::size_t>(i)];
        // ColourFloorsRow works on the current row, so each row is made current before it is
        // coloured.
        grid.SetCurrent(i, 1);
        ColourFloorsRow();
        grid.SetTextMatrix(i, 0, std::to_string(i));
        grid.SetTextMatrix(i, 1, std::to_string(s.Plate));
        grid.SetTextMatrix(i, 2, Functions::SingleText(s.Height));
        grid.SetTextMatrix(i, 3, Functions::SingleText(s.Q));
        grid.SetTextMatrix(i, 4, Functions::SingleText(s.IQ));
        grid.SetTextMatrix(i, 5, Functions::SingleText(s.XM));
        grid.SetTextMatrix(i, 6, Functions::SingleText(s.YM));
    }
    // The loop has left the last storey current; the cursor goes back to the first.
    if (grid.Rows() > 1) grid.SetCurrent(1, 1);
    filling_ = false;
}

void frmPirun::ReadFloorsPage() {
    PirunPages& p = *pages_;
    // The old counts are kept so that the project tree is rebuilt only if one of the two has
    // changed.
    const std::int32_t vls = data_.NVLS, plates = data_.NPlates;
    // A count outside its range is refused here as on leaving its field, so
    // no project is saved that could not be read again.
    if (auto n = TypedCount(*p.txtNStoreys, "етажи", kStoreyMax, data_.NStoreys))
        data_.NStoreys = *n;
    if (auto n = TypedCount(*p.txtNVLS, "ВНК", kVlsMax, data_.NVLS)) data_.NVLS = *n;
    if (auto n = TypedCount(*p.txtNPlates, "плочи", kPlateMax, data_.NPlates)) data_.NPlates = *n;
    data_.NColumns = Whole(Text(*p.txtNColumns));
    data_.Foundation = p.chkFoundation->isChecked();
    data_.Level = Number(Text(*p.txtLevel));
    // The records are brought to the new counts before the tree is rebuilt from the same data.
    Resize(data_.Wind, data_.NStoreys);
    Resize(data_.VLS, data_.NVLS);
    if ((data_.NVLS != vls || data_.NPlates != plates) && FillProjectTree) FillProjectTree();

    // The table decides the storey count.
    const dialogs::FlexGrid& grid = *p.TableFloors;
    // The rows of the grid replace the count just read from its box: 6 rows are 5 storeys and a
    // header.
    data_.NStoreys = std::max(grid.Rows() - 1, 0);
    // The records are made anew, so what this grid does not show, such as the temperature, goes
    // back to its default. ReadTableTemperature therefore has to run after this method.
    data_.Storeys.assign(static_cast<std::size_t>(data_.NStoreys) + 1, StoreyRecord{});
    // Sized once more, because the grid's count of storeys may differ from the typed one used
    // above.
    Resize(data_.Wind, data_.NStoreys);
    for (int i = 1; i <= data_.NStoreys; ++i) {
        StoreyRecord& s = data_.Storeys[static_cast<std::size_t>(i)];
        s.Plate = Whole(Cell(grid, i, 1));
        s.Height = Number(Cell(grid, i, 2));
        s.Q = Number(Cell(grid, i, 3));
        s.IQ = Number(Cell(grid, i, 4));
        s.XM = Number(Cell(grid, i, 5));
        s.YM = Number(Cell(grid, i, 6));
    }
}

void frmPirun::ColourFloorsRow() {
    dialogs::FlexGrid& grid = *pages_->TableFloors;
    const int row = grid.Row();
    // A cursor in the header colours nothing. Otherwise the plate and height cells of the current
    // row are marked.
    if (row < grid.FixedRows()) return;
    grid.SetCellBackColor(row, 1, InputColour);
    grid.SetCellBackColor(row, 2, InputColour);
}

// Accepts a count from 1 to max. Anything else, an empty box included since it reads as 0, brings
// a warning and puts the count given in shown back into the box. The caller then gets no value and
// must leave its data alone.
std::optional<std::int32_t> frmPirun::TypedCount(QLineEdit& field, const char* what, int max,
                                                 std::int32_t shown) {
    std::optional<std::int32_t> count;
    try {
        count = Whole(Text(field));
    } catch (...) {
        // A number beyond every count is refused as any other outside the range.
    }
    if (count && *count >= 1 && *count <= max) return count;
    // The box is put right, with its signals held back, before the warning appears. The message
    // takes the focus from the field, and the handler this sets off then finds the old count there
    // and not the refused one, so it does not warn again.
    const QSignalBlocker quiet(field);
    field.setText(QString::number(shown));
    prompter_.Warn("Брой " + std::string(what) + ": допустими са от 1 до " + std::to_string(max) +
                       ".",
                   "Quarnel");
    return std::nullopt;
}

void frmPirun::NStoreysLeft() {
    Guard(
        [&] {
            dialogs::FlexGrid& floors = *pages_->TableFloors;
            // The count shown before is taken from the grid's rows less the header, not from the
            // data, because the table is what decides the storeys.
            const std::int32_t shown = floors.Rows() - 1;
            const auto n = TypedCount(*pages_->txtNStoreys, "етажи", kStoreyMax, shown);
            // The grid and the data must both agree with the typed count before there is nothing
            // to do; either one may lag behind the other.
            if (!n || (*n == shown && *n == data_.NStoreys)) return;
            data_.NStoreys = *n;
            // The table is the count: rows are added or dropped from what it holds.
            Table = &floors;
            AttachTable();
            while (floors.Rows() - 1 < *n) {
                const int before = floors.Rows();
                TableMan.Add();
                // An Add that adds no row ends the loop, which would otherwise never stop.
                if (floors.Rows() == before) break;
            }
            // Rows too many are cut off in one step on the grid itself, without the editor's
            // Remove.
            if (floors.Rows() - 1 > *n) floors.SetRows(*n + 1);
            // The temperature grid has one header row as well and a row for each storey, so it
            // takes the same number of rows. The wind grid is sized when it is filled or read.
            pages_->TableTemperature->SetRows(floors.Rows());
            // NewRecord has been writing the box as rows were added; the accepted count is written
            // last, also for the case that rows were cut off.
            pages_->txtNStoreys->setText(QString::number(*n));
            Changed();
        },
        Boundary::InSub("txtNStoreys_LostFocus"));
}

void frmPirun::NPlatesLeft() {
    Guard(
        [&] {
            const auto n = TypedCount(*pages_->txtNPlates, "плочи", kPlateMax, data_.NPlates);
            // A field left with the count it had changes nothing, so the tree is not rebuilt and
            // the project is not marked changed.
            if (!n || *n == data_.NPlates) return;
            data_.NPlates = *n;
            // The factors kept for the plates are brought to the new count before the tree is
            // rebuilt.
            data_.ResizePlateFactors(*n);
            if (FillProjectTree) FillProjectTree();
            Changed();
        },
        Boundary::InSub("txtNPlates_LostFocus"));
}

void frmPirun::NVLSLeft() {
    Guard(
        [&] {
            const auto n = TypedCount(*pages_->txtNVLS, "ВНК", kVlsMax, data_.NVLS);
            if (!n || *n == data_.NVLS) return;
            data_.NVLS = *n;
            // The grid and the records change together. The grid has to follow at once, because
            // ReadTableVLS takes the number of VNK from its rows.
            pages_->TableVLS->SetRows(*n + 1);
            Resize(data_.VLS, *n);
            if (FillProjectTree) FillProjectTree();
            Changed();
        },
        Boundary::InSub("txtNVLS_LostFocus"));
}

void frmPirun::UnitsClicked(int index) {
    // A click on the units already chosen is no change.
    if (data_.Units == index) return;
    data_.Units = index;
    Changed();
}

// ---- Groups page ------------------------------------------------------------

namespace {
QListWidgetItem* GroupItem(int group) {
    auto* item = new QListWidgetItem(shell::Picture(shell::ProjectWindowPicture("Group")),
                                     QString::fromUtf8("Група %1").arg(group));
    item->setData(Qt::UserRole, QStringLiteral("Group%1").arg(group));
    return item;
}
} // namespace

void frmPirun::FillGroupsPage() {
    Guard(
        [&] {
            PirunPages& p = *pages_;
            p.lvGroups->clear();
            if (data_.NGroups > 0) {
                // Makes sure that each group listed has a record, even if fewer were held than the
                // count says.
                Resize(data_.Groups, data_.NGroups);
                for (int g = 1; g <= data_.NGroups; ++g)
                    p.lvGroups->addItem(GroupItem(g));
                // Filling the page makes the first group current, whichever was current before.
                CurrentGroup = 1;
                p.lvGroups->setCurrentRow(0);
                FillTableLinks(1);
            }
            // With no groups the grid keeps what it showed.
            p.TableLinks->setEnabled(data_.NGroups > 0);
        },
        Boundary::InSub("FillGroupsPage"));
}

void frmPirun::FillTableLinks(int group) {
    // A caller may pass a CurrentGroup that no group answers to, as when there are none; the grid
    // then keeps what it shows.
    if (group < 1 || group > data_.NGroups) return;
    dialogs::FlexGrid& grid = *pages_->TableLinks;
    const GroupRecord& g = data_.Groups[static_cast<std::size_t>(group)];
    // The smaller of the stated count and the records really held, entry 0 not counted: a count of
    // 5 with 4 entries in Links shows 3 links.
    const int links = std::min<int>(g.LinkCount, static_cast<int>(g.Links.size()) - 1);
    if (links > 0) {
        grid.SetRows(links + 1);
    } else {
        // A group without links shows one row of zeros to type into. ReadGroupsPage takes such a
        // row in a lone group to mean that there is no group.
        grid.SetRows(2);
        grid.SetTextMatrix(1, 0, "1");
        for (int c = 1; c <= 4; ++c)
            grid.SetTextMatrix(1, c, "0");
    }
    for (int c = 1; c <= links; ++c) {
        const LinkRecord& link = g.Links[static_cast<std::size_t>(c)];
        grid.SetTextMatrix(c, 0, std::to_string(c));
        grid.SetTextMatrix(c, 1, std::to_string(link.VLS1));
        grid.SetTextMatrix(c, 2, std::to_string(link.VLS2));
        grid.SetTextMatrix(c, 3, Functions::SingleText(link.C));
        grid.SetTextMatrix(c, 4, std::to_string(link.NX));
    }
    pages_->lblLinks->setText(QString::fromUtf8("Връзки в група %1").arg(group));
}

void frmPirun::ReadTableLinks(int group) {
    if (group < 1 || group > data_.NGroups) return;
    const dialogs::FlexGrid& grid = *pages_->TableLinks;
    GroupRecord& g = data_.Groups[static_cast<std::size_t>(group)];
    // The rows of the grid decide the number of links, and the old records are dropped: a grid of
    // 4 rows gives 3 links in 4 entries.
    g.LinkCount = std::max(grid.Rows() - 1, 0);
    g.Links.assign(static_cast<std::size_t>(g.LinkCount) + 1, LinkRecord{});
    // Every row is kept as typed; a VNK number the project lacks is named,
    // and the project check refuses it before a run.
    for (int i = 1; i <= g.LinkCount; ++i) {
        LinkRecord& link = g.Links[static_cast<std::size_t>(i)];
        link.VLS1 = Whole(Cell(grid, i, 1));
        link.VLS2 = Whole(Cell(grid, i, 2));
        link.C = Number(Cell(grid, i, 3));
        link.NX = Whole(Cell(grid, i, 4));
        const std::pair<const char*, std::int32_t> ends[] = {{"ВНК1", link.VLS1},
                                                             {"ВНК2", link.VLS2}};
        for (const auto& [name, vls] : ends)
            if (vls > data_.NVLS)
                Global::Message("Невалиден номер " + std::string(name) + "=" +
                                std::to_string(vls) + " в група " + std::to_string(group) +
                                " връзка " + std::to_string(i));
    }
    // Counted again once the links are all read, since the group's number of VNK depends on them.
    CountGroupVLS(group);
}

void frmPirun::CountGroupVLS(int group) {
    if (group < 1 || group > data_.NGroups) return;
    GroupRecord& g = data_.Groups[static_cast<std::size_t>(group)];
    // The namespace must be written out: the bare name would find this method and not the function
    // of the same name outside the class.
    g.VLSCount = project::CountGroupVLS(g, data_.NVLS);
}

void frmPirun::ReadGroupsPage() {
    PirunPages& p = *pages_;
    dialogs::FlexGrid& grid = *p.TableLinks;
    data_.NGroups = p.lvGroups->count();
    // One group whose one link lacks a VNK is no group at all.
    if (data_.NGroups == 1 && grid.Rows() == 2 &&
        (Whole(Cell(grid, 1, 1)) == 0 || Whole(Cell(grid, 1, 2)) == 0)) {
        // An empty cell reads as 0, so the row is judged the same way when it is read again.
        grid.SetTextMatrix(1, 1, "");
        grid.SetTextMatrix(1, 2, "");
        data_.NGroups = 0;
    }
    Resize(data_.Groups, data_.NGroups);
    // Only the group in the grid can hold edits not yet read, because GroupClicked reads a group
    // before it shows another. With the count just set to 0 the call returns at once.
    if (CurrentGroup > 0) ReadTableLinks(CurrentGroup);
}

void frmPirun::AddGroup() {
    Guard(
        [&] {
            PirunPages& p = *pages_;
            ++data_.NGroups;
            p.TableLinks->setEnabled(true);
            Resize(data_.Groups, data_.NGroups);
            // The new group starts with an empty record, so no links of an earlier group of that
            // number can show up in it.
            data_.Groups.back() = GroupRecord{};
            // The new group is not shown: the grid keeps the current one. With
            // none current yet the grid becomes the new group's, so that links
            // typed before a click on it are kept.
            p.lvGroups->addItem(GroupItem(data_.NGroups));
            if (CurrentGroup < 1) {
                CurrentGroup = data_.NGroups;
                p.lvGroups->setCurrentRow(CurrentGroup - 1);
                FillTableLinks(CurrentGroup);
            }
            Changed();
        },
        Boundary::InSub("cmdAddGroup_Click"));
}

void frmPirun::DeleteGroup() {
    Guard(
        [&] {
            PirunPages& p = *pages_;
            if (data_.NGroups <= 0) return;
            // The last group goes, whichever is selected.
            --data_.NGroups;
            Resize(data_.Groups, data_.NGroups);
            // takeItem hands the item over without destroying it, so it is deleted here.
            delete p.lvGroups->takeItem(p.lvGroups->count() - 1);
            dialogs::FlexGrid& grid = *p.TableLinks;
            if (data_.NGroups == 0) {
                // Going down to the header alone first drops the old link rows; the single row
                // that comes back is then written with its number and empty cells.
                grid.SetRows(1);
                grid.SetRows(2);
                for (int c = 0; c <= 4; ++c)
                    grid.SetTextMatrix(1, c, c == 0 ? "1" : "");
                grid.setEnabled(false);
            } else if (data_.NGroups < CurrentGroup) {
                // The grid was showing the group just deleted, so the one now last takes its
                // place.
                CurrentGroup = data_.NGroups;
                p.lvGroups->setCurrentRow(CurrentGroup - 1);
                FillTableLinks(CurrentGroup);
            }
            Changed();
        },
        Boundary::InSub("cmdDeleteGroup_Click"));
}

void frmPirun::GroupClicked(int group) {
    Guard(
        [&] {
            pages_->TableLinks->setEnabled(true);
            // The grid goes into the group it leaves, then shows the clicked one.
            ReadTableLinks(CurrentGroup);
            CurrentGroup = group;
            FillTableLinks(group);
        },
        Boundary::InSub("lvGroups_ItemClick"));
}

// ---- VNK, Earthquake, Wind, Temperature ---------------------------------------

void frmPirun::FillTableVLS() {
    dialogs::FlexGrid& grid = *pages_->TableVLS;
    grid.SetRows(std::max(data_.NVLS, 0) + 1);
    // Stops at the records held if there are fewer than the count says; the rows beyond them get
    // no text here.
    for (int i = 1; i <= data_.NVLS && i < static_cast<int>(data_.VLS.size()); ++i) {
        const VlsRecord& v = data_.VLS[static_cast<std::size_t>(i)];
        grid.SetTextMatrix(i, 0, std::to_string(i));
        grid.SetTextMatrix(i, 1, Functions::FormatDot(v.X, "0.000"));
        grid.SetTextMatrix(i, 2, Functions::FormatDot(v.Y, "0.000"));
        grid.SetTextMatrix(i, 3, Functions::FormatDot(v.Angle, "0.000"));
        grid.SetTextMatrix(i, 4, Functions::FormatDot(v.LastStorey, "0"));
        grid.SetTextMatrix(i, 5, Functions::FormatDot(v.B, "0.000"));
        grid.SetTextMatrix(i, 6, Functions::FormatDot(v.L, "0.000"));
    }
}

void frmPirun::ReadTableVLS() {
    const dialogs::FlexGrid& grid = *pages_->TableVLS;
    // The rows of the grid have the last word on the number of VNK, over the box that
    // ReadFloorsPage read earlier in the same commit.
    data_.NVLS = std::max(grid.Rows() - 1, 0);
    data_.VLS.assign(static_cast<std::size_t>(data_.NVLS) + 1, VlsRecord{});
    for (int i = 1; i <= data_.NVLS; ++i) {
        VlsRecord& v = data_.VLS[static_cast<std::size_t>(i)];
        v.X = Number(Cell(grid, i, 1));
        v.Y = Number(Cell(grid, i, 2));
        v.Angle = Number(Cell(grid, i, 3));
        v.LastStorey = Whole(Cell(grid, i, 4));
        v.B = Number(Cell(grid, i, 5));
        v.L = Number(Cell(grid, i, 6));
    }
}

namespace {
// The boxes of the Earthquake page and the values they show.
struct EarthquakeBox {
    QLineEdit* PirunPages::*box;
    float ProjectData::*value;
};
// Pointers to members, so that this one table serves both FillEarthquakePage and
// ReadEarthquakePage: a row added here is shown and read back alike.
const EarthquakeBox kEarthquake[] = {
    {&PirunPages::txtValue, &ProjectData::SeismicC},
    {&PirunPages::txtR, &ProjectData::SeismicR},
    {&PirunPages::txtKc, &ProjectData::SeismicKc},
    {&PirunPages::txtBetaMin, &ProjectData::BetaMin},
    {&PirunPages::txtBetaMax, &ProjectData::BetaMax},
    {&PirunPages::txtBeta0, &ProjectData::Beta0},
    {&PirunPages::txtC, &ProjectData::SpectrumC},
    {&PirunPages::txtA, &ProjectData::SpectrumA},
    {&PirunPages::txtN, &ProjectData::SpectrumN},
    {&PirunPages::txtT1, &ProjectData::T1},
};
} // namespace

void frmPirun::FillEarthquakePage() {
    // With the load off the boxes are not filled, and ReadEarthquakePage does not read them
    // either, so the values in the data outlast the time the load is off.
    if (!data_.EarthquakeOn) return;
    for (const EarthquakeBox& row : kEarthquake)
        (pages_.get()->*row.box)->setText(U(Functions::SingleText(data_.*row.value)));
    pages_->txtModes->setText(QString::number(data_.Modes));
}

void frmPirun::ReadEarthquakePage() {
    if (!data_.EarthquakeOn) return;
    for (const EarthquakeBox& row : kEarthquake)
        data_.*row.value = Number(Text(*(pages_.get()->*row.box)));
    data_.Modes = Whole(Text(*pages_->txtModes));
}

void frmPirun::FillTableWind() {
    if (!data_.WindOn) return;
    dialogs::FlexGrid& grid = *pages_->TableWind;
    // The wind grid has two header rows, so storey i stands in row i + 1: 3 storeys need 5 rows,
    // and the third is row 4.
    grid.SetRows(std::max(data_.NStoreys, 0) + 2);
    for (int i = 1; i <= data_.NStoreys && i < static_cast<int>(data_.Wind.size()); ++i) {
        const WindRecord& w = data_.Wind[static_cast<std::size_t>(i)];
        const float values[] = {w.XFx, w.XFy, w.XMz, w.YFx, w.YFy, w.YMz};
        grid.SetTextMatrix(i + 1, 0, std::to_string(i));
        for (int c = 1; c <= 6; ++c)
            grid.SetTextMatrix(i + 1, c, Functions::SingleText(values[c - 1]));
    }
}

void frmPirun::ReadTableWind() {
    if (!data_.WindOn) return;
    dialogs::FlexGrid& grid = *pages_->TableWind;
    data_.Wind.assign(static_cast<std::size_t>(std::max(data_.NStoreys, 0)) + 1, WindRecord{});
    // The grid is brought to the storey count that ReadFloorsPage has just settled, so that there
    // is a row to read for each storey.
    grid.SetRows(std::max(data_.NStoreys, 0) + 2);
    for (int i = 1; i <= data_.NStoreys; ++i) {
        WindRecord& w = data_.Wind[static_cast<std::size_t>(i)];
        // The order of these pointers must match the columns here and the values in FillTableWind:
        // the three forces of the wind along X, then the three along Y.
        float* values[] = {&w.XFx, &w.XFy, &w.XMz, &w.YFx, &w.YFy, &w.YMz};
        for (int c = 1; c <= 6; ++c)
            *values[c - 1] = Number(Cell(grid, i + 1, c));
    }
}

void frmPirun::FillTableTemperature() {
    if (!data_.TemperatureOn) return;
    dialogs::FlexGrid& grid = *pages_->TableTemperature;
    // One header row here, so storey i is row i, unlike in the wind grid.
    grid.SetRows(std::max(data_.NStoreys, 0) + 1);
    for (int i = 1; i <= data_.NStoreys && i < static_cast<int>(data_.Storeys.size()); ++i) {
        grid.SetTextMatrix(i, 0, std::to_string(i));
        grid.SetTextMatrix(
            i, 1, Functions::SingleText(data_.Storeys[static_cast<std::size_t>(i)].Temperature));
    }
}

void frmPirun::ReadTableTemperature() {
    if (!data_.TemperatureOn) return;
    const dialogs::FlexGrid& grid = *pages_->TableTemperature;
    // The storeys the table lacks keep the temperature 0.
    for (int i = 1;
         i <= data_.NStoreys && i < grid.Rows() && i < static_cast<int>(data_.Storeys.size()); ++i)
        data_.Storeys[static_cast<std::size_t>(i)].Temperature = Number(Cell(grid, i, 1));
}

// ---- The grid editor ----------------------------------------------------------

void frmPirun::AttachTable() {
    if (!Table) return;
    // The editor places its box over the cell itself, wherever the page lies.
    TableMan.Top = 0;
    TableMan.Left = 0;
    TableMan.Fixed = true;
    TableMan.Caption.clear();
    // The editor finds the grid it serves by the name "Table".
    for (dialogs::FlexGrid* grid : pages_->Grids())
        grid->setObjectName(grid->property("GridName").toString());
    // The grids have just been given their own names back, so no grid served earlier still answers
    // to this one.
    Table->setObjectName("Table");
    TableMan.Container(this);
    TableMan.Copy = true;
    TableMan.Max = 0;
    TableMan.ColString = Table == pages_->TableCases ? 1 : 0;
    // The fewest rows the grid may come down to: a header and one row of data make 2, and the
    // combinations have two header rows, hence 3.
    TableMan.Min = Table == pages_->TableCombos ? 3 : 2;
    if (Table == pages_->TableVLS || Table == pages_->TableWind ||
        Table == pages_->TableTemperature) {
        // These rows follow the counts.
        TableMan.Min = Table->Rows();
        TableMan.Max = Table->Rows();
    }
}

void frmPirun::EnableTableButtons(bool enabled) {
    for (auto& [key, button] : tableButtons_)
        button->setEnabled(enabled);
}

QAction* frmPirun::TableButton(const std::string& key) const {
    const auto found = tableButtons_.find(key);
    return found == tableButtons_.end() ? nullptr : found->second;
}

// Gives null for an unknown name, by which ConnectBuildingCommands and SetBuildingCommands tell a
// menu item from a button of the pages.
QAction* frmPirun::MenuItem(const std::string& name) const {
    const auto found = menuItems_.find(name);
    return found == menuItems_.end() ? nullptr : found->second;
}

// ---- Pages --------------------------------------------------------------------

int frmPirun::VisiblePage() const {
    // isVisibleTo asks whether the page would show if the window did, so the answer holds while
    // the window itself is hidden. It gives 0 when no page is shown.
    for (int i = 1; i <= PirunPages::PageCount; ++i)
        if (pages_->pic[i]->isVisibleTo(this)) return i;
    return 0;
}

// Gives -1 for a page that has no tab, as the wind page while its load is off.
int frmPirun::TabIndex(const std::string& key) const {
    for (int i = 0; i < tsPages_->count(); ++i)
        if (tsPages_->tabData(i).toString().toStdString() == key) return i;
    return -1;
}

void frmPirun::HidePages() {
    // A change of page saves the project under its present name before the old page goes.
    store_.FileSave(data_.FileName);
    for (int i = 1; i <= PirunPages::PageCount; ++i)
        if (pages_->pic[i]->isVisibleTo(this)) pages_->pic[i]->hide();
    txtEdit_->hide();
}

// Shows one page, whether asked for by menu or by tab. Pages 2 to 7 are filled again from the
// data. Pages 1, 2 and 4 attach their grid here, while pages 3, 6 and 7 give theirs the focus, and
// GridFocused attaches it.
void frmPirun::ShowPage(int page) {
    Guard(
        [&] {
            if (page < 1 || page > PirunPages::PageCount) return;
            HidePages();
            PirunPages& p = *pages_;
            p.pic[page]->show();
            const int tab = TabIndex(kPages[page].key);
            // Only a selection that changes the tab makes the strip click.
            if (tab >= 0 && tab != tsPages_->currentIndex()) {
                // Tells TabClicked that the change of tab comes from here; without it that method
                // would call ShowPage a second time.
                PageByMenu = true;
                tsPages_->setCurrentIndex(tab);
            }
            switch (page) {
            case 1:
                Table = p.TableCases;
                AttachTable();
                p.txtShifur->setFocus();
                break;
            case 2:
                FillFloorsPage();
                Table = p.TableFloors;
                AttachTable();
                p.txtNStoreys->setFocus();
                break;
            case 3:
                FillTableVLS();
                p.TableVLS->setFocus();
                break;
            case 4:
                FillGroupsPage();
                Table = p.TableLinks;
                AttachTable();
                p.lvGroups->setFocus();
                break;
            case 5:
                FillEarthquakePage();
                p.txtValue->setFocus();
                break;
            case 6:
                FillTableWind();
                p.TableWind->setFocus();
                break;
            case 7:
                FillTableTemperature();
                p.TableTemperature->setFocus();
                break;
            }
        },
        Boundary::InSub(std::string(kPages[std::clamp(page, 0, PirunPages::PageCount)].item) +
                        "_Click"));
}

void frmPirun::TabClicked() {
    // The mark is good for one change of tab and is taken back at once, so the user's next click
    // counts again.
    if (PageByMenu) {
        PageByMenu = false;
        return;
    }
    // The grid that had the focus is about to go with its page, so the table buttons stay off
    // until another grid takes the focus.
    EnableTableButtons(false);
    const int tab = tsPages_->currentIndex();
    if (tab < 0) return;
    ShowPage(PageOfKey(tsPages_->tabData(tab).toString().toStdString()));
}

// Runs whenever one of the three load boxes changes, by the user or by the filling of the page,
// and brings the flag, the tab and the menu item of that load into line with the box.
void frmPirun::LoadKindClicked(char kind) {
    Guard(
        [&] {
            PirunPages& p = *pages_;
            QCheckBox* box = kind == 'E' ? p.chkE : kind == 'W' ? p.chkW : p.chkT;
            bool& flag = kind == 'E'   ? data_.EarthquakeOn
                         : kind == 'W' ? data_.WindOn
                                       : data_.TemperatureOn;
            const int page = kind == 'E' ? 5 : kind == 'W' ? 6 : 7;
            flag = box->isChecked();
            const int present = TabIndex(kPages[page].key);
            {
                // Adding or taking a tab is no click of the strip.
                const QSignalBlocker quiet(tsPages_);
                if (flag && present < 0) {
                    // The tabs of the loads follow the four fixed ones in the order earthquake,
                    // wind, temperature. With the earthquake on and the wind off, the temperature
                    // tab goes in at 4 + 1 + 0 = 5.
                    const int position = 4 + (kind != 'E' && data_.EarthquakeOn ? 1 : 0) +
                                         (kind == 'T' && data_.WindOn ? 1 : 0);
                    const int index =
                        tsPages_->insertTab(position, QString::fromUtf8(kPages[page].tab));
                    tsPages_->setTabData(index, QString::fromUtf8(kPages[page].key));
                } else if (!flag && present >= 0) {
                    tsPages_->removeTab(present);
                }
            }
            MenuItem(kPages[page].item)->setEnabled(flag);
            // ReadTableTemperature reads this grid as soon as the flag is on, so the grid is
            // filled from the data at once and not only when its page is opened.
            if (kind == 'T') FillTableTemperature();
            // The loads are the first three cases, so a switch of one counts as a change of the
            // cases, which go into the VNK documents at the next save.
            data_.CasesChanged = true;
            EnsureLoadKind();
        },
        Boundary::InSub(std::string("chk") + kind + "_Click"));
}

// Keeps at least one load on. When the last one is switched off the temperature box is ticked,
// which runs LoadKindClicked again for it; if it was the temperature that was cleared, its box
// comes back at once.
void frmPirun::EnsureLoadKind() {
    if (!data_.EarthquakeOn && !data_.WindOn && !data_.TemperatureOn)
        pages_->chkT->setChecked(true);
}

// ---- Events -------------------------------------------------------------------

bool frmPirun::eventFilter(QObject* watched, QEvent* event) {
    // The Delete key in the group list acts as the button does. The event ends here, so the list
    // does not see the key.
    if (watched == pages_->lvGroups && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteGroup();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == pages_->txtNStoreys)
            NStoreysLeft();
        else if (watched == pages_->txtNPlates)
            NPlatesLeft();
        else if (watched == pages_->txtNVLS)
            NVLSLeft();
    }
    const bool focus = event->type() == QEvent::FocusIn;
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool rightUp = event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    // A mouse press counts as well as the focus, because a grid may have kept the focus while the
    // editor was handed to another, as NStoreysLeft does; the click then brings the editor back.
    if (focus || press || rightUp || event->type() == QEvent::FocusOut) {
        for (dialogs::FlexGrid* grid : pages_->Grids()) {
            if (watched != grid && watched != grid->viewport()) continue;
            // While a cell is edited the focus lies in the editor's box, which works for this
            // grid, so the table buttons stay enabled.
            if (event->type() == QEvent::FocusOut) {
                // The wind grid switches its buttons off as the others do.
                if (!txtEdit_->hasFocus()) EnableTableButtons(false);
            } else {
                GridFocused(*grid);
            }
            // The right button serves the grid under the mouse, then offers
            // the table commands; the VNK grid has no such menu.
            // It takes the focus too, so that it is still the one served when
            // the menu gives the focus back.
            if (rightUp && grid != pages_->TableVLS) {
                grid->setFocus(Qt::MouseFocusReason);
                tableMenu_->popup(QCursor::pos());
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPirun::GridFocused(dialogs::FlexGrid& grid) {
    Guard(
        [&] {
            PirunPages& p = *pages_;
            // Attaching again is spared when the grid is already the one served, as when the focus
            // returns from the editor's box.
            if (Table != &grid) {
                Table = &grid;
                AttachTable();
            }
            if (&grid == p.TableLinks) {
                // The group selected in the list is the one edited.
                const int selected = p.lvGroups->currentRow() + 1;
                // Nothing selected gives row -1 and so 0, which leaves CurrentGroup alone. The
                // minimum keeps it within the groups the data has.
                if (selected >= 1) CurrentGroup = std::min(selected, data_.NGroups);
            }
            if (&grid == p.TableCases || &grid == p.TableCombos) {
                // The grid served stands out, sunken; the other lies flat.
                dialogs::FlexGrid* other = &grid == p.TableCases ? p.TableCombos : p.TableCases;
                grid.setFrameShadow(QFrame::Sunken);
                grid.setBackgroundRole(QPalette::Dark);
                other->setFrameShadow(QFrame::Plain);
                other->setBackgroundRole(QPalette::Button);
            }
            EnableTableButtons(true);
        },
        Boundary::InSub("Table_GotFocus"));
}

void frmPirun::closeEvent(QCloseEvent* event) {
    // An error while asking or saving makes Guard answer false, so the window stays open as it
    // does for Cancel.
    const bool close = Guard(
        [&] {
            // A project without unsaved changes closes unasked.
            if (data_.Saved) return true;
            switch (prompter_.Ask("Запис на " + data_.FileName + " ?", "Quarnel",
                                  platform::Prompter::Buttons::YesNoCancel)) {
            case platform::Prompter::Answer::Yes:
                // A save that fails keeps the window, and the project, open.
                return store_.FileSave(data_.FileName);
            case platform::Prompter::Answer::No:
                return true;
            default:
                return false;
            }
        },
        Boundary::InSub("Form_QueryUnload"));
    // CloseProject runs only after the question about saving is settled, and it can still refuse
    // when the open document is not closed.
    if (close && CloseProject()) {
        // The window goes later; a project opened meanwhile gets a new one.
        if (current == this) current = nullptr;
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- The project's life in the main window ------------------------------------

void frmPirun::CreateProject() {
    // Serves a new project and one already read. With a name present the first block is skipped
    // and the window is shown; a new project must first get its name in the Save As dialog, or the
    // window closes again.
    Guard(
        [&] {
            if (data_.FileName.empty()) {
                // The template is read, never opened: it stays as it is and
                // stays out of the recent files.
                if (!store_.ReadProject(Global::TemplateProject)) FillPages();
                data_.Saved = true;
                // The placeholder sends SaveProjectAs to the user's folder. If the dialog is
                // cancelled it stays in place, and Named() below decides whether the window is
                // shown.
                data_.FileName = ProjectData::kUnnamed;
                SaveProjectAs();
            }
            if (data_.Named()) {
                if (main_) main_->Project = true;
                // Set before the window is shown, because showing it activates it and the
                // activation handler tests shown_.
                shown_ = true;
                if (QWidget* frame = parentWidget()) frame->show();
                show();
                if (FillProjectTree) FillProjectTree();
                if (main_) main_->ShowProject();
                return;
            }
            if (main_) main_->Freeze();
            // With the name gone and the project marked saved, closing asks nothing; and as shown_
            // is not set for a window never shown, CloseProject then returns without archiving.
            data_.FileName.clear();
            data_.Saved = true;
            if (QWidget* frame = parentWidget())
                frame->close();
            else
                close();
            Global::Message("Трябва да посочите име за да стартирате проект.");
        },
        Boundary::InSub("CreateProject"));
}

// Sets the defaults of a new project, used when the template cannot be read. The lists are one
// longer than their counts, since entry 0 is unused: 1 storey takes 2 records and 3 VNK take 4.
void frmPirun::FillPages() {
    ProjectData& d = data_;
    d.Saved = true;
    d.ForceUnits = {"", "kN", "tf", "kip"};
    d.LengthUnits = {"", "m", "m", "ft"};
    d.Data = QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss").toStdString();
    d.Units = 1;
    d.Storeys.assign(2, StoreyRecord{});
    d.VLS.assign(4, VlsRecord{});
    d.Groups.assign(1, GroupRecord{});
    d.Wind.assign(2, WindRecord{});
    d.NStoreys = 1;
    d.NPlates = 1;
    d.NVLS = 3;
    d.NGroups = 0;
    d.EarthquakeOn = true;
    d.WindOn = false;
    d.TemperatureOn = false;
    d.SeismicC = 1;
    d.SeismicR = 0.25f;
    d.SeismicKc = 0.27f;
    d.Damping = 1;
    d.Modes = 3;
    d.SeismicOption = 2;
    // Apart from T1, the spectrum values from here to SpectrumC are those of the second row of
    // kSoils.
    d.Beta0 = 2.5f;
    d.BetaMin = 0.8f;
    d.BetaMax = 2.5f;
    d.T1 = 0;
    d.SpectrumA = 1.2f;
    d.SpectrumN = 1;
    d.SpectrumC = 0;
    // The wind load is off by default, so FillTableWind would leave that grid alone; its header is
    // set up here.
    WriteWindHeader();
    FillAllPages();
    // Untouched defaults count as saved, whatever the filling has done to the flag.
    d.Saved = true;
}

void frmPirun::SaveProjectAs() {
    Guard(
        [&] {
            platform::Prompter::FileDialog dialog;
            dialog.overwritePrompt = true;
            dialog.filter = "Проект (*.dvk)|*.dvk";
            dialog.defaultExtension = "dvk";
            dialog.title = "Save Project As";
            // A new project starts in the user's folder, not the program's.
            dialog.initialPath = data_.FileName != ProjectData::kUnnamed
                                     ? data_.FileName
                                     : QDir::homePath().toStdString();
            const auto chosen = prompter_.SaveFileName(dialog);
            // A dialog that was cancelled, or gave no name, leaves the project and its name as
            // they were.
            if (!chosen || chosen->empty()) return;
            std::string refusal;
            // The name may come back different from the one chosen, with the extension added, or
            // not at all, with the reason put into refusal.
            const std::optional<std::string> name = ProjectNameForSaveAs(*chosen, refusal);
            if (!name) return Global::Message(refusal);
            // The dialog asked about the name it gave; a file under the name
            // with the extension added is not replaced unasked.
            std::error_code error;
            // With an error code given, exists does not throw: a path that cannot be examined
            // counts as absent and no question is asked.
            if (*name != *chosen && std::filesystem::exists(*name, error) &&
                prompter_.Ask("Файлът '" + *name + "' съществува. Да бъде ли заменен?",
                              "Save Project As", platform::Prompter::Buttons::YesNo) !=
                    platform::Prompter::Answer::Yes)
                return;
            // Kept to go back to, as a save that fails must leave the project under the name it
            // had.
            const std::string before = data_.FileName;
            if (!store_.FileSave(*name)) {
                data_.FileName = before;
                return;
            }
            data_.FileName = *name;
            SetCaption(*name);
            // Before the window is first shown there is no need for this, since CreateProject
            // fills the tree itself.
            if (shown_ && FillProjectTree) FillProjectTree();
        },
        Boundary::InSub("SaveProjectAs"));
}

void frmPirun::BackupProject() {
    Archive.Backup(data_);
}

// True when no document stands in the way: there is no main window, or its document has been
// closed. On false the caller must stop, as the document is still open.
bool frmPirun::UnloadDocument() {
    return main_ == nullptr || main_->Document().CloseDocument();
}

bool frmPirun::CloseProject() {
    // A window never shown has no project to archive and has changed nothing in the main window.
    if (!shown_) return true;
    // The document window goes first, with its own question, so that the
    // archive holds what it saves; Cancel keeps the project open.
    if (!UnloadDocument()) return false;
    // The archive is made while the project still has its name, which is cleared just below.
    if (data_.Named()) BackupProject();
    if (main_) main_->Project = false;
    data_.FileName.clear();
    shown_ = false;
    if (main_) {
        main_->FilePanel().lvFiles->clear();
        main_->Freeze();
    }
    return true;
}

void frmPirun::RestoreFoundation() {
    Guard(
        [&] {
            if (prompter_.Ask("Сигурни ли сте, че искате да въстановите файла на фундамента?",
                              "Quarnel", platform::Prompter::Buttons::YesNo) !=
                platform::Prompter::Answer::Yes)
                return;
            // The restore replaces files on the disk, so an open document is closed before they
            // change under it; if it stays open, nothing is restored.
            if (!UnloadDocument()) return;
            // The folder is made on first use and kept for later restores, those of the VNK
            // included.
            if (Restorer.Folder.empty()) Restorer.Folder = files::PrivateFolder(Global::TempDir);
            Restorer.Restore(FoundationCopies(data_));
        },
        Boundary::InSub("mnuRunRestoreFoundtation_Click"));
}

void frmPirun::RestoreVLS() {
    Guard(
        [&] {
            if (prompter_.Ask("Сигурни ли сте, че искате да въстановите файловете на всички ВНК?",
                              "Quarnel", platform::Prompter::Buttons::YesNo) !=
                platform::Prompter::Answer::Yes)
                return;
            // The open document may be one of the VNK about to be replaced, so it has to be closed
            // first here too.
            if (!UnloadDocument()) return;
            // Shared with RestoreFoundation: whichever of the two runs first makes the folder.
            if (Restorer.Folder.empty()) Restorer.Folder = files::PrivateFolder(Global::TempDir);
            Restorer.Restore(VlsCopies(data_));
        },
        Boundary::InSub("mnuRunRestoreVLS_Click"));
}

} // namespace quarnel::project
