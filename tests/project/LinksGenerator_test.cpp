// The storey and group links written into the VNK documents of a project:
// three frames in tests/data/vnklinks and their documents after the
// generator, the links worked out by hand; the meeting points of the cases
// of upright and parallel VNK; the storey of a joint; the failures.

#include "files/DeckDocument.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "project/LinksGenerator.h"
#include "project/VLSLinksRewrite.h"
#include "ProjectFakes.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quarnel::project {
namespace {

std::string Fixture(const std::string& name) {
    return files::ReadWhole(quarnel::testing::TestData() + "/vnklinks/" + name);
}

// Five storeys 3 m high from the level 0. VNK 1 (frame5) along x from the
// origin; VNK 2 (frame3, three storeys, none of its joints at storey 2)
// along y from (3, -2), crossing VNK 1 at (3, 0); VNK 3 (frame5 again)
// along x from (10, 0), in line with VNK 1. Group 1: link 1 ties VNK 1 and
// 2, link 2 VNK 1 and 3, each with 3 unknowns.
class LinksGeneratorTest : public testing::ProjectStoreFixture {
protected:
    void SetUp() override {
        data.FileName = folder.File("house.dvk");
        data.NStoreys = 5;
        data.Storeys.assign(6, StoreyRecord{});
        for (int s = 1; s <= 5; ++s)
            data.Storeys[s].Height = 3, data.Storeys[s].Plate = 1;
        data.NVLS = 3;
        data.VLS = {{}, {5, 0, 0, 0}, {3, 3, -2, 90}, {5, 10, 0, 0}};
        data.NGroups = 1;
        data.Groups.assign(2, GroupRecord{});
        data.Groups[1].LinkCount = 2;
        data.Groups[1].Links = {{}, {1, 2, 50000, 3}, {1, 3, 50000, 3}};
        folder.Write("house.d01", Fixture("frame5.d01"));
        folder.Write("house.d02", Fixture("frame3.d02"));
        folder.Write("house.d03", Fixture("frame5.d01"));
    }

    std::string Document(int vnk) const {
        return files::ReadWhole(folder.File("house.d0" + std::to_string(vnk)));
    }

    bool Generate(float tolerance = 0.1f) {
        LinksGenerator generator(data, outlines, prompter, {});
        return generator.GenerateLinks(tolerance);
    }

