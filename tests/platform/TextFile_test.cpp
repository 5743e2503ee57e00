#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace quarnel::platform {
namespace {

std::vector<std::string> AllLines(TextFileReader& reader) {
    std::vector<std::string> lines;
    while (std::optional<std::string> line = reader.ReadLine())
        lines.push_back(*line);
    return lines;
}

TEST(TextFileReader, SplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        TextFileReader reader;
        reader.OpenBytes(c.bytes, CodePage::Windows1251);
        EXPECT_EQ(AllLines(reader), c.lines) << c.bytes;
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(reader.LineNumber(), c.lines.size());
    }
}

TEST(TextFileReader, DecodesTheLinesOrGivesTheirBytes) {
    TextFileReader reader;
    reader.OpenBytes("\xC2\xFA\xE7\xE5\xEB 1\r\n\x82\xBA\xA7\xA5\xAB\r\n", CodePage::Windows1251);
    EXPECT_EQ(reader.ReadLine(), "Възел 1");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadRawLine(), "\x82\xBA\xA7\xA5\xAB");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);

    reader.OpenBytes("\x82\xBA\xA7\xA5\xAB", CodePage::Mik);
    EXPECT_EQ(reader.ReadLine(), "Възел");
}

TEST(TextFile, WritesEncodedLinesThatReadBack) {
    const testing::TempFolder folder;
    const std::string path = folder.File("рамка.dra");
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(path, CodePage::Windows1251));
    writer.WriteLine("Рамка σ=5");
    writer.Write("  12");
    writer.WriteLine();
    writer.WriteRaw("\xC0");
    ASSERT_TRUE(writer.Close());

    EXPECT_EQ(testing::TempFolder::Read(path), "\xD0\xE0\xEC\xEA\xE0 ?=5\r\n  12\r\n\xC0");

    TextFileReader reader;
    ASSERT_TRUE(reader.Open(path, CodePage::Windows1251));
    EXPECT_EQ(AllLines(reader), (std::vector<std::string>{"Рамка ?=5", "  12", "А"}));
}

TEST(TextFile, FailuresAreNeverReportedAsDone) {
    const testing::TempFolder folder;
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(folder.File("none.txt"), CodePage::Windows1251));
    EXPECT_TRUE(reader.AtEnd());

    TextFileWriter writer;
    EXPECT_FALSE(writer.Open(folder.File("no folder/x.txt"), CodePage::Windows1251));
    writer.WriteLine("lost");
    EXPECT_FALSE(writer.Close());

    if (std::filesystem::exists("/dev/full")) { // a device that is always full
        ASSERT_TRUE(writer.Open("/dev/full", CodePage::Mik, "\n"));
        writer.WriteLine(std::string(100000, 'x'));
        EXPECT_FALSE(writer.Close());
    }
}

} // namespace
} // namespace quarnel::platform
