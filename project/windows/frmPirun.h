#pragma once

// The building-project window: a sub-window of the main window's MDI area,
// captioned "Проект", of fixed size, that holds the data of one building
// project and shows them on seven pages under a tab strip, one page at a
// time (General, Floors, VNK, Groups, Earthquake, Wind, Temperature).
//
// The pages are where the project is edited: FillAllPages writes the data
// into them after a project is read, CommitTables reads every page back
// before the project is saved, checked, generated or run. Changing the page
// saves the project. Every change made through the window, by key or by
// mouse, marks the project unsaved, and closing then asks whether to save.
//
// One grid editor, TableMan, serves the grid in use (Table); the window is
// its host, with the edit box txtEdit over whichever cell is edited.

#include "dialogs/clsTable.h"
#include "project/BuildingCommands.h"
#include "project/ProjectBackup.h"
#include "project/ProjectData.h"
#include "project/ProjectStore.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTabBar;
class QToolBar;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::shell {
class frmMain;
}

namespace quarnel::project {

class BuildingProject;
class PirunPages;

class frmPirun : public QWidget, public ProjectWindowHooks {
    Q_OBJECT

public:
    // The window over the main window's commands (`main` may be null: then
    // "&Отвори" and the recent files are disabled). The window loads at
    // once: the grids' headers, the editor on the cases grid, the data of a
    // new project window; the pages are filled when a project is read.
    explicit frmPirun(platform::Prompter& prompter, shell::frmMain* main = nullptr,
                      QWidget* parent = nullptr);
    ~frmPirun() override;

    // The one project window: the open one, else a new one made a
    // sub-window of the main window's MDI area with a fixed border, no
    // minimise and no maximise button, not yet shown. It goes when it is
    // closed.
    static frmPirun& Open(platform::Prompter& prompter, shell::frmMain& main);
    // The project window open now; null when there is none.
    static frmPirun* Current();

    // Shows the project read into the window, or with none (FileName empty)
    // starts a new one from the template project (Global::TemplateProject),
    // else from the new-project defaults, and asks for its name, saving it
    // under that name. A project without a name is not opened: the window
    // goes with the message.
    void CreateProject();
    // Asks for a new name and saves the project under it; a cancelled
    // dialog, a refused name or a failed save leave FileName as it was.
    void SaveProjectAs();
    // The zip archive of the named project (ProjectBackup).
    void BackupProject();
    // The two restore commands of "Ст&арт": the foundation slab, every VNK.
    void RestoreFoundation();
    void RestoreVLS();
    // Makes the zip archives and runs the restore scripts; the window runs
    // zip and /bin/sh, each waited for with events pumped.
    ProjectBackup Archive;
    ProjectRestore Restorer;

    ProjectData& Data() { return data_; }
    // The VNK members the frame-model generator gathered in this run.
    VLSOutlines Outlines;
    ProjectStore& Store() { return store_; }
    PirunPages& Pages() const { return *pages_; }
    QTabBar& Tabs() const { return *tsPages_; }
    QLineEdit& EditBox() const { return *txtEdit_; }
    QMenuBar& Menus() const { return *menuBar_; }
    // A menu item by its name ("mnuGeneral", "mnuFileOpen", "mnuRunVLS" ...).
    QAction* MenuItem(const std::string& name) const;
    // A toolbar table button by its key: "Add", "Delete", "Copy", "Paste".
    QAction* TableButton(const std::string& key) const;
    // The visible page (1 .. 7), 0 when none is.
    int VisiblePage() const;

    // The grid TableMan serves, and the editor itself.
    dialogs::FlexGrid* Table = nullptr;
    dialogs::clsTable TableMan;
    // True from a page command's own selection of its tab until the tab
    // strip has heard of it.
    bool PageByMenu = false;
    // Rebuilds the main window's list of the project's documents when the
    // plate or VNK count changes; empty while nothing lists them.
    std::function<void()> FillProjectTree;

    // ---- ProjectWindowHooks ----
    void FillAllPages() override;
    void CommitTables() override;
    void AddFileToList(const std::string& file) override;
    void SetCaption(const std::string& caption) override;

    // ---- Fills and reads of the pages ----
    void FillGeneralPage();
    void FillEarthquakePage();
    void FillTableCases();
    void FillTableCombos();
    void FillFloorsPage();
    void FillTableVLS();
    void FillTableWind();
    void FillTableTemperature();
    void ReadGeneralPage();
    void ReadTableCases();
    void ReadTableCombos();
    void ReadFloorsPage();
    void ReadTableVLS();
    void ReadEarthquakePage();
    void ReadTableWind();
    void ReadTableTemperature();

