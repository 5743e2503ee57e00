// The project file panel's entries: keys are the documents' paths, plates
// numbered in hexadecimal in the key and in decimal in the text, the
// foundation only when the project has one, the VNK with two digits.
#include "project/ProjectTree.h"

#include <gtest/gtest.h>

namespace quarnel::project {
namespace {

ProjectData Project(const std::string& file, bool foundation, int plates, int vls) {
    ProjectData data;
    data.FileName = file;
    data.Foundation = foundation;
    data.NPlates = plates;
    data.NVLS = vls;
    return data;
}

TEST(ProjectTree, AFoundationAndTwelvePlatesAreKeyedInHexadecimalInTheLettersCase) {
    for (const bool upper : {false, true}) {
        const std::vector<ProjectTreeEntry> entries =
            ProjectTreeEntries(Project(upper ? "/w/P.DVK" : "/w/p.dvk", true, 12, 0));
        ASSERT_EQ(entries.size(), 14u);
        EXPECT_EQ(entries[0], (ProjectTreeEntry{"Project", "Проект", 1}));
        EXPECT_EQ(entries[1], (ProjectTreeEntry{upper ? "/w/P.DS0" : "/w/p.ds0", "Фундамент", 2}));
        const char* digits = upper ? "123456789ABC" : "123456789abc";
        for (int i = 1; i <= 12; ++i) {
            const std::string stem = upper ? "/w/P.DS" : "/w/p.ds";
            EXPECT_EQ(entries[1 + i],
                      (ProjectTreeEntry{stem + digits[i - 1], "Плоча - " + std::to_string(i), 2}));
        }
    }
}

TEST(ProjectTree, WithoutAFoundationThePlatesFollowTheProjectAndTheVnkTakeTwoDigits) {
    const std::vector<ProjectTreeEntry> entries =
        ProjectTreeEntries(Project("/a b/tower.dvk", false, 1, 10));
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[1].Key, "/a b/tower.ds1");
    EXPECT_EQ(entries[1].Text, "Плоча - 1");
    const std::pair<int, const char*> vls[] = {{1, "d01"}, {9, "d09"}, {10, "d10"}};
    for (const auto& [i, extension] : vls) {
        const ProjectTreeEntry& entry = entries[1 + static_cast<std::size_t>(i)];
        EXPECT_EQ(entry, (ProjectTreeEntry{std::string("/a b/tower.") + extension,
                                           "ВНК - " + std::to_string(i), 3}));
    }
}

} // namespace
} // namespace quarnel::project
