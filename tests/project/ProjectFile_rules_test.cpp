// The reader's and the writer's rules, each on a small edit of the hand-made
// house.dvk: the switches of line 3, the units line, the shear wall's size on
// long VNK lines, the temperature lines, the tail parts, the plate factors,
// the single incomplete group, the loads written only when switched on, the
// modulus rounded to a whole and the decimal point under a comma locale.
#include "model/ErrorMessageText.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include "support/BulgarianLocale.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>

namespace quarnel::project::testing {
namespace {

// Line numbers (from 1) of house.dvk.
constexpr int kSwitches = 3, kUnits = 11, kFirstStorey = 12, kFirstVls = 15, kFirstGroup = 19;
constexpr int kFirstWind = 24, kFirstTemperature = 27, kPlateCount = 30, kFoundation = 34;
constexpr int kColumns = 36;

std::vector<std::string> House() {
    return Lines(Golden("house.dvk"));
}

// The data is taken by value: a caller can pass in values that stood before reading, to see which
// of them the file replaces, and gets the changed copy back. Without a second argument the reading
// starts from a fresh ProjectData.
ProjectData Parse(const std::vector<std::string>& lines, ProjectData data = {}) {
    ParseProject(Joined(lines), data);
    return data;
}

TEST(ProjectFileRules, EachSwitchIsOnWhenItsLetterStandsAnywhereInLineThree) {
    struct Case {
        const char* line;
        bool e, w, t;
    };
    // "T W E" shows that neither place nor order matters, and "ewt" that small letters switch
    // nothing on.
    const Case cases[] = {
        {"EWT", true, true, true},    {"***", false, false, false}, {"E**", true, false, false},
        {"*W*", false, true, false},  {"**T", false, false, true},  {"T W E", true, true, true},
        {"   E", true, false, false}, {"ewt", false, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = House();
        lines[kSwitches - 1] = c.line;
        // Without W and T the file holds neither wind nor temperature lines.
        std::vector<std::string> file(lines.begin(), lines.begin() + kFirstWind - 1);
        if (c.w) file.insert(file.end(), lines.begin() + kFirstWind - 1, lines.begin() + kFirstTemperature - 1);
        if (c.t) file.insert(file.end(), lines.begin() + kFirstTemperature - 1, lines.begin() + kPlateCount - 1);
        file.insert(file.end(), lines.begin() + kPlateCount - 1, lines.end());
        const ProjectData d = Parse(file);
        EXPECT_EQ(d.EarthquakeOn, c.e) << c.line;
        EXPECT_EQ(d.WindOn, c.w) << c.line;
        EXPECT_EQ(d.TemperatureOn, c.t) << c.line;
        // A reader that consumed load lines for a switch that is off, or skipped them for one that
        // is on, would take some other line for the plate count and miss the 12.
        EXPECT_EQ(d.NPlates, 12) << c.line << ": the tail is found after the loads";
    }
}

// Blanks, letter case and even a trailing blank count in the comparison. A line that does not
// match is no error; the units held before reading simply stay.
TEST(ProjectFileRules, TheUnitsLineIsComparedWhole) {
    struct Case {
        const char* line;
        std::int32_t units;
    };
    // Read into data whose Units is 2: a line that is none of the three keeps it.
    const Case cases[] = {{"kN, m, deg", 1},  {"tf, m, deg", 2},  {"kip, ft, deg", 3},
                          {"kN,m,deg", 2},    {" kN, m, deg", 2}, {"KN, M, DEG", 2},
                          {"kip, ft, deg ", 2}, {"", 2}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = House();
        lines[kUnits - 1] = c.line;
        ProjectData start;
        start.Units = 2;
        EXPECT_EQ(Parse(lines, start).Units, c.units) << '"' << c.line << '"';
    }
}

TEST(ProjectFileRules, AShearWallsSizeIsReadOnlyFromLinesLongerThan54Characters) {
    std::vector<std::string> lines = House();
    const std::string full = lines[kFirstVls - 1]; // B 0.250, L 6.000
    // The cut to 54 characters below tests the exact limit only while the full line has 55, one
    // more than the limit.
    ASSERT_EQ(full.size(), 55u);
    struct Case {
        std::string line;
        float b, l;
    };
    const Case cases[] = {
        {full, 0.25f, 6},
        {full.substr(0, 54), 0, 0},          // L's last digit gone: neither is read
        {full + "   ", 0.25f, 6},             // blanks after it change nothing
        {full.substr(0, 35), 0, 0},           // a line of the oldest files
    };
    for (const Case& c : cases) {
        lines[kFirstVls - 1] = c.line;
        const ProjectData d = Parse(lines);
        EXPECT_FLOAT_EQ(d.VLS[1].B, c.b) << c.line.size();
        EXPECT_FLOAT_EQ(d.VLS[1].L, c.l) << c.line.size();
        EXPECT_FLOAT_EQ(d.VLS[1].Angle, 0) << c.line.size();
    }
}

TEST(ProjectFileRules, TemperaturesComeFromTheTemperatureLinesNotFromTheStoreyLines) {
    // Index 70 is column 71. std::string::replace throws when the start lies beyond the end of the
    // string, so the storey line must have at least 70 characters.
    std::vector<std::string> lines = House();
    // Columns 71-80 of storey 1 say 99; its temperature line says 15.
    lines[kFirstStorey - 1].replace(70, 10, "    99.000");
    lines[kFirstTemperature - 1 + 2] = "  -7.5";
    const ProjectData d = Parse(lines);
    EXPECT_FLOAT_EQ(d.Storeys[1].Temperature, 15);
    EXPECT_FLOAT_EQ(d.Storeys[3].Temperature, -7.5f);
}

TEST(ProjectFileRules, EachTailPartIsReadOnlyWhenTheFileGoesOn) {
    const std::vector<std::string> lines = House();
    const ProjectData fresh;
    struct Case {
        int lines; // the file ends after this line
        bool plates, level, cases;
    };
    const Case cases[] = {
        {kPlateCount - 1, false, false, false},
        {kFoundation, true, false, false},
        {kColumns, true, true, false},
        {static_cast<int>(lines.size()), true, true, true},
    };
    for (const Case& c : cases) {
        const ProjectData d = Parse({lines.begin(), lines.begin() + c.lines});
        EXPECT_EQ(d.NPlates, c.plates ? 12 : fresh.NPlates) << c.lines;
        EXPECT_EQ(d.Storeys[3].Plate, c.plates ? 12 : 0) << c.lines;
        EXPECT_EQ(d.Foundation, c.plates) << c.lines;
        EXPECT_FLOAT_EQ(d.Level, c.level ? -1.5f : 0) << c.lines;
        EXPECT_EQ(d.NColumns, c.level ? 24 : 0) << c.lines;
        // Slot 0 of Cases is unused, so the house's six entries count as 5 cases; a new project
        // has 4 cases and 2 combinations, which stay when the last part is absent.
        EXPECT_EQ(d.CaseCount(), c.cases ? 5 : 4) << c.lines;
        EXPECT_EQ(d.ComboCount(), c.cases ? 3 : 2) << c.lines;
    }
}

TEST(ProjectFileRules, PlateTypesAddedByTheFileGetTheFactorOne) {
    // A new window holds factors for 9 plates; one of them changed is kept.
    ProjectData start;
    start.PlateFactors[4] = 0.8f;
    const ProjectData d = Parse(House(), start);
    // Twelve plates and the unused slot 0 make 13. Growing from 9 plates must fill slots 10 to 12
    // with 1 and leave the 0.8 in slot 4 alone.
    ASSERT_EQ(d.PlateFactors.size(), 13u);
    for (int i = 1; i <= 12; ++i)
        EXPECT_FLOAT_EQ(d.PlateFactors[i], i == 4 ? 0.8f : 1.f) << i;
    // Into a new window: all twelve are 1.
    const ProjectData fresh = Parse(House());
    for (int i = 1; i <= 12; ++i)
        EXPECT_FLOAT_EQ(fresh.PlateFactors[i], 1.f) << i;
}

TEST(ProjectFileRules, ASingleGroupWithoutACompleteLinkIsNotWritten) {
    struct Case {
        const char* name;
        std::vector<GroupRecord> groups;
        std::int32_t written;
    };
    // Links are numbered from 1 like the groups. A new GroupRecord already holds slot 0, so the
    // push_back below lands in Links[1], the slot the later variants overwrite.
    GroupRecord none;
    GroupRecord open;
    open.LinkCount = 1;
    open.Links.push_back({1, 0, 1000, 1});
    GroupRecord openFirst = open;
    openFirst.Links[1] = {0, 2, 1000, 1};
    GroupRecord whole = open;
    whole.VLSCount = 2;
    whole.Links[1] = {1, 2, 1000, 1};
    // Each list opens with {} for the unused slot 0. A link is incomplete when either wall number
    // is 0. Only a lone group is dropped for lacking a whole link: with two groups, the one
    // without links still counts and is written.
    const Case cases[] = {
        {"one group without links", {{}, none}, 0},
        {"one link to VNK 0", {{}, open}, 0},
        {"one link from VNK 0", {{}, openFirst}, 0},
        {"one whole link", {{}, whole}, 1},
        {"two groups, one without links", {{}, whole, none}, 2},
        {"no groups", {{}}, 0},
    };
    for (const Case& c : cases) {
        ProjectData data = Parse(House());
        data.Groups = c.groups;
        data.NGroups = 7; // the count comes from the array
        // This call replaces the planted 7 with the number of groups to write, so it has to come
        // before ComposeProject.
        DropIncompleteGroup(data);
        EXPECT_EQ(data.NGroups, c.written) << c.name;
        const std::vector<std::string> lines = Lines(ComposeProject(data));
        // The three material fields fill columns 1 to 30; the group count is right-aligned in the
        // five after them.
        EXPECT_EQ(lines[1].substr(30), "    " + std::to_string(c.written)) << c.name;
        int groupLines = 0;
        // A group takes one heading line and one line for each link. Slot 0 is recognised by its
        // address and skipped. For a whole group plus one without links this gives 2 + 1 = 3
        // lines, so the first wind line is expected at index 18 + 3 = 21; for a dropped group, at
        // index 18.
        for (const GroupRecord& g : c.groups)
            if (&g != &c.groups[0]) groupLines += 1 + g.LinkCount;
        // After the VNK lines come the group lines, then the first wind line.
        const std::size_t wind = kFirstGroup - 1 + (c.written ? groupLines : 0);
        EXPECT_EQ(lines[wind], House()[kFirstWind - 1]) << c.name;
    }
}

TEST(ProjectFileRules, WindAndTemperatureLinesAreWrittenOnlyWhenSwitchedOn) {
    const std::vector<std::string> house = House();
    for (int w = 0; w < 2; ++w)
        for (int t = 0; t < 2; ++t) {
            ProjectData data = Parse(house);
            // The loads read from the house stay in the data; only the flags change, so the flags
            // alone must decide what is written.
            data.WindOn = w;
            data.TemperatureOn = t;
            const std::vector<std::string> lines = Lines(ComposeProject(data));
            std::vector<std::string> expected(house.begin(), house.begin() + kFirstWind - 1);
            expected[kSwitches - 1] = std::string("E") + (w ? "W" : "*") + (t ? "T" : "*");
            if (w) expected.insert(expected.end(), house.begin() + kFirstWind - 1, house.begin() + kFirstTemperature - 1);
            if (t) expected.insert(expected.end(), house.begin() + kFirstTemperature - 1, house.begin() + kPlateCount - 1);
            expected.insert(expected.end(), house.begin() + kPlateCount - 1, house.end());
            EXPECT_EQ(lines, expected) << "W " << w << ", T " << t;
        }
}

TEST(ProjectFileRules, TheMaterialTextsAreWrittenInTheirFields) {
    struct Case {
        const char* e;
        const char* ni;
        const char* alfa;
        const char* line;
    };
    // The texts are converted when written, not copied: leading blanks, a decimal comma, a missing
    // leading zero and exponents are all accepted. The modulus becomes a whole number, the second
    // value gets three decimals and the third seven, each right-aligned in ten columns.
    const Case cases[] = {
        {" 27500000", " 0.20", "0.0000120", "  27500000     0.200 0.0000120    2"},
        {"27500000.5", "0,2", "1.2E-05", "  27500000     0.200 0.0000120    2"}, // half to even
        {"27500001.5", ".25", "0.0000125", "  27500002     0.250 0.0000125    2"},
        {"2.1E8", "0.3", "0.00001", " 210000000     0.300 0.0000100    2"},
    };
    for (const Case& c : cases) {
        ProjectData data = Parse(House());
        data.ElasticityText = c.e;
        data.PoissonText = c.ni;
        data.ExpansionText = c.alfa;
        EXPECT_EQ(Lines(ComposeProject(data))[1], c.line) << c.e;
    }
    ProjectData huge = Parse(House());
    // 1E20 written as a whole number has 21 digits, far more than the ten columns of the field.
    huge.ElasticityText = "1E20";
    EXPECT_THROW(ComposeProject(huge), ProgramError);
}

TEST(ProjectFileRules, AValueItsFieldCannotHoldIsRefusedRatherThanWrittenAsMarks) {
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> set;
    };
    // NStoreys is raised without enlarging Storeys, so the refusal has to come from the count's
    // own field, before the storey records are walked.
    const Case cases[] = {
        {"a level of 1E30 in 6 columns", [](ProjectData& d) { d.Level = 1e30f; }},
        {"Beta 0 of -2E20 in 6 columns", [](ProjectData& d) { d.Beta0 = -2e20f; }},
        {"100000 storeys in 5 columns", [](ProjectData& d) { d.NStoreys = 100000; }},
        {"1000 links of a VNK in 3 columns", [](ProjectData& d) { d.Groups[1].Links[1].VLS1 = 1000; }},
        {"a modulus of 1E12 in 10 columns", [](ProjectData& d) { d.ElasticityText = "1E12"; }},
    };
    for (const Case& c : cases) {
        // Parsed anew for each case, so that one bad value cannot cause the throw expected of the
        // next.
        ProjectData data = Parse(House());
        c.set(data);
        EXPECT_THROW(ComposeProject(data), ProgramError) << c.name;
    }
    // The widest values that fit are written.
    ProjectData data = Parse(House());
    data.Level = -99.5f;
    // As a plain decimal this value needs 39 digits, so the ten-column field falls back to an
    // exponent, 7 characters wide. That form would not help 1E30 in the six columns of the level.
    data.Storeys[1].Q = 3e38f;
    const std::vector<std::string> lines = Lines(ComposeProject(data));
    EXPECT_EQ(lines[kColumns - 2], "-99.50");
    EXPECT_EQ(lines[kFirstStorey - 1].substr(0, 10), "   3.0E+38");
}

TEST(ProjectFileRules, NumbersKeepTheirDecimalPointUnderACommaLocale) {
    quarnel::testing::TempFolder folder;
    // A fatal assertion inside a helper returns from the helper only; the wrapper makes it end
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(quarnel::testing::UseBulgarianLocale(folder.Path() / "locale"));
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    // Proves that the comma locale is really in force; otherwise the comparisons below would pass
    // without testing anything.
    ASSERT_STREQ(probe, "2,5");
    const ProjectData data = Parse(House());
    const std::string written = ComposeProject(data);
    // The locale belongs to the whole process. It is set back after both reading and writing have
    // run under it, and before the checks, so later tests find the "C" locale.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(written, Golden("house.dvk"));
    // Number parsing that followed the locale would stop at the point and read 3.3 as 3.
    EXPECT_FLOAT_EQ(data.Storeys[1].Height, 3.3f);
}

} // namespace
} // namespace quarnel::project::testing
