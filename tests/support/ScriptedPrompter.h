// A prompter that answers from a script and records what it was asked, for
// the tests of everything that puts questions to the user.
#pragma once

#include "platform/Prompter.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::testing {

class ScriptedPrompter : public platform::Prompter {
public:
    std::deque<Answer> answers;                       // given in order; Cancel when empty
    std::deque<std::optional<std::string>> inputs;    // input boxes; nullopt when empty
    std::deque<std::optional<std::string>> fileNames; // file dialogs; nullopt when empty
    std::deque<std::optional<std::int32_t>> colours;  // colour dialogs; nullopt when empty

    std::vector<std::string> questions; // every Ask text
    // Every question, input prompt and file dialog, in order: the text, the
    // prompt, the dialog's title (a save dialog's followed by its preset name).
    std::vector<std::string> asked;
    std::vector<FileDialog> dialogs;   // every file dialog, as it was set up
    std::vector<std::int32_t> colourStarts; // the colour every colour dialog started at
    std::vector<std::string> errors;  // every error box
    std::vector<std::string> notices; // every plain and warning box
    std::vector<std::string> criticals; // every critical box of a title of its own (also a notice)
    struct InputBox {
        std::string title, preset;
    };
    std::vector<InputBox> inputBoxes; // the title and default text of every input box

    Answer Ask(const std::string& text, const std::string&, Buttons) override {
        questions.push_back(text);
        asked.push_back(text);
        if (answers.empty()) return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Inform(const std::string& text, const std::string&) override { notices.push_back(text); }
    void Warn(const std::string& text, const std::string&) override { notices.push_back(text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    // A critical box of a title of its own is a notice too.
    void Critical(const std::string& text, const std::string&) override {
        notices.push_back(text);
        criticals.push_back(text);
    }
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& preset) override {
        asked.push_back(prompt);
        inputBoxes.push_back({title, preset});
        return Take(inputs);
    }
    std::optional<std::string> OpenFileName(const FileDialog& dialog) override {
        asked.push_back(dialog.title);
        dialogs.push_back(dialog);
        return Take(fileNames);
    }
    std::optional<std::string> SaveFileName(const FileDialog& dialog) override {
        asked.push_back(dialog.title + " " + dialog.initialPath);
        dialogs.push_back(dialog);
        return Take(fileNames);
    }

    std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                             const std::string& title) override {
        asked.push_back(title);
        colourStarts.push_back(initial);
        return Take(colours);
    }

private:
    template <class T> static std::optional<T> Take(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<T> value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

} // namespace quarnel::testing
