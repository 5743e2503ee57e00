#pragma once

#include "shell/CommandProtocol.h"
#include "shell/MenuTags.h"
#include "shell/Neighbours.h"
#include "view/ViewCoordinatesDisplay.h"
#include "view/ViewEvent.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class clsFrame;
class QAction;

namespace quarnel::files {
class frmDiagrams;
class frmPreview;
struct ReportRequest;
} // namespace quarnel::files

namespace quarnel::view {
class clsView;
class FrameDrawing;
class FramePicking;
} // namespace quarnel::view

namespace quarnel::shell {

class DocumentCommands;
class frmMain;

// The kinds of object a command works on: model joints, model elements,
// model plate areas, drawing-layer objects, construction-layer elements.
struct SelectionKinds {
    bool lJoint = false, lElement = false, lPlate = false, lLayer = false, lMesher = false;
};
class SelectionCommands;
class ViewCommands;
class PictureCommands;
class ModelDrawingCommands;
class PropertyCommands;
class LoadCommands;
class EditingCommands;
class MeshToolCommands;
class MeshCommands;
class ReportCommands;
class ThreeDCommands;
class ConstructionLayerCommands;
class StoreyMassCommand;
class CableCommands;
class DrawingTools;
class InsertCommands;
class PurgeCommands;

// The single document window: every new or opened document is loaded into
// it. It owns the model objects of the open document, through which every
// other window reaches the model, and turns commands into calls of them.
class frmDocument : public QMdiSubWindow, public view::ViewCoordinatesDisplay {
    Q_OBJECT

public:
    // Why the window is asked to close.
    enum UnloadReason { UserClosing = 0, MainWindowClosing = 4 };

    explicit frmDocument(frmMain& main);
    ~frmDocument() override;

    // ---- The open document ----
    std::string FileName = "Document";
    std::vector<std::unique_ptr<DrawingLayer>> Layers;
    std::unique_ptr<ConstructionLayer> Mesher;
    bool Foundation = false;
    std::string CurrentCommand;
    std::string LastCommand;
    float Round = 0;
    std::int32_t PrestressCase = 0;
    DrawingLayer* Layer = nullptr; // the current drawing layer, one of Layers
    std::unique_ptr<clsFrame> Frame;
    view::clsView& View() const { return *view_; }

    // The document kind: 1 plane frame, 2 grillage or plate, 3 frame of a
    // building project.
    std::int32_t StructureType() const;

    // The document has not changed since it was created, read or saved.
    bool Saved() const { return saved_; }
    void SetSaved(bool saved) { saved_ = saved; }
    // The document was saved when its design stage was entered: in a design
    // stage only the design data change (an edit of the model leaves the
    // stage), so the model itself is saved. True outside the design stages.
    bool SavedOnStageEntry() const { return savedOnStageEntry_; }
    bool UndoAvailable() const { return undoAvailable_; }
    bool RedoAvailable() const { return redoAvailable_; }
    // The document-wide undo copy before an edit of the kind (clsFrame
    // EditKind): every drawing layer, the construction layer and the model.
    void BackUp(std::int32_t what);
    // The same, for an edit that also changes the construction layer's
    // switches and load cases or the model's label codes: UNDO gives those
    // back with the contents.
    void BackUpWithSettings(std::int32_t what);
    // True exactly while PLATE collects the corners of a plate outline:
    // UNDO then takes back the last corner, and stays available although
    // the commands are frozen (set only within that freeze).
    bool DrawingPlate() const { return drawingPlate_; }
    void SetDrawingPlate(bool on);
    // Whether a typed line takes back a corner of that outline (UNDO while
    // DrawingPlate): it runs although the view waits for a point.
    bool UndoesPlateCorner(const std::string& text) const;
    // The selection a command works on (SelectionCommands.h): the number of
    // selected objects of the kinds, 0 when the user cancelled.
    std::int32_t SelectObjects(const SelectionKinds& kinds);
    // What DESELECTALL does: a present selection is cleared under an undo
    // copy of the selection.
    void DeSelectAll();

    // The drawing layers of the document from now on, the first of them the
    // current one; the document answers their undo copies.
    void TakeLayers(std::vector<std::unique_ptr<DrawingLayer>> layers);
    // Appends a drawing layer, whose undo copies the document answers. A
    // layer of the edit under the last undo copy (INSERT's, DXFIN's) leaves
    // the document with UNDO and comes back with REDO; one made by hand in
    // the layer manager stays.
    DrawingLayer& AddLayer(std::unique_ptr<DrawingLayer> layer, bool ofTheEdit = true);
    // Deletes a drawing layer of the document; no window keeps it. When it
    // was the current one, the first layer left becomes current.
    void RemoveLayer(const DrawingLayer* layer);
    // The same, handing the layer over released from the view; null when
    // the document has no such layer.
    std::unique_ptr<DrawingLayer> TakeLayerOut(const DrawingLayer* layer);
    // A layer TakeLayerOut handed over, appended again (SetViewers binds
    // it); the document still answers its undo copies.
    void PutLayerBack(std::unique_ptr<DrawingLayer> layer);
    // Layers after the document's own; when there are any, the current
    // layer becomes the document's first.
    void AppendLayers(std::vector<std::unique_ptr<DrawingLayer>> layers);

