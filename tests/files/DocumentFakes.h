// Stand-ins for the document's contents, the window and the user in the
// tests of opening, saving and running.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/DocumentStore.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "support/ScriptedPrompter.h"

namespace files_test {

using namespace quarnel::files;

// A document whose file is one line of text; a file beginning with "BAD"
// cannot be read.
class FakeContents : public DocumentContents {
public:
    std::string text = "model 1";
    bool failCompose = false;
    std::vector<std::string> read; // the files read
    int32_t newKind = 0;

    void InitDocument() override { frame = std::make_unique<clsFrame>(); }
    void NewModel(int32_t kind) override {
        newKind = kind;
        frame->SetStructureType(kind);
    }
    void Read(const std::string& path, bool) override {
        const std::string bytes = ReadWhole(path);
        if (bytes.rfind("BAD", 0) == 0) quarnel::RaiseError(62);
        text = bytes;
        read.push_back(path);
    }
    std::string Compose() override {
        if (failCompose) quarnel::RaiseError(13);
        return text;
    }
    clsFrame& Frame() override { return *frame; }

    std::unique_ptr<clsFrame> frame = std::make_unique<clsFrame>();
};

class FakeWindow : public DocumentWindow {
public:
    std::vector<std::string> recent;
    int backups = 0;
    void AddFileToList(const std::string& path) override { recent.push_back(path); }
    void DocumentShown() override {}
    void DocumentSaved() override {}
    void BackUpEverything() override { ++backups; }
    void ZoomLimits() override {}
};

using quarnel::testing::ScriptedPrompter;
using Answer = quarnel::platform::Prompter::Answer;

} // namespace files_test
