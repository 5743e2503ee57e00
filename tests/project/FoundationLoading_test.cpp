// The foundation loading over a project folder written by hand: one VNK
// (tests/data/foundation/house.d01, its two base supports 6 apart with
// columns 0.4 wide), its route 2 listing, a slab of joints every 0.5 along
// the VNK and a named column K1 with the column reactions file. The strips
// under the supports, the column load of the lowest storey printed, the
// variants and the slab written anew are checked against hand figures; the
// checks that stop the command leave the slab untouched.
#include "project/FoundationLoading.h"

#include "files/SafeFile.h"
#include "FoundationFixtures.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "project/FoundationDocument.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace quarnel::project {
namespace {

using platform::CodePage;
using platform::EncodeText;
using testing::ReactionLine;

std::string Windows(const std::string& text) {
    return EncodeText(text, CodePage::Windows1251);
}

class FoundationLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.FileName = folder.File("house.dvk");
        data.EarthquakeOn = true;
        data.Modes = 1;
        data.Cases = {"", "E", "W", "T", "Постоянен\t1.1", "Полезен\t0"};
        data.Combos.assign(6, std::vector<float>(2));
        data.Combos[1][1] = 1;
        data.Combos[4][1] = 1.35f;
        data.Combos[5][1] = 1.5f;
        data.NVLS = 1;
        data.VLS.resize(2);
        data.VLS[1].Y = 2; // along y = 2, from x = 0
        data.NStoreys = 2;
        files::CopyWhole(quarnel::testing::TestData() + "/foundation/house.d01",
                         folder.File("house.d01"));
        // Supports at joints 1 (x 0) and 2 (x 6): RY and RM per case.
        folder.Write("house.p01", Listing(3));
        testing::SlabSketch slab;
        for (int k = 0; k < 15; ++k)
            slab.joints.push_back({-0.5 + 0.5 * k, 2});
        for (int k = 1; k < 15; ++k)
            slab.elements.push_back({k, k + 1});
        slab.joints.push_back({3, 5}); // joint 16, the column K1
        original = slab.Document();
        folder.Write("house.ds0", original);
        folder.Write("house.ns0", "   16 K1\r\n    3 joint\r\n");
        folder.Write("house.k",
                     Windows("OПOPHИ PEAKЦИИ B KOЛOHИ\r\n\r\nETAЖ2 H = 3.00\r\nETAЖ1 H = 3.00\r\n"
                             "\r\n\r\nCЪCTOЯHИE Постоянен\r\n\r\nET.\\K    K1        \r\n"
                             "  2    30.000\r\n  1    60.000\r\n"
                             "\r\nCЪCTOЯHИE Полезен\r\n\r\nET.\\K    K1        \r\n"
                             "  2          \r\n  1          \r\n"
                             "\r\nKOMБИHAЦИЯ 1\r\n\r\nET.\\K    K1        \r\n"
                             "  2    99.000\r\n  1    99.000\r\n"));
    }

    static std::string Listing(int counted) {
        return testing::RouteTwoListing(
            {{Windows("ЗEMETPЪC - ФOPMA 1"), {ReactionLine({{1, 0, 10, 0}, {2, 0, -10, 0}})}},
             {Windows("Nш  1     Постоянен"),
              {ReactionLine({{1, 0, 100, 5}, {2, 0, 100, -5}, {3, 0, 0, 0}})}},
             {Windows("Nш  2     Полезен"), {ReactionLine({{1, 0, 50, 0}, {2, 0, 50, 0}})}}},
            counted);
    }

    std::string Read(const std::string& name) const { return files::ReadWhole(folder.File(name)); }

public:
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    quarnel::testing::ScriptedPrompter prompter;
    ProjectData data;
    std::string original;
};

