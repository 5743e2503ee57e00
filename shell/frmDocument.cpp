/*
 * Runs one document window: it owns the model (Frame), the drawing layers and the mesher layer,
 * binds them to the view, and keeps the tables of command words, fixed routes and menu routines.
 * Command takes a line of text, refuses it while long work or another command's input is in
 * progress, and passes it to Dispatch, which finds and runs the handler. The model's job number is
 * the stage; its changes arrive in Frame_JobChanged and set the menus and toolbars. InitDocument
 * fills the window and ReleaseDocument empties it again, so Frame can be null while the window
 * lives, and many methods test it first.
 */
#include "shell/frmDocument.h"

#include "files/DocumentStore.h"
#include "files/ResultsReader.h"
#include "files/windows/frmDiagrams.h"
#include "files/windows/frmPreview.h"
#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/BusyWork.h"
#include "shell/CommandIcons.h"
#include "shell/DocumentCommands.h"
#include "shell/DrawingTools.h"
#include "shell/EditingCommands.h"
#include "shell/InsertCommands.h"
#include "shell/PurgeCommands.h"
#include "shell/frmCommon.h"
#include "shell/MeshCommands.h"
#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "shell/Global.h"
#include "shell/MainToolbars.h"
#include "shell/MeshToolCommands.h"
#include "shell/ModelDrawingCommands.h"
#include "shell/LoadCommands.h"
#include "shell/PropertyCommands.h"
#include "shell/ReportCommands.h"
#include "shell/ThreeDCommands.h"
#include "shell/ConstructionLayerCommands.h"
#include "shell/StoreyMassCommand.h"
#include "shell/CableCommands.h"
#include "shell/SelectionCommands.h"
#include "shell/PictureCommands.h"
#include "shell/ViewCommands.h"
#include "view/clsView.h"
#include "view/FrameDrawing.h"
#include "view/FramePicking.h"
#include "view/frmLabels.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <stdexcept>
#include <utility>

