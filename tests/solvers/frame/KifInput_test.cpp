// kif on hand-made decks: the input echo of the listing, the dialogue and its
// answer rules, and the stops on malformed decks.
#include "solvers/common/ListingLine.h"
#include "solvers/common/SolverModel.h"
#include "solvers/frame/KifProgram.h"
#include "solvers/SolverTestRun.h"

#include <gtest/gtest.h>

namespace quarnel::solvers {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::Recorded;
using testing::Recording;
using testing::RunSolverOn;
using testing::TemporaryFolder;

// The listing up to the end of the element table: the input echo.
std::string InputEcho(const std::string& listing) {
    const std::string end = "\r\n\r\n";
    const std::size_t elements =
        listing.find("\xCE\xCF\xC8\xD1\xC0\xCD\xC8\xC5 HA E"); // "OПИCAHИE HA E"
    if (elements == std::string::npos) return listing;
    const std::size_t table = listing.find(end, listing.find(end, elements) + 4);
    return table == std::string::npos ? listing : listing.substr(0, table + 2);
}

TEST(KifInput, PortalFrameEchoMatchesTheHandCheckedListing) {
    TemporaryFolder folder;
    const auto deck = folder.path() / "portal.dra";
    std::filesystem::copy_file(Fixture("portal.dra"), deck);
    const auto run = RunSolverOn(KifProgram(), testing::NoSolution(), deck, "{deck}\n\n\n\nn\n");
    ASSERT_EQ(run.status, 0) << run.console;
    const std::string echo = InputEcho(run.listing);
    const std::string golden = ReadBytes(Fixture("portal.echo"));
    ASSERT_FALSE(golden.empty());
    if (echo != golden) testing::WriteBytes("/tmp/portal.echo.actual", echo);
    EXPECT_EQ(echo, golden);
}

} // namespace
} // namespace quarnel::solvers

