// Opening and saving real document files: the templates of new documents and
// a model saved and opened again.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/DeckDocument.h"
#include "files/DocumentFakes.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

using namespace files_test;
namespace qt = quarnel::testing;

// The store works on the very document, window and prompter declared above it, so the tests change
// the model through document and save it through store. Members are built in this order and
// destroyed in reverse, so sink and the three objects must stay above the members initialised from
// them.
class DeckDocumentTest : public ::testing::Test {
protected:
    DeckDocumentTest() { clsFrame::SymbolFolder = quarnel::testing::ProgramDir(); }
    bool Listed(const std::string& part) const { return sink.Listed(part); }

    qt::TempFolder folder;
    qt::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
    DeckDocument document;
    FakeWindow window;
    ScriptedPrompter prompter;
    DocumentStore store{document, window, prompter};
};

TEST_F(DeckDocumentTest, EachKindOpensFromItsTemplate) {
    for (int32_t kind : {1, 2, 3}) {
        ASSERT_FALSE(store.TemplateFile(kind).empty()) << kind;
        // Messages add up in the sink; without clearing, one left by kind 1 would fail the checks
        // for kinds 2 and 3.
        sink.list.clear();
        store.FileNew(kind);
        EXPECT_EQ(document.Frame().StructureType(), kind);
        EXPECT_EQ(document.Frame().JointCount(), 0);
        EXPECT_EQ(store.FileName, "Document");
        EXPECT_FALSE(Listed("Не съществува файл")) << kind;
        EXPECT_FALSE(Listed("Грешка при отваряне")) << kind;
    }
    // A new document has no path of its own yet, so it must not enter the recent list.
    EXPECT_TRUE(window.recent.empty());
}

TEST_F(DeckDocumentTest, SavedModelOpensAgainAndTheBackupHoldsThePreviousSave) {
    store.FileNew(1);
    clsFrame& f = document.Frame();
    f.SetJoint(0, 0, 0);
    f.SetJoint(0, 4, 0);
    int32_t e = 0;
    f.AddElement(e, 1, 2, 0, 0, 0, 0, false);
    const std::string path = folder.File("beam.dra");
    ASSERT_TRUE(store.FileSave(path));
    // The third joint exists only in memory until the second save, which leaves three joints in
    // beam.dra and the earlier two in beam.bra.
    document.Frame().SetJoint(0, 4, 3);
    ASSERT_TRUE(store.FileSave(path));

    DeckDocument other;
    // A second document makes the counts below come from the file, not from the model still in
    // memory.
    DocumentStore reopened{other, window, prompter};
    ASSERT_TRUE(reopened.FileOpen(path));
    EXPECT_EQ(other.Frame().JointCount(), 3);
    EXPECT_EQ(other.Frame().ElementCount(), 1);
    ASSERT_TRUE(reopened.FileOpen(folder.File("beam.bra")));
    EXPECT_EQ(other.Frame().JointCount(), 2);
}

TEST_F(DeckDocumentTest, TruncatedDocumentIsRestoredFromItsBackup) {
    store.FileNew(1);
    document.Frame().SetJoint(0, 1, 1);
    const std::string path = folder.File("cut.dra");
    ASSERT_TRUE(store.FileSave(path));
    const std::string whole = qt::TempFolder::Read(path);
    // Writes past the store, so the backup made by the single save keeps the whole text; 900 bytes
    // would be cut to the first 300.
    quarnel::files::WriteWhole(path, whole.substr(0, whole.size() / 3));
    prompter.answers = {Answer::Yes};
    DeckDocument other;
    DocumentStore reopened{other, window, prompter};
    // A restore from the backup counts as a successful open, though the read error is still
    // listed.
    ASSERT_TRUE(reopened.FileOpen(path));
    EXPECT_EQ(other.Frame().JointCount(), 1);
    EXPECT_TRUE(Listed("Грешка при отваряне на файл " + path));
    EXPECT_TRUE(Listed("Успешно възстяновяване на архив."));
}

TEST_F(DeckDocumentTest, GrillageJointNamesTravelInTheirCompanion) {
    store.FileNew(2);
    document.Frame().SetJoint(0, 0, 0);
    document.Frame().SetJoint(0, 2, 0);
    document.Frame().SetJointName("A1", 2);
    const std::string path = folder.File("slab.dsk");
    ASSERT_TRUE(store.FileSave(path));
    EXPECT_TRUE(Listed("Файл '" + folder.File("slab.nsk") + "' записан."));

    DeckDocument other;
    DocumentStore reopened{other, window, prompter};
    ASSERT_TRUE(reopened.FileOpen(path));
    // Stops the test before row 2 is indexed if the joints did not come back.
    ASSERT_EQ(other.Frame().JointCount(), 2);
    EXPECT_EQ(other.Frame().JointTable[2].Name, "A1");
}

} // namespace
