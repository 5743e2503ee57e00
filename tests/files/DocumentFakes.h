// Stand-ins for the document's contents, the window and the user in the
// tests of opening, saving and running.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "files/DocumentStore.h"
#include "files/Prompter.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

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
    void BackUpEverything() override { ++backups; }
    void ZoomLimits() override {}
    void SaveDesignData(int32_t) override {}
};

// Answers from a script, in order; records every question.
class ScriptedPrompter : public Prompter {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> fileNames;
    std::vector<std::string> asked;

    Answer AskYesNo(const std::string& text, const std::string&) override { return Next(text); }
    Answer AskYesNoCancel(const std::string& text, const std::string&) override {
        return Next(text);
    }
    Answer AskOkCancel(const std::string& text, const std::string&) override { return Next(text); }
    std::optional<std::string> Input(const std::string& prompt, const std::string&,
                                     const std::string&) override {
        asked.push_back(prompt);
        return Take(inputs);
    }
    std::optional<std::string> OpenFileName(const FileDialog& d) override {
        asked.push_back(d.title);
        return Take(fileNames);
    }
    std::optional<std::string> SaveFileName(const FileDialog& d) override {
        asked.push_back(d.title + " " + d.fileName);
        return Take(fileNames);
    }

private:
    Answer Next(const std::string& text) {
        asked.push_back(text);
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    static std::optional<std::string> Take(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto v = queue.front();
        queue.pop_front();
        return v;
    }
};

} // namespace files_test
