// The last step of the DXF export: AutoCAD shown with the written file.
#include "drawing/OpenInAutoCad.h"

#include "model/CadProcedure.h"
#include "support/RecordingCad.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace quarnel;

namespace {

class OpenInAutoCadTest : public ::testing::Test {
protected:
    void Install(int documents) {
        CadConnect = [this, documents](const std::string& name) {
            connected.push_back(name);
            return std::make_unique<quarnel::testing::RecordingCad>(record, documents);
        };
    }
    void TearDown() override { CadConnect = nullptr; }

    quarnel::testing::CadRecord record;
    quarnel::testing::ScriptedPrompter prompter;
    std::vector<std::string> connected;
};

TEST_F(OpenInAutoCadTest, TheFileIsImportedAtTheOriginAndZoomedIntoView) {
    Install(1);
    EXPECT_TRUE(drawing::OpenInAutoCad("/w/house_g.dxf", prompter));
    EXPECT_EQ(connected, std::vector<std::string>{"AutoCAD"});
    EXPECT_EQ(record.calls, (std::vector<std::string>{
                                "Visible 1", "Import /w/house_g.dxf at 0,0,0 scale 1", "ZoomAll"}));
    EXPECT_TRUE(prompter.notices.empty());
    EXPECT_TRUE(prompter.errors.empty());

    // A program without a drawing gets one first.
    record.calls.clear();
    Install(0);
    EXPECT_TRUE(drawing::OpenInAutoCad("/w/house_g.dxf", prompter));
    EXPECT_EQ(record.calls.at(1), "Documents.Add");
}

TEST_F(OpenInAutoCadTest, FailuresAreShownAndTheResultIsFalse) {
    const struct {
        int failure;
        const char* notice;
        const char* error;
    } cases[] = {
        {429, "AutoCAD не може да бъде намерен.", nullptr},
        {5, nullptr, "Import failed: /w/a.dxf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        prompter.notices.clear();
        prompter.errors.clear();
        record.failImport = c.failure;
        Install(1);
        EXPECT_FALSE(drawing::OpenInAutoCad("/w/a.dxf", prompter));
        EXPECT_EQ(prompter.notices,
                  c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(prompter.errors,
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
    // No program at all.
    prompter.notices.clear();
    CadConnect = nullptr;
    EXPECT_FALSE(drawing::OpenInAutoCad("/w/a.dxf", prompter));
    EXPECT_EQ(prompter.notices, std::vector<std::string>{"AutoCAD не може да бъде намерен."});
}

} // namespace
