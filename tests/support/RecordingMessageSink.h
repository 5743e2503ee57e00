// A message sink for tests: records everything the reporter does, in order.
// Install it for a test with Global::ScopedMessageSink.
#pragma once

#include "model/MessageSink.h"

#include <string>
#include <vector>

namespace quarnel::testing {

class RecordingMessageSink : public MessageSink {
public:
    std::vector<std::string> list;       // the message list, newest line first
    std::vector<std::string> errorBoxes; // texts shown in the error box
    std::vector<std::string> plainBoxes; // texts shown in the plain box
    std::vector<std::string> events;     // "insert", "clear", "reveal", "error", "plain" in order

    // True when a line of the message list holds `part`.
    bool Listed(const std::string& part) const {
        for (const auto& line : list)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    void InsertLine(const std::string& line) override {
        events.push_back("insert");
        list.insert(list.begin(), line);
    }
    void ClearList() override {
        events.push_back("clear");
        list.clear();
    }
    void RevealList() override { events.push_back("reveal"); }
    void ErrorBox(const std::string& text) override {
        events.push_back("error");
        errorBoxes.push_back(text);
    }
    void PlainBox(const std::string& text) override {
        events.push_back("plain");
        plainBoxes.push_back(text);
    }
};

} // namespace quarnel::testing
