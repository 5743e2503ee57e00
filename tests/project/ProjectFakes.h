// Stand-ins for the project window, the generators and the user in the
// tests of opening and saving a project, and the store they serve.
#pragma once

#include "model/Global.h"
#include "project/ProjectStore.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnel::project::testing {

class FakeWindow : public ProjectWindowHooks {
public:
    int fills = 0, commits = 0;
    std::vector<std::string> recent, captions;
    void FillAllPages() override { ++fills; }
    void CommitTables() override { ++commits; }
    void AddFileToList(const std::string& file) override { recent.push_back(file); }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
};

class FakeGenerators : public ProjectGenerators {
public:
    int casesWritten = 0;
    void WriteCasesToVLSFiles(ProjectData& data) override {
        ++casesWritten;
        data.CasesChanged = false;
    }
};

// A store over a folder of the test's own, its messages recorded.
class ProjectStoreFixture : public ::testing::Test {
protected:
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    quarnel::testing::ScriptedPrompter prompter;
    FakeWindow window;
    ProjectData data;
    ProjectStore store{data, window, prompter};
};

} // namespace quarnel::project::testing
