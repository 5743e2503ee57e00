// The reinforced-concrete design run against the recording engine: what
// reaches the engine (units, strengths, resets, the model kinds), which
// elements are designed, and the maxima with their governing rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RcDesignFixture.h"

using design_test::RcDesignFixture;
using design_test::ScriptedResult;

namespace {

// Element marks such as Symmetry and Plate are 16-bit numbers here, with -1 for true and 0 for
// false, so tests compare them with this value and not with 1.
constexpr int16_t True = -1;

// The cases share the fixture's model, recording engine and message sink. Make sets up the model
// for each case, Forces and Script fill it, and Run or RunText starts the design.
class DesignCheckTest : public RcDesignFixture {};

// ---- What reaches the engine ---------------------------------------------------

struct UnitCase {
    // 1 keeps kN and metres, 2 is tonnes-force and metres, 3 is kips and feet, as the factors in
    // the cases show.
    int32_t units;
    float M, N, Q;                   // model units, as the listing gives them
    float engineM, engineN, engineQ; // kN·m, kN
    float cmPerUnit;                 // the engine's lengths against the model's
};

TEST_F(DesignCheckTest, ForcesAndLengthsReachTheEngineInKilonewtonsAndCentimetres) {
    // 1 tf = 10 kN (the program's round factor); 1 kip = 4.4482 kN;
    // 1 kip·ft = 4.4482 kN x 0.3048 m = 1.3558 kN·m; 1 ft = 30.48 cm.
    const UnitCase cases[] = {
        {1, 3.5f, -20, 1, 3.5f, -20, 1, 100},
        {2, 3.5f, -20, 1, 35, -200, 10, 100},
        {3, 1, -1, 1, 1.3558f, -4.4482f, 4.4482f, 30.48f},
    };
    // The conversion of a moment takes both the force and the length factor, so only the kip and
    // foot case can show that the length factor is applied to M and not to N or Q.
    for (const UnitCase& c : cases) {
        SCOPED_TRACE("units " + std::to_string(c.units));
        // The arguments are the structure kind, the units, the number of combinations and, where
        // given, the number of elements.
        Make(1, c.units, 1);
        frame.TSectionTable[1].B = 1; // 1 m, or 1 ft
        E(1).c = 0.25f;
        // Combination k lies in force row k + 1, so row 2 is combination 1. The third argument is
        // the end, 0 or 1, and is followed by M, N (torsion in a grillage) and Q.
        Forces(1, 2, 0, c.M, c.N, c.Q);
        Run();
        const auto bending = engine->Of("ColumnDesign");
        // One combination at two ends makes two calls; index 0 is the first end, the one given
        // forces above.
        ASSERT_EQ(bending.size(), 2u);
        EXPECT_FLOAT_EQ(bending[0].M, c.engineM);
        EXPECT_FLOAT_EQ(bending[0].N, c.engineN);
        EXPECT_FLOAT_EQ(bending[0].Q, c.engineQ);
        EXPECT_EQ(bending[0].T, 0);
        // Section properties are asked for once per element and not once per row, so the covers
        // and the projection must be in place before this first call.
        const clsDesign section = engine->Of("GetSecProps").at(0);
        EXPECT_FLOAT_EQ(section.B, c.cmPerUnit);
        EXPECT_FLOAT_EQ(section.H, 0.5f * c.cmPerUnit);
        EXPECT_FLOAT_EQ(section.A1, 0.04f * c.cmPerUnit);
        EXPECT_FLOAT_EQ(section.aw, 0.04f * c.cmPerUnit);
        EXPECT_FLOAT_EQ(section.c, 0.25f * c.cmPerUnit);
        EXPECT_FLOAT_EQ(bending[0].L, 4 * c.cmPerUnit);
        EXPECT_FLOAT_EQ(bending[0].LefX, 4 * c.cmPerUnit);
        // Moduli of 10^3 MPa in MPa.
        EXPECT_FLOAT_EQ(bending[0].Eb, 27000);
        EXPECT_FLOAT_EQ(bending[0].Es, 200000);
        EXPECT_FLOAT_EQ(bending[0].Esw, 210000);
    }
}

// Element 1 gets a projection and symmetry, element 2 neither. The engine object is shared, so a
// field the run failed to set again would carry over from one element to the next.
TEST_F(DesignCheckTest, SectionDataAndProjectionAreSetForEveryElement) {
    Make(1, 1, 1, 2);
    // The order is web width, height, then width and thickness of flange 2, then of flange 1. In
    // centimetres that gives 25, 60, 80, 12, 40 and 10 below.
    frame.AddTsection(0.25f, 0.6f, 0.8f, 0.12f, 0.4f, 0.1f, 1);
    E(2).Section = 2;
    E(1).c = 0.3f;
    E(1).Symmetry = True;
    E(2).a2 = 0.05f;
    E(2).LeffY = 6;
    E(2).LeffZ = 3;
    Run();
    const auto sections = engine->Of("GetSecProps");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_FLOAT_EQ(sections[0].c, 30);
    EXPECT_TRUE(sections[0].Symmetry);
    // The second element has no projection: the engine's own limit, not the
    // first element's value.
    EXPECT_EQ(sections[1].c, 0);
    EXPECT_FALSE(sections[1].Symmetry);
    EXPECT_FLOAT_EQ(sections[1].B, 25);
    EXPECT_FLOAT_EQ(sections[1].H, 60);
    EXPECT_FLOAT_EQ(sections[1].Bf2, 80);
    EXPECT_FLOAT_EQ(sections[1].Hf2, 12);
    EXPECT_FLOAT_EQ(sections[1].Bf1, 40);
    EXPECT_FLOAT_EQ(sections[1].Hf1, 10);
    // The cover of the stirrups is the mean of the covers A1 and a2: 4 cm from the fixture and 5
    // cm set above give 4.5.
    EXPECT_FLOAT_EQ(sections[1].aw, (4 + 5) / 2.0f);
    // The torsion flags stay off in a frame, whose run does not ask for torsion properties.
    EXPECT_FALSE(sections[1].TwOn || sections[1].Tf1On || sections[1].Tf2On);
    // Element 1 takes calls 0 and 1, one for each end, so call 2 is the first of element 2.
    const clsDesign column = engine->Of("ColumnDesign").at(2);
    // LeffY of the element becomes LefX of the engine and LeffZ becomes LefY: 6 m and 3 m arrive
    // as 600 and 300 cm. The axis letters differ between the two, so a swap is easy to make.
    EXPECT_FLOAT_EQ(column.LefX, 600);
    EXPECT_FLOAT_EQ(column.LefY, 300);
    EXPECT_FLOAT_EQ(column.KG, 0.8f);
}

TEST_F(DesignCheckTest, StrengthsAreTheGradesTimesTheFactorsOfEachCombination) {
    Make(1, 1, 2);
    // GAMA is indexed from 1 by combination, and factors 1 to 4 belong to Rb, Rbt, Rs and Rsc.
    // Slot 0 holds 9, so a reading shifted by one would give strengths far off the expected ones.
    E(1).GAMA[1] = {9, 0.85f, 0.9f, 1.1f, 1.2f};
    E(1).GAMA[2] = {9, 1.02f, 0.8f, 1.2f, 1.15f};
    Run();
    const auto rows = engine->Of("ColumnDesign");
    ASSERT_EQ(rows.size(), 4u); // two combinations at each end
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Calls run through both combinations at one end before the other end, so k of 0 and 2 are
        // combination 1, k of 1 and 3 combination 2. Rb is then 0.85 · 11.5 = 9.775 in the first
        // and 1.02 · 11.5 = 11.73 in the second.
        const WorkingFactors& g = E(1).GAMA[k % 2 + 1];
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(rows[k].Rb, g[1] * 11.5f);
        EXPECT_FLOAT_EQ(rows[k].Rbt, g[2] * 0.9f);
        EXPECT_FLOAT_EQ(rows[k].Rs, g[3] * 375);
        EXPECT_FLOAT_EQ(rows[k].Rsc, g[4] * 375);
        EXPECT_FLOAT_EQ(rows[k].Rsw, g[3] * 175); // the stirrups' tensile strength, gamma s
    }
}

