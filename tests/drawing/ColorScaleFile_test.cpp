// The colour scale file: ten entry lines, Windows-1251, CR LF.

#include "drawing/ColorScaleFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quarnel::drawing;

namespace {

std::string Path(const char* name) {
    return ::testing::TempDir() + "/" + name;
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ColorScaleEntries Marked() {
    ColorScaleEntries entries;
    for (int i = 0; i < ColorScaleSteps; ++i)
        entries[i] = "old" + std::to_string(i + 1);
    return entries;
}

} // namespace

// A hand-made file, with an empty line and a Windows-1251 letter ("Д" is
// 0xC4), reads into the ten entries and is written back byte for byte.
TEST(ColorScaleFile, RoundTripsByteForByte) {
    const std::string bytes = "5d12\r\nd10/20\r\n\r\n5.65+d10/20\r\n12\r\n1+1\r\nd12/15\r\n"
                              "d14/15\r\n\xC4\r\nd16/10\r\n";
    const std::string in = Path("in.clr"), out = Path("out.clr");
    Write(in, bytes);
    ColorScaleEntries entries = Marked();
    const ColorScaleReading reading = LoadColorScale(in, entries);
    EXPECT_EQ(reading.lines, 10);
    EXPECT_FALSE(reading.failure);
    EXPECT_EQ(entries[0], "5d12");
    EXPECT_EQ(entries[2], "");
    EXPECT_EQ(entries[8], "Д");
    EXPECT_FALSE(SaveColorScale(out, entries));
    EXPECT_EQ(Read(out), bytes);
}

TEST(ColorScaleFile, ShortLongAndLoneCrFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        int lines;
        const char* last; // the entry of step 10
    };
    const Case cases[] = {
        {"three.clr", "1\r\n2\r\n3\r\n", 3, "old10"},
        {"twelve.clr", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n", 10, "10"},
        {"cr.clr", "1\r2\r3", 3, "old10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(Path(c.name), c.bytes);
        ColorScaleEntries entries = Marked();
        EXPECT_EQ(LoadColorScale(Path(c.name), entries).lines, c.lines);
        EXPECT_EQ(entries[0], "1");
        EXPECT_EQ(entries[2], "3");
        EXPECT_EQ(entries[3], c.lines > 3 ? "4" : "old4");
        EXPECT_EQ(entries[9], c.last);
    }
}

TEST(ColorScaleFile, MissingAndUnwritableFiles) {
    ColorScaleEntries entries = Marked();
    const ColorScaleReading reading = LoadColorScale(Path("none.clr"), entries);
    EXPECT_EQ(reading.lines, 0);
    EXPECT_FALSE(reading.failure);
    EXPECT_EQ(entries, Marked());
    EXPECT_EQ(SaveColorScale(Path("no-such-folder/x.clr"), entries), "Path/File access error");
}
