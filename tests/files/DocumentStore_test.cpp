// Saving with the ".sav" copy and the "b" backup, failed saves, the restore
// offer and new documents without a template.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/AnalysisJob.h"
#include "files/DocumentFakes.h"
#include "files/DocumentNames.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

namespace {

using namespace files_test;
namespace qt = quarnel::testing;
namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

// Each test starts with its own temporary folder and a store wired to three fakes: contents
// supplies the text to write and receives what is read, window records the calls made for the
// document list, and prompter plays back queued answers. A test sets these, calls the store, then
// checks the folder's files, the messages in sink and the store's FileName and Saved. The members
// are built in the order they stand, so the fakes must stay above the store that takes them.
class DocumentStoreTest : public ::testing::Test {
protected:
    bool Listed(const std::string& part) const { return sink.Listed(part); }

    qt::TempFolder folder;
    qt::RecordingMessageSink sink;
    // Stands after sink so that it is built on a live sink and destroyed before it.
    quarnel::Global::ScopedMessageSink scoped{sink};
    FakeContents contents;
    FakeWindow window;
    ScriptedPrompter prompter;
    DocumentStore store{contents, window, prompter};
    std::string doc = folder.File("frame.dra");
    // The backup's name is the document's with the first letter of the extension turned to b:
    // frame.dra gives frame.bra.
    std::string backup = folder.File("frame.bra");
};

// Saves twice, because the first save has no earlier version to keep: only the second shows the
// backup holding the text that was replaced.
TEST_F(DocumentStoreTest, SavingWritesTheCopyKeepsTheBackupAndReplacesTheDocument) {
    contents.text = "first";
    ASSERT_TRUE(store.FileSave(doc));
    EXPECT_EQ(qt::TempFolder::Read(doc), "first");
    EXPECT_EQ(qt::TempFolder::Read(backup), "first"); // the first save: a copy of the new
    EXPECT_FALSE(fs::exists(doc + ".sav"));
    EXPECT_TRUE(store.Saved);
    EXPECT_TRUE(Listed("Файл '" + doc + "' записан."));

    contents.text = "second";
    // Cleared by hand, since it is still true from the first save and the check after the second
    // would otherwise prove nothing.
    store.Saved = false;
    ASSERT_TRUE(store.FileSave(doc));
    EXPECT_EQ(qt::TempFolder::Read(doc), "second");
    EXPECT_EQ(qt::TempFolder::Read(backup), "first");
    EXPECT_TRUE(store.Saved);
    // Both saves name the same document, and the fake's list still grows by one for each.
    EXPECT_EQ(window.recent.size(), 2u);
    // A default directory_iterator is the end iterator, so this says that the folder is not empty;
    // the count below gives the exact number.
    EXPECT_EQ(fs::directory_iterator(folder.Path()) == fs::directory_iterator(), false);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
        ++files;
    // The two are frame.dra and frame.bra.
    EXPECT_EQ(files, 2u) << "no copy or temporary file is left behind";
}

// Every row first saves "old" under a name of its own, then breaks one step and saves "new".
// Whatever step fails, the document must still read "old" and the store must count as unsaved.
TEST_F(DocumentStoreTest, ASaveThatFailsAtAnyStepKeepsThePreviousDocument) {
    struct Step {
        const char* name;
        // Called with the document's path after its good save, so it can put obstacles beside a
        // file that already exists.
        std::function<void(const std::string& doc)> breakIt;
    };
    // On Linux a write to /dev/full fails for lack of space, so a link to it in the copy's place
    // acts as a full disk. A folder in the copy's place keeps a file of that name from being
    // created.
    const std::vector<Step> steps = {
        {"the file cannot be composed", [&](const std::string&) { contents.failCompose = true; }},
        {"the disk is full",
         [&](const std::string& d) { fs::create_symlink("/dev/full", d + ".sav"); }},
        {"the copy cannot be created",
         [&](const std::string& d) { fs::create_directories(d + ".sav/x"); }},
        {"the backup cannot be replaced",
         [&](const std::string& d) {
             // The inner x keeps the folder from being empty, so a plain remove cannot clear it
             // out of the way.
             fs::create_directories(quarnel::Functions::CompanionFile(d, 'b') + "/x");
         }},
    };
    int k = 0;
    for (const Step& step : steps) {
        // Gives doc1.dra to doc4.dra, so the obstacles left by one step do not reach the next.
        const std::string path = folder.File("doc" + std::to_string(++k) + ".dra");
        // The first step sets this flag on the shared fake; without the reset the good save of the
        // second step would fail.
        contents.failCompose = false;
        contents.text = "old";
        ASSERT_TRUE(store.FileSave(path)) << step.name;
        // The good save has just left a backup here. It must go, or the last step could not create
        // a folder of that name.
        fs::remove(quarnel::Functions::CompanionFile(path, 'b'));
        step.breakIt(path);
        contents.text = "new";
        // Drops the success message of the good save, which would otherwise be found by the check
        // that nothing was reported as written.
        sink.list.clear();
        EXPECT_FALSE(store.FileSave(path)) << step.name;
        EXPECT_EQ(qt::TempFolder::Read(path), "old") << step.name;
        // The good save left this true, so false can only come from the failed one.
        EXPECT_FALSE(store.Saved) << step.name;
        EXPECT_TRUE(Listed("Неуспешен запис на файл.")) << step.name;
        // Matches the success text only: the failure text has "запис" followed by a space, not
        // "записан".
        EXPECT_FALSE(Listed("записан")) << step.name;
        EXPECT_FALSE(sink.errorBoxes.empty()) << step.name; // the numbered error text
    }
}

TEST_F(DocumentStoreTest, ACopyThatCannotTakeThePlaceOfTheDocumentIsReported) {
    // The document's name is taken by a folder: the copy cannot take its place.
    fs::create_directories(doc + "/inside");
    contents.text = "new";
    EXPECT_FALSE(store.FileSave(doc));
    // The copy must not stay behind when the last step fails, even though the save as a whole did
    // not succeed.
    EXPECT_FALSE(fs::exists(doc + ".sav"));
    EXPECT_TRUE(Listed("Неуспешен запис на файл."));
}

// Opens the same damaged file twice, refusing the backup first and accepting it next, so the two
// outcomes start from the same files on disk.
TEST_F(DocumentStoreTest, DamagedDocumentIsRestoredFromItsBackupOnYes) {
    quarnel::files::WriteWhole(doc, "BAD content");
    quarnel::files::WriteWhole(backup, "saved before");
    prompter.answers = {Answer::No};
    EXPECT_FALSE(store.FileOpen(doc));
    // An assertion rather than an expectation, as the next line indexes the list.
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_THAT(prompter.asked[0], HasSubstr("Грешка при четене. Възстановяне от архивно копие "));
    // After the refusal the store is untitled, so a later save cannot write over the damaged file
    // without asking for a name.
    EXPECT_EQ(store.FileName, "Document");

    prompter.answers = {Answer::Yes};
    EXPECT_TRUE(store.FileOpen(doc));
    EXPECT_EQ(contents.text, "saved before");
    EXPECT_EQ(store.FileName, doc); // the next save replaces the damaged file
    EXPECT_TRUE(Listed("Успешно възстяновяване на архив."));
    // The list holds the document and not the backup it was read from, and the refused open has
    // added nothing.
    EXPECT_EQ(window.recent, std::vector<std::string>{doc});
    EXPECT_EQ(window.backups, 1);
}

TEST_F(DocumentStoreTest, NewDocumentWithoutTemplateIsAnEmptyUntitledModel) {
    store.TemplateFile = [](int32_t) { return std::string(); };
    // Named beforehand, so that "Document" below shows the name being reset and not merely left at
    // its start value.
    store.FileName = doc;
    store.FileNew(2);
    EXPECT_EQ(contents.newKind, 2);
    EXPECT_EQ(store.FileName, "Document");
    EXPECT_TRUE(store.Saved);
    EXPECT_TRUE(Listed("Не съществува файл ''."));
    EXPECT_TRUE(window.recent.empty());

    // A template is read but neither named nor listed.
    const std::string tmpl = folder.File("template.dra");
    quarnel::files::WriteWhole(tmpl, "from template");
    // Answers with the same file for any kind. It captures tmpl by reference, so tmpl has to live
    // as long as the store may call it.
    store.TemplateFile = [&](int32_t) { return tmpl; };
    store.FileNew(1);
    EXPECT_EQ(contents.text, "from template");
    EXPECT_EQ(store.FileName, "Document");
    EXPECT_TRUE(window.recent.empty());
}

TEST_F(DocumentStoreTest, SaveAsOffersTheUntitledNameAndCancelChangesNothing) {
    // The kind decides the extension offered: kind 1 turns the untitled name into Document.dra.
    contents.frame->SetStructureType(1);
    store.Command_SAVE(); // untitled: Save As, cancelled
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0], "Save As... Document.dra");
    EXPECT_EQ(store.FileName, "Document");
    // With a name queued the same command goes through the dialog again and this time writes the
    // file.
    prompter.fileNames = {doc};
    store.Command_SAVE();
    EXPECT_EQ(store.FileName, doc);
    EXPECT_EQ(qt::TempFolder::Read(doc), contents.text);
}

