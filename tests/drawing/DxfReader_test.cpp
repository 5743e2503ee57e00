// Reading DXF files for the import: small files written by hand with AutoCAD's
// layout, files written by an independent writer (ezdxf, see
// tests/data/drawing/make_fixtures.py), and malformed files.
#include "drawing/DxfReader.h"

#include "platform/CodePage.h"

#include "DxfText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include "support/TestPaths.h"

using quarnel::drawing::DxfEntity;
using quarnel::drawing::DxfReading;
using quarnel::drawing::ReadDxf;

namespace {

using quarnel::drawing::test::Dxf;

std::string Fixture(const std::string& name) {
    std::ifstream in(quarnel::testing::TestData() + "/drawing/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kLayers = Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"},
                                 {70, "3"},      {0, "LAYER"},  {2, "0"},     {62, "7"},
                                 {0, "LAYER"},   {2, "STRUCTURE"}, {62, "1"}, {0, "LAYER"},
                                 {2, "Axes"},    {62, "5"},     {0, "ENDTAB"}, {0, "ENDSEC"}});

TEST(DxfReader, TheLayerTableAndEveryEntityKindTheImportReads) {
    const std::string file =
        kLayers + Dxf({{0, "SECTION"}, {2, "ENTITIES"},
                       {0, "LINE"},    {8, "STRUCTURE"}, {10, "0"},   {20, "0"},   {30, "0"},
                       {11, "5"},      {21, "0"},       {31, "0"},
                       {0, "POINT"},   {8, "Axes"},     {10, "1.5"}, {20, "2,5"},
                       {0, "LWPOLYLINE"}, {8, "Axes"},  {90, "4"},   {70, "1"},
                       {10, "0"},      {20, "0"},       {10, "2"},   {20, "0"},
                       {10, "2"},      {20, "2"},       {10, "0"},   {20, "2"},
                       {0, "LWPOLYLINE"}, {8, "Axes"},  {70, "129"}, {10, "0"}, {20, "0"},
                       {10, "1"},      {20, "1"},
                       {0, "LWPOLYLINE"}, {8, "Axes"},  {70, "128"}, {10, "0"}, {20, "0"},
                       {10, "1"},      {20, "1"},
                       {0, "CIRCLE"},  {8, "Axes"},     {10, "3"},   {20, "4"},   {40, "0.5"},
                       {0, "TEXT"},    {8, "Axes"},     {10, "1"},   {20, "2"},   {40, "0.2"},
                       {1, "A-A"},     {50, "90"},
                       {0, "ARC"},     {8, "Axes"},     {10, "1"},   {20, "1"},   {40, "1"},
                       {0, "ENDSEC"},  {0, "EOF"}});
    const DxfReading read = ReadDxf(file, false);
    EXPECT_TRUE(read.stopped.empty()) << read.stopped;
    EXPECT_TRUE(read.failures.empty());
    ASSERT_EQ(read.layers.size(), 3u);
    EXPECT_EQ(read.layers[2].name, "Axes");
    EXPECT_EQ(read.layers[2].colour, 5);
    ASSERT_EQ(read.entities.size(), 7u); // the ARC is passed over
    const DxfEntity& line = read.entities[0];
    EXPECT_EQ(line.kind, DxfEntity::Kind::Line);
    EXPECT_EQ(line.layer, "STRUCTURE");
    EXPECT_EQ(line.x, (std::vector<double>{0, 5}));
    EXPECT_EQ(line.y, (std::vector<double>{0, 0}));
    EXPECT_EQ(read.entities[1].kind, DxfEntity::Kind::Point);
    EXPECT_EQ(read.entities[1].y, std::vector<double>{2.5}); // a decimal comma
    const DxfEntity& square = read.entities[2];
    EXPECT_EQ(square.kind, DxfEntity::Kind::Polyline);
    EXPECT_TRUE(square.closed);
    EXPECT_EQ(square.x, (std::vector<double>{0, 2, 2, 0}));
    // 129 is closed with linetype generation; 128 open.
    EXPECT_TRUE(read.entities[3].closed);
    EXPECT_FALSE(read.entities[4].closed);
    EXPECT_EQ(read.entities[5].kind, DxfEntity::Kind::Circle);
    EXPECT_EQ(read.entities[5].radius, 0.5);
    const DxfEntity& text = read.entities[6];
    EXPECT_EQ(text.kind, DxfEntity::Kind::Text);
    EXPECT_EQ(text.text, "A-A");
    EXPECT_EQ(text.rotation, 90);
    EXPECT_EQ(text.x, std::vector<double>{1});
}