TEST_F(DesignCheckTest, EveryRowStartsFromTheElementsSymmetryToleranceAndNoError) {
    Make(1, 1, 2);
    // The engine widens the tolerance, turns symmetry on and fails, as a
    // column design may.
    engine->script = [](RecordingRcDesign& d, const std::string& operation) {
        // Property calls pass untouched; only the two design operations disturb the engine's
        // state.
        if (operation != "ColumnDesign" && operation != "QDesign") return;
        d.Error = 0.5f;
        d.Symmetry = true;
        // Bending and shear fail with different numbers, so a number left over from the bending
        // step can be told apart in the shear step.
        d.ErrorNumber = operation == "ColumnDesign" ? 4 : 5;
    };
    Run();
    const auto bending = engine->Of("ColumnDesign");
    const auto shear = engine->Of("QDesign");
    ASSERT_EQ(bending.size(), 4u);
    ASSERT_EQ(shear.size(), 4u);
    for (std::size_t k = 0; k < bending.size(); ++k) {
        SCOPED_TRACE(k);
        // The recorded fields are those at entry to the call, before the script changes them. From
        // the second row on, 0.01 can appear only if the run has put it back after the script's
        // 0.5.
        EXPECT_FLOAT_EQ(bending[k].Error, 0.01f);
        EXPECT_FALSE(bending[k].Symmetry);
        EXPECT_EQ(bending[k].ErrorNumber, 0);
        // The number is cleared between the two steps of one row as well: each shear call comes
        // after a bending call that left 4.
        EXPECT_EQ(shear[k].ErrorNumber, 0);
    }
    // The bending error governs the bars and the torsion bars of a frame.
    EXPECT_EQ(E(1).GoverningError[1][0], 0); // no bars: nothing governs
    EXPECT_EQ(E(1).MaxReinforcement[1][0], 0);
}

