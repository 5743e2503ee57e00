// The model block is the input deck of kif and zup: the decks written here
// are read by the solvers' own reader with the values they were given.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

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

// A value that fills its whole field (a huge Aq entered to switch off shear
// deformation, a coordinate of -12345.678) would run into the field before it,
// and the solvers split these lines at blanks: it is written with a blank in
// front, in the same columns, and both readers get the value back.
TEST(SolverDeck, ValuesThatFillTheirFieldReadBackInBothReaders) {
    // Where a value goes in the model, and where the two readers leave it.
    struct Field {
        std::function<void(clsFrame&, float)> set;
        std::function<double(const clsFrame&)> document;
        std::function<double(const SolverModel&)> solver;
        // What the solvers read: the value set, or (material G, which kif does
        // not read) the value of the field in front of it.
        std::optional<double> solverValue = std::nullopt;
    };
    const Field aq{[](clsFrame& f, float v) { f.SectionTable[2].Aq = v; },
                   [](const clsFrame& f) { return f.SectionTable[2].Aq; },
                   [](const SolverModel& m) { return m.sections[4].shearArea; }};
    const Field area{[](clsFrame& f, float v) { f.SectionTable[1].A = v; },
                     [](const clsFrame& f) { return f.SectionTable[1].A; },
                     [](const SolverModel& m) { return m.sections[3].area; }};
    const Field jointY{[](clsFrame& f, float v) { f.JointTable[3].Y = v; },
                       [](const clsFrame& f) { return f.JointTable[3].Y; },
                       [](const SolverModel& m) { return m.joints[2].y; }};
    const Field modulus{[](clsFrame& f, float v) { f.MaterialTable[1].E = v; },
                        [](const clsFrame& f) { return f.MaterialTable[1].E; },
                        [](const SolverModel& m) { return m.materials[0].modulus; }};
    const Field weight{[](clsFrame& f, float v) { f.MaterialTable[2].G = v; },
                       [](const clsFrame& f) { return f.MaterialTable[2].G; },
                       [](const SolverModel& m) { return m.materials[1].expansion; }, 0.000012};
    const Field rcWidth{[](clsFrame& f, float v) { f.TSectionTable[1].B = v; },
                        [](const clsFrame& f) { return f.TSectionTable[1].B; },
                        [](const SolverModel& m) { return m.sections[0].width; }};
    const Field zone{[](clsFrame& f, float v) { f.OffsetTable[1].DX1 = v; },
                     [](const clsFrame& f) { return f.OffsetTable[1].DX1; },
                     [](const SolverModel& m) { return m.rigidZones[0].dxi; }};
    const Field factor{[](clsFrame& f, float v) { f.ComboMatrix[2][1] = v; },
                       [](const clsFrame& f) { return f.ComboMatrix[2][1]; },
                       [](const SolverModel& m) { return m.combinations[0][1]; }};
    struct Case {
        const char* what;
        float value;
        const Field& field;
    };
    const Case cases[] = {
        {"Aq 12345.6 in F12.6", 12345.6f, aq},
        {"Aq 1E+10 in F12.6", 1e10f, aq},
        {"Aq 1.234567E+11 in F12.6 (its bare digits would read as part of A)", 1.234567e11f, aq},
        {"A 123456.7 in F15.8", 123456.7f, area},
        {"A 2.5E+06 in F15.8", 2.5e6f, area},
        {"joint Y -12345.678 in F10.3", -12345.678f, jointY},
        {"material E 1.5E+14 in F15.0", 1.5e14f, modulus},
        {"material G 111.5 in F10.6", 111.5f, weight},
        {"RC section B 123456.7 in F10.3", 123456.7f, rcWidth},
        {"rigid zone DX1 -12345.6 in F10.3", -12345.6f, zone},
        {"combination factor -12345.67 in F10.3", -12345.67f, factor},
    };
    // Six significant digits: what a Single holds of a value written as text.
    const auto near = [](double read, double expected) {
        return std::abs(read - expected) <= 5e-6 * std::abs(expected);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentHolder doc;
        doc.Read(Fixture("portal.dra"));
        const std::vector<std::string> before = Lines(doc.Write());
        c.field.set(*doc.frame, c.value);
        const std::string written = doc.Write();
        const std::vector<std::string> after = Lines(written);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].size(), before[i].size()) << "line " << i + 1 << ": " << after[i];

        DocumentHolder back;
        back.Read(written);
        const double document = c.field.document(*back.frame);
        EXPECT_TRUE(near(document, c.value)) << document;
        const SolverModel m = ReadBySolver(written, false);
        if (m.sections.size() == 5 && m.combinations.size() == 2)
            EXPECT_TRUE(near(c.field.solver(m), c.field.solverValue.value_or(c.value)))
                << c.field.solver(m);
        else
            ADD_FAILURE() << "the solver did not read the deck";
    }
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
