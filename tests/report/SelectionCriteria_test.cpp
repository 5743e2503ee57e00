// Building the selection criteria text one term at a time.
#include "report/SelectionCriteria.h"

#include <gtest/gtest.h>

using namespace quarnel::report;

namespace {

struct Term {
    const char* before;
    int connector, key, comparison;
    const char* value;
    const char* after;
};

TEST(SelectionCriteria, AddsATermWithItsConnectorAndNot) {
    // Connector: 0 none, 1 "И", 2 "ИЛИ"; key in list order DIR TYP SEC MAT OFF BEA;
    // comparison: 0 " = ", 1 "не =".
    const Term terms[] = {
        {"", 2, 1, 1, "2", "NOT TYP=2"}, // the first term takes no connector
        {"NOT TYP=2", 1, 2, 0, "5", "NOT TYP=2 AND SEC=5"},
        {"DIR=0", 2, 5, 1, "3", "DIR=0 OR NOT BEA=3"},
        {"DIR=0", 0, 3, 0, "1", "DIR=0MAT=1"}, // no connector chosen
        {"", -1, 0, -1, "", "DIR="},
        {"MAT=1", 1, 4, 0, "x y", "MAT=1 AND OFF=x y"}, // the value as typed
    };
    for (const Term& t : terms)
        EXPECT_EQ(AddCriterion(t.before, t.connector, t.key, t.comparison, t.value), t.after)
            << t.before << " + " << t.value;
}

TEST(SelectionCriteria, NoKeyChosenAddsNothing) {
    EXPECT_FALSE(AddCriterion("DIR=0", 1, -1, 0, "2"));
    EXPECT_FALSE(AddCriterion("DIR=0", 1, 6, 0, "2"));
}

} // namespace
