#include "solvers/common/FieldNotation.h"

#include "solvers/common/ListingWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace quarnel::solvers {
namespace {

// A number, its field and the text expected in it.
struct Case {
    double value;
    int width, decimals;
    const char* expected;
};

TEST(FieldNotation, FixedFields) {
    const Case cases[] = {
        {1.5, 8, 3, "   1.500"},
        {30000000.0, 10, 0, " 30000000."},
        {-1.0, 13, 0, "          -1."},
        // Rounding of the binary value: 2.675 is 2.67499999..., 1.005 is
        // 1.00499999..., 0.0449999 stays below the half.
        {2.675, 6, 2, "  2.67"},
        {1.005, 6, 2, "  1.00"},
        {0.0449999, 5, 1, "  0.0"},
        {0.96, 5, 1, "  1.0"},
        // No sign on a value that rounds to zero, nor on negative zero.
        {-0.00125, 8, 2, "    0.00"},
        {-0.0, 5, 2, " 0.00"},
        // The 0 before the point only where there is room for it.
        {0.5, 4, 2, "0.50"},
        {0.1234, 5, 4, ".1234"},
        {-0.5, 4, 2, "-.50"},
        {-0.5, 5, 2, "-0.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotationFixed(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(FieldNotation, AFixedValueTooWideIsWrittenInExponentFormWithinItsField) {
    for (const auto& [value, width] : {std::pair{1234567.89, 8}, std::pair{-987654.321, 9},
                                       std::pair{1.0e25, 10}}) {
        const std::string text = NotationFixed(value, width, 2);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(width)) << value;
        EXPECT_NE(text.find('E'), std::string::npos) << text;
        EXPECT_EQ(text.find('*'), std::string::npos) << text;
        // A blank stays before the exponent form, so it keeps the digits that
        // fit after it: the value reads back within half a unit of the last.
        const std::string mantissa = text.substr(0, text.find('E'));
        const auto digits = std::count_if(mantissa.begin(), mantissa.end(), ::isdigit);
        EXPECT_EQ(text[0], ' ') << text;
        EXPECT_NEAR(std::strtod(text.c_str(), nullptr) / value, 1.0, 0.5 * std::pow(10.0, 1 - digits))
            << text;
    }
    // Only a field too narrow even for that is filled with asterisks.
    EXPECT_EQ(NotationFixed(12345.0, 4, 0), "****");
}

TEST(FieldNotation, ExponentFieldsHaveTheForm0DddE) {
    const Case cases[] = {
        {1234.56, 12, 4, "  0.1235E+04"},
        {-0.000123456, 11, 3, " -0.123E-03"},
        {1.0, 9, 3, "0.100E+01"},
        {0.0, 10, 4, "0.0000E+00"},
        {-0.0, 10, 4, "0.0000E+00"},
        {9.9999, 10, 3, " 0.100E+02"}, // the rounding carries into the exponent
        {1.0e100, 12, 4, " 0.1000E+101"},
        {2.5e-100, 12, 2, "    0.25E-99"},
        {0.5, 9, 4, ".5000E+00"}, // no room for the 0
        {-12345.0, 8, 4, "********"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotationExponent(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(FieldNotation, WholeNumbers) {
    EXPECT_EQ(NotationInteger(7, 3), "  7");
    EXPECT_EQ(NotationInteger(-12, 3), "-12");
    EXPECT_EQ(NotationInteger(100, 2), "**"); // a three-digit VNK in an I2 field
}

TEST(FieldNotation, LayoutsWriteTheirLines) {
    using Values = std::vector<FieldNotationWriter::Value>;
    struct Layout {
        const char* layout;
        Values values;
        const char* expected;
    };
    const Layout cases[] = {
        // A leading "/" writes an empty line first, a trailing one leaves an
        // empty line after the text.
        {R"(/ 10X "AB" I3 /)", {5LL}, "\r\n          AB  5\r\n\r\n"},
        {R"(/,/ "A")", {}, "\r\n\r\nA\r\n"},
        {R"("A" / "B" // "C")", {}, "A\r\nB\r\n\r\nC\r\n"},
        // More values than fields: the layout starts again on a new line.
        {"10X I2 F6.2", {1LL, 1.5, 2LL, 2.25}, "           1  1.50\r\n           2  2.25\r\n"},
        {"2I3", {1LL, 2LL, 3LL}, "  1  2\r\n  3\r\n"},
        // Fewer: the layout ends at the first field without a value; the
        // texts before it are written.
        {R"("A" I2 "B" I2 "C")", {1LL}, "A 1B\r\n"},
        {"9X I3 F11.2", {}, "\r\n"}, // a list without rows leaves an empty line
        // Blanks are written only before a later field.
        {R"("A" 5X)", {}, "A\r\n"},
        {R"(2X "B " 1X)", {}, "  B \r\n"},
        // Own texts in Windows-1251, Latin look-alikes as ASCII; A copies bytes.
        {R"("ETAЖ" 1X A)", {std::string("\xC0\xE1")}, "ETA\xC6 \xC0\xE1\r\n"},
        {"E10.3 F6.1", {2LL, 3LL}, " 0.200E+01   3.0\r\n"},
    };
    for (const Layout& c : cases) {
        std::ostringstream out;
        ListingWriter writer(out);
        FieldNotationWriter listing(writer);
        listing.Print(c.layout, c.values);
        EXPECT_EQ(out.str(), c.expected) << c.layout;
    }
}

TEST(FieldNotation, DollarLeavesTheLineOpenForTheNextLayout) {
    std::ostringstream out;
    ListingWriter writer(out);
    FieldNotationWriter listing(writer);
    listing.Print(R"("X=" I2 $)", {3LL});
    EXPECT_EQ(out.str(), "");
    listing.Print(R"(" Y" $)");
    listing.Print(R"(" Z")");
    EXPECT_EQ(out.str(), "X= 3 Y Z\r\n");
    listing.Print(R"("W" $)");
    listing.Flush();
    EXPECT_EQ(out.str(), "X= 3 Y Z\r\nW\r\n");
    {
        FieldNotationWriter last(writer);
        last.Print(R"("V" $)");
    }
    EXPECT_EQ(out.str(), "X= 3 Y Z\r\nW\r\nV\r\n"); // written when the writer goes
}

TEST(FieldNotation, ALayoutOutsideTheNotationIsAFaultOfTheProgram) {
    std::ostringstream out;
    ListingWriter writer(out);
    FieldNotationWriter listing(writer);
    using Values = std::vector<FieldNotationWriter::Value>;
    for (const auto& [layout, values] :
         {std::pair{"I", Values{1LL}}, std::pair{"F8", Values{1.0}}, std::pair{"Q3", Values{}},
          std::pair{R"("open)", Values{}}, std::pair{"E9.0", Values{1.0}},
          std::pair{"I3", Values{1.5}}, std::pair{"A", Values{1LL}},
          std::pair{R"("no fields")", Values{1LL}}})
        EXPECT_THROW(listing.Print(layout, values), std::logic_error) << layout;
}

} // namespace
} // namespace quarnel::solvers
