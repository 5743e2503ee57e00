// The model block is the input deck of kif and zup: the decks written here
// are read by the solvers' own reader with the values they were given.
#include <gtest/gtest.h>

#include "files/DocumentHolder.h"
#include "solvers/common/SolverModel.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/SolverTestRun.h"

namespace quarnel::files::testing {
namespace {

using namespace quarnel::solvers;

SolverModel ReadBySolver(const std::string& bytes, bool grillage) {
    solvers::testing::TemporaryFolder folder;
    const std::filesystem::path deck = folder.path() / (grillage ? "deck.dsk" : "deck.dra");
    solvers::testing::WriteBytes(deck, bytes);
    SolverModel read;
    SolverSteps steps;
    steps.printElement = [](const SolverModel&, int, SolverConsole&) {};
    steps.solve = [&read](const SolverModel& m, SolverConsole&, ListingWriter&) { read = m; };
    const auto run =
        solvers::testing::RunSolverOn(grillage ? ZupProgram() : KifProgram(), steps, deck,
                                      grillage ? "{deck}\n\n\n0\n" : "{deck}\n\n0\nn\n");
    EXPECT_EQ(run.status, 0) << run.console;
    return read;
}

TEST(SolverDeck, KifReadsThePlaneFrameWithTheValuesTheFixedColumnsWouldLose) {
    DocumentHolder doc;
    doc.Read(Fixture("portal.dra"));
    doc.frame->SpringTable[8].Km = 0.4f;
    doc.frame->ElementTable[4].Winkler = 0.3f;
    doc.frame->SectionTable[2].I = 1.234567e-7f;
    const SolverModel m = ReadBySolver(doc.Write(), false);
    ASSERT_EQ(m.JointCount(), 5);
    ASSERT_EQ(m.ElementCount(), 4);
    EXPECT_EQ(m.tSectionCount, 2);
    ASSERT_EQ(m.sections.size(), 5u);
    // The library section (a solid 100 x 200 mm bar): I = b h³ / 12, A, 5A/6.
    EXPECT_NEAR(m.sections[2].inertia, 0.1 * 0.008 / 12, 1e-11);
    EXPECT_NEAR(m.sections[2].area, 0.02, 1e-9);
    EXPECT_NEAR(m.sections[2].shearArea, 0.02 * 5 / 6, 1e-6);
    EXPECT_NEAR(m.sections[4].inertia, 1.234567e-7, 1e-12);
    EXPECT_EQ(m.elements[1].section, 3);
    EXPECT_EQ(m.elements[1].rigidZone, 1);
    EXPECT_EQ(m.elements[1].release, 2);
    EXPECT_NEAR(m.elements[3].winkler, 0.3, 1e-6);
    bool found = false;
    for (const SpringGroup& g : m.springs) {
        if (g.joints == std::vector<int>{5}) {
            found = true;
            EXPECT_EQ(g.constants[1], kRigidSpring);
            EXPECT_NEAR(g.constants[2], 0.4, 1e-6);
        }
    }
    EXPECT_TRUE(found);
    ASSERT_EQ(m.loadCases.size(), 3u);
    ASSERT_EQ(m.combinations.size(), 2u);
    EXPECT_NEAR(m.combinations[1][0], 1.35, 1e-9);
    EXPECT_NEAR(m.combinations[1][2], 0.9, 1e-9);
    // Case 2: a joint load Fx 12 and the tagged Fy -20; the concentrated Mz 3.5 at 1.
    ASSERT_EQ(m.loadCases[1].jointLoads.size(), 2u);
    EXPECT_NEAR(m.loadCases[1].jointLoads[1].values[1], -20, 1e-9);
    ASSERT_EQ(m.loadCases[1].concentrated.size(), 2u);
    EXPECT_NEAR(m.loadCases[1].concentrated[1].values[2], 3.5, 1e-9);
    EXPECT_EQ(m.loadCases[1].concentrated[1].elements, (std::vector<int>{2, 3}));
    ASSERT_EQ(m.loadCases[2].temperatures.size(), 1u);
    EXPECT_NEAR(m.loadCases[2].temperatures[0].top, 15, 1e-9);
    EXPECT_NEAR(m.loadCases[2].temperatures[0].bottom, -5, 1e-9);
}

TEST(SolverDeck, ZupReadsTheGrillage) {
    DocumentHolder doc;
    doc.Read(Fixture("grillage.dsk"));
    const SolverModel m = ReadBySolver(doc.Write(), true);
    EXPECT_EQ(m.kind, StructureKind::Grillage);
    ASSERT_EQ(m.JointCount(), 6);
    ASSERT_EQ(m.ElementCount(), 7);
    EXPECT_NEAR(m.elements[4].winkler, 8000, 1e-9);
    ASSERT_EQ(m.loadCases.size(), 2u);
    EXPECT_EQ(m.combinations.size(), 1u);
}

} // namespace
} // namespace quarnel::files::testing