namespace quarnel::shell {

namespace {

// The window's colours: the first drawing layer takes the fore and fill colour.
constexpr view::Colour BackColour = view::Rgb(0, 0, 0);
// Also the pen of the area outline in View_Redraw when there is no current layer.
constexpr view::Colour ForeColour = view::Rgb(255, 255, 255);
constexpr view::Colour FillColour = view::Rgb(192, 192, 192);

} // namespace

// Builds the window and its commands but no model: Frame stays null until InitDocument. The
// command groups get a reference to this window while it is still being built, so their
// constructors can count only on what stands above them here.
frmDocument::frmDocument(frmMain& main) : main_(main), view_(new view::clsView(this)) {
    setObjectName("frmDocument");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(view_);
    view_->setObjectName("View");
    view_->SetBackColor(BackColour);
    view_->SetCoordinatesDisplay(this);
    view_->SetCommandLine(&main_.Output());
    view_->installEventFilter(this);
    view_->setCursor(DocumentCursor(DocumentCursorImage::Normal));
    viewConnections_.push_back(view_->Events().Redraw.Subscribe([this] { View_Redraw(); }));

    // Binds a word to a method without parameters. The argument text is dropped, as Dispatch has
    // by then checked it against the word's rule in the command table.
    const auto own = [this](const char* word, void (frmDocument::*command)()) {
        RegisterCommand(word, [this, command](const std::string&) { (this->*command)(); });
    };
    own("GRID", &frmDocument::Command_GRID);
    own("SNAP", &frmDocument::Command_SNAP);
    own("ORTHO", &frmDocument::Command_ORTHO);
    own("OSNAP", &frmDocument::Command_OSNAP);
    own("PREP", &frmDocument::Command_PREP);
    // A word whose service is absent is not registered. CommandAvailable then answers false for
    // it, which keeps its menu item and toolbar buttons disabled, and the handlers can call the
    // service without testing it.
    if (main_.Services().openAppFile) own("HELP", &frmDocument::Command_HELP);
    if (main_.Services().options) own("OPTIONS", &frmDocument::Command_OPTIONS);
    if (main_.Services().dxfExport) own("DXFOUT", &frmDocument::Command_DXFOUT);
    if (main_.Services().dxfImport) own("DXFIN", &frmDocument::Command_DXFIN);
    viewCommands_ = std::make_unique<ViewCommands>(*this);
    pictureCommands_ = std::make_unique<PictureCommands>(*this);
    selectionCommands_ = std::make_unique<SelectionCommands>(*this);
    drawingCommands_ = std::make_unique<ModelDrawingCommands>(*this);
    propertyCommands_ = std::make_unique<PropertyCommands>(*this);
    loadCommands_ = std::make_unique<LoadCommands>(*this);
    editingCommands_ = std::make_unique<EditingCommands>(*this);
    meshToolCommands_ = std::make_unique<MeshToolCommands>(*this);
    meshCommands_ = std::make_unique<MeshCommands>(*this);
    reportCommands_ = std::make_unique<ReportCommands>(*this);
    threeDCommands_ = std::make_unique<ThreeDCommands>(*this);
    layerCommands_ = std::make_unique<ConstructionLayerCommands>(*this);
    storeyMassCommand_ = std::make_unique<StoreyMassCommand>(*this);
    cableCommands_ = std::make_unique<CableCommands>(*this);
    drawingTools_ = std::make_unique<DrawingTools>(*this);
    insertCommands_ = std::make_unique<InsertCommands>(*this);
    purgeCommands_ = std::make_unique<PurgeCommands>(*this);
    files_ = std::make_unique<DocumentCommands>(*this, main_.Services().starter);
    files_->Register();
    BindMenuItem("mnuExit", [this] { main_.close(); });
    BindMenuItem("mnuFileProperties", [this] { frmCommon::ShowModeless(*this); });
    // The tables of the model that its menu items open, each after the
    // other tool windows have closed.
    const ShellServices& services = main_.Services();
    // The list holds addresses, so a service is copied only when it is set, into the lambda that
    // keeps it. An item left unbound here has no routine for MenuItemAvailable to find.
    for (const auto& [item, table] :
         {std::pair{"mnuModifyJointCoords", &services.jointTable},
          std::pair{"mnuConnectFloors", &services.storeyLinks},
          std::pair{"mnuConnectVLS", &services.groupLinks}})
        if (*table)
            BindMenuItem(item, [this, open = *table] {
                main_.HideTools();
                open(*this);
            });
    BuildMenus();
    // The installers come after the document's own commands and menus, so they can look up menu
    // items and replace a handler registered above.
    for (const auto& install : main_.Services().documentCommands) install(*this);
    // ErrLog has one preview callback for the program and this one captures the window, so the
    // destructor has to take it out again.
    ErrLog::SetPreview([this](const std::string& page) { Preview().Display(page); });
}

// The callback goes first, since it could otherwise open a new preview for a window that is being
// destroyed. The diagrams and the preview belong to the main window in Qt's ownership and would
// outlive this one; the diagrams also refer to *Frame, so they go before the model. The view is a
// child widget, destroyed after the members here, so its redraw connection is dropped while the
// members that View_Redraw reads still exist.
frmDocument::~frmDocument() {
    ErrLog::SetPreview(nullptr);
    delete diagrams_;
    delete preview_;
    viewConnections_.clear();
    if (Frame) Frame->Terminate();
}

void frmDocument::ShowResults() {
    if (!Frame) return;
    // A window closed a moment ago may still wait for its deletion.
    if (diagrams_ && diagrams_->isHidden()) delete diagrams_;
    if (!diagrams_)
        diagrams_ = new files::frmDiagrams(*Frame, [this](bool html) { PostFile(html); }, &main_);
    diagrams_->Display();
}

files::frmDiagrams* frmDocument::Results() const {
    return diagrams_;
}

// The window is made at the first call and kept for the later ones. It belongs to the main window,
// so it can stay open beside the document.
files::frmPreview& frmDocument::Preview() {
    if (!preview_)
        preview_ = new files::frmPreview(
            &main_, *main_.Services().prompter,
            [](std::string_view key) { return CommandIcon(key == "Print" ? "PRINT" : key); },
            main_.Services().openAppFile);
    return *preview_;
}

void frmDocument::PostFile(bool html) {
    const std::string file = files::PostFileName(FileName, saved_, html);
    // An empty name means there is no result file to show, and the preview is not even created.
    if (!file.empty()) Preview().Display(file);
}

void frmDocument::ReportGenerate(const files::ReportRequest& request) {
    reportCommands_->ReportGenerate(request);
}

// False stands both for a program without design data and for data that could not be loaded.
bool frmDocument::LoadDesignData() {
    DesignData* design = main_.Services().designData;
    return design != nullptr && design->LoadDesignData(*this);
}

// 0 stands for no model; it matches none of the types 1 to 3 that SetForm names, nor the plate
// type 2 that the toolbars test.
std::int32_t frmDocument::StructureType() const {
    return Frame ? Frame->StructureType() : 0;
}

// Takes over the given model, or makes an empty one for null. The old model is released first,
// then the layers and the mesher layer are replaced, then the new model is put in and subscribed
// to; SetViewers comes last because it binds all of them to the view.
void frmDocument::InitDocument(std::unique_ptr<clsFrame> model) {
    view::clsView& view = *view_;
    view.OSnapOn = true;
    view.GridOn = true;
    // The grid starts at 0.5 and the snap at 0.1, so five snap steps make one grid step. The
    // limits of 20 by 10 then hold 40 by 20 grid steps.
    view.GridStepX = 0.5f;
    view.GridStepY = 0.5f;
    view.SnapOn = true;
    view.SnapStepX = 0.1;
    view.SnapStepY = 0.1;
    view.LimitLeft = 0;
    view.LimitRight = 20;
    view.LimitBottom = 0;
    view.LimitTop = 10;
    view.SetGridColor(view::Rgb(120, 120, 120));
    view.WCSOn = true;
    view.SetWCSColor(view::Rgb(255, 255, 255));
    view.WCSFollow = false;
    view.OrthoOn = false;

    // The drawing and picking objects refer to the old model, so they must be gone before Frame is
    // assigned below, which destroys it.
    ReleaseModel();
    auto first = main_.Services().newDrawingLayer();
    first->Name = "Слой 0";
    first->SetFillColor(FillColour);
    first->SetColor(ForeColour);
    std::vector<std::unique_ptr<DrawingLayer>> layers;
    layers.push_back(std::move(first));
    TakeLayers(std::move(layers));
    const auto& newConstructionLayer = main_.Services().newConstructionLayer;
    Mesher = newConstructionLayer ? newConstructionLayer() : nullptr;
    AnswerMesherCopies();
    Frame = model ? std::move(model) : std::make_unique<clsFrame>();
    Frame->Changed.Subscribe([this] { ModelChanged(); });
    Frame->JobChanged.Subscribe([this](std::int32_t newJob) { Frame_JobChanged(newJob); });
    // Without a picker the model's SelectWhat is left as it was made.
    if (main_.Services().candidatePicker)
        Frame->SelectWhat = [this](LongList& candidates, const std::string& label) {
            main_.Services().candidatePicker(*this, candidates, label);
        };
    undoAvailable_ = false;
    redoAvailable_ = false;
    designStage_ = false;
    savedOnStageEntry_ = true;
    SetViewers();
}

// Replaces the whole list. The selection commands hear of each outgoing layer while it still
// exists, and the first of the new layers becomes current; an empty list leaves Layer null.
void frmDocument::TakeLayers(std::vector<std::unique_ptr<DrawingLayer>> layers) {
    if (selectionCommands_)
        for (const auto& layer : Layers)
            selectionCommands_->LayerLeft(*layer);
    Layers.clear();
    Layer = nullptr;
    // The document's own layers: no edit made them.
    for (auto& layer : layers)
        AddLayer(std::move(layer), false);
    if (!Layers.empty()) Layer = Layers.front().get();
}

// Unlike TakeLayers, this keeps the present layers and reports each new one as part of the edit.
// The first layer of the whole list becomes current, whichever was current before.
void frmDocument::AppendLayers(std::vector<std::unique_ptr<DrawingLayer>> layers) {
    for (auto& layer : layers)
        AddLayer(std::move(layer));
    if (!Layers.empty()) Layer = Layers.front().get();
}

// The lambda keeps a reference to the layer. That holds because moving the unique_ptr into or out
// of Layers does not move the object, and the subscription belongs to the layer itself. For the
// same reason PutLayerBack does not subscribe a second time.
void frmDocument::AnswerUndoCopies(DrawingLayer& layer) {
    layer.Changed.Subscribe([this, &layer] {
        if (selectionCommands_) selectionCommands_->CopiedAlone(layer);
    });
}

// The subscription belongs to the present mesher object, so this must run again whenever Mesher
// gets a new one.
void frmDocument::AnswerMesherCopies() {
    if (!Mesher) return;
    ConstructionLayer& layer = *Mesher;
    layer.Changed.Subscribe([this, &layer] {
        if (selectionCommands_) selectionCommands_->CopiedAlone(layer);
    });
}

// The returned reference is to the layer object, not to its place in the vector, so it stays valid
// when Layers grows.
DrawingLayer& frmDocument::AddLayer(std::unique_ptr<DrawingLayer> layer, bool ofTheEdit) {
    AnswerUndoCopies(*layer);
    if (selectionCommands_ && ofTheEdit) selectionCommands_->LayerJoined(*layer);
    Layers.push_back(std::move(layer));
    return *Layers.back();
}

// The pointer that TakeLayerOut returns is dropped, which destroys the layer. The selection
// commands are therefore told before it goes.
void frmDocument::RemoveLayer(const DrawingLayer* layer) {
    if (selectionCommands_ && layer != nullptr) selectionCommands_->LayerLeft(*layer);
    TakeLayerOut(layer);
}

// The counterpart of TakeLayerOut. The layer goes to the end of the list, without a report to the
// selection commands, and becomes current only if there was no current layer and it is the first.
void frmDocument::PutLayerBack(std::unique_ptr<DrawingLayer> layer) {
    Layers.push_back(std::move(layer));
    if (Layer == nullptr) Layer = Layers.front().get();
}

// Hands the layer to the caller, already terminated, or returns null and changes nothing if the
// document does not hold it. If it was the current layer, the first remaining one takes over.
std::unique_ptr<DrawingLayer> frmDocument::TakeLayerOut(const DrawingLayer* layer) {
    const auto found = std::ranges::find_if(
        Layers, [layer](const std::unique_ptr<DrawingLayer>& held) { return held.get() == layer; });
    if (found == Layers.end()) return nullptr;
    // The labels windows keep the layers' display settings: they forget this one.
    for (view::frmLabels* labels : main_.findChildren<view::frmLabels*>())
        labels->ForgetLayer(layer);
    std::unique_ptr<DrawingLayer> going = std::move(*found);
    Layers.erase(found);
    if (Layer == layer) Layer = Layers.empty() ? nullptr : Layers.front().get();
    going->Terminate();
    return going;
}

void frmDocument::SetViewers() {
    for (const auto& layer : Layers)
        layer->Viewer(*view_);
    if (Mesher) Mesher->Viewer(*view_);
    // The model draws after the layers, over them.
    BindModel();
}

void frmDocument::BindModel() {
    // The picking object is built on the drawing object, so it must go before drawing_ is replaced
    // and be made again after it. Frame must not be null here.
    picking_.reset();
    drawing_ = std::make_unique<view::FrameDrawing>(*Frame, *view_);
    drawing_->Precision = Global::PrecisionFormat;
    picking_ = std::make_unique<view::FramePicking>(*Frame, *view_, *drawing_);
    // A pick with the right button or Shift raises Frame->Click, on which the
    // element inspector shows the object.
    GiveInspector(Frame.get());
}

// A null frame tells the inspector to let go of the model; ReleaseModel sends it before the model
// ends.
void frmDocument::GiveInspector(clsFrame* frame) {
    if (const auto& inspector = main_.Services().inspector) inspector(*this, frame);
}

// Cuts everything that refers to the model and then terminates it, but leaves the object in Frame.
// The caller must replace it, as InitDocument does, or reset it, as ReleaseDocument does.
void frmDocument::ReleaseModel() {
    main_.HideTools();
    // What the windows of the model show and apply belongs to the model that goes.
    main_.CloseModelWindows();
    GiveInspector(nullptr);
    picking_.reset();
    drawing_.reset();
    if (Frame) Frame->Terminate();
}

bool frmDocument::ExportPicture(const std::string& file, const std::string& kind, int width,
                                int height, float scale, bool wholeModel) {
    return pictureCommands_->ExportPicture(file, kind, width, height, scale, wholeModel);
}

void frmDocument::BackUp(std::int32_t what) {
    selectionCommands_->BackUp(what);
}

void frmDocument::BackUpWithSettings(std::int32_t what) {
    selectionCommands_->BackUpWithSettings(what);
}

std::int32_t frmDocument::SelectObjects(const SelectionKinds& kinds) {
    return selectionCommands_->SelectObjects(kinds);
}

// The menus are set again as for a running command, because SetMenus treats the undo item
// differently while drawingPlate_ is on.
void frmDocument::SetDrawingPlate(bool on) {
    drawingPlate_ = on;
    if (Frame) SetMenus(Frame->Job() + 1, true);
}

// Normalizes the text as Command does, so a lower-case word or an alias of UNDO is recognized too.
// Command uses it to let that line through while the plate's input waits.
bool frmDocument::UndoesPlateCorner(const std::string& text) const {
    return drawingPlate_ && ExpandAlias(UpperCase(text)) == "UNDO";
}

void frmDocument::DeSelectAll() {
    selectionCommands_->Command_DESELECTALL();
}

void frmDocument::NewDocument(std::int32_t kind) {
    Guard([&] {
        if (view_->RefuseWhileInput()) return;
        showMaximized();
        files_->FileNew(kind);
    });
}

// Only words of the command table are accepted, so a misspelt one throws at registration.
// Registering a word again replaces its handler and lifts the hold on all its lines: a withheld
// "DRAWAS 5" becomes available once DRAWAS is registered anew.
void frmDocument::RegisterCommand(std::string_view word, CommandHandler handler) {
    const CommandSpec* spec = FindCommand(word);
    if (spec == nullptr)
        throw std::invalid_argument("no command word " + std::string(word) + " in the table");
    commands_[std::string(word)] = {spec->rule, std::move(handler)};
    std::erase_if(withheld_,
                  [word](const std::string& line) { return SplitLine(line).word == word; });
}

// Holds back one exact line, not the word: with "DRAWAS 5" withheld, DRAWAS with another argument
// still runs. Dispatch compares after upper-casing and alias expansion, so the line must be given
// in that form.
void frmDocument::WithholdCommand(std::string_view line) {
    withheld_.emplace(line);
}

void frmDocument::RegisterRoute(FixedRoute route, CommandHandler tool) {
    routes_[route] = std::move(tool);
}

// Looks for a fixed route first, as Dispatch does. Such a line needs only a registered tool and is
// not checked against the withheld lines.
bool frmDocument::CommandAvailable(std::string_view line) const {
    if (const FixedRoute route = RouteOf(line); route != FixedRoute::None)
        return routes_.contains(route);
    return commands_.contains(SplitLine(line).word) && !withheld_.contains(line);
}

bool frmDocument::MenuItemEnabled(std::string_view name) const {
    const QAction* item = MenuItem(name);
    return item != nullptr && item->isEnabled();
}

QAction* frmDocument::MenuItem(std::string_view name) const {
    const auto item = menuItems_.find(name);
    return item == menuItems_.end() ? nullptr : item->second;
}

void frmDocument::BindMenuItem(std::string_view name, std::function<void()> routine) {
    menuRoutines_[std::string(name)] = std::move(routine);
}

void frmDocument::BuildMenus() {
    std::map<std::string_view, QMenu*> submenus;
    for (const MenuItemSpec& item : MenuItems()) {
        const QString caption =
            QString::fromUtf8(item.caption.data(), qsizetype(item.caption.size()));
        // A submenu must stand before its items in the table, because at throws for a parent not
        // yet made.
        QMenu* parent = item.parent.empty() ? nullptr : submenus.at(item.parent);
        QAction* action;
        if (item.submenu) {
            auto* menu = new QMenu(caption, this);
            submenus[item.name] = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(caption, this);
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(
                    QString::fromUtf8(item.shortcut.data(), qsizetype(item.shortcut.size()))));
            // The lambda keeps a reference to the table's entry, so the table must live as long as
            // the actions.
            connect(action, &QAction::triggered, this, [this, &item] { MenuClick(item); });
        }
        action->setObjectName(QString::fromUtf8(item.name.data(), qsizetype(item.name.size())));
        action->setProperty(TagProperty,
                            QString::fromUtf8(item.tag.data(), qsizetype(item.tag.size())));
        if (parent != nullptr)
            parent->addAction(action);
        else
            menuBar_.push_back(action);
        menuItems_.emplace(std::string(item.name), action);
    }
    // The recent files show only once the list has them.
    for (int i = 1; i <= 10; ++i)
        MenuItem("mnuFileList(" + std::to_string(i) + ")")->setVisible(false);
}

