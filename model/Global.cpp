#include "model/Global.h"

#include "model/Functions.h"

#include <iostream>

namespace quarnel::Global {

namespace {

// Without a GUI the messages go to standard error.
class ConsoleSink final : public MessageSink {
public:
    void InsertLine(const std::string& line) override { std::cerr << line << '\n'; }
    void ClearList() override {}
    void RevealList() override {}
    void ErrorBox(const std::string& text) override { std::cerr << "Error: " << text << '\n'; }
    void PlainBox(const std::string& text) override { std::cerr << text << '\n'; }
};

ConsoleSink consoleSink;
MessageSink* currentSink = &consoleSink;
long messageCount = 0;

constexpr long kListCapacity = 1000;

} // namespace

void Message(std::string_view text) {
    const long number = ++messageCount;
    const std::string line(text);
    try {
        if (Functions::NumVal(text) > 0) currentSink->ErrorBox(line);
        if (number % kListCapacity == 0) currentSink->ClearList();
        currentSink->InsertLine(std::to_string(number) + " - " + line);
        currentSink->RevealList();
    } catch (...) {
        PlainBox(line);
    }
}

void PlainBox(std::string_view text) {
    try {
        currentSink->PlainBox(std::string(text));
    } catch (...) {
        consoleSink.PlainBox(std::string(text));
    }
}

long MessageCount() {
    return messageCount;
}

MessageSink* SetMessageSink(MessageSink* sink) {
    MessageSink* previous = currentSink == &consoleSink ? nullptr : currentSink;
    currentSink = sink ? sink : &consoleSink;
    return previous;
}

} // namespace quarnel::Global
