// The VNK frame documents generated from the floor plates' member tables:
// the VNK table, the members kept for the links generator, the groups, the
// documents saved (read back, their model sound) and what stops a run.
#include "GeneratorFakes.h"
#include "files/DeckDocument.h"
#include "files/SafeFile.h"
#include "mesher/clsMesher.h"
#include "model/ModelInvariantCheck.h"
#include "project/MesherPlateLayers.h"
#include "project/VLSModelsGenerator.h"
#include "project/VLSOutlines.h"

#include <filesystem>
#include <numbers>

namespace {

using namespace quarnel;
using namespace quarnel::project;
using namespace quarnel::project::testing;

constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// The joints of the frame with a support, as (x, y).
std::vector<std::pair<float, float>> Supported(clsFrame& f) {
    std::vector<std::pair<float, float>> joints;
    for (int32_t j = 1; j <= f.JointCount(); ++j)
        if (f.JointTable[j].Support == 7) joints.emplace_back(f.JointTable[j].X, f.JointTable[j].Y);
    return joints;
}

class VLSModelsTest : public GeneratorTest {
protected:
    VLSModelsTest() {
        // Storey 1 on plate 1, storey 2 on plate 2, storey 3 on plate 3.
        Storeys({1, 2, 3}, {3, 3, 2.5f});
        data.Obect = "Жилищна сграда";
        data.KTK = "инж. Петров";
        data.Units = 2;
    }
    bool Generate(bool links = true) {
        VLSModelsGenerator generator(data, outlines, layers, pages, prompter);
        VLSModelsGenerator::Options options;
        options.Links = links;
        return generator.Generate(options);
    }
    // The plan of every test: VNK 1 a wall 0.2 by 4 from (0, 0) to (4, 0),
    // a beam 0.25 by 0.5 from (4.05, 0) to (10, 0) and a column at (10, 0)
    // turned across, on plates 1 and 2; VNK 2 a column at (20, 5) on plate
    // 1 and at (20.03, 5) on plate 2; VNK 3 a wall along y from (30, 0) to
    // (30, 2) on plates 1 and 3 (skipping storey 2); VNK 4 a column turned
    // by 0.3 rad on plate 2 only; no VNK 5; VNK 6 a wall along x at y = 0
    // on plate 1 and a column 0.5 off its plane on plate 2.
    void DrawPlan() {
        const std::vector<VLSMember> frame1 = {Wall(2, 0, 0, 0.2f, 4),
                                               Beam(7.025f, 0, 0, 0.25f, 0.5f, 5.95f),
                                               Column(10, 0, kQuarter, 0.3f, 0.4f)};
        FakeLayer& p1 = layers.documents[Plate(1)];
        FakeLayer& p2 = layers.documents[Plate(2)];
        FakeLayer& p3 = layers.documents[Plate(3)];
        p1.members[1] = frame1;
        p2.members[1] = frame1;
        p1.members[2] = {Column(20, 5, 0, 0.3f, 0.3f)};
        p2.members[2] = {Column(20.03f, 5, 0, 0.3f, 0.3f)};
        p1.members[3] = {Wall(30, 1, kQuarter, 0.25f, 2)};
        p3.members[3] = {Wall(30, 1, kQuarter, 0.25f, 2)};
        p2.members[4] = {Column(50, 0, 0.3f, 0.4f, 0.4f)};
        p1.members[6] = {Wall(42, 0, 0, 0.2f, 4)};
        p2.members[6] = {Column(42, 0.5f, 0, 0.3f, 0.3f)};
        p1.links = {{3, 1}};
    }
    void ExpectRow(int h, float x, float y, float angle, int last, float b, float l) {
        SCOPED_TRACE("VNK " + std::to_string(h));
        const VlsRecord& v = data.VLS.at(static_cast<std::size_t>(h));
        EXPECT_NEAR(v.X, x, 1e-5);
        EXPECT_NEAR(v.Y, y, 1e-5);
        EXPECT_NEAR(v.Angle, angle, 1e-5);
        EXPECT_EQ(v.LastStorey, last);
        EXPECT_NEAR(v.B, b, 1e-6);
        EXPECT_NEAR(v.L, l, 1e-6);
    }