void frmDocument::MenuArrayClick(std::string_view array, int index) {
    const std::string command = ControlArrayCommand(array, index);
    if (command.empty())
        Global::Message("Невалидна опция.");
    else
        Command(command);
}

// Tries the control array, then the item's command, then its bound routine; an item with none of
// them does nothing. The busy test stands here as well as in Command because a bound routine does
// not pass through Command.
void frmDocument::MenuClick(const MenuItemSpec& item) {
    Guard([&] {
        if (BusyWork::Running()) {
            Global::Message(BusyRefusal);
            return;
        }
        if (const auto member = ControlArrayOf(item.name)) {
            MenuArrayClick(member->array, member->index);
        } else if (!item.command.empty()) {
            Command(std::string(item.command));
        } else if (const auto routine = menuRoutines_.find(item.name);
                   routine != menuRoutines_.end()) {
            routine->second();
        }
    });
}

// Tells whether anything stands behind the item at all; whether the present state allows it is
// decided separately in SetMenus.
bool frmDocument::MenuItemAvailable(const MenuItemSpec& item) const {
    if (item.submenu) return true;
    if (!item.command.empty()) return CommandAvailable(item.command);
    return menuRoutines_.contains(item.name);
}

bool frmDocument::FrameUsable() const {
    return Frame && Frame->Visible && !Frame->Locked;
}