TEST(DxfReader, KeywordsCountOnlyAsValuesOfCodeZero) {
    // Texts reading "EOF", "ENDSEC" and "LAYER", and a layer named "LINE",
    // are values of other codes: nothing derails.
    const std::string file =
        Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "LAYER"}, {2, "LINE"}, {0, "ENDSEC"},
             {0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {8, "LINE"}, {10, "0"}, {20, "0"},
             {1, "EOF"},     {0, "TEXT"},     {8, "LINE"}, {10, "1"}, {20, "0"}, {1, "ENDSEC"},
             {0, "TEXT"},    {8, "LINE"},     {10, "2"},  {20, "0"},  {1, "LAYER"},
             {0, "ENDSEC"},  {0, "EOF"}},
            "\n");
    const DxfReading read = ReadDxf(file, false);
    EXPECT_TRUE(read.stopped.empty()) << read.stopped;
    ASSERT_EQ(read.layers.size(), 1u);
    EXPECT_EQ(read.layers[0].name, "LINE");
    ASSERT_EQ(read.entities.size(), 3u);
    EXPECT_EQ(read.entities[0].text, "EOF");
    EXPECT_EQ(read.entities[2].text, "LAYER");
}

TEST(DxfReader, TextsAreWindows1251UnlessUtf8AndEscapesBecomeTheirCharacters) {
    // "РС" in Windows-1251 is D0 D1.
    const std::string file = Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {8, "0"},
                                  {1, "\xD0\xD1 \\U+0410"}, {0, "ENDSEC"}, {0, "EOF"}});
    EXPECT_EQ(ReadDxf(file, false).entities.at(0).text, "РС А");
    const std::string utf8 = Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {8, "0"},
                                  {1, "РС"}, {0, "ENDSEC"}, {0, "EOF"}});
    EXPECT_EQ(ReadDxf(utf8, true).entities.at(0).text, "РС");
}

TEST(DxfReader, FilesOfAnIndependentWriter) {
    // R12, LF ends: the polylines' vertices stand in VERTEX entities.
    const DxfReading r12 = ReadDxf(Fixture("r12_polylines.dxf"), false);
    EXPECT_TRUE(r12.stopped.empty()) << r12.stopped;
    EXPECT_TRUE(r12.failures.empty());
    std::vector<const DxfEntity*> polylines;
    const DxfEntity* text = nullptr;
    for (const DxfEntity& e : r12.entities) {
        if (e.kind == DxfEntity::Kind::Polyline) polylines.push_back(&e);
        if (e.kind == DxfEntity::Kind::Text) text = &e;
    }
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[0]->x, (std::vector<double>{0, 4, 4}));
    EXPECT_EQ(polylines[0]->y, (std::vector<double>{0, 0, 3}));
    EXPECT_FALSE(polylines[0]->closed);
    EXPECT_EQ(polylines[1]->x.size(), 4u);
    EXPECT_TRUE(polylines[1]->closed);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Ос А");
    EXPECT_EQ(text->rotation, 90);

    // R2010 in UTF-8.
    const DxfReading r2010 = ReadDxf(Fixture("r2010_utf8.dxf"), true);
    EXPECT_TRUE(r2010.stopped.empty()) << r2010.stopped;
    bool layer = false;
    for (const auto& entry : r2010.layers)
        layer = layer || (entry.name == "Текст" && entry.colour == 3);
    EXPECT_TRUE(layer);
    int kinds = 0;
    for (const DxfEntity& e : r2010.entities) {
        EXPECT_EQ(e.layer, "Текст");
        if (e.kind == DxfEntity::Kind::Text && e.text == "Сечение 1-1") kinds |= 1;
        if (e.kind == DxfEntity::Kind::Polyline && e.closed && e.x.size() == 3) kinds |= 2;
        if (e.kind == DxfEntity::Kind::Circle && e.radius == 0.5) kinds |= 4;
    }
    EXPECT_EQ(kinds, 7);
}

