// Every field of every golden document, replaced by each of a set of edge
// values: the file is refused with its line and the open document is left as
// it was, or it opens invariant-clean and saves into a file that opens again
// and saves byte for byte the same.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "files/DeckFields.h"
#include "files/RoundTrip.h"
#include "model/Functions.h"

namespace quarnel::files::testing {
namespace {

// The values put in place of a field: blank, three and many digits, a letter,
// a decimal comma, huge, negative, beyond a double (not finite).
const std::vector<std::string> kEdgeValues = {"",    "255",  "123456789012", "x",
                                              "1,5", "1E50", "-1",           "1E400"};

// The blank-separated fields of a line: [start, end) of each.
std::vector<std::pair<std::size_t, std::size_t>> FieldsOf(const std::string& line) {
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    std::size_t i = line.find_first_not_of(" \t");
    while (i != std::string::npos) {
        std::size_t end = line.find_first_of(" \t", i);
        if (end == std::string::npos) end = line.size();
        fields.emplace_back(i, end);
        i = line.find_first_not_of(" \t", end);
    }
    return fields;
}

// The line with the field [start, end) replaced by the value, right-aligned
// on the field's last column (a longer value takes the columns before it).
std::string Replaced(const std::string& line, std::size_t start, std::size_t end,
                     const std::string& value) {
    const std::string padded =
        value.size() < end - start ? std::string(end - start - value.size(), ' ') + value : value;
    const std::size_t from = end >= padded.size() ? end - padded.size() : 0;
    return line.substr(0, from) + padded + line.substr(end);
}

class EdgeValues : public ::testing::TestWithParam<const char*> {};

TEST_P(EdgeValues, EveryFieldIsRefusedWithItsLineOrRoundTrips) {
    const std::vector<std::string> lines = Lines(Fixture(GetParam()));
    ASSERT_FALSE(lines.empty());
    int faults = 0, refused = 0, opened = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (const auto& [start, end] : FieldsOf(lines[n])) {
            for (const std::string& value : kEdgeValues) {
                std::vector<std::string> changed = lines;
                changed[n] = Replaced(lines[n], start, end, value);
                if (changed[n] == lines[n]) continue;
                const RoundTripResult r = CheckRoundTrip(Join(changed));
                (r.refused ? refused : opened) += 1;
                if (r.fault.empty()) continue;
                if (++faults <= 25)
                    ADD_FAILURE() << GetParam() << " line " << n + 1 << " \"" << changed[n]
                                  << "\": " << r.fault;
            }
        }
    }
    EXPECT_EQ(faults, 0) << "of " << refused + opened << " changed files";
    EXPECT_GT(refused, 0);
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Golden, EdgeValues,
                         ::testing::Values("portal.dra", "grillage.dsk", "plate.dsk",
                                           "building.d00", "old-grillage.dsk", "v55.dra",
                                           "v62.dra"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.' || c == '-') c = '_';
                             return name;
                         });

// The golden documents themselves.
TEST(RoundTrip, EveryGoldenDocumentOpensInvariantCleanAndSavesStably) {
    for (const char* name : {"portal.dra", "grillage.dsk", "plate.dsk", "building.d00",
                             "old-grillage.dsk", "v55.dra", "v62.dra"}) {
        const RoundTripResult r = CheckRoundTrip(Fixture(name));
        EXPECT_FALSE(r.refused) << name << ": " << r.refusal;
        EXPECT_EQ(r.fault, "") << name;
    }
}

// A value written in exponent form keeps the digits that bring it back: the
// float nearest 1111111111 is 1111111168, of which F10.0 with its blank in
// front holds four significant digits, 1.111E+09. Writing what a field reads
// as gives the field again, so the second save is the first.
TEST(RoundTrip, FieldsReadBackAsWritten) {
    struct Case {
        float value;
        long width, decimals;
        bool keeping; // FixedKeepingValue, else Fixed
        const char* text;
    };
    for (const Case& c :
         {Case{1111111111.0f, 10, 0, true, " 1.111E+09"}, Case{0.4f, 10, 0, true, " 4.000E-01"},
          Case{12000, 10, 0, true, "    12000."},
          // 999.5 in F9.0 is 1000. (0.05 %); the exponent
          // form 9.995E+02 is the value itself.
          Case{999.5f, 10, 0, true, " 9.995E+02"}, Case{3.0e38f, 10, 3, false, "   3.0E+38"},
          Case{0.2f, 10, 3, false, "     0.200"}}) {
        const std::string text = c.keeping ? FixedKeepingValue(c.value, c.width, c.decimals)
                                           : Fixed(c.value, c.width, c.decimals);
        EXPECT_EQ(text, c.text) << c.value;
        const float read = static_cast<float>(Functions::NumVal(text));
        EXPECT_EQ(c.keeping ? FixedKeepingValue(read, c.width, c.decimals)
                            : Fixed(read, c.width, c.decimals),
                  text)
            << c.value;
    }
}

// The spring constant of the fault report saved twice: the same line.
TEST(RoundTrip, SpringConstantIsWrittenTheSameAtEverySave) {
    std::vector<std::string> lines = Lines(Fixture("grillage.dsk"));
    ASSERT_EQ(lines.at(44), "        0.        0.    20000.        0.        0.        0.");
    lines[44] = "        0.        0.1111111111        0.        0.        0.";
    DocumentHolder doc;
    doc.Read(Join(lines));
    const std::string first = doc.Write();
    EXPECT_EQ(Lines(first).at(44), "        0.        0. 1.111E+09        0.        0.        0.");
    EXPECT_EQ(CheckRoundTrip(first).fault, "");
}

// Every stored value within single precision, but the self weight made of
// them (100 m2 times 3E+38 kN/m3 on element 3, whose case 1 has the factor
// 1) is none: the document could not be saved, so it is not opened.
TEST(RoundTrip, ADocumentWhoseDerivedLoadsCannotBeWrittenIsRefused) {
    std::vector<std::string> lines = Lines(Fixture("portal.dra"));
    ASSERT_EQ(lines.at(15), "     210000000.    0.3000  0.000012 78.500000");
    lines[15] = "     210000000.    0.3000  0.000012 3.000E+38";
    ASSERT_EQ(lines.at(19),
              "     0.200     0.300     0.150     0.00045000     0.06000000    0.050000");
    lines[19] = "     0.200     0.300     0.150     0.00045000   100.00000000    0.050000";
    const RoundTripResult r = CheckRoundTrip(Join(lines));
    EXPECT_EQ(r.fault, "");
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.refusal.find("6: Документът не може да бъде записан"), std::string::npos)
        << r.refusal;
}

