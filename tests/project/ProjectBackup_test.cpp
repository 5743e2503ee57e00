// The rotating archives of a project and the restore of its documents: the
// rotation by calendar day under a fixed clock, a failed zip that leaves the
// archives as they were, the files the real zip stores (read back from the
// archive's central directory), and restore scripts over names that a shell
// would otherwise read as code.
#include "model/Global.h"
#include "project/ProjectBackup.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

// Runs backup and restore on real files in temporary folders, with the clock, the zip and the
// script runner replaced through the callables Now, Zip and RunScript. Some tests put a lambda
// there that writes or refuses an archive, others start the real zip or /bin/sh through
// RunProgram. The outcome is then read back from the disk, from the archive's own directory and
// from the recorded messages. The declaration stands outside the namespaces because it must name
// the C library's global, which posix_spawnp hands to the child as its environment.
extern char** environ;

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;
using quarnel::testing::TempFolder;

// Runs the program with the arguments, no shell between; true on status 0.
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, so that vector has to be complete before this
    // loop: a later insertion could move the strings and leave argv dangling.
    for (std::string& argument : all)
        argv.push_back(argument.data());
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status has a meaning only for a child that ended by itself; one killed by a signal
    // counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The names stored in a zip archive, read from its central directory.
std::vector<std::string> ZipEntries(const std::string& archive) {
    const std::string bytes = TempFolder::Read(archive);
    std::vector<std::string> names;
    // This signature opens an entry of the central directory. The local headers in front of the
    // file data begin with other bytes, so a stored file is not counted twice.
    const std::string signature("PK\x01\x02", 4);
    // The fixed part of an entry is 46 bytes long and the name follows it. The bound keeps bytes
    // 28 and 29 inside the string, and the next search starts behind the fixed part.
    for (std::size_t at = bytes.find(signature); at != std::string::npos && at + 46 <= bytes.size();
         at = bytes.find(signature, at + 46)) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
        // The name's length is a 16-bit number, low byte first: "p.dvk" has the bytes 5 and 0, so
        // 5 + 0 * 256 = 5. The unsigned bytes keep a value above 127 from turning negative.
        const std::size_t length = byte(28) | (byte(29) << 8);
        names.push_back(bytes.substr(at + 46, length));
    }
    return names;
}

