// The answer file, job.bat run by /bin/sh on a stand-in solver, and RUN.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

#include "files/AnalysisJob.h"
#include "files/AnalysisRun.h"
#include "files/DocumentFakes.h"
#include "files/ProgramFolders.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingStarter.h"
#include "support/TempFolder.h"

namespace {

using namespace files_test;
namespace qt = quarnel::testing;
namespace fs = std::filesystem;
using qt::RecordingStarter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// The newest message without its number.
std::string Last(const qt::RecordingMessageSink& sink) {
    const std::string& line = sink.list.front();
    const std::size_t text = line.find(" - ");
    return text == std::string::npos ? line : line.substr(text + 3);
}

// The run's files in a folder of the test.
RunFiles FilesIn(const qt::TempFolder& folder) {
    return {folder.Path().string(), folder.File("job.bat"), folder.File("status"),
            folder.File("console.txt")};
}

// A solver of three load cases with no findings of the model check.
void SoundFrame(clsFrame& f, int32_t kind, int32_t cases) {
    f.SetStructureType(kind);
    f.SetJoint(0, 0, 0);
    f.SetJoint(0, 4, 0);
    int32_t e = 0;
    f.AddElement(e, 1, 2, 0, 0, 0, 0, false);
    f.ElementTable[1].Material = 1;
    f.ElementTable[1].SecType = 2;
    f.ElementTable[1].Section = 1;
    f.MaterialTable[1].Use = 1;
    f.SectionTable[1].Use = 1;
    f.JointTable[1].Support = 7;
    f.SpringTable[7].Use = 1;
    std::vector<std::string> names{""};
    for (int32_t c = static_cast<int32_t>(f.CaseNames.size()) - 1; c < cases; ++c)
        f.CaseNames.push_back("Случай " + std::to_string(c));
    f.CaseNames.resize(static_cast<std::size_t>(cases) + 1);
    f.ComboMatrix.assign(f.CaseNames.size(), std::vector<float>(2, 1.0f));
}

class AnalysisRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        quarnel::ErrLog::SetLogFolder(folder.Path().string());
        run.TempFolder = [this] { return folder.Path().string(); };
        run.SolverFolder = "/opt/quarnel/bin";
        store.FileName = folder.File("frame.dra");
        quarnel::files::WriteWhole(store.FileName, "model");
    }
    void TearDown() override { quarnel::ErrLog::SetLogFolder(""); }
    std::vector<std::string> AnswerFile() const {
        return SplitLines(qt::TempFolder::Read(AnswerFileName(store.FileName)));
    }

    qt::TempFolder folder;
    qt::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
    FakeContents contents;
    FakeWindow window;
    ScriptedPrompter prompter;
    DocumentStore store{contents, window, prompter};
    RecordingStarter starter;
    AnalysisRun run{store, contents, prompter, starter};
};

