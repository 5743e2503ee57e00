#include "model/Functions.h"
#include "model/Global.h"
#include "support/BmpBuilder.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarnel::Functions {
namespace {

namespace fs = std::filesystem;

class BmpToPngTest : public ::testing::Test {
protected:
    testing::TempFolder folder_;
    testing::RecordingMessageSink sink_;
    Global::ScopedMessageSink scope_{sink_};
};

const testing::BmpSpec kPicture{2, 1, 24, false, 0, 40, {}, {}, {{0x102030, 0xFFFFFF}}};

TEST_F(BmpToPngTest, PngReplacesTheBitmapBesideIt) {
    std::string path = folder_.Write("Рамка 1.bmp", testing::MakeBmp(kPicture));
    const std::string png = folder_.File("Рамка 1.png");
    folder_.Write("Рамка 1.png", "an older picture");

    EXPECT_TRUE(BmpToPng(path));
    EXPECT_EQ(path, png);
    EXPECT_FALSE(fs::exists(folder_.File("Рамка 1.bmp")));
    const testing::DecodedPng decoded = testing::DecodePng(testing::TempFolder::Read(png));
    EXPECT_EQ(decoded.pixels, (std::vector<std::uint32_t>{0x102030, 0xFFFFFF}));
    EXPECT_TRUE(sink_.events.empty());
}

TEST_F(BmpToPngTest, NoFileGivesFalseAtOnce) {
    std::string empty;
    EXPECT_FALSE(BmpToPng(empty));
    std::string missing = folder_.File("none.bmp");
    EXPECT_FALSE(BmpToPng(missing));
    EXPECT_EQ(missing, folder_.File("none.bmp"));
    std::string folder = folder_.Path().string() + "/";
    EXPECT_FALSE(BmpToPng(folder));
    EXPECT_TRUE(sink_.events.empty());
}

TEST_F(BmpToPngTest, UnreadableBitmapIsReportedAndKept) {
    const std::string original = folder_.Write("broken.bmp", "BM not really a bitmap");
    std::string path = original;
    EXPECT_FALSE(BmpToPng(path));
    EXPECT_EQ(path, original);
    EXPECT_TRUE(fs::exists(original));
    EXPECT_FALSE(fs::exists(folder_.File("broken.png")));
    ASSERT_EQ(sink_.plainBoxes.size(), 1u);
    EXPECT_EQ(sink_.plainBoxes[0], "Неуспешно компресиране на " + original);
}

// A bitmap that already carries the PNG's name is converted in place, not
// removed after it was written.
TEST_F(BmpToPngTest, BitmapNamedLikeThePngIsNotLost) {
    std::string path = folder_.Write("odd.png", testing::MakeBmp(kPicture));
    EXPECT_TRUE(BmpToPng(path));
    EXPECT_EQ(testing::DecodePng(testing::TempFolder::Read(path)).width, 2u);
}

} // namespace
} // namespace quarnel::Functions
