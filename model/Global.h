// The central message reporter of the program.
//
// Every status line, progress report and error text goes through
// Global::Message. The reporter numbers the messages (a program-wide counter,
// 0 at start, raised for every call and never reset), inserts "N - text" at
// the top of the message list, empties the list when N is a multiple of 1000
// (so the list holds at most 1000 lines), and raises the error box when the
// text begins with a positive number, as every error text does
// (see model/ErrorMessageText.h). Only the leading number decides: a status
// text that begins with a count also raises the box; one that begins with a
// minus sign or a letter does not.
//
// Everything runs on the one user-interface thread; nothing here is locked.
#pragma once

#include "model/MessageSink.h"

#include <functional>
#include <string>
#include <string_view>

namespace quarnel::Global {

// Reports one text. Never fails to its caller: when a step fails (the sink
// throws, the text cannot be read), the text is shown in the plain box.
void Message(std::string_view text);

// Shows a text in the plain box (OK button alone, no title of its own), as
// the number helpers report their own failures. Never fails to its caller.
void PlainBox(std::string_view text);

// Long work calls this between its steps, as often as it likes (a clock
// read when nothing is due): once the thread has been held about 40 ms since
// the last hand-over, the installed keep-alive runs, in which the windows
// pump their events, so that they repaint, show the messages written
// meanwhile and serve the menu bar. Message calls it after every line.
// Without a keep-alive installed it does nothing.
void KeepAlive();

// As KeepAlive, but the keep-alive runs now, however short the time since
// the last hand-over: long work calls it before one step it cannot hand over
// inside (a whole drawing), so that the step alone stands between two.
void HandOver();

// Installs the keep-alive of long work (an empty one removes it; it must
// not throw) and returns the one installed before.
std::function<void()> SetKeepAlive(std::function<void()> routine);

// The number of messages reported so far in this run.
long MessageCount();

// Installs the sink (not owned; nullptr restores the default sink, which
// writes to standard error). Returns the sink that was installed before.
MessageSink* SetMessageSink(MessageSink* sink);

// Installs a sink for the lifetime of the object and restores the previous
// one afterwards.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink) : previous_(SetMessageSink(&sink)) {}
    ~ScopedMessageSink() { SetMessageSink(previous_); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

} // namespace quarnel::Global
