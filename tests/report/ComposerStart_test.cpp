// The composer's start-up: the template path of its command line, and its
// own private folder for the page files.
#include "report/ComposerStart.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "model/ErrorMessageText.h"
#include "support/TempFolder.h"

using namespace quarnel::report;

namespace {

mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

} // namespace

TEST(ComposerStart, CommandLineIsTheArgumentsJoinedAsGiven) {
    struct Case {
        std::vector<std::string> arguments;
        std::string path;
    };
    const Case cases[] = {
        {{"report"}, ""},
        {{"report", "/home/ana/report/Default.rpt"}, "/home/ana/report/Default.rpt"},
        // The main program passes the path as one argument: it arrives whole.
        {{"report", "/home/ana/my reports/Рамка 1.rpt"}, "/home/ana/my reports/Рамка 1.rpt"},
        // A quote is part of the name: the shell took the quoting away.
        {{"report", "My templates/a \"b\".rpt"}, "My templates/a \"b\".rpt"},
        // Split by a shell at its blanks, it is joined again by one blank.
        {{"report", "/home/ana/my", "reports/a.rpt"}, "/home/ana/my reports/a.rpt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineArgument(c.arguments), c.path) << c.path;
}

TEST(ComposerStart, EachComposerHasAPrivateFolderOfItsOwn) {
    quarnel::testing::TempFolder temporary;
    const std::string first = MakeWorkFolder(temporary.Path().string());
    const std::string second = MakeWorkFolder(temporary.Path().string());
    EXPECT_NE(first, second);
    const auto shared = std::filesystem::path(first).parent_path();
    EXPECT_EQ(shared.filename(), "Quarnel");
    EXPECT_EQ(std::filesystem::path(second).parent_path(), shared);
    for (const std::string& folder :
         {first, second, shared.string(), shared.parent_path().string()}) {
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
        EXPECT_EQ(Mode(folder), 0700u) << folder;
    }
}

TEST(ComposerStart, AWorkFolderOthersMayEnterIsRefused) {
    quarnel::testing::TempFolder temporary;
    const std::filesystem::path shared =
        std::filesystem::path(MakeWorkFolder(temporary.Path().string())).parent_path();
    std::filesystem::permissions(shared, std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::add);
    EXPECT_THROW(MakeWorkFolder(temporary.Path().string()), quarnel::ProgramError);
    // A file in its place is refused too.
    std::filesystem::remove_all(shared);
    std::ofstream(shared.string()) << "x";
    EXPECT_THROW(MakeWorkFolder(temporary.Path().string()), quarnel::ProgramError);
}

// A composer ended by a signal leaves its folder: the next one removes it,
// and only such folders (its owner gone, or no owner named for a day).
TEST(ComposerStart, TheFoldersOfEndedComposersAreRemovedAtTheNextStart) {
    namespace fs = std::filesystem;
    quarnel::testing::TempFolder temporary;
    const fs::path shared = fs::path(MakeWorkFolder(temporary.Path().string())).parent_path();
    // A process that has ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const auto folder = [&](const char* name, long owner) {
        fs::create_directory(shared / name);
        std::ofstream(shared / name / "page.1") << "<IMAGE>";
        if (owner != 0) std::ofstream((shared / name / "owner").string()) << owner << "\n";
        return shared / name;
    };
    const fs::path dead = folder("composer-dead01", ended);
    const fs::path running = folder("composer-alive1", ::getppid());
    const fs::path fresh = folder("composer-fresh1", 0);
    const fs::path old = folder("composer-old001", 0);
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(48));
    const fs::path other = folder("templates", ended);
    const std::string mine = MakeWorkFolder(temporary.Path().string());
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(running / "page.1"));
    EXPECT_TRUE(fs::exists(fresh / "page.1"));
    EXPECT_TRUE(fs::exists(other / "page.1"));
    std::ifstream owner(mine + "/owner");
    long id = 0;
    owner >> id;
    EXPECT_EQ(id, ::getpid());
}
