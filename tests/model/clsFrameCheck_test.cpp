// The model check before analysis on small hand-made models, faulty on purpose.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/clsFrame.h"
#include "model/clsFrameCheck.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

namespace {

using namespace quarnel;
namespace qt = quarnel::testing;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Built-in support rows: 1 X, 2 Y, 3 rotation, 4 X+Y, 5 X+R, 6 Y+R, 7 fixed.
constexpr int32_t kRollerY = 2, kPin = 4, kFixed = 7;

class ModelCheck : public ::testing::Test {
protected:
    // A model of the kind with joints at the points and elements between
    // the joint pairs, all of material 1 and arbitrary section 1.
    void Build(int32_t kind, const std::vector<std::pair<float, float>>& points,
               const std::vector<std::pair<int32_t, int32_t>>& bars) {
        f.SetStructureType(kind);
        for (const auto& [x, y] : points)
            f.SetJoint(0, x, y);
        for (const auto& [a, b] : bars) {
            int32_t i = 0;
            f.AddElement(i, a, b, 0, 0, 0, 0, false);
            ElementRecord& e = f.ElementTable[i];
            e.Material = 1;
            e.SecType = 2;
            e.Section = 1;
            ++f.MaterialTable[1].Use;
            ++f.SectionTable[1].Use;
        }
        f.DeSelectAll();
    }
    void Support(int32_t joint, int32_t row) {
        f.JointTable[joint].Support = row;
        ++f.SpringTable[row].Use;
    }
    // A portal frame fixed at both feet: passes the check.
    void Portal() {
        Build(1, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, {{1, 2}, {2, 3}, {3, 4}});
        Support(1, kFixed);
        Support(4, kFixed);
    }
    // The texts of the findings of one check.
    std::vector<std::string> Findings() {
        ErrLog::LogStart();
        ErrorCheck(f);
        std::vector<std::string> texts;
        for (const auto& entry : ErrLog::Entries())
            texts.push_back(entry.Text);
        return texts;
    }
    std::vector<std::string> Serious() {
        std::vector<std::string> texts;
        for (const auto& text : Findings())
            if (text.rfind("Инфо: ", 0) != 0) texts.push_back(text);
        return texts;
    }

    qt::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    clsFrame f;
};

TEST_F(ModelCheck, SoundPortalFrameHasNoErrorsAndKeepsItsJointNumbers) {
    Portal();
    f.JointTable[2].Id = 99;
    EXPECT_THAT(Serious(), ElementsAre());
    EXPECT_EQ(ErrLog::LogCount(3), 0);
    const auto all = Findings();
    EXPECT_THAT(all, Contains("Инфо: Няма безкрайно корави зони."));
    EXPECT_THAT(all, Contains("Инфо: Няма натоварване."));
    for (int32_t j = 1; j <= f.JointCount(); ++j)
        EXPECT_EQ(f.JointTable[j].Id, j);
}

TEST_F(ModelCheck, EmptyModelReportsItsMissingTables) {
    f.SetStructureType(1);
    f.CaseNames = {""};
    f.ComboMatrix = {{0}};
    f.MaterialTable.resize(1);
    const auto found = Findings();
    for (const char* text : {"Грешка: Няма възли.", "Грешка: Няма eлементи.",
                             "Грешка: Няма материали.", "Грешка: Няма товарни състояния.",
                             "Грешка: Няма комбинации.", "Грешка: Неподпряна конструкция."})
        EXPECT_THAT(found, Contains(text));
}

TEST_F(ModelCheck, FaultyRowsAreEachReportedAndTheCheckGoesOn) {
    Portal();
    f.SetJoint(0, 9, 9); // joint 5: free
    f.SetJoint(0, 0, 3); // joint 6: on joint 2, free
    f.JointTable[5].Support = 12;
    ElementRecord& bad = f.ElementTable[2];
    bad.Material = 4;
    bad.Section = 3;
    bad.Offset = 2;
    bad.Winkler = -1;
    f.ElementTable[3].End2 = 17;
    f.MaterialTable[1].E = 0;
    f.SectionTable[1].y = 0;
    const auto found = Serious();
    for (const char* text :
         {"Възможна грешка: Свободен възел 5", "Възможна грешка: Свободен възел 6",
          "Грешка: Несъществуващ номер опора 12 на възел 5", "Грешка: Възел 2 съпада с възел 6",
          "Грешка: Несъществуващ материал 4 на елемент 2",
          "Грешка: Несъществуващ номер сечение 3 на елемент 2",
          "Грешка: Несъществуващ номер безкрайно корава зона 2 на елемент 2",
          "Възможна грешка: Винклерова константа < 0 на елемент 2",
          "Грешка: Несъществуващ възел 17 на елемент 3",
          "Възможна грешка: Е модул <= 0 на материал 1",
          "Възможна грешка: It <= 0 за произволно сечение 1"})
        EXPECT_THAT(found, Contains(text));
}

TEST_F(ModelCheck, LoadsOutsideTheirElementAtTheLimits) {
    // A 4 m beam, fixed at one end; each case a load of its own.
    Build(1, {{0, 0}, {4, 0}}, {{1, 2}});
    Support(1, kFixed);
    struct Case {
        bool concentrated;
        float a, l;
        bool outside;
    };
    const Case cases[] = {
        {true, 4.0f, 0, false},      {true, 4.05f, 0, true},    {true, -0.1f, 0, true},
        {false, 1.0f, 3.04f, false}, {false, 1.0f, 3.1f, true}, {false, 0, -1, true},
    };
    for (const Case& c : cases) {
        f.CLoadTable.resize(1);
        f.DLoadTable.resize(1);
        ElementRecord& e = f.ElementTable[1];
        e.PointLoads = {0};
        e.DistLoads = {0};
        LoadRecord load;
        load.LoadCase = 1;
        load.LoadType = 2;
        load.Q1 = load.Q2 = -10;
        load.A = c.a;
        load.L = c.l;
        load.Use = 1;
        (c.concentrated ? f.CLoadTable : f.DLoadTable).push_back(load);
        (c.concentrated ? e.PointLoads : e.DistLoads).push_back(1);
        const std::string text =
            c.concentrated ? "Възможна грешка: Концентриран товар извън дължината на елемент 1"
                           : "Възможна грешка: Разпределен товар извън дължината на елемент 1";
        EXPECT_EQ(::testing::Matches(Contains(text))(Serious()), c.outside)
            << "a " << c.a << " l " << c.l;
    }
    f.ElementTable[1].PointLoads = {0, 3};
    EXPECT_THAT(Serious(), Contains("Грешка: Несъществуващ концентриран товар 3 на елемент 1"));
}

TEST_F(ModelCheck, ThreeElementsOnTheSameJointsLeaveTwoDuplicatesSelected) {
    Build(1, {{0, 0}, {4, 0}}, {{1, 2}});
    Support(1, kFixed);
    for (int k = 0; k < 2; ++k) {
        int32_t i = 0;
        f.AddElement(i, 2, 1, 0, 0, 0, 0, false);
        f.ElementTable[i].Material = 1;
        f.ElementTable[i].SecType = 2;
        f.ElementTable[i].Section = 1;
    }
    const auto found = Serious();
    EXPECT_THAT(found, Contains("Възможна грешка: Дублиращ елемент 2."));
    EXPECT_THAT(found, Contains("Възможна грешка: Дублиращ елемент 3."));
    EXPECT_THAT(found, Not(Contains("Възможна грешка: Дублиращ елемент 1.")));
    EXPECT_EQ(f.SelElements, (LongList{0, 2, 3}));
    EXPECT_EQ(f.UnselElements, (LongList{0, 1}));
    for (int32_t e = 1; e <= f.ElementCount(); ++e)
        EXPECT_EQ(f.ElementTable[e].Id, e);
}

TEST_F(ModelCheck, SupportCountsOfPlaneFrames) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> supports; // joint, row
        bool supported;
    };
    const std::vector<Case> cases = {
        {"fixed foot", {{1, kFixed}}, true},
        {"one pin alone", {{1, kPin}}, false},
        {"pin and roller on one vertical", {{1, kPin}, {3, kRollerY}}, false},
        {"pin and roller apart", {{1, kPin}, {2, kRollerY}}, true},
    };
    for (const Case& c : cases) {
        f.SetStructureType(1);
        // Joint 3 lies above joint 1 (the same X).
        Build(1, {{0, 0}, {4, 0}, {0, 3}}, {{1, 2}, {1, 3}, {3, 2}});
        for (const auto& [joint, row] : c.supports)
            Support(joint, row);
        EXPECT_EQ(!::testing::Matches(Contains("Грешка: Неподпряна конструкция."))(Serious()),
                  c.supported)
            << c.name;
    }
}

