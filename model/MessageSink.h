// Where the central message reporter and the error boxes of the program go.
//
// The model and every non-GUI part of the program report through
// Global::Message and the plain box (model/Global.h); those reach the user
// through the sink installed with Global::SetMessageSink. The shell installs
// a sink over the command window's message list and the message boxes; tests
// install a recording sink. A sink method may throw: the reporter then falls
// back to the plain box (see Global::Message).
#pragma once

#include <string>

namespace quarnel {

class MessageSink {
public:
    virtual ~MessageSink() = default;

    // Inserts a line at the top of the message list (the newest line is on top).
    virtual void InsertLine(const std::string& line) = 0;
    // Empties the message list.
    virtual void ClearList() = 0;
    // Shows the command window, without waiting, when it is hidden (owner: the
    // main window; window state: normal).
    virtual void RevealList() = 0;
    // A modal box with the critical-error icon, the OK button alone and the
    // title "Error"; returns when the user has closed it.
    virtual void ErrorBox(const std::string& text) = 0;
    // A modal box with the OK button alone and no title of its own.
    virtual void PlainBox(const std::string& text) = 0;
};

} // namespace quarnel
