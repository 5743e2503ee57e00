// A scene that keeps every call made to it, for the tests of the model's 3-D
// scene.
#pragma once

#include "view/Scene3D.h"

#include <string>
#include <vector>

namespace quarnel::view::test {

struct SceneCall {
    enum Kind { Key, Solid, Label, Point, Line } kind = Key;
    int group = 0;              // groups started before the call
    std::string text;           // shape of a solid, text of a label
    std::vector<float> x, y, z; // polygon of a solid; the point(s) of the others
    float dx = 0, dy = 0, dz = 0;
    int32_t color = 0;
    bool doubleSided = false;
};

class RecordingScene : public Scene3D {
public:
    std::vector<SceneCall> calls;
    int groups = 0;

    void AddKey() override {
        Add(SceneCall::Key);
        ++groups;
        calls.back().group = groups;
    }
    void AddSolid(const std::string& shape, const std::vector<float>& x,
                  const std::vector<float>& y, const std::vector<float>& z, float dx, float dy,
                  float dz, int32_t color, bool doubleSided) override {
        SceneCall& c = Add(SceneCall::Solid, shape, x, y, z);
        c.dx = dx, c.dy = dy, c.dz = dz, c.color = color, c.doubleSided = doubleSided;
    }
    void AddLabel(const std::string& text, double x, double y, double z, int32_t color) override {
        Add(SceneCall::Label, text, {float(x)}, {float(y)}, {float(z)}).color = color;
    }
    void AddPoint(float x, float y, float z) override { Add(SceneCall::Point, "", {x}, {y}, {z}); }
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2) override {
        Add(SceneCall::Line, "", {float(x1), float(x2)}, {float(y1), float(y2)},
            {float(z1), float(z2)});
    }

    std::vector<SceneCall> Of(SceneCall::Kind kind) const {
        std::vector<SceneCall> found;
        for (const SceneCall& c : calls)
            if (c.kind == kind) found.push_back(c);
        return found;
    }

private:
    SceneCall& Add(SceneCall::Kind kind, const std::string& text = "",
                   const std::vector<float>& x = {}, const std::vector<float>& y = {},
                   const std::vector<float>& z = {}) {
        SceneCall& c = calls.emplace_back();
        c.kind = kind, c.group = groups, c.text = text, c.x = x, c.y = y, c.z = z;
        return c;
    }
};

} // namespace quarnel::view::test
