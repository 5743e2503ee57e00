// The questions, input boxes and file dialogs that opening, saving and the
// analysis run put to the user. The shell implements it with Qt's message
// boxes, input dialogs and file dialogs; tests answer from a script.
#pragma once

#include <optional>
#include <string>

namespace quarnel::files {

enum class Answer { Yes, No, Cancel, Ok };

class Prompter {
public:
    virtual ~Prompter() = default;

    // Yes/No with the exclamation icon.
    virtual Answer AskYesNo(const std::string& text, const std::string& title) = 0;
    // Yes/No/Cancel.
    virtual Answer AskYesNoCancel(const std::string& text, const std::string& title) = 0;
    // OK/Cancel; gives Ok or Cancel.
    virtual Answer AskOkCancel(const std::string& text, const std::string& title) = 0;
    // An input box with a default answer; nullopt when cancelled (an empty
    // answer is given as "").
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultAnswer) = 0;

    // The file dialog for opening: nullopt when cancelled.
    struct FileDialog {
        std::string title;
        std::string filter;     // "Рамка (*.dra)|*.dra": description and patterns
        std::string defaultExt; // without the dot, added to a name typed without one
        std::string fileName;   // preset name, may be empty
        std::string folder;     // initial folder, may be empty
        bool askOverwrite = false;
    };
    virtual std::optional<std::string> OpenFileName(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialog& dialog) = 0;
};

} // namespace quarnel::files
