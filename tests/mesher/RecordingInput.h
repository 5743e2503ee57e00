// The view's input services as a construction layer sees them, scripted and
// recorded: the anchor and modes the test sets, the snaps, lines and bands
// the layer reports, and the drop point of a drag (none: ESC).
#pragma once

#include "view/ViewInput.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnel::testing {

class RecordingInput final : public view::ViewInput {
public:
    struct Snap {
        float x, y;
        std::string text;
    };
    struct Line {
        float a, b;
        bool vertical;
    };

    PlaneVector Anchor() const override { return anchor; }
    bool LineMode() const override { return lineMode; }
    bool ShiftMode() const override { return shift; }
    std::uint8_t IsOverSelected() const override { return overSelected; }
    void SetIsOverSelected(std::uint8_t code) override { overSelected = code; }
    void Snapped(float x, float y, const std::string& text) override {
        snaps.push_back({x, y, text});
    }
    bool NearTo(float a, float b, bool vertical, float&) override {
        lines.push_back({a, b, vertical});
        return false;
    }
    bool Stretch(float& x, float& y, const std::string& command) override {
        stretchCommands.push_back(command);
        if (!drop) return false;
        x = drop->x;
        y = drop->y;
        return true;
    }
    void Band(const std::vector<PlaneVector>& points) override { bands.push_back(points); }
    void Regenerate() override { ++regenerations; }

    PlaneVector anchor;
    bool lineMode = false;
    bool shift = false;
    std::uint8_t overSelected = 0;
    std::optional<PlaneVector> drop;

    std::vector<Snap> snaps;
    std::vector<Line> lines;
    std::vector<std::string> stretchCommands;
    std::vector<std::vector<PlaneVector>> bands;
    int regenerations = 0;
};

} // namespace quarnel::testing
