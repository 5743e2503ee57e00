// The reading rules of the model block, and the values the fixed columns
// would lose, on variations of the golden documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "files/DocumentHolder.h"
#include "files/ModelBlockReader.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"
#include "support/RecordingMessageSink.h"

namespace quarnel::files::testing {
namespace {

using quarnel::testing::RecordingMessageSink;

// Lines of a fixture as UTF-8, changed and read back.
class ModelBlockRules : public ::testing::Test {
protected:
    static std::vector<std::string> Utf8Lines(const char* name) {
        std::vector<std::string> lines = Lines(Fixture(name));
        for (std::string& l : lines)
            l = platform::DecodeText(l, platform::CodePage::Windows1251);
        return lines;
    }
    static std::string Bytes(const std::vector<std::string>& utf8) {
        DeckWriter out;
        for (const std::string& l : utf8)
            out.Line(l);
        return out.Bytes();
    }
    void ReadLines(const std::vector<std::string>& utf8) { doc.Read(Bytes(utf8)); }
    // The refusal of a file whose line `n` (1-based) is changed to `text`.
    static DocumentFormatError Refusal(const char* file, std::size_t n, const char* text) {
        std::vector<std::string> lines = Utf8Lines(file);
        lines.at(n - 1) = text;
        try {
            DocumentHolder().Read(Bytes(lines));
        } catch (const DocumentFormatError& e) {
            return e;
        }
        ADD_FAILURE() << file << " line " << n << " \"" << text << "\" was read";
        return DocumentFormatError(0, "", 0);
    }
    bool Reported(const std::string& text) const {
        return std::any_of(sink.list.begin(), sink.list.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The written line `n` (1-based), as UTF-8.
    std::string WrittenLine(std::size_t n) {
        return platform::DecodeText(Lines(doc.Write()).at(n - 1), platform::CodePage::Windows1251);
    }

    RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    DocumentHolder doc;
};

constexpr std::size_t kLibraryLine = 19, kSecondArbitrary = 21, kElement2 = 24, kElement4 = 26;

TEST_F(ModelBlockRules, LibrarySectionWithoutCaptionStaysALibrarySection) {
    std::vector<std::string> lines = Utf8Lines("portal.dra");
    lines[kLibraryLine - 1] = platform::Left(lines[kLibraryLine - 1], 141);
    ReadLines(lines);
    ASSERT_EQ(doc.frame->SSections().Count(), 1);
    EXPECT_EQ(doc.frame->SSections().Row(1).Caption, "");
    EXPECT_EQ(doc.frame->SSections().Row(1).Shape, 'R');
    EXPECT_EQ(doc.frame->ElementTable[2].SecType, 1);
    EXPECT_FALSE(Reported("Невалидно стоманено сечение"));
    EXPECT_EQ(WrittenLine(kLibraryLine), lines[kLibraryLine - 1]);
}

TEST_F(ModelBlockRules, ASectionWithoutAShapeIsWrittenAsAnUnknownShape) {
    ReadLines(Utf8Lines("portal.dra"));
    doc.frame->SSections().Row(1).Shape = 0; // a new, blank row
    const std::string written = WrittenLine(kLibraryLine);
    EXPECT_EQ(written.find('\0'), std::string::npos);
    EXPECT_EQ(platform::Mid(written, 74, 1), "?");
    std::vector<std::string> lines = Utf8Lines("portal.dra");
    lines[kLibraryLine - 1] = written;
    ReadLines(lines);
    ASSERT_EQ(doc.frame->SSections().Count(), 1);
    EXPECT_EQ(doc.frame->SSections().Row(1).Shape, '?');
    EXPECT_EQ(WrittenLine(kLibraryLine), written);
}

TEST_F(ModelBlockRules, SectionLineOfOtherLengthIsAnArbitrarySection) {
    std::vector<std::string> lines = Utf8Lines("portal.dra");
    lines[kLibraryLine - 1] = platform::Left(lines[kLibraryLine - 1], 100);
    ReadLines(lines);
    EXPECT_TRUE(Reported("Невалидно стоманено сечение"));
    EXPECT_EQ(doc.frame->SSections().Count(), 0);
    ASSERT_EQ(Rows(doc.frame->SectionTable), 3);
    EXPECT_FLOAT_EQ(doc.frame->SectionTable[1].A, 0.02f);
}

// Values the fixed form would lose take the exponent form in their columns
// and read back; the solvers' part of each line keeps its width.
TEST_F(ModelBlockRules, SmallSpringsWinklerAndInertiasKeepTheirValues) {
    doc.Read(Fixture("portal.dra"));
    doc.frame->SpringTable[8].Km = 0.4f;
    doc.frame->ElementTable[4].Winkler = 0.3f;
    doc.frame->SectionTable[2].I = 1.234567e-7f;
    const std::string spring = WrittenLine(42), element = WrittenLine(kElement4),
                      section = WrittenLine(kSecondArbitrary);
    EXPECT_EQ(platform::Mid(spring, 21, 10), " 4.000E-01");
    EXPECT_EQ(platform::Mid(element, 36, 10), " 3.000E-01");
    EXPECT_EQ(platform::Mid(section, 31, 15), "    1.23457E-07");
    EXPECT_EQ(platform::Len(spring), 60u);
    EXPECT_EQ(platform::Len(element), 60u);
    EXPECT_EQ(platform::Len(section), 72u);

    DocumentHolder again;
    again.Read(doc.Write());
    EXPECT_FLOAT_EQ(again.frame->SpringTable[8].Km, 0.4f);
    EXPECT_EQ(again.frame->JointTable[5].Support, 8);
    EXPECT_FLOAT_EQ(again.frame->ElementTable[4].Winkler, 0.3f);
    EXPECT_NEAR(again.frame->SectionTable[2].I, 1.234567e-7, 1e-12);
}

// The plate block is read split at blanks: a beam width that would fill its
// ten columns keeps a blank between it and the height, and the flags after it
// stay in their places.
TEST_F(ModelBlockRules, PlateBeamWidthThatFillsItsFieldStaysApartFromTheHeight) {
    doc.Read(Fixture("grillage.dsk"));
    const PlateBeamRecord beam = doc.frame->BeamTable[1];
    doc.frame->BeamTable[1].B = -12345.678f;
    DocumentHolder again;
    again.Read(doc.Write());
    const PlateBeamRecord& read = again.frame->BeamTable[1];
    EXPECT_FLOAT_EQ(read.H, beam.H);
    EXPECT_NEAR(read.B, -12345.678, 0.01);
    EXPECT_EQ(read.Up, beam.Up);
    EXPECT_EQ(read.Color, beam.Color);
    EXPECT_EQ(read.Elements, beam.Elements);
}

struct ElementDamage {
    const char* line;    // element 2 as written
    const char* message; // the report
    int field;           // 0 End1, 1 End2, 2 Type1, 3 Material, 4 section number, 5 Offset
    int32_t stored;
};

TEST_F(ModelBlockRules, ElementValuesOutOfRangeAreReplacedAndReported) {
    for (const ElementDamage& d : {
             ElementDamage{"    2    0    3    2    2    3    1        0.        1.    0",
                           "Несъществуващ първи възел на елемент 2", 0, 1},
             ElementDamage{"    2    2    9    2    2    3    1        0.        1.    0",
                           "Несъществуващ втори възел на елемент 2", 1, 5},
             ElementDamage{"    2    2    3    0    2    3    1        0.        1.    0",
                           "Несъществуващ тип стави на елемент 2", 2, 1},
             ElementDamage{"    2    2    3    7    2    3    1        0.        1.    0",
                           "Несъществуващ тип стави на елемент 2", 2, 3},
             ElementDamage{"    2    2    3    2    5    3    1        0.        1.    0",
                           "Несъществуващ тип материал на елемент 2", 3, 2},
             ElementDamage{"    2    2    3    2    2    9    1        0.        1.    0",
                           "Несъществуващ тип напречно сечение на елемент 2", 4, 5},
             ElementDamage{"    2    2    3    2    2    3    4        0.        1.    0",
                           "Несъществуващ тип БКЗ на елемент 2", 5, 1},
         }) {
        sink.list.clear();
        DocumentHolder one;
        std::vector<std::string> lines = Utf8Lines("portal.dra");
        lines[kElement2 - 1] = d.line;
        one.Read(Bytes(lines));
        EXPECT_TRUE(Reported(d.message)) << d.line;
        const ElementRecord& e = one.frame->ElementTable[2];
        const int32_t section = e.SecType == 0   ? e.Section
                                : e.SecType == 1 ? 2 + e.Section
                                                 : 3 + e.Section;
        const int32_t values[] = {e.End1, e.End2, e.Type1, e.Material, section, e.Offset};
        EXPECT_EQ(values[d.field], d.stored) << d.line;
    }
}

TEST_F(ModelBlockRules, ElementIsStoredUnderItsPositionAndAShortLineHasNoBeam) {
    std::vector<std::string> lines = Utf8Lines("grillage.dsk");
    lines[26 - 1] = "   99    3    6    3    1    3    0        0.        1."; // element 7
    ReadLines(lines);
    EXPECT_EQ(doc.frame->ElementTable[7].End1, 3);
    EXPECT_EQ(doc.frame->ElementTable[7].Beam, 0);
    EXPECT_EQ(doc.frame->ElementTable[7].Id, 7);
}

// The element lines name the beam of each element; the beam's list in the
// plate block must name the same elements, or the file is refused where the
// list ends (element 6 is the one element of beam 1, lines 158-159).
TEST_F(ModelBlockRules, BeamNumbersOfTheElementLinesAndTheBeamListsAgree) {
    struct Case {
        std::size_t line;
        const char* text;
        const char* message;
        long stop;
    };
    for (const Case& c :
         {Case{25, "    6    2    5    3    1    2    0        0.        1.", "греда 1", 159},
          Case{25, "    6    2    5    3    1    2    0        0.        1.    2",
               "Несъществуваща греда 2 на елемент 6", 25},
          Case{158, "    5", "греда 1", 159},
          Case{21, "    2    2    3    3    1    1    0        0.        1.    1", "греда 1",
               159}}) {
        const DocumentFormatError e = Refusal("grillage.dsk", c.line, c.text);
        EXPECT_NE(e.Description().find(c.message), std::string::npos) << e.Description();
        EXPECT_EQ(e.Line(), c.stop) << e.Description();
    }
}

TEST_F(ModelBlockRules, UnitsLineOtherThanTheThreeGivesKilonewtons) {
    std::vector<std::string> lines = Utf8Lines("building.d00");
    lines[7] = "kN, m, C";
    ReadLines(lines);
    EXPECT_TRUE(Reported("Невалидни мерни единици. Приети kN, m, шC."));
    EXPECT_EQ(doc.frame->Units, 1);
}

// A value line whose only non-zero values are -1 among the first three is
// the built-in row of that pattern; any other line (all zero too) is a new
// spring row. A support joint that does not exist is reported and skipped.
TEST_F(ModelBlockRules, SupportLinesByTheirPattern) {
    std::vector<std::string> lines = Utf8Lines("portal.dra");
    const std::vector<std::string> more = {
        "       -1.       -1.        0.        0.        0.        0.",
        "    3",
        "    0",
        "        0.        0.        0.        0.        0.        0.",
        "    2",
        "    9",
        "    0"};
    lines.insert(lines.begin() + 44, more.begin(), more.end()); // before the closing "0"
    ReadLines(lines);
    const clsFrame& f = *doc.frame;
    EXPECT_EQ(f.JointTable[3].Support, 4);
    EXPECT_EQ(f.JointTable[2].Support, 9);
    ASSERT_EQ(Rows(f.SpringTable), 9);
    EXPECT_FLOAT_EQ(f.SpringTable[9].Kx, 0);
    EXPECT_EQ(f.SpringTable[9].Use, 1);
    EXPECT_TRUE(Reported("Несъществуващ възел 9 в списъка с опори."));
}

TEST_F(ModelBlockRules, KindLineOfAnyOtherTextKeepsTheKind) {
    doc.frame->SetStructureType(3);
    std::vector<std::string> lines = Utf8Lines("portal.dra");
    lines[0] = "    7    0    0";
    ReadLines(lines);
    EXPECT_EQ(doc.frame->StructureType(), 3);
    EXPECT_EQ(Rows(doc.frame->JointTable), 5);
    // Read as a building frame: the three building cases come first.
    EXPECT_EQ(doc.frame->CaseNames[4], "Постоянен\t1");
}

TEST_F(ModelBlockRules, InsertRefusesAFileOfTheOtherKind) {
    for (auto [model, file, message] :
         {std::tuple{"grillage.dsk", "portal.dra",
                     "Не може да вмъкнете рамка или ВНК в този файл."},
          std::tuple{"portal.dra", "grillage.dsk",
                     "Не може да вмъкнете гредоскара или плоча в този файл."}}) {
        DocumentHolder one;
        one.Read(Fixture(model));
        const std::string before = one.Write();
        DeckReader deck(Fixture(file));
        EXPECT_FALSE(ModelBlockReader::Read(deck, *one.frame, true, true, true));
        EXPECT_TRUE(Reported(message));
        EXPECT_EQ(one.Write(), before);
    }
}

TEST_F(ModelBlockRules, InsertPutsTheFileLibrarySectionsBehindTheModelsOwn) {
    doc.Read(Fixture("portal.dra"));
    DeckReader deck(Fixture("portal.dra"));
    ASSERT_TRUE(ModelBlockReader::Read(deck, *doc.frame, true, false, true));
    SteelSectionTable& steel = doc.frame->SSections();
    ASSERT_EQ(steel.Count(), 2);
    EXPECT_EQ(doc.frame->ElementTable[2].SecType, 1);
    EXPECT_EQ(doc.frame->ElementTable[2].Section, steel.Row(2).ID);
    EXPECT_EQ(steel.Row(2).Use, 1);
    EXPECT_EQ(steel.Row(1).Use, 0);
    EXPECT_EQ(deck.NextLine(), "V6.6");
}

// Inserted over a model with rows of its own: the file's rigid zone and
// spring come after the model's, and the file's element and joint name
// them; the joints the file overwrites take its loads, not both.
TEST_F(ModelBlockRules, InsertAddsZonesAndSpringsAfterTheModelsOwn) {
    doc.Read(Fixture("portal.dra"));
    const clsFrame& f = *doc.frame;
    const std::size_t loadsOfJoint2 = f.JointTable[2].JLoads.size();
    const int32_t jointLoads = Rows(f.JLoadTable), pointLoads = Rows(f.CLoadTable);
    DeckReader deck(Fixture("portal.dra"));
    ASSERT_TRUE(ModelBlockReader::Read(deck, *doc.frame, true, false, true));
    ASSERT_EQ(Rows(f.OffsetTable), 2);
    EXPECT_EQ(f.ElementTable[2].Offset, 2);
    EXPECT_EQ(f.OffsetTable[1].Use, 0);
    EXPECT_EQ(f.OffsetTable[2].Use, 1);
    ASSERT_EQ(Rows(f.SpringTable), 9);
    EXPECT_EQ(f.JointTable[5].Support, 9);
    EXPECT_EQ(f.SpringTable[8].Use, 0);
    EXPECT_EQ(f.SpringTable[9].Use, 1);
    EXPECT_EQ(f.JointTable[2].JLoads.size(), loadsOfJoint2);
    EXPECT_EQ(Rows(f.JLoadTable), jointLoads);
    EXPECT_EQ(Rows(f.CLoadTable), pointLoads);
    for (int32_t r = 1; r <= Rows(f.JLoadTable); ++r)
        EXPECT_GT(f.JLoadTable[r].Use, 0) << "joint load " << r;
}

// Each non-zero column of a joint-load line is a load of its own; a
// concentrated load takes the direction of its one non-zero column; missing
// factors of a short combination line are 0.
TEST_F(ModelBlockRules, LoadLinesAsTheSettersTakeThem) {
    std::vector<std::string> lines = Utf8Lines("portal.dra");
    lines[75 - 1] = "    12.000     5.000    -2.000";
    lines[90 - 1] = "     0.000     6.000     0.000     2.000";
    lines[109 - 1] = "     1.350";
    ReadLines(lines);
    const clsFrame& f = *doc.frame;
    ASSERT_EQ(Rows(f.JLoadTable), 4);
    for (int32_t t = 1; t <= 3; ++t)
        EXPECT_EQ(f.JLoadTable[t].LoadType, t);
    EXPECT_FLOAT_EQ(f.JLoadTable[3].Q1, -2);
    EXPECT_EQ(f.JointTable[2].JLoads, (LongList{0, 1, 2, 3}));
    EXPECT_EQ(f.CLoadTable[1].LoadType, 2);
    EXPECT_FLOAT_EQ(f.CLoadTable[1].Q1, 6);
    EXPECT_FLOAT_EQ(f.ComboMatrix[1][2], 1.35f);
    EXPECT_FLOAT_EQ(f.ComboMatrix[2][2], 0);
    EXPECT_FLOAT_EQ(f.ComboMatrix[3][2], 0);
}

TEST_F(ModelBlockRules, WithoutReadLoadsTheListsAreReadAndNoLoadApplied) {
    DeckReader deck(Fixture("portal.dra"));
    ASSERT_TRUE(ModelBlockReader::Read(deck, *doc.frame, false, false, false));
    EXPECT_EQ(Rows(doc.frame->DLoadTable), 0);
    EXPECT_EQ(Rows(doc.frame->JLoadTable), 0);
    EXPECT_EQ(Rows(doc.frame->CaseNames), 3);
    EXPECT_EQ(deck.NextLine(), "V6.6");
}

TEST_F(ModelBlockRules, EchoReportsTheProgressInOrder) {
    DeckReader deck(Fixture("building.d00"));
    ASSERT_TRUE(ModelBlockReader::Read(deck, *doc.frame, true, true, false));
    std::vector<std::string> texts;
    for (auto it = sink.list.rbegin(); it != sink.list.rend(); ++it)
        texts.push_back(it->substr(it->find(" - ") + 3));
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Заглавна информация...", "Възли...", "Материали...",
                                        "Напречни сечения...", "Безкрайно корави зони...",
                                        "Елементи...", "Опори...", "Връзки...", "Товари...",
                                        "Комбинации...", "Основната информация е прочетена!"}));
}

// A storey or group link names joints of the model: a joint beyond the table
// or a blank field refuses the line (a link to no joint would tie the storey
// to nothing).
TEST_F(ModelBlockRules, LinkJointsThatDoNotExistAreRefusedWithTheirLine) {
    struct Case {
        std::size_t line;
        const char* text;
        const char* message;
    };
    for (const Case& c :
         {Case{44, "  1  2    2    9", "Етаж 1 свързан с несъществуващ възел 9"},
          Case{44, "  1  2    2", "Етаж 1 свързан с несъществуващ възел 0"},
          Case{47, "  1    16.000  2    8    6", "Връзка 1 зададена на несъществуващ възел 8"}}) {
        const DocumentFormatError e = Refusal("building.d00", c.line, c.text);
        EXPECT_EQ(e.Number(), 9);
        EXPECT_EQ(e.Description(),
                  std::string(c.message) + " - ред " + std::to_string(c.line) + ".");
    }
}

// A model that cannot be written is reported and leaves the file on disk as
// it was, never a half-written document.
TEST_F(ModelBlockRules, AFailedSaveLeavesTheFileAsItWas) {
    doc.Read(Fixture("portal.dra"));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("save_" + std::to_string(::getpid()) + ".dra");
    ASSERT_TRUE(DocumentFile::Save(path.string(), doc.Parts()));
    const std::string saved = doc.Write();
    doc.frame->CaseNames.push_back("Без комбинации"); // a case the combination table lacks
    EXPECT_FALSE(DocumentFile::Save(path.string(), doc.Parts()));
    EXPECT_EQ(sink.errorBoxes.size(), 1u);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()),
              saved);
    std::filesystem::remove(path);
    EXPECT_FALSE(DocumentFile::Save("Document", doc.Parts()));
}

