// Names made from page titles and section names stay one entry of their folder.
#include <gtest/gtest.h>

#include "platform/SafeFileName.h"

using quarnel::platform::SafeFileName;
using quarnel::platform::SafeFileNameBytes;

TEST(SafeFileName, KeepsOrdinaryNamesAndMendsTheOthers) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"IPE 200", "IPE 200"},
        {"L 50x50x4.5", "L 50x50x4.5"},
        {"Кръгли тръби", "Кръгли тръби"},
        {"RHS 100/50/4", "RHS 100_50_4"},
        {"..", "__"},
        {".", "_"},
        {"../../etc", "___.__etc"},
        {"a..b", "a._b"},
        {".hidden", "_hidden"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"tab\there\nnew", "tab_here_new"},
        {"  padded  ", "padded"},
        {"", "_"},
        {"   ", "_"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.text), c.name) << c.text;
}

TEST(SafeFileName, LongNamesAreCutAtACharacterBoundary) {
    std::string cyrillic;
    for (int i = 0; i < 150; ++i) cyrillic += "Ж"; // two bytes each
    const std::string name = SafeFileName("x" + cyrillic);
    EXPECT_LE(name.size(), SafeFileNameBytes);
    EXPECT_EQ(name.size(), 199u); // "x" and 99 whole letters
    EXPECT_EQ(name.substr(name.size() - 2), "Ж");
}