    VLSOutlines outlines;
    FakeLayers layers;
};

TEST_F(VLSModelsTest, TheVNKTableTheKeptMembersAndTheGroupsFollowThePlan) {
    DrawPlan();
    data.CasesChanged = true;
    // VNK 6 is out of its plane on plate 2: reported, a failure, and the
    // run goes on.
    EXPECT_TRUE(Generate());
    EXPECT_TRUE(Said("Предупреждение! ВНК 6 не е в една равнина на кофража на плоча 2"));
    EXPECT_FALSE(Said("Предупреждение! ВНК 1 "));
    EXPECT_TRUE(Said("Чете се файл на плоча 3 ..."));
    EXPECT_TRUE(Said("Край генериране на модели на ВНК."));

    ASSERT_EQ(data.NVLS, 6);
    ExpectRow(1, 2, 0, 0, 2, 0.2f, 4);
    ExpectRow(2, 20, 5, 0, 2, 0.3f, 0.3f);
    ExpectRow(3, 30, 1, 90, 3, 0.25f, 2);
    // 0.3 rad is 17.19 degrees.
    ExpectRow(4, 50, 0, 17.2f, 2, 0.4f, 0.4f);
    ExpectRow(5, 0, 0, 0, 0, 0, 0);
    ExpectRow(6, 42, 0, 0, 2, 0.2f, 4);

    // The members kept in the VNK's plane: along it, and off it.
    ASSERT_EQ(outlines.Members(1, 2).size(), 3u);
    EXPECT_NEAR(outlines.Members(1, 2)[1].X, 5.025f, 1e-4);
    EXPECT_NEAR(outlines.Members(3, 3)[0].X, 0, 1e-5);
    EXPECT_NEAR(outlines.Members(6, 2)[0].Y, 0.5f, 1e-6);
    EXPECT_FALSE(outlines.Stored(5));
    EXPECT_FALSE(outlines.HasMembers(3, 2));

    // VNK 1 and 3 cross on plate 1 (storey 1).
    ASSERT_EQ(data.NGroups, 1);
    const GroupRecord& group = data.Groups[1];
    ASSERT_EQ(group.LinkCount, 1);
    EXPECT_EQ(group.Links[1].VLS1, 1);
    EXPECT_EQ(group.Links[1].VLS2, 3);
    EXPECT_EQ(group.Links[1].NX, 1);
    EXPECT_EQ(pages.vls, 1);
    EXPECT_EQ(pages.groups, 1);
    // The project changed; its cases are in every frame.
    EXPECT_FALSE(data.Saved);
    EXPECT_FALSE(data.CasesChanged);
    // Nothing but the warning went wrong: no error text.
    for (const std::string& line : sink.list) {
        const std::string text = line.substr(line.find(" - ") + 3);
        EXPECT_FALSE(!text.empty() && text[0] >= '1' && text[0] <= '9') << text;
    }
}

TEST_F(VLSModelsTest, TheSavedFramesReadBackSound) {
    DrawPlan();
    Generate();
    for (int h = 1; h <= 6; ++h) {
        SCOPED_TRACE("VNK " + std::to_string(h));
        Reopened document(VLS(h));
        ASSERT_TRUE(document.opened);
        clsFrame& f = document.Frame();
        EXPECT_EQ(f.StructureType(), 3);
        EXPECT_EQ(f.Zadacha, "ВНК " + std::to_string(h));
        EXPECT_EQ(f.Obect, "Жилищна сграда");
        EXPECT_EQ(f.KTK, "инж. Петров");
        EXPECT_EQ(f.Units, 2);
        EXPECT_TRUE(model_test::CheckModelInvariants(f).empty());
        ASSERT_EQ(f.CaseNames.size(), data.Cases.size());
        EXPECT_EQ(f.CaseNames[4], "Вертикален товар");
        EXPECT_FLOAT_EQ(f.ComboMatrix[4][2], 1.25f);
    }

    // VNK 1: the six joints of wall, column and beam ends (the beams begin
    // at the wall's top joints), and three more on each beam divided in 4.
    Reopened one(VLS(1));
    clsFrame& f = one.Frame();
    EXPECT_EQ(f.JointCount(), 12);
    EXPECT_EQ(f.ElementCount(), 12);
    ASSERT_EQ(Rows(f.MaterialTable), 1);
    EXPECT_FLOAT_EQ(f.MaterialTable[1].E, 27500000);
    EXPECT_FLOAT_EQ(f.MaterialTable[1].N, 0.2f);
    EXPECT_FLOAT_EQ(f.MaterialTable[1].A, 0.000012f);
    EXPECT_FLOAT_EQ(f.MaterialTable[1].G, 25);
    ASSERT_EQ(Rows(f.TSectionTable), 3);
    EXPECT_FLOAT_EQ(f.TSectionTable[2].B, 0.4f);
    EXPECT_FLOAT_EQ(f.TSectionTable[2].H, 0.3f);
    // Numbered from the lowest left joint.
    EXPECT_FLOAT_EQ(f.JointTable[1].X, 0);
    EXPECT_FLOAT_EQ(f.JointTable[1].Y, 0);
    EXPECT_EQ(Supported(f), (std::vector<std::pair<float, float>>{{0, 0}, {8, 0}}));
    // The first piece of each beam keeps the zone at the wall.
    int zoned = 0;
    for (int32_t e = 1; e <= f.ElementCount(); ++e) {
        const RigidZoneRecord& z = f.OffsetTable.at(f.ElementTable[e].Offset);
        if (f.ElementTable[e].Offset == 0) continue;
        ++zoned;
        EXPECT_NEAR(z.DX1, 2.05f, 1e-4);
        EXPECT_NEAR(z.A1, 0.125f, 1e-6);
    }
    EXPECT_EQ(zoned, 2);

    // VNK 2: the columns 0.03 apart share the joint at storey 1's top.
    Reopened two(VLS(2));
    EXPECT_EQ(two.Frame().JointCount(), 3);
    EXPECT_EQ(two.Frame().ElementCount(), 2);
    // VNK 3 skips storey 2: two elements, the second from 3 to 8.5.
    Reopened three(VLS(3));
    ASSERT_EQ(three.Frame().JointCount(), 3);
    float top = 0;
    for (int32_t j = 1; j <= 3; ++j)
        top = std::max(top, three.Frame().JointTable[j].Y);
    EXPECT_FLOAT_EQ(top, 8.5f);
    EXPECT_EQ(three.Frame().ElementCount(), 2);
    // VNK 4 begins above storey 1: no support.
    Reopened four(VLS(4));
    EXPECT_EQ(four.Frame().ElementCount(), 1);
    EXPECT_TRUE(Supported(four.Frame()).empty());
    // VNK 5 has no members: an empty frame.
    Reopened five(VLS(5));
    EXPECT_EQ(five.Frame().JointCount(), 0);
    EXPECT_EQ(five.Frame().ElementCount(), 0);
}

TEST_F(VLSModelsTest, WithoutLinksTheGroupsStay) {
    DrawPlan();
    data.NGroups = 2;
    data.Groups.assign(3, GroupRecord{});
    Generate(false);
    EXPECT_EQ(data.NGroups, 2);
    EXPECT_EQ(pages.groups, 0);
}

// What stops a run before any frame is written, the VNK table as it was.
TEST_F(VLSModelsTest, BadPlatesStopBeforeAnyFrame) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a plate above the count", [this] { data.Storeys[3].Plate = 4; },
         "Несъществуващ номер на плоча 4 посочен на етаж 3"},
        {"a missing plate document",
         [this] { layers.documents.erase(Plate(2)); },
         "Не съществува файл "},
        {"a plate without VNK numbers",
         [this] { layers.documents[Plate(3)] = FakeLayer{}; },
         "Грешка! Няма зададени номера на ВНК на плоча 3"},
        {"a VNK number above 99",
         [this] { layers.documents[Plate(2)].members[100] = {Column(0, 0, 0, 0.3f, 0.3f)}; },
         "Грешка! Номер на ВНК 100 на плоча 2 е по-голям от 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawPlan();
        data.NVLS = 2;
        data.VLS.assign(3, VlsRecord{});
        data.VLS[2].X = 7;
        c.spoil();
        EXPECT_TRUE(Generate());
        EXPECT_TRUE(Said(c.message));
        EXPECT_FALSE(std::filesystem::exists(VLS(1)));
        EXPECT_EQ(data.NVLS, 2);
        EXPECT_FLOAT_EQ(data.VLS[2].X, 7);
        EXPECT_EQ(pages.vls, 0);
        EXPECT_TRUE(data.Saved);
        sink.list.clear();
        Storeys({1, 2, 3}, {3, 3, 2.5f});
    }
}