bool frmDocument::MesherUsable() const {
    return Mesher && Mesher->Visible && !Mesher->Locked;
}

bool frmDocument::LayerUsable() const {
    return Layer != nullptr && Layer->Visible() && !Layer->Locked();
}

// The job passed here is one more than the model's own, so the pre-processor, job 0, arrives as 1.
// The callers add the one. An item is enabled only if something can run it and the state allows
// it.
void frmDocument::SetMenus(std::int32_t job, bool command) {
    Guard([&] {
        MenuState state;
        state.job = job;
        state.command = command;
        state.frameUsable = FrameUsable();
        state.mesherUsable = MesherUsable();
        state.layerUsable = LayerUsable();
        state.structureType = StructureType();
        state.project = main_.Project;
        for (const MenuItemSpec& item : MenuItems()) {
            QAction* action = MenuItem(item.name);
            // UNDO takes back the corners of a plate outline while PLATE runs.
            const bool plateUndo = drawingPlate_ && item.name == "mnuEditUndo";
            // The exception for the plate outline replaces only the test of the state; UNDO must
            // still be available as a command.
            action->setEnabled(MenuItemAvailable(item) &&
                               (plateUndo || shell::MenuItemEnabled(item, state)));
            if (item.name == "mnuPlate" || item.name == "mnuDrawArea" || item.name == "mnuConnect")
                action->setVisible(MenuItemVisible(item, state));
        }
    });
}

