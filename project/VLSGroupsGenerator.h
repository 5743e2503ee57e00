#pragma once

// The VNK groups of a building project derived from the contacts on its
// floor plates: every two VNK whose walls cross on a plate are linked, every
// connected set of VNK is a group, and each link has as many unknowns X as
// storeys over which the contact exists.

#include <map>
#include <utility>
#include <vector>

namespace quarnel::project {

class ProjectData;

// Per plate, the pairs (VNK1, VNK2) whose walls cross on it.
using PlateContacts = std::map<int, std::vector<std::pair<int, int>>>;
// Per plate named by a storey, the highest storey that names it.
using PlateStoreys = std::map<int, int>;

class VLSGroupsGenerator {
public:
    // Replaces the project's groups. Each pair is put in order in place
    // (the smaller number first). A link (VNK1 < VNK2) has the spring
    // constant -1 (no spring) and X the smallest of the highest storey of
    // the contact and the last storeys of both VNK. Groups are numbered in
    // the order of their lowest VNK; pairs naming a VNK outside 1..NVLS or
    // a VNK with itself are not links.
    static void Generate(ProjectData& data, PlateContacts& contacts, const PlateStoreys& storeys);
};

} // namespace quarnel::project
