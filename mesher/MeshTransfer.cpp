#include "mesher/MeshTransfer.h"

#include "model/Functions.h"
#include "model/Global.h"
#include "model/JointGrid.h"
#include "model/clsFrame.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::mesher {

namespace {

constexpr double kPi = 3.14159265358979;

// The support rows the mesh gives: built-in kind 3 in a grillage or plate,
// kind 4 in a plane frame.
constexpr std::int32_t kGrillageSupport = 3;
constexpr std::int32_t kFrameSupport = 4;

// The distributed load of a beam's case: q (kN/m) across the bar.
constexpr std::uint8_t kLoadAcross = 3;

// The element labels of a grillage: the plate areas, the beam rows.
constexpr std::uint8_t kAreaLabels = 6;
constexpr std::uint8_t kBeamLabels = 5;
constexpr std::uint8_t kSupportLabels = 3;

bool IsGrillage(const clsFrame& frame) {
    return frame.StructureType() == 2;
}

// The joint name of a column labelled `label`: K07, K12.
std::string ColumnJointName(std::int32_t label) {
    return (label <= 9 ? "K0" : "K") + std::to_string(label);
}

} // namespace

MeshTransfer::MeshTransfer(clsFrame& frame, const shell::ConstructionLayer& layer,
                           std::function<double()> random)
    : frame_(frame), layer_(layer), random_(std::move(random)) {}

bool MeshTransfer::Reversed(double degrees) {
    return (degrees > 135 && degrees < 315) || (degrees > -135 && degrees < -45);
}

std::int32_t MeshTransfer::PaleColour(int red, int green, int blue) {
    // Drawn in the order red, green, blue; rounded half to even.
    const auto component = [&](int base) {
        return static_cast<std::int32_t>(std::nearbyint(base - 80 * random_()));
    };
    const std::int32_t r = component(red);
    const std::int32_t g = component(green);
    const std::int32_t b = component(blue);
    return Rgb(r, g, b);
}

void MeshTransfer::BuildModel(MeshArrays& mesh, const MeshTransferOptions& options) {
    frame_.Visible = true;
    frame_.Locked = false;
    frame_.Filter(true, true, true);
    frame_.JointLabels = kSupportLabels;
    if (!options.AddToModel) {
        // With the area labels SelectAll takes everything but the elements,
        // with none the elements too.
        frame_.ElementLabels = kAreaLabels;
        frame_.SelectAll();
        frame_.ElementLabels = 0;
        frame_.SelectAll();
        frame_.Remove();
    }
    frame_.SetCases(layer_.GetCases());
    frame_.SetCombos(layer_.GetCombos());
    const std::int32_t firstArea = frame_.AreaCount();
    if (frame_.ElementCount() == 0) frame_.SetBeamsCount(0);
    if (firstArea == 0) frame_.SetAreaSectionsCount(0);

    // The bars' directions come from the nodes, before their ends become joints.
    std::vector<bool> reversed(1, false);
    for (std::int32_t i = mesh.CellCount() + 1; i < static_cast<std::int32_t>(mesh.J1.size()); ++i)
        reversed.push_back(Reversed(Functions::Angle(mesh.NodeX.at(mesh.J1[i]), mesh.NodeY.at(mesh.J1[i]),
                                                     mesh.NodeX.at(mesh.J2[i]), mesh.NodeY.at(mesh.J2[i])) *
                                    180 / kPi));
    const std::vector<std::int32_t> joints = PlaceJoints(mesh, options.Size);
    if (IsGrillage(frame_)) frame_.ElementLabels = mesh.CellCount() > 0 ? kAreaLabels : kBeamLabels;
    AddAreas(mesh, firstArea);
    const std::vector<std::int32_t> bars = AddBars(mesh, reversed);
    if (IsGrillage(frame_)) AddBeamRowsAndLoads(mesh, bars);
    Global::KeepAlive();
    if (!options.Foundation) AddSupports(mesh, joints);
    Global::KeepAlive();
    if (IsGrillage(frame_)) {
        std::vector<std::pair<std::string, std::int32_t>> columns;
        for (std::size_t node = 1; node < mesh.NodeSupport.size(); ++node)
            if (mesh.NodeSupport[node] > 0)
                columns.emplace_back(ColumnJointName(mesh.NodeSupport[node]), joints.at(node));
        frame_.NameJoints(columns);
        frame_.DeSelectAll();
        frame_.MakeElements(false);
        frame_.AutoLoadsSections(options.Round);
    }
    Global::KeepAlive();
    frame_.Purge(pkJoints);
    Global::Message("Оптимизиране на номерацията...");
    LongList profile;
    frame_.OptimiseMeshStart(profile);
    frame_.OptimiseMeshEnd(profile, 0, true, true);
    Global::Message("Генерирани " + std::to_string(frame_.JointCount()) + " възела и " +
                    std::to_string(frame_.ElementCount()) + " елемента.");
}

std::vector<std::int32_t> MeshTransfer::PlaceJoints(MeshArrays& mesh, float size) {
    const auto nodes = static_cast<std::int32_t>(mesh.NodeX.size()) - 1;
    std::vector<std::int32_t> joints(mesh.NodeX.size(), 0);
    if (frame_.JointCount() == 0) {
        // Node k becomes joint k.
        frame_.SetJointCount(nodes);
        for (std::int32_t k = 1; k <= nodes; ++k) {
            frame_.SetJoint(k, mesh.NodeX[k], mesh.NodeY[k]);
            joints[k] = k;
        }
        return joints;
    }
    // Joined to the model: a joint within a quarter of the size serves, the
    // one AddJoint would take, found among the joints near the node.
    JointGrid grid(frame_, size / 4);
    for (std::int32_t k = 1; k <= nodes; ++k) {
        const float x = mesh.NodeX[k], y = mesh.NodeY[k];
        std::int32_t joint = grid.Find(x, y);
        if (joint == 0) {
            frame_.SetJoint(0, x, y);
            joint = frame_.JointCount();
            grid.Add(joint, x, y);
        }
        joints[k] = joint;
        Global::KeepAlive();
    }
    for (std::vector<std::int32_t>* ends : {&mesh.J1, &mesh.J2, &mesh.J3, &mesh.J4})
        for (std::size_t i = 1; i < ends->size(); ++i)
            if ((*ends)[i] != 0) (*ends)[i] = joints.at((*ends)[i]);
    return joints;
}

