#include "model/Functions.h"
#include "model/Global.h"
#include "support/BmpBuilder.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quarnel::Functions {
namespace {

namespace fs = std::filesystem;

class BmpToPngTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("quarnel_bmp_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    testing::RecordingMessageSink sink_;
    Global::ScopedMessageSink scope_{sink_};
};

const testing::BmpSpec kPicture{2, 1, 24, false, 0, 40, {}, {}, {{0x102030, 0xFFFFFF}}};

TEST_F(BmpToPngTest, PngReplacesTheBitmapBesideIt) {
    std::string path = Write("Рамка 1.bmp", testing::MakeBmp(kPicture));
    const std::string png = (folder_ / "Рамка 1.png").string();
    Write("Рамка 1.png", "an older picture");

    EXPECT_TRUE(BmpToPng(path));
    EXPECT_EQ(path, png);
    EXPECT_FALSE(fs::exists(folder_ / "Рамка 1.bmp"));
    const testing::DecodedPng decoded = testing::DecodePng(Read(png));
    EXPECT_EQ(decoded.pixels, (std::vector<std::uint32_t>{0x102030, 0xFFFFFF}));
    EXPECT_TRUE(sink_.events.empty());
}

TEST_F(BmpToPngTest, NoFileGivesFalseAtOnce) {
    std::string empty;
    EXPECT_FALSE(BmpToPng(empty));
    std::string missing = (folder_ / "none.bmp").string();
    EXPECT_FALSE(BmpToPng(missing));
    EXPECT_EQ(missing, (folder_ / "none.bmp").string());
    std::string folder = folder_.string() + "/";
    EXPECT_FALSE(BmpToPng(folder));
    EXPECT_TRUE(sink_.events.empty());
}

TEST_F(BmpToPngTest, UnreadableBitmapIsReportedAndKept) {
    const std::string original = Write("broken.bmp", "BM not really a bitmap");
    std::string path = original;
    EXPECT_FALSE(BmpToPng(path));
    EXPECT_EQ(path, original);
    EXPECT_TRUE(fs::exists(original));
    EXPECT_FALSE(fs::exists(folder_ / "broken.png"));
    ASSERT_EQ(sink_.plainBoxes.size(), 1u);
    EXPECT_EQ(sink_.plainBoxes[0], "Неуспешно компресиране на " + original);
}

// A bitmap that already carries the PNG's name is converted in place, not
// removed after it was written.
TEST_F(BmpToPngTest, BitmapNamedLikeThePngIsNotLost) {
    std::string path = Write("odd.png", testing::MakeBmp(kPicture));
    EXPECT_TRUE(BmpToPng(path));
    EXPECT_EQ(testing::DecodePng(Read(path)).width, 2u);
}

} // namespace
} // namespace quarnel::Functions
