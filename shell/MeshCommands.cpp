#include "shell/MeshCommands.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "shell/BusyWork.h"
#include "shell/FreezeScope.h"
#include "shell/Neighbours.h"
#include "shell/ShellServices.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/clsView.h"

#include <optional>

namespace quarnel::shell {

namespace {

constexpr double kDegree = 3.14159265358979 / 180;
constexpr SelectionKinds LayerObjects{.lMesher = true};

// However MESH ends, once it has unlocked the layer: the layer's colours by
// its lock, the toolbars by the locks and the view drawn again.
class ShowLayer {
public:
    ShowLayer(frmDocument& document, ConstructionLayer& layer)
        : document_(document), layer_(layer) {}
    ~ShowLayer() {
        layer_.InitColors();
        document_.SetLayerLock();
        document_.View().Regen();
    }
    ShowLayer(const ShowLayer&) = delete;
    ShowLayer& operator=(const ShowLayer&) = delete;

private:
    frmDocument& document_;
    ConstructionLayer& layer_;
};

} // namespace

MeshCommands::MeshCommands(frmDocument& document) : document_(document) {
    document.RegisterCommand("MESH",
                             [this](const std::string& argument) { Command_MESH(argument); });
}

void MeshCommands::ReadSizeAnswer(std::string_view answer, float& size, float& angle) {
    size = static_cast<float>(Functions::NumVal(answer));
    const std::size_t sign = answer.find('<');
    angle = sign == std::string_view::npos
                ? 0.f
                : static_cast<float>(Functions::NumVal(answer.substr(sign + 1)) * kDegree);
    if (!(size > kLeastSize)) size = kLeastSize;
}

void MeshCommands::Command_MESH(const std::string& argument) {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuMeshAuto(0)")) return;
        ConstructionLayer* layer = document_.Mesher.get();
        clsFrame* frame = document_.Frame.get();
        if (!layer || !frame) return;
        const bool selectionOnly = !argument.empty();
        // Unlocked and shown, whatever the user answers next.
        layer->Locked = false;
        layer->Visible = true;
        const ShowLayer show(document_, *layer);
        if (selectionOnly) {
            const FreezeScope freeze(document_);
            if (document_.SelectObjects(LayerObjects) <= 0) return;
        }
        const std::optional<std::string> answer = document_.Main().Services().prompter->Input(
            "Размер [m] или размер<ъгъл [m,deg]:", "Quarnel. Автоматична мрежа", "");
        if (!answer || answer->empty()) return;
        float size = 0, angle = 0;
        ReadSizeAnswer(*answer, size, angle);
        const BusyWork busy(document_);
        // A hidden or locked model takes no undo copy: shown and unlocked
        // first, so that the one copy covers what the mesh replaces.
        frame->Visible = true;
        frame->Locked = false;
        document_.BackUpWithSettings(ekEverything);
        if (!selectionOnly) layer->SelectAll(true);
        MeshArrays mesh;
        layer->Mesh(size, mesh, angle);
        layer->SelectAll(false);
        MeshTransferOptions options;
        options.Size = size;
        options.AddToModel = selectionOnly;
        options.Foundation = document_.Foundation;
        options.Round = document_.Round;
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        layer->BuildModel(*frame, mesh, options, [&] { return uniform(colours_); });
        layer->SelectAll(false);
        layer->Locked = true;
    });
}

} // namespace quarnel::shell
