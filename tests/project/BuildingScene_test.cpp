// The whole building as a 3-D scene, from small hand-made projects: which
// documents are read, where each is placed and at what level, which groups
// and labels it gets, and which mass centres are drawn.
#include "project/BuildingScene.h"

#include "files/SafeFile.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "FrameDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;

// One AddLabel call as received, kept with its colour so that a test can tell a VNK label from a
// mass centre label.
struct Label {
    std::string text;
    double x, y, z;
    int32_t colour;
};

// Records what the building adds; Draw stands for the model's own 3-D
// member and names one group per plate kind drawn, as it does.
class RecordingTarget : public BuildingSceneTarget, public view::Scene3D {
public:
    // Copied out while Draw runs, because the frame comes in by reference and only its type, joint
    // count and options are needed afterwards.
    struct Drawn {
        std::int32_t kind, joints;
        view::Scene3DOptions options;
    };
    int keys = 0;
    std::vector<Drawn> drawn;
    std::vector<std::string> groups;
    std::vector<Label> labels;
    std::vector<std::array<float, 3>> points;
    // Keeps the argument of each call in order, so an empty list proves that the limits setting
    // was not touched.
    std::vector<bool> boundSolidsOnly;

    // The recorder is its own scene, so whatever is added through either interface ends up in the
    // same lists.
    view::Scene3D& Scene() override { return *this; }
    void SetBoundSolidsOnly(bool on) override { boundSolidsOnly.push_back(on); }
    void AddGroup(const std::string& name) override { groups.push_back(name); }
    std::vector<std::string> Draw(clsFrame& frame, const view::Scene3DOptions& options) override {
        drawn.push_back({frame.StructureType(), frame.JointCount(), options});
        // Entry 0 is only a filler: four plates with two kinds each must give 8 groups, so it is
        // not expected to become one.
        std::vector<std::string> names{""};
        if (frame.StructureType() != 2) return names;
        // The level is part of the name, so plates at different levels get different groups, while
        // two plates at 1.5 return the same names.
        for (const auto& [on, name] : {std::pair{options.Areas, "Плоча "},
                                       std::pair{options.Beams, "Греди "},
                                       std::pair{options.Columns, "Колони "}})
            if (on) names.push_back(name + std::to_string(options.Z));
        return names;
    }

    void AddKey() override { ++keys; }
    // Solids, like lines below, are dropped: the tests check placement and grouping, not geometry.
    void AddSolid(const std::string&, const std::vector<float>&, const std::vector<float>&,
                  const std::vector<float>&, float, float, float, int32_t, bool) override {}
    void AddLabel(const std::string& text, double x, double y, double z, int32_t colour) override {
        labels.push_back({text, x, y, z, colour});
    }
    void AddPoint(float x, float y, float z) override { points.push_back({x, y, z}); }
    void AddLine(double, double, double, double, double, double) override {}
};

class BuildingSceneFixture : public ::testing::Test {
protected:
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    // Must stay declared after sink, since members are constructed in order and this one takes
    // sink by reference.
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;
    BuildingViewOptions options;
    RecordingTarget target;
    // Ends in "P.", so a document's path is this string with its extension appended.
    std::string base;

