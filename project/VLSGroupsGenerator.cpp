/*
 * Builds a graph whose nodes are VNK and whose edges are contacts, then writes its connected sets
 * into the project as groups. Build feeds the plate contacts through Contacts::Add, lets Mark
 * number each connected set, and walks the neighbour lists once more to make the links. Generate
 * clears the old groups first and runs Build under a guard.
 */
#include "project/VLSGroupsGenerator.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/ProjectData.h"

#include <algorithm>

namespace quarnel::project {
namespace {

// The contact graph of the VNK 1..n.
struct Contacts {
    // VNK count from 1, so entry 0 stays unused.
    explicit Contacts(int n) : neighbours(static_cast<std::size_t>(n) + 1) {}

    // Per VNK its neighbours in the order found; for a neighbour of the
    // higher number, the highest storey of the contact.
    std::vector<std::vector<int>> neighbours;
    std::map<std::pair<int, int>, int> storey;

    // Expects a < b, both within 1..n. A pair met on storeys 3 and 7 is kept once, with storey 7.
    void Add(int a, int b, int atStorey) {
        auto& upper = neighbours[static_cast<std::size_t>(a)];
        const auto key = std::make_pair(a, b);
        if (std::find(upper.begin(), upper.end(), b) != upper.end()) {
            storey[key] = std::max(storey[key], atStorey);
        } else {
            upper.push_back(b);
            storey[key] = atStorey;
        }
        auto& lower = neighbours[static_cast<std::size_t>(b)];
        if (std::find(lower.begin(), lower.end(), a) == lower.end()) lower.push_back(a);
    }

    // Marks the connected set of `start` with `group`; its size.
    int Mark(int start, int group, std::vector<int>& marks) const {
        int size = 0;
        std::vector<int> stack{start};
        // A VNK is marked when it is pushed, not when it is popped, so it enters the stack once
        // and the size counts it once.
        marks[static_cast<std::size_t>(start)] = group;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            ++size;
            for (const int w : neighbours[static_cast<std::size_t>(v)])
                if (marks[static_cast<std::size_t>(w)] == 0) {
                    marks[static_cast<std::size_t>(w)] = group;
                    stack.push_back(w);
                }
        }
        return size;
    }
};

void Build(ProjectData& data, PlateContacts& contacts, const PlateStoreys& storeys) {
    const int n = std::max(data.NVLS, 0);
    Contacts graph(n);
    for (auto& [plate, pairs] : contacts) {
        const auto found = storeys.find(plate);
        // A plate that no storey names counts as storey 0, so a contact found only there cannot
        // have an NX above 0.
        const int atStorey = found == storeys.end() ? 0 : found->second;
        for (auto& pair : pairs) {
            if (pair.first > pair.second) std::swap(pair.first, pair.second);
            const auto [a, b] = pair;
            if (a < 1 || b > n || a == b) continue;
            graph.Add(a, b, atStorey);
        }
    }

    std::vector<int> marks(static_cast<std::size_t>(n) + 1, 0);
    int groups = 0;
    // Going upwards numbers the groups by their lowest VNK; a VNK without neighbours keeps mark 0
    // and joins no group.
    for (int v = 1; v <= n; ++v)
        if (marks[static_cast<std::size_t>(v)] == 0 && !graph.neighbours[static_cast<std::size_t>(v)].empty())
            graph.Mark(v, ++groups, marks);

    data.NGroups = groups;
    data.Groups.assign(static_cast<std::size_t>(groups) + 1, GroupRecord{});
    auto last = [&data](int v) {
        return static_cast<std::size_t>(v) < data.VLS.size() ? data.VLS[static_cast<std::size_t>(v)].LastStorey
                                                            : 0;
    };
    for (int i = 1; i <= n; ++i) {
        const int d = marks[static_cast<std::size_t>(i)];
        if (d < 1) continue;
        GroupRecord& group = data.Groups[static_cast<std::size_t>(d)];
        for (const int j : graph.neighbours[static_cast<std::size_t>(i)]) {
            // Both ends list each other, so the link is made only from the lower number.
            if (j <= i) continue;
            LinkRecord link;
            link.VLS1 = i;
            link.VLS2 = j;
            link.C = -1;
            // A contact up to storey 8 between VNK that end at 6 and 10 gives NX 6.
            link.NX = std::min({graph.storey[{i, j}], last(i), last(j)});
            group.Links.push_back(link);
            ++group.LinkCount;
        }
    }
    for (int g = 1; g <= groups; ++g) {
        GroupRecord& group = data.Groups[static_cast<std::size_t>(g)];
        group.VLSCount = CountGroupVLS(group, data.NVLS);
    }
}

} // namespace

void VLSGroupsGenerator::Generate(ProjectData& data, PlateContacts& contacts,
                                  const PlateStoreys& storeys) {
    data.NGroups = 0;
    // Groups count from 1 and entry 0 is a blank; resetting before the early return leaves a
    // project without contacts with no groups.
    data.Groups.assign(1, GroupRecord{});
    if (contacts.empty()) return;
    Global::Message("Генериране на групи ВНК...");
    Guard([&] { Build(data, contacts, storeys); });
}

} // namespace quarnel::project
