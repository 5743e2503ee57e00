// The staged job.bat run by /bin/sh over fake solvers, and the wait that
// watches its answer files.

#include "files/AnalysisJob.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/RunWait.h"
#include "project/StagedJob.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quarnel::project {
namespace {

using files::ShellQuoted;
using quarnel::testing::TempFolder;

// A folder name that no unquoted shell word survives.
const std::string kAwkward = "a b'c\"d$e`f;g";

// A run folder, the fake solvers' folder and the log they write.
struct JobFixture : ::testing::Test {
    // The members are initialised in this order, and both paths below are built from the ones
    // before them, so the order of these declarations must stay.
    TempFolder temp;
    std::string root = temp.File(kAwkward);
    std::string log = root + "/log";
    files::RunFiles run;

    JobFixture() {
        // Makes root along with the solvers' folder below it; the streams in Fake and Answer
        // create files but no folders, so this has to come first.
        std::filesystem::create_directories(root + "/bin " + kAwkward);
        run = files::NewRunFiles(root);
    }
    // A fake solver: it writes its name, its arguments in brackets and the
    // first line of its standard input into the log, then exits with the code.
    std::string Fake(const std::string& name, int code) const {
        const std::string path = root + "/bin " + kAwkward + "/" + name;
        // The log is opened for appending, so the lines stand in the order the fakes ran. The loop
        // without a list walks the arguments, and the brackets show where each one ends, so a name
        // split at its space would be seen. An empty input leaves the angle brackets empty. The
        // stream is a temporary, closed at the end of the statement, before the script can be
        // started.
        std::ofstream(path) << "#!/bin/sh\n"
                               "printf '%s' "
                            << ShellQuoted(name) << " >> " << ShellQuoted(log)
                            << "\nfor a; do printf ' [%s]' \"$a\" >> " << ShellQuoted(log)
                            << "; done\nIFS= read -r first; printf ' <%s>\\n' \"$first\" >> "
                            << ShellQuoted(log) << "\nexit " << code << "\n";
        // A file made by a stream has no execute permission, and the job starts the fake by its
        // path.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    std::string Answer(const std::string& name, const std::string& first) const {
        const std::string path = root + "/" + name;
        std::ofstream(path) << first << "\n";
        return path;
    }
    // Runs job.bat to its end as the background starter does (no terminal);
    // its exit status.
    int Run(const StagedJob& job) {
        std::ofstream(run.script) << job.Script(run);
        // The path is quoted because std::system hands this line to a shell of its own, which
        // would otherwise split it and expand its special characters. Input from /dev/null means
        // that a stage without an input file reads nothing instead of waiting.
        const int status = std::system(("/bin/sh " + ShellQuoted(run.script) +
                                        " < /dev/null "
                                        "> /dev/null 2>&1")
                                           .c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit with 3 comes back
        // as 768, from which the macro takes the 3.
        return WEXITSTATUS(status);
    }
    std::string Log() const { return TempFolder::Read(log); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

// The project run's three stages over kif, mezor and kif, as the project
// names them; code2 and code3 the exit codes of the second and third.
StagedJob ThreeStages(JobFixture& f, int code2, int code3, std::string& one, std::string& two) {
    // Both answer files are written anew at each call, since a run removes them; their paths go
    // back to the test through the references.
    one = f.Answer(kAwkward + ".1", "route 1");
    two = f.Answer(kAwkward + ".2", "route 2");
    const std::string project = f.root + "/" + kAwkward + ".dvk";
    // After the name and the command come the input file, the file the stage removes and its pause
    // flag. Route 1 is read by stage 1 but removed by stage 2, so its disappearance tells that
    // mezor has finished as well. The third fake has a name of its own because a second "kif"
    // would overwrite the first script and its exit code.
    return StagedJob({{"kif, маршрут 1", {f.Fake("kif", 0)}, one, "", false},
                      {"mezor", {f.Fake("mezor", code2), project, "1"}, "", one, false},
                      {"kif, маршрут 2", {f.Fake("kif2", code3)}, two, two, false}});
}

TEST_F(JobFixture, StagesRunInOrderOnTheirOwnFilesWhateverTheNames) {
    std::string one, two;
    const StagedJob job = ThreeStages(*this, 0, 0, one, two);
    EXPECT_EQ(Run(job), 0);
    // mezor has no input file, hence its empty angle brackets; the project's path arrives as one
    // argument in spite of its space and quotes.
    EXPECT_EQ(Log(), "kif <route 1>\n"
                     "mezor [" +
                         root + "/" + kAwkward +
                         ".dvk] [1] <>\n"
                         "kif2 <route 2>\n");
    EXPECT_FALSE(Exists(one));
    EXPECT_FALSE(Exists(two));
    EXPECT_FALSE(StagedJob::Failure(run));
    EXPECT_EQ(TempFolder::Read(run.status), "0\n");
    // Stages are numbered from 1, and 0 stands for a file that no stage removes.
    EXPECT_EQ(job.StageRemoving(one), 2);
    EXPECT_EQ(job.StageRemoving(two), 3);
    EXPECT_EQ(job.StageRemoving(root + "/other"), 0);
}

TEST_F(JobFixture, AFailedStageStopsTheRunLeavesItsMarkAndRemovesTheAnswerFilesLeft) {
    struct Case {
        int code2, code3;
        int ran;
        int stage;
        const char* name;
        int code;
    };
    // In the first case mezor exits with 1, so two stages run and the third never starts; in the
    // second all three run and the last one exits with 3.
    for (const Case c : {Case{1, 0, 2, 2, "mezor", 1}, Case{0, 3, 3, 3, "kif, маршрут 2", 3}}) {
        // The fakes append, so lines left from the case before would spoil the count of stages. On
        // the first pass there is no log yet, and removing a file that does not exist is no error.
        std::filesystem::remove(log);
        std::string one, two;
        run = files::NewRunFiles(root);
        EXPECT_EQ(Run(ThreeStages(*this, c.code2, c.code3, one, two)), c.code);
        // The stages run, one line each in the log.
        const std::string ran = Log();
        EXPECT_EQ(std::count(ran.begin(), ran.end(), '\n'), c.ran) << c.name;
        const std::optional<FailedStage> failed = StagedJob::Failure(run);
        ASSERT_TRUE(failed) << c.name;
        EXPECT_EQ(failed->Stage, c.stage);
        EXPECT_EQ(failed->Name, c.name);
        EXPECT_EQ(failed->ExitCode, c.code);
        // When mezor fails, neither the removal due at its end nor the one of stage 3 is reached
        // by success, yet both files must be gone: a wait watching them would otherwise go on.
        EXPECT_FALSE(Exists(one));
        EXPECT_FALSE(Exists(two));
        EXPECT_EQ(TempFolder::Read(run.status), std::to_string(c.code) + "\n");
    }
}

TEST_F(JobFixture, AMissingProgramIsAFailedStage) {
    const std::string one = Answer("x.1", "route 1");
    const StagedJob job({{"kif, маршрут 1", {root + "/none"}, one, one, false}});
    // 127 is the shell's exit code for a command that is not found, so a program that never
    // started is reported like one that failed.
    EXPECT_EQ(Run(job), 127);
    ASSERT_TRUE(StagedJob::Failure(run));
    EXPECT_EQ(StagedJob::Failure(run)->Stage, 1);
    EXPECT_FALSE(Exists(one));
}

TEST(StagedJobScript, PausesStandWhereTheStagesAskForThem) {
    // Only the text of the script is examined and nothing is run, so these paths need not exist.
    const files::RunFiles run{"/r", "/r/job.bat", "/r/status", "/r/console.txt"};
    const auto count = [](const std::string& script, const std::string& text) {
        int n = 0;
        for (std::size_t at = 0; (at = script.find(text, at)) != std::string::npos; ++at)
            ++n;
        return n;
    };
    // go-on pauses, end pauses (one always stands in the failure's stop).
    struct Case {
        bool first, second;
        int goOn, end;
    };
    // A pause asked for by the first stage gives a go-on prompt, one asked for by the last stage
    // an end prompt. With only the second flag set that makes no go-on prompt and 1 + 1 = 2 end
    // prompts.
    for (const Case c : {Case{false, false, 0, 1}, Case{true, false, 1, 1}, Case{false, true, 0, 2},
                         Case{true, true, 1, 2}}) {
        const std::string script =
            StagedJob({{"a", {"/a"}, "", "", c.first}, {"b", {"/b"}, "", "", c.second}})
                .Script(run);
        EXPECT_EQ(count(script, files::kGoOnPrompt), c.goOn) << c.first << c.second;
        EXPECT_EQ(count(script, files::kEndPrompt), c.end) << c.first << c.second;
    }
}

// ---- The wait -------------------------------------------------------------

struct WaitFixture : JobFixture {
    quarnel::testing::RecordingMessageSink sink;
    // Declared after the sink it refers to, so it is destroyed first, while the sink still exists.
    Global::ScopedMessageSink scoped{sink};
    // The files whose continuations have run, in that order.
    std::vector<std::string> done;
    // The wait asks for this through the callback given in Wait; a test sets it to false to play a
    // project that was closed.
    bool open = true;

    // The one message given, without its number.
    std::string Message() const {
        EXPECT_EQ(sink.list.size(), 1u);
        // EXPECT_EQ does not stop the function, so an empty list has to be handled here before its
        // first message is read.
        return sink.list.empty() ? "" : sink.list[0].substr(sink.list[0].find(" - ") + 3);
    }

    std::unique_ptr<RunWait> Wait(const StagedJob& job, const std::vector<std::string>& files) {
        std::vector<RunWait::Step> steps;
        // The continuation captures the file by value because the loop's reference is gone when it
        // runs; it also holds the fixture, which must therefore outlive the wait.
        for (const std::string& file : files)
            steps.push_back({file, [this, file] { done.push_back(file); }});
        return std::make_unique<RunWait>("Анализът на проекта p.dvk", job, run, steps,
                                         [this] { return open; });
    }
    // Turns until the wait ends; the number of turns it took.
    static std::int64_t TurnOut(RunWait& wait) {
        // The loop has no bound of its own: it relies on Turn returning false once the files are
        // gone, a stage has failed or the limit is passed.
        while (wait.Turn()) {
        }
        return wait.Turns();
    }
};

TEST_F(WaitFixture, OneCounterServesBothStepsAndEachContinuationRunsInItsTurn) {
    std::string one, two;
    const StagedJob job = ThreeStages(*this, 0, 0, one, two);
    auto wait = Wait(job, {one, two});
    EXPECT_EQ(RunWait::Refusal(), "Анализът на проекта p.dvk още не е завършил: нов анализ може "
                                  "да започне след края му.");
    // The job is not run here; the test removes the files by hand in place of the stages. Five
    // turns wait, turn 6 finds route 1 gone, turn 7 waits, and turn 8 finds route 2 gone and ends
    // the wait, which gives the 8 below.
    for (int turn = 0; turn < 5; ++turn)
        EXPECT_TRUE(wait->Turn());
    std::filesystem::remove(one);
    EXPECT_TRUE(wait->Turn());
    EXPECT_EQ(done, std::vector<std::string>{one});
    EXPECT_TRUE(wait->Turn());
    std::filesystem::remove(two);
    EXPECT_FALSE(wait->Turn());
    EXPECT_EQ(done, (std::vector<std::string>{one, two}));
    EXPECT_EQ(wait->Turns(), 8);
    EXPECT_FALSE(RunWait::Refusal());
    EXPECT_TRUE(sink.list.empty());
}

TEST_F(WaitFixture, TheLimitCountsOverBothStepsAndEndsWithItsMessage) {
    std::string one, two;
    const StagedJob job = ThreeStages(*this, 0, 0, one, two);
    auto wait = Wait(job, {one, two});
    // The limit is shared by both steps. If the count began again at route 2, the wait would not
    // end at turn 7.
    wait->Limit = 6;
    for (int turn = 0; turn < 3; ++turn)
        wait->Turn();
    std::filesystem::remove(one);
    // Turn 4 finds route 1 done; turns 5 and 6 wait; turn 7 has passed the limit.
    EXPECT_EQ(TurnOut(*wait), 7);
    EXPECT_EQ(done, std::vector<std::string>{one});
    EXPECT_EQ(Message(), "Анализът на проекта p.dvk не завърши в отреденото време (6 "
                         "проверки): нищо не е записано.");
    EXPECT_FALSE(RunWait::Refusal());
}

TEST_F(WaitFixture, AFailedStageEndsTheWaitWhereItsFileWasAwaited) {
    struct Case {
        int code2, code3;
        std::vector<std::string> done; // by file: 1 route 1, 2 route 2
        const char* message;
    };
    // A failed job removes both answer files, so a missing file alone does not prove success.
    // Route 1 belongs to stage 2: when that stage fails, no continuation may run, but when stage 3
    // fails, route 1 was finished before it and its continuation still runs.
    for (const Case& c :
         {Case{1,
               0,
               {},
               "Анализът на проекта p.dvk не завърши: mezor спря (код 1). Резултатите "
               "не са обработени."},
          Case{0,
               2,
               {"1"},
               "Анализът на проекта p.dvk не завърши: kif, маршрут 2 спря (код 2). "
               "Резултатите не са обработени."}}) {
        std::filesystem::remove(log);
        // The sink and the list of continuations belong to the fixture and last over both cases,
        // while Message expects exactly one message.
        sink.list.clear();
        done.clear();
        std::string one, two;
        run = files::NewRunFiles(root);
        const StagedJob job = ThreeStages(*this, c.code2, c.code3, one, two);
        auto wait = Wait(job, {one, two});
        // The whole script has run before the first turn: route 2's failure
        // does not undo what mezor finished.
        Run(job);
        TurnOut(*wait);
        std::vector<std::string> expected;
        // The cases name the files by number because their paths are known only after ThreeStages
        // has made them.
        for (const std::string& d : c.done)
            expected.push_back(d == "1" ? one : two);
        EXPECT_EQ(done, expected);
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(WaitFixture, AProjectThatIsGoneEndsTheWaitAndNothingRunsForIt) {
    for (const bool destroyed : {false, true}) {
        sink.list.clear();
        std::string one, two;
        const StagedJob job = ThreeStages(*this, 0, 0, one, two);
        auto wait = Wait(job, {one, two});
        // Only one wait may stand at a time; a second one is refused with an exception while the
        // first is alive.
        EXPECT_THROW(Wait(job, {one}), ProgramError);
        wait->Turn();
        // The file is gone before the wait learns that the project is, so the empty list below
        // shows that the closed project takes precedence over a finished step.
        std::filesystem::remove(one);
        if (destroyed) {
            // Destroying the wait before its end must give the same message as a turn that finds
            // the project closed, and must let a new analysis start.
            wait.reset();
        } else {
            open = false;
            EXPECT_FALSE(wait->Turn());
        }
        EXPECT_TRUE(done.empty());
        EXPECT_EQ(Message(), "Анализът на проекта p.dvk: проектът вече не е отворен и "
                             "чакането на решението спря. Нищо не е записано.");
        EXPECT_FALSE(RunWait::Refusal());
        // Opened again for the second pass, which has to reach its end through the destruction
        // alone.
        open = true;
    }
}

} // namespace
} // namespace quarnel::project