TEST_F(DesignCheckTest, FramesDesignColumnsWithNAndGrillagesSectionsWithTorsion) {
    // Kinds 1 and 3 both take the frame path; kind 2 is the grillage.
    for (int32_t kind : {1, 3, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Make(kind, 1, 1);
        // The same second force, 34, is the axial force N in a frame and the torsion moment T in a
        // grillage. The checks below look for it in one field and for 0 in the other.
        Forces(1, 2, 0, 12, 34, 5);
        Run();
        std::vector<std::string> operations;
        for (const auto& call : engine->calls)
            operations.push_back(call.operation);
        const clsDesign* bending = nullptr;
        if (kind == 2) {
            // Both property calls come once, ahead of the rows; then bending, shear and torsion
            // follow for each end. This makes calls[2] the first bending call here, against
            // calls[1] in a frame.
            EXPECT_EQ(operations, (std::vector<std::string>{
                                      "GetSecProps", "GetTorProps", "SectionDesign", "QDesign",
                                      "TDesign", "SectionDesign", "QDesign", "TDesign"}));
            bending = &engine->calls[2].fields;
            EXPECT_EQ(bending->N, 0);
            EXPECT_FLOAT_EQ(bending->T, 34);
            EXPECT_EQ(bending->LefX, 0); // a grillage has no buckling lengths
        } else {
            EXPECT_EQ(operations, (std::vector<std::string>{"GetSecProps", "ColumnDesign",
                                                            "QDesign", "ColumnDesign", "QDesign"}));
            bending = &engine->calls[1].fields;
            EXPECT_FLOAT_EQ(bending->N, 34);
            EXPECT_EQ(bending->T, 0);
        }
        EXPECT_FLOAT_EQ(bending->M, 12);
        EXPECT_FLOAT_EQ(bending->Q, 5);
    }
}

TEST_F(DesignCheckTest, FrameErrorsFillTheBarSlotsAndGrillageTorsionItsOwn) {
    // A frame: the bending error stands for kinds 1, 2 and 4, the shear error
    // for 3; a grillage's torsion design gives kinds 4 and 5.
    Make(1, 1, 1);
    // Script ties results to a moment: a row whose M is 10 gets these areas and error numbers from
    // the engine.
    Script({{10, {.As1 = 2, .As2 = 1, .Astot = 3, .bendingError = 2, .Asw = 1, .shearError = 7}}});
    Forces(1, 2, 0, 10, 0, 0);
    Run();
    EXPECT_EQ(E(1).GoverningError[1][0], 2);
    EXPECT_EQ(E(1).GoverningError[2][0], 2);
    EXPECT_EQ(E(1).GoverningError[4][0], 2);
    // Kind 3, the stirrups, is the one kind here that takes its number from the shear design; the
    // total bars of kind 4 go with the bending error.
    EXPECT_EQ(E(1).GoverningError[3][0], 7);
    EXPECT_EQ(E(1).GoverningError[5][0], 0);

    Make(2, 1, 1);
    Script({{10,
             {.As1 = 2,
              .As2 = 1,
              .Astot = 3,
              .bendingError = 4,
              .Asw = 1,
              .shearError = 7,
              .Aswt = 0.5f,
              .torsionError = 9}}});
    WebTakesTorsion();
    Forces(1, 2, 0, 10, 0, 0);
    Run();
    EXPECT_EQ(E(1).GoverningError[1][0], 4);
    EXPECT_EQ(E(1).GoverningError[3][0], 7);
    // In a grillage kind 4 is governed by the torsion design, so 9 replaces the bending error 4
    // that a frame would keep here.
    EXPECT_EQ(E(1).GoverningError[4][0], 9);
    EXPECT_EQ(E(1).GoverningError[5][0], 9);
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[4][0], 3);
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[5][0], 0.5f);
}

