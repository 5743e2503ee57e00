// Small models for the result tests, built through the model's own members
// so that the model invariants hold.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "model/clsFrame.h"
#include "support/TestPaths.h"

namespace files_test {

// Appends a joint at (x, y) on support row `support` (0 free).
inline int32_t AddJoint(clsFrame& f, float x, float y, int32_t support = 0) {
    f.SetJoint(0, x, y);
    const int32_t joint = Rows(f.JointTable);
    f.JointTable[joint].Support = support;
    if (support) ++f.SpringTable[support].Use;
    return joint;
}

// Appends an element from joint a to joint b, fixed at both ends, of
// material 1 and RC section 1, with rigid-zone row `offset` (0 none).
inline int32_t AddElement(clsFrame& f, int32_t a, int32_t b, int32_t offset = 0) {
    f.SetElement(0, a, b, 3, 1, 1, offset, 0);
    return Rows(f.ElementTable);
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

// A portal frame 6 wide and 3 high: joints 1 (0, 0) and 4 (6, 0) on the
// support row `feet`, 2 (0, 3) and 3 (6, 3); columns 1 (1-2) and 3 (3-4),
// beam 2 (2-3).
inline void AddPortal(clsFrame& f, int32_t feet) {
    AddJoint(f, 0, 0, feet);
    AddJoint(f, 0, 3);
    AddJoint(f, 6, 3);
    AddJoint(f, 6, 0, feet);
    AddElement(f, 1, 2);
    AddElement(f, 2, 3);
    AddElement(f, 3, 4);
}

inline std::string FixturePath(const std::string& name) {
    return quarnel::testing::TestData() + "/results/" + name;
}

inline std::string Fixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace files_test