// A frame that cannot be saved ends the run as failed: the frames saved
// before stay, the VNK table and the groups are left as they were.
TEST_F(VLSModelsTest, AFrameThatCannotBeSavedEndsTheRunAsFailed) {
    DrawPlan();
    std::filesystem::create_directory(VLS(3)); // in the way of the document
    data.NGroups = 0;
    EXPECT_TRUE(Generate());
    EXPECT_TRUE(std::filesystem::is_regular_file(VLS(2)));
    EXPECT_FALSE(std::filesystem::exists(VLS(4)));
    EXPECT_TRUE(Said("Неуспешен запис на файл."));
    EXPECT_EQ(data.NVLS, 0);
    EXPECT_EQ(data.NGroups, 0);
    EXPECT_EQ(pages.vls, 0);
}

// Plate documents as the document window saves them: plate 1 with its
// construction layer (a wall of VNK 1 and a column of VNK 2), or without.
class PlateDocumentsTest : public VLSModelsTest {
protected:
    void SavePlate(int p, bool withLayer) {
        QuietWindow window;
        files::DeckDocument document;
        files::DocumentStore store{document, window, prompter};
        store.FileNew(2);
        auto* layer = dynamic_cast<mesher::clsMesher*>(document.mesher.get());
        ASSERT_NE(layer, nullptr);
        if (withLayer) {
            auto number = [layer](std::int32_t row, std::int32_t vnk) {
                layer->SelectAll(false);
                layer->SelectElementRow(row, true);
                layer->SetVLS(vnk);
                layer->SelectAll(false);
            };
            layer->SetSectionCount(1);
            layer->AddSection(1, 0.3f, 0.5f, mesher::ColumnSection);
            number(layer->AddWall(0, 0, 5, 0, 0, 0.25f), 1);
            number(layer->AddColumn(12, 3, 0, 1), 2);
        }
        ASSERT_TRUE(store.FileSave(Plate(p)));
        if (withLayer) return;
        // A document of a program that wrote no construction layer.
        std::string bytes = files::ReadWhole(Plate(p));
        const std::size_t from = bytes.find("MESHER\r\n"), to = bytes.find("IHAR\r\n");
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to);
        files::WriteWhole(Plate(p), bytes.erase(from, to - from));
    }
};