// Disabling works in every case, but a request to enable is granted only if the button's command
// is available. A null button is ignored, so the result of a lookup can be passed straight in.
void frmDocument::EnableButton(QAction* button, bool enabled) const {
    if (button == nullptr) return;
    const QString key = button->property(KeyProperty).toString();
    button->setEnabled(enabled && CommandAvailable(key.toStdString()));
}

// Only switches buttons off, so it can run at any time without reviving one that another rule has
// disabled.
void frmDocument::DisableUnavailableButtons() const {
    for (const ToolbarSpec& toolbar : CommandToolbars())
        for (QAction* button : main_.Toolbar(toolbar.key)->actions())
            if (const QString key = button->property(KeyProperty).toString();
                !key.isEmpty() && !CommandAvailable(key.toStdString()))
                button->setEnabled(false);
}

void frmDocument::EnableToolbar(std::string_view toolbar, bool enabled,
                                const std::function<bool(const QAction&)>& which) const {
    // Buttons without a key send no command and keep their state.
    for (QAction* button : main_.Toolbar(toolbar)->actions())
        if (!button->property(KeyProperty).toString().isEmpty() && which(*button))
            EnableButton(button, enabled);
}

namespace {

bool AnyButton(const QAction&) {
    return true;
}

// Leaves out the LAYER button, which so keeps its state when the mesher layer is locked or hidden
// and while a command runs.
bool NotLayer(const QAction& button) {
    return button.property(KeyProperty).toString() != "LAYER";
}

// A button without "C" in its tag is frozen while a command runs.
bool FrozenWithCommands(const QAction& button) {
    return !button.property(TagProperty).toString().contains('C');
}

} // namespace

// Does what CommandRunning does and also freezes or frees the command line and redraws the view.
void frmDocument::FreezeCommands(bool freeze) {
    Guard([&] {
        // Also when the command has closed the document: the line reports
        // the idle prompt again.
        main_.Output().CommandFreeze(freeze);
        if (!Frame) return;
        CommandRunning(freeze);
        view_->Regen();
    });
}

void frmDocument::CommandRunning(bool running) {
    Guard([&] {
        if (!Frame) return;
        const bool freeze = running;
        commandsFrozen_ = freeze;
        const std::int32_t job = Frame->Job();
        if (job == 2) EnableToolbar("Design", !freeze, AnyButton);
        if (job == 0) {
            if (freeze) {
                EnableToolbar("Structure", false, NotLayer);
                EnableToolbar("Model", false, AnyButton);
                EnableToolbar("Drawing", false, AnyButton);
            } else {
                // Not every button may come back after a command: SetLayerLock enables only those
                // whose layer or model is visible and unlocked.
                SetLayerLock();
            }
        }
        EnableToolbar("Main", !freeze, FrozenWithCommands);
        EnableToolbar("View", !freeze, FrozenWithCommands);
        EnableToolbar("Modify", !freeze, AnyButton);
        SetMenus(job + 1, freeze);
    });
}

// Each toolbar follows its own object first, and single buttons are corrected afterwards, so the
// order matters. With the mesher layer locked and the model usable, the Structure toolbar goes off
// and CASE is then switched on again. AREA stays off unless the structure is a plate, type 2.
void frmDocument::SetLayerLock() {
    Guard([&] {
        if (!Frame) return;
        const bool mesher = MesherUsable();
        const bool frame = FrameUsable();
        const bool layer = LayerUsable();
        const bool plate = StructureType() == 2;
        EnableToolbar("Structure", mesher, NotLayer);
        if (frame) EnableButton(main_.Button("Structure", "CASE"), true);
        EnableToolbar("Model", frame, AnyButton);
        if (!plate) EnableButton(main_.Button("Model", "AREA"), false);
        EnableToolbar("Drawing", layer, AnyButton);
        if (mesher) EnableButton(main_.Button("Drawing", "WEIGHT"), true);
    });
}

