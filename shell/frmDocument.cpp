#include "shell/frmDocument.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "shell/Global.h"
#include "view/clsView.h"

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>

namespace quarnel::shell {

namespace {

// The window's colours: the first drawing layer takes the fore and fill colour.
constexpr view::Colour BackColour = view::Rgb(0, 0, 0);
constexpr view::Colour ForeColour = view::Rgb(255, 255, 255);
constexpr view::Colour FillColour = view::Rgb(192, 192, 192);

} // namespace

void frmDocument::ModelViewer::Regen() {
    view_.Regen();
}

void frmDocument::ModelViewer::Redraw() {
    view_.Redraw();
}

frmDocument::frmDocument(frmMain& main)
    : main_(main), view_(new view::clsView(this)), modelViewer_(*view_) {
    setObjectName("frmDocument");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(view_);
    view_->setObjectName("View");
    view_->SetBackColor(BackColour);
    view_->SetCoordinatesDisplay(this);
    view_->SetCommandLine(&main_.Output());
    view_->installEventFilter(this);
    view_->setCursor(Qt::CrossCursor);
    viewConnections_.push_back(view_->Events().Change.Subscribe(
        [this](float zoom, float left, float top) { View_Change(zoom, left, top); }));
    viewConnections_.push_back(view_->Events().Redraw.Subscribe([this] { View_Redraw(); }));

    const auto own = [this](const char* word, void (frmDocument::*command)()) {
        RegisterCommand(word, Argument::None,
                        [this, command](const std::string&) { (this->*command)(); });
    };
    own("GRID", &frmDocument::Command_GRID);
    own("SNAP", &frmDocument::Command_SNAP);
    own("ORTHO", &frmDocument::Command_ORTHO);
    own("OSNAP", &frmDocument::Command_OSNAP);
    own("PREP", &frmDocument::Command_PREP);
}

frmDocument::~frmDocument() {
    viewConnections_.clear();
    if (Frame) Frame->Terminate();
}

std::int32_t frmDocument::StructureType() const {
    return Frame ? Frame->StructureType() : 0;
}

void frmDocument::InitDocument() {
    view::clsView& view = *view_;
    view.OSnapOn = true;
    view.GridOn = true;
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

    if (Frame) Frame->Terminate();
    Layers.clear();
    auto first = main_.Services().newDrawingLayer();
    first->Name = "Слой 0";
    first->FillColor = FillColour;
    first->Color = ForeColour;
    first->Changed.Subscribe([this] { ModelChanged(); });
    Layer = first.get();
    Layers.push_back(std::move(first));
    Mesher = main_.Services().newConstructionLayer();
    Frame = std::make_unique<clsFrame>();
    Frame->Changed.Subscribe([this] { ModelChanged(); });
    Frame->JobChanged.Subscribe([this](std::int32_t newJob) { Frame_JobChanged(newJob); });
    SetViewers();
}

void frmDocument::SetViewers() {
    for (const auto& layer : Layers)
        layer->Viewer(*view_);
    Mesher->Viewer(*view_);
    Frame->Viewer(&modelViewer_);
    Frame->View_Change(view_->ZoomFactor(), view_->ScrLeft(), view_->ScrTop());
}

void frmDocument::NewDocument(std::int32_t kind) {
    Guard([&] {
        if (view_->RefuseWhileInput()) return;
        InitDocument();
        Frame->SetStructureType(kind);
        Frame->Units = 1;
        FileName = "Document";
        saved_ = true;
        undoAvailable_ = false;
        redoAvailable_ = false;
        showMaximized();
        Form_Activate();
        SetForm();
        Foundation = false;
    });
}

void frmDocument::RegisterCommand(const std::string& word, Argument rule, CommandHandler handler) {
    commands_[word] = {rule, std::move(handler)};
}

void frmDocument::RegisterRoute(FixedRoute route, CommandHandler tool) {
    routes_[route] = std::move(tool);
}

bool frmDocument::MenuItemEnabled(std::string_view name) const {
    const auto item = menuItems_.find(name);
    return item != menuItems_.end() && item->second->isEnabled();
}

void frmDocument::Command(const std::string& text) {
    std::string line = text;
    if (line == RepeatWord) {
        if (LastCommand.empty()) {
            Global::Message("Няма последна команда.");
            return;
        }
        line = LastCommand;
    }
    line = ExpandAlias(UpperCase(line));
    CurrentCommand = line;
    Global::Message("Команда: " + line);
    if (Guard([&] { return Dispatch(line); })) LastCommand = line;
}

bool frmDocument::Dispatch(const std::string& line) {
    if (const FixedRoute route = RouteOf(line); route != FixedRoute::None) {
        const auto tool = routes_.find(route);
        if (MenuItemEnabled(GuardOf(route)) && tool != routes_.end())
            Guard([&] { tool->second(line); });
        return true;
    }
    const std::size_t blank = line.find(' ');
    const bool hasArgument = blank != std::string::npos;
    const auto entry = commands_.find(std::string_view(line).substr(0, blank));
    if (entry == commands_.end()) {
        Global::Message("Невалидна команда.");
        return false;
    }
    const CommandEntry& command = entry->second;
    if ((command.rule == Argument::None && hasArgument) ||
        (command.rule == Argument::Required && !hasArgument))
        RaiseError(450, "Wrong number of arguments or invalid property assignment");
    // A failure inside the handler is the handler's own: the dispatch went well.
    Guard([&] { command.run(hasArgument ? line.substr(blank + 1) : std::string()); });
    return true;
}

void frmDocument::Form_Activate() {
    Guard([&] {
        if (!Frame) return;
        active_ = true;
        main_.ShowDocument();
        if (main_.Project && FileName != "Document") {
            QTreeWidget* files = main_.ProjectFiles();
            for (int i = 0; i < files->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = files->topLevelItem(i);
                if (item->data(0, Qt::UserRole).toString().toStdString() == FileName)
                    files->setCurrentItem(item);
            }
        }
        view_->ZoomLimits();
        SetStatusPanel("Grid", view_->GridOn);
        SetStatusPanel("Snap", view_->SnapOn);
        SetStatusPanel("Ortho", view_->OrthoOn);
        SetStatusPanel("OSnap", view_->OSnapOn);
        main_.SetPanelText("UNITS", Frame->Unit());
        if (view_->PanMode()) view_->setCursor(Qt::ClosedHandCursor);
        SetToolbars(Frame->Job());
        main_.SetPanelText("Layer", Layer != nullptr ? Layer->Name : std::string());
        view_->setFocus();
        Global::Message("Файл '" + FileName + "' активиран.");
    });
}

void frmDocument::Form_Deactivate() {
    active_ = false;
    main_.HideTools();
}

bool frmDocument::QueryUnload(UnloadReason reason) {
    bool cancel = true; // a failure keeps the window
    Guard([&] {
        if (view_->InputWaiting()) {
            Global::Message("Стоп! Има активна команда. Натиснете ESC.");
            return;
        }
        if (!saved_) {
            switch (main_.Services().prompter->Ask("Запис на " + FileName + " ?", "Quarnel",
                                                   platform::Prompter::Buttons::YesNoCancel)) {
            case platform::Prompter::Answer::Yes:
                if (main_.Services().files == nullptr)
                    Global::Message("Записът на документи не е наличен.");
                else
                    main_.Services().files->Save(*this);
                // A failed or cancelled save keeps the document open.
                if (!saved_) return;
                break;
            case platform::Prompter::Answer::No:
                break;
            default:
                return;
            }
        }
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

void frmDocument::ReleaseDocument() {
    Layers.clear();
    Layer = nullptr;
    if (Frame) Frame->Terminate();
    Frame.reset();
    FileName = "Document";
    saved_ = true;
}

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
    });
}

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

void frmDocument::WheelStep(int direction) {
    Guard([&] {
        if (direction > 0) view_->ZoomDelta(1.25f, true);
        if (direction < 0) view_->ZoomDelta(0.75f, true);
    });
}

void frmDocument::Command_PREP() {
    if (!Frame) return;
    DesignData* design = main_.Services().design;
    const std::int32_t job = Frame->Job();
    if (job == 3 || job == 2) {
        if (design != nullptr) {
            if (job == 3)
                design->SaveSteelData(*this);
            else
                design->SaveConcreteData(*this);
        }
        ExitDesignMode();
    } else if (ResultsWindow* results = main_.Services().results;
               results != nullptr && results->Visible()) {
        results->Unload();
    }
}

void frmDocument::ExitDesignMode() {
    Frame->ShowSelection = false;
    Frame->AsLabels = 0;
    Frame->SetJob(0);
    view_->Regen();
}

void frmDocument::Frame_JobChanged(std::int32_t newJob) {
    Guard([&] {
        static const char* const Modes[][2] = {
            {"Препроцесор", "Изход в препроцесор."},
            {"Постпроцесор", "Вход в постпроцесор."},
            {"Оразмеряване", "Вход в оразмеряване."},
        };
        SetToolbars(newJob);
        if (newJob < 0 || newJob > 2) return;
        main_.SetPanelText("Mode", Modes[newJob][0]);
        Global::Message(Modes[newJob][1]);
    });
}

void frmDocument::SetToolbars(std::int32_t job) {
    Guard([&] {
        const bool pre = job == 0;
        main_.Button("Main", "RUN")->setEnabled(pre);
        main_.Button("Main", "POST")->setEnabled(pre);
        for (const char* key :
             {"DELETE", "MOVE", "MIRROR", "ROTATE", "SCALE", "OFFSET", "REPLICATE"})
            main_.Button("Modify", key)->setEnabled(pre);
        main_.Toolbar("Design")->setVisible(job == 2);
        for (const char* toolbar : {"Model", "Structure", "Drawing"})
            main_.Toolbar(toolbar)->setVisible(pre);
        const bool plate = StructureType() == 2;
        if (pre) main_.Button("Model", "AREA")->setEnabled(plate);
        if (job == 2) {
            main_.Button("Design", "DRAWAS 5")->setEnabled(plate);
            main_.Button("Design", "SELECTION")->setChecked(Frame->ShowSelection);
            const std::string drawAs = "DRAWAS " + std::to_string(Frame->AsLabels);
            if (QAction* pressed = main_.Button("Design", drawAs)) pressed->setChecked(true);
        }
    });
}

void frmDocument::ModelChanged() {
    undoAvailable_ = true;
    redoAvailable_ = false;
}

void frmDocument::View_Change(float zoom, float left, float top) {
    if (Frame) Frame->View_Change(zoom, left, top);
}

void frmDocument::View_Redraw() {
    // The outline exists only while the AREA command collects its corners.
    if (AreaOutlineX.size() < 2) return;
    std::vector<view::WorldPoint> outline;
    for (std::size_t i = 0; i < AreaOutlineX.size(); ++i)
        outline.push_back({AreaOutlineX[i], AreaOutlineY[i]});
    view_->DrawPolyline(outline, view::ViewPen{Layer != nullptr ? Layer->Color : ForeColour});
}

void frmDocument::closeEvent(QCloseEvent* event) {
    if (QueryUnload(UserClosing))
        event->ignore();
    else
        event->accept();
}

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
            if (mouse->button() == Qt::MiddleButton &&
                (!press || mouse->modifiers() == Qt::NoModifier))
                view_->setCursor(press ? Qt::ClosedHandCursor : Qt::CrossCursor);
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

} // namespace quarnel::shell