    void SetUp() override {
        base = (folder.Path() / "P.").string();
        data.FileName = base + "dvk";
        // A base level other than zero makes a level that leaves it out show up in the expected
        // heights.
        data.Level = -1.5f;
    }
    // Each pair is a storey's height and plate number, with plate 0 for none. Storeys count from
    // 1, so the vector gets one more entry and index 0 stays blank.
    void Storeys(const std::vector<std::pair<float, std::int32_t>>& storeys) {
        data.NStoreys = static_cast<std::int32_t>(storeys.size());
        data.Storeys.assign(storeys.size() + 1, StoreyRecord{});
        for (std::size_t i = 0; i < storeys.size(); ++i) {
            StoreyRecord& s = data.Storeys[i + 1];
            s.Height = storeys[i].first;
            s.Plate = storeys[i].second;
            s.XM = 2.f + static_cast<float>(i);
            s.YM = 4.f;
        }
    }
    // Gives every VNK its own place and angle, so a mix-up shows: number 12 gets 12, 24 and 180.
    // Each also gets a frame document with a two-digit number, P.d01 to P.d12.
    void Vls(int count) {
        data.NVLS = count;
        data.VLS.assign(static_cast<std::size_t>(count) + 1, VlsRecord{});
        for (int i = 1; i <= count; ++i) {
            data.VLS[static_cast<std::size_t>(i)] = {1, 1.f * i, 2.f * i, 15.f * i, 0, 0};
            testing::WriteFrame(base + "d" + (i < 10 ? "0" : "") + std::to_string(i));
        }
    }
    // Every plate is a copy of the same document, so plates differ only by extension. copy_file
    // throws if the target exists, so use an extension once per test.
    void Plate(const std::string& extension) {
        fs::copy_file(quarnel::testing::TestData() + "/files/plate.dsk", base + extension);
    }
    // Works from the current data and options but does not empty the target, so a test that builds
    // twice must first clear the lists it checks.
    void Build() {
        const BuildingScene building(data, options);
        building.AddDocuments(target);
        building.AddMassCentres(target);
    }
};

TEST_F(BuildingSceneFixture, TwelveVLSAreReadAtTheirPlacesAndAMissingOneIsReported) {
    Storeys({{3, 0}});
    Vls(12);
    // The record of VNK 5 stays in the project; only its document goes.
    fs::remove(base + "d05");
    options.Areas = options.Beams = options.Columns = false;
    options.VThick = true;
    Build();

    EXPECT_TRUE(sink.Listed("Не е намерен файл с данни за ВНК 5 - " + base + "d05."));
    ASSERT_EQ(target.drawn.size(), 11u);
    EXPECT_EQ(target.keys, 11);
    const RecordingTarget::Drawn& twelfth = target.drawn.back();
    EXPECT_EQ(twelfth.kind, 3);
    EXPECT_EQ(twelfth.joints, 3);
    EXPECT_FLOAT_EQ(twelfth.options.X, 12);
    EXPECT_FLOAT_EQ(twelfth.options.Y, 24);
    // The frame itself is expected at 0, although its label below stands at the base level -1.5.
    EXPECT_FLOAT_EQ(twelfth.options.Z, 0);
    EXPECT_FLOAT_EQ(twelfth.options.A, 180);
    EXPECT_FALSE(twelfth.options.Alone);
    EXPECT_TRUE(twelfth.options.Thick);
    EXPECT_EQ(target.groups.front(), "ВНК - 1");
    // Index 4 would be VNK 5; the missing one leaves no group behind, so VNK 6 moves up.
    EXPECT_EQ(target.groups[4], "ВНК - 6");
    EXPECT_EQ(target.groups.back(), "ВНК - 12");
    // Only the VNK and the mass centre: the limits box was left as it was.
    EXPECT_TRUE(target.boundSolidsOnly.empty());
    ASSERT_EQ(target.labels.size(), 12u);
    // Eleven VNK labels fill 0 to 10, and the mass centre's comes last.
    EXPECT_EQ(target.labels[10].text, " ВНК12");
    EXPECT_DOUBLE_EQ(target.labels[10].z, -1.5);
    EXPECT_EQ(target.labels[10].colour, 100 + 80 * 256);
    EXPECT_EQ(target.labels.back().text, "   M1");
    ASSERT_EQ(target.points.size(), 1u);
    // Base level -1.5 plus the storey height 3.
    EXPECT_FLOAT_EQ(target.points[0][2], 1.5f);
}