// ---- Plate strips -----------------------------------------------------------------

TEST_F(DesignCheckTest, AFlangedSectionIsNeverAPlateStripAndLosesTheMarkForGood) {
    Make(2, 1, 1);
    frame.TSectionTable[1].Bf2 = 0.8f;
    frame.TSectionTable[1].Hf2 = 0.12f;
    // The mark contradicts the flange set above; the shape of the section decides, and the run
    // must drop the mark before the engine sees the element.
    E(1).Plate = True;
    Script({{10, {.As1 = 2, .Astot = 4}}});
    WebTakesTorsion();
    Forces(1, 2, 0, 10, 0, 0);
    const std::string page = RunText();
    // The mark is cleared in the model itself, so it stays off after the run.
    EXPECT_EQ(E(1).Plate, 0);
    EXPECT_FALSE(engine->Of("GetSecProps").at(0).Plate);
    // Values as designed, not per metre; kind 4 kept.
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[1][0], 2);
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[4][0], 4);
    EXPECT_NE(page.find("<td colspan ='2'>Стебло</td>"), std::string::npos);
    EXPECT_NE(page.find("<th>cm<sup>2</sup></th>"), std::string::npos);
}

TEST_F(DesignCheckTest, APlateStripKeepsBarsPerMetreWithHalfTheTorsionBars) {
    // A strip 0.5 m wide: the engine's cm² become cm²/m times 100 / 50 = 2.
    Make(2, 1, 2);
    frame.TSectionTable[1].B = 0.5f;
    frame.TSectionTable[1].H = 0.2f;
    E(1).Plate = True;
    Script({
        {10, {.As1 = 1.25f, .As2 = 0.5f, .Astot = 0.75f, .Aswt = 0.3f}},
        {20, {.As1 = 1.0f, .As2 = 1.0f, .Astot = 0.25f, .Aswt = 0.2f}},
    });
    WebTakesTorsion();
    Forces(1, 2, 0, 10, 0, 0);
    Forces(1, 3, 0, 20, 0, 0);
    const std::string page = RunText();
    // Row 1: As1 2.5, As2 1.0, Astot 1.5 per metre; row 2: 2.0, 2.0, 0.5.
    // Kind 1: max(2.5 + 0.75, 2.0 + 0.25) = 3.25; kind 2: max(1.0 + 0.75,
    // 2.0 + 0.25) = 2.25; kind 4 is not kept.
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[1][0], 3.25f);
    // Each kind has its own governing row: row 1 gives the bottom bars, while row 2 gives the top
    // bars with 2.0 + 0.25.
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[2][0], 2.25f);
    EXPECT_EQ(E(1).MaxReinforcement[4][0], 0);
    // Torsion stirrups are not turned into a value per metre: 0.3 stays 0.3, where the factor 2
    // would give 0.6.
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[5][0], 0.3f);
    EXPECT_EQ(E(1).Plate, True);
    EXPECT_NE(page.find("<td colspan ='2'>Плоча</td>"), std::string::npos);
    // A strip changes the headings too: bars are shown in cm2/m, and the check after this one
    // finds no plain area unit left on the page.
    EXPECT_NE(page.find("<th>cm2/m</th><th>%</th><th>cm2/m</th>"), std::string::npos);
    EXPECT_EQ(page.find("<sup>"), std::string::npos);
}