    VLSOutlines outlines;
};

TEST_F(LinksGeneratorTest, EveryDocumentGetsItsStoreyAndGroupLinks) {
    ASSERT_FALSE(Generate());
    EXPECT_EQ(Document(1), Fixture("frame5-linked.d01"));
    EXPECT_EQ(Document(2), Fixture("frame3-linked.d02"));
    EXPECT_EQ(Document(3), Fixture("frame5-linked.d03"));
    // The backups keep the documents as they were.
    EXPECT_EQ(files::ReadWhole(folder.File("house.b01")), Fixture("frame5.d01"));
    EXPECT_EQ(files::ReadWhole(folder.File("house.b02")), Fixture("frame3.d02"));
    // VNK 2 ties only two storeys to link 1, so both frames tie two; link
    // 2 ties storeys 1 to 3 of its five-storey frames and keeps its 3.
    EXPECT_EQ(data.Groups[1].Links[1].NX, 2);
    EXPECT_EQ(data.Groups[1].Links[2].NX, 3);
    EXPECT_FALSE(data.Saved);
    EXPECT_TRUE(sink.Listed("Край генериране връзки."));
    EXPECT_TRUE(sink.errorBoxes.empty());
}

TEST_F(LinksGeneratorTest, TheRewrittenDocumentsReadBackWithTheirLinks) {
    ASSERT_FALSE(Generate());
    for (int vnk : {1, 2, 3}) {
        SCOPED_TRACE(vnk);
        files::DeckDocument read;
        read.Read(folder.File("house.d0" + std::to_string(vnk)), false);
        model_test::ExpectInvariants(read.Frame());
    }
    files::DeckDocument read;
    read.Read(folder.File("house.d02"), false);
    const clsFrame& frame = read.Frame();
    ASSERT_EQ(frame.FloorTable.size(), 4u);           // storeys 1 to 3
    EXPECT_EQ(frame.FloorTable[2].Joints.size(), 1u); // storey 2: no joint
    ASSERT_EQ(frame.GroupTable.size(), 2u);
    EXPECT_EQ(frame.GroupTable[1].Number, 1);
    EXPECT_FLOAT_EQ(frame.GroupTable[1].X, 2.0f);
    EXPECT_EQ(frame.GroupTable[1].Joints, (LongList{0, 6, 7}));
}

TEST_F(LinksGeneratorTest, TheToleranceIsAskedForWhenNoneIsGiven) {
    prompter.inputs = {std::nullopt, std::string("-0,1")};
    EXPECT_FALSE(Generate(0));
    EXPECT_EQ(Document(1), Fixture("frame5.d01"));
    EXPECT_FALSE(Generate(0));
    EXPECT_EQ(Document(1), Fixture("frame5-linked.d01"));
    ASSERT_EQ(prompter.inputBoxes.size(), 2u);
    EXPECT_EQ(prompter.inputBoxes[0].title, "Quarnel. Генератор на връзки.");
    EXPECT_EQ(prompter.inputBoxes[0].preset, "0.1");
}

// A failure ends the generator with "failed" and every document as it was,
// byte for byte, with no backup written.
TEST_F(LinksGeneratorTest, AFailureLeavesEveryDocumentAsItWas) {
    struct Case {
        const char* message;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"Невалиден номер на ВНК във група 1, връзка 2",
         [this] { data.Groups[1].Links[2].VLS2 = 4; }},
        {"Невалидна геометрия на ВНК 2 .",
         [this] {
             std::string bytes = Fixture("frame3.d02");
             const std::string element = "    7    4    7";
             bytes.replace(bytes.find(element), element.size(), "    7    4   99");
             folder.Write("house.d02", bytes);
         }},
        {"Номер последен етаж на ВНК 3 по голям от брой етажи.",
         [this] { data.VLS[3].LastStorey = 6; }},
        {"62: ", // a document without its links
         [this] {
             const std::string bytes = Fixture("frame3.d02");
             folder.Write("house.d02", bytes.substr(0, bytes.find("EWT")));
         }},
        {"53: ", [this] { std::filesystem::remove(folder.File("house.d03")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        c.spoil();
        const std::string before[] = {Document(1), Document(2)};
        sink.list.clear();
        EXPECT_TRUE(Generate());
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_TRUE(sink.Listed("Неуспешно генериране на връзки."));
        EXPECT_EQ(Document(1), before[0]);
        EXPECT_EQ(Document(2), before[1]);
        EXPECT_FALSE(std::filesystem::exists(folder.File("house.b01")));
        EXPECT_EQ(data.Groups[1].Links[1].NX, 3);
    }
}

TEST_F(LinksGeneratorTest, TheEmptyFirstRowOfTheLinksTableIsPassedOver) {
    data.Groups[1].LinkCount = 1;
    data.Groups[1].Links = {{}, {0, 0, 0, 0}};
    EXPECT_FALSE(Generate());
    EXPECT_FALSE(sink.Listed("Невалиден номер"));
    EXPECT_NE(Document(1).find("EWT\r\n  5\r\n"), std::string::npos);
}

// Where two VNK meet, from their plan positions, angles (degrees) and
// extents along their axes, against the geometry worked out by hand.
TEST_F(LinksGeneratorTest, MeetingPoints) {
    struct Case {
        const char* what;
        VlsRecord a, b;
        float minA, maxA, minB, maxB;
        double x, y;
    };
    const Case cases[] = {
        {"crossing at right angles", {5, 0, 2, 0}, {5, 3, 0, 90}, 0, 6, 0, 4, 3, 2},
        {"upright crossing one along x", {5, 5, 0, 90}, {5, 0, 2, 0}, 0, 4, 0, 6, 5, 2},
        {"upright and at 45 degrees", {5, 5, 0, 90}, {5, 0, 0, 45}, 0, 4, 0, 6, 5, 5},
        {"crossing at 45 degrees", {5, 0, 1, 0}, {5, 0, 0, 45}, 0, 4, 0, 4, 1, 1},
        {"in line along x", {5, 0, 0, 0}, {5, 6, 0, 0}, 0, 4, 0, 4, 5, 0},
        {"in line, B behind A", {5, 6, 0, 0}, {5, 0, 0, 0}, 0, 4, 0, 4, 5, 0},
        {"in line, facing each other", {5, 0, 0, 180}, {5, 6, 0, 0}, 0, 4, 0, 4, 3, 0},
        {"both upright, B above", {5, 0, 0, 90}, {5, 0, 10, 90}, 0, 4, 0, 4, 0, 7},
        {"both upright, B below", {5, 0, 10, 90}, {5, 0, 0, 90}, 0, 4, 0, 4, 0, 7},
        {"both upright, A pointing down", {5, 0, 4, -90}, {5, 0, 10, 90}, 0, 4, 0, 4, 0, 7},
        {"both upright, A at 270 degrees", {5, 0, 4, 270}, {5, 0, 10, 90}, 0, 4, 0, 4, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data.VLS = {{}, c.a, c.b};
        const LinksGenerator generator(data, outlines, prompter, {});
        const LinksGenerator::Point p =
            generator.MeetingPoint(1, 2, {0, c.minA, c.minB}, {0, c.maxA, c.maxB});
        EXPECT_NEAR(p.X, c.x, 1e-9);
        EXPECT_NEAR(p.Y, c.y, 1e-9);
    }
}

// ---- One frame ----------------------------------------------------------

struct Element {
    int start, end, zone;
};

// A frame document as far as the links generator reads it: one section of
// depth 0.5, rigid zones (dx1, dx2) and the line "$" after the links.
std::string FrameDocument(const std::vector<std::pair<float, float>>& joints,
                          const std::vector<Element>& elements,
                          const std::vector<std::pair<float, float>>& zones = {}) {
    char line[96];
    std::string text = "    1    0    1\r\n\r\n\r\n\r\n\r\n\r\n\r\nkN, m, C\r\n";
    std::snprintf(line, sizeof line, "%5zu%5zu    1    1    0%5zu\r\n", joints.size(),
                  elements.size(), zones.size());
    text += line;
    for (const auto& [x, y] : joints) {
        std::snprintf(line, sizeof line, "%10.3f%10.3f\r\n", x, y);
        text += line;
    }
    text += "      27500000.    0.2000  0.000012 25.000000\r\n";
    text += "     0.250     0.500     0.000     0.000     0.000     0.000\r\n";
    for (const auto& [dx1, dx2] : zones) {
        std::snprintf(line, sizeof line, "%10.3f%10.3f%10.3f\r\n", dx1, 0.0, dx2);
        text += line;
    }
    int n = 0;
    for (const Element& e : elements) {
        std::snprintf(line, sizeof line, "%5d%5d%5d    3    1    1%5d\r\n", ++n, e.start, e.end,
                      e.zone);
        text += line;
    }
    return text + "0\r\n$\r\nEWT\r\n  0\r\n  0\r\n$\r\n";
}

VLSLinksRewrite::Storeys Levels(const std::vector<float>& heights, float tolerance = 0.1f) {
    VLSLinksRewrite::Storeys storeys;
    storeys.Tolerance = tolerance;
    storeys.Levels = {0};
    storeys.Plates = {0};
    for (std::size_t s = 0; s < heights.size(); ++s) {
        storeys.Levels.push_back(storeys.Levels.back() + heights[s]);
        storeys.Plates.push_back(static_cast<std::int32_t>(s + 1)); // plate s on storey s
    }
    return storeys;
}

// The storeys that joint 2 of a column (0, 0) - (0, y) - (0, top) belongs
// to: with the heights, the plates (plate s on storey s) the VNK has
// members on, and whether members were stored at all.
TEST(VLSLinksRewrite, TheStoreyOfAJoint) {
    struct Case {
        const char* what;
        std::vector<float> heights;
        float y;
        std::vector<int> plates; // with members
        bool stored;
        int storey; // 0: no storey joint
    };
    const Case cases[] = {
        {"at a storey found by halving", {3, 3, 3, 3, 3}, 9, {}, false, 3},
        {"between two storeys", {3, 3, 3}, 4.5f, {}, false, 0},
        {"within the tolerance", {3, 3, 3}, 6.08f, {}, false, 2},
        {"halves to even: 2.5 probes storey 2", {1, 1, 0.1f, 0.9f, 1}, 2.05f, {}, false, 2},
        {"no members stored: stays", {3, 0.05f, 3}, 3, {}, false, 2},
        {"no members on its plate: down", {3, 0.05f, 3}, 3, {1, 3}, true, 1},
        {"members on its plate: stays", {3, 0.05f, 3}, 3, {2}, true, 2},
        {"the storey below too far: stays", {3, 0.05f, 3}, 3, {3}, true, 2},
        {"no members on its plate: up", {3, 3, 0.05f, 3}, 6, {3}, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VLSLinksRewrite frame;
        frame.Parse(FrameDocument({{0, 0}, {0, c.y}, {0, 20}}, {{1, 2, 0}, {2, 3, 0}}));
        VLSLinksRewrite::PlateMembers members;
        if (c.stored)
            members = [&](std::int32_t plate) {
                return std::find(c.plates.begin(), c.plates.end(), plate) != c.plates.end();
            };
        const auto last = static_cast<std::int32_t>(c.heights.size());
        ASSERT_EQ(frame.FindStoreyJoints(last, Levels(c.heights), members),
                  VLSLinksRewrite::Fault::None);
        for (std::int32_t s = 1; s <= last; ++s)
            EXPECT_EQ(frame.StoreyJoints(s),
                      s == c.storey ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{})
                << "storey " << s;
    }
}

TEST(VLSLinksRewrite, AJointAtTheFoundationOrOnlyOnABeamIsNoStoreyJoint) {
    VLSLinksRewrite frame;
    // Columns 1-2 and 3-4 from the foundation at -1.5 to storey 1 at 1.5;
    // beams 2-5 and 4-6 at storey 1's level.
    frame.Parse(FrameDocument({{0, -1.5f}, {0, 1.5f}, {6, -1.5f}, {6, 1.5f}, {9, 1.5f}, {7, 1.5f}},
                              {{1, 2, 0}, {3, 4, 0}, {2, 5, 0}, {4, 6, 0}}));
    VLSLinksRewrite::Storeys storeys = Levels({3});
    for (float& level : storeys.Levels)
        level -= 1.5f;
    ASSERT_EQ(frame.FindStoreyJoints(1, storeys, {}), VLSLinksRewrite::Fault::None);
    EXPECT_EQ(frame.StoreyJoints(1), (std::vector<std::int32_t>{2, 4}));
}

// The extent along the frame: the vertical elements' middles (rigid ends
// included) half the depth 0.5 either way.
TEST(VLSLinksRewrite, TheExtentOfTheFrame) {
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    VLSLinksRewrite frame;
    // Element 1 a beam from 2 to 8; columns at 2 and at 8, this one's top
    // end 0.4 further on a rigid zone (middle 8.2); element 4 names a zone
    // the frame does not have.
    frame.Parse(FrameDocument({{2, 0}, {2, 3}, {8, 3}, {8, 0}},
                              {{2, 3, 0}, {1, 2, 0}, {4, 3, 1}, {4, 3, 5}}, {{0, 0.4f}}));
    float min = -1, max = -1;
    frame.Extent(1, min, max);
    EXPECT_FLOAT_EQ(min, 1.75f);
    EXPECT_FLOAT_EQ(max, 8.45f);
    EXPECT_TRUE(sink.Listed("Грешка! Невалидна геометрия за ВНК 1"));
}

} // namespace
} // namespace quarnel::project
