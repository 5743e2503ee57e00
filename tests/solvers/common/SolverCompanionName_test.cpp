#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

namespace quarnel::solvers {
namespace {

TEST(SolverCompanionName, ReplacesTheFirstLetterOfTheExtensionInItsCase) {
    struct Case {
        const char* name;
        char letter;
        const char* expected;
    };
    const Case cases[] = {
        {"/work/frame.dra", 'P', "/work/frame.pra"},
        {"/WORK/FRAME.DRA", 'P', "/WORK/FRAME.PRA"},
        {"MODEL.DSK", 'P', "MODEL.PSK"},
        {"grid.dsk", 'P', "grid.psk"},
        {"a.b", 'P', "a.p"},
        {"name.", 'P', "name.P"},
        // A dot in a folder name does not count.
        {"/home/user/v1.2/frame.dra", 'P', "/home/user/v1.2/frame.pra"},
        {"/home/proj.x/frame.d03", 'K', "/home/proj.x/frame.k03"},
        {"my.model.dra", 'P', "my.model.pra"},
        {"/a/рамка.дра", 'P', "/a/рамка.Pра"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolverCompanionName(c.name, c.letter), c.expected) << c.name;
}

TEST(SolverCompanionName, NameWithoutExtensionStops) {
    for (const char* name : {"frame", "/home/v1.2/frame", ""}) {
        try {
            SolverCompanionName(name, 'P');
            ADD_FAILURE() << name;
        } catch (const SolverStop& stop) {
            EXPECT_STREQ(stop.what(), "***** Heкopeктнo имe нa вxoдния фaйл!");
        }
    }
}

} // namespace
} // namespace quarnel::solvers