// ---- Maxima and governing rows -------------------------------------------------

struct TieCase {
    const char* what;
    float As1First, As1Later; // bottom bars of the two rows
    // Read only where the first row has bars; without them the expected number is fixed at 7
    // below.
    int32_t governingError;   // the shear error of the row that governs Asw
};

// A later row replaces an earlier one when its value is greater. Equal stirrups pass to the later
// row only if it also takes over the bars: with As1 2 then 3 and Asw 1.5 in both, the error goes
// from 7 to 5.
TEST_F(DesignCheckTest, OfTwoEqualStirrupAreasTheFirstGovernsUnlessTheLaterGovernsTheBars) {
    const TieCase cases[] = {
        {"the later row needs no more bars", 2, 2, 7},
        {"the later row governs the bottom bars", 2, 3, 5},
        {"no bars in either row", 0, 0, 0},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make(1, 1, 2);
        Script({{10, {.As1 = c.As1First, .Asw = 1.5f, .shearError = 7}},
                {20, {.As1 = c.As1Later, .Asw = 1.5f, .shearError = 5}}});
        // The moments 10 and 20 serve only to pick the scripted result of each row.
        Forces(1, 2, 0, 10, 0, 0);
        Forces(1, 3, 0, 20, 0, 0);
        Run();
        // With no bars at all, the stirrups of the first row govern (a
        // greater value), the second's are only equal.
        const int32_t expected = c.As1First == 0 ? 7 : c.governingError;
        EXPECT_EQ(E(1).GoverningError[3][0], expected);
        EXPECT_FLOAT_EQ(E(1).MaxReinforcement[3][0], 1.5f);
    }
}

