// The listing parser on listings laid out in the test: joint numbers above
// 999, values that are no numbers, lines and listings cut short.
#include <gtest/gtest.h>

#include <sstream>

#include "files/ListingText.h"
#include "files/ResultsListing.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"

using namespace quarnel;
using files::ListingFault;
using files::ListingShape;
using files::ResultsListing;
using files_test::ListingText;

namespace {

// A joint number whose last digit stands in column `last`.
std::pair<std::size_t, std::string> JointEndingAt(std::size_t last, int32_t joint) {
    const std::string digits = std::to_string(joint);
    return {last + 1 - digits.size(), digits};
}

std::string Real(double value, long width, long decimals) {
    return Functions::FormatFixed(value, width, decimals);
}

// A plane-frame listing of one load case, kif's columns: the displacements of
// joints 1..n given by `value` (U only), the reactions of the joints
// `supported` and the forces of one element.
ListingText OneCase(int32_t joints, const std::vector<int32_t>& supported,
                    const std::string& name = "Тест") {
    ListingText t;
    t.Empty(2).Line({{16, "БPOЙ TOBAPHИ CЪCTOЯHИЯ:"}, {39, "  1"}});
    t.Empty(2).Line({{16, "CЪCTOЯHИE Nш "}, {29, " 1"}, {36, name}});
    t.Empty().Line({{16, "ПPEMECTBAHИЯ * 1000:"}}).Empty();
    t.Line({{16, "BЪЗEЛ"}, {27, "U"}, {40, "V"}, {53, "PHI"}}).Empty();
    for (int32_t j = 1; j <= joints; j += 2) {
        if (j < joints)
            t.Line({JointEndingAt(18, j),
                    {21, Real(j, 13, 7)},
                    {34, Real(0, 13, 7)},
                    {47, Real(0, 13, 7)},
                    JointEndingAt(77, j + 1),
                    {80, Real(j + 1, 13, 7)},
                    {93, Real(0, 13, 7)},
                    {106, Real(0, 13, 7)}});
        else
            t.Line({JointEndingAt(18, j),
                    {21, Real(j, 13, 7)},
                    {34, Real(0, 13, 7)},
                    {47, Real(0, 13, 7)}});
    }
    t.Empty().Empty().Line({{16, "OПOPHИ PEAKЦИИ:"}}).Empty();
    t.Line({{16, "BЪЗEЛ"}, {27, "RX"}, {37, "RY"}, {47, "RM"}}).Empty();
    ListingText::Fields fields;
    for (std::size_t k = 0; k < supported.size(); ++k) {
        const std::size_t g = 39 * (k % 3);
        fields.insert(fields.end(), {JointEndingAt(18 + g, supported[k]),
                                     {21 + g, Real(k % 3 + 1.0, 10, 3)},
                                     {31 + g, Real(0, 10, 3)},
                                     {41 + g, Real(0, 10, 3)}});
        if (k % 3 == 2 || k + 1 == supported.size()) {
            t.Line(fields);
            fields.clear();
        }
    }
    t.Empty().Empty();
    t.Line({{16, "EЛEM."}, {21, "BЪЗEЛ"}, {31, "M"}, {40, "N"}, {49, "Q"}, {59, "M*"}}).Empty();
    t.Line({{16, "   1"},
            {20, "   1"},
            {25, Real(1, 10, 3)},
            {35, Real(2, 9, 3)},
            {44, Real(3, 9, 3)},
            {64, "   2"},
            {69, Real(4, 10, 3)},
            {79, Real(5, 9, 3)},
            {88, Real(6, 9, 3)}});
    return t.Empty();
}

ResultsListing Parse(const ListingText& text, int32_t joints, int32_t elements = 1) {
    std::istringstream in(text.Bytes());
    ListingShape shape;
    shape.Joints = joints;
    shape.Elements = elements;
    return ResultsListing::Parse(in, shape);
}

std::string FaultOf(const ListingText& text, int32_t joints, int32_t elements = 1) {
    try {
        Parse(text, joints, elements);
    } catch (const ListingFault& fault) {
        return fault.what();
    }
    return "";
}

} // namespace

TEST(ResultsListing, JointNumbersAbove999GrowLeftAndReadBackExactly) {
    const ResultsListing listing = Parse(OneCase(1003, {998, 999, 1000, 1001, 1003}), 1003);
    ASSERT_EQ(listing.Cases.size(), 1u);
    const auto& d = listing.Cases[0].Displacements;
    ASSERT_EQ(d.size(), 1003u);
    for (int32_t j = 1; j <= 1003; ++j) {
        EXPECT_EQ(d[j - 1].Joint, j);
        EXPECT_FLOAT_EQ(d[j - 1].Values[0], static_cast<float>(j));
    }
    const auto& r = listing.Cases[0].Reactions;
    ASSERT_EQ(r.size(), 5u);
    const int32_t expected[] = {998, 999, 1000, 1001, 1003};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(r[k].Joint, expected[k]);
        EXPECT_FLOAT_EQ(r[k].Values[0], (k % 3) + 1.0f);
    }
    EXPECT_EQ(listing.Cases[0].Name.rfind("№ 1     Тест", 0), 0u) << listing.Cases[0].Name;
}

