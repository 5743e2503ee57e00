// The model block of a document file as read, before it reaches the model:
// every line has been taken apart and checked, so that putting it into the
// model (ModelBlockReader::Apply) can no longer fail half-way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FrameRecords.h"
#include "model/SteelSectionTable.h"

namespace quarnel::files {

// A library or arbitrary section line.
struct SectionLine {
    bool library = false;
    ArbitrarySectionRecord arbitrary; // when not library
    SectionRecord steel;              // when library
};

// An element line after the out-of-range values were replaced.
struct ElementLine {
    int32_t End1 = 0, End2 = 0;
    uint8_t Type1 = 3;
    int32_t Material = 0;
    int32_t Section = 0; // over the RC, library and arbitrary sections
    int32_t Offset = 0;
    float Winkler = 0;
    int32_t Beam = 0; // -1 an edge element of a plate area, else a beam row or 0
    long line = 0;    // the element's line in the file
};

// A value line of the supports with the joints that use it.
struct SupportGroup {
    SpringRecord values;
    int32_t builtInRow = 0; // 1..7 for a built-in pattern, 0 for a spring row
    std::vector<int32_t> joints;
};

// A load record: the value line's fields and the joints or elements under it.
struct LoadLine {
    std::array<float, 4> field{}; // columns 1-10, 11-20, 21-30, 31-40
    bool autoLoad = false;        // "VL" on the line
    bool generated = false;       // an "AL" or "SW" line of group 4
    std::vector<int32_t> items;   // joints (group 2) or elements, in file order
};

struct LoadCaseImage {
    std::string name;
    std::array<std::vector<LoadLine>, 5>
        groups; // temperature, joint, group 3, group 4, concentrated
};

struct ModelBlockImage {
    int32_t kindLine = 0;     // the kind the kind line names: 1, 2, 3, or 0 for none
    int32_t kind = 1;         // the kind the block is read as (the model's when inserting)
    bool oldGrillage = false; // the kind line "    2    1    0"
    std::array<std::string, 6> titles;
    int32_t units = 1;
    int32_t rcCount = 0, libraryCount = 0;
    std::vector<std::array<float, 2>> joints; // X, Y of joints 1..n
    std::vector<MaterialRecord> materials;
    std::vector<RcSectionRecord> rcSections;
    std::vector<SectionLine> sections;
    std::vector<RigidZoneRecord> zones;
    std::vector<ElementLine> elements;
    std::vector<SupportGroup> supports;
    std::vector<FloorLinkRecord> floors;
    std::vector<GroupLinkRecord> groups;
    std::vector<std::string> caseNames;     // every case, from case 1
    int32_t firstFileCase = 1;              // 4 for a building frame
    std::vector<LoadCaseImage> cases;       // the cases the file holds
    std::vector<std::vector<float>> combos; // factor of case j (from 0) in each combination

    // The reader's messages go out as it meets them; progress texts only
    // with `echo`.
    bool echo = false;
    void Progress(const std::string& text) const;
    void Note(const std::string& text) const;
};

} // namespace quarnel::files