TEST_F(DesignCheckTest, AKindThatStaysZeroHasNoGoverningRowUnlessTheBarsGiveItOne) {
    Make(1, 1, 2);
    // Row 1 needs nothing; row 2 bottom bars with an error in its shear
    // design: the zero stirrups of row 2 govern through the tie rule.
    Script({{10, {.shearError = 7}}, {20, {.As1 = 1, .shearError = 5}}});
    Forces(1, 2, 0, 10, 0, 0);
    Forces(1, 3, 0, 20, 0, 0);
    // Both rows of end 1 use the moment 10, whose result has no areas but carries shear error 7.
    // The checks for this end show that an error alone does not make a row govern.
    Forces(1, 2, 1, 10, 0, 0);
    Forces(1, 3, 1, 10, 0, 0);
    // The second argument false limits the page to governing rows; the first would limit the run
    // to the selection.
    const std::string page = RunText(false, false);
    EXPECT_EQ(E(1).GoverningError[3][0], 5);
    // End 1: every value 0, no row governs, nothing is written.
    for (int kind = 1; kind <= 5; ++kind) {
        EXPECT_EQ(E(1).MaxReinforcement[kind][1], 0);
        EXPECT_EQ(E(1).GoverningError[kind][1], 0);
    }
    EXPECT_EQ(page.find("<tr><th>2</th>"), std::string::npos);
    // Joint 1 shows combination 2 only, the row that governs its bottom bars and, through the tie,
    // its zero stirrups.
    EXPECT_NE(page.find("<tr><th>1</th><th>2</th>"), std::string::npos);
    EXPECT_EQ(page.find("<tr><th>1</th><th>1</th>"), std::string::npos);
}

TEST_F(DesignCheckTest, WithoutCombinationsAnElementHasHeaderRowsOnlyAndNoReinforcement) {
    Make(1, 1, 0);
    // Values of an earlier run are planted here, as zeros would prove nothing if the run left the
    // arrays alone.
    E(1).MaxReinforcement[1] = {5, 6};
    E(1).GoverningError[3] = {7, 7};
    const std::string page = RunText();
    EXPECT_TRUE(engine->Of("ColumnDesign").empty());
    for (int kind = 1; kind <= 5; ++kind)
        for (int end = 0; end < 2; ++end) {
            EXPECT_EQ(E(1).MaxReinforcement[kind][end], 0);
            EXPECT_EQ(E(1).GoverningError[kind][end], 0);
        }
    EXPECT_NE(page.find("<tr><td rowspan=' 6 '>"), std::string::npos);
    EXPECT_NE(page.find("<th rowspan='2'>Заб</th></tr>\r\n<tr><th>kN.m</th>"), std::string::npos);
    // The heading row is followed at once by the end of the table, which shows that no result row
    // was written.
    EXPECT_NE(page.find("<th>cm<sup>2</sup></th></tr>\r\n</table>"), std::string::npos);
}

// ---- Which elements are designed ---------------------------------------------------

TEST_F(DesignCheckTest, AnElementNamingAMissingRowIsSkippedWithItsMessage) {
    struct MissingCase {
        const char* field;
        // Each case breaks one reference of a sound element. A plain function pointer is enough
        // because the lambdas capture nothing.
        void (*spoil)(ElementRecord&);
        const char* message;
    };
    const MissingCase cases[] = {
        {"concrete", [](ElementRecord& e) { e.Concrete = 9; }, "Елемент 1 не е оразмерен: бетон 9"},
        {"bars", [](ElementRecord& e) { e.Bars = 9; }, "Елемент 1 не е оразмерен: стомана 9"},
        {"stirrups", [](ElementRecord& e) { e.Hoops = 9; }, "Елемент 1 не е оразмерен: стомана 9"},
        {"section", [](ElementRecord& e) { e.Section = 9; }, "Елемент 1 не е оразмерен: сечение 9"},
        {"factors", [](ElementRecord& e) { e.GAMA.resize(1); },
         "Елемент 1 не е оразмерен: няма коефициенти"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.field);
        // The sink outlives Make, so messages of the previous case would otherwise satisfy the
        // check of this one.
        sink.list.clear();
        Make(1, 1, 1, 2);
        c.spoil(E(1));
        E(1).MaxReinforcement[1] = {5, 6};
        const std::string page = RunText();
        EXPECT_TRUE(sink.Listed(c.message));
        EXPECT_EQ(page.find("EЛEMEHT1'"), std::string::npos);
        EXPECT_NE(page.find("EЛEMEHT2'"), std::string::npos);
        EXPECT_EQ(engine->Of("GetSecProps").size(), 1u);
        // A skipped element keeps the results it had, unlike an element without combinations,
        // whose results are set to 0.
        EXPECT_FLOAT_EQ(E(1).MaxReinforcement[1][0], 5);
        EXPECT_TRUE(sink.errorBoxes.empty());
    }
}

