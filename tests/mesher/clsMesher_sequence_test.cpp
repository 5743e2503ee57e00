// A long random sequence of edits (fixed seed) keeps the layer sound after
// every step: vertices and sections are rows of their tables, the loads are
// sized by the case texts.

#include "PlanFixture.h"

#include <random>

using quarnel::testing::LayerIsSound;
using quarnel::testing::PlanTest;

namespace {

TEST_F(PlanTest, EveryStepOfARandomSequenceKeepsTheLayerSound) {
    std::mt19937 random(20261217);
    const auto coordinate = [&] {
        return static_cast<float>(std::uniform_int_distribution<int>(0, 40)(random)) / 4;
    };
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count)(random); };
    layer.SetSectionCount(2);
    layer.AddSection(1, 0.25f, 0.5f, 0);
    layer.AddSection(2, 0.3f, 0.3f, 2);
    const char* const names[] = {"column", "beam",      "wall",   "plate",     "select",
                                 "remove", "copy",      "move",   "offset",    "cases",
                                 "backup", "undo",      "redo",   "undo point", "section",
                                 "merge",  "deselect"};
    for (int step = 0; step < 3000; ++step) {
        const int action = pick(16);
        switch (action) {
        case 0: layer.AddColumn(coordinate(), coordinate(), 0, pick(2)); break;
        case 1: layer.AddBeam(coordinate(), coordinate(), coordinate(), coordinate(), 0, pick(2)); break;
        case 2: layer.AddWall(coordinate(), coordinate(), coordinate(), coordinate(), 0, 0.25f); break;
        case 3: {
            const std::int32_t plate = layer.AddPlate(coordinate(), coordinate(), 0.2f);
            for (int corner = pick(4); corner >= 0; --corner)
                if (layer.AddPointToElement(plate, coordinate(), coordinate(), pick(3))) break;
            layer.CloseElement(plate);
            break;
        }
        case 4:
            if (layer.ElementCount() > 0) {
                const std::int32_t row = 1 + pick(layer.ElementCount() - 1);
                layer.SelectElementRow(row, true);
                for (const std::int32_t vertex : layer.Elements()[row].Vertices)
                    layer.SelectPointRow(vertex, true);
            }
            break;
        case 5: layer.Remove(); break;
        case 6: layer.Transform(true, coordinate(), coordinate(), 0, 1, -1, 1); break;
        case 7: layer.Transform(false, 0.5f, -0.25f, 1, 0, -1, 1); break;
        case 8: layer.Offset(pick(1) == 0 ? 0.5f : 0.03f, coordinate(), coordinate(), true); break;
        case 9: {
            std::vector<std::string> texts{""};
            for (int loadCase = pick(4); loadCase > 0; --loadCase)
                texts.push_back("c\t1");
            layer.SetCases(texts);
            break;
        }
        case 10: layer.BackUp(); break;
        case 11: layer.Undo(); break;
        case 12: layer.Redo(); break;
        case 13: {
            float x, y;
            if (layer.ElementCount() > 0)
                layer.UndoPointToElement(1 + pick(layer.ElementCount() - 1), x, y, pick(3));
            break;
        }
        case 14: layer.SetSection(pick(2)); break;
        case 15: layer.MergeLayerPoints(); break;
        case 16: layer.SelectAll(false); break;
        }
        ASSERT_TRUE(LayerIsSound(layer)) << "step " << step << ": " << names[action];
        // The elements stay far fewer than the steps: the removals keep up.
        if (layer.ElementCount() > 200) {
            layer.SelectAll(true);
            layer.Remove();
        }
    }
}

} // namespace
