#pragma once

#include "shell/ShellServices.h"
#include "shell/ViewFit.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMdiArea;
class QMenu;
class QToolBar;
class QTreeWidget;

namespace quarnel {
class MessageSink;
}

namespace quarnel::shell {

class frmDocument;
class frmOutput;
class ProjectFilePanel;
class SectionPanel;
class ThreeDPanel;

// The tag that marks a tool window: the main window closes every open one
// whenever its window state changes or a dialog is about to open.
inline constexpr const char* ToolWindowTag = "Tool";
// Property name under which a window, a menu item or a toolbar button
// carries its tag.
inline constexpr const char* TagProperty = "Tag";
// Property name, true on a window that is no tool window but works on the
// open document's model (the working-condition factors, the cable data):
// the main window leaves it open while the model is edited and closes it
// when the model goes (another document opened, the document closed).
inline constexpr const char* ModelWindowProperty = "ModelWindow";
// Property name under which a toolbar button or status panel carries its key.
inline constexpr const char* KeyProperty = "Key";

// The main window: the frame of the document window, the project window and
// the 3-D window, with the command toolbars, the object-snap toolbar, the
// status bar, the side panels and the File menu.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The window states.
    enum State { Frozen = 0, DocumentState = 1, ProjectState = 2, ThreeDState = 3 };

    explicit frmMain(ShellServices services);
    ~frmMain() override;

    // Loads the document window, prepares the toolbars, shows the window and
    // runs File ▸ New (the start dialog, modal).
    void Initialize();

    // True while a building project is open.
    bool Project = false;
    // True while the 3-D panel's group list is filled in bulk.
    bool SelectLock = false;

    void Freeze();
    void ShowDocument();
    void ShowProject();
    void Show3D();
    int WindowState() const { return state_; }

    // Closes every open tool window; false when one stays open (its own
    // question about unsaved data was cancelled).
    bool HideTools();
    // Closes every open window of the model (ModelWindowProperty).
    void CloseModelWindows();

    // ---- Documents ----
    // The number of recent files.
    static constexpr int RecentFileCount = 10;
    // Puts the file at the top of the ten recent files (moving it up when it
    // is there, else dropping the tenth) and rebuilds the recent-file menu
    // items. While a building project is open only project files enter.
    void AddFileToList(const std::string& file);
    // The recent files, the most recent first; empty texts where there is
    // none. A file deleted meanwhile keeps its place (its item hidden).
    const std::array<std::string, RecentFileCount>& RecentFiles() const { return recentFiles_; }
    // The part of `view` (in its pixels) that the command window covers;
    // empty while it is hidden or lies elsewhere.
    PixelRect CommandWindowOver(const QWidget& view) const;
    // Where a new document is saved first: the folder of the last document,
    // else the user's documents folder, else the home folder.
    std::string DocumentFolder() const;
    // Shows the document window and opens the file in it; a file that cannot
    // be read leaves the window empty and hidden.
    void OpenFile(const std::string& file);
    // File ▸ Open: the open dialog, then the chosen file.
    void mnuFileOpen_Click();
    // Opens recent file `index` (1 to 10).
    void mnuFileList_Click(int index);

    frmDocument& Document() const { return *document_; }
    frmOutput& Output() const { return *output_; }
    const ShellServices& Services() const { return services_; }
    QMdiArea* MdiArea() const { return mdiArea_; }

    // A toolbar by its key ("Main", "Modify", "View", "Structure", "Model",
    // "Drawing", "Design", "Snap") and one of its buttons by its key.
    QToolBar* Toolbar(std::string_view key) const;
    QAction* Button(std::string_view toolbar, std::string_view key) const;

    // The status bar's panels by their keys.
    QLabel* Panel(std::string_view key) const;
    void SetPanelText(std::string_view key, const std::string& text);
    // A switch panel's look: inset and enabled when on, raised and greyed when off.
    void SetPanelSwitch(std::string_view key, bool on);
    bool PanelSwitchOn(std::string_view key) const;
    // The simple style shows one help text in place of the panels.
    void SetStatusSimple(bool simple);
    bool StatusSimple() const { return statusSimple_; }

    // A click on a status-bar panel and on a button of the snap toolbar.
    void PanelClick(std::string_view key);
    void SnapButtonClick(int button);

    // The section panel of the top strip, shown while the structural-object
    // tool runs: the thickness box (area) or the section list.
    void ShowSections(bool area);
    void HideSections();
    SectionPanel& Sections() const { return *sections_; }

    QWidget* TopStrip() const { return pcrTop_; }
    QWidget* LeftStrip() const { return pcrLeft_; }
    ThreeDPanel* ViewControl() const { return pcrViewControl_; }
    // The 3-D window, made as the main window loads; null without one.
    ThreeDWindow* ThreeD() const { return threeD_; }
    QWidget* ProjectPanel() const { return pcrProject_; }
    ProjectFilePanel& FilePanel() const { return *filePanel_; }
    QTreeWidget* ProjectFiles() const { return lvFiles_; }
    QListWidget* GroupList() const { return lstSelect_; }
    QMenu* FileMenu() const { return mnuFile_; }
    // Recent-file item `index` (1 to 10): visible when its file exists, its
    // tag the file's path.
    QAction* RecentFileItem(int index) const { return mnuFileList_[index - 1]; }

    // Sizes of the side lists by the window's height (twips, as the layout
    // rules give them).
    void ResizeSideLists(int heightTwips);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True, after saying so, while a long work runs: the main window's own
    // items then wait for its end.
    bool RefusedWhileBusy() const;
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    void BuildLayout();
    void InitToolbars();
    void ApplyState(State state);
    void PlaceCommandWindow();
    // The menu bar of the state: the active window's menus, else File.
    void ShowMenuBar(State state);
    void BringForward();
    // The settings kept between runs, read when the window loads and
    // written when it unloads.
    void ReadSettings();
    void WriteSettings() const;
    // The recent-file items of this window and of the document window by
    // the list: visible for the files that exist, numbered 1, 2, … over
    // the visible ones.
    void RebuildRecentItems();
    // Closes what is open, with its questions, and opens the file: a
    // building project in the project window, a document in the document
    // window.
    void OpenChosen(const std::string& file);

    ShellServices services_;
    State state_ = Frozen;
    bool statusSimple_ = false;

    QMdiArea* mdiArea_ = nullptr;
    frmDocument* document_ = nullptr;
    ThreeDWindow* threeD_ = nullptr;
    frmOutput* output_ = nullptr;
    MessageSink* previousSink_ = nullptr;

    QWidget* pcrTop_ = nullptr;
    SectionPanel* sections_ = nullptr;
    QWidget* pcrLeft_ = nullptr;
    ThreeDPanel* pcrViewControl_ = nullptr;
    QWidget* pcrProject_ = nullptr;
    ProjectFilePanel* filePanel_ = nullptr;
    QTreeWidget* lvFiles_ = nullptr;
    QListWidget* lstSelect_ = nullptr;
    QToolBar* tbrSnap_ = nullptr;
    std::map<std::string, QToolBar*, std::less<>> toolbars_;
    std::map<std::string, QLabel*, std::less<>> panels_;
    QLabel* simpleText_ = nullptr;

    QMenu* mnuFile_ = nullptr;
    QAction* mnuFileList_[RecentFileCount] = {};
    std::array<std::string, RecentFileCount> recentFiles_;
    // Where the open dialog starts: the folder of the last document opened.
    std::string openFolder_;
    bool commandWindowShown_ = false; // placed while shown, with its frame
};

} // namespace quarnel::shell