TEST_F(DesignCheckTest, ElementsWithoutDataOrRcSectionGetNoBlockAndKeepTheirResults) {
    Make(1, 1, 1, 2);
    // Row number 0 means that no stirrups are given: the element is passed over without a message,
    // whereas a number beyond the table is reported.
    E(1).Hoops = 0;
    E(2).SecType = 1;
    E(1).MaxReinforcement[2] = {5, 6};
    const std::string page = RunText();
    EXPECT_TRUE(engine->calls.empty());
    EXPECT_EQ(page, "");
    EXPECT_FLOAT_EQ(E(1).MaxReinforcement[2][1], 6);
    // Progress names the element although its section type keeps it from being designed.
    EXPECT_TRUE(sink.Listed("     Елемент 2..."));
}

TEST_F(DesignCheckTest, OnlySelectedRcElementsAreDesignedAndAnEmptySelectionKeepsTheMarks) {
    Make(1, 1, 1, 2);
    frame.QuickSelect("2", 1);
    RunText(true);
    ASSERT_EQ(engine->Of("GetSecProps").size(), 1u);
    EXPECT_TRUE(sink.Listed("   Възел 2..."));
    // Element 2 runs from joint 2 to joint 3, so joint 1 in the list would mean that element 1 was
    // designed too.
    EXPECT_FALSE(sink.Listed("   Възел 1..."));
    // The sign of Id is the mark that says whether an element is designed. After the run each Id
    // must again equal the element's number, or a later run would leave elements out.
    EXPECT_EQ(E(1).Id, 1);
    EXPECT_EQ(E(2).Id, 2);

    // Nothing selected: the elements whose mark is positive.
    engine->calls.clear();
    frame.DeSelectAll();
    // With nothing selected, the marks decide: the negative Id leaves element 2 out of this run,
    // which then restores it to 2. That is why the following run designs both.
    E(2).Id = -1;
    RunText(true);
    EXPECT_EQ(engine->Of("GetSecProps").size(), 1u);
    EXPECT_EQ(E(2).Id, 2);
    engine->calls.clear();
    RunText(true);
    EXPECT_EQ(engine->Of("GetSecProps").size(), 2u);
}

TEST_F(DesignCheckTest, ARunEndedByAFailureRestoresEveryMarkAndTheNextRunDesignsAll) {
    Make(1, 1, 1, 3);
    frame.QuickSelect("2,3", 1);
    // Sizes count slot 0, so two slots end at row 1 and the row of combination 1, number 2, is out
    // of range.
    E(2).EndM.resize(2); // no forces for the combination row: the run fails there
    RunText(true);
    ASSERT_EQ(sink.errorBoxes.size(), 1u);
    // The box begins with the error number; 9 stands for an index out of range.
    EXPECT_EQ(sink.errorBoxes[0].rfind("9: ", 0), 0u) << sink.errorBoxes[0];
    EXPECT_EQ(engine->Of("GetSecProps").size(), 1u); // element 3 was not reached
    // The three elements stand for three states at the moment of failure: not selected, failing,
    // and selected but not reached.
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(E(i).Id, i);

    // The failing element repaired, an empty selection designs every element.
    E(2).EndM.resize(3);
    frame.DeSelectAll();
    engine->calls.clear();
    RunText(true);
    EXPECT_EQ(engine->Of("GetSecProps").size(), 3u);
}

TEST_F(DesignCheckTest, AModelWithoutTheDesignObjectIsReportedAndDesignsNothing) {
    Make(1, 1, 1);
    // The base engine takes the place of clsDesign, so the run finds an object of the wrong type
    // and reports 91.
    frame.Design = std::make_unique<DesignEngine>();
    E(1).Id = -1;
    EXPECT_EQ(RunText(), "");
    ASSERT_EQ(sink.errorBoxes.size(), 1u);
    EXPECT_EQ(sink.errorBoxes[0].rfind("91: ", 0), 0u);
    // Marks are restored even when the run stops before any design.
    EXPECT_EQ(E(1).Id, 1);
}