TEST_F(BuildingSceneFixture, PlatesStandAtTheirStoreyLevelsWithTheFoundation) {
    // Storey 2 has height 0: it stands on storey 1's level, and its columns
    // take storey 1's height. Plate 10 is P.dsa.
    Storeys({{3, 1}, {0, 10}, {2.5f, 1}});
    Plate("ds0");
    Plate("ds1");
    Plate("dsa");
    data.Foundation = true;
    options.Beams = false;
    Build();

    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // entry.
    EXPECT_TRUE(sink.errorBoxes.empty()) << sink.errorBoxes.front();
    EXPECT_FALSE(sink.Listed("Не е намерен"));
    EXPECT_EQ(target.boundSolidsOnly, std::vector<bool>{false});
    ASSERT_EQ(target.drawn.size(), 4u);
    // Foundation at the base level, then running sums: -1.5 + 3 = 1.5, + 0 = 1.5, + 2.5 = 4.
    const float levels[] = {-1.5f, 1.5f, 1.5f, 4.0f};
    // The foundation's plate, drawn first, also expects storey 1's height.
    const float columns[] = {3, 3, 3, 2.5f};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(target.drawn[k].kind, 2) << k;
        EXPECT_FLOAT_EQ(target.drawn[k].options.Z, levels[k]) << k;
        EXPECT_FLOAT_EQ(target.drawn[k].options.A, columns[k]) << k;
        EXPECT_TRUE(target.drawn[k].options.Areas);
        EXPECT_FALSE(target.drawn[k].options.Beams);
        EXPECT_FALSE(target.drawn[k].options.Thick);
    }
    // The groups the plates named, each an entry.
    ASSERT_EQ(target.groups.size(), 8u);
    EXPECT_EQ(target.groups[0], "Плоча " + std::to_string(-1.5f));
    EXPECT_EQ(target.groups[1], "Колони " + std::to_string(-1.5f));

    // Without the switch the foundation is not read.
    data.Foundation = false;
    // Only drawn is emptied; the groups of the first build remain, so they are not checked again.
    target.drawn.clear();
    Build();
    ASSERT_EQ(target.drawn.size(), 3u);
    EXPECT_FLOAT_EQ(target.drawn[0].options.Z, 1.5f);
}

TEST_F(BuildingSceneFixture, AMissingPlateIsReportedAndTheOthersDrawn) {
    Storeys({{3, 1}, {3, 2}, {3, 0}});
    Plate("ds2");
    Build();
    EXPECT_TRUE(sink.Listed("Не е намерен файл с данни за плоча на етаж 1 - " + base + "ds1."));
    ASSERT_EQ(target.drawn.size(), 1u);
    // Storey 1 still counts towards the level without its plate: -1.5 + 3 + 3 = 4.5.
    EXPECT_FLOAT_EQ(target.drawn[0].options.Z, 4.5f);
}

TEST_F(BuildingSceneFixture, MassCentresWithinHalfAUnitOfTheHeightLimits) {
    // Heights are measured from the base level: 6.9 - 1.5 = 5.4 lies 0.4 above 5, and 1.1 - 1.5 =
    // -0.4 lies 0.4 below 0. A distance of exactly 0.5 is already out. The limit of 1e20 in size
    // keeps the other side from mattering.
    const struct {
        float height, hMin, hMax;
        bool drawn;
    } cases[] = {
        {6.9f, -1e20f, 5.0f, true},  // 0.4 above Hmax
        {7.0f, -1e20f, 5.0f, false}, // 0.5 above
        {1.1f, 0.0f, 1e20f, true},   // 0.4 below Hmin
        {1.0f, 0.0f, 1e20f, false},  // 0.5 below
    };
    for (const auto& c : cases) {
        // No plate and no VNK, so the mass centre is all that can be drawn.
        Storeys({{c.height, 0}});
        options.Hmin = c.hMin;
        options.Hmax = c.hMax;
        target.points.clear();
        target.labels.clear();
        Build();
        EXPECT_EQ(target.points.size(), c.drawn ? 1u : 0u) << c.height;
        // The labels were cleared above, so back() would have nothing to return when no centre is
        // drawn.
        if (c.drawn) {
            EXPECT_EQ(target.labels.back().colour, 0x0000FF);
        }
    }
}

} // namespace
} // namespace quarnel::project
