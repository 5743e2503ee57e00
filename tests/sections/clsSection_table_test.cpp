// The section table as a current-record table: its blank slot 0, the current
// row, adding, deleting, purging, clearing, renumbering, copying, importing
// and the shape names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sections/clsSection.h"

namespace {

// A table of rows with the given use counts; row k carries the caption "k".
void AddRows(clsSection& t, const std::vector<int32_t>& uses) {
    for (int32_t use : uses) {
        t.Add();
        t.SetUse(use);
        t.SetCaption(std::to_string(t.Count()));
    }
}

std::vector<int32_t> IDs(const clsSection& t) {
    std::vector<int32_t> ids;
    for (int32_t r = 1; r <= t.Count(); ++r)
        ids.push_back(t.Row(r).ID);
    return ids;
}

std::vector<std::string> Captions(const clsSection& t) {
    std::vector<std::string> captions;
    for (int32_t r = 1; r <= t.Count(); ++r)
        captions.push_back(t.Row(r).Caption);
    return captions;
}

// Characters of a UTF-8 text.
std::size_t Characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

TEST(SectionTable, NewTableHasOnlyItsBlankSlot) {
    clsSection t;
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Current(), 0);
    EXPECT_EQ(t.MaxID, 0);
    EXPECT_FALSE(t.HideDims);
    t.SetCurrent(1);
    EXPECT_EQ(t.Current(), 0) << "no row 1 to make current";
    // While Current is 0 the accessors work on slot 0 as on a row.
    t.SetH(250);
    t.SetShape("R");
    EXPECT_EQ(t.Row(0).H, 250);
    EXPECT_EQ(t.Shape(), "R");
    EXPECT_EQ(t.Count(), 0);
}

TEST(SectionTable, AddGivesTheNextIdentifierAndMakesTheRowCurrent) {
    clsSection t;
    t.Add();
    EXPECT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Current(), 1);
    EXPECT_EQ(t.ID(), 1);
    t.Add();
    EXPECT_EQ(t.ID(), 2);
    EXPECT_EQ(t.MaxID, 2);
    // A new row is blank: empty texts, numbers 0, flags False.
    EXPECT_EQ(t.Caption(), "");
    EXPECT_EQ(t.Shape(), "");
    EXPECT_EQ(t.H(), 0);
    EXPECT_FALSE(t.Rolled());
    t.Clear();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.MaxID, 0);
    t.Add();
    EXPECT_EQ(t.ID(), 1) << "after Clear the identifiers start again";
}

TEST(SectionTable, CurrentOutsideTheRowsIsIgnored) {
    clsSection t;
    AddRows(t, {1, 1, 1});
    t.SetCurrent(2);
    for (int32_t bad : {0, -1, 4}) {
        t.SetCurrent(bad);
        EXPECT_EQ(t.Current(), 2) << "Current let of " << bad;
    }
}

TEST(SectionTable, DeleteMovesTheLaterRowsDownAndKeepsTheirIdentifiers) {
    struct Case {
        int32_t index;
        std::vector<int32_t> ids;
        std::vector<std::string> captions;
    };
    for (const Case& c : {Case{0, {1, 2, 3}, {"1", "2", "3"}}, Case{4, {1, 2, 3}, {"1", "2", "3"}},
                          Case{2, {1, 3}, {"1", "3"}}}) {
        SCOPED_TRACE("Delete " + std::to_string(c.index));
        clsSection t;
        AddRows(t, {1, 1, 1});
        t.Delete(c.index);
        EXPECT_EQ(IDs(t), c.ids);
        EXPECT_EQ(Captions(t), c.captions);
        EXPECT_EQ(t.MaxID, 3);
        EXPECT_EQ(t.Current(), 3) << "Current does not follow";
    }
}

