// Timing of the 3-D view: a synthetic building of 20 storeys, 100 solids a
// storey (2,000 in all: an L-shaped and a rectangular floor plate 0.2 m
// thick, 24 columns 0.4 × 0.4 m, 38 beams 0.3 × 0.5 m and 36 walls 0.2 m
// thick on a plan of 5 × 3 bays of 5 m × 4 m, storeys 3 m high), shaded with
// hidden surfaces in a 1920 × 1080 view on an offscreen screen of that size.
// Timed: building the faces and the depth-sorting tree (CreateScene), a
// rotation frame (the view turned: rotate, light and project every vertex,
// draw the tree back to front) and a pan frame (the screen points shifted
// by whole pixels: the last picture moved, what comes into view and what
// the buffer's edge cuts drawn again).
#include "bench/BufferPicture.h"
#include "bench/OffscreenScreen.h"
#include "support/SceneInView.h"
#include "support/SyntheticBuilding.h"
#include "view3d/cls3D.h"

#include <benchmark/benchmark.h>

using quarnel::view3d::cls3D;

namespace {

std::size_t FaceCount(const cls3D& scene) {
    std::size_t faces = 0;
    for (const auto& node : scene.Nodes())
        faces += node.Faces.size();
    return faces;
}

void CreateScene(benchmark::State& state) {
    std::size_t faces = 0;
    std::int32_t solids = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cls3D scene;
        scene.Seed(1);
        quarnel::testing::FillBuilding(scene, {});
        state.ResumeTiming();
        scene.CreateScene();
        faces = FaceCount(scene);
        solids = scene.Count();
    }
    state.counters["solids"] = solids;
    state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(CreateScene)->Unit(benchmark::kMillisecond);

// The building in its view, seen from alpha 30, beta 20 and fitted.
struct ShownBuilding : quarnel::testing::SceneInView {
    ShownBuilding() {
        scene.Seed(1);
        quarnel::testing::FillBuilding(scene, {});
        scene.CreateScene();
        Show(1920, 1080);
    }
};

// Argument: 0 shaded, 1 shaded and outlined.
void RotationFrame(benchmark::State& state) {
    ShownBuilding b;
    b.scene.SetOutline(state.range(0) == 1);
    float alpha = 30;
    for (auto _ : state) {
        alpha = alpha == 30 ? 32 : 30;
        b.view.Rotate3D(alpha, 20);
        b.view.Change();
        b.view.Regen();
    }
    // The picture: the view turned to alpha 32 from 30.
    if (alpha != 32) {
        b.view.Rotate3D(32, 20);
        b.view.Change();
        b.view.Regen();
    }
    quarnel::bench::SaveOrCompareBuffer(state, b.view.Buffer(),
                                        "rotation-" + QString::number(state.range(0)));
    state.counters["faces"] = static_cast<double>(FaceCount(b.scene));
}
BENCHMARK(RotationFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PanFrame(benchmark::State& state) {
    ShownBuilding b;
    float step = 1;
    for (auto _ : state) {
        step = -step;
        b.view.pan(step, 0);
        b.view.Change();
        b.view.Regen();
    }
    // The picture: the view panned by one to the left.
    if (step != -1) {
        b.view.pan(-1, 0);
        b.view.Change();
        b.view.Regen();
    }
    quarnel::bench::SaveOrCompareBuffer(state, b.view.Buffer(), "pan");
}
BENCHMARK(PanFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarnel::bench::RunOnOffscreenScreen(argc, argv, 1920, 1080);
}