// Entry point for a command line. A line refused by one of the tests is reported but changes
// neither CurrentCommand nor LastCommand, so repeating still gives the last command that was
// accepted.
void frmDocument::Command(const std::string& text) {
    std::string line = text;
    // Compared before upper-casing, so the repeat word must arrive exactly as defined. LastCommand
    // holds the expanded line with its argument, and the repeat runs through the same tests as a
    // typed line.
    if (line == RepeatWord) {
        if (LastCommand.empty()) {
            Global::Message("Няма последна команда.");
            return;
        }
        line = LastCommand;
    }
    line = ExpandAlias(UpperCase(line));
    if (BusyWork::Running()) {
        // A long work runs; this line came in while it pumps the events.
        Global::Message("Команда: " + line);
        Global::Message(BusyRefusal);
        return;
    }
    if (view_->InputWaiting() && !AvailableDuringInput(line) && !UndoesPlateCorner(line)) {
        // Another command waits for a point, line or selection: nothing but
        // the view commands may run inside it.
        Global::Message("Команда: " + line);
        Global::Message(InputWaitingRefusal);
        return;
    }
    CurrentCommand = line;
    Global::Message("Команда: " + line);
    // LastCommand is set after the handler returns. If a view command ran inside it while it
    // waited for input, the outer command is stored last and is the one repeated.
    if (Guard([&] { return Dispatch(line); })) LastCommand = line;
}

// True means that the line counts as the last command, even if a disabled menu item kept it from
// running. False is for a word that is unknown or not available.
bool frmDocument::Dispatch(const std::string& line) {
    if (const FixedRoute route = RouteOf(line); route != FixedRoute::None) {
        const auto tool = routes_.find(route);
        // The tool gets the whole line, while a registered handler below gets only the argument.
        if (MenuItemEnabled(GuardOf(route)) && tool != routes_.end())
            Guard([&] { tool->second(line); });
        return true;
    }
    const CommandLine command = SplitLine(line);
    const CommandSpec* spec = FindCommand(command.word);
    if (spec == nullptr) {
        Global::Message("Невалидна команда.");
        return false;
    }
    // Words with any other rule run with or without an argument. The error leaves Dispatch and
    // ends in the Guard of Command, so the line is not remembered.
    if ((spec->rule == Argument::None && command.hasArgument) ||
        (spec->rule == Argument::Required && !command.hasArgument))
        RaiseError(450, "Wrong number of arguments or invalid property assignment");
    const auto entry = commands_.find(command.word);
    if (entry == commands_.end()) {
        Global::Message("Командата " + std::string(command.word) + " не е налична.");
        return false;
    }
    if (withheld_.contains(line)) {
        Global::Message("Командата " + line + " не е налична.");
        return false;
    }
    // A command does nothing while the menu item that sends it is disabled;
    // typed, DESIGN enters its stage from any other, and SELECTION has a way
    // of its own outside the RC stage.
    if (const MenuItemSpec* item = MenuItemOfCommand(line);
        item != nullptr && command.word != "DESIGN" && command.word != "SELECTION" &&
        !MenuItemEnabled(item->name))
        return true;
    // A failure inside the handler is the handler's own: the dispatch went well.
    Guard([&] { entry->second.run(std::string(command.argument)); });
    return true;
}

// Brings the parts of the main window that documents share (project list, status panels, toolbars)
// into line with this document. It returns early, without setting active_, when there is no model.
void frmDocument::Form_Activate() {
    Guard([&] {
        if (!Frame) return;
        active_ = true;
        main_.ShowDocument();
        // "Document" is the name of a window without a file, so there is nothing to select in the
        // project list.
        if (main_.Project && FileName != "Document") {
            QTreeWidget* files = main_.ProjectFiles();
            for (int i = 0; i < files->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = files->topLevelItem(i);
                if (item->data(0, Qt::UserRole).toString().toStdString() == FileName)
                    files->setCurrentItem(item);
            }
        }
        // This window has its own copies of the recent-file items; they take text and visibility
        // from the main window's at each activation.
        for (int i = 1; i <= 10; ++i) {
            const QAction* own = main_.RecentFileItem(i);
            QAction* copy = MenuItem("mnuFileList(" + std::to_string(i) + ")");
            copy->setText(own->text());
            copy->setVisible(own->isVisible());
        }
        viewCommands_->Command_ZOOM("LIMITS");
        GiveInspector(Frame.get());
        SetStatusPanel("Grid", view_->GridOn);
        SetStatusPanel("Snap", view_->SnapOn);
        SetStatusPanel("Ortho", view_->OrthoOn);
        SetStatusPanel("OSnap", view_->OSnapOn);
        main_.SetPanelText("UNITS", Frame->Unit());
        if (view_->PanMode()) view_->setCursor(DocumentCursor(DocumentCursorImage::Pan));
        DisableUnavailableButtons();
        // A new or opened document shows its own stage, not the last one's.
        ShowStage(Frame->Job());
        SetToolbars(Frame->Job());
        // Must follow SetToolbars, which enables AREA for a plate without looking at the model's
        // lock; SetLayerLock then switches the Model toolbar off if the model is locked or hidden.
        SetLayerLock();
        SetMenus(Frame->Job() + 1, false);
        main_.SetPanelText("Layer", Layer != nullptr ? Layer->Name : std::string());
        view_->setFocus();
        Global::Message("Файл '" + FileName + "' активиран.");
    });
}

void frmDocument::ShowActive() {
    showMaximized();
    main_.MdiArea()->setActiveSubWindow(this);
    // Making a window active that Qt already holds as the active one brings no activation. The
    // flag tells whether Form_Activate still has to be called.
    if (!IsActive()) Form_Activate();
}

