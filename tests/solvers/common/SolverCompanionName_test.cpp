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

namespace quarnel::solvers {
namespace {

TEST(ReplaceExtensionFrom, WritesOverTheExtensionLetterForLetterInItsCase) {
    struct Case {
        const char* name;
        const char* ext;
        const char* expected;
    };
    const Case cases[] = {
        {"house.dvk", ".PVK", "house.pvk"},
        {"HOUSE.DVK", ".PVK", "HOUSE.PVK"},
        {"house.dvk", ".V07", "house.v07"},
        {"house.v07", ".K", "house.k07"}, // only the letter after the dot
        {"HOUSE.V07", ".F", "HOUSE.F07"},
        {"House.Dvk", ".PVK", "House.Pvk"},
        {"/a.b/c.d/house.dvk", ".PVK", "/a.b/c.d/house.pvk"}, // dotted folders do not count
        {"house.d", ".PVK", "house.pvk"},   // past the end: the case of the last letter
        {"house.", ".PVK", "house.PVK"},    // no letter to follow: as given
        {"house.dvkx", ".PVK", "house.pvkx"}, // the rest stays
        {"дом.двк", ".PVK", "дом.PVK"},     // over other characters: as given
    };
    for (const Case& c : cases) {
        const std::optional<std::string> replaced = ReplaceExtensionFrom(c.name, c.ext);
        ASSERT_TRUE(replaced) << c.name;
        EXPECT_EQ(*replaced, c.expected) << c.name << " " << c.ext;
    }
    for (const char* name : {"house", "/a.b/house", "", "/a.b/"})
        EXPECT_FALSE(ReplaceExtensionFrom(name, ".PVK")) << name;
}

} // namespace
} // namespace quarnel::solvers
