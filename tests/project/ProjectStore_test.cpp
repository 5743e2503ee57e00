// Opening and saving a project: the messages, the first save's backup, a
// save made to fail at each step (p.dvk and p.bvk stay byte for byte as they
// were), a damaged p.dvk beside its backup (the question with the backup's
// date; Yes reads it under the name p.dvk, No writes nothing), the backup
// kept by the first save after a restore, and the cases written into the VNK
// documents only where the generators are.
#include "files/DocumentStore.h"
#include "project/ProjectFakes.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include "model/ErrorMessageText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace quarnel::project::testing {
namespace {

namespace fs = std::filesystem;
using Answer = platform::Prompter::Answer;
using quarnel::testing::TempFolder;

// The base fixture supplies the folder, store, data, window, prompter and sink. It is built before
// this class, so the two paths below can be formed from its folder when they are initialised. The
// helpers return plain copies, so a test can compare a whole list or folder in one expectation.
class ProjectStoreTest : public ProjectStoreFixture {
protected:
    // The message list, oldest first, without the numbers ("12 - ") of its lines.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        // The sink keeps the newest line first, hence the reverse walk. The cut is made at the
        // first " - ", so "12 - A - B" gives "A - B" and a dash within the message survives. Each
        // listed line must have that separator.
        for (auto line = sink.list.rbegin(); line != sink.list.rend(); ++line)
            texts.push_back(line->substr(line->find(" - ") + 3));
        return texts;
    }
    // Matches a whole message, not a part of one, so the expected text has to be complete, full
    // stop and indent included.
    bool Listed(const std::string& text) const {
        const auto m = Messages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        // The walk does not enter subfolders and reads each entry as a file, so call this only
        // while the folder holds plain files. The map sorts by name, which makes the unspecified
        // order of the iteration harmless.
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            files[entry.path().filename().string()] = TempFolder::Read(entry.path().string());
        return files;
    }

    const std::string dvk = folder.File("house.dvk");
    const std::string bvk = folder.File("house.bvk");
};

