// Documents keep their decimal points under a Bulgarian user locale. A Qt
// program takes the user's locale for the C library when its application
// object is made; under bg_BG that locale writes decimal commas, which the
// solvers would misread. The program keeps the numbers in the "C" locale, and
// every golden document then writes back byte for byte, while the pages a
// user reads (the results page) take the user's decimal comma. A program of
// its own: the locale is the whole process's.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "files/DocumentHolder.h"
#include "model/clsFrame.h"
#include "platform/NumberLocale.h"
#include "support/BulgarianLocale.h"

namespace quarnel::files::testing {
namespace {

std::string Printed(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

TEST(NumberLocale, DocumentsKeepTheDecimalPointUnderACommaLocale) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnel_locale_" + std::to_string(getpid()));
    ASSERT_NO_FATAL_FAILURE(quarnel::testing::UseBulgarianLocale(folder));
    int argc = 1;
    char name[] = "test_number_locale";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    // The application object took the user's locale: commas.
    ASSERT_EQ(Printed(2.5), "2,5");

    platform::KeepDecimalPoint();
    EXPECT_EQ(Printed(2.5), "2.5");
    for (const char* golden : {"portal.dra", "grillage.dsk", "plate.dsk", "building.d00"}) {
        const std::string bytes = Fixture(golden);
        DocumentHolder doc;
        doc.Read(bytes);
        EXPECT_EQ(doc.Write(), bytes) << golden;
    }
    // The pages a user reads keep the user's decimal comma.
    EXPECT_EQ(platform::UserDecimalSeparator(), ',');
    EXPECT_EQ(clsFrame::FormatHtmlCell(-2.5f, "0.000"), "<td>-2,500</td>");
    EXPECT_EQ(clsFrame::FormatHtmlCell(12, "0"), "<td>12</td>");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quarnel::files::testing
