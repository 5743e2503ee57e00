// A construction layer on its own, with the checks every test ends with.
#pragma once

#include "mesher/clsMesher.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "model/Global.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnel::testing {

// The layer without a view: its view side only binds it.
class PlanLayer final : public mesher::clsMesher {
public:
    using clsMesher::clsMesher;
    void Viewer(view::clsView&) override {}
};

// The layer's invariants: every vertex a row of the point table, every
// section a row of the section table, every element's loads sized by the
// case texts; plates repeat their last corner in vertex 0 once closed.
inline ::testing::AssertionResult LayerIsSound(const mesher::clsMesher& layer) {
    const auto& points = layer.Points();
    const auto& elements = layer.Elements();
    const std::size_t cases = layer.GetCases().size();
    if (points.empty() || elements.empty() || layer.Sections().empty())
        return ::testing::AssertionFailure() << "a table lost its row 0";
    for (std::size_t row = 1; row < elements.size(); ++row) {
        const auto& element = elements[row];
        for (const std::int32_t vertex : element.Vertices)
            if (vertex < 0 || vertex >= static_cast<std::int32_t>(points.size()))
                return ::testing::AssertionFailure() << "element " << row << " vertex " << vertex;
        if (element.Section < 0 || element.Section > layer.SectionCount())
            return ::testing::AssertionFailure() << "element " << row << " section "
                                                 << element.Section;
        if (element.Loads.size() != cases)
            return ::testing::AssertionFailure() << "element " << row << " has "
                                                 << element.Loads.size() << " loads for "
                                                 << cases << " case texts";
        if (element.EType == mesher::Plate && element.Closed &&
            element.Vertices.front() != element.Vertices.back())
            return ::testing::AssertionFailure() << "plate " << row << " is not closed";
    }
    return ::testing::AssertionSuccess();
}

// A layer at 100 pixels per metre (pick tolerance 0.06 m), origin at the
// buffer's top left corner, with the messages recorded; its invariants are
// checked after every test.
class PlanTest : public ::testing::Test {
protected:
    PlanTest() { layer.View_Change(100, 0, 0); }
    void TearDown() override { EXPECT_TRUE(LayerIsSound(layer)); }

    const mesher::ConstructionLayerElement& Element(std::int32_t row) const {
        return layer.Elements().at(row);
    }
    const mesher::LayerPoint& PointOf(std::int32_t row, std::size_t vertex) const {
        return layer.Points().at(Element(row).Vertices.at(vertex));
    }
    // A closed plate through the corners, given counter-clockwise.
    std::int32_t AddClosedPlate(const std::vector<std::pair<float, float>>& corners,
                                float thickness = 0.2f) {
        const std::int32_t row = layer.AddPlate(corners[0].first, corners[0].second, thickness);
        for (std::size_t i = 1; i < corners.size(); ++i)
            layer.AddPointToElement(row, corners[i].first, corners[i].second, 0);
        layer.CloseElement(row);
        return row;
    }

    RecordingMessageSink messages;
    Global::ScopedMessageSink scope{messages};
    ScriptedPrompter prompter;
    PlanLayer layer{prompter};
};

} // namespace quarnel::testing
