#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnel {
namespace {

using testing::RecordingMessageSink;

TEST(ErrorMessageText, NumberDescriptionAndPlace) {
    struct Case {
        int number;
        ErrorPlace place;
        const char* text;
    };
    const Case cases[] = {
        {91, {}, "91: Object variable not set"},
        {9, {"sub", "Main"}, "9: Subscript out of range in sub 'Main'."},
        {53, {"class", "View"}, "53: File not found in class 'View'."},
        {62, {"", "Mesher"}, "62: Input past end of file in 'Mesher'."},
        {11, {"function", "FL"}, "11: Division by zero in function 'FL'."},
        {13, {}, "13: Type mismatch"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorMessageText(ProgramError(c.number), c.place), c.text);
    EXPECT_EQ(ErrorMessageText(ProgramError(53, "Няма файл x.dra")), "53: Няма файл x.dra");
}

TEST(Guard, ReportsThroughTheMessageAndGivesTheDefaultResult) {
    RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    const double value = Guard([]() -> double { RaiseError(ErrorNumber::DivisionByZero); });
    EXPECT_EQ(value, 0);
    const std::vector<int> list =
        Guard([]() -> std::vector<int> { RaiseError(ErrorNumber::ObjectNotSet); },
              Boundary::InModule("Mesher"));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(sink.errorBoxes.size(), 2u);
    EXPECT_EQ(sink.errorBoxes[0], "11: Division by zero");
    EXPECT_EQ(sink.errorBoxes[1], "91: Object variable not set in 'Mesher'.");
    EXPECT_EQ(sink.list.size(), 2u);
}

TEST(Guard, PassesTheResultWhenNothingFails) {
    RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    EXPECT_EQ(Guard([] { return std::string("ok"); }), "ok");
    int calls = 0;
    Guard([&] { ++calls; }, Boundary::InSub("Main"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sink.events.empty());
}

TEST(Guard, TurnsStandardExceptionsIntoClassicNumbers) {
    struct Case {
        void (*raise)();
        const char* text;
    };
    const Case cases[] = {
        {[] { throw std::bad_alloc(); }, "7: Out of memory in class 'Point'."},
        {[] { (void)std::vector<int>().at(3); }, "9: Subscript out of range in class 'Point'."},
        {[] { throw std::overflow_error("big"); }, "6: Overflow in class 'Point'."},
        {[] { throw std::runtime_error("broken pipe"); }, "5: broken pipe in class 'Point'."},
        {[] { throw 42; }, "5: Invalid procedure call or argument in class 'Point'."},
    };
    for (const Case& c : cases) {
        RecordingMessageSink sink;
        Global::ScopedMessageSink scope(sink);
        Guard(c.raise, Boundary::InClass("Point"));
        ASSERT_EQ(sink.errorBoxes.size(), 1u);
        EXPECT_EQ(sink.errorBoxes[0], c.text);
    }
}

TEST(Guard, NumberHelpersUseThePlainBoxOnly) {
    RecordingMessageSink sink;
    Global::ScopedMessageSink scope(sink);
    const long before = Global::MessageCount();
    Guard([] { RaiseError(ErrorNumber::TypeMismatch); }, Boundary::NumberHelper("Angle"));
    EXPECT_EQ(Global::MessageCount(), before);
    ASSERT_EQ(sink.plainBoxes.size(), 1u);
    EXPECT_EQ(sink.plainBoxes[0], "13: Type mismatch in function 'Angle'.");
    EXPECT_TRUE(sink.errorBoxes.empty());
}

} // namespace
} // namespace quarnel
