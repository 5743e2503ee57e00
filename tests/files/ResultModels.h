// Small models for the result tests, built row by row with their use counts
// and selection lists kept, so that the model invariants hold.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "model/clsFrame.h"

namespace files_test {

// Appends a joint at (x, y) on support row `support` (0 free).
inline int32_t AddJoint(clsFrame& f, float x, float y, int32_t support = 0) {
    JointRecord joint;
    joint.Id = Rows(f.JointTable) + 1;
    joint.X = x;
    joint.Y = y;
    joint.Support = support;
    if (support) ++f.SpringTable[support].Use;
    f.JointTable.push_back(joint);
    AppendToArray(f.UnselJoints, joint.Id);
    return joint.Id;
}

// Appends an element from joint a to joint b, of material 1 and RC section 1,
// with rigid-zone row `offset` (0 none).
inline int32_t AddElement(clsFrame& f, int32_t a, int32_t b, int32_t offset = 0) {
    ElementRecord element;
    element.Id = Rows(f.ElementTable) + 1;
    element.End1 = a;
    element.End2 = b;
    element.Material = 1;
    element.SecType = 0;
    element.Section = 1;
    element.Offset = offset;
    ++f.JointTable[a].Use;
    ++f.JointTable[b].Use;
    ++f.MaterialTable[1].Use;
    ++f.TSectionTable[1].Use;
    if (offset) ++f.OffsetTable[offset].Use;
    f.ElementTable.push_back(element);
    AppendToArray(f.UnselElements, element.Id);
    f.CalcElementGeometry(element.Id);
    return element.Id;
}

// Load-case names 1..n and the factors of every combination, one row of n
// factors per combination.
inline void SetCasesAndCombos(clsFrame& f, const std::vector<std::string>& names,
                              const std::vector<std::vector<float>>& combos) {
    f.CaseNames.assign(1, "");
    f.CaseNames.insert(f.CaseNames.end(), names.begin(), names.end());
    f.ComboMatrix.assign(names.size() + 1, std::vector<float>(combos.size() + 1, 0.0f));
    for (std::size_t c = 0; c < combos.size(); ++c)
        for (std::size_t i = 0; i < names.size(); ++i)
            f.ComboMatrix[i + 1][c + 1] = combos[c][i];
}

inline std::string FixturePath(const std::string& name) {
    return std::string(QUARNEL_TEST_DATA) + "/results/" + name;
}

inline std::string Fixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace files_test