// A value that is not finite (made by an edit) is not written: the save
// fails and the file on disk is not replaced by one that would not open.
TEST(RoundTrip, AValueThatIsNotFiniteIsNotWritten) {
    DocumentHolder doc;
    doc.Read(Fixture("portal.dra"));
    doc.frame->JointTable[2].X = std::numeric_limits<float>::infinity();
    try {
        doc.Write();
        ADD_FAILURE() << "written";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

} // namespace
} // namespace quarnel::files::testing

namespace quarnel::files::testing {
namespace {

// A coordinate keeps its millimetres in F10.3: one that a rotation or a
// mirror left a hair from zero is 0.000, a large one keeps a blank in front
// and drops its last decimals, and only one the columns cannot hold takes
// the exponent form (F9.3's own for 1E10).
TEST(RoundTrip, CoordinatesAreWrittenToTheirDecimals) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{-2.38e-7f, "     0.000"}, Case{1.225e-16f, "     0.000"},
                          Case{-0.0004f, "     0.000"}, Case{0.0006f, "     0.001"},
                          Case{4.5f, "     4.500"}, Case{-3.0000002f, "    -3.000"},
                          Case{12.3456f, "    12.346"}, Case{-12345.678f, " -12345.67"},
                          Case{123456.78f, " 123456.78"}, Case{1e10f, "   1.0E+10"}}) {
        const std::string text = FixedToDecimals(c.value, 10, 3);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(FixedToDecimals(static_cast<float>(Functions::NumVal(text)), 10, 3), text);
    }
}

// The portal turned by 90° about its first joint, and mirrored about the
// line x = y, the way the replication computes it (in double, stored as a
// Single): every joint line is F10.3, reads back to the turned joints to the
// millimetre, and the second save is the first.
TEST(RoundTrip, TurnedAndMirroredJointsSaveInFixedForm) {
    const double quarter = std::acos(-1.0) / 2;
    struct Turn {
        const char* name;
        double xx, xy, yx, yy; // x' = xx·x + xy·y, y' = yx·x + yy·y
    };
    for (const Turn& t : {Turn{"rotated", std::cos(quarter), -std::sin(quarter),
                               std::sin(quarter), std::cos(quarter)},
                          Turn{"mirrored", std::cos(quarter), std::sin(quarter),
                               std::sin(quarter), -std::cos(quarter)}}) {
        DocumentHolder doc;
        doc.Read(Fixture("portal.dra"));
        std::vector<std::pair<float, float>> turned;
        for (int32_t j = 1; j <= Rows(doc.frame->JointTable); ++j) {
            JointRecord& joint = doc.frame->JointTable[j];
            const double x = joint.X, y = joint.Y;
            joint.X = static_cast<float>(t.xx * x + t.xy * y);
            joint.Y = static_cast<float>(t.yx * x + t.yy * y);
            turned.emplace_back(joint.X, joint.Y);
        }
        const std::string first = doc.Write();
        const std::vector<std::string> lines = Lines(first);
        for (std::size_t j = 0; j < turned.size(); ++j) {
            const std::string& line = lines.at(9 + j);
            EXPECT_EQ(line.size(), 20u) << t.name << ": " << line;
            EXPECT_EQ(line.find('E'), std::string::npos) << t.name << ": " << line;
            EXPECT_EQ(line.substr(6, 1) + line.substr(16, 1), "..") << t.name << ": " << line;
        }
        DocumentHolder again;
        again.Read(first);
        for (std::size_t j = 0; j < turned.size(); ++j) {
            const JointRecord& joint = again.frame->JointTable[static_cast<int32_t>(j + 1)];
            EXPECT_NEAR(joint.X, turned[j].first, 0.0005) << t.name << " joint " << j + 1;
            EXPECT_NEAR(joint.Y, turned[j].second, 0.0005) << t.name << " joint " << j + 1;
        }
        EXPECT_EQ(again.Write(), first) << t.name;
    }
}

} // namespace
} // namespace quarnel::files::testing