// Names chosen in the Save As dialog: a name of the kind's extension is
// saved as it is, one without an extension gets the kind's, any other is
// refused with a message and nothing is written.
TEST_F(DocumentStoreTest, SaveAsGivesTheKindsExtensionOrRefusesTheName) {
    struct Case {
        int32_t kind;
        const char* chosen;
        const char* saved; // nullptr: refused
    };
    // Only the last extension counts: v.1.dra is kept, x.dra.pra is refused. An empty one, as in
    // "frame.", is filled in. Letter case is accepted and kept. Kind 2 takes dsk and also ds1;
    // kind 3 takes d01 and gives d00 to a bare name, but refuses d0a, where a letter stands in
    // place of a digit.
    const Case cases[] = {
        {1, "frame.dra", "frame.dra"}, {1, "FRAME.DRA", "FRAME.DRA"}, {1, "frame", "frame.dra"},
        {1, "frame.", "frame.dra"},    {1, "ab", "ab.dra"},           {1, "v.1.dra", "v.1.dra"},
        {1, "frame.job", nullptr},     {1, "frame.pra", nullptr},     {1, "x.dra.pra", nullptr},
        {1, "frame.bra", nullptr},     {1, "frame.dsk", nullptr},     {2, "plate.dsk", "plate.dsk"},
        {2, "plate.ds1", "plate.ds1"}, {2, "plate", "plate.dsk"},     {2, "plate.dra", nullptr},
        {2, "plate.bsk", nullptr},     {3, "vnk.d01", "vnk.d01"},     {3, "vnk", "vnk.d00"},
        {3, "vnk.dsk", nullptr},       {3, "vnk.d0a", nullptr},       {3, "vnk.job", nullptr},
    };
    for (const Case& c : cases) {
        // Empties the folder by making it anew, so that the count below sees only what this case
        // wrote.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        contents.frame->SetStructureType(c.kind);
        // An accepted case leaves its own name in the store, which would spoil the check of a
        // refused case after it.
        store.FileName = "Document";
        sink.list.clear();
        prompter.fileNames = {folder.File(c.chosen)};
        store.Command_SAVEAS();
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
            ++files;
        if (c.saved) {
            EXPECT_EQ(store.FileName, folder.File(c.saved)) << c.chosen;
            EXPECT_TRUE(fs::exists(folder.File(c.saved))) << c.chosen;
        } else {
            EXPECT_EQ(store.FileName, "Document") << c.chosen;
            EXPECT_EQ(files, 0u) << c.chosen << ": nothing is written";
            // The text ends at the colon, so the reason that follows it is left open here.
            EXPECT_TRUE(Listed("Файлът '" + folder.File(c.chosen) + "' не е записан: "))
                << c.chosen;
        }
    }
}