// The solvers write Windows-1251: a case name with "№", "–" and "«»" reads
// back as it was written, not as letters of the DOS page.
TEST(ResultsListing, ACaseNameInTheWindowsPageReadsBackAsWritten) {
    for (const std::string name : {"Сняг №2 – склад «Юг»", "№5", "«»"}) {
        const ResultsListing listing = Parse(OneCase(2, {1}, name), 2);
        ASSERT_EQ(listing.Cases.size(), 1u);
        EXPECT_EQ(platform::Trim(listing.Cases[0].Name), "№ 1     " + name);
    }
}

TEST(ResultsListing, AFieldThatHoldsNoNumberIsRefusedWithItsLine) {
    struct Case {
        std::string field; // the thirteen columns of joint 1's V
        std::string message;
    };
    const Case cases[] = {
        {"*************", "Нечислова стойност \"*************\" на ред 12 на файла с резултати."},
        {"          NaN", "Нечислова стойност \"NaN\" на ред 12"},
        {"         -inf", "Нечислова стойност \"-inf\" на ред 12"},
        {"      1.0E+99", "Нечислова стойност \"1.0E+99\" на ред 12"},
        {"             ", "Нечислова стойност \"\" на ред 12"},
    };
    for (const Case& c : cases) {
        ListingText t = OneCase(1, {1});
        std::string bytes = t.Bytes();
        const std::string good = Real(0, 13, 7);
        const std::size_t at = bytes.find(good, bytes.find(Real(1, 13, 7)));
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 13, c.field);
        std::istringstream in(bytes);
        ListingShape shape;
        shape.Joints = 1;
        shape.Elements = 1;
        try {
            ResultsListing::Parse(in, shape);
            ADD_FAILURE() << c.field << " was read";
        } catch (const ListingFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
        }
    }
}

TEST(ResultsListing, ExponentFormsOfTheWriterAreNumbers) {
    ListingText t = OneCase(1, {1});
    std::string bytes = t.Bytes();
    const std::size_t at = bytes.find(Real(1, 13, 7));
    bytes.replace(at, 13, "   -1.2345E+5");
    std::istringstream in(bytes);
    ListingShape shape;
    shape.Joints = 1;
    shape.Elements = 1;
    EXPECT_FLOAT_EQ(ResultsListing::Parse(in, shape).Cases[0].Displacements[0].Values[0],
                    -123450.0f);
}

TEST(ResultsListing, BadNumbersAndCutListingsAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        int32_t joints;
        std::string message;
    };
    const std::string full = OneCase(2, {1}).Bytes();
    const std::string decoded = platform::DecodeText(full, platform::CodePage::Windows1251);
    auto encode = [](const std::string& s) {
        return platform::EncodeText(s, platform::CodePage::Windows1251);
    };
    const std::size_t values = decoded.find(Real(1, 13, 7));
    const std::size_t reactions = decoded.find("OПOPHИ");
    const std::size_t forces = decoded.find("EЛEM.");
    const std::string endOfRun = "\r\n               КРАЙ НА ИЗЧИСЛЕНИЯТА\r\n";
    const Case cases[] = {
        {"joint beyond the model", full, 1, "Не съществува възел 2. Резултатите са невалидни."},
        {"line ending inside a value", encode(decoded.substr(0, values + 8) + "\r\n"), 2,
         "Ред 12 на файла с резултати е непълен."},
        {"case without its reactions and forces", encode(decoded.substr(0, reactions)), 2,
         "Файлът с резултати е непълен: в товарно състояние 1 липсват реакции или усилия в "
         "елементи."},
        {"case answered no, then the end of the run",
         encode(decoded.substr(0, reactions) + endOfRun), 2,
         "Товарно състояние 1 е решено без реакции и усилия в елементите (отговор \"не\" на "
         "въпроса за усилията)."},
        {"case with its reactions but not its forces, then the end of the run",
         encode(decoded.substr(0, forces) + endOfRun), 2,
         "в товарно състояние 1 липсват реакции или усилия в елементи."},
        {"count line announces two cases",
         encode(std::string(decoded).replace(decoded.find("  1"), 3, "  2")), 2,
         "Файлът с резултати е непълен: прочетени са 1 от 2 товарни състояния."},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        ListingShape shape;
        shape.Joints = c.joints;
        shape.Elements = 1;
        try {
            ResultsListing::Parse(in, shape);
            ADD_FAILURE() << c.what << ": read";
        } catch (const ListingFault& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos)
                << c.what << ": " << fault.what();
        }
    }
}

TEST(ResultsListing, MissingDisplacementsOfAJointAreRefused) {
    EXPECT_NE(FaultOf(OneCase(3, {1}), 4).find("липсват премествания на възли"), std::string::npos);
}

TEST(ResultsListing, TheEndOfRunLineMarksACompleteListing) {
    const std::string endOfRun = "               КРАЙ НА ИЗЧИСЛЕНИЯТА";
    struct Case {
        const char* what;
        ListingText text;
        bool complete;
    };
    const Case cases[] = {
        {"without it", OneCase(2, {1}), false},
        {"ending with it", OneCase(2, {1}).Raw(endOfRun).Empty(), true},
        {"with a line after it", OneCase(2, {1}).Raw(endOfRun).Raw("               ?"), false},
        {"with it out of its column", OneCase(2, {1}).Raw(" КРАЙ НА ИЗЧИСЛЕНИЯТА"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text, 2).Complete, c.complete) << c.what;
}
