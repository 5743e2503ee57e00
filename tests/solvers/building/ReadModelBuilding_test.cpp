// The project file as the model input reads it: the fixed storey fields with
// their implied decimals, the marks of line 3, the units, and the stops of the
// input with their console messages and exit status.
#include "solvers/building/BuildingTestSupport.h"

#include "platform/CodePage.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/building/ReadModelBuilding.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quarnel::solvers::building::testing {
namespace {

// Line numbers of frames.dvk: 3 the marks, 4 the seismic data, 11 the units,
// 12 and 13 the storeys.
constexpr int kMarksLine = 3;
constexpr int kUnitsLine = 11;
constexpr int kStoreyLine = 12;

BuildingModel Read(const std::string& project) {
    TemporaryFolder folder;
    WriteProject(folder.path(), "frames.dvk", project, {1, 2}, 2);
    std::istringstream in;
    std::ostringstream out, listingFile;
    SolverConsole console(in, out);
    ListingWriter writer(listingFile);
    FieldNotationWriter listing(writer);
    SolverDeck deck(project);
    BuildingRun run(console, listing, deck, (folder.path() / "frames.dvk").string());
    ReadModelBuilding(run);
    return run.model;
}

// A storey line of eight fields of 10 columns.
std::string StoreyLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields)
        line += std::string(10 - field.size(), ' ') + field;
    return line;
}

TEST(ReadModelBuilding, StoreyFieldsWithoutPointHaveImpliedDecimalsBeyondTheMasses) {
    struct Case {
        const char* field;
        double mass;   // the same text in the Q field: a whole number
        double height; // in the height field: two implied decimals
    };
    const Case cases[] = {
        {"3", 3, 0.03},     {"3.0", 3, 3},         {"1234", 1234, 12.34}, {"3.", 3, 3},
        {"-150", -150, -1.5}, {"1 2 3", 123, 1.23}, {"", 0, 0},            {"2.5E1", 25, 25},
    };
    const std::string project = FixtureBytes("frames.dvk");
    for (const Case& c : cases) {
        const BuildingModel model = Read(WithLine(
            project, kStoreyLine, StoreyLine({c.field, c.field, "1", "2", c.field, "3", "4", "5"})));
        EXPECT_DOUBLE_EQ(model.mass[0], c.mass) << c.field;
        EXPECT_DOUBLE_EQ(model.mass[1], c.mass) << c.field;
        EXPECT_DOUBLE_EQ(model.mass[2], c.mass) << c.field; // IQ: whole number too
        EXPECT_DOUBLE_EQ(model.hst[0], c.height) << c.field;
        EXPECT_DOUBLE_EQ(model.xm[0], 0.01) << c.field;
        EXPECT_DOUBLE_EQ(model.ym[0], 0.02) << c.field;
        EXPECT_DOUBLE_EQ(model.bx[0], 0.03) << c.field;
        EXPECT_DOUBLE_EQ(model.by[0], 0.04) << c.field;
        EXPECT_DOUBLE_EQ(model.tst[0], 0.05) << c.field;
    }
}

TEST(ReadModelBuilding, OnlyTheCapitalLettersInTheirColumnsSetTheCases) {
    struct Case {
        std::string marks;
        int etype, tflag, nroot;
    };
    const Case cases[] = {
        {"EWT", 3, 1, 3},
        {"*W*", 2, 0, 0}, // no earthquake: no forms, whatever line 4 says
        {"E**", 1, 0, 3},
        {"**T", 0, 1, 0},
        {"***", 0, 0, 0},
        {"ewt", 0, 0, 0},
        {"TWE", 2, 0, 0},
        {" W", 2, 0, 0},
        {"E", 1, 0, 3},
        {"", 0, 0, 0},
        // The Cyrillic capitals Е and Т (Windows-1251) are not the marks.
        {platform::EncodeText("ЕWТ", platform::CodePage::Windows1251), 2, 0, 0},
    };
    const std::string project = FixtureBytes("frames.dvk");
    for (const Case& c : cases) {
        const BuildingModel model = Read(WithLine(project, kMarksLine, c.marks));
        EXPECT_EQ(model.etype, c.etype) << c.marks;
        EXPECT_EQ(model.tflag, c.tflag) << c.marks;
        EXPECT_EQ(model.nroot, c.nroot) << c.marks;
    }
}

TEST(ReadModelBuilding, ImperialUnitsAreTheOnesInFeet) {
    const std::string project = FixtureBytes("frames.dvk");
    for (const auto& [units, imperial] : {std::pair{"kip, ft, deg", true},
                                          std::pair{"kN, m, deg", false},
                                          std::pair{"tf, m, deg", false}}) {
        const BuildingModel model = Read(WithLine(project, kUnitsLine, units));
        EXPECT_EQ(model.imperial, imperial) << units;
        EXPECT_EQ(model.units, std::string(units) + std::string(25 - std::string(units).size(), ' '));
    }
}

