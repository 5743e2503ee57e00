// The design data of the elements: the defaults by model kind, the setters on
// the selection and the per-element read and write.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "design/model/ElementDesignData.h"
#include "model/FrameBuilder.h"
#include "model/ModelInvariants.h"

using namespace quarnel::design;
using model_test::Build;
using model_test::FrameTest;

namespace {

constexpr float Foot = 0.3048f; // m

class ElementDesignDataTest : public FrameTest {
protected:
    // A model of the kind with one load case and `combos` combinations, a
    // column from (0, 0) to (0, h) and a beam from (0, h) to (span, h).
    void Make(int32_t kind, int32_t combos, float h, float span = 6) {
        frame.SetStructureType(kind);
        Build(frame, {{0, 0}, {0, h}, {span, h}}, {{1, 2}, {2, 3}});
        SetCombinations(combos);
        LoadGradeTables();
    }
    // Grade tables long enough for every row the tests name.
    void LoadGradeTables() {
        for (int k = 1; k <= 14; ++k)
            frame.AddDesignMaterial(pkConcrete, "B" + std::to_string(k), 30, 1, 1, 1, 1, 0, 0);
        for (int k = 1; k <= 12; ++k)
            frame.AddSteel("G" + std::to_string(k), "", 16, 206000, 1, 1, 1, 1, 0);
    }
    void SetCombinations(int32_t combos) {
        frame.SetCases({"", "G"});
        frame.SetCombos({std::vector<float>(combos + 1, 0.0f),
                         std::vector<float>(combos + 1, 1.0f)});
    }
    ElementRecord& E(int32_t i) { return frame.ElementTable[i]; }
    void Select(const std::string& list) { frame.QuickSelect(list, 1); }
    // An RC section of the height given to element i.
    void GiveRcSection(int32_t i, float h) {
        frame.AddTsection(0.3f, h, 0, 0, 0, 0, 0);
        Select(std::to_string(i));
        frame.SetProperty(pkTSections, Rows(frame.TSectionTable), true);
    }
    // A library section of the shape and height (mm) given to element i.
    void GiveLibrarySection(int32_t i, char shape, double h) {
        SteelSectionTable& sections = frame.SSections();
        sections.Add();
        sections.Row().Shape = shape;
        sections.Row().H = h;
        Select(std::to_string(i));
        frame.SetProperty(pkLibrarySections, sections.Count(), true);
    }
};

void ExpectFactors(const ElementRecord& e, int32_t j, const WorkingFactors& rc) {
    ASSERT_GT(static_cast<int32_t>(e.GAMA.size()), j);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FLOAT_EQ(e.GAMA[j][k], rc[k]) << "combination " << j << " factor " << k;
}

// The defaults of one element, by model kind. The factors are the rules of
// the building-system frame (the seismic combinations: a column gamma b
// 1.02 when over 1.5 m high, else 1.2, with gamma bt 0.8; a beam 1.2 and 1;
// reinforcement 1.2) and of the long-term combination (gamma b 0.85 for a
// member over 1.5 m high, the rest 1). Covers: plane frame 0.04 m, grillage
// 0.03 m, building frame H / 20 but at least 0.04 m.
TEST_F(ElementDesignDataTest, DefaultsByKindOfModel) {
    struct Case {
        const char* what;
        int32_t kind, units;
        float height;               // column height, m
        WorkingFactors columnFirst; // combinations before the last
        WorkingFactors columnLast;
        WorkingFactors beamFirst, beamLast;
        float cover; // m, on a beam without an RC section of its own
        int16_t symmetry;
    };
    const Case cases[] = {
        {"building frame, m", 3, 1, 3, {0, 1.02f, 0.8f, 1.2f, 1.2f}, {0, 0.85f, 1, 1, 1},
         {0, 1.2f, 1, 1.2f, 1.2f}, {0, 1, 1, 1, 1}, 0.04f, -1},
        {"building frame, ft", 3, 3, 3, {0, 1.02f, 0.8f, 1.2f, 1.2f}, {0, 0.85f, 1, 1, 1},
         {0, 1.2f, 1, 1.2f, 1.2f}, {0, 1, 1, 1, 1}, 0.04f, -1},
        {"building frame, low column", 3, 1, 1.4f, {0, 1.2f, 0.8f, 1.2f, 1.2f},
         {0, 1, 1, 1, 1}, {0, 1.2f, 1, 1.2f, 1.2f}, {0, 1, 1, 1, 1}, 0.04f, -1},
        {"building frame, low column, ft", 3, 3, 1.4f, {0, 1.2f, 0.8f, 1.2f, 1.2f},
         {0, 1, 1, 1, 1}, {0, 1.2f, 1, 1.2f, 1.2f}, {0, 1, 1, 1, 1}, 0.04f, -1},
        {"plane frame", 1, 1, 2, {0, 0.85f, 1, 1, 1}, {0, 0.85f, 1, 1, 1}, {0, 1, 1, 1, 1},
         {0, 1, 1, 1, 1}, 0.04f, 0},
        {"plane frame, ft", 1, 3, 2, {0, 0.85f, 1, 1, 1}, {0, 0.85f, 1, 1, 1}, {0, 1, 1, 1, 1},
         {0, 1, 1, 1, 1}, 0.04f, 0},
        {"grillage", 2, 1, 2, {0, 0.85f, 1, 1, 1}, {0, 0.85f, 1, 1, 1}, {0, 1, 1, 1, 1},
         {0, 1, 1, 1, 1}, 0.03f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float unit = c.units == 3 ? Foot : 1; // metres in a length unit
        // The beam's RC section is so low that its H / 20 is far below 0.04 m.
        Make(c.kind, 3, c.height / unit, 10 / unit);
        frame.Units = c.units;
        GiveRcSection(2, 0.2f / unit);
        frame.DeSelectAll();
        for (int32_t i = 1; i <= 2; ++i)
            SetRcDefaults(frame, i);
        for (int32_t j = 1; j <= 2; ++j) {
            ExpectFactors(E(1), j, c.columnFirst);
            ExpectFactors(E(2), j, c.beamFirst);
        }
        ExpectFactors(E(1), 3, c.columnLast);
        ExpectFactors(E(2), 3, c.beamLast);
        EXPECT_EQ(E(1).GAMA[1][0], 0) << "the steel factor is not the RC defaults'";
        EXPECT_NEAR(E(2).A1 * unit, c.cover, 1e-6);
        EXPECT_EQ(E(2).a2, E(2).A1);
        EXPECT_EQ(E(2).Symmetry, c.symmetry);
        EXPECT_EQ(E(2).Concrete, 6);
        EXPECT_EQ(E(2).Bars, 3);
        EXPECT_EQ(E(2).Hoops, 1);
        EXPECT_EQ(E(2).nw, 2);
        EXPECT_EQ(E(2).c, 0);
        EXPECT_FLOAT_EQ(E(1).L, c.height / unit);
        EXPECT_EQ(E(1).LeffY, E(1).L);
        EXPECT_EQ(E(1).LeffZ, E(1).L);
    }
}

// Building frame: the bottom cover H / 20 of a regular RC section, raised to
// 0.04 m: 0.6 / 20 = 0.03 -> 0.04; 1.0 / 20 = 0.05. An arbitrary section
// keeps the cover it had, raised to 0.04 m all the same.
TEST_F(ElementDesignDataTest, BuildingFrameCoverFollowsTheSectionHeight) {
    Make(3, 1, 3);
    GiveRcSection(1, 0.6f);
    GiveRcSection(2, 1.0f);
    SetRcDefaults(frame, 1);
    SetRcDefaults(frame, 2);
    EXPECT_FLOAT_EQ(E(1).A1, 0.04f);
    EXPECT_FLOAT_EQ(E(2).A1, 0.05f);
    EXPECT_FLOAT_EQ(E(2).a2, 0.05f);

    frame.AddSection(1e-3f, 0.1f, 0.08f, 0.3f, 0.4f, 0.2f, 0);
    Select("1-2");
    frame.SetProperty(pkSections, 2, true);
    E(1).A1 = 0.07f;
    E(2).A1 = 0.02f;
    SetRcDefaults(frame, 1);
    SetRcDefaults(frame, 2);
    EXPECT_FLOAT_EQ(E(1).A1, 0.07f);
    EXPECT_FLOAT_EQ(E(2).A1, 0.04f);
}

// Grillage: an edge strip of a plate area (marked -1 by the plate-edge
// search) without a beam under the plate is a plate strip; a beam is not;
// in the other kinds the mark stays as it was.
TEST_F(ElementDesignDataTest, PlateStripOfAGrillage) {
    Make(2, 1, 3);
    E(1).Id = -1;
    E(2).Id = -1;
    frame.SetBeamsCount(1);
    frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
    Select("2");
    frame.SetBeams(1);
    frame.DeSelectAll();
    SetRcDefaults(frame, 1);
    SetRcDefaults(frame, 2);
    EXPECT_EQ(E(1).Plate, -1);
    EXPECT_EQ(E(2).Plate, 0);
    frame.RestoreElementIDs();

    Make(1, 1, 3);
    E(1).Plate = -1;
    E(1).Id = -1;
    SetRcDefaults(frame, 1);
    EXPECT_EQ(E(1).Plate, -1);
    frame.RestoreElementIDs();
}

// Steel defaults: a solid rectangle 17 mm high or more is a plate over
// 16 mm (grade row 5), a lower one row 4, any other shape or no library
// section row 6; top flange, distributed load, factor 1, every length the
// element's, but for an element of a regular RC section, which keeps its
// RC design's lengths.
TEST_F(ElementDesignDataTest, SteelDefaultsByTheSection) {
    frame.SetStructureType(1);
    Build(frame, {{0, 0}, {0, 3}, {4, 3}, {8, 3}, {8, 0}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}});
    SetCombinations(2);
    LoadGradeTables();
    GiveLibrarySection(1, 'R', 20);
    GiveLibrarySection(2, 'R', 12);
    GiveLibrarySection(3, 'I', 300);
    frame.DeSelectAll();
    E(4).Holes[0] = {2, 22, 70};
    E(4).MaxRatio = {0.5f, 0.7f};
    // Element 4 keeps the regular RC section: its buckling lengths are its
    // RC design's (a column fixed at one end, 2 L in the frame's plane).
    ASSERT_EQ(E(4).SecType, 0);
    std::tie(E(4).L, E(4).LeffY, E(4).LeffZ, E(4).LeffB) = std::tuple(3.f, 6.f, 3.f, 0.f);
    const int32_t expected[] = {0, 5, 4, 6, 6};
    for (int32_t i = 1; i <= 4; ++i) {
        SetSteelDefaults(frame, i);
        EXPECT_EQ(E(i).Steel, expected[i]) << i;
        EXPECT_EQ(E(i).LoadPos, 2);
        EXPECT_EQ(E(i).LoadType, 3);
        ASSERT_EQ(E(i).GAMA.size(), 3u);
        EXPECT_EQ(E(i).GAMA[1][0], 1);
        EXPECT_EQ(E(i).GAMA[2][0], 1);
        EXPECT_EQ(E(i).GAMA[0][0], 0);
    }
    for (int32_t i = 1; i <= 3; ++i)
        for (float l : {E(i).L, E(i).LeffY, E(i).LeffZ, E(i).LeffB})
            EXPECT_EQ(l, E(i).Length) << "library section " << i;
    EXPECT_EQ(std::tuple(E(4).L, E(4).LeffY, E(4).LeffZ, E(4).LeffB), std::tuple(3.f, 6.f, 3.f, 0.f))
        << "the RC section keeps its RC design's lengths";
    EXPECT_EQ(E(4).Holes[0].Count, 2) << "holes and results stay";
    EXPECT_EQ(E(4).MaxRatio[1], 0.7f);
}

// A combination added to the model: the earlier combinations keep their
// factors, the former last one gets the defaults of a combination before the
// last, the new last one the last one's. With an unchanged count a factor
// the user gave to the last combination stays; with fewer combinations the
// table only shrinks.
TEST_F(ElementDesignDataTest, KeptFactorsFollowTheCombinationCount) {
    Make(3, 2, 3);
    SetRcDefaults(frame, 1);
    E(1).GAMA[1][1] = 0.77f; // the user's
    E(1).GAMA[2][1] = 0.66f;
    E(1).GAMA[2][0] = 0.9f; // a steel factor
    SetDefaultGama(frame, 1, true);
    EXPECT_FLOAT_EQ(E(1).GAMA[2][1], 0.66f) << "unchanged count: nothing written";
    EXPECT_FLOAT_EQ(E(1).GAMA[1][1], 0.77f);

    SetCombinations(3);
    SetDefaultGama(frame, 1, true);
    ASSERT_EQ(E(1).GAMA.size(), 4u);
    EXPECT_FLOAT_EQ(E(1).GAMA[1][1], 0.77f);
    ExpectFactors(E(1), 2, {0, 1.02f, 0.8f, 1.2f, 1.2f});
    ExpectFactors(E(1), 3, {0, 0.85f, 1, 1, 1});
    EXPECT_FLOAT_EQ(E(1).GAMA[2][0], 0.9f) << "the steel factor is never touched";

    E(1).GAMA[2][1] = 0.55f;
    SetCombinations(2);
    SetDefaultGama(frame, 1, true);
    ASSERT_EQ(E(1).GAMA.size(), 3u);
    EXPECT_FLOAT_EQ(E(1).GAMA[2][1], 0.55f);

    // Without a table, Keep acts as without it.
    E(2).GAMA.clear();
    SetDefaultGama(frame, 2, true);
    ExpectFactors(E(2), 1, {0, 1.2f, 1, 1.2f, 1.2f});
    ExpectFactors(E(2), 2, {0, 1, 1, 1, 1});
}

// The setters on the selection change the selected elements alone.
TEST_F(ElementDesignDataTest, SettersOnTheSelection) {
    Make(1, 2, 3);
    SetRcDefaults(frame, 1);
    SetRcDefaults(frame, 2);
    Select("2");
    IsPlate(frame, -1);
    SetCover(frame, 0.05f, 1);
    SetCover(frame, 0.06f, 2);
    SetCover(frame, 0.09f, 3);
    SetSymmetry(frame, -1);
    SetC(frame, 1.25f);
    SetNw(frame, 4);
    const ElementRecord& b = E(2);
    EXPECT_EQ(b.Plate, -1);
    EXPECT_EQ(b.A1, 0.05f);
    EXPECT_EQ(b.a2, 0.06f);
    EXPECT_EQ(b.Symmetry, -1);
    EXPECT_EQ(b.c, 1.25f);
    EXPECT_EQ(b.nw, 4);
    EXPECT_EQ(E(1).A1, 0.04f);
    EXPECT_EQ(E(1).nw, 2);
    EXPECT_EQ(E(1).Plate, 0);
}

TEST_F(ElementDesignDataTest, SetBucklingTakesOnlyTheGivenValues) {
    Make(1, 1, 3);
    auto reset = [&] {
        ElementRecord& e = E(1);
        e.L = e.LeffY = e.LeffZ = e.LeffB = 3;
        e.LoadPos = 1;
        e.LoadType = 1;
        e.RibBeam = e.RibCol = 0.5f;
    };
    struct Case {
        const char* what;
        float L, lefY, lefZ, lefB;
        uint8_t lType, lPos;
        float ribBeam, ribCol;
        float eL, eY, eZ, eB;
        int32_t eType;
        uint8_t ePos;
        float eRibBeam, eRibCol;
    };
    const Case cases[] = {
        {"nothing given", -1, -1, -1, -1, 3, 2, -1, -1, 3, 3, 3, 3, 1, 1, 0.5f, 0.5f},
        {"L 0 is not given", 0, -1, -1, -1, 0, 0, -1, -1, 3, 3, 3, 3, 1, 1, 0.5f, 0.5f},
        {"L and LeffY 0", 5, 0, -1, -1, 0, 0, -1, -1, 5, 0, 3, 3, 1, 1, 0.5f, 0.5f},
        {"bending data", -1, -1, 2, 1.5f, 3, 2, 0, 0, 3, 3, 2, 1.5f, 3, 2, 0, 0},
        {"bending length alone", -1, -1, -1, 1.5f, 0, 0, -1, -1, 3, 3, 3, 1.5f, 1, 1, 0.5f, 0.5f},
    };
    Select("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        SetBuckling(frame, c.L, c.lefY, c.lefZ, c.lefB, c.lType, c.lPos, c.ribBeam, c.ribCol);
        const ElementRecord& e = E(1);
        EXPECT_EQ(e.L, c.eL);
        EXPECT_EQ(e.LeffY, c.eY);
        EXPECT_EQ(e.LeffZ, c.eZ);
        EXPECT_EQ(e.LeffB, c.eB);
        EXPECT_EQ(e.LoadType, c.eType);
        EXPECT_EQ(e.LoadPos, c.ePos);
        EXPECT_EQ(e.RibBeam, c.eRibBeam);
        EXPECT_EQ(e.RibCol, c.eRibCol);
    }
    EXPECT_EQ(E(2).L, 0) << "not selected";
}

// Counts round to the nearest whole number, halves to even: 2.5 -> 2,
// 3.5 -> 4.
TEST_F(ElementDesignDataTest, SetHolesOfOneEnd) {
    Make(1, 1, 3);
    Select("1");
    SetHoles(frame, 1, {0, 2.5f, 22, 70, 3.5f, 18, 60});
    const ElementRecord& e = E(1);
    EXPECT_EQ(e.Holes[1].Count, 2);
    EXPECT_EQ(e.Holes[1].Diameter, 22);
    EXPECT_EQ(e.Holes[1].Spacing, 70);
    EXPECT_EQ(e.Holes[3].Count, 4);
    EXPECT_EQ(e.Holes[3].Diameter, 18);
    EXPECT_EQ(e.Holes[0].Count, 0) << "end 1 untouched";
    SetHoles(frame, 2, {0, 9, 9, 9, 9, 9, 9});
    SetHoles(frame, -1, {0, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(e.Holes[0].Count, 0);
    EXPECT_EQ(e.Holes[1].Count, 2);
}

TEST_F(ElementDesignDataTest, FactorsOfACombination) {
    Make(1, 3, 3);
    for (int32_t i = 1; i <= 2; ++i)
        SetSteelDefaults(frame, i);
    Select("1-2");
    SetGAMA(frame, 2, 0.9f, 0);
    const float afterGama = E(1).GAMA[2][0];
    SetSteelGAMA(frame, 2, 0.8f);
    EXPECT_EQ(afterGama, 0.9f);
    EXPECT_EQ(E(1).GAMA[2][0], 0.8f);
    EXPECT_EQ(E(2).GAMA[2][0], 0.8f);
    SetGAMA(frame, 3, 1.1f, 4);
    EXPECT_EQ(E(2).GAMA[3][4], 1.1f);

    ClearMessages();
    SetGAMA(frame, 1, 0.5f, 5);
    const std::vector<std::string> twice(2, "Невалидна якост за коеф. на условие на работа.");
    EXPECT_EQ(Messages(), twice) << "one message per selected element";
    EXPECT_EQ(E(1).GAMA[1][0], 1);

    // A combination beyond the table: the error, nothing written outside.
    ClearMessages();
    SetGAMA(frame, 4, 0.5f, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("9: ", 0), 0u) << Messages()[0];
    EXPECT_EQ(E(1).GAMA.size(), 4u);
    E(2).GAMA.clear();
    ClearMessages();
    SetSteelGAMA(frame, 1, 0.7f);
    EXPECT_EQ(E(1).GAMA[1][0], 0.7f) << "the element before the failure keeps its change";
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(E(2).GAMA.empty());
}

TEST_F(ElementDesignDataTest, OneElementReadAndWritten) {
    Make(1, 3, 3);
    SetSteelDefaults(frame, 1);
    const std::vector<float> gama{0, 0.9f, 0.8f, 0.7f};
    ElementHoles holes{};
    for (int k = 1; k <= 12; ++k)
        holes[k] = static_cast<float>(k) + 0.5f;
    SetSteelElement(frame, 1, 12, 4, 3.5f, 2.5f, 1.5f, 4, 1, gama, holes);
    int32_t steel = 0, loadType = 0;
    float L = 0, y = 0, z = 0, b = 0;
    uint8_t loadPos = 0;
    std::vector<float> back;
    ElementHoles holesBack{};
    GetSteelElement(frame, 1, steel, L, y, z, b, loadPos, loadType, back, holesBack);
    EXPECT_EQ(steel, 12);
    EXPECT_EQ(L, 4);
    EXPECT_EQ(y, 3.5f);
    EXPECT_EQ(z, 2.5f);
    EXPECT_EQ(b, 1.5f);
    EXPECT_EQ(loadType, 4) << "lType comes before lPos on the way in";
    EXPECT_EQ(loadPos, 1);
    EXPECT_EQ(back, gama) << "three combinations: four entries, 0 to 3";
    // Counts 1.5 -> 2, 4.5 -> 4, 7.5 -> 8, 10.5 -> 10 (halves to even).
    const ElementHoles rounded{0, 2, 2.5f, 3.5f, 4, 5.5f, 6.5f, 8, 8.5f, 9.5f, 10, 11.5f, 12.5f};
    EXPECT_EQ(holesBack, rounded);
    EXPECT_EQ(E(1).Holes[1].Count, 8) << "end 2 web";
    EXPECT_EQ(E(1).Holes[2].Count, 4) << "end 1 flange";

    // A factor list longer than the table: the lengths are written, the
    // factors and what follows them are not.
    SetSteelElement(frame, 1, 3, 7, 7, 7, 7, 1, 2, std::vector<float>(5, 0.5f), holes);
    EXPECT_EQ(E(1).L, 7);
    EXPECT_EQ(E(1).Steel, 12);
    EXPECT_EQ(E(1).GAMA[1][0], 0.9f);
    EXPECT_EQ(E(1).GAMA.size(), 4u);

    std::vector<WorkingFactors> table{{}, {0, 1.1f, 1, 1, 1}};
    SetDesignElement(frame, 2, 2, 3, 1, 0.05f, 0.06f, -1, 1.2f, 4, -1, 6, 5, 4, table);
    int32_t concrete = 0, bars = 0, hoops = 0;
    float a1 = 0, a2 = 0, c = 0;
    int16_t symmetry = 0, plate = 0;
    uint8_t nw = 0;
    std::vector<WorkingFactors> tableBack;
    GetDesignElement(frame, 2, concrete, bars, hoops, a1, a2, symmetry, c, nw, plate, L, y, z,
                     tableBack);
    EXPECT_EQ(concrete, 2);
    EXPECT_EQ(bars, 3);
    EXPECT_EQ(hoops, 1);
    EXPECT_EQ(a1, 0.05f);
    EXPECT_EQ(a2, 0.06f);
    EXPECT_EQ(symmetry, -1);
    EXPECT_EQ(c, 1.2f);
    EXPECT_EQ(nw, 4);
    EXPECT_EQ(plate, -1);
    EXPECT_EQ(L, 6);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(tableBack, table);

    // Outside the table: outputs untouched, no message.
    ClearMessages();
    concrete = -7;
    GetDesignElement(frame, 3, concrete, bars, hoops, a1, a2, symmetry, c, nw, plate, L, y, z,
                     tableBack);
    GetDesignElement(frame, 0, concrete, bars, hoops, a1, a2, symmetry, c, nw, plate, L, y, z,
                     tableBack);
    SetDesignElement(frame, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, table);
    EXPECT_EQ(concrete, -7);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
