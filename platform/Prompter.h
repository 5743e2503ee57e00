#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quarnel::platform {

// The questions, input boxes, message boxes and file dialogs of the program,
// asked through one interface so that the logic behind them runs and is tested
// without windows. Texts are UTF-8.
class Prompter {
public:
    enum class Buttons { OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    // A file-dialog filter in the program's own form: pairs of a description
    // and its patterns joined by "|", as "Рамка (*.dra)|*.dra".
    struct FileDialog {
        std::string title;
        std::string filter;
        std::string defaultExtension; // without the dot; added to a name without one
        std::string initialPath;      // a folder, or a file name to start with
        bool overwritePrompt = false; // save dialogs: ask before replacing a file
    };

    virtual ~Prompter() = default;

    // A question box; closing it counts as its Cancel (or No when it has none).
    virtual Answer Ask(const std::string& text, const std::string& title, Buttons buttons) = 0;
    // A plain message box with an OK button.
    virtual void Inform(const std::string& text, const std::string& title) = 0;
    // A warning box with an OK button.
    virtual void Warn(const std::string& text, const std::string& title) = 0;
    // The critical box of the error texts, titled "Error".
    virtual void ShowError(const std::string& text) = 0;
    // An input box; nullopt when the user cancels.
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                             const std::string& initial) = 0;
    // The file dialogs; nullopt when cancelled.
    virtual std::optional<std::string> OpenFileName(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialog& dialog) = 0;
    // The colour dialog, starting at `initial` (RGB, red in the lowest
    // byte); the colour chosen, nullopt when cancelled.
    virtual std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                                     const std::string& title) = 0;
    // A critical box of a program's own title (the report composer's
    // failures); without a title of its own, the box of ShowError.
    virtual void Critical(const std::string& text, const std::string& title) {
        static_cast<void>(title);
        ShowError(text);
    }
};

} // namespace quarnel::platform