void frmDocument::Form_Deactivate() {
    active_ = false;
    main_.HideTools();
}

// True means that the document may go: it is saved, was saved just now, or the user gave up the
// changes. While a command waits for input the answer is no, without a question.
bool frmDocument::MayLeaveDocument() {
    return Guard([&] {
        if (view_->InputWaiting()) {
            Global::Message("Стоп! Има активна команда. Натиснете ESC.");
            return false;
        }
        if (saved_) return true;
        switch (main_.Services().prompter->Ask("Запис на " + FileName + " ?", "Quarnel",
                                               platform::Prompter::Buttons::YesNoCancel)) {
        case platform::Prompter::Answer::Yes:
            files_->Command_SAVE();
            // A failed or cancelled save keeps the document open.
            return saved_;
        case platform::Prompter::Answer::No:
            return true;
        default:
            return false;
        }
    });
}

// Returns the cancel flag of the close. It is false only when the main window closes and the user
// agreed; then the document is left whole for the destructor. When the user closes this window,
// the flag stays true even on success, because the window is emptied and hidden, not destroyed.
bool frmDocument::QueryUnload(UnloadReason reason) {
    bool cancel = true; // a failure keeps the window
    Guard([&] {
        // The tool windows go first: one with unsaved data asks about them
        // and, cancelled, keeps the document (and the program) open.
        if (!main_.HideTools()) return;
        if (!MayLeaveDocument()) return;
        // Comes after the questions, so that a refused close leaves the view as it was.
        view_->Cancel();
        if (reason == MainWindowClosing) {
            cancel = false;
            return;
        }
        Form_Deactivate();
        if (!main_.Project) main_.Freeze();
        ReleaseDocument();
        hide();
    });
    return cancel;
}

bool frmDocument::CloseDocument() {
    // Closing by the user keeps the window loaded: the cancel flag it gives
    // says nothing; the document tells.
    if (Frame) QueryUnload(UserClosing);
    return Frame == nullptr;
}

// The model's windows, drawing and picking go first, as they refer to what is destroyed next. The
// saved mark is set, so an empty window raises no save question.
void frmDocument::ReleaseDocument() {
    ReleaseModel();
    Layers.clear();
    Layer = nullptr;
    Frame.reset();
    FileName = "Document";
    saved_ = true;
}

// A type other than 1 to 3 leaves the title as it was.
void frmDocument::SetForm() {
    Guard([&] {
        switch (StructureType()) {
        case 1:
            setWindowTitle(QString::fromStdString(FileName + " - Рамка"));
            break;
        case 2:
            setWindowTitle(QString::fromStdString(FileName + " - Гредоскара"));
            break;
        case 3:
            setWindowTitle(QString::fromStdString(FileName + " - ВНК"));
            break;
        default:
            break;
        }
        GiveInspector(Frame.get());
    });
}

// Shows the position and, if either difference is not zero, the differences in brackets. Decimals
// apart, 2 and 3 with differences 1 and 0 give "2;3 (1;0)".
void frmDocument::Coordinates(float x, float y, float dx, float dy, const std::string& message) {
    Guard(
        [&] {
            const std::string& p = Global::PrecisionFormat;
            std::string text = Functions::FormatDot(x, p) + ";" + Functions::FormatDot(y, p);
            if (dx != 0 || dy != 0)
                text +=
                    " (" + Functions::FormatDot(dx, p) + ";" + Functions::FormatDot(dy, p) + ")";
            main_.SetPanelText("Coords", text);
            main_.SetPanelText("OsnapMode", message);
        },
        Boundary::InModule("Coordinates"));
}

void frmDocument::SetStatusPanel(std::string_view key, bool on) {
    main_.SetPanelSwitch(key, on);
}

void frmDocument::ToggleDrawingAid(bool& flag, std::string_view panel) {
    flag = !flag;
    SetStatusPanel(panel, flag);
}

void frmDocument::Command_GRID() {
    ToggleDrawingAid(view_->GridOn, "Grid");
    view_->Regen();
}

void frmDocument::Command_SNAP() {
    ToggleDrawingAid(view_->SnapOn, "Snap");
}

void frmDocument::Command_ORTHO() {
    ToggleDrawingAid(view_->OrthoOn, "Ortho");
}

void frmDocument::Command_OSNAP() {
    ToggleDrawingAid(view_->OSnapOn, "OSnap");
}

void frmDocument::Command_DXFOUT() {
    Guard([&] {
        if (Frame && MenuItemEnabled("mnuDesignCAD")) main_.Services().dxfExport(*this);
    });
}

void frmDocument::Command_DXFIN() {
    Guard([&] {
        if (Frame && MenuItemEnabled("mnuFileInsertDXF")) main_.Services().dxfImport(*this);
    });
}

void frmDocument::Command_OPTIONS() {
    Guard([&] {
        if (!Frame) return;
        main_.HideTools();
        main_.Services().options(*this);
    });
}

// Changes only the view's flag and leaves the status panel alone, whereas the command words change
// both through ToggleDrawingAid. An unknown panel name changes nothing.
void frmDocument::InvertDrawingAid(std::string_view panel) {
    Guard([&] {
        if (panel == "Grid") {
            view_->GridOn = !view_->GridOn;
            view_->Regen();
        } else if (panel == "Snap") {
            view_->SnapOn = !view_->SnapOn;
        } else if (panel == "Ortho") {
            view_->OrthoOn = !view_->OrthoOn;
        } else if (panel == "OSnap") {
            view_->OSnapOn = !view_->OSnapOn;
        }
    });
}

void frmDocument::SetOsnapMode(int mode, bool on) {
    Guard([&] { view_->SetOsnapMode(mode, on); });
}

