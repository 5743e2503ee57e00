// Reading the hand-laid listings of tests/data/results into models that
// match them: rows, scaling, signs, rigid-zone moments, combinations formed
// by the main program and the faults that refuse a listing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/ResultModels.h"
#include "files/ResultsReader.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "support/RecordingMessageSink.h"

using namespace quarnel;
using files_test::AddElement;
using files_test::AddJoint;
using files_test::Fixture;
using files_test::SetCasesAndCombos;

namespace {

constexpr int32_t kFixed = 7; // built-in support row: restrained in every direction

class ResultsReaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& bad : model_test::CheckModelInvariants(frame))
            ADD_FAILURE() << bad;
    }

    bool Read(const std::string& fixture) {
        std::istringstream in(Fixture(fixture));
        return files::ReadPost(frame, in);
    }

    // The last message reported, without its number.
    std::string LastMessage() const {
        if (sink.list.empty()) return "";
        const std::string& line = sink.list.front();
        return line.substr(line.find(" - ") + 3);
    }

    // The fixed-fixed beam of 6 m in two elements of frame.pra; element 2 has
    // a rigid zone at its second end. Cases q = 10 and q = 5 kN/m.
    void PlaneBeam(int32_t combinations = 2) {
        frame.SetStructureType(1);
        AddJoint(frame, 0, 0, kFixed);
        AddJoint(frame, 3, 0);
        AddJoint(frame, 6, 0, kFixed);
        const int32_t zone = frame.AddOffset(0, 0, -0.3f, 0, 0, 0, 0, false);
        AddElement(frame, 1, 2);
        AddElement(frame, 2, 3, zone);
        std::vector<std::vector<float>> combos = {{1.1f, 1.3f}, {1.0f, 0.0f}, {0.5f, 0.5f}};
        combos.resize(combinations);
        SetCasesAndCombos(frame, {"Вертикален товар", "Полезен товар"}, combos);
    }

    clsFrame frame;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
};

} // namespace

TEST_F(ResultsReaderTest, PlaneFrameRowsScalingSignsAndRigidZoneMoment) {
    PlaneBeam();
    ASSERT_TRUE(Read("frame.pra")) << LastMessage();
    ASSERT_EQ(Rows(frame.PostCases), 4);
    EXPECT_EQ(frame.PostCases[1].Name.rfind("№ 1     Вертикален товар      ", 0), 0u)
        << frame.PostCases[1].Name;
    EXPECT_EQ(frame.PostCases[2].Combination, 0);
    EXPECT_EQ(frame.PostCases[3].Name, "Комбинация 1");
    EXPECT_EQ(frame.PostCases[4].Combination, 2);
    EXPECT_EQ(frame.VisiblePostCase, 1);
    EXPECT_FLOAT_EQ(frame.MaxOrdinate, 1.0f);

    // Displacements are printed times 1000.
    const auto& d = frame.JointTable[2].Displacements;
    EXPECT_FLOAT_EQ(d[1][0], 0.1e-3f);
    EXPECT_FLOAT_EQ(d[1][1], -0.5e-3f);
    EXPECT_FLOAT_EQ(d[2][1], -0.25e-3f);

    // Reactions qL/2 = 30 and qL^2/12 = 30 of the first case; RY is stored
    // with the sign reversed.
    ASSERT_EQ(Rows(frame.Reactions), 2);
    EXPECT_EQ(frame.Reactions[1].Joint, 1);
    EXPECT_EQ(frame.Reactions[2].Joint, 3);
    EXPECT_FLOAT_EQ(frame.Reactions[1].Values[1][1], -30.0f);
    EXPECT_FLOAT_EQ(frame.Reactions[2].Values[1][2], -30.0f);
    EXPECT_FLOAT_EQ(frame.Reactions[2].Values[2][1], -15.0f);

    // End moments qL^2/12 and qL^2/24; element 2 takes the moment at the face
    // of its rigid zone at end 1 only.
    const ElementRecord& e1 = frame.ElementTable[1];
    const ElementRecord& e2 = frame.ElementTable[2];
    EXPECT_FLOAT_EQ(e1.EndM[1][0], -30.0f);
    EXPECT_FLOAT_EQ(e1.EndQ[1][0], 30.0f);
    EXPECT_FLOAT_EQ(e2.EndM[1][0], 15.0f);
    EXPECT_FLOAT_EQ(e2.EndM[1][1], -27.0f);
    EXPECT_FLOAT_EQ(e2.EndM[2][1], -13.5f);

    // Combination rows: element forces from the listing, displacements and
    // reactions formed here, 1.1 case 1 + 1.3 case 2.
    EXPECT_FLOAT_EQ(e1.EndM[3][0], 1.1f * -30 + 1.3f * -15);
    EXPECT_FLOAT_EQ(e1.EndM[4][0], -30.0f);
    EXPECT_NEAR(d[3][1], 1.1 * -0.5e-3 + 1.3 * -0.25e-3, 1e-9);
    EXPECT_NEAR(d[4][0], 0.1e-3, 1e-9);
    EXPECT_NEAR(frame.Reactions[1].Values[3][2], 1.1 * 30 + 1.3 * 15, 1e-4);

    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 3, 2), 1.3f);
    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 1, 2), 0.0f);
}