TEST_F(FoundationLoadingTest, TheSupportsAndTheColumnLoadTheSlabAndItIsWrittenAnew) {
    FoundationLoading(data, prompter).Run(0.5);
    EXPECT_TRUE(sink.Listed("Край натоварване на фундаментна конструкция.")) << sink.list[0];
    // The base supports: joints 1 and 2 of the VNK, columns 0.4 wide.
    EXPECT_EQ(Read("house.l01"), "   1      0.000      0.400\r\n"
                                 "     10.000      0.000\r\n    100.000     -5.000\r\n"
                                 "     50.000      0.000\r\n"
                                 "   2      6.000      0.400\r\n"
                                 "    -10.000      0.000\r\n    100.000      5.000\r\n"
                                 "     50.000      0.000\r\n");
    // Reach 0.2 + 0.5: the strips −0.5 .. 0.5 and 5.5 .. 6.5 (elements 1, 2
    // and 13, 14). Case 2: N 100, M −5 at x 0, so k = 12·(−5)/1 = −60 and
    // q0 = 100; M 5 at x 6, k = 60.
    EXPECT_EQ(Read("house.ld2"), "   130.000   100.000     0.000     0.000\r\n    1\r\n    0\r\n"
                                 "   100.000    70.000     0.000     0.000\r\n    2\r\n    0\r\n"
                                 "    70.000   100.000     0.000     0.000\r\n   13\r\n    0\r\n"
                                 "   100.000   130.000     0.000     0.000\r\n   14\r\n    0\r\n");
    // The column K1: the lowest storey printed gives 60 in case 2; none in
    // case 3; the building case 1 takes no column load.
    EXPECT_EQ(Read("house.lj2"), "     0.000     0.000    60.000\r\n   16\r\n    0\r\n");
    EXPECT_EQ(Read("house.lj3"), "");
    EXPECT_EQ(Read("house.lj1"), "");
    EXPECT_TRUE(sink.Listed("Внимание! Няма натоварване на колона K1."));
    // The slab: its backup as it was, the new one with 3 cases and 2 variants.
    EXPECT_EQ(Read("house.bs0"), original);
    const std::string written = Read("house.ds0");
    const FoundationDocument slab = FoundationDocument::Read(written);
    EXPECT_EQ(slab.CaseCount, 3);
    EXPECT_NE(written.find("   16   14    1    1    1    0    3    2\r\n"), std::string::npos);
    // Case 1: N 10 over the strip of length 1, no moment: 10 along it.
    EXPECT_NE(
        written.find(Windows("$\r\nЗEMETPЪC - ФOPMA 1\r\n0\r\n0\r\n0\r\n    10.000    10.000")),
        std::string::npos);
    EXPECT_NE(written.find(Windows("\r\n№ 1     Постоянен\r\n0\r\n     0.000     0.000    60.000")),
              std::string::npos);
    EXPECT_NE(
        written.find("\r\n    -1.000     1.350     1.500\r\n     1.000     1.350     1.500\r\n"
                     "V6.6\r\n"),
        std::string::npos);
    EXPECT_NE(written.find("    0\r\n     0.000\r\n     0.000\r\n     0.000\r\n    0\r\n"),
              std::string::npos);
}

TEST_F(FoundationLoadingTest, TheToleranceIsTheAnswersSizeAndZeroIsTakenAsAThousandth) {
    EXPECT_EQ(FoundationLoading::Tolerance(std::string("-0.2")), 0.2);
    EXPECT_EQ(FoundationLoading::Tolerance(std::string("0")), 0.001);
    EXPECT_EQ(FoundationLoading::Tolerance(std::string("0,15")), 0.15);
    EXPECT_EQ(FoundationLoading::Tolerance(std::string("  ")), std::nullopt);
    EXPECT_EQ(FoundationLoading::Tolerance(std::nullopt), std::nullopt);
    // A cancelled box ends the command without a word and without a change.
    FoundationLoading(data, prompter).Run();
    EXPECT_EQ(prompter.inputBoxes.at(0).preset, "0.1");
    EXPECT_TRUE(sink.list.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("house.bs0")));
}

TEST_F(FoundationLoadingTest, ChecksThatStopTheCommandLeaveTheSlabUntouched) {
    struct Case {
        const char* what;
        std::function<void(FoundationLoadingTest&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"a second VNK with another case count",
         [](FoundationLoadingTest& t) {
             t.data.NVLS = 2;
             t.data.VLS.resize(3);
             std::string second = files::ReadWhole(t.folder.File("house.d01"));
             second.replace(second.find("    6    6    1    2    0    1    2    1"), 40,
                            "    6    6    1    2    0    1    3    1");
             t.folder.Write("house.d02", second);
         },
         "Грешка! Рaзличен брой товарни състояния във ВНК 2 ..."},
        {"a listing of another case count",
         [](FoundationLoadingTest& t) { t.folder.Write("house.p01", Listing(4)); },
         "съдържа 4 товарни състояния, а ВНК 1 - 3"},
        {"a slab without a version line",
         [](FoundationLoadingTest& t) {
             testing::SlabSketch slab;
             slab.joints = {{0, 2}, {1, 2}};
             slab.elements = {{1, 2}};
             slab.version = "";
             t.original = slab.Document();
             t.folder.Write("house.ds0", t.original);
         },
         "няма ред с версия"},
        {"a project without VNK", [](FoundationLoadingTest& t) { t.data.NVLS = 0; },
         "Грешка! Проектът няма ВНК"},
        {"a project of another case count",
         [](FoundationLoadingTest& t) { t.data.Cases.push_back("Сняг\t0"); },
         "Грешка! ВНК 1 има 2 товарни състояния, а проектът 3."},
    };
    for (const Case& c : cases) {
        FoundationLoadingTest& t = *this;
        const ProjectData kept = data;
        c.spoil(t);
        sink.list.clear();
        FoundationLoading(data, prompter).Run(0.1);
        EXPECT_TRUE(sink.Listed(c.message))
            << c.what << ": " << (sink.list.empty() ? "" : sink.list[0]);
        EXPECT_FALSE(sink.Listed("Край натоварване")) << c.what;
        EXPECT_EQ(Read("house.ds0"), original) << c.what;
        data = kept;
        folder.Write("house.p01", Listing(3));
        std::filesystem::remove(folder.File("house.d02"));
    }
}

} // namespace
} // namespace quarnel::project
