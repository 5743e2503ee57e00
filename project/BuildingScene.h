// The whole building as a 3-D scene: every VNK frame document at its plan
// position and angle, and on request the floor plates with their beams and
// columns at their storey levels, with the foundation slab at the base level
// when the project has one; then the mass centre of every storey.
//
// Levels: the base level is the foundation level of the project; storey i
// stands at the base level plus the heights of storeys 1 to i, so a storey of
// height 0 stands at the level of the one below. The columns under a plate
// are as high as its storey, or as the storey below when its height is 0;
// the foundation's are as high as the first storey. Lengths are the
// project's length unit, angles degrees.
//
// Failure rules: a missing VNK or plate document is reported and left out,
// the rest is drawn; a document that cannot be read raises (what was added
// stays in the scene).
#pragma once

#include "project/ProjectData.h"
#include "view/FrameScene.h"

#include <string>
#include <vector>

class clsFrame;

namespace quarnel::project {

// What the building is drawn into: the 3-D window's scene and its group
// list.
class BuildingSceneTarget {
public:
    virtual ~BuildingSceneTarget() = default;
    virtual view::Scene3D& Scene() = 0;
    // Whether the limits box hides only the solids, or the labels, points
    // and lines too.
    virtual void SetBoundSolidsOnly(bool on) = 0;
    // A checked entry of the group list, one per group in group order.
    virtual void AddGroup(const std::string& name) = 0;
    // The model drawn into the scene; the names of the groups it made, at
    // entries 1..k.
    virtual std::vector<std::string> Draw(clsFrame& frame, const view::Scene3DOptions& options) = 0;
};

// The dialog's choices: height limits, the shortening of the members at each
// end (a fraction of their length), which plate-level parts are drawn and
// whether the VNK and the plates have their thickness.
struct BuildingViewOptions {
    float Hmin = -1e20f, Hmax = 1e20f;
    float Offset = 0;
    bool Areas = true, Beams = true, Columns = true;
    bool VThick = false, PThick = false;
};

class BuildingScene {
public:
    BuildingScene(const ProjectData& data, const BuildingViewOptions& options);

    // The label colour of the VNK, RGB(100, 80, 0), and of the mass centres
    // (red), red in the lowest byte.
    static constexpr std::int32_t VLSLabelColour = 100 + 80 * 256;
    static constexpr std::int32_t MassLabelColour = 0x0000FF;

    // The VNK and, when plates, beams or columns are chosen, the plates:
    // their solids and groups.
    void AddDocuments(BuildingSceneTarget& target) const;
    // A point and a label "   M" + i at the mass centre of every storey whose
    // level lies between Hmin − 0.5 and Hmax + 0.5 (both excluded).
    void AddMassCentres(view::Scene3D& scene) const;

    // The level of storey i's floor (0 the base level).
    float Level(std::int32_t storey) const;

private:
    void AddVLS(BuildingSceneTarget& target, std::int32_t i) const;
    void AddPlate(BuildingSceneTarget& target, std::int32_t storey) const;

    const ProjectData& data_;
    BuildingViewOptions options_;
};

} // namespace quarnel::project
