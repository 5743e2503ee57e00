#include "support/SyntheticBuilding.h"

#include <cstdint>

namespace quarnel::testing {

namespace {

constexpr std::int32_t Red = 0x0000FF, Green = 0x00FF00, Yellow = 0x00FFFF, Cyan = 0xFFFF00;
constexpr float Column = 0.4f, Slab = 0.2f, BeamWidth = 0.3f, BeamDepth = 0.5f, Wall = 0.2f;

// A box over the plan rectangle (x, y) .. (x + a, y + b), from z up by c.
void Box(view::Scene3D& scene, float x, float y, float z, float a, float b, float c,
         std::int32_t colour) {
    scene.AddSolid("", {x, x + a, x + a, x}, {y, y, y + b, y + b}, {z, z, z, z}, 0, 0, c, colour,
                   false);
}

} // namespace

void FillBuilding(view::Scene3D& scene, const BuildingPlan& p) {
    const float w = p.baysX * p.bayX, d = p.baysY * p.bayY;
    // The corner of the L's notch.
    const float cx = (p.baysX - 2) * p.bayX, cy = (p.baysY - 1) * p.bayY;
    const float c = Column / 2;
    for (int s = 0; s < p.storeys; ++s) {
        const float z = s * p.height, top = z + p.height, under = top - Slab;
        scene.AddKey();
        scene.AddSolid("", {0, w, w, cx, cx, 0}, {0, 0, cy, cy, d, d},
                       {under, under, under, under, under, under}, 0, 0, Slab, Green, false);
        Box(scene, cx, cy, under, w - cx, d - cy, Slab, Green);
        for (int i = 0; i <= p.baysX; ++i)
            for (int j = 0; j <= p.baysY; ++j)
                Box(scene, i * p.bayX - c, j * p.bayY - c, z, Column, Column, p.height - Slab, Red);
        const float beam = under - BeamDepth;
        for (int j = 0; j <= p.baysY; ++j)
            for (int i = 0; i < p.baysX; ++i)
                Box(scene, i * p.bayX + c, j * p.bayY - BeamWidth / 2, beam, p.bayX - Column,
                    BeamWidth, BeamDepth, Yellow);
        for (int i = 0; i <= p.baysX; ++i)
            for (int j = 0; j < p.baysY; ++j)
                Box(scene, i * p.bayX - BeamWidth / 2, j * p.bayY + c, beam, BeamWidth,
                    p.bayY - Column, BeamDepth, Yellow);
        int walls = 0;
        for (int j = 0; j <= p.baysY; ++j)
            for (int i = 0; i < p.baysX; ++i)
                if (walls++ < p.wallsPerStorey)
                    Box(scene, i * p.bayX + c, j * p.bayY - Wall / 2, z, p.bayX - Column, Wall,
                        beam - z, Cyan);
        for (int i = 0; i <= p.baysX; ++i)
            for (int j = 0; j < p.baysY; ++j)
                if (walls++ < p.wallsPerStorey)
                    Box(scene, i * p.bayX - Wall / 2, j * p.bayY + c, z, Wall, p.bayY - Column,
                        beam - z, Cyan);
    }
}

} // namespace quarnel::testing