TEST(DxfReader, MalformedFilesKeepWhatWasRead) {
    // No EOF: the reading stops at the end, the line read before stays.
    const std::string line = Dxf({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
    const std::string head = Dxf({{0, "SECTION"}, {2, "ENTITIES"}});
    const DxfReading cut = ReadDxf(head + line + "  0\r\n", false);
    EXPECT_FALSE(cut.stopped.empty());
    EXPECT_EQ(cut.entities.size(), 1u);
    // A polyline with more X than Y values is left out, the next entity read.
    const DxfReading uneven = ReadDxf(
        head + Dxf({{0, "LWPOLYLINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {10, "1"}}) + line +
            Dxf({{0, "ENDSEC"}, {0, "EOF"}}),
        false);
    EXPECT_TRUE(uneven.refusal.empty()) << uneven.refusal;
    ASSERT_EQ(uneven.failures.size(), 1u);
    EXPECT_EQ(uneven.entities.size(), 1u);
    // A group code that is no number stops the reading.
    const DxfReading code = ReadDxf(head + line + "abc\r\nLINE\r\n", false);
    EXPECT_NE(code.stopped.find("abc"), std::string::npos);
    EXPECT_EQ(code.entities.size(), 1u);
    // Codes without their leading blanks read the same.
    const DxfReading bare = ReadDxf("0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n1\n20\n2\n0\nEOF\n", false);
    EXPECT_TRUE(bare.stopped.empty());
    ASSERT_EQ(bare.entities.size(), 1u);
    EXPECT_EQ(bare.entities[0].x, std::vector<double>{1});
}

// A number value that is no finite number of single precision refuses the
// whole file with its line, whatever entity or layer entry it stands in:
// nothing of the file is taken, the entities before it included.
TEST(DxfReader, AValueThatIsNoFiniteNumberRefusesTheFile) {
    struct Case {
        const char* value;
        const char* error; // the start of the refusal
    };
    const std::string head = Dxf({{0, "SECTION"}, {2, "ENTITIES"}});
    const std::string line = Dxf({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
    for (const Case& c : {Case{"nan", "13: Невалидно число \"nan\""}, Case{"inf", "13: "},
                          Case{"-inf", "13: "}, Case{"infinity", "13: "}, Case{"", "13: "},
                          Case{"  ", "13: "}, Case{"x", "13: "}, Case{"3.2m", "13: "},
                          Case{"1e999", "6: Число извън обхвата \"1e999\""},
                          Case{"-1e39", "6: "}}) {
        // The circle's radius stands on line 26: behind the 2 pairs of the
        // head and the 6 of the line, the value of the circle's fifth pair.
        const std::string file = head + line +
                                 Dxf({{0, "CIRCLE"}, {8, "0"}, {10, "1"}, {20, "1"}, {40, c.value}}) +
                                 Dxf({{0, "ENDSEC"}, {0, "EOF"}});
        const DxfReading read = ReadDxf(file, false);
        EXPECT_EQ(read.refusal.rfind(c.error, 0), 0u) << c.value << ": " << read.refusal;
        EXPECT_NE(read.refusal.find("ред 26."), std::string::npos) << read.refusal;
        EXPECT_TRUE(read.entities.empty()) << c.value;
        EXPECT_TRUE(read.layers.empty()) << c.value;
    }
    // The same in a layer entry's colour: the file is refused there too.
    const DxfReading colour = ReadDxf(
        Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "LAYER"}, {2, "A"}, {62, "nan"}, {0, "EOF"}}), false);
    EXPECT_NE(colour.refusal.find("ред 10."), std::string::npos) << colour.refusal;
    EXPECT_TRUE(colour.layers.empty());
    // A value with a decimal comma and blanks around it is a number.
    const DxfReading comma = ReadDxf(
        head + Dxf({{0, "CIRCLE"}, {8, "0"}, {10, " 1,5 "}, {20, "2"}, {40, "0,25"}, {0, "EOF"}}),
        false);
    EXPECT_TRUE(comma.refusal.empty()) << comma.refusal;
    ASSERT_EQ(comma.entities.size(), 1u);
    EXPECT_EQ(comma.entities[0].x[0], 1.5);
    EXPECT_EQ(comma.entities[0].radius, 0.25);
}

} // namespace