// A whole number keeps its columns: the widest its field holds is written
// there; one wider would push the fields after it out of theirs, so the
// save is refused with the value and the file stays as it was.
TEST_F(ModelBlockRules, AWholeNumberWiderThanItsFieldRefusesTheSave) {
    doc.Read(Fixture("portal.dra"));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("wide_" + std::to_string(::getpid()) + ".dra");
    const std::string before = WrittenLine(kElement2);
    doc.frame->ElementTable[2].Beam = 99999;
    EXPECT_EQ(WrittenLine(kElement2), platform::Left(before, 55) + "99999");
    ASSERT_TRUE(DocumentFile::Save(path.string(), doc.Parts()));
    const std::string saved = doc.Write();

    struct Case {
        const char* what;
        std::function<void(clsFrame&)> widen;
        const char* message;
    };
    for (const Case& c :
         {Case{"a beam number", [](clsFrame& f) { f.ElementTable[2].Beam = 100000; },
               "Числото 100000 не се побира в поле от 5 знака"},
          Case{"a negative one", [](clsFrame& f) { f.ElementTable[2].Beam = -10000; },
               "Числото -10000 не се побира в поле от 5 знака"}}) {
        DocumentHolder wide;
        wide.Read(Fixture("portal.dra"));
        c.widen(*wide.frame);
        sink.errorBoxes.clear();
        EXPECT_FALSE(DocumentFile::Save(path.string(), wide.Parts())) << c.what;
        ASSERT_EQ(sink.errorBoxes.size(), 1u) << c.what;
        EXPECT_NE(sink.errorBoxes[0].find(c.message), std::string::npos) << sink.errorBoxes[0];
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), {}), saved) << c.what;
    }
    std::filesystem::remove(path);
}

