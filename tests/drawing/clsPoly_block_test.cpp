// The collection's block of the document file, against blocks written out
// by hand column for column.
#include "PolyFixtures.h"

#include "files/DeckText.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnel {
namespace {

using drawing::clsPoly;
using drawing::Vertex;

// Lines joined with the file's CR LF.
std::string Block(std::initializer_list<const char*> lines) {
    std::string bytes;
    for (const char* line : lines)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

std::string Saved(const clsPoly& poly) {
    files::DeckWriter out;
    poly.Save(out);
    return out.Bytes();
}

clsPoly ReadBlock(const std::string& bytes, bool outline = false) {
    clsPoly poly;
    poly.Visible = true;
    poly.mOutline = outline;
    files::DeckReader deck(bytes);
    poly.Read(deck);
    EXPECT_TRUE(deck.AtEnd());
    return poly;
}

// Columns: 1-5 n, 6-15 Q (3 decimals); cables 16-25 P0, 26-35 PN (1
// decimal), 36-45 Mu, 46-55 K (5 decimals), 56- the elements; vertex lines
// 1-10 x, 11-20 y (3 decimals).
// clang-format off
//                          1234567890123456789012345678901234567890123456789012345678901
const std::string empty = Block({"    0"});
const std::string threeVertices = Block({
                           "    1",
                           "    2     2.500",
                           "     1.500     2.000",
                           "    -3.250     0.000",
                           "    10.000   100.125"});
const std::string cableWithElements = Block({
                           "    1",
                           "    1     0.000    1500.0       0.0   0.20000   0.005003,4,17",
                           "     0.000     0.000",
                           "    12.000    -0.750"});
const std::string cableWithoutElements = Block({
                           "    1",
                           "    1     0.000     -25.5     100.0   0.10000   0.02000",
                           "     0.000     0.000",
                           "     5.000     1.000"});
// clang-format on

TEST(PolyBlock, HandMadeBlocksReadAndWriteBackByteForByte) {
    for (const std::string* block :
         {&empty, &threeVertices, &cableWithElements, &cableWithoutElements}) {
        SCOPED_TRACE(*block);
        EXPECT_EQ(Saved(ReadBlock(*block)), *block);
    }
}

TEST(PolyBlock, ReadGivesTheFieldsOfEachColumn) {
    clsPoly polygon = ReadBlock(threeVertices);
    ASSERT_EQ(polygon.Count(), 1);
    const drawing::PolyRecord& p = polygon.Unselected()[1];
    EXPECT_EQ(p.Vertices, (std::vector<Vertex>{{1.5f, 2}, {-3.25f, 0}, {10, 100.125f}}));
    EXPECT_EQ(p.Q, 2.5f);
    EXPECT_FALSE(p.Cable);
    EXPECT_FALSE(polygon.Cable);
    EXPECT_EQ(p.Xmin, -3.25f);
    EXPECT_EQ(p.Xmax, 10);
    EXPECT_EQ(p.Ymin, 0);
    EXPECT_EQ(p.Ymax, 100.125f);

    clsPoly cables = ReadBlock(cableWithElements, true);
    const drawing::PolyRecord& c = cables.Unselected()[1];
    EXPECT_TRUE(cables.Cable);
    EXPECT_TRUE(c.Cable);
    EXPECT_EQ(c.P0, 1500);
    EXPECT_EQ(c.PN, 0);
    EXPECT_FLOAT_EQ(c.Mu, 0.2f);
    EXPECT_FLOAT_EQ(c.K, 0.005f);
    EXPECT_EQ(c.Elements, "3,4,17");

    // The header of a cable without elements ends at column 55.
    clsPoly bare = ReadBlock(cableWithoutElements, true);
    EXPECT_TRUE(bare.Unselected()[1].Cable);
    EXPECT_EQ(bare.Unselected()[1].Elements, "");
    EXPECT_EQ(bare.Unselected()[1].PN, 100);
}

TEST(PolyBlock, HeaderOf54CharactersIsNoCable) {
    const std::string block =
        Block({"    1", "    1     3.000    1500.0       0.0   0.20000  0.00500",
               "     0.000     0.000", "     1.000     0.000"});
    clsPoly poly = ReadBlock(block, true);
    EXPECT_FALSE(poly.Cable);
    EXPECT_EQ(poly.CountCables(), 0);
    EXPECT_EQ(poly.Unselected()[1].Q, 3);
    EXPECT_EQ(poly.Unselected()[1].P0, 0);
}

TEST(PolyBlock, ObjectsSelectedWhileHiddenAreSavedAfterTheOthers) {
    clsPoly poly;
    poly.Visible = true;
    testing::AddObject(poly, {{1, 2}, {3, 4}});
    poly.SelectAll();
    testing::AddObject(poly, {{5, 6}});
    poly.Visible = false;
    poly.DeSelectAll(); // refused while hidden: the first object stays selected
    ASSERT_EQ(poly.SelCount(), 1);
    const std::string saved = Saved(poly);
    EXPECT_EQ(saved, Block({"    2", "    0     0.000", "     5.000     6.000", "    1     0.000",
                            "     1.000     2.000", "     3.000     4.000"}));
    clsPoly back = ReadBlock(saved);
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Unselected()[2].Vertices, (std::vector<Vertex>{{1, 2}, {3, 4}}));
}

struct Malformed {
    const char* name;
    std::string bytes;
    int number;       // the reader's error number
    const char* line; // where its message says reading stopped
};

TEST(PolyBlock, MalformedBlocksFailAndLeaveTheCollectionAsItWas) {
    const std::vector<Malformed> cases = {
        {"negative count", Block({"   -1"}), 13, "ред 1."},
        {"count not a number", Block({"two"}), 13, "ред 1."},
        {"count beyond the lines", Block({"    2", "    0     1.000", "     0.000     0.000"}), 62,
         "ред 3."},
        {"huge count", Block({"2000000000", "    0     1.000", "     0.000     0.000"}), 62,
         "ред 3."},
        {"negative vertex index", Block({"    1", "   -3     1.000"}), 13, "ред 2."},
        {"vertex index beyond the lines",
         Block({"    1", "99999     1.000", "     0.000     0.000"}), 62, "ред 3."},
        {"unreadable vertex line",
         Block({"    1", "    1     1.000", "     0.000     0.000", "     1.x00     0.000"}), 13,
         "ред 4."},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        clsPoly poly = ReadBlock(threeVertices);
        const auto before = poly.Unselected();
        files::DeckReader deck(c.bytes);
        try {
            poly.Read(deck);
            ADD_FAILURE() << "read without a failure";
        } catch (const files::DocumentFormatError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_NE(e.Description().find(c.line), std::string::npos) << e.Description();
        }
        EXPECT_EQ(poly.Unselected(), before);
        EXPECT_FALSE(poly.Cable);
    }
}

} // namespace
} // namespace quarnel
