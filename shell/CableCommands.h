#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarnel::shell {

class DrawingLayer;
class frmDocument;

// The items of the prestressing menu. A prestressing cable is a polyline of
// a drawing layer marked as a cable, with its jacking forces, friction and
// wobble coefficients and the list of the model elements it loads; the
// items give the selected polylines their data, unmark them, tie them to
// the selected elements, and turn every layer's cables into concentrated
// loads of the layer's load case "PS_" followed by the layer's name. They
// have no command word and take no undo copy; each reports its own failure.
class CableCommands {
public:
    // Binds the four menu items; the data item only when the build has the
    // cable-data window (without it the item stays disabled).
    explicit CableCommands(frmDocument& document);

    // The cable-data window, every layer's value labels on.
    void CableData();
    // The selected polylines are cables no more; every layer deselected.
    void ClearCables();
    // The selected cables load the selected elements from now on.
    void CablesToElements();
    // The concentrated loads of every layer's cables, in place of the loads
    // of the layer's prestress case; refused while the model is hidden or
    // locked.
    void GenerateLoads();

    // The load case (1 = first) of the layer among the case texts (entries
    // 1..n): the first whose text up to the TAB before the self-weight
    // factor is "PS_" followed by the layer's name; 0 for none.
    static std::int32_t PrestressCaseOf(const std::string& layerName,
                                        const std::vector<std::string>& cases);

private:
    // The loads of the layer's cables (selected as its only selection),
    // `count` of them, in place of those of its prestress case.
    void LoadLayer(DrawingLayer& layer, std::int32_t count);

    frmDocument& document_;
};

} // namespace quarnel::shell
