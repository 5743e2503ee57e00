#include "solvers/common/ListingLine.h"

#include <gtest/gtest.h>

namespace quarnel::solvers {
namespace {

TEST(ListingLine, FieldsStandInTheirColumnsAndSkippedBlanksAtTheEndAreNotWritten) {
    ListingLine line;
    line.At(16).Text("AB").Int(3, 7).Blanks(6);
    EXPECT_EQ(line.bytes(), std::string(15, ' ') + "AB  7");
    line.At(30).Raw("x ");
    EXPECT_EQ(line.bytes().size(), 31u);
    EXPECT_EQ(line.bytes().substr(29), "x ");
}

TEST(ListingLine, OwnTextsAreWrittenInWindows1251) {
    EXPECT_EQ(ToListingPage("АЯая ЁёшN"), "\xC0\xDF\xE0\xFF \xA8\xB8\xF8N");
}

TEST(ListingLine, NumbersInFixedFields) {
    struct Case {
        double value;
        int width, decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, 8, 3, "   1.500"},
        {-0.0012 * -1000, 13, 7, "    1.2000000"},
        {-1.0, 13, 0, "          -1."},
        {30000000.0, 13, 0, "    30000000."},
        {-0.0001, 10, 3, "     0.000"}, // no sign on a value that rounds to zero
        {-12.3456, 9, 3, "  -12.346"},
        // Too wide for the field: exponent form within it, a blank before
        // it, never asterisks.
        {123456789.0, 10, 3, " 1.235E+08"},
        {-123456789.0, 10, 3, " -1.23E+08"},
        {1.0e25, 9, 3, " 1.00E+25"},
        {12345.0, 4, 0, "****"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixedField(c.value, c.width, c.decimals), c.expected) << c.value;
    EXPECT_EQ(FormatExpField(1.0e20, 15, 6), "   1.000000E+20");
    EXPECT_EQ(FormatExpField(0, 15, 6), "   0.000000E+00");
}

// Fields in exponent form side by side, as the spring lines of the listing
// have them: each keeps a blank before it, so a reader taking the line apart
// by blanks or by columns sees three numbers.
TEST(ListingLine, ExponentFieldsNeverRunTogether) {
    ListingLine line;
    line.Fixed(13, 7, 0.0004).Exp(13, 7, 1.0e4).Exp(13, 7, 1.0e20);
    EXPECT_EQ(line.bytes(), "    0.0004000 1.000000E+04 1.000000E+20");
}

} // namespace
} // namespace quarnel::solvers