    // Binds the layers and the model to the view again (their pens and
    // colours are taken anew): the model is drawn at every regeneration and
    // answers the mouse.
    void SetViewers();
    // Binds the model alone to the view again, so that it draws over every
    // layer bound before it.
    void BindModel();

    // The model drawn into a picture of width × height pixels, saved to the
    // file or with "" put on the clipboard (PictureCommands::ExportPicture).
    bool ExportPicture(const std::string& file, const std::string& kind, int width, int height,
                       float scale, bool wholeModel);

    // A new document of the kind, from the kind's template when there is
    // one, else empty with the default view settings and the first drawing
    // layer; shown and activated.
    void NewDocument(std::int32_t kind);

    // Runs a command line: "LAST" repeats the last one; the line is
    // upper-cased and its abbreviation expanded, echoed, and handed to its
    // fixed route or to the handler its first word names, with the rest of
    // the line as the argument.
    void Command(const std::string& text);

    using Argument = shell::Argument;
    using CommandHandler = std::function<void(const std::string& argument)>;
    // The handler of a command word of the command table (Commands()), which
    // gives its argument rule; the subsystems add theirs. A word that has no
    // handler yet is listed but not available: its menu items and toolbar
    // buttons are disabled and typing it says so.
    void RegisterCommand(std::string_view word, CommandHandler handler);
    // The tool of a fixed route, given the whole line.
    void RegisterRoute(FixedRoute route, CommandHandler tool);
    bool HasCommand(std::string_view word) const { return commands_.contains(word); }
    // A command line of a registered word that its handler cannot run here
    // (its window is not in the build): its menu items and buttons stay
    // disabled and typing it says so. Registering the word again forgets it.
    void WithholdCommand(std::string_view line);
    // Whether a command line can run here: its route's tool or its word's
    // handler is present.
    bool CommandAvailable(std::string_view line) const;

    // ---- Menus (MenuTags.h) ----
    // The routine of a menu item that sends no command text.
    void BindMenuItem(std::string_view name, std::function<void()> routine);
    // The shared handler of a control array's items (MenuTags.h): the
    // index's command text, or "Невалидна опция." for an index without one.
    void MenuArrayClick(std::string_view array, int index);
    // Whether a menu item of the window is enabled; false for one it lacks.
    bool MenuItemEnabled(std::string_view name) const;
    QAction* MenuItem(std::string_view name) const;
    // What the main window's menu bar shows while this window is active.
    const std::vector<QAction*>& MenuBarItems() const { return menuBar_; }

    // Enables the menu items by the stage digit (`Frame.Job` + 1) and
    // whether an interactive command runs.
    void SetMenus(std::int32_t job, bool command);
    // True when an interactive command or a tool window's pick begins, False
    // when it ends: the commands that must not run meanwhile are disabled.
    void FreezeCommands(bool freeze);
    // The menus and toolbars of FreezeCommands alone, for a command that
    // neither asks for input nor draws meanwhile (long work).
    void CommandRunning(bool running);
    bool CommandsFrozen() const { return commandsFrozen_; }
    // The structure, model and drawing toolbars by the visibility and locks
    // of the construction layer, the model and the current drawing layer.
    void SetLayerLock();

    // ---- Window life ----
    void Form_Activate();
    // Shows the window maximised as the active one of the main window's
    // area, and activates it should the area not do so (shown from another
    // window state, the area may not tell it).
    void ShowActive();
    void Form_Deactivate();
    bool IsActive() const { return active_; }
    // The save question of a changed document, asked before it is closed or
    // another document takes its place: false when the document must stay
    // (Cancel, a save that failed or was cancelled, an input still running).
    bool MayLeaveDocument();
    // The closing question and the emptying of the window; returns true when
    // the window must stay (the cancel flag).
    bool QueryUnload(UnloadReason reason);
    // Closes the open document with its save question, the window left
    // empty and hidden; false when the document stays (Cancel and the like).
    bool CloseDocument();
    // The caption by the document kind.
    void SetForm();

    // The pointer position in the status bar.
    void Coordinates(float x, float y, float dx, float dy, const std::string& message) override;

    // The main window's status-bar panels and snap toolbar act on the view.
    void InvertDrawingAid(std::string_view panel);
    void SetOsnapMode(int mode, bool on);
    // One step of the mouse wheel: up zooms in about the pointer, down out.
    void WheelStep(int direction);

    // ---- Results and pages ----
    // The results window over the model's results, filled and shown.
    void ShowResults();
    // The results window while it is open, else null.
    files::frmDiagrams* Results() const;
    // The preview window, made at its first use; it also shows the pages of
    // the model check.
    files::frmPreview& Preview();
    // Shows the result listing (false) or its results page (true) in the
    // preview window.
    void PostFile(bool html);

