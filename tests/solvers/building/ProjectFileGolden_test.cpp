// The hand-made projects of the project editor, tests/data/project, as the
// building solver reads them: the head, the storeys, the VNK, the groups and
// the wind lines after them.
#include "solvers/building/BuildingTestSupport.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/ReadGroupLinks.h"
#include "solvers/building/ReadModelBuilding.h"

#include <gtest/gtest.h>

#include <sstream>
#include "support/TestPaths.h"

namespace quarnel::solvers::building::testing {
namespace {

std::string Project(const std::string& name) {
    return ReadBytes(std::filesystem::path(quarnel::testing::TestData()) / "project" / name);
}

struct Solver {
    explicit Solver(const std::string& bytes) : deck(bytes) {}
    TemporaryFolder folder;
    std::istringstream in;
    std::ostringstream out, listingFile;
    SolverConsole console{in, out};
    ListingWriter writer{listingFile};
    FieldNotationWriter listing{writer};
    SolverDeck deck;
};

TEST(ProjectFileGolden, TheSolverReadsTheHouseAsItsLayoutSays) {
    const std::string bytes = Project("house.dvk");
    Solver s(bytes);
    // VNK 1 to 3 reach storey 3, VNK 4 storey 2: each has its matrix file.
    WriteProject(s.folder.path(), "house.dvk", bytes, {1, 2, 3}, 3);
    WriteProject(s.folder.path(), "house.dvk", bytes, {4}, 2);
    BuildingRun run(s.console, s.listing, s.deck, (s.folder.path() / "house.dvk").string());
    ReadModelBuilding(run);
    const BuildingModel& m = run.model;
    EXPECT_EQ(m.nst, 3);
    EXPECT_EQ(m.nvnk, 4);
    EXPECT_EQ(m.nwall, 0);
    EXPECT_EQ(m.ngr, 2);
    EXPECT_DOUBLE_EQ(m.emod, 3e7);
    EXPECT_DOUBLE_EQ(m.pois, 0.2);
    EXPECT_DOUBLE_EQ(m.alpha, 1e-5);
    EXPECT_EQ(m.etype, 3); // earthquake and wind
    EXPECT_EQ(m.tflag, 1);
    EXPECT_DOUBLE_EQ(m.c, 1);
    EXPECT_DOUBLE_EQ(m.r, 0.25);
    EXPECT_DOUBLE_EQ(m.kc, 0.27);
    EXPECT_EQ(m.soilGroup, 2);
    EXPECT_EQ(m.nroot, 6);
    EXPECT_DOUBLE_EQ(m.kor, 1);
    EXPECT_DOUBLE_EQ(m.beta0, 2.5);
    EXPECT_DOUBLE_EQ(m.sc, 0.6);
    EXPECT_EQ(m.units.substr(0, 10), "kN, m, deg");
    EXPECT_FALSE(m.imperial);
    const double q[] = {4500, 4300, 3100}, iq[] = {152000, 148000, 99500};
    const double h[] = {3.3, 3.0, 3.0}, t[] = {15, 12.5, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(m.mass[3 * i], q[i]) << i;
        EXPECT_DOUBLE_EQ(m.mass[3 * i + 2], iq[i]) << i;
        EXPECT_DOUBLE_EQ(m.hst[i], h[i]) << i;
        EXPECT_DOUBLE_EQ(m.tst[i], t[i]) << i;
    }
    EXPECT_DOUBLE_EQ(m.ym[1], 6.1);
    EXPECT_EQ(m.vnk[3].vnst, 2);
    EXPECT_DOUBLE_EQ(m.vnk[3].vx, 15);
    EXPECT_DOUBLE_EQ(m.vnk[3].vy, 12.5);
    EXPECT_DOUBLE_EQ(m.vnk[3].valpha, 90);

    run.linkLists.assign(4, {}); // as the group solution sizes them
    const Group first = ReadGroupLinks(run, 1);
    EXPECT_EQ(first.members, (std::vector<int>{1, 2}));
    ASSERT_EQ(first.links.size(), 1u);
    EXPECT_DOUBLE_EQ(first.links[0].c, 50000);
    EXPECT_EQ(first.links[0].count, 3);
    const Group second = ReadGroupLinks(run, 2);
    EXPECT_EQ(second.members, (std::vector<int>{3, 4}));
    ASSERT_EQ(second.links.size(), 2u);
    EXPECT_DOUBLE_EQ(second.links[1].c, 150000);
    EXPECT_EQ(second.neq, 3);
    // Then the wind of storey 1: along X, then along Y.
    SolverDeck::Record wind(s.deck, "вятър, етаж 1");
    const double expected[] = {45, 0, 12.5, 0, 52, -8.25};
    for (double value : expected)
        EXPECT_DOUBLE_EQ(wind.Real(), value);
}

TEST(ProjectFileGolden, TheSolverReadsTheRewrittenOldProject) {
    const std::string bytes = Project("old.expected.dvk");
    Solver s(bytes);
    WriteProject(s.folder.path(), "old.dvk", bytes, {1}, 2);
    WriteProject(s.folder.path(), "old.dvk", bytes, {2}, 1);
    BuildingRun run(s.console, s.listing, s.deck, (s.folder.path() / "old.dvk").string());
    ReadModelBuilding(run);
    EXPECT_EQ(run.model.etype, 1);
    EXPECT_EQ(run.model.tflag, 0);
    EXPECT_EQ(run.model.nroot, 3);
    EXPECT_EQ(run.model.units.substr(0, 10), "tf, m, deg");
    EXPECT_DOUBLE_EQ(run.model.hst[1], 2.8);
    EXPECT_DOUBLE_EQ(run.model.vnk[1].valpha, 90);
}

} // namespace
} // namespace quarnel::solvers::building::testing