TEST_F(ProjectStoreTest, OpeningReadsTheProjectWithItsProgressAndListsIt) {
    files::WriteWhole(dvk, Golden("house.dvk"));
    VLSOutlines outlines;
    // One stored outline is enough: opening must drop it, or Empty() below would be false.
    outlines.Store(1, 1, {VLSMember{4, 0, 0, 0.2f, 3, 0, 3}});
    store.Outlines = &outlines;
    // Both flags start opposite to what is expected after opening, so that the checks prove
    // FileOpen sets them.
    data.Saved = false;
    data.CasesChanged = true;
    ASSERT_TRUE(store.FileOpen(dvk));
    const std::vector<std::string> expected = {
        "Четене на файл " + dvk + ".", "   Заглавна информация...", "   Етажи...", "   ВНК...",
        "   Групи...", "   Натоварване...", "Край четене на файл."};
    // Comparing the whole list also fixes the order of the messages and rules out extra ones.
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(data.FileName, dvk);
    EXPECT_EQ(data.Obect, "Жилищна сграда №3");
    EXPECT_TRUE(data.Saved);
    EXPECT_FALSE(data.CasesChanged);
    EXPECT_TRUE(outlines.Empty());
    EXPECT_EQ(window.fills, 1);
    EXPECT_EQ(window.recent, std::vector<std::string>{dvk});
    EXPECT_EQ(window.captions, std::vector<std::string>{dvk + " - Проект"});
    EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(ProjectStoreTest, AMissingOrUnnamedProjectIsNotRead) {
    EXPECT_FALSE(store.FileOpen(dvk));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Не е намерен файл " + dvk + "."});
    sink.list.clear();
    EXPECT_FALSE(store.FileOpen(""));
    EXPECT_TRUE(Messages().empty());
    // A name without an extension has no backup to offer.
    files::WriteWhole(folder.File("house"), "damaged");
    EXPECT_FALSE(store.FileOpen(folder.File("house")));
    EXPECT_TRUE(prompter.asked.empty());
    // The boxes are not cleared between the three opens, so the count of one also shows that the
    // first two raised none.
    EXPECT_EQ(sink.errorBoxes.size(), 1u); // the read's own
    EXPECT_TRUE(window.recent.empty());
    EXPECT_EQ(window.fills, 0);
}

TEST_F(ProjectStoreTest, TheFirstSaveMakesTheBackupEqualToTheProject) {
    // The project is read from the test data, not from the folder, so the save below finds no
    // earlier house.dvk to turn into a backup.
    ASSERT_TRUE(store.ReadProject(GoldenPath("house.dvk")));
    sink.list.clear();
    data.Saved = false;
    ASSERT_TRUE(store.FileSave(dvk));
    EXPECT_EQ(TempFolder::Read(dvk), Golden("house.dvk"));
    EXPECT_EQ(TempFolder::Read(bvk), Golden("house.dvk"));
    EXPECT_EQ(Files().size(), 2u) << "no copy is left behind";
    EXPECT_TRUE(data.Saved);
    EXPECT_EQ(data.FileName, dvk);
    EXPECT_EQ(window.commits, 1);
    const std::vector<std::string> expected = {
        "Запис на файл " + dvk + ".", "   Заглавна информация...", "   Етажи...", "   ВНК...",
        "   Групи...", "   Натоварване...", "Край запис на файл."};
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(window.recent, std::vector<std::string>{dvk});
    EXPECT_EQ(window.captions, std::vector<std::string>{dvk + " - Проект"});

    // The next save keeps the project it replaces as the backup.
    data.Obect = "Нов обект";
    ASSERT_TRUE(store.FileSave(dvk));
    // The backup holds the bytes the project file had before this save; one taken from the new
    // text would carry the changed name in its fifth line.
    EXPECT_EQ(TempFolder::Read(bvk), Golden("house.dvk"));
    EXPECT_EQ(Lines(TempFolder::Read(dvk))[4], "\xcd\xee\xe2 \xee\xe1\xe5\xea\xf2"); // Windows-1251
}

TEST_F(ProjectStoreTest, ASaveThatFailsAtAnyStepLeavesTheProjectAndItsBackupAsTheyWere) {
    struct Step {
        const char* name;
        std::function<void()> breakIt;
    };
    // The file steps of the save, the n-th call of each made to fail.
    auto failing = [&](int writeCall, int replaceCall) {
        // The counters are shared because the lambdas outlive this call and are kept as copied
        // function objects. They are raised before the comparison, so the first call is 1 and an
        // argument of 0 never matches: failing(2, 0) lets the first write through, fails the
        // second and fails no replace.
        auto writes = std::make_shared<int>(0), replaces = std::make_shared<int>(0);
        store.Steps.WriteWhole = [=](const std::string& path, std::string_view bytes) {
            // Raised before the real write is called, so the failing step leaves no bytes of its
            // own.
            if (++*writes == writeCall) RaiseError(ErrorNumber::DiskFull, "Disk full: " + path);
            files::WriteWhole(path, bytes);
        };
        store.Steps.ReplaceWith = [=](const std::string& from, const std::string& to) {
            if (++*replaces == replaceCall)
                RaiseError(ErrorNumber::PathFileAccessError, "Path/File access error: " + to);
            files::ReplaceWith(from, to);
        };
    };
    // The middle three swap the store's file steps; the last two obstruct the real file system
    // instead. Writing to /dev/full fails with "no space left", and a folder at the copy's path
    // cannot be opened as a file to write.
    const std::vector<Step> steps = {
        {"the file cannot be composed", [&] { data.ElasticityText = "1E30"; }},
        {"the copy cannot be written", [&] { failing(1, 0); }},
        {"the backup's copy cannot be written", [&] { failing(2, 0); }},
        {"the copy cannot take the project's place", [&] { failing(0, 1); }},
        {"the disk is full", [&] { fs::create_symlink("/dev/full", dvk + ".sav"); }},
        {"the backup's copy is a folder", [&] { fs::create_directories(bvk + ".tmp/x"); }},
    };
    for (const Step& step : steps) {
        // Rebuilding the folder for each step removes the link or folder that another step put in
        // the way.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        files::WriteWhole(dvk, Golden("house.dvk"));
        // The backup differs from the project here, so a save that had already renewed it before
        // failing would be noticed.
        files::WriteWhole(bvk, Golden("old.dvk"));
        ASSERT_TRUE(store.ReadProject(dvk));
        // Puts the real file steps back, as those of the previous pass would go on failing. It
        // must come before breakIt, which may replace them again.
        store.Steps = ProjectSaveSteps();
        data.Obect = "Променен обект";
        data.Saved = false;
        step.breakIt();
        sink.list.clear();
        sink.errorBoxes.clear();
        window.recent.clear();

        EXPECT_FALSE(store.FileSave(dvk)) << step.name;
        EXPECT_EQ(TempFolder::Read(dvk), Golden("house.dvk")) << step.name;
        EXPECT_EQ(TempFolder::Read(bvk), Golden("old.dvk")) << step.name;
        // is_regular_file follows links, so a link to /dev/full does not count as a leftover; only
        // a real copy does.
        EXPECT_FALSE(fs::exists(dvk + ".sav") && fs::is_regular_file(dvk + ".sav")) << step.name;
        // In the last step this path is the folder made by the test, which may stay.
        EXPECT_FALSE(fs::is_regular_file(bvk + ".tmp")) << step.name;
        EXPECT_FALSE(data.Saved) << step.name;
        // Stops the test here on failure, because the next check indexes the first box.
        ASSERT_EQ(sink.errorBoxes.size(), 1u) << step.name;
        EXPECT_NE(sink.errorBoxes[0].find(": Грешка при запис на " + dvk), std::string::npos)
            << step.name << ": " << sink.errorBoxes[0];
        EXPECT_EQ(Messages().back(), "Неуспешен запис на файл.") << step.name;
        EXPECT_FALSE(Listed("Край запис на файл.")) << step.name;
        EXPECT_TRUE(window.recent.empty()) << step.name;
    }
}

TEST_F(ProjectStoreTest, ABackupThatCannotBeRenewedLeavesTheSavedProject) {
    files::WriteWhole(dvk, Golden("old.dvk"));
    ASSERT_TRUE(store.ReadProject(GoldenPath("house.dvk")));
    fs::create_directories(bvk + "/x"); // p.bvk a folder with something in it
    sink.errorBoxes.clear();
    // The project is already in place when the backup fails, so the save counts as done and the
    // failure shows only in the error box.
    EXPECT_TRUE(store.FileSave(dvk));
    EXPECT_EQ(TempFolder::Read(dvk), Golden("house.dvk"));
    ASSERT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_NE(sink.errorBoxes[0].find(": Грешка при запис на " + bvk), std::string::npos);
    EXPECT_FALSE(fs::exists(bvk + ".tmp"));
    EXPECT_TRUE(data.Saved);
    EXPECT_TRUE(Listed("Край запис на файл."));
}

TEST_F(ProjectStoreTest, ADamagedProjectIsRestoredFromItsBackupOnlyOnYes) {
    const std::string damaged = Golden("house.dvk").substr(0, 400);
    files::WriteWhole(dvk, damaged);
    files::WriteWhole(bvk, Golden("house.dvk"));
    // A third project is open, so its contents can be told from both the damaged file and the
    // backup.
    ASSERT_TRUE(store.ReadProject(GoldenPath("old.dvk")));
    // The composed text serves as a snapshot: comparing it later covers all that a project file
    // stores, not just single fields.
    const std::string open = ComposeProject(data);
    const std::string question =
        "Грешка при четене. Възстановяне от архивно копие " + files::FileDateText(bvk) + "?";
    ASSERT_NE(files::FileDateText(bvk), "");

    prompter.answers = {Answer::No};
    window.recent.clear();
    EXPECT_FALSE(store.FileOpen(dvk));
    EXPECT_EQ(prompter.questions, std::vector<std::string>{question});
    EXPECT_EQ(ComposeProject(data), open);
    EXPECT_EQ(data.FileName, GoldenPath("old.dvk"));
    // Comparing the whole folder shows that neither file changed and that no new one appeared.
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"house.dvk", damaged},
                                                           {"house.bvk", Golden("house.dvk")}}));
    EXPECT_TRUE(window.recent.empty());

    prompter.answers = {Answer::Yes};
    sink.list.clear();
    EXPECT_TRUE(store.FileOpen(dvk));
    EXPECT_EQ(data.FileName, dvk);
    EXPECT_EQ(ComposeProject(data), Golden("house.dvk"));
    EXPECT_TRUE(Listed("Успешно възстяновяване на архив." + files::FileDateText(bvk)));
    EXPECT_EQ(Messages().back(), "Край четене на файл.");
    EXPECT_EQ(window.recent, std::vector<std::string>{dvk});
    EXPECT_EQ(window.captions.back(), dvk + " - Проект");

    // The first save after it keeps the backup; the damaged file is gone.
    data.Obect = "Нов обект";
    ASSERT_TRUE(store.FileSave(dvk));
    // The usual renewal would have put the damaged bytes into the only good copy.
    EXPECT_EQ(TempFolder::Read(bvk), Golden("house.dvk"));
    const std::string saved = TempFolder::Read(dvk);
    EXPECT_NE(saved, damaged);
    // The next one makes the backup again.
    ASSERT_TRUE(store.FileSave(dvk));
    // Nothing changed between the two saves, so the file replaced by the second holds exactly the
    // bytes in saved.
    EXPECT_EQ(TempFolder::Read(bvk), saved);
}