namespace quarnel::solvers {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The portal deck with one line replaced (1-based), or cut after a line.
std::string PortalWith(int line, const std::string& replacement) {
    const std::string deck = ReadBytes(Fixture("portal.dra"));
    std::string out;
    int number = 1;
    for (std::size_t start = 0; start < deck.size(); ++number) {
        const std::size_t end = deck.find("\r\n", start);
        out += number == line ? replacement : deck.substr(start, end - start);
        out += "\r\n";
        start = end + 2;
    }
    return out;
}

std::string PortalCutAfter(int line) {
    const std::string deck = ReadBytes(Fixture("portal.dra"));
    std::size_t at = 0;
    for (int n = 0; n < line; ++n)
        at = deck.find("\r\n", at) + 2;
    return deck.substr(0, at);
}

testing::SolverRunResult RunDeck(const TemporaryFolder& folder, const std::string& bytes,
                                 const std::string& answers, const SolverSteps& steps,
                                 const SolverProgram& program = KifProgram()) {
    const auto deck = folder.path() / "model.dra";
    testing::WriteBytes(deck, bytes);
    return RunSolverOn(program, steps, deck, answers);
}

TEST(KifDialogue, ConfirmationAndNewDataAnswers) {
    struct Case {
        const char* answers;
        int status;
        int namePrompts; // " Имe нa фaйл c вxoдни дaнни: " written
        int models;      // models solved
    };
    const Case cases[] = {
        {"{deck}\n\n\nn\n", 0, 1, 1},
        {"{deck}\r\n\r\n\r\nn\r\n", 0, 1, 1}, // CR LF answers
        {"{deck}\nд\n\nn\n", 0, 1, 1},
        {"{deck}\nY\n\nn\n", 0, 1, 1},
        {"{deck}\nн\n{deck}\n\n\nn\n", 0, 2, 1},
        {"{deck}\nn\n{deck}\n1\n\nn\n", 0, 2, 1},
        {"missing.dra\n\n{deck}\n\n\nn\n", 0, 2, 1},
        // A blank (the answer files of a building project) ends the run too.
        {"{deck}\n\n\n y\n", 0, 1, 1},
        {"{deck}\n\n\nд\n{deck}\n\n\nn\n", 0, 2, 2},
        {"{deck}\n\n\n\n", 0, 1, 1}, // an empty line answers no
        // End of the answers while a question waits.
        {"{deck}\n", 1, 1, 0},
        {"{deck}\n\n", 1, 1, 0},
        {"{deck}\n\n\n", 1, 1, 1},
        {"", 1, 1, 0},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        Recorded recorded;
        const auto run =
            RunDeck(folder, ReadBytes(Fixture("portal.dra")), c.answers, Recording(recorded));
        EXPECT_EQ(run.status, c.status) << c.answers << run.console;
        EXPECT_EQ(Count(run.console, " Имe нa фaйл c вxoдни дaнни: "),
                  static_cast<std::size_t>(c.namePrompts))
            << c.answers;
        EXPECT_EQ(recorded.solved, c.models) << c.answers;
        if (c.status == 0) {
            EXPECT_NE(run.console.find("2010"), std::string::npos);
        } else {
            EXPECT_NE(run.console.find("*****"), std::string::npos) << run.console;
        }
    }
}

TEST(KifDialogue, MissingFileIsNamedAndAskedAgain) {
    TemporaryFolder folder;
    Recorded recorded;
    const auto run = RunDeck(folder, ReadBytes(Fixture("portal.dra")),
                             "nothing.dra\n\n{deck}\n\n\nn\n", Recording(recorded));
    EXPECT_NE(run.console.find(" He cъщecтвувa фaйл nothing.dra"), std::string::npos);
    EXPECT_NE(run.console.find(" Имe нa изxoдeн фaйл: model.pra"), std::string::npos);
    EXPECT_EQ(run.status, 0);
}

TEST(KifDialogue, LongNamesAreReadWhole) {
    TemporaryFolder folder;
    const auto deep = folder.path() / std::string(90, 'd') / "v1.2";
    std::filesystem::create_directories(deep);
    const auto deck = deep / "frame.dra";
    std::filesystem::copy_file(Fixture("portal.dra"), deck);
    Recorded recorded;
    const auto run = RunSolverOn(KifProgram(), Recording(recorded), folder.path() / "x.dra",
                                 deck.string() + "\n\n\nn\n");
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(recorded.solved, 1);
    EXPECT_TRUE(std::filesystem::exists(deep / "frame.pra"));
    EXPECT_EQ(ReadBytes(deck), ReadBytes(Fixture("portal.dra"))); // the deck is untouched
}

TEST(KifDialogue, ElementStiffnessQuestion) {
    struct Case {
        const char* answers; // after the name and its confirmation
        std::vector<int> printed;
    };
    const Case cases[] = {
        {"\n", {}},
        {"0\n", {}},
        {"3\n0\n", {3}},
        {"  2\n1\n\n", {2, 1}},
        {"4\n9\n-1\nab\n2\n0\n", {2}}, // outside 1..3 or no number: asked again
        {"1234\n\n", {}},              // columns 1-3 only: 123 is outside 1..3
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        Recorded recorded;
        const auto run =
            RunDeck(folder, ReadBytes(Fixture("portal.dra")),
                    std::string("{deck}\n\n") + c.answers + "n\n", Recording(recorded));
        EXPECT_EQ(run.status, 0) << c.answers << run.console;
        EXPECT_EQ(recorded.printed, c.printed) << c.answers;
    }
}

TEST(KifDialogue, RouteOfABuildingFrame) {
    struct Case {
        const char* answer;
        BuildingRoute route;
        std::size_t prompts;
    };
    const Case cases[] = {{"1\n", BuildingRoute::Stiffness, 1},
                          {"2\n", BuildingRoute::FinalForces, 1},
                          {"3\n\nx\n2\n", BuildingRoute::FinalForces, 4}};
    // A building frame: route flag, storeys and group links between the "$" lines.
    std::string deck = PortalWith(1, "    1    0    1");
    const std::string links = "\r\n  0\r\n  0\r\n$\r\n";
    deck.replace(deck.find(links), links.size(),
                 "\r\n  1\r\n  1  2  2  3\r\n  1\r\n  1     3.000  1    3\r\n$\r\n");
    // Combinations of a building frame: earthquake, wind, temperature first.
    deck.replace(deck.rfind("     1.000"), 10, "     0.000     0.000     0.000     1.000");
    for (const Case& c : cases) {
        TemporaryFolder folder;
        Recorded recorded;
        const auto run = RunDeck(folder, deck, std::string("{deck}\n\n") + c.answer + "\nn\n",
                                 Recording(recorded));
        ASSERT_EQ(run.status, 0) << run.console;
        EXPECT_EQ(recorded.model.route, c.route);
        EXPECT_EQ(Count(run.console, " Избepeтe мapшpут: "), c.prompts);
        ASSERT_EQ(recorded.model.storeys.size(), 1u);
        EXPECT_EQ(recorded.model.storeys[0].joints, (std::vector<int>{2, 3}));
        ASSERT_EQ(recorded.model.groupLinks.size(), 1u);
        EXPECT_EQ(recorded.model.groupLinks[0].joints, (std::vector<int>{3}));
    }
}

TEST(KifInput, ReadsSupportsLoadsAndCombinations) {
    TemporaryFolder folder;
    Recorded recorded;
    const auto run =
        RunDeck(folder, ReadBytes(Fixture("portal.dra")), "{deck}\n\n\nn\n", Recording(recorded));
    ASSERT_EQ(run.status, 0) << run.console;
    const SolverModel& model = recorded.model;
    // Built-in rows with joints: 4 (X and Y fixed) and 7 (all fixed).
    ASSERT_EQ(model.springs.size(), 7u);
    EXPECT_EQ(model.springs[3].joints, std::vector<int>{4});
    EXPECT_EQ(model.springs[3].constants[0], kRigidSpring);
    EXPECT_EQ(model.springs[3].constants[2], 0.0);
    EXPECT_EQ(model.springs[6].joints, std::vector<int>{1});
    ASSERT_EQ(model.loadCases.size(), 2u);
    EXPECT_EQ(model.loadCases[0].distributed[1].size(), 1u);
    EXPECT_EQ(model.loadCases[0].distributed[1][0].q1, -20.0);
    EXPECT_EQ(model.loadCases[0].distributed[1][0].elements, std::vector<int>{2});
    EXPECT_EQ(model.loadCases[1].jointLoads[0].values[0], 10.0);
    EXPECT_EQ(model.combinations, (std::vector<std::vector<double>>{{1.0, 1.0}}));
    EXPECT_NEAR(model.Section(1).inertia, 0.3 * 0.125 / 12, 1e-15);
}

// An all-zero user spring row, as the document writer writes it, keeps the
// rows after it.
TEST(KifInput, AllZeroSpringRowDoesNotEndTheSpringBlock) {
    std::string deck = ReadBytes(Fixture("portal.dra"));
    const std::string end = "    1\r\n    0\r\n0\r\n$";
    deck.replace(
        deck.find(end), end.size(),
        "    1\r\n    0\r\n"
        "        0.        0.        0.        0.        0.        0.\r\n    3\r\n    0\r\n"
        "     1000.        0.        0.        0.        0.        0.\r\n    2\r\n    0\r\n"
        "0\r\n$");
    TemporaryFolder folder;
    Recorded recorded;
    const auto run = RunDeck(folder, deck, "{deck}\n\n\nn\n", Recording(recorded));
    ASSERT_EQ(run.status, 0) << run.console;
    ASSERT_EQ(recorded.model.springs.size(), 8u);
    EXPECT_EQ(recorded.model.springs[7].constants[0], 1000.0);
    EXPECT_EQ(recorded.model.springs[7].joints, std::vector<int>{2});
    EXPECT_EQ(recorded.model.loadCases.size(), 2u);
}

TEST(KifInput, DeckWithLfLineEndsReadsAlike) {
    std::string deck = ReadBytes(Fixture("portal.dra"));
    std::erase(deck, '\r');
    TemporaryFolder folder;
    Recorded recorded;
    const auto run = RunDeck(folder, deck, "{deck}\n\n\nn\n", Recording(recorded));
    ASSERT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(recorded.model.loadCases.size(), 2u);
    EXPECT_EQ(recorded.model.elements[2].winkler, 5000.0);
}

TEST(KifInput, MalformedDecksStopWithAMessage) {
    struct Case {
        const char* what;
        std::string deck;
        const char* message;
    };
    const Case cases[] = {
        {"empty deck", "", "Неочакван край"},
        {"cut in the joints", PortalCutAfter(10), "Неочакван край"},
        {"cut in the elements", PortalCutAfter(19), "Неочакван край"},
        {"cut in a load case", PortalCutAfter(45), "Неочакван край"},
        {"cut before the combinations", PortalCutAfter(60), "Неочакван край"},
        {"kind", PortalWith(1, "    3    0    0"), "вид на конструкцията"},
        {"letters in a count", PortalWith(9, "    4    x    1    1    1    1    2    1"),
         "Невалидно цяло число"},
        {"letters in a joint", PortalWith(11, "     0.000     O.000"), "Невалидно число"},
        {"letters in an element column", PortalWith(18, "    1    1    2    3    1    l    0"),
         "Невалидно цяло число"},
        {"letters in a spring", PortalWith(21, "       -1.       abc"), "Невалидно число"},
        {"letters in a load", PortalWith(47, "   -20.000   -2O.000"), "Невалидно число"},
        {"joints past 500", PortalWith(9, "  501    3    1    1    1    1    2    1"), "500"},
        {"elements past 999", PortalWith(9, "    4 1000    1    1    1    1    2    1"), "999"},
        {"materials past 10", PortalWith(9, "    4    3   11    1    1    1    2    1"), "10"},
        {"sections past 100", PortalWith(9, "    4    3    1   60   41    1    2    1"), "100"},
        {"sections past a byte", PortalWith(9, "    4    3    1  128    0    1    2    1"), "127"},
        {"rigid zones past 50", PortalWith(9, "    4    3    1    1    1   51    2    1"), "50"},
        {"load cases past 20", PortalWith(9, "    4    3    1    1    1    1   21    1"), "20"},
        {"combinations past 127", PortalWith(9, "    4    3    1    1    1    1    2  128"), "127"},
        {"negative count", PortalWith(9, "    4   -3    1    1    1    1    2    1"),
         "Отрицателен"},
        {"no joints", PortalWith(9, "    0    3    1    1    1    1    2    1"), "възли"},
        {"no load cases", PortalWith(9, "    4    3    1    1    1    1    0    1"),
         "***** Бpoй cъcтoяния = 0 !"},
        {"element joint past the joints", PortalWith(18, "    1    1    5    3    1    1    0"),
         "Несъществуващ втори възел 5"},
        {"element joint 0", PortalWith(18, "    1    0    2    3    1    1    0"),
         "Несъществуващ първи възел 0"},
        {"release type 4", PortalWith(18, "    1    1    2    4    1    1    0"),
         "Несъществуващ тип стави 4"},
        {"material 2", PortalWith(18, "    1    1    2    3    2    1    0"),
         "Несъществуващ тип материал 2"},
        {"section 3", PortalWith(18, "    1    1    2    3    1    3    0"),
         "Несъществуващ тип напречно сечение 3"},
        {"rigid zone 2", PortalWith(18, "    1    1    2    3    1    1    2"),
         "Несъществуващ тип БКЗ 2"},
        {"zero length", PortalWith(18, "    1    1    1    3    1    1    0"), "нулева дължина"},
        {"spring joint 9", PortalWith(28, "    9"), "Несъществуващ възел 9"},
        {"load joint 5", PortalWith(55, "    5"), "Несъществуващ възел 5"},
        {"load element 4", PortalWith(48, "    4"), "Несъществуващ елемент 4"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        Recorded recorded;
        const auto run = RunDeck(folder, c.deck, "{deck}\n\n\n\n\n\nn\n", Recording(recorded));
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.console.find("*****"), std::string::npos) << c.what << run.console;
        EXPECT_NE(run.console.find(c.message), std::string::npos) << c.what << run.console;
        EXPECT_EQ(recorded.solved, 0) << c.what;
    }
}

// 500 joints, one element from the first to the last: HalfBand 1500, BandSize
// 1500·1500 − 1500·1499/2 = 1 125 750 values, more than kif's 80 000.
std::string WideBandDeck(int joints) {
    std::string deck = "    1    0    0\r\n";
    for (int t = 0; t < 7; ++t)
        deck += "title\r\n";
    deck += std::to_string(joints) + " 2 1 0 1 0 1 0\r\n";
    for (int j = 0; j < joints; ++j)
        deck += std::to_string(j) + " 0\r\n";
    deck += "30000000. 0.2 0.00001\r\n0.3 0.5 0.25 0.003125 0.15 0.125\r\n";
    deck += "    1    1    2    3    1    1    0\r\n";
    deck += "    2    2" +
            std::string(std::to_string(joints).size() < 5 ? 5 - std::to_string(joints).size() : 0,
                        ' ') +
            std::to_string(joints) + "    3    1    1    0\r\n";
    return deck;
}

TEST(KifInput, BandThatDoesNotFitStops) {
    TemporaryFolder folder;
    Recorded recorded;
    const auto run = RunDeck(folder, WideBandDeck(500), "{deck}\n\n\nn\n", Recording(recorded));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(recorded.solved, 0);
    EXPECT_NE(run.console.find(" ***** Paзмepът нa [ K ] e пo-гoлям oт   80000"), std::string::npos)
        << run.console;
    // Listing: the size, then the first element with the largest difference.
    const std::string size =
        ToListingPage("***** PAЗMEPЪT HA MATPИЦATA HA KOPABИHA E ПO-ГOЛЯM OT ");
    EXPECT_NE(run.listing.find(std::string(15, ' ') + size + " 80000\r\n\r\n"), std::string::npos);
    const std::string element =
        std::string(15, ' ') + ToListingPage("EЛEMEHT:") + "   2     " + ToListingPage("BЪЗЛИ:") +
        "   2 500     " + ToListingPage("MAKCИMAЛHA PAЗЛИKA MEЖДУ HOMEPATA:") + " 498\r\n\r\n";
    EXPECT_NE(run.listing.find(element), std::string::npos);
    // No element stiffness question once the band does not fit.
    EXPECT_EQ(run.console.find("Maтpицa нa кopaвинa"), std::string::npos);
}

TEST(KifInput, BandOfExactlyTheWorkArrayFits) {
    // 200 joints, largest difference 199: Neq 600, HalfBand 600,
    // BandSize 600·600 − 600·599/2 = 180 300.
    SolverProgram program = KifProgram();
    program.workArraySize = 180300;
    program.maxJoints = 200;
    std::string deck = WideBandDeck(200);
    deck.replace(deck.find("    1    1    2"), 15, "    1    1  200");
    deck += "0\r\n$\r\n$\r\ncase\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    TemporaryFolder folder;
    Recorded recorded;
    auto run = RunDeck(folder, deck, "{deck}\n\n\nn\n", Recording(recorded), program);
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_EQ(recorded.solved, 1);
    program.workArraySize = 180299;
    run = RunDeck(folder, deck, "{deck}\n\n\nn\n", Recording(recorded), program);
    EXPECT_EQ(run.status, 1);
}

} // namespace
} // namespace quarnel::solvers
