// The page setup of the printed pages: the margins as the report gives them,
// their texts in inches with a decimal point under any locale, and a bad
// margin refused.
#include "platform/ApiIEPageSetup.h"
#include "support/BulgarianLocale.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace quarnel::platform {
namespace {

struct Reports {
    std::vector<std::string> texts;
    auto Sink() {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

TEST(PageSetup, MarginTextsKeepTheDecimalPointUnderACommaLocale) {
    testing::TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(testing::UseBulgarianLocale(folder.Path() / "locale"));
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    ASSERT_STREQ(probe, "2,5");
    // 15 / 25.4 = 0.590551 and 20 / 25.4 = 0.787402 inches.
    const IEPageSetupValues values = PageSetupValues({15, 20, 15, 15});
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(values.footer, "");
    EXPECT_EQ(values.header, "");
    EXPECT_EQ(values.margin_bottom, "0.59055");
    EXPECT_EQ(values.margin_left, "0.78740");
    EXPECT_EQ(values.margin_top, "0.59055");
    EXPECT_EQ(values.margin_right, "0.59055");
}

TEST(PageSetup, TheReportsPageLayoutsCarryTheirMargins) {
    // Portrait pages: bottom 15, left 20, top 15, right 15; landscape ones
    // the wider margin at the top.
    struct Case {
        const char* layout;
        float bottom, left, top, right;
    };
    for (const Case& c : {Case{"portrait", 15, 20, 15, 15}, Case{"landscape", 15, 15, 20, 15}}) {
        Reports reports;
        for (int call = 0; call < 2; ++call) {
            apiIEPageSetup(c.bottom, c.left, c.top, c.right, reports.Sink());
            const PageMargins& margins = ProgramPageMargins();
            EXPECT_EQ(margins.bottom, c.bottom) << c.layout;
            EXPECT_EQ(margins.left, c.left) << c.layout;
            EXPECT_EQ(margins.top, c.top) << c.layout;
            EXPECT_EQ(margins.right, c.right) << c.layout;
        }
        EXPECT_TRUE(reports.texts.empty()) << c.layout;
    }
}

TEST(PageSetup, AMarginThatIsNoLengthChangesNothing) {
    apiIEPageSetup(15, 20, 15, 15, [](const std::string&) {});
    for (const float bad : {-1.0f, std::nanf(""), INFINITY}) {
        Reports reports;
        apiIEPageSetup(15, bad, 15, 15, reports.Sink());
        ASSERT_EQ(reports.texts.size(), 1u);
        EXPECT_EQ(reports.texts[0], "5: Invalid procedure call or argument in 'apiIEPageSetup'.");
        EXPECT_EQ(ProgramPageMargins().left, 20);
    }
}

} // namespace
} // namespace quarnel::platform