TEST_F(ProjectStoreTest, AFailedReadOfTheBackupTooLeavesTheOpenProject) {
    files::WriteWhole(dvk, "    x");
    files::WriteWhole(bvk, "");
    ASSERT_TRUE(store.ReadProject(GoldenPath("old.dvk")));
    const std::string open = ComposeProject(data);
    prompter.answers = {Answer::Yes};
    sink.errorBoxes.clear();
    EXPECT_FALSE(store.FileOpen(dvk));
    // After Yes the backup is read in the same way and fails with a box of its own; the open
    // project may be replaced only once a read has succeeded.
    EXPECT_EQ(sink.errorBoxes.size(), 2u); // the project's and the backup's
    EXPECT_EQ(ComposeProject(data), open);
    EXPECT_EQ(data.FileName, GoldenPath("old.dvk"));
}

TEST_F(ProjectStoreTest, ChangedCasesAreWrittenIntoTheVnkDocumentsOnlyByTheGenerators) {
    ASSERT_TRUE(store.ReadProject(GoldenPath("house.dvk")));
    data.CasesChanged = true;
    ASSERT_TRUE(store.FileSave(dvk));
    // Without generators the save still succeeds, and the flag stays set so that a later save can
    // do the work.
    EXPECT_TRUE(data.CasesChanged) << "nothing wrote them";

    FakeGenerators generators;
    // The store keeps only a pointer, so the generators must live through the saves below.
    store.Generators = &generators;
    ASSERT_TRUE(store.FileSave(dvk));
    EXPECT_EQ(generators.casesWritten, 1);
    EXPECT_FALSE(data.CasesChanged);
    // The flag was cleared by the save before, so this one must not call the generators again.
    ASSERT_TRUE(store.FileSave(dvk));
    EXPECT_EQ(generators.casesWritten, 1) << "only after a change";
}

TEST_F(ProjectStoreTest, AnEmptyNameSavesNothing) {
    EXPECT_FALSE(store.FileSave(""));
    EXPECT_EQ(data.FileName, "");
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(window.commits, 0);
}

} // namespace
} // namespace quarnel::project::testing
