// The user's report folder: where it is, seeded once from the shipped
// templates, and the shipped folder itself when no folder of the user's can
// be made.
#include "platform/ReportFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/TempFolder.h"

using namespace quarnel::platform;
namespace fs = std::filesystem;

namespace {

EnvironmentReader Environment(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto value = values.find(name);
        if (value == values.end()) return std::nullopt;
        return value->second;
    };
}

} // namespace

class ReportFolderTest : public ::testing::Test {
protected:
    quarnel::testing::TempFolder folder;
    std::string shipped = folder.File("program/report");

    void SetUp() override {
        fs::create_directories(shipped);
        for (const char* name : {"Default.rpt", "Плочи.rpt", "README.md"})
            std::ofstream(shipped + "/" + name) << name;
    }
};

TEST_F(ReportFolderTest, WhereTheUsersFolderIs) {
    const std::string data = folder.File("data"), home = folder.File("home");
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    const Case cases[] = {
        {{{"XDG_DATA_HOME", data}, {"HOME", home}}, data + "/quarnel/report"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", home}}, home + "/.local/share/quarnel/report"},
        {{}, shipped},
        // A data folder that cannot hold folders: the shipped one.
        {{{"XDG_DATA_HOME", shipped + "/Default.rpt"}}, shipped},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportFolder(Environment(c.environment), shipped), c.expected) << c.expected;
}

TEST_F(ReportFolderTest, SeededOnceWithTheShippedTemplates) {
    const auto environment = Environment({{"XDG_DATA_HOME", folder.File("data")}});
    const std::string user = ReportFolder(environment, shipped);
    EXPECT_EQ(quarnel::testing::TempFolder::Read(user + "/Default.rpt"), "Default.rpt");
    EXPECT_EQ(quarnel::testing::TempFolder::Read(user + "/Плочи.rpt"), "Плочи.rpt");
    EXPECT_FALSE(fs::exists(user + "/README.md"));

    // The user's own changes stay: nothing comes back or is replaced.
    std::ofstream(user + "/Default.rpt") << "mine";
    fs::remove(user + "/Плочи.rpt");
    EXPECT_EQ(ReportFolder(environment, shipped), user);
    EXPECT_EQ(quarnel::testing::TempFolder::Read(user + "/Default.rpt"), "mine");
    EXPECT_FALSE(fs::exists(user + "/Плочи.rpt"));
}
