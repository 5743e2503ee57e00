#pragma once

// The foundation slab of a building project (p + "ds0"), a grillage or plate
// document, as the foundation loading reads and rewrites it: the joints and
// elements it loads, and the document written anew with the load cases of
// the VNK results, the combination variants and zero area loads, all else
// copied byte for byte. Lengths in the project's unit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::project {

// The load lines of one result case: the joint loads of load group 2 and
// the line loads of group 4, each load line followed by its joint or
// element line and "    0".
struct FoundationCaseLoads {
    std::vector<std::string> Joint, Line;
};

class FoundationDocument {
public:
    struct Joint {
        double X = 0, Y = 0;
    };
    struct Element {
        std::int32_t First = 0, Second = 0;
    };

    // Reads the counts line, the joints and the elements. Raises
    // FoundationStop "Несъществуващ възел на елемент " + e for an element
    // whose joint is not one of the document's, and a ProgramError for a
    // document that ends early or holds no number where one belongs.
    static FoundationDocument Read(std::string_view bytes);

    std::vector<Joint> Joints;     // joint k at entry k - 1
    std::vector<Element> Elements; // element k at entry k - 1
    std::int32_t CaseCount = 0;    // the load cases the document holds now

    // The document written anew: the grillage kind line, lines 2 to 8, the
    // counts line with the case count cases.size() and `variants.size()`
    // combinations, the lines up to the load block, then per result case
    // its name and five load groups, the combination lines `variants`, and
    // after the version line the plate areas with one zero load per new
    // case; the rest as it was. Raises FoundationStop when the document has
    // no version line of the five this program writes (V5.0, V6.1, V6.2,
    // V6.3, V6.6), so that its plate areas cannot be found.
    std::string Rewrite(const std::vector<std::string>& names,
                        const std::vector<FoundationCaseLoads>& cases,
                        const std::vector<std::string>& variants) const;

private:
    std::vector<std::string> lines_; // the document's lines as its bytes
};

} // namespace quarnel::project
