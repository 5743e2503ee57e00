// The command line the view talks to while it asks for input (the command
// and message window implements it). Texts are UTF-8.
#pragma once

#include <string>

namespace quarnel::view {

class ViewCommandLine {
public:
    virtual ~ViewCommandLine() = default;
    // Sets the prompt label; an empty text shows "Команда:".
    virtual void Prompt(const std::string& text) = 0;
    // True switches the command line to coordinate entry, false back to
    // commands. Typed coordinates come back through clsView::MouseDown.
    virtual void NumericInput(bool on) = 0;
    // A key typed in the view: Enter (character 13) or a blank while the
    // prompt is "Команда:" repeats the last command; any other character goes
    // into the command box.
    virtual void StartInput(const std::string& character) = 0;
};

} // namespace quarnel::view
