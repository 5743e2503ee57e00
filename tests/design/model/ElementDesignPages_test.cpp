// The bolt holes of the inspector's steel page apart from the window: the
// fields of the end shown, the end taken into 0..1 and the field-by-field
// store that stops at a field the locale cannot read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "design/model/ElementDesignPages.h"
#include "files/ResultModels.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

using quarnel::design::ElementDesignPages;

namespace {

// A comma locale's reader: "17,5" is 17.5; a point or letters are not read.
std::optional<float> CommaNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789,-") != std::string::npos)
        return std::nullopt;
    return static_cast<float>(quarnel::Functions::NumVal(text));
}

ElementDesignPages Pages() {
    ElementDesignPages pages;
    pages.DecimalSeparator = ',';
    pages.ReadLocaleNumber = CommaNumber;
    pages.EndHoles = {0, 2, 17.5f, 60, 2, 17.5f, 55, 3, 20, 50, 4, 18, 45};
    return pages;
}

} // namespace

TEST(ElementDesignPagesTest, TheFieldsShowOneEndInTheUsersSeparator) {
    ElementDesignPages pages = Pages();
    pages.ShowHoles(0);
    EXPECT_EQ(pages.Steel.Holes, (std::array<std::string, 6>{"2", "17,5", "60", "2", "17,5", "55"}));
    pages.ShowHoles(1);
    EXPECT_EQ(pages.Steel.Holes, (std::array<std::string, 6>{"3", "20", "50", "4", "18", "45"}));
    // Until an end is chosen the fields are the second joint's.
    EXPECT_EQ(pages.Steel.ShownEnd(), 1);
    pages.Steel.End = 0;
    EXPECT_EQ(pages.Steel.ShownEnd(), 0);
}

TEST(ElementDesignPagesTest, AnEndOutsideTheTwoIsTheNearestOne) {
    struct Case {
        int32_t end;
        int first; // the first position written
    };
    for (const Case c : {Case{-3, 1}, Case{0, 1}, Case{1, 7}, Case{5, 7}}) {
        ElementDesignPages pages = Pages();
        pages.Steel.Holes = {"1", "2", "3", "4", "5", "6"};
        pages.StoreHoles(c.end);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(pages.EndHoles[c.first + k], static_cast<float>(k + 1)) << c.end;
        // The other end stays.
        const int other = c.first == 1 ? 7 : 1;
        EXPECT_EQ(pages.EndHoles[other + 1], other == 1 ? 17.5f : 20.f) << c.end;
    }
}

TEST(ElementDesignPagesTest, AFieldTheLocaleCannotReadStopsTheStoreThere) {
    ElementDesignPages pages = Pages();
    pages.Steel.Holes = {"5", "22,5", "8.5", "6", "16", "40"};
    try {
        pages.StoreHoles(1);
        FAIL() << "stored";
    } catch (const quarnel::ProgramError& error) {
        EXPECT_EQ(error.Number(), quarnel::ErrorNumber::TypeMismatch);
    }
    // The two fields before it stored, the rest as they were.
    EXPECT_EQ(pages.EndHoles[7], 5.f);
    EXPECT_EQ(pages.EndHoles[8], 22.5f);
    EXPECT_EQ(pages.EndHoles[9], 50.f);
    EXPECT_EQ(pages.EndHoles[10], 4.f);
}

// The portal's element 2 with a factor table of `rows` combinations, in a
// model of `combinations`; the saves count the undo copies they take.
class SavedPages : public ::testing::Test {
protected:
    void Make(int combinations, std::size_t rows) {
        files_test::AddPortal(frame, 0);
        frame.ComboMatrix.assign(2, std::vector<float>(std::size_t(combinations) + 1, 1.f));
        e().GAMA.assign(rows + 1, WorkingFactors{0, 1, 1, 1, 1});
    }
    ElementRecord& e() { return frame.ElementTable[2]; }
    void SaveRc() { pages.SaveRc(frame, 2, backUp); }
    void SaveSteel() { pages.SaveSteel(frame, 2, backUp); }

    clsFrame frame;
    ElementDesignPages pages = Pages();
    int copies = 0;
    std::function<void()> backUp = [this] { ++copies; };
};

// Prev and Next save the page they leave. A page as the element's data fill
// it, whose factor table the save does not cut, takes no undo copy and
// writes nothing, though its fields show the values rounded; a field typed
// into is saved under one copy and the fields not typed into keep the
// element's values, not their rounded texts.
TEST_F(SavedPages, OnlyAnEditedPageTakesACopy) {
    Make(2, 2);
    e().GAMA[1][1] = 0.8525f;
    e().nw = 3;
    e().LeffY = 2.8367f;
    e().GAMA[2][0] = 0.9125f;
    e().LoadPos = 2;
    e().LoadType = 3;

    pages.FillRc(frame, 2);
    EXPECT_EQ(pages.Rc.LeffY, "2,84");
    SaveRc();
    EXPECT_EQ(copies, 0);
    pages.Rc.nw = "4";
    SaveRc();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(int(e().nw), 4);
    EXPECT_EQ(e().LeffY, 2.8367f);
    EXPECT_EQ(e().GAMA[1][1], 0.8525f);

    pages.FillSteel(frame, 2, 0);
    SaveSteel();
    EXPECT_EQ(copies, 1);
    pages.Steel.LeffB = "2,50";
    SaveSteel();
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(e().LeffB, 2.5f);
    EXPECT_EQ(e().LeffY, 2.8367f);
    EXPECT_EQ(e().GAMA[2][0], 0.9125f);
}

// What a save of a page not edited also does still takes a copy and is
// written: the RC factor table cut to the model's combinations, the load
// buttons written over a position and type out of range.
TEST_F(SavedPages, AnUneditedPageThatTheSaveChangesTakesACopy) {
    Make(1, 3);
    e().LoadPos = 3;
    e().LoadType = 5;

    pages.FillRc(frame, 2);
    SaveRc();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(e().GAMA.size(), 2u);
    SaveRc();
    EXPECT_EQ(copies, 1);

    pages.FillSteel(frame, 2, 0);
    SaveSteel();
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(int(e().LoadPos), 2);
    EXPECT_EQ(e().LoadType, 3);
    pages.FillSteel(frame, 2, 0);
    SaveSteel();
    EXPECT_EQ(copies, 2);
}