// The smallest model block: one joint, one material, no elements.
std::vector<std::string> SmallBlock(const char* kindLine, int cases, int combos,
                                    std::vector<std::string> tail) {
    std::vector<std::string> lines{kindLine,
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "kN, m, шC",
                                   "    1    0    1    0    0    0" + Functions::FL(cases, 5) +
                                       Functions::FL(combos, 5),
                                   "     0.000     0.000",
                                   "      27500000.    0.2000  0.000012 25.000000",
                                   "0",
                                   "$",
                                   "EWT",
                                   "  0",
                                   "  0",
                                   "$"};
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

TEST_F(ModelBlockRules, AFileWithoutCasesOrCombinations) {
    struct Case {
        const char* kind;
        int combos;
        std::vector<std::string> tail;
        std::vector<std::string> names;
    };
    for (const Case& c :
         {Case{"    1    0    0", 1, {"     1.000"}, {"", "Case 1"}},
          Case{"    1    0    1", 1, {"     1.000"}, {"", "E", "W", "T", "Вертикален товар"}},
          Case{"    2    0    0", 0, {}, {"", "Case 1"}}}) {
        DocumentHolder one;
        std::vector<std::string> lines = SmallBlock(c.kind, 0, c.combos, c.tail);
        lines.push_back("V6.6");
        DeckReader deck(Bytes(lines));
        ASSERT_TRUE(ModelBlockReader::Read(deck, *one.frame, true, false, false));
        EXPECT_EQ(one.frame->CaseNames, c.names);
        ASSERT_EQ(Rows(one.frame->ComboMatrix[0]), 1); // one combination, always
        EXPECT_FLOAT_EQ(one.frame->ComboMatrix[1][1], c.combos == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(deck.NextLine(), "V6.6"); // no line is taken for a missing combination
    }
}

} // namespace
} // namespace quarnel::files::testing