void MeshTransfer::AddAreas(const MeshArrays& mesh, std::int32_t firstArea) {
    const std::int32_t cells = mesh.CellCount();
    if (cells == 0) return;
    const std::int32_t firstRow = *frame_.Count(pkAreaSections);
    frame_.SetAreaCount(firstArea + cells);
    // The thickness row of every source plate, in the order first met.
    std::map<std::int32_t, std::int32_t> rowOf;
    std::vector<clsFrame::AreaRow> areas(static_cast<std::size_t>(cells));
    for (std::int32_t cell = 1; cell <= cells; ++cell) {
        const std::int32_t plate = mesh.Source.at(cell);
        auto [found, isNew] = rowOf.try_emplace(plate, 0);
        if (isNew) {
            const auto k = static_cast<std::int32_t>(rowOf.size());
            found->second = firstRow + k;
            frame_.SetAreaSectionsCount(found->second);
            frame_.AddAreaSection(found->second, layer_.GetPlateThickness(plate),
                                  static_cast<std::uint8_t>(4 + k % 2), PaleColour(165, 140, 140));
        }
        clsFrame::AreaRow& area = areas[static_cast<std::size_t>(cell - 1)];
        area.Joints = {mesh.J1[cell], mesh.J2[cell], mesh.J3[cell]};
        if (mesh.J4[cell] != 0) area.Joints.push_back(mesh.J4[cell]);
        area.Section = found->second;
        area.Loads = layer_.GetLoads(plate);
    }
    frame_.SetAreas(firstArea + 1, areas);
}

std::vector<std::int32_t> MeshTransfer::AddBars(const MeshArrays& mesh,
                                               const std::vector<bool>& reversed) {
    const std::int32_t cells = mesh.CellCount(), bars = mesh.SegmentCount();
    // Appended one by one, so that a bar the model refuses leaves no blank row.
    std::vector<std::int32_t> elements(1, 0);
    for (std::int32_t j = 1; j <= bars; ++j) {
        std::int32_t first = mesh.J1.at(cells + j), second = mesh.J2.at(cells + j);
        if (reversed.at(j)) std::swap(first, second);
        const std::int32_t before = frame_.ElementCount();
        std::int32_t element = 0;
        frame_.AddElement(element, first, second, 0, 0, 0, 0, false);
        elements.push_back(frame_.ElementCount() > before ? element : 0);
        Global::KeepAlive();
    }
    return elements;
}

void MeshTransfer::AddBeamRowsAndLoads(const MeshArrays& mesh,
                                       const std::vector<std::int32_t>& bars) {
    const std::int32_t sections = layer_.SectionCount();
    const std::int32_t firstRow = *frame_.Count(pkBeams);
    frame_.SetBeamsCount(firstRow + sections);
    for (std::int32_t s = 1; s <= sections; ++s) {
        float b, h;
        std::uint8_t kind;
        std::int32_t use;
        layer_.GetSection(s, b, h, kind, use);
        const std::int32_t colour = PaleColour(165, 195, 165);
        if (kind < 3) frame_.AddBeam(firstRow + s, b, h, kind == 1 ? -1 : 0, colour);
    }
    // The bars of one beam follow one another and take the same beam row and
    // loads: each run of them is selected and given them at once, which
    // leaves every bar as giving them to one bar after the other does (the
    // runs in the order of the bars, the load records made in the same
    // order), and costs one pass over the model per run, not per bar.
    const std::int32_t cells = mesh.CellCount(), segments = mesh.SegmentCount();
    for (std::int32_t j = 1; j <= segments;) {
        const std::int32_t beam = mesh.Source.at(cells + j);
        std::string run;
        for (; j <= segments && mesh.Source.at(cells + j) == beam; ++j)
            if (bars.at(j) != 0) run += (run.empty() ? "" : ",") + std::to_string(bars[j]);
        if (run.empty()) continue;
        frame_.QuickSelect(run, 1);
        const std::int32_t section = layer_.GetBeamSection(beam);
        if (section > 0) frame_.SetBeams(firstRow + section);
        const std::vector<float> loads = layer_.GetLoads(beam);
        for (std::size_t c = 1; c < loads.size(); ++c)
            if (loads[c] != 0)
                frame_.SetDLoad(static_cast<std::int32_t>(c), kLoadAcross, loads[c], loads[c], 0,
                                0, true, false);
        frame_.DeSelectAll();
        Global::KeepAlive();
    }
}

void MeshTransfer::AddSupports(const MeshArrays& mesh, const std::vector<std::int32_t>& joints) {
    std::string list;
    for (std::size_t node = 1; node < mesh.NodeSupport.size(); ++node)
        if (mesh.NodeSupport[node] != 0)
            list += (list.empty() ? "" : ",") + std::to_string(joints.at(node));
    if (list.empty()) return;
    frame_.QuickSelect(list, 2);
    frame_.SetProperty(pkSprings, IsGrillage(frame_) ? kGrillageSupport : kFrameSupport, true);
}

} // namespace quarnel::mesher
