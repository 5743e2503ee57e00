// The design data files beside a document: read when it is opened, written
// by SAVE in a design stage, and kept whole when a write fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DesignFileModel.h"
#include "design/model/DesignDataFiles.h"
#include "design/model/RcDesignDataFile.h"
#include "design/model/SteelDesignDataFile.h"
#include "files/DocumentFakes.h"

using namespace quarnel::design;
using design_test::Golden;

namespace {

// A document file read as the three-element model of the golden files.
class GoldenModelContents : public files_test::FakeContents {
public:
    void Read(const std::string& path, bool echo) override {
        FakeContents::Read(path, echo);
        design_test::MakeGeometry(*frame);
    }
};

class DesignDataFilesTest : public design_test::DesignFileTest {
protected:
    DesignDataFilesTest() { store.Design = &files; }

    // The texts reported since the start of the test that name the design
    // data or a document read.
    std::vector<std::string> ReadingMessages() const {
        std::vector<std::string> texts;
        for (const std::string& m : Messages())
            if (m.find("данни за оразмеряване") != std::string::npos ||
                m.rfind("Край на четене", 0) == 0 || m.rfind("Файл", 0) == 0 ||
                m.rfind("Чете се файл", 0) == 0)
                texts.push_back(m);
        return texts;
    }

    GoldenModelContents contents;
    files_test::FakeWindow window;
    quarnel::testing::ScriptedPrompter prompter;
    quarnel::files::DocumentStore store{contents, window, prompter};
    DesignDataFiles files;
};

// Opening a document reads its "m" and then its "y" companion, with the
// messages of each.
TEST_F(DesignDataFilesTest, OpeningReadsBothCompanions) {
    const std::string document = folder.Write("frame.dra", "model 1");
    const std::string m = folder.Write("frame.mra", Golden("frame.mra"));
    const std::string y = folder.Write("frame.yra", Golden("frame.yra"));
    ASSERT_TRUE(store.FileOpen(document));

    EXPECT_EQ(ReadingMessages(), (std::vector<std::string>{
                                     "Чете се файл " + document,
                                     "Чете се файл с данни за оразмеряване: '" + m + "'...",
                                     "Край на четене на файл.",
                                     "Чете се файл с данни за оразмеряване: '" + y + "'...",
                                     "Край на четене на файл.",
                                     "Файл " + document + " прочетен успешно!",
                                 }));
    clsFrame& model = contents.Frame();
    EXPECT_EQ(model.ElementTable[2].Concrete, 15);
    EXPECT_FLOAT_EQ(model.ElementTable[2].GAMA[2][3], 1.1f);
    EXPECT_EQ(model.ElementTable[2].Steel, 34);
    EXPECT_FLOAT_EQ(model.ElementTable[2].GAMA[1][0], 0.9f);
    EXPECT_EQ(Rows(model.SteelTypes), 36); // the steel data read last
    EXPECT_EQ(Rows(model.ConcreteTypes), 15);
}

// A damaged companion is reported and the built-in tables with the defaults
// take its place; the other companion is still read.
TEST_F(DesignDataFilesTest, DamagedCompanionGivesTheDefaults) {
    const std::string document = folder.Write("frame.dra", "model 1");
    std::string damaged = Golden("frame.mra");
    damaged.resize(damaged.size() / 2);
    folder.Write("frame.mra", damaged);
    ASSERT_TRUE(store.FileOpen(document));

    const std::vector<std::string> texts = ReadingMessages();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[2], "Файлът е повреден или не е актуален. Зададени са стойности по "
                        "подразбиране.");
    clsFrame& model = contents.Frame();
    EXPECT_EQ(Rows(model.ConcreteTypes), 14);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(model.ElementTable[i].Concrete, 6) << i;
    EXPECT_EQ(model.ElementTable[1].L, 3); // the defaults' lengths, not the file's
}

// SAVE in stage 2 writes the "m" companion and in stage 3 the "y" one, and
// leaves the document file alone; a write made to fail keeps the old file.
TEST_F(DesignDataFilesTest, SaveInADesignStageWritesItsFile) {
    const std::string document = folder.Write("frame.dra", "model 1");
    const std::string m = folder.File("frame.mra");
    const std::string y = folder.File("frame.yra");
    ASSERT_TRUE(store.FileOpen(document));
    clsFrame& model = contents.Frame();
    design_test::GiveRcData(model);

    model.SetJob(2);
    store.Command_SAVE();
    EXPECT_EQ(quarnel::testing::TempFolder::Read(m), Golden("frame.mra"));
    EXPECT_FALSE(std::filesystem::exists(y));
    EXPECT_EQ(quarnel::testing::TempFolder::Read(document), "model 1");
    EXPECT_TRUE(Reported("Запис на файл с данни за оразмеряване: '" + m + "'..."));
    EXPECT_TRUE(Reported("Край на запис на данни за оразмеряване!"));

    model.SetJob(0);
    model.SetJob(3);
    ASSERT_TRUE(ReadSteel(model));
    store.Command_SAVE();
    EXPECT_TRUE(std::filesystem::exists(y));
    EXPECT_EQ(quarnel::testing::TempFolder::Read(m), Golden("frame.mra"));

    // The old "m" file stays whole when its new one cannot be written.
    model.SetJob(0);
    model.SetJob(2);
    ASSERT_TRUE(ReadDesign(model));
    std::filesystem::create_directory(m + ".sav");
    ClearMessages();
    sink.errorBoxes.clear();
    store.Command_SAVE();
    EXPECT_EQ(quarnel::testing::TempFolder::Read(m), Golden("frame.mra"));
    EXPECT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_FALSE(Reported("Край на запис на данни за оразмеряване!"));
}

// An untitled document has no companions: nothing is written.
TEST_F(DesignDataFilesTest, UntitledDocumentWritesNothing) {
    MakeGeometry();
    GiveRcData();
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    EXPECT_FALSE(mnuDesignSave_Click(frame, quarnel::files::DocumentStore::kUntitled));
    EXPECT_FALSE(mnuSteelSave_Click(frame, quarnel::files::DocumentStore::kUntitled));
    std::filesystem::current_path(here);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