TEST_F(PlateDocumentsTest, AFrameFromAPlateDocumentWithItsLayer) {
    Storeys({1}, {3.2f});
    SavePlate(1, true);
    MesherPlateLayers plates(prompter);
    VLSModelsGenerator generator(data, outlines, plates, pages, prompter);
    EXPECT_FALSE(generator.Generate({}));
    ASSERT_EQ(data.NVLS, 2);
    ExpectRow(1, 2.5f, 0, 0, 1, 0.25f, 5);
    ExpectRow(2, 12, 3, 0, 1, 0.3f, 0.5f);
    Reopened one(VLS(1));
    ASSERT_TRUE(one.opened);
    ASSERT_EQ(one.Frame().JointCount(), 2);
    EXPECT_EQ(Supported(one.Frame()), (std::vector<std::pair<float, float>>{{0, 0}}));
    EXPECT_FLOAT_EQ(one.Frame().TSectionTable[1].H, 5);
    EXPECT_TRUE(model_test::CheckModelInvariants(one.Frame()).empty());
}

// Every plate has a layer of its own: a plate document without one never
// takes the members of the plate read before it.
TEST_F(PlateDocumentsTest, APlateDocumentWithoutALayerHasNoVNK) {
    Storeys({1, 2}, {3, 3});
    SavePlate(1, true);
    SavePlate(2, false);
    ASSERT_EQ(files::ReadWhole(Plate(2)).find("MESHER"), std::string::npos);
    MesherPlateLayers plates(prompter);
    VLSModelsGenerator generator(data, outlines, plates, pages, prompter);
    EXPECT_TRUE(generator.Generate({}));
    EXPECT_TRUE(Said("Грешка! Няма зададени номера на ВНК на плоча 2"));
    EXPECT_FALSE(std::filesystem::exists(VLS(1)));
}

} // namespace
