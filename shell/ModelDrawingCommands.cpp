#include "shell/ModelDrawingCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/Global.h"
#include "view/clsView.h"

#include <QAction>

#include <cmath>

namespace quarnel::shell {

namespace {

// The label codes of the model used here: joint numbers; no element label;
// the plate view.
constexpr std::uint8_t JointNumbers = 2;
constexpr std::uint8_t NoElementLabel = 0;
constexpr std::uint8_t PlateLabels = 6;
// The undo kind of every table of the model.
constexpr std::int32_t EditEverything = 8;

} // namespace

ModelDrawingCommands::ModelDrawingCommands(frmDocument& document) : document_(document) {
    document.RegisterCommand("JOINT", [this](const std::string&) { Command_JOINT(); });
    document.RegisterCommand("ELEMENT", [this](const std::string&) { Command_ELEMENT(); });
    document.RegisterCommand("AREA", [this](const std::string&) { Command_AREA(); });
    document.RegisterCommand("DISTANCE", [this](const std::string&) { Command_DISTANCE(); });
}

void ModelDrawingCommands::Command_JOINT() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuDrawJoints") || !document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        frame.Filter(true, true, true);
        frame.JointLabels = JointNumbers;
        const FreezeScope freeze(document_);
        float x = 0, y = 0;
        if (!document_.View().GetPoint(x, y, "Възел:")) return;
        document_.BackUp(EditEverything);
        // Search radius 0: the model's own tolerance finds a joint that is
        // already there.
        frame.AddJoint(0, x, y, 0);
    });
}

void ModelDrawingCommands::Command_ELEMENT() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuDrawElements") || !document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        view::clsView& view = document_.View();
        frame.Filter(true, true, true);
        frame.ElementLabels = NoElementLabel;
        view.Regen();
        const FreezeScope freeze(document_);
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!view.GetLine(x1, y1, x2, y2, "Елемент:", 0)) return;
        // The model's own copy: the layers and the construction layer do not
        // change here.
        frame.BackUp(EditEverything);
        const auto add = [&](float xa, float ya, float xb, float yb) {
            std::int32_t element = 0;
            frame.AddElement(element, 0, 0, xa, ya, xb, yb, true);
            view.Redraw();
        };
        add(x1, y1, x2, y2);
        for (;;) {
            x1 = x2;
            y1 = y2;
            if (!view.GetLine2(x2, y2, false, "Елемент:", 0)) break;
            add(x1, y1, x2, y2);
        }
        view.Redraw();
    });
}

void ModelDrawingCommands::Command_AREA() {
    Guard([&] {
        const QAction* item = document_.MenuItem("mnuDrawArea");
        if (item == nullptr || !item->isEnabled() || !item->isVisible() || !document_.Frame)
            return;
        clsFrame& frame = *document_.Frame;
        view::clsView& view = document_.View();
        frame.Filter(true, true, true);
        frame.ElementLabels = PlateLabels;
        view.Regen();
        std::vector<float>& xs = document_.AreaOutlineX;
        std::vector<float>& ys = document_.AreaOutlineY;
        // The outline on the screen goes with the command, however it ends.
        struct OutlineScope {
            std::vector<float>& xs;
            std::vector<float>& ys;
            ~OutlineScope() {
                xs.assign(1, 0);
                ys.assign(1, 0);
            }
        } outline{xs, ys};
        const FreezeScope freeze(document_);
        xs.assign(1, 0);
        ys.assign(1, 0);
        if (!view.GetPoint(xs[0], ys[0], "Площ: Първа точка:")) return;
        view.Change();
        view.Redraw();
        // The index of the last corner given.
        std::size_t last = 3;
        for (std::size_t i = 1; i <= 3; ++i) {
            xs.push_back(xs[i - 1]);
            ys.push_back(ys[i - 1]);
            if (!view.GetLine2(xs[i], ys[i], false, "Площ:", 0)) {
                last = i - 1;
                break;
            }
            view.Change();
            view.Regen();
        }
        // A corner input ended by a point, Enter or Space (not ESC) after at
        // least three corners.
        if (view.CancelMode() > 0 && last > 1) {
            SingleList x(xs.begin(), xs.begin() + std::ptrdiff_t(last + 1));
            SingleList y(ys.begin(), ys.begin() + std::ptrdiff_t(last + 1));
            frame.AddArea(x, y);
            document_.SetSaved(false);
        }
    });
}

std::string DistanceText(float x1, float y1, float x2, float y2, const std::string& format) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    const double angle = Functions::Angle(0, 0, dx, dy) * 180 / 3.14159265358979;
    return "Разстояние: " + Functions::FormatDot(length, format) +
           "; ъгъл: " + Functions::FormatDot(angle, format) +
           "; DХ: " + Functions::FormatDot(dx, format) +
           "; DY: " + Functions::FormatDot(dy, format);
}

void ModelDrawingCommands::Command_DISTANCE() {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuEditGetDist")) return;
        const FreezeScope freeze(document_);
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!document_.View().GetLine(x1, y1, x2, y2, "Разстояние: ", 0)) return;
        Global::Message(DistanceText(x1, y1, x2, y2, Global::PrecisionFormat));
    });
}

} // namespace quarnel::shell