// A local time of the calendar.
std::time_t At(int year, int month, int day, int hour) {
    std::tm t{};
    // A tm counts years from 1900 and months from 0: December 2026 becomes 126 and 11, while the
    // day stays as it is.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    // A negative value lets mktime find out whether summer time applies at that date; 0 would read
    // a summer hour as winter time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Gives the file a chosen modification time. The file clock may count from another epoch than the
// system clock, so the age is measured on the system clock and subtracted from the file clock's
// present. A date still to come has a negative age and works the same way.
void Date(const std::string& file, std::time_t when) {
    const auto now = fs::file_time_type::clock::now();
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(when);
    fs::last_write_time(file, now - std::chrono::duration_cast<fs::file_time_type::duration>(age));
}

struct Project {
    TempFolder folder;
    ProjectData data;
    // The sink is declared before the scope that refers to it, so it is destroyed after it and
    // messages never go to a dead sink.
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    explicit Project(const std::string& name = "p.dvk") {
        data.FileName = folder.File(name);
        folder.Write(name, "project");
    }
    std::string Zip(int n) const { return ArchivePath(data.FileName, n); }
    std::string Read(int n) const { return TempFolder::Read(Zip(n)); }
};

// A zip that writes the state it is given as the archive.
ProjectBackup Writing(const std::string& state, std::time_t now) {
    ProjectBackup backup;
    // The time and the state are captured by value, since the returned object outlives the
    // parameters of this function.
    backup.Now = [now] { return now; };
    backup.Zip = [state](const std::vector<std::string>& arguments) {
        // The archive to be written is the fourth argument of the zip; at() throws if the list is
        // shorter instead of reading past it.
        std::ofstream(arguments.at(3), std::ios::binary) << state;
        return true;
    };
    return backup;
}

TEST(ProjectBackup, TheArchivesMoveDownOnTheFirstClosingOfAnEarlierCalendarDay) {
    const std::time_t today = At(2026, 12, 18, 12);
    struct Case {
        const char* name;
        std::vector<std::string> before; // zip 1..3, empty: missing
        std::time_t zip1Date;
        std::time_t now;
        std::vector<std::string> after;
    };
    // The calendar day decides, not the hours passed: 01:00 to 12:00 on one day replaces archive 1
    // and leaves B and C, while 23:00 to 12:00 the next day is 13 hours and yet moves A and B down
    // and drops C. From 20 December to 5 January both the day and the month number fall, so a
    // comparison without the year would miss the later day.
    const Case cases[] = {
        {"first close", {}, 0, today, {"new"}},
        {"same day", {"A"}, At(2026, 12, 18, 9), today, {"new"}},
        {"same day, three", {"A", "B", "C"}, At(2026, 12, 18, 1), today, {"new", "B", "C"}},
        {"later day, three", {"A", "B", "C"}, At(2026, 12, 17, 23), today, {"new", "A", "B"}},
        {"later day, one", {"A"}, At(2026, 11, 30, 12), today, {"new", "A"}},
        {"new year", {"A", "B"}, At(2026, 12, 20, 12), At(2027, 1, 5, 8), {"new", "A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        // The folder is made here only for cases with earlier archives; on the first close Backup
        // has to create it by itself.
        if (!c.before.empty()) fs::create_directories(fs::path(p.Zip(1)).parent_path());
        for (std::size_t n = 0; n < c.before.size(); ++n)
            std::ofstream(p.Zip(static_cast<int>(n) + 1), std::ios::binary) << c.before[n];
        // The date is set after the archive is written, because writing sets the modification time
        // to the present. Archive 1 alone is dated, as the rotation is expected to depend on it.
        if (!c.before.empty()) Date(p.Zip(1), c.zip1Date);
        ASSERT_TRUE(Writing("new", c.now).Backup(p.data));
        for (int n = 1; n <= 3; ++n) {
            const bool present = static_cast<std::size_t>(n) <= c.after.size();
            ASSERT_EQ(fs::exists(p.Zip(n)), present) << n;
            if (present) {
                EXPECT_EQ(p.Read(n), c.after[static_cast<std::size_t>(n) - 1]) << n;
            }
        }
        // Nothing but the three archives stays in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(p.Zip(1)).parent_path()),
                                fs::directory_iterator()),
                  static_cast<long>(c.after.size()));
    }
}

TEST(ProjectBackup, AFailedZipLeavesTheThreeArchivesAsTheyWereAndSaysSo) {
    // Both kinds of failure must end alike: with a partial file on the disk and with none at all.
    for (const bool starts : {true, false}) {
        Project p;
        fs::create_directories(fs::path(p.Zip(1)).parent_path());
        for (int n = 1; n <= 3; ++n)
            std::ofstream(p.Zip(n), std::ios::binary) << "state " << n;
        // Archive 1 is 17 days older than the clock, so a successful backup would move the
        // archives. Their unchanged contents thus show that a failure does not cost the oldest
        // state.
        Date(p.Zip(1), At(2026, 12, 1, 12));
        ProjectBackup backup;
        backup.Now = [] { return At(2026, 12, 18, 12); };
        // A zip that leaves half an archive and fails, or one that never starts.
        backup.Zip = [starts](const std::vector<std::string>& arguments) {
            if (starts) std::ofstream(arguments.at(3), std::ios::binary) << "PK half";
            return false;
        };
        EXPECT_FALSE(backup.Backup(p.data));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(p.Read(n), "state " + std::to_string(n));
        // A count of three also proves that the half-written file was removed and did not stay
        // under some other name.
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(p.Zip(1)).parent_path()),
                                fs::directory_iterator()),
                  3);
        EXPECT_TRUE(p.sink.Listed("Архивът на проекта не е направен"));
    }
}