TEST_F(ResultsReaderTest, GrillageOf1001JointsKeepsEveryJointNumber) {
    frame.SetStructureType(2);
    for (int32_t j = 1; j <= 1001; ++j) {
        const bool supported = j == 1 || j == 500 || j >= 999;
        AddJoint(frame, static_cast<float>(j), 0, supported ? kFixed : 0);
    }
    AddElement(frame, 999, 1000);
    AddElement(frame, 1000, 1001);
    SetCasesAndCombos(frame, {"Вертикален товар"}, {{2.0f}});
    ASSERT_TRUE(Read("grid1000.psk")) << LastMessage();

    for (int32_t j : {1, 998, 999, 1000, 1001}) {
        EXPECT_FLOAT_EQ(frame.JointTable[j].Displacements[1][0], j / 1e6f) << j;
        EXPECT_FLOAT_EQ(frame.JointTable[j].Displacements[1][2], -j / 1e3f) << j;
        EXPECT_FLOAT_EQ(frame.JointTable[j].Displacements[2][2], -2 * j / 1e3f) << j;
    }
    ASSERT_EQ(Rows(frame.Reactions), 5);
    const int32_t supported[] = {1, 500, 999, 1000, 1001};
    for (int32_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(frame.Reactions[k].Joint, supported[k - 1]);
        EXPECT_FLOAT_EQ(frame.Reactions[k].Values[1][2], supported[k - 1] / 10.0f);
    }
    EXPECT_FLOAT_EQ(frame.ElementTable[2].EndN[1][1], 11.0f); // torsion T
    EXPECT_FLOAT_EQ(frame.ElementTable[2].EndQ[2][1], 24.0f);
}

TEST_F(ResultsReaderTest, EarthquakeCasesCombineBySignedSrssWhereverTheyStand) {
    // Case 1 is ordinary, cases 2 and 3 are earthquake forms; the combination
    // takes them with factors h = 1, f = 1, g = -1: Sgn(S) sqrt|S| + h c with
    // S = Sgn(f) (f a)^2 + Sgn(g) (g b)^2.
    frame.SetStructureType(2);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 4, 0);
    AddElement(frame, 1, 2);
    SetCasesAndCombos(frame, {"Вертикален товар", "ЗEMETPЪC X", "ЗEMETPЪC Y"}, {{1, 1, -1}});
    ASSERT_TRUE(Read("quake.psk")) << LastMessage();
    auto srss = [](double c, double a, double b) {
        const double s = a * a - b * b;
        return (s < 0 ? -std::sqrt(-s) : std::sqrt(s)) + c;
    };
    const auto& d = frame.JointTable[2].Displacements[4];
    EXPECT_NEAR(d[0], srss(2e-3, 3e-3, 4e-3), 1e-8);
    EXPECT_NEAR(d[2], srss(-2e-3, -3e-3, -4e-3), 1e-8);
    const auto& r = frame.Reactions[1].Values[4];
    EXPECT_NEAR(r[0], srss(0.5, 1.0, 2.0), 1e-5);
    EXPECT_NEAR(r[2], srss(1.0, 2.0, 4.0), 1e-5);
}