// ---- Progress and pictures -----------------------------------------------------------

TEST_F(DesignCheckTest, EverySectionRowGetsItsPictureInCentimetresByTheShapeRule) {
    Make(1, 3, 1);                                    // feet: 1 ft = 30.48 cm
    // The fields of a table row stand in another order than the arguments of AddTsection: here
    // width 1 is first and height 2 fourth.
    frame.TSectionTable[1] = {1, 0, 0, 2, 0, 0, 1};   // rectangle
    frame.AddTsection(1, 2, 3, 0.25f, 0, 0, 0);       // top flange only
    frame.AddTsection(1, 2, 0, 0, 3, 0.25f, 0);       // bottom flange only
    frame.AddTsection(1, 2, 3, 0.25f, 2.5f, 0.5f, 0); // both
    // A picture already there must be overwritten; the last check reads the file again to see it.
    std::ofstream(media / "s2.png") << "old";
    FakePictures();
    RunText();
    // Pictures follow the section table and not the elements: four rows give four pictures
    // although the model has one element.
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].Shape, 'R');
    EXPECT_DOUBLE_EQ(pictures[0].B1, 30.5); // 30.48 to one decimal
    EXPECT_EQ(pictures[0].S, 0);
    EXPECT_DOUBLE_EQ(pictures[0].H, 61); // 60.96
    EXPECT_EQ(pictures[1].Shape, 'T');
    EXPECT_DOUBLE_EQ(pictures[1].S, 30.5);
    EXPECT_DOUBLE_EQ(pictures[1].b2, 91.4); // 91.44
    EXPECT_DOUBLE_EQ(pictures[1].T2, 7.6);  // 7.62
    // A bottom flange, even alone, makes the shape I; T is kept for a section with a top flange
    // only. B1 is the bottom width, 3 ft = 91.44 cm.
    EXPECT_EQ(pictures[2].Shape, 'I');
    EXPECT_DOUBLE_EQ(pictures[2].B1, 91.4);
    EXPECT_EQ(pictures[3].Shape, 'I');
    EXPECT_DOUBLE_EQ(pictures[3].T1, 15.2); // 15.24
    EXPECT_EQ(quarnel::testing::TempFolder::Read((media / "s2.png").string()), "P");
}

TEST_F(DesignCheckTest, AMissingPictureLeavesTheLinkWithoutAFileName) {
    Make(1, 1, 1);
    // A picture left from an earlier run has to be removed, or the page could show a section that
    // is no longer the current one.
    std::ofstream(media / "s1.png") << "from an earlier run";
    const std::string page = RunText(); // no picture drawing installed
    EXPECT_FALSE(std::filesystem::exists(media / "s1.png"));
    EXPECT_NE(page.find("<img src='page/' alt=''>"), std::string::npos);
}

TEST_F(DesignCheckTest, TheRunReportsItsStepsInOrder) {
    Make(1, 1, 1, 2);
    E(2).End1 = 2;
    RunText();
    const std::vector<std::string> expected = {
        "Запис на заглавна информация...",
        "Оразмерява се",
        "",
        "     Елемент 1...",
        "   Възел 1...",
        "   Възел 2...",
        "     Елемент 2...",
        "   Възел 2...",
        "   Възел 3...",
    };
    ASSERT_EQ(sink.list.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // The list holds the newest message first, so it is read from its end to compare the steps
        // in the order they happened.
        const std::string& line = sink.list[expected.size() - 1 - k];
        // Each message has a prefix ending in " - ", which differs between runs and is cut off
        // before comparing.
        EXPECT_EQ(line.substr(line.find(" - ") + 3), expected[k]);
    }
}

} // namespace