    // ---- Commands ----
    // The generators, load transfers and runs, by group; the buttons and
    // items of a group the build does not have are disabled. The window
    // reads its pages back into the project data before each of them.
    void SetBuildingCommands(const BuildingCommands& commands);
    const BuildingCommands& Building() const;
    // A button of the toolbar tbrPirun by its key ("New", "Save", "RunVLS" ...).
    QAction* ToolbarButton(const std::string& key) const;
    QToolBar& Toolbar() const { return *tbrPirun_; }
    // The toolbar's click: the command of the button's key; another key
    // does nothing.
    void ButtonClick(const std::string& key);
    // "&Нов": the start dialog over the main window.
    void FileNew();
    // "&Запис": the project saved under its name.
    void FileSave();
    // "&Изход": the main window closed with its questions; Cancel at any of
    // them keeps the program running.
    void Exit();
    // "&Помощ": help.pdf of the program folder in the PDF reader.
    void Help();
    // "Генератор на &връзки": the pages read back, then the links generator,
    // which asks for its tolerance.
    void RunLinks();
    // The analysis of the building in its mode (0 whole, 1 system, 2 frames),
    // the pages read back first.
    void RunAnalysis(int mode);
    // The soil-group presets 0 "A,B", 1 "C", 2 "D" of the Earthquake page.
    void SoilClicked(int index);
    // Click of chkFoundation: the foundation slab enters or leaves the
    // project's documents.
    void FoundationClicked();

    // ---- Groups page ----
    // The group whose links TableLinks shows and into which it is stored;
    // 1 .. NGroups while there are groups.
    int CurrentGroup = 0;
    // The list from Groups, group 1 shown.
    void FillGroupsPage();
    // The links of the group (1 .. NGroups) into TableLinks.
    void FillTableLinks(int group);
    // TableLinks into the group (1 .. NGroups): every row as typed, each VNK
    // number above NVLS reported, VLSCount from the valid numbers.
    void ReadTableLinks(int group);
    void CountGroupVLS(int group);
    // The page into the project data: a single group with one incomplete
    // link is no group.
    void ReadGroupsPage();
    // "Добави", "Изтрий" (and Delete in the list), a click on a group.
    void AddGroup();
    void DeleteGroup();
    void GroupClicked(int group);

    // ---- The grid editor ----
    void AttachTable();
    void EnableTableButtons(bool enabled);
    void ColourFloorsRow();

    // ---- Pages ----
    // Saves the project under its name, then hides every page and txtEdit.
    void HidePages();
    // The page command of page 1 .. 7 (the "&Страници" items, the tabs).
    void ShowPage(int page);
    // The tab strip's click, for the tab now selected.
    void TabClicked();

    // ---- The count fields of the Floors page (leaving them) ----
    void NStoreysLeft();
    void NPlatesLeft();
    void NVLSLeft();
    // Click of optUnits(index).
    void UnitsClicked(int index);
    // Click of chkE, chkW, chkT: the flag follows the box, the page's tab
    // and menu item come or go.
    void LoadKindClicked(char kind);
    // With none of E, W and T on, T is switched on.
    void EnsureLoadKind();

    static constexpr std::int32_t InputColour = 0xAFFAFF; // RGB 255, 250, 175

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The new-project defaults, then every page filled.
    void FillPages();
    // The steps of closing after the save question; false when the
    // document window keeps its document (Cancel).
    bool CloseProject();
    // The document window emptied with its own question; false when it stays.
    bool UnloadDocument();
    void BuildMenus();
    void BuildTabs();
    void WatchChanges();
    void Load();
    void WriteWindHeader();
    // The tab with the key, -1 when it is not on the strip.
    int TabIndex(const std::string& key) const;
    void CopyRecentFiles();
    void RefillTableCombos();
    // Stores a cell edit still open in txtEdit.
    void EndCellEdit();
    // Marks the project changed by the window.
    void Changed();
    // The same after an edit of the grid TableMan serves.
    void TableChanged();
    // Runs a step of its own: an error is reported and the later steps run.
    void Step(const char* name, const std::function<void()>& step);
    // A count typed into a field, checked against its range: the whole
    // number, or nothing after the message (the field then shows `shown`).
    std::optional<std::int32_t> TypedCount(QLineEdit& field, const char* what, int max,
                                           std::int32_t shown);

    void BuildToolbar();
    // The focus handling of a grid: it becomes the one TableMan serves.
    void GridFocused(dialogs::FlexGrid& grid);
    // The menu items and page buttons of the building commands without a
    // toolbar button, each clicking its key.
    void ConnectBuildingCommands();
    // Runs one of the building commands of an available group, the pages
    // read back first; nothing without the group.
    template <class Group, class Command>
    void RunBuilding(Group* group, const char* name, const Command& command);

    platform::Prompter& prompter_;
    shell::frmMain* main_;
    ProjectData data_;
    ProjectStore store_;
    std::unique_ptr<PirunPages> pages_;
    QMenuBar* menuBar_ = nullptr;
    QTabBar* tsPages_ = nullptr;
    QLineEdit* txtEdit_ = nullptr;
    std::map<std::string, QAction*> menuItems_;
    std::map<std::string, QAction*> tableButtons_;
    QToolBar* tbrPirun_ = nullptr;
    std::map<std::string, QAction*> toolButtons_;
    std::map<std::string, std::function<void()>> buttonCommands_;
    QMenu* tableMenu_ = nullptr;
    BuildingCommands building_;
    // The commands of the build, made by Open.
    std::unique_ptr<BuildingProject> building_project_;
    QAction* mnuFileList_[10] = {};
    // True while the window writes its own controls: no change of the user.
    bool filling_ = false;
    // True from CreateProject's showing of the project until it closes.
    bool shown_ = false;
};

} // namespace quarnel::project
