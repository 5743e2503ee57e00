// The invariants of a model, checked after every test of the model core:
// every reference in range, every use count equal to the references that
// name its row, the derived member lists in step, and the selection a
// partition (every joint and element in exactly one of its two lists).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelInvariantCheck.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

namespace model_test {

inline void ExpectInvariants(clsFrame& model) {
    for (const auto& p : CheckModelInvariants(model))
        ADD_FAILURE() << "model invariant: " << p;
}

// A test of the model core: the messages are recorded and the invariants
// are checked after the test.
class FrameTest : public ::testing::Test {
protected:
    void TearDown() override { ExpectInvariants(frame); }

    // The texts reported since the start of the test (without their
    // numbers), oldest first.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (auto it = sink.list.rbegin(); it != sink.list.rend(); ++it)
            texts.push_back(it->substr(it->find(" - ") + 3));
        return texts;
    }
    bool Reported(const std::string& text) const {
        for (const auto& m : Messages())
            if (m == text) return true;
        return false;
    }
    void ClearMessages() { sink.list.clear(); }

    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
    clsFrame frame;
};

} // namespace model_test
