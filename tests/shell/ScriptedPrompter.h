#pragma once

#include "platform/Prompter.h"

#include <deque>
#include <string>
#include <vector>

namespace quarnel::testing {

// A prompter that answers from a script and records what it was asked.
class ScriptedPrompter : public platform::Prompter {
public:
    std::deque<Answer> answers;         // given in order; Cancel when empty
    std::vector<std::string> questions; // every Ask text
    std::vector<std::string> errors;    // every error box
    std::vector<std::string> notices;   // every plain and warning box

    Answer Ask(const std::string& text, const std::string&, Buttons) override {
        questions.push_back(text);
        if (answers.empty()) return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Inform(const std::string& text, const std::string&) override { notices.push_back(text); }
    void Warn(const std::string& text, const std::string&) override { notices.push_back(text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    std::optional<std::string> Input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFileName(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> SaveFileName(const FileDialog&) override { return std::nullopt; }
};

} // namespace quarnel::testing