TEST(ReadModelBuilding, CountsAndDataOfTheProject) {
    const BuildingModel model = Read(FixtureBytes("frames.dvk"));
    EXPECT_EQ(model.nst, 2);
    EXPECT_EQ(model.nvnk, 2);
    EXPECT_EQ(model.ndof, 6);
    EXPECT_DOUBLE_EQ(model.g2, 2.4); // 2 (1 + 0.2)
    EXPECT_DOUBLE_EQ(model.crk, 1.0 * 0.15 * 0.25);
    EXPECT_EQ(model.soilGroup, 2);
    EXPECT_DOUBLE_EQ(model.sn, 1.0);
    // Frame VNK 2 written with commas; the values after the angle of frame 1
    // are skipped.
    EXPECT_DOUBLE_EQ(model.vnk[1].vx, 5.0);
    EXPECT_DOUBLE_EQ(model.vnk[1].valpha, 90.0);
    EXPECT_DOUBLE_EQ(model.vnk[0].vy, 4.25);
    // Packed positions of the diagonal terms: i(i-1)/2 + 1.
    EXPECT_EQ(model.diagaddr, (std::vector<long long>{1, 2, 4, 7, 11, 16, 22}));
}

// The stops of the input: each message on the console, exit status 1, the
// listing without an echo.
TEST(ReadModelBuilding, StopsPrintTheirMessageAndEndTheRun) {
    const std::string project = FixtureBytes("frames.dvk");
    const std::string walls = FixtureBytes("walls.dvk");
    struct Case {
        const char* what;
        std::string project;
        std::vector<int> frames;
        int storeys;
        std::string message;
    };
    const Case cases[] = {
        {"101 storeys", WithLine(project, 1, " 101 2 0"), {1, 2}, 2,
         "  Maкcимaлeн бpoй eтaжи e 100!!!\n"},
        {"51 storeys", WithLine(project, 1, " 51 2 0"), {1, 2}, 2,
         "  Maкcимaлeн бpoй eтaжи e 50!!!\n"},
        {"100 VNK", WithLine(project, 1, " 2 100 0"), {1, 2}, 2, "  Maкcимaлeн бpoй BHK e 99!!!\n"},
        {"19 forms", WithLine(project, 4, " 1.0 0.25 0.15 2 19 1.3 1 0.8 2.5 0.4 0.8 1 0"), {1, 2},
         2, "  Maкcимaлeн бpoй фopми e 18!!!\n"},
        {"a wall with a spring in a project with groups",
         WithLine(walls, 2, " 30000000.  0.2  0.00001  1"), {3}, 3,
         "\n Bъвeдeтe вcички BHK-шaиби c пpужини кaтo  BHK-paмки\n"
         "  и ги oпишeтe в KIFZUP  кaтo вepтикaлни кoнзoли!!!\n\n"},
        {"49 storeys with walls", WithLine(walls, 1, " 49 3 2"), {3}, 3,
         "  Maкcимaлeн бpoй eтaжи нa cгpaдa c BHK-шaйби e 48!!!\n"},
        {"no matrix file", project, {1}, 2, " Фaйл frames.k02 нe cъщecтвувa  ! \n"},
        {"another storey count", project, {1, 2}, 3,
         "  * HECЪOTBETCTBИE  БPOЙ ETAЖИ PAMKA - ШAЙБA - BHK   1\n"},
        {"no number", WithLine(project, 4, " 1.0 0.25 x 2 3"), {1, 2}, 2,
         " Невалидно число (сеизмични данни, ред 4 на входния файл)\n"},
        {"a project that ends early", project.substr(0, project.find("  2, 5.0")), {1, 2}, 2,
         " Неочакван край на входния файл (BHK 2, ред 15 на входния файл)\n"},
        {"a VNK above the storeys", WithLine(project, 14, "  3   0.0   4.25   0.0"), {1, 2}, 2,
         "  BHK 1: броят етажи 3 трябва да е от 1 до 2!!!\n"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        const std::string name = c.project == walls ? "walls.dvk" : "frames.dvk";
        WriteProject(folder.path(), name, c.project, c.frames, c.storeys);
        const MezorResult run =
            RunMezor(folder.path(), {name}, "", name.substr(0, name.find('.')) + ".pvk");
        EXPECT_EQ(run.status, 1) << c.what;
        ASSERT_GE(run.console.size(), c.message.size()) << c.what;
        EXPECT_EQ(run.console.substr(run.console.size() - c.message.size()), c.message)
            << c.what << "\n"
            << run.console;
        // The listing holds nothing of the model, and the stop's reason.
        std::string listed;
        for (const char ch : c.message)
            listed += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        EXPECT_EQ(run.listing, ToListingPage(listed)) << c.what;
    }
}

} // namespace
} // namespace quarnel::solvers::building::testing
