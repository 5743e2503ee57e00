// The project's cases carried into its VNK frame documents by a save.

#include "files/DeckDocument.h"
#include "model/clsFrame.h"
#include "model/ModelInvariants.h"
#include "project/VLSCasesWriter.h"
#include "ProjectFakes.h"
#include "ProjectFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quarnel::project::testing {
namespace {

using quarnel::testing::TempFolder;

// Returned as raw bytes, so the same text serves as the starting document and as the exact content
// expected later of an untouched document or of a backup.
std::string Frame() {
    return files::ReadWhole(quarnel::testing::TestData() + "/vnklinks/loads.d01");
}

// house.dvk (four VNK) with the documents of VNK 1 and 3; 2 and 4 missing.
class VLSCasesWriterTest : public ProjectStoreFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.ReadProject(GoldenPath("house.dvk")));
        // Saving goes to the temporary folder, not over the golden project. The base name must
        // stay "house", because the frame documents beside it are found as house.d01, house.d03.
        dvk = folder.File("house.dvk");
        folder.Write("house.d01", Frame());
        folder.Write("house.d03", Frame());
        // The save reaches the writer through this pointer, so it has to be set before FileSave.
        store.Generators = &writer;
    }

    // New user cases and combinations, as the Floors page changes them.
    void ChangeCases() {
        data.Cases = {"", "E", "W", "T", "Собствено тегло\t1", "Полезен"};
        // One row for each entry of Cases, six in all, and two columns of which column 0 is
        // unused: one combination, 1.35 of case 4 and 1.5 of case 5.
        data.Combos.assign(6, std::vector<float>(2, 0.0f));
        data.Combos[4][1] = 1.35f;
        data.Combos[5][1] = 1.5f;
        data.CasesChanged = true;
    }

    VLSCasesWriter writer{prompter};
    std::string dvk;
};

TEST_F(VLSCasesWriterTest, ASaveWithUnchangedCasesLeavesTheDocumentsUntouched) {
    data.CasesChanged = false;
    ASSERT_TRUE(store.FileSave(dvk));
    EXPECT_EQ(TempFolder::Read(folder.File("house.d01")), Frame());
    EXPECT_EQ(TempFolder::Read(folder.File("house.d03")), Frame());
    // A backup would show that the document was rewritten, even with identical content.
    EXPECT_FALSE(std::filesystem::exists(folder.File("house.b01")));
}

TEST_F(VLSCasesWriterTest, ASaveWithChangedCasesWritesThemIntoEveryDocument) {
    ChangeCases();
    ASSERT_TRUE(store.FileSave(dvk));
    // The flag is cleared although VNK 2 and 4 have no document: a missing one does not count as a
    // failure.
    EXPECT_FALSE(data.CasesChanged);
    for (int vnk : {1, 3}) {
        SCOPED_TRACE(vnk);
        const std::string name = folder.File("house.d0" + std::to_string(vnk));
        files::DeckDocument read;
        read.Read(name, false);
        clsFrame& frame = read.Frame();
        model_test::ExpectInvariants(frame);
        EXPECT_EQ(frame.CaseNames, data.Cases);
        ASSERT_EQ(frame.CombinationCount(), 1);
        EXPECT_FLOAT_EQ(frame.ComboMatrix[4][1], 1.35f);
        EXPECT_FLOAT_EQ(frame.ComboMatrix[5][1], 1.5f);
        EXPECT_EQ(frame.Zadacha, "ВНК " + std::to_string(vnk));
        EXPECT_EQ(frame.Obect, data.Obect);
        EXPECT_EQ(frame.KTK, data.KTK);
        // The previous document is its backup.
        EXPECT_EQ(TempFolder::Read(folder.File("house.b0" + std::to_string(vnk))), Frame());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("house.d02")));
}

TEST_F(VLSCasesWriterTest, ADocumentThatCannotBeOpenedKeepsTheFlagForTheNextSave) {
    ChangeCases();
    folder.Write("house.d01", "no document\r\n");
    // The save itself still succeeds; only the raised flag records that a document was left
    // behind.
    ASSERT_TRUE(store.FileSave(dvk));
    EXPECT_TRUE(data.CasesChanged);
    EXPECT_EQ(TempFolder::Read(folder.File("house.d01")), "no document\r\n");
    files::DeckDocument read;
    read.Read(folder.File("house.d03"), false);
    // The failure at VNK 1 does not keep VNK 3 from getting the new cases.
    EXPECT_EQ(read.Frame().CaseNames, data.Cases);
}

TEST_F(VLSCasesWriterTest, ADocumentKeptOpenStopsTheWriting) {
    ChangeCases();
    // A false answer means the documents were not released, so VNK 1 keeps its old bytes and the
    // flag stays up.
    writer.ReleaseDocuments = [] { return false; };
    ASSERT_TRUE(store.FileSave(dvk));
    EXPECT_TRUE(data.CasesChanged);
    EXPECT_EQ(TempFolder::Read(folder.File("house.d01")), Frame());
}

} // namespace
} // namespace quarnel::project::testing
