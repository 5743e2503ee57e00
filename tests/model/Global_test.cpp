#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnel::Global {
namespace {

using quarnel::testing::RecordingMessageSink;

TEST(Message, NumbersEveryTextAndPutsTheNewestOnTop) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    const long before = MessageCount();
    Message("Отворен файл.");
    Message("Готово.");
    EXPECT_EQ(MessageCount(), before + 2);
    ASSERT_EQ(sink.list.size(), 2u);
    EXPECT_EQ(sink.list[0], std::to_string(before + 2) + " - Готово.");
    EXPECT_EQ(sink.list[1], std::to_string(before + 1) + " - Отворен файл.");
    EXPECT_TRUE(sink.errorBoxes.empty());
    EXPECT_EQ(sink.events.back(), "reveal");
}

TEST(Message, OnlyALeadingPositiveNumberRaisesTheErrorBox) {
    struct Case {
        const char* text;
        bool box;
    };
    const Case cases[] = {
        {"9: Subscript out of range", true},
        {"12 елемента са избрани.", true}, // a count: only the leading number decides
        {"Стоп!Несъществуващо свойство.", false},
        {"-5 е отрицателно.", false},
        {"0: нищо", false},
        {"Error 9", false},
        {" 3,5 m", true},
    };
    for (const Case& c : cases) {
        RecordingMessageSink sink;
        ScopedMessageSink scope(sink);
        Message(c.text);
        EXPECT_EQ(sink.errorBoxes.size(), c.box ? 1u : 0u) << c.text;
        if (c.box) {
            EXPECT_EQ(sink.errorBoxes[0], c.text);
            EXPECT_EQ(sink.events.front(), "error"); // the box comes before the line
        }
        EXPECT_EQ(sink.list.size(), 1u);
    }
}

TEST(Message, TheThousandthMessageEmptiesTheListFirst) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    while ((MessageCount() + 1) % 1000 != 0)
        Message("x");
    const std::size_t lines = sink.list.size();
    EXPECT_GT(lines, 0u);
    Message("thousandth");
    EXPECT_EQ(MessageCount() % 1000, 0);
    ASSERT_EQ(sink.list.size(), 1u);
    EXPECT_EQ(sink.list[0], std::to_string(MessageCount()) + " - thousandth");
    Message("next");
    EXPECT_EQ(sink.list.size(), 2u);
    // The list never holds more than 1000 lines: the 1000th to the 1999th.
    while (MessageCount() % 1000 != 999)
        Message("y");
    EXPECT_EQ(sink.list.size(), 1000u);
    Message("z");
    EXPECT_EQ(sink.list.size(), 1u);
}

class FailingSink : public RecordingMessageSink {
public:
    void InsertLine(const std::string&) override { throw std::runtime_error("list gone"); }
};

TEST(Message, ShowsThePlainBoxWhenTheListCannotBeReached) {
    FailingSink sink;
    ScopedMessageSink scope(sink);
    EXPECT_NO_THROW(Message("Записан файл."));
    ASSERT_EQ(sink.plainBoxes.size(), 1u);
    EXPECT_EQ(sink.plainBoxes[0], "Записан файл.");
}

TEST(Message, ScopedSinkRestoresThePreviousOne) {
    RecordingMessageSink outer, inner;
    ScopedMessageSink outerScope(outer);
    {
        ScopedMessageSink innerScope(inner);
        Message("inner");
    }
    Message("outer");
    EXPECT_EQ(inner.list.size(), 1u);
    EXPECT_EQ(outer.list.size(), 1u);
}

} // namespace
} // namespace quarnel::Global