TEST(ProjectBackup, WithoutAProjectFileNothingIsArchived) {
    Project p;
    // The constructor of Project wrote this file; the name in the data stays set, so the missing
    // file is what the backup meets.
    fs::remove(p.data.FileName);
    bool ran = false;
    ProjectBackup backup;
    // The assignment is also the returned value: a zip that ran would report success and leave its
    // trace in `ran`.
    backup.Zip = [&ran](const std::vector<std::string>&) { return ran = true; };
    // Having nothing to archive counts as success, and the archive folder is not even created.
    EXPECT_TRUE(backup.Backup(p.data));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(fs::exists(fs::path(p.Zip(1)).parent_path()));
}

TEST(ProjectBackup, TheArchiveHoldsTheProjectsFilesThatExistWithoutTheirFolders) {
    // Checked first, so that a machine without zip fails here with the reason and not later in a
    // comparison of names.
    ASSERT_TRUE(RunProgram("zip", {"-v"})) << "the zip program is missing";
    struct Case {
        const char* name;
        const char* project;
        bool foundation;
        int plates, vls;
        std::vector<std::string> present;  // besides the project file
        std::vector<std::string> archived; // in order, the project file first
    };
    // A file is archived if it exists and the project counts it: p.ds0 is left out while the
    // foundation is off, and p.d11 because the project has 10 VNK. Plate numbers are hexadecimal
    // digits, so of twelve plates 10 is p.dsa and 12 is p.dsc; those without a file are passed
    // over.
    const Case cases[] = {
        {"no foundation", "p.dvk", false, 1, 0, {"p.ds0", "p.ds1"}, {"p.dvk", "p.ds1"}},
        {"foundation", "p.dvk", true, 1, 0, {"p.ds0", "p.ds1"}, {"p.dvk", "p.ds0", "p.ds1"}},
        {"twelve plates", "p.dvk", false, 12, 0, {"p.ds9", "p.dsa", "p.dsc"},
         {"p.dvk", "p.ds9", "p.dsa", "p.dsc"}},
        {"existing vnk", "p.dvk", false, 0, 10, {"p.d02", "p.d10", "p.d11"},
         {"p.dvk", "p.d02", "p.d10"}},
        {"blanks", "my tower/p q.dvk", true, 1, 1, {"my tower/p q.ds0", "my tower/p q.d01"},
         {"p q.dvk", "p q.ds0", "p q.d01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped{sink};
        fs::create_directories(fs::path(folder.File(c.project)).parent_path());
        folder.Write(c.project, "project");
        for (const std::string& file : c.present)
            folder.Write(file, file);
        ProjectData data;
        data.FileName = folder.File(c.project);
        data.Foundation = c.foundation;
        data.NPlates = c.plates;
        data.NVLS = c.vls;
        ProjectBackup backup;
        // The arguments reach zip without a shell, so a path with blanks remains one argument.
        backup.Zip = [](const std::vector<std::string>& arguments) {
            return RunProgram("zip", arguments);
        };
        ASSERT_TRUE(backup.Backup(data));
        // Comparing whole lists checks the order too, and that no further file or folder entry was
        // stored.
        EXPECT_EQ(ZipEntries(ArchivePath(data.FileName, 1)), c.archived);
        EXPECT_EQ(fs::path(ArchivePath(data.FileName, 1)).filename().string(),
                  fs::path(c.project).stem().string() + ".1.zip");
    }
}

TEST(ProjectRestore, TheScriptCopiesExactlyTheBackupsOverTheirDocumentsWhateverTheirNames) {
    const char* names[] = {"plain", "with blanks", "it's", "say \"x\"", "$HOME", "`id`", "a;b",
                           "line\nbreak", "-n"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TempFolder folder;
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped{sink};
        // Every name also gets a command substitution, which would create the file pwned if a
        // shell ran it, and a lone quote, which would end a string in single quotes too early.
        const std::string stem = folder.File(std::string(name) + " $(touch pwned) '");
        ProjectData data;
        data.FileName = stem + ".dvk";
        data.NVLS = 10;
        data.NPlates = 1;
        data.Foundation = true;
        std::vector<std::pair<std::string, std::string>> untouched;
        // Each file holds its own extension as text, so a copy that went to the wrong document
        // shows at once. The foundation's backup .bs0 lies there as well and must not be used
        // while the VNK are restored.
        for (const char* extension : {".dvk", ".ds0", ".ds1", ".bs0"}) {
            std::ofstream(stem + extension, std::ios::binary) << extension;
            untouched.push_back({stem + extension, extension});
        }
        for (const char* i : {"01", "10"}) {
            std::ofstream(stem + ".d" + i, std::ios::binary) << "damaged " << i;
            // A carriage return, a dollar sign and a missing last newline show whether the bytes
            // arrive unchanged, without translation of line ends or expansion.
            std::ofstream(stem + ".b" + i, std::ios::binary) << "good\r\n" << i << "\n$x";
        }
        ProjectRestore restore;
        restore.Folder = folder.File("private");
        fs::create_directories(restore.Folder);
        // The shell receives the script as the path of a file to read, not as text of a command.
        restore.RunScript = [](const std::string& script) {
            return RunProgram("/bin/sh", {script});
        };
        // VNK 2..9 have no backups: named, the others restored.
        EXPECT_FALSE(restore.Restore(VlsCopies(data)));
        for (const char* i : {"01", "10"})
            EXPECT_EQ(TempFolder::Read(stem + ".d" + i), std::string("good\r\n") + i + "\n$x");
        for (const auto& [file, bytes] : untouched)
            EXPECT_EQ(TempFolder::Read(file), bytes);
        // An executed touch would create its file in the working directory of the test, so both
        // that directory and the project's folder are looked at.
        EXPECT_FALSE(fs::exists(folder.File("pwned")));
        EXPECT_FALSE(fs::exists("pwned"));
        // A missing backup and a failed copy have different messages: the missing one is listed
        // here, while no copy is reported as failed.
        EXPECT_TRUE(sink.Listed("Липсват архивни копия: " + stem + ".b02"));
        EXPECT_FALSE(sink.Listed("Не са възстановени"));
        // The foundation: its backup over p.ds0 alone.
        EXPECT_TRUE(restore.Restore(FoundationCopies(data)));
        EXPECT_EQ(TempFolder::Read(stem + ".ds0"), ".bs0");
        EXPECT_EQ(TempFolder::Read(stem + ".ds1"), ".ds1");
        EXPECT_EQ(TempFolder::Read(stem + ".dvk"), ".dvk");
        // The script lies in the private folder, not beside the program.
        EXPECT_TRUE(fs::exists(fs::path(restore.Folder) / "Restore.bat"));
    }
}

TEST(ProjectRestore, ACopyThatFailsIsNamedAndNotReportedAsRestored) {
    TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;
    data.FileName = folder.File("p.dvk");
    data.NVLS = 1;
    folder.Write("p.b01", "good");
    folder.Write("p.d01", "damaged");
    ProjectRestore restore;
    restore.Folder = folder.Path().string();
    // Both the backup and the document exist, so the failed run is the sole reason for the
    // refusal, and p.d01 keeps its damaged content.
    restore.RunScript = [](const std::string&) { return false; }; // the copy never ran
    EXPECT_FALSE(restore.Restore(VlsCopies(data)));
    EXPECT_TRUE(sink.Listed("Не са възстановени: " + folder.File("p.d01")));
    // The heading for restored files must be absent, or the user would take the damaged document
    // for a good one.
    EXPECT_FALSE(sink.Listed("Възстановени файлове"));
}

} // namespace
} // namespace quarnel::project