// No companion of a name that Save As accepts is the document itself or
// lies outside its folder: the backup and joint names, the listing, the
// design data and pages, the storey masses, the answer file of a run.
TEST(DocumentNames, NoCompanionIsTheDocument) {
    // The first pair spells out its type so that the list's element type can be deduced; the
    // braces after it are converted to that type.
    for (const auto& [kind, name] : {std::pair{1, "/d/ab"},
                                     {1, "/d/frame"},
                                     {1, "/d/x.y.dra"},
                                     {2, "/d/p"},
                                     {2, "/d/p.ds9"},
                                     {3, "/d/v"},
                                     {3, "/d/v.D07"}}) {
        std::string refusal;
        const std::optional<std::string> saved = DocumentNames::ForSaveAs(name, kind, refusal);
        // Stops here on a refusal, as the lines below dereference the name.
        ASSERT_TRUE(saved) << name << ": " << refusal;
        EXPECT_TRUE(DocumentNames::HasKindExtension(*saved, kind)) << *saved;
        std::vector<std::string> companions = {AnswerFileName(*saved)};
        // Each letter takes the place of the extension's first one, as b does in frame.bra. None
        // of them is d, with which the accepted extensions begin.
        for (char letter : std::string("bnpmcyaoi"))
            companions.push_back(quarnel::Functions::CompanionFile(*saved, letter));
        for (const std::string& companion : companions) {
            EXPECT_NE(companion, *saved);
            EXPECT_EQ(fs::path(companion).parent_path(), fs::path(*saved).parent_path())
                << companion;
        }
    }
}

