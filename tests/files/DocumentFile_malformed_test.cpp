// A malformed or truncated document gives one clear message naming the line
// where reading stopped, and the open document stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "files/DocumentFile.h"
#include "files/DocumentHolder.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

namespace quarnel::files::testing {
namespace {

class MalformedDocument : public ::testing::Test {
protected:
    void SetUp() override {
        doc.Read(Fixture("building.d00")); // the document open before
        before = doc.Write();
        path = std::filesystem::temp_directory_path() /
               ("malformed_" + std::to_string(::getpid()) + ".dra");
    }
    void TearDown() override { std::filesystem::remove(path); }

    // Opens a file of these lines; the open must fail with one error box,
    // the document unchanged. Returns the text of the box.
    std::string OpenFails(const std::vector<std::string>& lines) {
        DeckWriter::WriteBytes(path.string(), Join(lines));
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        EXPECT_FALSE(DocumentFile::Open(path.string(), doc.Parts(), false));
        EXPECT_EQ(sink.errorBoxes.size(), 1u);
        EXPECT_EQ(doc.Write(), before) << "the open document changed";
        return sink.errorBoxes.empty() ? std::string() : sink.errorBoxes.back();
    }

    DocumentHolder doc;
    std::string before;
    std::filesystem::path path;
};

// Cut after every line: only the whole file and the file without its last
// two lines (the section lock and the rounding step) are complete.
TEST_F(MalformedDocument, TruncatedAnywhereIsRefused) {
    for (const char* name : {"portal.dra", "grillage.dsk", "plate.dsk", "building.d00"}) {
        const std::vector<std::string> lines = Lines(Fixture(name));
        for (std::size_t n = 0; n + 2 < lines.size(); ++n) {
            DocumentHolder fresh;
            fresh.Read(Fixture("building.d00"));
            const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(n));
            DeckReader deck(Join(cut));
            try {
                DocumentFile::Read(deck, fresh.Parts(), false);
                ADD_FAILURE() << name << " cut after line " << n << " was read";
            } catch (const DocumentFormatError& e) {
                EXPECT_EQ(e.Number(), 62) << name << " cut after line " << n;
                EXPECT_EQ(e.Line(), static_cast<long>(n));
            }
            EXPECT_EQ(fresh.Write(), before) << name << " cut after line " << n;
        }
    }
    const std::vector<std::string> lines = Lines(Fixture("portal.dra"));
    EXPECT_NE(OpenFails({lines.begin(), lines.end() - 1})
                  .find("след ред " + std::to_string(lines.size() - 1)),
              std::string::npos);
}

// A picture or any other file that is no text: one message that says so,
// not a column of some line of it.
TEST_F(MalformedDocument, AFileThatIsNoTextIsNoDocument) {
    // The signature and header chunk of a PNG file (ISO/IEC 15948, 5.2 and
    // 11.2.2), a 1 x 1 picture.
    const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0";
    const std::string png(header, sizeof header - 1);
    std::vector<std::string> withZero = Lines(Fixture("portal.dra"));
    withZero.at(11).insert(3, 1, '\0');
    for (const std::vector<std::string>& file :
         {std::vector<std::string>{png, "\x90wS\xde", "IDAT"}, withZero,
          std::vector<std::string>{"\x7f" "ELF\x02\x01\x01"}}) {
        const std::string box = OpenFails(file);
        EXPECT_EQ(box, "13: Файлът не е документ на Quarnel.");
    }
}

struct Damage {
    const char* name;
    const char* file;
    std::size_t line;    // 1-based line changed
    const char* text;    // its new text
    const char* message; // what the box says
    long stopLine;       // the line named, 0 when it lies further on
};

class DamagedDocument : public MalformedDocument, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDocument, IsRefusedAtTheLineWhereReadingStopped) {
    const Damage& d = GetParam();
    std::vector<std::string> lines = Lines(Fixture(d.file));
    lines.at(d.line - 1) = d.text;
    const std::string box = OpenFails(lines);
    EXPECT_NE(box.find(d.message), std::string::npos) << box;
    if (d.stopLine > 0) {
        EXPECT_NE(box.find("ред " + std::to_string(d.stopLine) + "."), std::string::npos) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedDocument,
    ::testing::Values(
        Damage{"LetterInJointColumn", "portal.dra", 12, "     3.0x0     4.500",
               "13: Невалидно число в колони 1-10", 12},
        Damage{"LetterInElementColumn", "portal.dra", 24,
               "    2    2    3    2    X    3    1        0.        1.    0",
               "13: Невалидно число в колони 21-25", 24},
        Damage{"LetterInCountsLine", "portal.dra", 9, "    5    4    2    2    3    1    3   2x",
               "колони 36-40", 9},
        Damage{"LetterInLoadValue", "portal.dra", 67, "   -1O.000   -10.000     0.000     0.000",
               "колони 1-10", 67},
        Damage{"ReleaseTypeBeyondAByte", "portal.dra", 24,
               "    2    2    3  300    2    3    1        0.        1.    0",
               "6: Невалиден тип стави", 24},
        Damage{"MoreJointsThanLines", "portal.dra", 9, "    6    4    2    2    3    1    3    2",
               "ред", 0},
        Damage{"MoreElementsThanLines", "portal.dra", 9, "    5    5    2    2    3    1    3    2",
               "ред", 0},
        Damage{"MoreCasesThanFollow", "portal.dra", 9, "    5    4    2    2    3    1    4    2",
               "ред", 0},
        Damage{"NegativeCount", "portal.dra", 9, "    5   -4    2    2    3    1    3    2",
               "Невалиден брой", 9},
        Damage{"LoadOnMissingElement", "portal.dra", 69, "    9", "9: Несъществуващ елемент 9", 69},
        Damage{"LoadOnMissingJoint", "portal.dra", 76, "    7", "9: Несъществуващ възел 7", 76},
        Damage{"AreaOnMissingJoint", "grillage.dsk", 135, "    7", "9: Несъществуващ възел 7", 135},
        Damage{"ThicknessOfMissingArea", "grillage.dsk", 151, "    3", "9: Несъществуваща площ 3",
               151},
        Damage{"BeamOnMissingElement", "grillage.dsk", 158, "    8", "9: Несъществуващ елемент 8",
               158},
        Damage{"LetterInStoreyLinkJoint", "building.d00", 44, "  1  2    2    x",
               "13: Невалидно число в колони 12-16", 44},
        Damage{"LetterInGroupLinkPosition", "building.d00", 47, "  1    16.0x0  2    5    6",
               "13: Невалидно число в колони 4-13", 47},
        Damage{"MoreStoreyLinksThanLines", "building.d00", 43, "  4", "ред", 0},
        Damage{"SeparatorMissing", "portal.dra", 46, "EWT", "Очаква се ред", 46},
        Damage{"VersionLineNoNumber", "portal.dra", 110, "Vx.y", "Невалидно число", 110},
        Damage{"ViewLineNoBoolean", "portal.dra", 149, "Yes", "True или False", 149},
        // The thickness row "0.200  2  255" with its fill code blanked, or
        // with a field missing: not read on into the area list.
        Damage{"HatchBlank", "grillage.dsk", 153, "     0.200          255",
               "дебелина, щриховка и цвят", 153},
        Damage{"HatchRunIntoTheThickness", "grillage.dsk", 153, "     0.200255       255",
               "дебелина, щриховка и цвят", 153},
        Damage{"HatchBeyondAByte", "grillage.dsk", 153, "     0.200 300       255",
               "Невалидна щриховка", 153},
        // 8 in the first column of the concentrated load -2 in the third.
        Damage{"ConcentratedLoadInTwoDirections", "grillage.dsk", 128,
               "     8.000     0.000    -2.000     1.500", "повече от едно направление", 128},
        // The counts line of four joints and elements and no arbitrary
        // section: the material line falls where the RC sections are read.
        Damage{"CountsBelowTheTables", "grillage.dsk", 9,
               "    4    4    1    2    0    0    1    1", "13: Невалидно число в колони 11-20",
               16},
        Damage{"BeamBeyondItsTable", "grillage.dsk", 25,
               "    6    2    5    3    1    2    0        0.        1.    3",
               "9: Несъществуваща греда 3 на елемент 6", 25},
        Damage{"BeamOnAPlaneFrame", "portal.dra", 24,
               "    2    2    3    2    2    3    1        0.        1.    1",
               "9: Несъществуваща греда 1 на елемент 2", 24},
        // 0.1E50 as the area of the arbitrary section.
        Damage{"SectionValueBeyondSinglePrecision", "grillage.dsk", 19,
               "     0.200     0.400     0.200     0.00106700         0.1E50    0.066670",
               "6: Число извън обхвата в колони 46-60", 19},
        Damage{"CountBeyondALong", "portal.dra", 9, "    5    4    2    2    3    1    3 1E12",
               "6: Число извън обхвата в колони 36-40", 9},
        Damage{"LinkJointBlank", "building.d00", 44, "  1  2    2",
               "9: Етаж 1 свързан с несъществуващ възел 0", 44},
        // Joint 1, fixed, also on the spring of row 8.
        Damage{"SupportJointTwice", "portal.dra", 43, "    1", "Възел 1 е повторен", 43},
        // Area 1 without thickness (row 0) and 0.2 thick (row 1): refused at
        // the end of the second list.
        Damage{"AreaInTwoThicknessLists", "grillage.dsk", 151, "    1",
               "Площ 1 е в два списъка с дебелини", 155},
        Damage{"AreaOfTwoCorners", "grillage.dsk", 137, "    0", "Площ 1 с 2 ъгъла", 137}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarnel::files::testing
