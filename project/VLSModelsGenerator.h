#pragma once

// The frame document of every VNK generated from the floor plates: the
// members of each VNK gathered from the construction layers of all plates,
// turned into the VNK's own plane, stacked storey by storey and saved as
// the VNK's document; the VNK table set from what was found and, when the
// links are wanted, the groups derived from the walls that cross.

#include "project/VLSGroupsGenerator.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class GeneratorPages;
class PlateLayerSource;
class ProjectData;
class VLSOutlines;
struct VLSFrame;
struct VLSMember;
struct VlsRecord;

class VLSModelsGenerator {
public:
    struct Options {
        // The dimension tolerance t (length unit of the project): joints
        // closer than t / 2 merge, members farther than t from their VNK's
        // plane are reported.
        float Tolerance = 0.1f;
        // The parts every horizontal element is divided into.
        int Divisions = 4;
        // The contacts are gathered and the groups rebuilt.
        bool Links = true;
    };

    VLSModelsGenerator(ProjectData& data, VLSOutlines& outlines, PlateLayerSource& layers,
                       GeneratorPages& pages, platform::Prompter& prompter)
        : data_(data), outlines_(outlines), layers_(layers), pages_(pages), prompter_(prompter) {}

    // The templates of new documents; empty: the program's own.
    std::function<std::string(std::int32_t kind)> TemplateFile;

    // True when it failed; every failure is reported. A storey naming a
    // plate above the plate count, a missing plate document or a plate
    // without VNK numbers (or with one above 99) stops it before any frame
    // is written; a member
    // out of its VNK's plane is reported and the generation goes on; a
    // frame that cannot be saved stops it, the frames saved before staying.
    // The VNK table and the groups change only when every frame was saved.
    bool Generate(const Options& options);

private:
    // Per VNK and plate the members as the layers give them.
    using Members = std::map<int, std::map<int, std::vector<VLSMember>>>;

    bool Run(const Options& options);
    // The VNK's table row and its members turned into its plane; false
    // when some member is out of the plane.
    bool Place(int vnk, std::map<int, std::vector<VLSMember>>& plates, float tolerance,
               VlsRecord& row, float& cosine, float& sine) const;
    bool SaveFrame(int vnk, const VLSFrame& frame, int divisions);

    ProjectData& data_;
    VLSOutlines& outlines_;
    PlateLayerSource& layers_;
    GeneratorPages& pages_;
    platform::Prompter& prompter_;
};

} // namespace quarnel::project