// A reaction of 3.0E+38 in the second earthquake form: its square is no
// Single, but the combination sqrt((1 * 3E+38)^2 - (-1 * 4)^2) + 1 * 1 is
// 3E+38 itself. With the factor 1.5 the combination, 4.5E+38, lies beyond
// single precision: the listing is refused and stores nothing.
TEST_F(ResultsReaderTest, CombinationsAreFormedInDoublePrecision) {
    std::string listing = Fixture("quake.psk");
    const std::string reaction = "                 1       1.000     0.000     2.000";
    const std::size_t at = listing.find(reaction);
    ASSERT_NE(at, std::string::npos);
    listing.replace(at, reaction.size(), "                 1       1.000     0.000 3.000E+38");
    for (const auto& [factors, sound] :
         {std::pair{std::vector<float>{1, 1, -1}, true}, {std::vector<float>{1, 1.5f, 0}, false}}) {
        frame.SetStructureType(2);
        AddJoint(frame, 0, 0, kFixed);
        AddJoint(frame, 4, 0);
        AddElement(frame, 1, 2);
        SetCasesAndCombos(frame, {"Вертикален товар", "ЗEMETPЪC X", "ЗEMETPЪC Y"}, {factors});
        std::istringstream in(listing);
        EXPECT_EQ(files::ReadPost(frame, in), sound) << LastMessage();
        if (sound) {
            EXPECT_NEAR(frame.Reactions[1].Values[4][2], 3.0e38, 3.0e38 * 1e-6);
        } else {
            EXPECT_EQ(LastMessage(), "Комбинация 1 дава стойност извън обхвата на числата. "
                                     "Резултатите са невалидни.");
            EXPECT_EQ(Rows(frame.PostCases), 0);
        }
    }
}

TEST_F(ResultsReaderTest, BuildingFrameRowsPerCombinationKind) {
    frame.SetStructureType(3);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 0, 3);
    AddElement(frame, 1, 2);
    SetCasesAndCombos(frame, {"E", "W", "T", "Вертикален товар"},
                      {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 1.35f}});
    ASSERT_TRUE(Read("vnk.p01")) << LastMessage();
    // Six listing cases, then 6 rows of the earthquake combination, 3 of the
    // wind combination and 1 static.
    ASSERT_EQ(Rows(frame.PostCases), 16);
    EXPECT_EQ(frame.PostCases[1].Name, "ЗEMETPЪC - ФOPMA 1");
    EXPECT_EQ(frame.PostCases[7].Name, "Комбинация 1 Sig++ XY");
    EXPECT_EQ(frame.PostCases[12].Name, "Комбинация 1 Tau - XY");
    EXPECT_EQ(frame.PostCases[12].Line, 11);
    EXPECT_EQ(frame.PostCases[13].Name, "Комбинация 2 Sig++ XY");
    EXPECT_EQ(frame.PostCases[16].Name, "Комбинация 3 Sig-    ");
    const ElementRecord& e = frame.ElementTable[1];
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(e.EndM[7 + i][0], 11.0f + i);
        EXPECT_FLOAT_EQ(e.EndM[7 + i][1], (11.0f + i) / 2);
    }
    EXPECT_FLOAT_EQ(e.EndM[13][0], 21.0f);
    EXPECT_FLOAT_EQ(e.EndN[16][0], -135.0f);
    // The solver forms the building frame's combinations: no displacement
    // slots for them.
    EXPECT_EQ(Rows(frame.JointTable[2].Displacements), 6);
    EXPECT_FLOAT_EQ(frame.JointTable[2].Displacements[5][0], 5e-3f);
    // Building-system rows and combination sub-rows take no load case.
    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 3, 3), 0.0f);
    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 8, 4), 0.0f);
    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 7, 4), 0.0f); // line 1 of a building combination
    EXPECT_FLOAT_EQ(files::GetCaseFactor(frame, 6, 6), 1.0f);
}

TEST_F(ResultsReaderTest, CombinationCountThatDiffersIsToldAndLeavesThoseRowsEmpty) {
    PlaneBeam(3);
    ASSERT_TRUE(Read("frame.pra")) << LastMessage();
    EXPECT_EQ(LastMessage(), "Файлът с резултати съдържа 2 комбинации, а моделът - 3. "
                             "Преместванията и реакциите от комбинациите не са образувани.");
    ASSERT_EQ(Rows(frame.PostCases), 4);
    EXPECT_FLOAT_EQ(frame.ElementTable[1].EndM[3][0], 1.1f * -30 + 1.3f * -15);
    EXPECT_EQ(Rows(frame.JointTable[2].Displacements), 2);
    EXPECT_EQ(Rows(frame.Reactions[1].Values), 2);
}

