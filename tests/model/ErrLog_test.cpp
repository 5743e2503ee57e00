// The model-check log: counters, the page LOG.HTML and its escaping.
#include <gtest/gtest.h>

#include "model/ErrLog.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

namespace {

using namespace quarnel;
namespace qt = quarnel::testing;

class ErrLogTest : public ::testing::Test {
protected:
    void SetUp() override { ErrLog::SetLogFolder(folder.Path().string()); }
    void TearDown() override {
        ErrLog::SetLogFolder("");
        ErrLog::SetPreview(nullptr);
    }
    // The page as UTF-8 lines.
    std::vector<std::string> PageLines() const {
        const std::string text = platform::DecodeText(qt::TempFolder::Read(folder.File("LOG.HTML")),
                                                      platform::CodePage::Windows1251);
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
            lines.push_back(text.substr(from, end - from));
        EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
        return lines;
    }

    qt::TempFolder folder;
    qt::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
};

TEST_F(ErrLogTest, EmptyLogWritesTheThreeCountsAndNoEntries) {
    ErrLog::LogStart();
    ASSERT_FALSE(sink.list.empty());
    EXPECT_NE(sink.list.front().find("Проверява за грешки..."), std::string::npos);
    for (int32_t s = 0; s <= 3; ++s)
        EXPECT_EQ(ErrLog::LogCount(s), 0);
    EXPECT_EQ(ErrLog::LogCount(4), std::nullopt);
    EXPECT_EQ(ErrLog::LogCount(-1), std::nullopt);

    ErrLog::LogWrite();
    const auto lines = PageLines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>");
    EXPECT_EQ(lines[3],
              "<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>");
    EXPECT_EQ(lines[4], "<title>Quarnel - Проверка за грешки</title>");
    EXPECT_EQ(lines[8].rfind("<p><font color = '#AAAAAA'>Генериран автоматично на ", 0), 0u);
    EXPECT_EQ(lines[9], "<p><font color='#FF0000'>Брой грешки: 0</font></p>");
    EXPECT_EQ(lines[10], "<p><font color='#0000FF'>Брой възможни грешки: 0</font></p>");
    EXPECT_EQ(lines[11], "<p><font color='#AAAAAA'>Брой инфо съобщения: 0</font></p>");
    EXPECT_EQ(lines[12], "<br><br><br>");
    EXPECT_EQ(lines[13], "</BODY>");
    EXPECT_EQ(lines[14], "</HTML>");
}

TEST_F(ErrLogTest, EntriesCarryPrefixesCountsAndStylesAndSurviveWriting) {
    ErrLog::LogStart();
    ErrLog::LogHeading("");
    ErrLog::LogHeading("Файл: a.dra");
    ErrLog::LogError("Няма възли.");
    ErrLog::LogWarning("Свободен възел 3");
    ErrLog::LogInfo("Няма натоварване.");
    ErrLog::LogError("Няма опори.");
    EXPECT_EQ(ErrLog::LogCount(0), 2);
    EXPECT_EQ(ErrLog::LogCount(1), 1);
    EXPECT_EQ(ErrLog::LogCount(2), 1);
    EXPECT_EQ(ErrLog::LogCount(3), 2);
    ASSERT_EQ(ErrLog::Entries().size(), 6u);
    EXPECT_EQ(ErrLog::Entries()[2].Text, "Грешка: Няма възли.");

    ErrLog::LogWrite();
    ErrLog::LogWrite(); // writing again gives the same entries
    const auto lines = PageLines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[9], "<p><font color='#FF0000'>Брой грешки: 2</font></p>");
    EXPECT_EQ(lines[13], "<p><font size='+1'></font></p>");
    EXPECT_EQ(lines[14], "<p><font size='+1'>Файл: a.dra</font></p>");
    EXPECT_EQ(lines[15], "<p><font color='#FF0000'>Грешка: Няма възли.</font></p>");
    EXPECT_EQ(lines[16], "<p><font color='#0000FF'>Възможна грешка: Свободен възел 3</font></p>");
    EXPECT_EQ(lines[17], "<p><font color='#AAAAAA'>Инфо: Няма натоварване.</font></p>");

    ErrLog::LogStart();
    EXPECT_TRUE(ErrLog::Entries().empty());
    EXPECT_EQ(ErrLog::LogCount(3), 0);
}

TEST_F(ErrLogTest, DocumentTextsAreEscapedInThePage) {
    ErrLog::LogStart();
    ErrLog::LogHeading("Файл: <script>alert('x')</script> & \"σ\".dra");
    ErrLog::LogWrite();
    const auto lines = PageLines();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[13], "<p><font size='+1'>Файл: &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; "
                         "&amp; &quot;&#963;&quot;.dra</font></p>");
}

TEST_F(ErrLogTest, FailuresAreReportedAndTheLogSurvives) {
    ErrLog::LogStart();
    ErrLog::LogError("Няма възли.");
    ErrLog::SetLogFolder(folder.File("missing/deeper"));
    sink.list.clear();
    ErrLog::LogWrite();
    ASSERT_EQ(sink.list.size(), 1u);
    EXPECT_NE(sink.list.front().find("75:Path/File access error"), std::string::npos);
    EXPECT_EQ(ErrLog::LogCount(3), 1);

    ErrLog::LogShow(); // no preview window installed
    EXPECT_NE(sink.list.front().find("91:"), std::string::npos);

    std::string shown;
    ErrLog::SetPreview([&](const std::string& page) { shown = page; });
    ErrLog::SetLogFolder(folder.Path().string());
    ErrLog::LogShow();
    EXPECT_EQ(shown, folder.File("LOG.HTML"));
}

} // namespace
