#include "model/Global.h"

#include "model/Functions.h"

#include <chrono>
#include <iostream>
#include <utility>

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

// Long work hands the thread over at most this often, and at least this
// often as long as it calls KeepAlive between its steps.
constexpr std::chrono::milliseconds kKeepAliveInterval{40};

std::function<void()> keepAlive;
std::chrono::steady_clock::time_point lastHandOver;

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
    KeepAlive();
}

void KeepAlive() {
    if (!keepAlive) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastHandOver < kKeepAliveInterval) return;
    HandOver();
}

void HandOver() {
    if (!keepAlive) return;
    keepAlive();
    lastHandOver = std::chrono::steady_clock::now();
}

std::function<void()> SetKeepAlive(std::function<void()> routine) {
    lastHandOver = std::chrono::steady_clock::now();
    return std::exchange(keepAlive, std::move(routine));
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