TEST(SectionTable, PurgeKeepsTheUsedRowsInOrderThenResetIDsNumbersThem) {
    clsSection t;
    AddRows(t, {2, 0, 1, 0});
    t.Purge();
    EXPECT_EQ(Captions(t), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(IDs(t), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(t.MaxID, 4);
    t.ResetIDs();
    EXPECT_EQ(IDs(t), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(t.MaxID, 2);
}

TEST(SectionTable, ImportAppendsTheRowsAndTakesTheSourcesMaxID) {
    clsSection target, source;
    AddRows(target, {5, 6});
    target.MaxID = 9;
    AddRows(source, {7, 8, 9});
    source.Delete(1); // source rows now carry IDs 2, 3
    source.Add();     // and 4; MaxID 4, smaller than the target's 9
    source.SetUse(10);
    source.SetShape("R");
    source.SetH(200);
    source.SetB1(100);
    source.SetA(1); // stale: the import recomputes it
    target.Import(source);
    EXPECT_EQ(target.Count(), 5);
    EXPECT_EQ(IDs(target), (std::vector<int32_t>{1, 2, 2, 3, 4}));
    std::vector<int32_t> uses;
    for (int32_t r = 1; r <= target.Count(); ++r)
        uses.push_back(target.Row(r).Use);
    EXPECT_EQ(uses, (std::vector<int32_t>{5, 6, 8, 9, 10}));
    EXPECT_EQ(target.MaxID, 4) << "the source's MaxID, even when smaller";
    EXPECT_EQ(target.Current(), 5);
    EXPECT_EQ(source.Current(), 3);
    EXPECT_EQ(target.Row(5).A, 200.0 * 100.0) << "A of a 100 x 200 rectangle, b·h";

    clsSection empty;
    empty.MaxID = 12;
    target.Import(empty);
    EXPECT_EQ(target.Count(), 5);
    EXPECT_EQ(target.Current(), 5);
    EXPECT_EQ(target.MaxID, 12) << "an empty import changes only MaxID";
}

TEST(SectionTable, CopyIntoANewTableFillsSlotZeroWithRecomputedProperties) {
    clsSection source;
    source.Add();
    source.SetCaption("шина 60x10");
    source.SetShape("R");
    source.SetH(10);
    source.SetB1(60);
    source.SetRotate(true);
    source.SetUse(3);
    source.SetA(999); // stale
    clsSection editor;
    editor.Copy(source);
    EXPECT_EQ(editor.Count(), 0);
    EXPECT_EQ(editor.Caption(), "шина 60x10");
    EXPECT_TRUE(editor.Rotate());
    EXPECT_EQ(editor.Use(), 3);
    EXPECT_EQ(editor.ID(), 1);
    EXPECT_EQ(editor.A(), 600) << "b·h = 60·10";
    EXPECT_EQ(editor.Iy(), 60.0 * 1000 / 12) << "b·h³/12";
    clsSection other;
    other.Import(editor);
    EXPECT_EQ(other.Count(), 0) << "slot 0 is no row";
}

TEST(SectionTable, ShapeTextHasSeventeenCharactersForTheEightLettersOnly) {
    clsSection t;
    for (const char* shape : {"L", "I", "T", "B", "P", "R", "O", "C"}) {
        t.SetShape(shape);
        EXPECT_EQ(Characters(t.ShapeText()), 17u) << shape;
    }
    t.SetShape("I");
    EXPECT_EQ(t.ShapeText(), "ДВОЙНО Т ПРОФИЛ  ");
    t.SetShape("B");
    EXPECT_EQ(t.ShapeText(), "ПРАВОЪГЪЛНА ТРЪБА");
    for (const char* shape : {"i", "l", "", "X", "IR"}) {
        t.SetShape(shape);
        EXPECT_EQ(t.ShapeText(), "") << "'" << shape << "'";
    }
}

// After a member that shrinks the table below Current, every accessor acts
// on slot 0 and no row is read or written past the table.
TEST(SectionTable, AfterShrinkingEveryAccessorActsOnSlotZero) {
    const std::vector<std::pair<const char*, std::function<void(clsSection&)>>> shrinks{
        {"Delete", [](clsSection& t) { t.Delete(3); }},
        {"Purge", [](clsSection& t) { t.Purge(); }},
        {"Clear", [](clsSection& t) { t.Clear(); }},
    };
    for (const auto& [name, shrink] : shrinks) {
        SCOPED_TRACE(name);
        clsSection t;
        AddRows(t, {1, 1, 0});
        ASSERT_EQ(t.Current(), 3);
        shrink(t);
        ASSERT_LT(t.Count(), t.Current());
        const std::vector<std::string> before = Captions(t);

        t.SetCaption("slot");
        t.SetShape("R");
        t.SetRolled(true);
        t.SetRotate(true);
        const std::vector<std::function<void(double)>> lets{
            [&](double v) { t.SetH(v); },   [&](double v) { t.SetS(v); },
            [&](double v) { t.SetB1(v); },  [&](double v) { t.SetT1(v); },
            [&](double v) { t.Setb2(v); },  [&](double v) { t.SetT2(v); },
            [&](double v) { t.Setri(v); },  [&](double v) { t.Setro(v); },
            [&](double v) { t.SetA(v); },   [&](double v) { t.SetAqy(v); },
            [&](double v) { t.SetAqz(v); }, [&](double v) { t.SetIy(v); },
            [&](double v) { t.SetIz(v); },  [&](double v) { t.SetIyz(v); },
            [&](double v) { t.SetI1(v); },  [&](double v) { t.SetI2(v); },
            [&](double v) { t.SetA1(v); },  [&](double v) { t.SetIt(v); },
            [&](double v) { t.SetWt(v); },  [&](double v) { t.Setcy(v); },
            [&](double v) { t.SetCz(v); }};
        for (std::size_t k = 0; k < lets.size(); ++k)
            lets[k](static_cast<double>(k + 1));
        t.SetUse(7);
        t.SetID(8);
        const std::vector<double> gets{t.H(),  t.S(),  t.B1(),  t.T1(),  t.b2(), t.T2(), t.ri(),
                                       t.ro(), t.A(),  t.Aqy(), t.Aqz(), t.Iy(), t.Iz(), t.Iyz(),
                                       t.I1(), t.I2(), t.A1(),  t.It(),  t.Wt(), t.cy(), t.Cz()};
        for (std::size_t k = 0; k < gets.size(); ++k)
            EXPECT_EQ(gets[k], static_cast<double>(k + 1)) << "field " << k;
        EXPECT_EQ(t.Caption(), "slot");
        EXPECT_EQ(t.Shape(), "R");
        EXPECT_TRUE(t.Rolled());
        EXPECT_TRUE(t.Rotate());
        EXPECT_EQ(t.Use(), 7);
        EXPECT_EQ(t.ID(), 8);
        EXPECT_EQ(t.Row(0).Caption, "slot");
        EXPECT_EQ(t.Row(0).H, 1);

        t.SetH(200);
        t.SetB1(100);
        t.Properties();
        EXPECT_EQ(t.Row(0).A, 20000) << "Properties on slot 0: b·h";
        EXPECT_EQ(t.ShapeText(), "ПРАВОЪГЪЛНО      ");
        EXPECT_EQ(Captions(t), before) << "the rows are untouched";
    }
}

} // namespace