TEST_F(ModelCheck, GrillageOnWinklerElementsNeedsTwoOfThem) {
    for (int32_t bedded : {1, 2}) {
        Build(2, {{0, 0}, {4, 0}, {4, 4}}, {{1, 2}, {2, 3}});
        for (int32_t e = 1; e <= bedded; ++e)
            f.ElementTable[e].Winkler = 5000;
        EXPECT_EQ(::testing::Matches(Contains("Грешка: Неподпряна конструкция."))(Serious()),
                  bedded == 1);
    }
}

TEST_F(ModelCheck, PlaneFrameOnAWinklerElementAtAnyDirection) {
    // A beam on an elastic bed restrains only across its axis: at 0 and 180
    // degrees that is Y alone, so a beam without supports is unsupported
    // whichever way it was drawn.
    for (float x2 : {4.0f, -4.0f}) {
        Build(1, {{0, 0}, {x2, 0}}, {{1, 2}});
        f.ElementTable[1].Winkler = 5000;
        EXPECT_THAT(Serious(), Contains("Грешка: Неподпряна конструкция.")) << x2;
    }
}

TEST_F(ModelCheck, SectionSizesAtTheirLimits) {
    Portal();
    ++f.TSectionTable[1].Use;
    f.TSectionTable[1].Bf1 = 10;
    f.SectionTable[1].I = 1000;
    EXPECT_THAT(Serious(), ElementsAre());
    f.TSectionTable[1].Bf1 = 10.5f;
    f.SectionTable[1].I = 1001;
    EXPECT_THAT(Serious(),
                ElementsAre("Възможна грешка: Твърде големи размери за произволно сечение 1",
                            "Възможна грешка: Твърде големи размери за правилно сечение 1"));
}

TEST_F(ModelCheck, BuildingFrameLinks) {
    Build(3, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    Support(1, kFixed);
    Support(4, kFixed);
    f.FloorTable = {FloorLinkRecord{}, FloorLinkRecord{0, 0, {0, 2, 3, 0}},
                    FloorLinkRecord{0, 0, {0, 1, 9}}};
    f.GroupTable = {FloorLinkRecord{}, FloorLinkRecord{2, 0, {0, 4, -1}}};
    EXPECT_THAT(Serious(),
                ElementsAre("Грешка: Подпрян е възел 1 на етаж 2",
                            "Грешка: Несъществуващ възел 9 на етаж 2",
                            "Грешка: Подпрян е възел 4 на групова връзка1",
                            "Грешка: Несъществуващ възел -1 зададен на групова връзка 1"));
}

} // namespace