// A document opened under another name (its backup, say) is saved through
// Save As: its companions could be the document itself.
TEST_F(DocumentStoreTest, ADocumentOfAnotherExtensionIsSavedThroughSaveAs) {
    contents.frame->SetStructureType(1);
    quarnel::files::WriteWhole(backup, "saved before");
    // Sets the name directly, which gives the state to be tested without going through an open.
    store.FileName = backup;
    // The file does exist on disk; it is the extension bra, not one of kind 1, that makes the
    // answer false.
    EXPECT_FALSE(store.IsSavedOnDisk());
    // No file name is queued, so the dialog is cancelled and nothing is written.
    store.Command_SAVE();
    ASSERT_EQ(prompter.asked.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with".
    EXPECT_EQ(prompter.asked[0].rfind("Save As...", 0), 0u);
    // The refusal also holds for a direct call with the name, not just for the command that goes
    // through the dialog.
    EXPECT_FALSE(store.FileSave(backup));
    EXPECT_EQ(qt::TempFolder::Read(backup), "saved before");
    EXPECT_TRUE(Listed("Файлът '" + backup + "' не е записан: "));
}

// A save killed part way leaves its copy and the backup's temporary file;
// the next save that succeeds removes them.
TEST_F(DocumentStoreTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
    contents.frame->SetStructureType(2);
    const std::string plate = folder.File("plate.dsk");
    const std::string names = folder.File("plate.nsk");
    // The three are plate.dsk.sav, plate.bsk.tmp and plate.nsk.sav: the copy of the document, the
    // temporary file of the backup and the copy of the names file.
    for (const std::string& left :
         {plate + ".sav", folder.File("plate.bsk") + ".tmp", names + ".sav"})
        quarnel::files::WriteWhole(left, "left by a killed save");
    ASSERT_TRUE(store.FileSave(plate));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(files.begin(), files.end());
    // plate.nsk was not there before, only its copy was: the save of a kind 2 document writes it
    // as well.
    EXPECT_EQ(files, (std::vector<std::string>{"plate.bsk", "plate.dsk", "plate.nsk"}));
}

} // namespace

// A failed save names its cause: the folder only for an error of the file
// system, any other error in its own words, without sending the user to
// another folder that would fail the same.
TEST(SaveFailureText, NamesTheFolderOnlyWhenTheFileSystemFailed) {
    using quarnel::ProgramError;
    namespace error = quarnel::ErrorNumber;
    struct Case {
        ProgramError error;
        // The beginning of the expected text, with the error's number in front; what follows it is
        // not compared.
        const char* cause;
        bool otherFolder; // advises SAVEAS to another folder
    };
    const std::string file = "/home/ana/rama/portal.dra";
    // The first three errors are built from a number alone and are told in terms of the folder or
    // the disk. The last brings its own words, which must appear in the text in place of advice
    // about folders.
    for (const Case& c :
         {Case{ProgramError(error::PermissionDenied),
               "70: Документът /home/ana/rama/portal.dra не се записа: в папката /home/ana/rama "
               "не може да се записва (няма право на запис). Нищо не е загубено",
               true},
          Case{ProgramError(error::PathFileAccessError),
               "75: Документът /home/ana/rama/portal.dra не се записа: папката /home/ana/rama не "
               "е достъпна за запис. ",
               true},
          Case{ProgramError(error::DiskFull), "61: Документът /home/ana/rama/portal.dra не се "
                                              "записа: няма свободно място на диска. ",
               true},
          Case{ProgramError(error::Overflow, "Стойност извън обхвата на числата във файла"),
               "6: Документът /home/ana/rama/portal.dra не се записа: Стойност извън обхвата на "
               "числата във файла. Нищо не е загубено: документът остава отворен",
               false}}) {
        const std::string text = quarnel::files::SaveFailureText(c.error, file);
        EXPECT_EQ(text.rfind(c.cause, 0), 0u) << text;
        EXPECT_EQ(text.find("SAVEAS") != std::string::npos, c.otherFolder) << text;
        // This wording belongs to error 75 alone; error 70 also speaks of the folder, but says
        // that it cannot be written to.
        EXPECT_EQ(text.find("не е достъпна") != std::string::npos,
                  c.error.Number() == error::PathFileAccessError)
            << text;
    }
}
