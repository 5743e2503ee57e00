// The model store: defaults of each document kind, the working stage, the
// extents and the support symbols.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/clsFrame.h"
#include "ModelInvariants.h"

using model_test::FrameTest;

namespace {

class StoreTest : public FrameTest {};

TEST_F(StoreTest, NewObjectHasKindZeroWithThePlaneFrameDefaults) {
    EXPECT_EQ(frame.StructureType(), 0);
    EXPECT_EQ(frame.Units, 0);
    ASSERT_EQ(Rows(frame.CaseNames), 1);
    EXPECT_EQ(frame.CaseNames[1], "Вертикален товар");
    ASSERT_EQ(frame.ComboMatrix.size(), 2u);
    ASSERT_EQ(frame.ComboMatrix[1].size(), 2u);
    EXPECT_EQ(frame.ComboMatrix[1][1], 1.0f);
    EXPECT_EQ(Rows(frame.SpringTable), 7);
    EXPECT_EQ(Rows(frame.MaterialTable), 1);
    EXPECT_EQ(Rows(frame.TSectionTable), 1);
    EXPECT_EQ(Rows(frame.SectionTable), 1);
    EXPECT_EQ(Rows(frame.JointTable), 0);
    EXPECT_EQ(Rows(frame.ElementTable), 0);
    EXPECT_EQ(frame.Name, "Модел");
    EXPECT_EQ(frame.UndoKind(), ekDesignMaterials);
}

TEST_F(StoreTest, DefaultRowsAndBuiltInSupports) {
    frame.SetStructureType(1);
    const MaterialRecord& m = frame.MaterialTable[1];
    EXPECT_FLOAT_EQ(m.E, 2.75e7f);
    EXPECT_FLOAT_EQ(m.N, 0.2f);
    EXPECT_FLOAT_EQ(m.A, 0.000012f);
    EXPECT_FLOAT_EQ(m.G, 25);
    const ArbitrarySectionRecord& s = frame.SectionTable[1];
    EXPECT_EQ((std::array<float, 6>{s.I, s.A, s.Aq, s.B, s.H, s.y}),
              (std::array<float, 6>{1, 1, 1, 1, 1, 0.5f}));
    const RcSectionRecord& t = frame.TSectionTable[1];
    EXPECT_EQ((std::array<float, 6>{t.B, t.H, t.Bf1, t.Bf2, t.Hf1, t.Hf2}),
              (std::array<float, 6>{0.25f, 0.5f, 0, 0, 0, 0}));
    // Rows 1..7: restraint patterns X, Y, R, XY, XR, YR, XYR.
    const int pattern[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                               {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (int r = 1; r <= 7; ++r) {
        const SpringRecord& k = frame.SpringTable[r];
        EXPECT_EQ(k.Kx, pattern[r][0] ? -1.0f : 0.0f) << r;
        EXPECT_EQ(k.Ky, pattern[r][1] ? -1.0f : 0.0f) << r;
        EXPECT_EQ(k.Km, pattern[r][2] ? -1.0f : 0.0f) << r;
        EXPECT_EQ(k.Kxy + k.Kxm + k.Kym, 0.0f);
        EXPECT_EQ(k.Use, 0);
    }
}

TEST_F(StoreTest, KindDefaults) {
    frame.SetStructureType(3);
    EXPECT_EQ(frame.CaseNames, (std::vector<std::string>{"", "E", "W", "T", "Вертикален товар"}));
    ASSERT_EQ(frame.ComboMatrix.size(), 5u);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(frame.ComboMatrix[c][1], c == 1 ? 1.0f : 0.0f);
    EXPECT_EQ(frame.Width(), 2);
    EXPECT_EQ(frame.BeamColor, Rgb(100, 100, 100));
    EXPECT_FALSE(frame.FilterAreas);

    frame.SetStructureType(2);
    EXPECT_EQ(frame.CaseNames, (std::vector<std::string>{"", "Вертикален товар"}));
    EXPECT_TRUE(frame.FilterAreas);
    EXPECT_EQ(frame.Width(), 1);
    EXPECT_EQ(frame.BeamColor, Rgb(255, 255, 255));
    const PlateThicknessRecord& row0 = frame.AreaSectionTable[0];
    EXPECT_EQ(row0.BrushColor, Rgb(150, 150, 150));
    EXPECT_EQ(row0.BrushHatch, 8);
    EXPECT_EQ(row0.Hatch, 0);
    EXPECT_EQ(row0.Color, Rgb(150, 150, 150));

    // Only the grillage sets the area filter; a plane frame keeps it.
    frame.SetStructureType(1);
    EXPECT_TRUE(frame.FilterAreas);
    EXPECT_EQ(frame.Width(), 2);
}

TEST_F(StoreTest, SettingTheKindEmptiesTheModelButKeepsTitlesAndLibrarySections) {
    frame.SetStructureType(1);
    frame.Obect = "Жилищна сграда";
    frame.Units = 2;
    frame.SSections().Add();
    frame.JointTable.resize(3);
    frame.JointTable[1].Id = 1;
    frame.JointTable[2].Id = 2;
    frame.UnselJoints = {0, 1, 2};
    frame.SetStructureType(2);
    EXPECT_EQ(Rows(frame.JointTable), 0);
    EXPECT_EQ(Rows(frame.UnselJoints), 0);
    EXPECT_EQ(frame.Obect, "Жилищна сграда");
    EXPECT_EQ(frame.Units, 2);
    EXPECT_EQ(frame.SSections().Count(), 1);
    EXPECT_EQ(frame.Unit(), "tf, m, °C");
}

TEST_F(StoreTest, JobTransitionsRaiseJobChangedFirstAndClearTheStageLeft) {
    std::vector<std::pair<int32_t, int32_t>> seen; // (new job, job when raised)
    frame.JobChanged.Subscribe([&](int32_t j) { seen.emplace_back(j, frame.Job()); });

    frame.SetJob(0);
    EXPECT_TRUE(seen.empty()) << "same stage raises nothing";

    frame.SetJob(2);
    frame.ConcreteTypes.resize(3);
    frame.SteelTypes.resize(2);
    frame.ElementLabels = 4;
    frame.SetJob(0);
    EXPECT_EQ(Rows(frame.ConcreteTypes), 0);
    EXPECT_EQ(Rows(frame.SteelTypes), 0);
    EXPECT_EQ(frame.ElementLabels, 0);

    frame.SetJob(1);
    frame.PostCases.resize(4);
    frame.SetJob(3);
    EXPECT_TRUE(frame.PostCases.empty());
    frame.SteelTypes.resize(3);
    frame.SetJob(0);
    EXPECT_EQ(Rows(frame.SteelTypes), 0);
    EXPECT_EQ(seen,
              (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {0, 2}, {1, 0}, {3, 1}, {0, 3}}));
}

TEST_F(StoreTest, ExtentsWidenTheSeededRectangle) {
    float l = 0, b = 0, r = 0, t = 0;
    frame.Extents(l, b, r, t);
    EXPECT_EQ((std::array<float, 4>{l, b, r, t}), (std::array<float, 4>{0, 0, 0, 0}));
    frame.JointTable.resize(3);
    frame.JointTable[1] = JointRecord{};
    frame.JointTable[1].X = 2;
    frame.JointTable[1].Y = 3;
    frame.JointTable[2].X = -1;
    frame.JointTable[2].Y = 0.5f;
    frame.Extents(l, b, r, t);
    EXPECT_EQ((std::array<float, 4>{l, b, r, t}), (std::array<float, 4>{-1, 0, 2, 3}));
    frame.JointTable.resize(1);
}

TEST_F(StoreTest, SupportSymbolsOfBothKindsAreRead) {
    for (int kind : {1, 2}) {
        frame.SetStructureType(kind);
        ASSERT_EQ(frame.LoadArrowShapes().size(), 4u);
        for (int d = 1; d <= 3; ++d)
            EXPECT_GE(frame.LoadArrowShapes()[d].size(), 2u);
        // The seven built-in kinds and the symbol of the spring supports.
        ASSERT_EQ(frame.SupportShapes().size(), 9u);
        EXPECT_GE(frame.SupportShapes()[clsFrame::SpringSymbol].Points.size(), 2u);
        for (std::size_t k = 1; k <= clsFrame::SpringSymbol; ++k) {
            const SupportShape& s = frame.SupportShapes()[k];
            size_t total = 0;
            for (int32_t c : s.Counts)
                total += c;
            EXPECT_EQ(total, s.Points.size()) << "kind " << kind << " support " << k;
        }
    }
}

class SymbolFileTest : public FrameTest {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("quarnel-symbols-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        clsFrame::SymbolFolder = dir_.string();
    }
    void TearDown() override {
        clsFrame::SymbolFolder.clear();
        std::filesystem::remove_all(dir_);
        FrameTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(SymbolFileTest, CountsLineIsReadInTwoCharacterFields) {
    std::ofstream f(dir_ / "kif.sh", std::ios::binary);
    for (int s = 0; s < 3; ++s)
        f << "A\r\n1\r\n   1   2\r\n   3   4\r\nE\r\n";
    const char* counts[7] = {"0503", "", "05031", "07", "1", "0202", "02"};
    for (const char* c : counts)
        f << "S\r\n0\r\n   5  -6\r\nE\r\n" << c << "\r\n\r\n";
    f.close();
    clsFrame model;
    EXPECT_EQ(model.LoadArrowShapes()[2], (std::vector<std::array<int32_t, 2>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(model.SupportShapes()[1].Points, (std::vector<std::array<int32_t, 2>>{{5, -6}}));
    EXPECT_EQ(model.SupportShapes()[1].Counts, (LongList{5, 3}));
    EXPECT_EQ(model.SupportShapes()[2].Counts, (LongList{0}));
    EXPECT_EQ(model.SupportShapes()[3].Counts, (LongList{5, 3, 0}));
    EXPECT_EQ(model.SupportShapes()[4].Counts, (LongList{7}));
    EXPECT_EQ(model.SupportShapes()[5].Counts, (LongList{0}));
    // A file of the seven kinds only: the springs have no symbol.
    EXPECT_TRUE(model.SupportShapes()[clsFrame::SpringSymbol].Points.empty());
    model_test::ExpectInvariants(model);
}

TEST_F(SymbolFileTest, TheSpringSymbolFollowsTheSevenKinds) {
    const auto write = [&](const char* after) {
        std::ofstream f(dir_ / "kif.sh", std::ios::binary);
        for (int s = 0; s < 3; ++s)
            f << "A\r\n1\r\n   1   2\r\n   3   4\r\nE\r\n";
        for (int k = 0; k < 7; ++k)
            f << "S\r\n0\r\n   5  -6\r\nE\r\n01\r\n\r\n";
        f << after;
    };
    write("SPRING\r\n2\r\n   0   0\r\n   0  18\r\n  -8  18\r\nEND\r\n0201\r\n\r\n");
    clsFrame spring;
    EXPECT_EQ(spring.SupportShapes()[clsFrame::SpringSymbol].Points,
              (std::vector<std::array<int32_t, 2>>{{0, 0}, {0, 18}, {-8, 18}}));
    EXPECT_EQ(spring.SupportShapes()[clsFrame::SpringSymbol].Counts, (LongList{2, 1}));
    // Blank lines after the seven kinds are no symbol, and no fault either.
    write("\r\n\r\n");
    clsFrame blank;
    EXPECT_TRUE(blank.SupportShapes()[clsFrame::SpringSymbol].Points.empty());
    EXPECT_EQ(blank.SupportShapes()[7].Counts, (LongList{1}));
}

// A number of the file beyond a whole number's range ("9e20" fits the four
// columns of a coordinate) refuses the file like a damaged one: no symbol
// is taken, the model is made.
TEST_F(SymbolFileTest, ANumberBeyondAWholeNumberRefusesTheFile) {
    for (const char* point : {"9e20   2", "   1-9e9"}) {
        std::ofstream f(dir_ / "kif.sh", std::ios::binary);
        f << "A\r\n1\r\n" << point << "\r\n   3   4\r\nE\r\n";
        for (int s = 1; s < 3; ++s)
            f << "A\r\n1\r\n   1   2\r\n   3   4\r\nE\r\n";
        for (int k = 0; k < 7; ++k)
            f << "S\r\n0\r\n   5  -6\r\nE\r\n01\r\n\r\n";
        f.close();
        clsFrame model;
        for (int d = 1; d <= 3; ++d)
            EXPECT_TRUE(model.LoadArrowShapes()[d].empty()) << point;
        for (int k = 1; k <= 7; ++k)
            EXPECT_TRUE(model.SupportShapes()[k].Points.empty()) << point;
        model_test::ExpectInvariants(model);
    }
}

TEST_F(SymbolFileTest, MissingFileStillFinishesTheInitialisation) {
    clsFrame model; // no kif.sh in the folder
    EXPECT_EQ(model.Unit(), "kN, m, °C");
    EXPECT_EQ(model.ScaleColors.size(), 11u);
    EXPECT_EQ(model.ScaleColors[9].Color, Rgb(255, 0, 0));
    EXPECT_TRUE(model.ShowColorScale);
    EXPECT_EQ(model.UndoKind(), ekDesignMaterials);
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(model.SupportShapes()[k].Points.empty());
    model_test::ExpectInvariants(model);
}

} // namespace
