/*
 * The clear and assign commands act on the polylines selected in each drawing layer, then deselect
 * them and regenerate the view. Load generation makes its own selection: for each layer holding
 * cables it selects them, finds or adds the layer's load case, takes off the loads that case held
 * and hands each cable's forces to the frame. The selections of the layers and the frame carry
 * state between these steps, so counts and lists are read before anything is deselected.
 */
#include "shell/CableCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "view/clsView.h"

namespace quarnel::shell {

namespace {

// Used both to find a layer's case and to name a new one: under a changed prefix the existing
// cases would not be found, and a second case would be added beside them.
constexpr const char* CasePrefix = "PS_";
// The concentrated loads a cable puts on an element: in a plane frame Fx,
// Fy and Mz (in a grillage the same codes are Mx, My and Fz).
constexpr std::uint8_t CableLoadTypes[] = {1, 2, 3};

} // namespace

CableCommands::CableCommands(frmDocument& document) : document_(document) {
    // The bound lambdas hold this object's address, so it must live as long as the menu can call
    // them.
    if (document.Main().Services().cableData)
        document.BindMenuItem("mnuCableData", [this] { CableData(); });
    document.BindMenuItem("mnuCableClear", [this] { ClearCables(); });
    document.BindMenuItem("mnuCableElements", [this] { CablesToElements(); });
    document.BindMenuItem("mnuCableLoad", [this] { GenerateLoads(); });
}

// Entry 0 is skipped, which leaves 0 free to mean none. A text without a TAB is compared whole,
// since find then gives npos. For the layer "A" and the cases "", "G\t1", "PS_A\t0" the result is
// 2.
std::int32_t CableCommands::PrestressCaseOf(const std::string& layerName,
                                            const std::vector<std::string>& cases) {
    const std::string title = CasePrefix + layerName;
    for (std::size_t c = 1; c < cases.size(); ++c)
        if (cases[c].substr(0, cases[c].find('\t')) == title) return static_cast<std::int32_t>(c);
    return 0;
}

void CableCommands::CableData() {
    Guard([&] {
        document_.Main().HideTools();
        document_.Main().Services().cableData(document_);
        for (const auto& layer : document_.Layers)
            layer->SetDrawQ(true);
        document_.View().Regen();
    });
}

void CableCommands::ClearCables() {
    Guard([&] {
        for (const auto& layer : document_.Layers) {
            // Asked before the deselection below, which would lose the count; with nothing
            // selected the document keeps its saved state.
            if (layer->SelectedPolylines() > 0) document_.SetSaved(false);
            layer->ClearCables();
            layer->DeSelectAll();
        }
        document_.View().Regen();
    });
}

void CableCommands::CablesToElements() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        const LongList elements = frame.SelectedElements();
        if (Rows(elements) == 0) {
            Global::Message("Стоп!Първо маркирайте елементи.");
            return;
        }
        std::string list;
        // The numbers start at entry 1, so the comma is left out there: elements 4, 7 and 9 give
        // "4,7,9".
        for (std::size_t i = 1; i < elements.size(); ++i)
            list += (i > 1 ? "," : "") + std::to_string(elements[i]);
        std::int32_t selected = 0;
        for (const auto& layer : document_.Layers) {
            layer->SetCableElements(list);
            selected += layer->SelectedPolylines();
            layer->DeSelectAll();
        }
        if (selected > 0) {
            document_.SetSaved(false);
            Global::Message("Маркираните кабели зададени на елементи.");
        } else {
            Global::Message("Няма маркирани кабели.");
        }
        frame.DeSelectAll();
        document_.View().Regen();
    });
}

void CableCommands::GenerateLoads() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        // The old loads of a case can be removed only from elements that can
        // be selected: a hidden or locked model would get the loads twice.
        if (!frame.Visible || frame.Locked) {
            Global::Message("Стоп!Моделът е скрит или заключен: натоварване от кабели не е "
                            "генерирано.");
            return;
        }
        for (const auto& layer : document_.Layers) {
            if (!layer->HoldsCables()) continue;
            // LoadLayer reads the cables by their number within this selection, so the layer is
            // deselected only after it returns.
            if (const std::int32_t count = layer->SelectCables(); count > 0)
                LoadLayer(*layer, count);
            layer->DeSelectAll();
        }
        frame.DeSelectAll();
        document_.View().Regen();
        Global::Message("Край предварително напрягане!");
    });
}

void CableCommands::LoadLayer(DrawingLayer& layer, std::int32_t count) {
    clsFrame& frame = *document_.Frame;
    std::vector<std::string> cases = frame.GetCases();
    document_.PrestressCase = PrestressCaseOf(layer.Name, cases);
    if (document_.PrestressCase == 0) {
        // Entry 0 is a placeholder: without it the first case would land at index 0, which here
        // means no case.
        if (cases.empty()) cases.emplace_back();
        cases.push_back(CasePrefix + layer.Name);
        frame.SetCases(cases);
        document_.PrestressCase = Rows(cases);
    }
    const std::int32_t loadCase = document_.PrestressCase;
    document_.SetSaved(false);
    // Every element, whatever the pick filter and the labels allow.
    if (const std::int32_t elements = Rows(frame.ElementTable); elements > 0)
        frame.QuickSelect("1-" + std::to_string(elements), 1);
    frame.VisibleCase = loadCase;
    // Takes the case's old loads of these types off the selected elements, so that generating
    // twice does not double them. It has to come before the cable loop, which sets the new ones.
    for (const std::uint8_t type : CableLoadTypes)
        frame.SetCLoad(loadCase, type, 0, 0, true, false);
    frame.DeSelectAll();
    CableForces forces;
    for (std::int32_t cable = 1; cable <= count; ++cable) {
        const std::int32_t n = layer.GetCableForces(cable, forces);
        if (n > 0)
            frame.SetCableForces(loadCase, n, forces.X, forces.Y, forces.FX, forces.FY,
                                 forces.Elements);
    }
}

} // namespace quarnel::shell
