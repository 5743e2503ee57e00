#pragma once

// Every VNK of the project's VNK table generated as a straight cantilever
// shear wall, for a quick model without drawn floor plates: one vertical
// element per storey from the foundation level up to the VNK's last storey
// at x = 0, the wall's width by length as its one section, the project's
// material and units, a fixed support at the bottom and four combinations of the
// frame's building cases E, W, T (case 1 to 3) with the vertical load
// (case 4).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class ProjectData;

class StraightWallsGenerator {
public:
    StraightWallsGenerator(ProjectData& data, platform::Prompter& prompter)
        : data_(data), prompter_(prompter) {}

    // The templates of new documents; empty: the program's own.
    std::function<std::string(std::int32_t kind)> TemplateFile;

    // Asks whether to go on, then writes the VNK one by one, asking before
    // it replaces an existing document. A VNK of zero width, length or last
    // storey, a last storey above the storey count and a storey height that
    // is not positive stop it with a box, the VNK written before staying.
    void Generate();

    // The combination factors [case 0..4][combination 0..4] of every wall:
    // combination k (1..3) holds case k when the project has that building
    // case on; every combination holds case 4, the vertical load.
    static std::vector<std::vector<float>> Combinations(const ProjectData& data);

private:
    // False when the loop is to end.
    bool Write(std::int32_t vnk);
    // The box of a check that ends the loop; false.
    bool Stop(const std::string& text);

    ProjectData& data_;
    platform::Prompter& prompter_;
};

} // namespace quarnel::project
