#pragma once

#include "model/ModelView.h"
#include "shell/CommandProtocol.h"
#include "shell/Neighbours.h"
#include "view/ViewCoordinatesDisplay.h"
#include "view/ViewEvent.h"

#include <QMdiSubWindow>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class clsFrame;
class QAction;

namespace quarnel::view {
class clsView;
}

namespace quarnel::shell {

class frmMain;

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
    bool UndoAvailable() const { return undoAvailable_; }
    bool RedoAvailable() const { return redoAvailable_; }

    // A new empty document of the kind, with the default view settings and
    // the first drawing layer, shown and activated.
    void NewDocument(std::int32_t kind);

    // Runs a command line: "LAST" repeats the last one; the line is
    // upper-cased and its abbreviation expanded, echoed, and handed to its
    // fixed route or to the handler its first word names, with the rest of
    // the line as the argument.
    void Command(const std::string& text);

    // How a handler takes the rest of the line.
    enum class Argument { None, Optional, Required };
    using CommandHandler = std::function<void(const std::string& argument)>;
    // The handler of a command word; the subsystems add theirs.
    void RegisterCommand(const std::string& word, Argument rule, CommandHandler handler);
    // The tool of a fixed route, given the whole line.
    void RegisterRoute(FixedRoute route, CommandHandler tool);
    bool HasCommand(std::string_view word) const { return commands_.contains(word); }
    // Whether a menu item of the window is enabled; false for one it lacks.
    bool MenuItemEnabled(std::string_view name) const;

    // ---- Window life ----
    void Form_Activate();
    void Form_Deactivate();
    bool IsActive() const { return active_; }
    // The closing question and the emptying of the window; returns true when
    // the window must stay (the cancel flag).
    bool QueryUnload(UnloadReason reason);
    // The caption by the document kind.
    void SetForm();

    // The pointer position in the status bar.
    void Coordinates(float x, float y, float dx, float dy, const std::string& message) override;

    // The main window's status-bar panels and snap toolbar act on the view.
    void InvertDrawingAid(std::string_view panel);
    void SetOsnapMode(int mode, bool on);
    // One step of the mouse wheel: up zooms in about the pointer, down out.
    void WheelStep(int direction);

    // ---- The commands of the window itself ----
    void Command_GRID();
    void Command_SNAP();
    void Command_ORTHO();
    void Command_OSNAP();
    void Command_PREP();

    // The outline of the plate area being entered, world coordinates.
    std::vector<float> AreaOutlineX{0}, AreaOutlineY{0};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CommandEntry {
        Argument rule;
        CommandHandler run;
    };
    bool Dispatch(const std::string& line);

    // The model's view binding: what clsFrame asks of the view.
    class ModelViewer final : public ModelView {
    public:
        explicit ModelViewer(view::clsView& view) : view_(view) {}
        void Regen() override;
        void Redraw() override;

    private:
        view::clsView& view_;
    };

    void InitDocument();
    void SetViewers();
    void SetStatusPanel(std::string_view key, bool on);
    void ToggleDrawingAid(bool& flag, std::string_view panel);
    void ExitDesignMode();
    // The toolbars by the working stage.
    void SetToolbars(std::int32_t job);
    void ReleaseDocument();
    void Frame_JobChanged(std::int32_t newJob);
    void ModelChanged();
    void View_Change(float zoom, float left, float top);
    void View_Redraw();

    frmMain& main_;
    view::clsView* view_;
    ModelViewer modelViewer_;
    std::map<std::string, CommandEntry, std::less<>> commands_;
    std::map<FixedRoute, CommandHandler> routes_;
    std::map<std::string, QAction*, std::less<>> menuItems_;
    std::vector<view::ViewConnection> viewConnections_;
    bool active_ = false;
    bool saved_ = true;
    bool undoAvailable_ = false;
    bool redoAvailable_ = false;
};

} // namespace quarnel::shell