// Only the sign counts: a turn of 120 and one of 360 both zoom by one step. Zero, as from a
// sideways wheel, does nothing.
void frmDocument::WheelStep(int direction) {
    Guard([&] {
        if (direction > 0) view_->ZoomDelta(1.25f, true);
        if (direction < 0) view_->ZoomDelta(0.75f, true);
    });
}

void frmDocument::Command_HELP() {
    main_.Services().openAppFile("Acrord32.exe", platform::ProgramFolder() + "/help.pdf");
}

void frmDocument::Command_PREP() {
    if (diagrams_ && diagrams_->isVisible()) diagrams_->close();
}

namespace {

// The stages of the status bar's "Mode" panel and the messages of entering
// them: 0 pre-processor, 1 post-processor, 2 reinforced-concrete design,
// 3 steel design (a design stage too).
constexpr const char* Stages[][2] = {
    {"Препроцесор", "Изход в препроцесор."},
    {"Постпроцесор", "Вход в постпроцесор."},
    {"Оразмеряване", "Вход в оразмеряване."},
    {"Оразмеряване", "Вход в оразмеряване."},
};
// The last index of Stages, whose four rows are 0 to 3. A new row needs this raised, or ShowStage
// will ignore it.
constexpr std::int32_t LastStage = 3;

} // namespace

void frmDocument::ShowStage(std::int32_t job) {
    if (job >= 0 && job <= LastStage) main_.SetPanelText("Mode", Stages[job][0]);
}

void frmDocument::Frame_JobChanged(std::int32_t newJob) {
    Guard([&] {
        const bool design = newJob == 2 || newJob == 3;
        // Remembers the saved mark at the first step into a design stage. Going on from 2 to 3
        // keeps it: a document saved on entering 2 and changed there still has true on reaching 3.
        // Leaving design sets it back to true.
        if (design && !designStage_) savedOnStageEntry_ = saved_;
        designStage_ = design;
        if (!design) savedOnStageEntry_ = true;
        SetMenus(newJob + 1, false);
        SetToolbars(newJob);
        // Back in the pre-processor (an edit, an undo) the results are gone.
        if (newJob == 0 && diagrams_ && diagrams_->isVisible()) diagrams_->close();
        // Menus and toolbars have been set by now for any number; only the stage's name and
        // message need a row in the table.
        if (newJob < 0 || newJob > LastStage) return;
        ShowStage(newJob);
        Global::Message(Stages[newJob][1]);
    });
}

// The Design toolbar shows in job 2 alone and the three modelling toolbars in job 0 alone. Job 2
// needs a model, because the pressed buttons are read from Frame.
void frmDocument::SetToolbars(std::int32_t job) {
    Guard([&] {
        const bool pre = job == 0;
        EnableButton(main_.Button("Main", "RUN"), pre);
        EnableButton(main_.Button("Main", "POST"), pre);
        for (const char* key :
             {"DELETE", "MOVE", "MIRROR", "ROTATE", "SCALE", "OFFSET", "REPLICATE"})
            EnableButton(main_.Button("Modify", key), pre);
        main_.Toolbar("Design")->setVisible(job == 2);
        for (const char* toolbar : {"Model", "Structure", "Drawing"})
            main_.Toolbar(toolbar)->setVisible(pre);
        const bool plate = StructureType() == 2;
        if (pre) EnableButton(main_.Button("Model", "AREA"), plate);
        if (job == 2) {
            EnableButton(main_.Button("Design", "DRAWAS 5"), plate);
            main_.Button("Design", "SELECTION")->setChecked(Frame->ShowSelection);
            const std::string drawAs = "DRAWAS " + std::to_string(Frame->AsLabels);
            // The label setting picks the button by its command line: 5 gives "DRAWAS 5". A
            // setting without a button presses none.
            if (QAction* pressed = main_.Button("Design", drawAs)) pressed->setChecked(true);
        }
    });
}

// Gives the model the same answer that the layers got in AnswerUndoCopies.
void frmDocument::ModelChanged() {
    if (selectionCommands_ && Frame) selectionCommands_->CopiedAlone(*Frame);
}

void frmDocument::View_Redraw() {
    // The outline exists only while the AREA command collects its corners.
    if (AreaOutlineX.size() < 2) return;
    std::vector<view::WorldPoint> outline;
    // The two lists run in parallel and must have the same length, since the size of the first one
    // is used for both.
    for (std::size_t i = 0; i < AreaOutlineX.size(); ++i)
        outline.push_back({AreaOutlineX[i], AreaOutlineY[i]});
    view_->DrawPolyline(outline, view::ViewPen{Layer != nullptr ? Layer->Color() : ForeColour});
}

void frmDocument::closeEvent(QCloseEvent* event) {
    // For a close by the user the flag is always true, so the event is ignored and the window
    // object stays, hidden if the document was released.
    if (QueryUnload(UserClosing))
        event->ignore();
    else
        event->accept();
}

// Watches the view's events before the view gets them. The wheel is used up here; mouse buttons
// only change the cursor and are passed on.
bool frmDocument::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_) {
        if (event->type() == QEvent::Wheel) {
            WheelStep(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool press = event->type() == QEvent::MouseButtonPress;
            // The pan cursor needs a press without modifiers, but a release restores the normal
            // one whatever keys are held, so a key pressed during the drag cannot leave the pan
            // cursor behind.
            if (mouse->button() == Qt::MiddleButton &&
                (!press || mouse->modifiers() == Qt::NoModifier))
                view_->setCursor(DocumentCursor(press ? DocumentCursorImage::Pan
                                                        : DocumentCursorImage::Normal));
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace quarnel::shell