TEST_F(ResultsReaderTest, ListingThatStopsBeforeItsCombinationsSaysSoUnlessTheRunEnded) {
    // frame.pra up to its combination table: the two load cases are whole.
    std::string cut = Fixture("frame.pra");
    cut.erase(cut.rfind("\r\n", cut.find("KOM")) + 2);
    struct Case {
        const char* what;
        std::string listing;
        std::string message;
    };
    const Case cases[] = {
        {"cut", cut,
         "Файлът с резултати свършва преди комбинациите, без реда \"КРАЙ НА ИЗЧИСЛЕНИЯТА\": "
         "решението е прекъснато. Комбинациите не са прочетени."},
        {"ended",
         cut + "\r\n               \xCA\xD0\xC0\xC9 \xCD\xC0 "
               "\xC8\xC7\xD7\xC8\xD1\xCB\xC5\xCD\xC8\xDF\xD2\xC0\r\n",
         "Файлът с резултати съдържа 0 комбинации, а моделът - 2. "
         "Преместванията и реакциите от комбинациите не са образувани."},
    };
    for (const Case& c : cases) {
        frame.SetStructureType(2); // empties the model for the next case
        PlaneBeam();
        std::istringstream in(c.listing);
        ASSERT_TRUE(files::ReadPost(frame, in)) << c.what << ": " << LastMessage();
        EXPECT_EQ(LastMessage(), c.message) << c.what;
        EXPECT_EQ(Rows(frame.PostCases), 2) << c.what;
        EXPECT_EQ(Rows(frame.JointTable[2].Displacements), 2) << c.what;
    }
}

TEST_F(ResultsReaderTest, UntrustworthyListingsStoreNothing) {
    struct Case {
        const char* fixture;
        std::string message;
    };
    const Case cases[] = {
        {"frame_cut.pra", "Файлът с резултати е непълен: в товарно състояние 2 липсват "
                          "премествания на възли. Резултатите са невалидни."},
        {"frame_stars.pra", "Нечислова стойност \"*************\" на ред 22 на файла с "
                            "резултати. Резултатите са невалидни."},
        {"frame_nan.pra", "Нечислова стойност \"NaN\" на ред 62 на файла с резултати. "
                          "Резултатите са невалидни."},
    };
    for (const Case& c : cases) {
        frame.SetStructureType(2); // empties the model for the next case
        PlaneBeam();
        EXPECT_FALSE(Read(c.fixture)) << c.fixture;
        EXPECT_EQ(LastMessage(), c.message) << c.fixture;
        EXPECT_EQ(Rows(frame.PostCases), 0) << c.fixture;
    }
}

TEST_F(ResultsReaderTest, ListingOfAnotherModelIsRefused) {
    PlaneBeam();
    SetCasesAndCombos(frame, {"Вертикален товар"}, {{1.0f}});
    EXPECT_FALSE(Read("frame.pra"));
    EXPECT_EQ(LastMessage(), "Файлът с резултати съдържа 2 товарни състояния, а моделът - 1. "
                             "Резултатите са невалидни.");

    // A rigid zone at the first end of element 1, where the listing prints no
    // moment at the face of a zone.
    PlaneBeam();
    frame.ElementTable[1].Offset = frame.ElementTable[2].Offset;
    ++frame.OffsetTable[frame.ElementTable[2].Offset].Use;
    frame.OffsetTable[frame.ElementTable[2].Offset].DX1 = 0.3f;
    EXPECT_FALSE(Read("frame.pra"));
    EXPECT_NE(LastMessage().find("липсва моментът при коравата зона на елемент 1"),
              std::string::npos)
        << LastMessage();
}

TEST_F(ResultsReaderTest, ListingWithoutCasesGivesItsMessage) {
    PlaneBeam();
    std::istringstream in("\r\n   nothing here\r\n");
    EXPECT_FALSE(files::ReadPost(frame, in));
    EXPECT_EQ(LastMessage(), "Не са намерени товарни състояния.");
}

TEST_F(ResultsReaderTest, ReadResultsFindsTheListingWarnsWhenOlderAndEntersPostStage) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("quarnel_results_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string document = (folder / "beam.dra").string();
    PlaneBeam();

    EXPECT_FALSE(files::ReadResults(frame, "Document", true));
    EXPECT_EQ(LastMessage(), "Файлът с данни не е записан. Запишете и стартирайте анализ.");

    std::ofstream(document) << "document";
    EXPECT_FALSE(files::ReadResults(frame, document, true));
    EXPECT_EQ(LastMessage(), "Файл с резултати не е намерен.");

    const std::string listing = (folder / "beam.pra").string();
    fs::copy_file(files_test::FixturePath("frame.pra"), listing);
    fs::last_write_time(listing, fs::last_write_time(document) - std::chrono::hours(1));
    ASSERT_TRUE(files::ReadResults(frame, document, true));
    EXPECT_EQ(frame.Job(), 1);
    EXPECT_EQ(LastMessage(), "Край четене на файл!");
    bool warned = false;
    for (const std::string& line : sink.list)
        warned = warned || line.find("Файлът с резултати е по-стар от файла с данни. - ") !=
                               std::string::npos;
    EXPECT_TRUE(warned);
    fs::remove_all(folder);
}