TEST_F(AnalysisRunTest, PlaneFrameOfThreeCasesRunsKifOnEightAnswerLines) {
    SoundFrame(*contents.frame, 1, 3);
    run.Command_RUN();
    EXPECT_THAT(AnswerFile(), ElementsAre(store.FileName, "", "", "", "", "", "", "n"));
    ASSERT_EQ(starter.started.size(), 1u);
    // job.bat in a run folder of its own in the private folder.
    const fs::path script = run.ScriptFile();
    const std::string privateFolder = folder.File("quarnel-" + std::to_string(getuid()));
    EXPECT_EQ(script.filename(), "job.bat");
    EXPECT_EQ(script.parent_path().parent_path(), privateFolder);
    EXPECT_THAT(script.parent_path().filename().string(), ::testing::StartsWith("run-"));
    EXPECT_EQ(starter.started[0].files.script, script.string());
    EXPECT_EQ(starter.started[0].files.folder, script.parent_path().string());
    EXPECT_THAT(qt::TempFolder::Read(script),
                HasSubstr("{ '/opt/quarnel/bin/kif' < '" + folder.File("frame.job") + "' 2>&1;"));
    for (const fs::path& made : {fs::path(privateFolder), script.parent_path()}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST_F(AnalysisRunTest, EachRunHasItsOwnScriptAndARunningDocumentIsNotRunAgain) {
    SoundFrame(*contents.frame, 1, 1);
    ASSERT_TRUE(run.WriteJob());
    const std::string first = run.ScriptFile();
    EXPECT_THAT(*run.PostRefusal(store.FileName), HasSubstr("още не е завършил"));
    // RUN again while the first run goes on: refused before anything is
    // saved or written.
    const std::size_t messages = sink.list.size();
    run.Command_RUN();
    EXPECT_EQ(starter.started.size(), 1u);
    ASSERT_EQ(sink.list.size(), messages + 1);
    EXPECT_EQ(Last(sink), "Анализът на " + store.FileName +
                                    " още не е завършил: нов анализ може да започне след края му.");
    // Another document runs meanwhile, on a script of its own.
    const std::string document = store.FileName;
    store.FileName = folder.File("other.dra");
    quarnel::files::WriteWhole(store.FileName, "model");
    ASSERT_TRUE(run.WriteJob());
    EXPECT_NE(run.ScriptFile(), first);
    EXPECT_TRUE(fs::exists(first));

    // The first run stops: its end is told, and its results are not read.
    starter.ended[0](RunOutcome{1, "***** Бpoй cъcтoяния = 0 !"});
    EXPECT_EQ(Last(sink),
              "Анализът спря (код 1): ***** Бpoй cъcтoяния = 0 ! Резултатите не са обновени.");
    EXPECT_EQ(run.PostRefusal(document),
              "Резултатите не са прочетени: анализът спря (код 1): ***** Бpoй cъcтoяния = 0 !");
    // The second ends normally.
    starter.ended[1](RunOutcome{0, ""});
    EXPECT_EQ(Last(sink), "Край на анализа (код 0).");
    EXPECT_EQ(run.PostRefusal(store.FileName), std::nullopt);
    // A document never run here is read as its listing says.
    EXPECT_EQ(run.PostRefusal(folder.File("never.dra")), std::nullopt);
}

TEST_F(AnalysisRunTest, RouteTwoWithoutItsProjectFileNamesTheFile) {
    SoundFrame(*contents.frame, 3, 4);
    prompter.inputs = {"2"};
    EXPECT_FALSE(run.WriteJob());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(Last(sink), "53: Не е намерен файлът на проекта " + folder.File("frame.dvk") +
                                    " (маршрут 2 чете от него товарните състояния на сградата)."
                                    " Неуспешно решение.");
    EXPECT_FALSE(fs::exists(AnswerFileName(store.FileName)));
}

TEST_F(AnalysisRunTest, GrillageCoefficientIsAskedAgainUntilItLiesInZeroToOne) {
    SoundFrame(*contents.frame, 2, 2);
    prompter.inputs = {"1,5", "-0.2", "0,8"};
    ASSERT_TRUE(run.WriteJob());
    EXPECT_EQ(prompter.asked.size(), 3u);
    EXPECT_THAT(AnswerFile(), ElementsAre(store.FileName, "", "0.80", "", "", "", "n"));
    EXPECT_THAT(starter.started[0].arguments.back(), HasSubstr("job.bat"));
    EXPECT_THAT(qt::TempFolder::Read(run.ScriptFile()), HasSubstr("'/opt/quarnel/bin/zup'"));

    starter.started.clear();
    prompter.inputs = {""};
    EXPECT_FALSE(run.WriteJob()); // an empty answer ends the run
    EXPECT_TRUE(starter.started.empty());
}

TEST_F(AnalysisRunTest, TheFoundationSlabGoesToItsProjectWhenTheProjectTakesIt) {
    SoundFrame(*contents.frame, 2, 2);
    store.FileName = folder.File("house.ds0");
    quarnel::files::WriteWhole(store.FileName, "model");
    store.Foundation = true;
    int handed = 0;
    run.SolveFoundation = [&handed] { return ++handed == 1; };
    // The project takes it: nothing of the document's own run is written.
    run.Command_RUN();
    EXPECT_EQ(handed, 1);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_FALSE(fs::exists(AnswerFileName(store.FileName)));
    // A project that cannot take it: the slab runs as any grillage.
    prompter.inputs = {"1"};
    run.Command_RUN();
    EXPECT_EQ(handed, 2);
    EXPECT_EQ(starter.started.size(), 1u);
}

TEST_F(AnalysisRunTest, BuildingFrameRoutes) {
    struct Case {
        const char* letters;
        const char* route;
        std::size_t lines; // of the answer file
    };
    // 4 cases (E, W, T and one static), 5 eigen forms.
    const Case cases[] = {{"E W T", "2", 4 + 11 + 1}, {"E T", "2", 4 + 8 + 1}, {"E W T", "1", 6}};
    for (const Case& c : cases) {
        SoundFrame(*contents.frame, 3, 4);
        quarnel::files::WriteWhole(folder.File("frame.dvk"),
                                   std::string("Проект\r\nkN, m, deg\r\n") + c.letters +
                                       "\r\n3, 2, 1, 0, 5\r\n");
        prompter.inputs = {c.route};
        ASSERT_TRUE(run.WriteJob()) << c.letters << c.route;
        const auto lines = AnswerFile();
        EXPECT_EQ(lines.size(), c.lines) << c.letters << c.route;
        EXPECT_EQ(lines[2], c.route);
    }
    EXPECT_EQ(RouteTwoAnswers(4, "EWT", 5), 11);
    prompter.inputs = {"3"};
    starter.started.clear();
    EXPECT_FALSE(run.WriteJob());
    EXPECT_TRUE(starter.started.empty());
}

// The count of eigen forms in the project file is a whole number the
// building solution takes, or the file is refused with its line: no count
// read from a text that is not one, none that would make the answer file
// endless.
TEST_F(AnalysisRunTest, ProjectCountOfFormsIsAWholeNumberItTakes) {
    struct Case {
        const char* forms;
        int32_t read; // -1: refused
    };
    for (const Case& c : {Case{"5", 5}, Case{"0", 0}, Case{"18", 18}, Case{" 7 ", 7},
                          Case{"19", -1}, Case{"-1", -1}, Case{"2.5", -1}, Case{"x", -1},
                          Case{"5m", -1}, Case{"nan", -1}, Case{"1e20", -1}, Case{"1E400", -1}}) {
        const std::string document = folder.File("frame.d00");
        quarnel::files::WriteWhole(folder.File("frame.dvk"),
                                   std::string("Проект\r\nkN, m, deg\r\nE W T\r\n3, 2, 1, 0, ") +
                                       c.forms + "\r\n");
        if (c.read >= 0) {
            EXPECT_EQ(ReadProjectCases(document).eigenForms, c.read) << c.forms;
            continue;
        }
        try {
            ReadProjectCases(document);
            ADD_FAILURE() << c.forms << " was taken";
        } catch (const quarnel::ProgramError& e) {
            EXPECT_NE(e.Description().find("ред 4 на " + folder.File("frame.dvk")),
                      std::string::npos)
                << e.Description();
        }
    }
}

TEST_F(AnalysisRunTest, ErrorsStopTheRunOnCancelAndShowTheLog) {
    contents.frame->SetStructureType(1); // no joints, no elements
    std::string shown;
    quarnel::ErrLog::SetPreview([&](const std::string& page) { shown = page; });
    prompter.answers = {Answer::Cancel};
    run.Command_RUN();
    ASSERT_FALSE(prompter.asked.empty());
    EXPECT_THAT(prompter.asked[0], HasSubstr("грешки. Да продължа ли? (OK)"));
    EXPECT_EQ(shown, folder.File("LOG.HTML"));
    EXPECT_FALSE(fs::exists(AnswerFileName(store.FileName)));
    EXPECT_TRUE(starter.started.empty());
    quarnel::ErrLog::SetPreview(nullptr);
}

TEST_F(AnalysisRunTest, ErrorsMenuItemShowsTheCheckHeadedByTheFileName) {
    SoundFrame(*contents.frame, 1, 1);
    std::string shown;
    quarnel::ErrLog::SetPreview([&](const std::string& page) { shown = page; });
    run.CheckModel();
    quarnel::ErrLog::SetPreview(nullptr);
    ASSERT_GE(quarnel::ErrLog::Entries().size(), 3u);
    EXPECT_EQ(quarnel::ErrLog::Entries()[1].Text, "Файл: " + store.FileName);
    EXPECT_EQ(quarnel::ErrLog::LogCount(0), 3);
    EXPECT_EQ(shown, folder.File("LOG.HTML"));
}

TEST_F(AnalysisRunTest, PathWithALineBreakIsRefusedBeforeAnythingIsWritten) {
    SoundFrame(*contents.frame, 1, 1);
    store.FileName = folder.File("two\nlines.dra");
    EXPECT_FALSE(run.WriteJob());
    EXPECT_TRUE(starter.started.empty());
    EXPECT_FALSE(fs::exists(AnswerFileName(store.FileName)));
    EXPECT_FALSE(fs::exists(folder.File("quarnel-" + std::to_string(getuid()))));
}

TEST_F(AnalysisRunTest, ASaveThatFailsEndsTheRun) {
    SoundFrame(*contents.frame, 1, 1);
    contents.failCompose = true;
    run.Command_RUN();
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(prompter.asked.empty()) << "the run ends before the check";
    EXPECT_NE(sink.list.front().find("0: Неуспешно стартиране на анализ."), std::string::npos);
    EXPECT_FALSE(fs::exists(AnswerFileName(store.FileName)));
}

// job.bat run by /bin/sh: a folder and name full of characters that mean
// something to the shell reach the solver as they are, and nothing else runs.
TEST(JobScript, HostileNamesRunTheSolverOnTheRightFileAndNothingElse) {
    qt::TempFolder folder;
    const fs::path programs = folder.Path() / "bin $HOME `id` ; it's";
    const fs::path documents = folder.Path() / "a b 'q' \"d\" $(touch pwned) `touch x`; rm -rf ~";
    fs::create_directories(programs);
    fs::create_directories(documents);
    const std::string solver = (programs / "kif").string();
    // The stand-in solver writes what it read beside the document it was given.
    quarnel::files::WriteWhole(solver, "#!/bin/sh\nIFS= read -r name\nprintf '%s\\n' \"$name\" > "
                                       "\"$name.ran\"\ncat >> \"$name.ran\"\n");
    fs::permissions(solver, fs::perms::owner_all);
    const std::string document = (documents / "o'k $x ; `y`.dra").string();
    const std::string answers = AnswerFileName(document);
    std::string answerText;
    for (const auto& line : AnswerLines(document, "", 2))
        answerText += line + "\n";
    quarnel::files::WriteWhole(answers, answerText);
    // The run's files in a folder as hostile as the others.
    const fs::path runFolder = folder.Path() / "run 'r' $(touch y)";
    fs::create_directories(runFolder);
    const RunFiles files{runFolder.string(), (runFolder / "job.bat").string(),
                         (runFolder / "status").string(), (runFolder / "console.txt").string()};
    quarnel::files::WriteWhole(files.script, JobScript(solver, answers, files));

    const std::string command =
        "cd '" + folder.Path().string() + "' && /bin/sh " + ShellQuoted(files.script) +
        " </dev/null >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(qt::TempFolder::Read(document + ".ran"), answerText);
    std::vector<std::string> made;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        made.push_back(entry.path().filename().string());
    std::sort(made.begin(), made.end());
    EXPECT_THAT(made, ElementsAre(documents.filename().string(), programs.filename().string(),
                                  "console.txt", "exit", "job.bat", "kif", "o'k $x ; `y`.dra.ran",
                                  "o'k $x ; `y`.job", runFolder.filename().string(), "status"));
    EXPECT_EQ(ReadRunOutcome(files)->exitCode, 0);
}

// The console as a terminal would show it: the counter rewrites itself with
// backspaces, one character (of one or two UTF-8 bytes) each.
TEST(ConsoleLine, BackspacesTakeBackCharacters) {
    const std::string counter = "\b\b\b\b\b\b\b";
    EXPECT_EQ(ConsoleLine("   ...Елемент     ..." + counter + "   1..." + counter + "   2...\r"),
              "...Елемент    2...");
    EXPECT_EQ(ConsoleLine("Елемент\b\b"), "Елеме");
    EXPECT_EQ(ConsoleLine("\b\bab"), "ab");
}

TEST(RunEndMessage, TellsANormalEndAStopWithItsLineAndASignal) {
    EXPECT_EQ(RunEndMessage({0, ""}), "Край на анализа (код 0).");
    EXPECT_EQ(RunEndMessage({1, "***** Бpoй cъcтoяния = 0 !"}),
              "Анализът спря (код 1): ***** Бpoй cъcтoяния = 0 ! Резултатите не са обновени.");
    EXPECT_EQ(RunEndMessage({2, ""}), "Анализът спря (код 2). Резултатите не са обновени.");
    EXPECT_EQ(RunEndMessage({137, ""}),
              "Анализът прекъсна (сигнал 9). Резултатите не са обновени.");
    EXPECT_EQ(RunEndMessage({-1, ""}), "Анализът прекъсна. Резултатите не са обновени.");
}

// The script ends with the solver's status, whatever the wait for Enter does;
// without a terminal it does not wait and writes nothing of its own.
TEST(JobScript, EndsWithTheSolversExitStatus) {
    qt::TempFolder folder;
    const std::string answers = folder.File("frame.job");
    quarnel::files::WriteWhole(answers, "n\n");
    const std::string script = folder.File("job.bat");
    for (const int status : {0, 1, 3}) {
        const std::string solver = folder.File("kif");
        quarnel::files::WriteWhole(solver, "#!/bin/sh\necho '***** stop'\nexit " +
                                               std::to_string(status) + "\n");
        fs::permissions(solver, fs::perms::owner_all);
        const RunFiles files = FilesIn(folder);
        fs::remove(files.status);
        quarnel::files::WriteWhole(script, JobScript(solver, answers, files));
        const std::string output = folder.File("output");
        const std::string command =
            "/bin/sh '" + script + "' </dev/null >'" + output + "' 2>&1";
        const int result = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_EQ(WEXITSTATUS(result), status);
        EXPECT_EQ(qt::TempFolder::Read(output), "***** stop\n");
        // The status file and the console output tell the program the same.
        const std::optional<RunOutcome> outcome = ReadRunOutcome(files);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->exitCode, status);
        EXPECT_EQ(outcome->stopLine, "***** stop");
    }
}

// A solver that is killed, one that stops after other output, and a script
// not yet at its end: the status file is the one sign of the end.
TEST(JobScript, TellsAKilledSolverAndTheLastStopLine) {
    qt::TempFolder folder;
    const std::string answers = folder.File("frame.job");
    quarnel::files::WriteWhole(answers, "n\n");
    const RunFiles files = FilesIn(folder);
    EXPECT_FALSE(ReadRunOutcome(files).has_value());
    struct Case {
        const char* body;
        int status;
        const char* stopLine;
    };
    const Case cases[] = {
        {"echo 'one'\nkill -9 $$\n", 137, ""},
        {"echo '***** first'\nprintf ' ..\\b\\b***** second\\r\\n  after\\n'\nexit 1\n", 1,
         "***** second"},
        {"echo '  ***** Paзмepът'\nexit 2\n", 2, "***** Paзмepът"},
    };
    for (const Case& c : cases) {
        const std::string solver = folder.File("kif");
        quarnel::files::WriteWhole(solver, std::string("#!/bin/sh\n") + c.body);
        fs::permissions(solver, fs::perms::owner_all);
        fs::remove(files.status);
        quarnel::files::WriteWhole(files.script, JobScript(solver, answers, files));
        const std::string command = "/bin/sh '" + files.script + "' </dev/null >/dev/null 2>&1";
        const int result = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_EQ(WEXITSTATUS(result), c.status) << c.body;
        const std::optional<RunOutcome> outcome = ReadRunOutcome(files);
        ASSERT_TRUE(outcome.has_value()) << c.body;
        EXPECT_EQ(outcome->exitCode, c.status) << c.body;
        EXPECT_EQ(outcome->stopLine, c.stopLine) << c.body;
    }
}

TEST_F(AnalysisRunTest, TemporaryFolderOrderAndPrivateFolder) {
    // The run's own lookup of the temporary folder, not the fixture's.
    const AnalysisRun fresh{store, contents, prompter, starter};
    const std::string a = folder.File("a"), b = folder.File("b");
    fs::create_directories(b);
    setenv("TMP", a.c_str(), 1); // does not exist
    setenv("TEMP", b.c_str(), 1);
    EXPECT_EQ(fresh.TempFolder(), b);
    fs::create_directories(a);
    EXPECT_EQ(fresh.TempFolder(), a);
    unsetenv("TMP");
    unsetenv("TEMP");

    // A name taken by a folder others may enter is refused.
    const std::string taken = folder.File("quarnel-" + std::to_string(getuid()));
    fs::create_directories(taken);
    fs::permissions(taken, fs::perms::all);
    EXPECT_THROW(PrivateFolder(folder.Path().string()), quarnel::ProgramError);
    fs::permissions(taken, fs::perms::owner_all);
    EXPECT_EQ(PrivateFolder(folder.Path().string()), taken);
    EXPECT_EQ(ShellQuoted("it's"), "'it'\\''s'");
}

} // namespace
