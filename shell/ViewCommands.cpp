#include "shell/ViewCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/CommandIcons.h"
#include "shell/CommandProtocol.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "shell/ViewFit.h"
#include "view/clsView.h"
#include "view/frmLabels.h"

#include <QToolBar>
#include <QWidget>

namespace quarnel::shell {

namespace {

constexpr const char* ZoomQuestion = "Въведете опция";
constexpr const char* ZoomChoices = " [ In | Out | All | Extents | Limits | Window ]: ";

} // namespace

ViewCommands::ViewCommands(frmDocument& document) : document_(document) {
    document.RegisterCommand("ZOOM", [this](const std::string& option) { Command_ZOOM(option); });
    document.RegisterCommand("RTPAN", [this](const std::string&) { Command_RTPAN(); });
    document.RegisterCommand("REDRAW", [this](const std::string&) { Command_REDRAW(); });
    document.RegisterCommand("VIEWLABELS", [this](const std::string&) { Command_VIEWLABELS(); });
    frmMain& main = document.Main();
    if (main.Services().layerManager)
        document.RegisterCommand("LAYER", [this](const std::string&) { Command_LAYER(); });
    document.BindMenuItem("mnuViewToolbarFile", [&main] { ToggleShown(main.TopStrip()); });
    document.BindMenuItem("mnuViewToolbarTools", [&main] { ToggleShown(main.LeftStrip()); });
    document.BindMenuItem("mnuViewToolbarSnap", [&main] { ToggleShown(main.Toolbar("Snap")); });
    document.BindMenuItem("mnuViewToolbarCoords", [&main] { main.Output().ShowNormal(); });
}

void ViewCommands::Command_ZOOM(const std::string& argument) {
    Guard([&] {
        std::string option = argument;
        for (;;) {
            if (option.empty()) {
                const std::optional<std::string> answer =
                    document_.Main().Services().prompter->Input(std::string(ZoomQuestion) + "\n" +
                                                                    ZoomChoices,
                                                                "Quarnel: Команда ZOOM: ", "");
                option = UpperCase(answer.value_or(""));
                Global::Message("Комманда ZOOM: " + std::string(ZoomQuestion) + ZoomChoices +
                                option);
                if (option.empty()) return;
            }
            view::clsView& view = document_.View();
            switch (ZoomOptionOf(option)) {
            case ZoomOption::In:
                if (document_.MenuItemEnabled("mnuViewZoomIn")) view.ZoomDelta(1.5f, false);
                return;
            case ZoomOption::Out:
                if (document_.MenuItemEnabled("mnuViewZoomOut")) view.ZoomDelta(0.5f, false);
                return;
            case ZoomOption::Extents:
                if (document_.MenuItemEnabled("mnuViewZoomLimits")) ZoomExtents();
                return;
            case ZoomOption::Window:
                if (document_.MenuItemEnabled("mnuViewZoomWindow")) ZoomWindow();
                return;
            case ZoomOption::Unknown:
                option.clear(); // ask again
                break;
            }
        }
    });
}

void ViewCommands::ZoomExtents() {
    float left = 1e20f, bottom = 1e20f, right = -1e20f, top = -1e20f;
    if (document_.Frame) document_.Frame->Extents(left, bottom, right, top);
    for (const auto& layer : document_.Layers)
        layer->Extents(left, bottom, right, top);
    if (document_.Mesher) document_.Mesher->Extents(left, bottom, right, top);
    view::clsView& view = document_.View();
    if (left == 1e20f) left = view.LimitLeft;
    if (bottom == 1e20f) bottom = view.LimitBottom;
    if (right == -1e20f) right = view.LimitRight;
    if (top == -1e20f) top = view.LimitTop;
    const float dx = 0.05f * (right - left);
    const float dy = 0.05f * (top - bottom);
    // Into the part of the view that the command window leaves free.
    const ModelWindow window = FitIntoFreePart({left - dx, bottom - dy, right + dx, top + dy}, view.width(),
                                               view.height(), document_.Main().CommandWindowOver(view));
    view.ZoomWindow(window.left, window.bottom, window.right, window.top, true);
}

void ViewCommands::ZoomWindow() {
    view::clsView& view = document_.View();
    const bool snap = view.SnapOn, ortho = view.OrthoOn, osnap = view.OSnapOn;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (view.GetLine(x1, y1, x2, y2, "Прозорец:", 1)) view.ZoomWindow(x1, y1, x2, y2, true);
    view.SnapOn = snap;
    view.OrthoOn = ortho;
    view.OSnapOn = osnap;
}

void ViewCommands::Command_RTPAN() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuViewRTPan")) return;
        view::clsView& view = document_.View();
        const FreezeScope freeze(document_);
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!view.GetLine(x1, y1, x2, y2, "Отместване:", 0)) return;
        view.setCursor(DocumentCursor(DocumentCursorImage::Pan));
        view.pan(x2 - x1, y2 - y1);
        view.Change();
        view.Regen();
        view.setCursor(DocumentCursor(DocumentCursorImage::Normal));
    });
}

void ViewCommands::Command_REDRAW() {
    if (document_.MenuItemEnabled("mnuViewRedraw")) document_.View().Regen();
}

void ViewCommands::Command_VIEWLABELS() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuViewLabes") || !document_.Frame) return;
        frmMain& main = document_.Main();
        main.HideTools();
        std::vector<view::DrawingLayerDisplay*> layers;
        for (const auto& layer : document_.Layers)
            layers.push_back(layer.get());
        auto* labels =
            new view::frmLabels(*document_.Frame, document_.View(), document_.Mesher.get(),
                                std::move(layers), document_.Layer, &main);
        labels->show();
    });
}

void ViewCommands::Command_LAYER() {
    Guard([&] {
        if (document_.MenuItemEnabled("mnuEditLayers"))
            document_.Main().Services().layerManager(document_);
    });
}

void ViewCommands::ToggleShown(QWidget* widget) {
    if (widget != nullptr) widget->setVisible(!widget->isVisible());
}

} // namespace quarnel::shell