    // The calculation report of the saved document, shown in the preview
    // window (files/HtmlReport.h).
    void ReportGenerate(const files::ReportRequest& request);
    // The design data of the saved document, loaded by the member design
    // (ShellServices::designData); false, with its message, when nothing
    // could be read.
    bool LoadDesignData();

    frmMain& Main() const { return main_; }
    // New, open, save, run and post-process (DocumentCommands.h).
    DocumentCommands& Files() const { return *files_; }

    // ---- The commands of the window itself ----
    void Command_GRID();
    void Command_SNAP();
    void Command_ORTHO();
    void Command_OSNAP();
    // Outside the design stages (whose own PREP the member design
    // registers) it closes the results window.
    void Command_PREP();
    // The help file in the PDF reader; in every stage, also while an input
    // waits (it changes nothing in the document).
    void Command_HELP();
    // The options dialog, when the build has one; at any stage.
    void Command_OPTIONS();
    // DXFOUT: the DXF export of the design values shown (RC design stage).
    void Command_DXFOUT();
    // DXFIN: a DXF file brought in as background drawing (editing stage).
    void Command_DXFIN();

    // The outline of the plate area being entered, world coordinates.
    std::vector<float> AreaOutlineX{0}, AreaOutlineY{0};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DocumentCommands;

    struct CommandEntry {
        Argument rule;
        CommandHandler run;
    };
    bool Dispatch(const std::string& line);
    // The selection and undo commands keep the undo state.
    friend class SelectionCommands;

    // Fresh model objects with the view defaults; the model is a new empty
    // one, or the one given (read whole from a file).
    void InitDocument(std::unique_ptr<clsFrame> model = nullptr);
    // Unbinds the model from the view and closes the tool windows, which
    // work on it, before it goes.
    void ReleaseModel();
    void AnswerUndoCopies(DrawingLayer& layer);
    // The document answers the copies the construction layer takes alone.
    void AnswerMesherCopies();
    void SetStatusPanel(std::string_view key, bool on);
    void ToggleDrawingAid(bool& flag, std::string_view panel);
    // The toolbars by the working stage.
    void SetToolbars(std::int32_t job);
    void BuildMenus();
    void MenuClick(const MenuItemSpec& item);
    // Whether a menu item can do anything here.
    bool MenuItemAvailable(const MenuItemSpec& item) const;
    // A toolbar button is enabled only when its command is available.
    void EnableButton(QAction* button, bool enabled) const;
    void DisableUnavailableButtons() const;
    void EnableToolbar(std::string_view toolbar, bool enabled,
                       const std::function<bool(const QAction&)>& which) const;
    bool FrameUsable() const;
    bool MesherUsable() const;
    bool LayerUsable() const;
    void ReleaseDocument();
    void Frame_JobChanged(std::int32_t newJob);
    // The stage in the status bar.
    void ShowStage(std::int32_t job);
    void ModelChanged();
    void View_Redraw();
    // Hands the model (or null) to the element inspector.
    void GiveInspector(clsFrame* frame);

    frmMain& main_;
    view::clsView* view_;
    std::map<std::string, CommandEntry, std::less<>> commands_;
    std::set<std::string, std::less<>> withheld_;
    std::map<FixedRoute, CommandHandler> routes_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
    std::map<std::string, std::function<void()>, std::less<>> menuRoutines_;
    std::vector<QAction*> menuBar_;
    std::unique_ptr<ViewCommands> viewCommands_;
    std::unique_ptr<PictureCommands> pictureCommands_;
    std::unique_ptr<SelectionCommands> selectionCommands_;
    std::unique_ptr<ModelDrawingCommands> drawingCommands_;
    std::unique_ptr<PropertyCommands> propertyCommands_;
    std::unique_ptr<LoadCommands> loadCommands_;
    std::unique_ptr<EditingCommands> editingCommands_;
    std::unique_ptr<MeshToolCommands> meshToolCommands_;
    std::unique_ptr<MeshCommands> meshCommands_;
    std::unique_ptr<ReportCommands> reportCommands_;
    std::unique_ptr<ThreeDCommands> threeDCommands_;
    std::unique_ptr<ConstructionLayerCommands> layerCommands_;
    std::unique_ptr<StoreyMassCommand> storeyMassCommand_;
    std::unique_ptr<CableCommands> cableCommands_;
    std::unique_ptr<DrawingTools> drawingTools_;
    std::unique_ptr<InsertCommands> insertCommands_;
    std::unique_ptr<PurgeCommands> purgeCommands_;
    std::unique_ptr<view::FrameDrawing> drawing_;
    std::unique_ptr<view::FramePicking> picking_;
    std::unique_ptr<DocumentCommands> files_;
    std::vector<view::ViewConnection> viewConnections_;
    QPointer<files::frmDiagrams> diagrams_;
    QPointer<files::frmPreview> preview_;
    bool active_ = false;
    bool commandsFrozen_ = false;
    bool saved_ = true;
    bool designStage_ = false;
    bool savedOnStageEntry_ = true;
    bool undoAvailable_ = false;
    bool redoAvailable_ = false;
    bool drawingPlate_ = false;
};

} // namespace quarnel::shell
