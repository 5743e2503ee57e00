#include "platform/BmpReader.h"
#include "platform/PngWriter.h"
#include "support/BmpBuilder.h"

#include <gtest/gtest.h>

namespace quarnel::platform {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;

std::vector<std::uint32_t> Colours(const RgbImage& image) {
    std::vector<std::uint32_t> colours;
    for (std::size_t y = 0; y < image.height; ++y)
        for (std::size_t x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            colours.push_back(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return colours;
}

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Every kind of bitmap shows the same 3 by 2 picture: red, green, blue over
// white, blue, red.
TEST(ReadBmp, ReadsEveryPixelFormat) {
    const std::vector<std::uint32_t> picture = {kRed, kGreen, kBlue, kWhite, kBlue, kRed};
    const std::vector<std::uint32_t> palette = {kRed, kGreen, kBlue, kWhite};
    const std::vector<std::vector<std::uint32_t>> indexed = {{0, 1, 2}, {3, 2, 0}};
    struct Case {
        const char* name;
        BmpSpec spec;
    };
    const Case cases[] = {
        {"24 bits bottom-up",
         {3, 2, 24, false, 0, 40, {}, {}, {{kRed, kGreen, kBlue}, {kWhite, kBlue, kRed}}}},
        {"24 bits top-down",
         {3, 2, 24, true, 0, 40, {}, {}, {{kRed, kGreen, kBlue}, {kWhite, kBlue, kRed}}}},
        {"32 bits",
         {3, 2, 32, false, 0, 40, {}, {}, {{kRed, kGreen, kBlue}, {0xFFFFFFFF, kBlue, kRed}}}},
        {"32 bits, masks in a V5 header",
         {3,
          2,
          32,
          false,
          3,
          124,
          {},
          {0x0000FF00, 0x00FF0000, 0xFF000000},
          {{0xFF00, 0xFF0000, 0xFF000000}, {0xFFFFFF00, 0xFF000000, 0xFF00}}}},
        {"16 bits 5-5-5",
         {3, 2, 16, false, 0, 40, {}, {}, {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0x001F, 0x7C00}}}},
        {"16 bits 5-6-5 bit fields",
         {3,
          2,
          16,
          false,
          3,
          40,
          {},
          {0xF800, 0x07E0, 0x001F},
          {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x001F, 0xF800}}}},
        {"8 bits", {3, 2, 8, false, 0, 40, palette, {}, indexed}},
        {"4 bits", {3, 2, 4, false, 0, 40, palette, {}, indexed}},
        {"2-colour palette, 1 bit",
         {3, 2, 1, false, 0, 40, {kRed, kWhite}, {}, {{0, 1, 0}, {1, 1, 0}}}},
        {"core header", {3, 2, 8, false, 0, 12, {kRed, kGreen, kBlue, kWhite}, {}, indexed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RgbImage image;
        std::string reason;
        BmpSpec spec = c.spec;
        if (spec.headerSize == 12) spec.palette.resize(256, 0); // a core table has 2^bits entries
        ASSERT_TRUE(ReadBmp(MakeBmp(spec), image, reason)) << reason;
        EXPECT_EQ(image.width, 3u);
        EXPECT_EQ(image.height, 2u);
        if (spec.bitsPerPixel == 1)
            EXPECT_EQ(Colours(image),
                      (std::vector<std::uint32_t>{kRed, kWhite, kRed, kWhite, kWhite, kRed}));
        else
            EXPECT_EQ(Colours(image), picture);
    }
}

TEST(ReadBmp, RefusesFilesItCannotReadWithoutReadingPastThem) {
    const std::string good =
        MakeBmp({2, 2, 24, false, 0, 40, {}, {}, {{kRed, kRed}, {kRed, kRed}}});
    std::string badIndex = MakeBmp({2, 1, 8, false, 0, 40, {kRed, kGreen}, {}, {{0, 5}}});
    std::string rle = good;
    rle[30] = 1; // run-length compression
    std::string huge = good;
    huge[18] = huge[19] = huge[20] = '\xFF'; // width 16 million
    huge[22] = huge[23] = huge[24] = '\xFF';
    const std::string cases[] = {
        "",
        "BM",
        "PNG not a bitmap",
        good.substr(0, good.size() - 1), // the last pixel row cut short
        good.substr(0, 40),
        badIndex,
        rle,
        huge,
    };
    for (const std::string& bytes : cases) {
        RgbImage image;
        std::string reason;
        EXPECT_FALSE(ReadBmp(bytes, image, reason)) << bytes.size();
        EXPECT_FALSE(reason.empty());
    }
}

TEST(EncodePng, WritesTheRgbPixelsAsTheyAre) {
    RgbImage image;
    image.width = 3;
    image.height = 2;
    image.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const testing::DecodedPng png = testing::DecodePng(EncodePng(image));
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, 2);
    EXPECT_EQ(png.pixels,
              (std::vector<std::uint32_t>{kRed, kGreen, kBlue, 0x010203, 0x040506, 0x070809}));
}

// A picture of a page (1200 x 900, lines on white and a noisy band)
// compressed a part at a time: the same bytes as in one call.
TEST(EncodePng, WritesTheSameBytesWhenCompressingAPartAtATime) {
    RgbImage image;
    image.width = 1200;
    image.height = 900;
    image.pixels.assign(image.width * image.height * 3, 255);
    std::uint32_t seed = 7;
    for (std::size_t y = 0; y < image.height; ++y)
        for (std::size_t x = 0; x < image.width; ++x) {
            unsigned char* pixel = &image.pixels[(y * image.width + x) * 3];
            if (x % 37 == 0 || y % 23 == 0) pixel[0] = pixel[1] = pixel[2] = 0;
            if (y > 400 && y < 500) {
                seed = seed * 1103515245u + 12345u;
                pixel[0] = static_cast<unsigned char>(seed >> 16);
                pixel[2] = static_cast<unsigned char>(seed >> 24);
            }
        }
    int parts = 0;
    const std::string inParts = EncodePng(image, [&parts] { ++parts; });
    EXPECT_GT(parts, 10);
    EXPECT_EQ(inParts, EncodePng(image));
    EXPECT_EQ(testing::DecodePng(inParts).width, 1200u);
}

TEST(EncodePng, RefusesAnImageWithoutPixels) {
    EXPECT_THROW(EncodePng(RgbImage{}), std::invalid_argument);
}

} // namespace
} // namespace quarnel::platform
