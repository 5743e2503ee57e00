// Damaged projects: house.dvk cut after every line, a letter in a number
// column, counts larger than the lines after them, huge and negative counts.
// Each gives one clear numbered message naming the file, takes nothing into
// the open project and fills no page.
#include "project/ProjectFakes.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include <gtest/gtest.h>

#include <algorithm>

namespace quarnel::project::testing {
namespace {

class ProjectFileMalformed : public ProjectStoreFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.ReadProject(GoldenPath("old.dvk")));
        before = ComposeProject(data);
        window.fills = 0;
        sink.list.clear();
    }

    // Reads the bytes as p.dvk: refused with one message, the open project unchanged.
    void ExpectRefused(const std::string& bytes, const std::string& what) {
        files::WriteWhole(file, bytes);
        sink.list.clear();
        sink.errorBoxes.clear();
        EXPECT_FALSE(store.ReadProject(file)) << what;
        ASSERT_EQ(sink.errorBoxes.size(), 1u) << what;
        EXPECT_EQ(sink.errorBoxes[0].find(": Грешка при четене " + file + " ("),
                  sink.errorBoxes[0].find(':'))
            << what << ": " << sink.errorBoxes[0];
        EXPECT_EQ(ComposeProject(data), before) << what;
        EXPECT_EQ(data.FileName, GoldenPath("old.dvk")) << what;
        EXPECT_EQ(window.fills, 0) << what;
    }

    std::string before;
    const std::string file = folder.File("p.dvk");
};

TEST_F(ProjectFileMalformed, AFileCutAfterAnyLineButAtATailPartIsRefused) {
    const std::vector<std::string> lines = Lines(Golden("house.dvk"));
    // The file may end after the temperature lines and after tail parts 1 and 2.
    const std::size_t ends[] = {29, 34, 36};
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (std::find(std::begin(ends), std::end(ends), n) != std::end(ends)) continue;
        ExpectRefused(Joined({lines.begin(), lines.begin() + static_cast<long>(n)}),
                      "cut after line " + std::to_string(n));
    }
}

TEST_F(ProjectFileMalformed, ALetterInANumberColumnIsRefused) {
    struct Case {
        int line;   // from 1
        int column; // from 1
        const char* text;
    };
    const Case cases[] = {
        {1, 5, "x"},      {1, 10, "O"},    {2, 10, "l"},   {2, 20, "e"},  {2, 35, "Z"},
        {4, 8, "a"},      {4, 32, "б"},    {4, 87, "?"},   {12, 10, "m"}, {13, 50, "-"},
        {15, 5, "I"},     {16, 55, "o"},   {19, 3, "x"},   {20, 35, "."}, {20, 41, "x"},
        {24, 60, "k"},    {27, 1, "C"},    {30, 1, "x"},   {31, 1, "a"},  {34, 1, "Y"},
        {35, 6, "m"},     {36, 3, "!"},    {37, 3, "e"},   {43, 3, "x"},  {44, 50, "x"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(Golden("house.dvk"));
        std::string& line = lines[static_cast<std::size_t>(c.line - 1)];
        line.replace(static_cast<std::size_t>(c.column - 1), 1, c.text);
        ExpectRefused(Joined(lines), "line " + std::to_string(c.line) + ", column " +
                                         std::to_string(c.column) + ": " + line);
    }
}

TEST_F(ProjectFileMalformed, CountsThatTheFileCannotHoldAreRefused) {
    struct Case {
        int line;
        int column, width;
        const char* count;
    };
    const Case cases[] = {
        {1, 1, 5, "   40"},   {1, 1, 5, "99999"},  {1, 1, 5, "   -1"},  {1, 1, 5, "    9"},
        {1, 6, 5, "   40"},   {1, 6, 5, "99999"},  {1, 6, 5, "   -3"},  {2, 31, 5, "   30"},
        {2, 31, 5, "99999"},  {2, 31, 5, "   -2"}, {19, 4, 3, " 30"},   {19, 4, 3, "999"},
        {19, 4, 3, " -1"},    {30, 1, 2, "16"},    {30, 1, 2, "-1"},
        {37, 1, 3, " 30"},    {37, 1, 3, "999"},   {37, 1, 3, " -5"},   {43, 1, 3, "999"},
        {43, 1, 3, " 15"},    {43, 1, 3, " -1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(Golden("house.dvk"));
        std::string& line = lines[static_cast<std::size_t>(c.line - 1)];
        line.replace(static_cast<std::size_t>(c.column - 1), static_cast<std::size_t>(c.width),
                     c.count);
        ExpectRefused(Joined(lines), "line " + std::to_string(c.line) + ": " + line);
    }
    // Plate types are named by one hexadecimal digit.
    std::vector<std::string> lines = Lines(Golden("house.dvk"));
    lines[29] = "99999999";
    ExpectRefused(Joined(lines), "99999999 plates");
}

TEST_F(ProjectFileMalformed, AHugeCountSizesNothing) {
    // Counts far beyond the file's lines are refused before anything is sized.
    std::vector<std::string> lines = Lines(Golden("house.dvk"));
    lines[0] = "99999999999999999999";
    ExpectRefused(Joined(lines), "twenty nines for the storeys");
    lines = Lines(Golden("house.dvk"));
    lines[36] = "2147483647";
    ExpectRefused(Joined(lines), "2147483647 cases");
}

} // namespace
} // namespace quarnel::project::testing
