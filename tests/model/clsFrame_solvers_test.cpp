// The renumbered joints and the cable loads seen by the solvers: the model is
// saved as its document, kif or zup solves it as the analysis run would, and
// the listing is read back into the model.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "files/AnalysisJob.h"
#include "files/DocumentHolder.h"
#include "files/ResultsReader.h"
#include "FrameBuilder.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "solvers/common/SolverSteps.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/SolverTestRun.h"
#include "support/RecordingMessageSink.h"

namespace {

using quarnel::files::testing::DocumentHolder;
namespace solvers = quarnel::solvers;

// Built-in support kinds: 2 Y only, 4 X and Y, 7 every direction.
constexpr int32_t kRoller = 2, kPin = 4, kFixed = 7;

class SolversTest : public ::testing::Test {
protected:
    clsFrame& frame() { return *doc.frame; }

    int32_t Joint(float x, float y, int32_t support = 0) {
        frame().SetJoint(0, x, y);
        const int32_t j = frame().JointCount();
        if (support) {
            frame().QuickSelect(std::to_string(j), 2);
            frame().SetProperty(9, support, true);
        }
        return j;
    }
    // The running section number of arbitrary section row 1: a bar whose
    // shear deformation is negligible.
    int32_t Section(float inertia, float area) {
        frame().AddSection(inertia, area, 1e6f, 0.3f, 1, 0.5f, 0);
        return Rows(frame().TSectionTable) + frame().SSections().Count() +
               Rows(frame().SectionTable);
    }
    // Solves the saved document as the analysis run does; the listing in
    // UTF-8.
    std::string Solve() {
        const bool grillage = frame().StructureType() == 2;
        solvers::testing::TemporaryFolder folder;
        const auto deck = folder.path() / (grillage ? "model.dsk" : "model.dra");
        solvers::testing::WriteBytes(deck, doc.Write());
        std::string answers;
        for (const std::string& line :
             quarnel::files::AnswerLines("{deck}", grillage ? "1.00" : "", Rows(frame().CaseNames)))
            answers += line + "\n";
        const solvers::SolverProgram program =
            grillage ? solvers::ZupProgram() : solvers::KifProgram();
        const auto run =
            solvers::testing::RunSolverOn(program, solvers::SolutionSteps(program), deck, answers);
        EXPECT_EQ(run.status, 0) << run.console;
        listing = run.listing;
        return quarnel::platform::DecodeText(run.listing, quarnel::platform::CodePage::Windows1251);
    }
    // The listing read into the model.
    void Read() {
        std::istringstream in(listing);
        ASSERT_TRUE(quarnel::files::ReadPost(frame(), in)) << sink.list.front();
    }

    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
    DocumentHolder doc;
    std::string listing;
};

// The half band the solver prints.
int HalfBand(const std::string& text) {
    const std::string label = "ПOЛУШИPИHA HA ИBИЦATA = ";
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return -1;
    return std::stoi(text.substr(at + label.size(), 4));
}

TEST_F(SolversTest, ZupSolvesTheRenumberedGrillageWithTheNarrowerBand) {
    // The grid of the renumbering test: rows a (0,0) 1, c (2,0) 2, e (1,1) 3,
    // b (1,0) 4, f (2,1) 5, d (0,1) 6; profile 6, 4, 4, 1, 1, 1 as stored and
    // 3, 4, 3, 3, 2, 1 renumbered from a. Three unknowns a joint: half bands
    // 3 x 6 = 18 and 3 x 4 = 12.
    frame().SetStructureType(2);
    frame().MaterialTable[1].E = 3e7f;
    const int32_t section = Section(0.002f, 0.1f);
    for (const auto& [x, y, support] : std::vector<std::tuple<float, float, int32_t>>{
             {0, 0, kFixed}, {2, 0, kFixed}, {1, 1, 0}, {1, 0, 0}, {2, 1, kFixed}, {0, 1, 0}})
        Joint(x, y, support);
    for (const auto& [a, b] : std::vector<std::pair<int32_t, int32_t>>{
             {1, 4}, {4, 2}, {6, 3}, {3, 5}, {1, 6}, {4, 3}, {2, 5}})
        frame().SetElement(0, a, b, 3, 1, section, 0, 0);
    frame().QuickSelect("3", 2); // e
    frame().SetJLoad(1, 3, -10, false, false);
    frame().DeSelectAll();

    EXPECT_EQ(HalfBand(Solve()), 18);
    Read();
    const float before = frame().JointTable[3].Displacements[1][2];
    frame().SetJob(0);

    LongList bw;
    frame().OptimiseMeshStart(bw);
    frame().OptimiseMeshEnd(bw, 0, true, true);
    ASSERT_EQ(bw, (LongList{0, 3, 4, 3, 3, 2, 1}));
    EXPECT_EQ(HalfBand(Solve()), 12);
    // The loaded joint e is number 5 now, and moves as before.
    Read();
    ASSERT_EQ(frame().JointTable[5].X, 1);
    ASSERT_EQ(frame().JointTable[5].Y, 1);
    EXPECT_NE(before, 0);
    EXPECT_FLOAT_EQ(frame().JointTable[5].Displacements[1][2], before);
}

// A simply supported beam of L = 10 m in two elements, E I = 3e7 x 0.01 =
// 3e5 kNm², carrying the cables of the cases; case 3 is a reference load of
// 10 kN at midspan in the deck's direction 2 (downwards).
class CableBeamTest : public SolversTest {
protected:
    void SetUp() override {
        frame().SetStructureType(1);
        frame().MaterialTable[1].E = 3e7f;
        frame().SetCases({"", "PS straight", "PS draped", "reference"});
        const int32_t section = Section(0.01f, 0.3f);
        Joint(0, 0, kPin);
        Joint(5, 0);
        Joint(10, 0, kRoller);
        frame().SetElement(0, 1, 2, 3, 1, section, 0, 0);
        frame().SetElement(0, 2, 3, 3, 1, section, 0, 0);
        frame().QuickSelect("1", 1);
        frame().SetCLoad(3, 2, 10, 5, false, false);
        frame().DeSelectAll();
    }
    void Cable(int32_t loadCase, const std::vector<std::array<float, 4>>& vertices) {
        model_test::PutCable(frame(), loadCase, vertices, "1-2");
    }
    static constexpr double kL = 10, kEI = 3e5, kP = 1000;
};

TEST_F(CableBeamTest, CablesCarryThemselvesAndBendTheBeamAsTheirForcesSay) {
    // Case 1: a straight cable e = 0.2 below the axis, anchored at the ends
    // with the forces (P, 0) and (-P, 0) on the beam: axial force -P and a
    // constant hogging moment P e = 200, midspan camber
    // M L² / (8 E I) = 200 x 100 / 2.4e6 = 0.0083333 m.
    const double e = 0.2;
    Cable(1, {{0, -0.2f, 1000, 0}, {10, -0.2f, -1000, 0}});
    // Case 2: anchored on the axis, one vertex at midspan f = 0.5 below it:
    // tan a = 0.5 / 5, the anchor forces P (cos a, -sin a) and
    // P (-cos a, -sin a), the deviation force (0, 2 P sin a) upwards. Axial
    // force -P cos a = -995.037, midspan moment P cos a f = 497.519 (also
    // (2 P sin a) L / 4), camber (2 P sin a) L³ / (48 E I) = 0.0138199 m.
    const double f = 0.5, alpha = std::atan(f / 5);
    const float c = static_cast<float>(kP * std::cos(alpha)),
                s = static_cast<float>(kP * std::sin(alpha));
    Cable(2, {{0, 0, c, -s}, {5, -0.5f, 0, 2 * s}, {10, 0, -c, -s}});
    Solve();
    Read();

    // The reference load's midspan deflection, 10 x 1000 / (48 x 3e5) =
    // 0.000694 m, gives the sense of "down" in the listing's V.
    const double down = frame().JointTable[2].Displacements[3][1];
    ASSERT_NEAR(std::fabs(down), 10 * 1000 / (48 * kEI), 1e-6);
    struct Expected {
        int32_t row;
        double axial, moment, camber; // at midspan
    };
    const Expected cases[] = {
        {1, -kP, kP * e, 200 * kL * kL / (8 * kEI)},
        {2, -kP * std::cos(alpha), kP * std::cos(alpha) * f,
         2 * kP * std::sin(alpha) * std::pow(kL, 3) / (48 * kEI)},
    };
    for (const Expected& x : cases) {
        SCOPED_TRACE(x.row);
        // Within the listing's three decimals of forces.
        for (int32_t r = 1; r <= Rows(frame().Reactions); ++r)
            for (float v : frame().Reactions[r].Values[x.row])
                EXPECT_NEAR(v, 0, 2e-3);
        // The ends at midspan: end 2 of element 1, end 1 of element 2 (at the
        // supports the anchor forces act on the element ends themselves).
        for (const auto& [i, end] : {std::pair{1, 1}, std::pair{2, 0}}) {
            EXPECT_NEAR(frame().ElementTable[i].EndN[x.row][end], x.axial, 2e-3);
            EXPECT_NEAR(std::fabs(frame().ElementTable[i].EndM[x.row][end]), x.moment, 2e-3);
        }
        const double v = frame().JointTable[2].Displacements[x.row][1];
        EXPECT_NEAR(std::fabs(v), x.camber, 1e-6);
        EXPECT_LT(v * down, 0) << "the cable lifts the beam";
    }
    // Both cables bend the beam the same way at midspan.
    EXPECT_GT(frame().ElementTable[1].EndM[1][1] * frame().ElementTable[1].EndM[2][1], 0);
}

} // namespace
