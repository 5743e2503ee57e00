// The common frame of the harnesses whose readers report through the
// message list: a sink that lets every message and box go nowhere (nothing
// is kept, however long the fuzzer runs), and the stop of a harness that
// found a reader breaking its own rules.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/MessageSink.h"

namespace quarnel::fuzz {

class QuietMessages final : public MessageSink {
public:
    void InsertLine(const std::string&) override {}
    void ClearList() override {}
    void RevealList() override {}
    void ErrorBox(const std::string&) override {}
    void PlainBox(const std::string&) override {}
};

// Writes "<harness>: <what>" to the error stream and aborts, so that the
// fuzzer keeps the input.
[[noreturn]] inline void Fault(const char* harness, const char* what) {
    std::fprintf(stderr, "%s: %s\n", harness, what);
    std::abort();
}

} // namespace quarnel::fuzz
