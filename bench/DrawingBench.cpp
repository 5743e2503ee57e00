// Timing of a full redraw of the model view: a grillage of 41 x 50 joints
// (4,009 elements, 2,050 joints) with joint numbers, element numbers, a
// distributed load on every element and a concentrated load on every tenth,
// in a 1920 x 1080 view on an offscreen screen of the same size (its buffer
// 1.8 times the screen each way). The redraw clears the buffer, draws the
// grid and the whole model with its labels and loads.
#include "bench/BufferPicture.h"
#include "bench/OffscreenScreen.h"
#include "model/clsFrame.h"
#include "view/clsView.h"
#include "view/FrameDrawing.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

using namespace quarnel::view;

namespace {

constexpr int Columns = 41, Rows_ = 50;

void BuildGrillage(clsFrame& f) {
    f.SetStructureType(2);
    for (int r = 0; r < Rows_; ++r)
        for (int c = 0; c < Columns; ++c)
            f.SetJoint(0, static_cast<float>(c), static_cast<float>(r));
    auto joint = [](int c, int r) { return r * Columns + c + 1; };
    auto element = [&f](int32_t a, int32_t b) {
        int32_t i = 0;
        f.AddElement(i, a, b, 0, 0, 0, 0, false);
        return i;
    };
    f.CaseNames = {"", "Товар"};
    for (int r = 0; r < Rows_; ++r)
        for (int c = 0; c < Columns; ++c) {
            if (c + 1 < Columns) element(joint(c, r), joint(c + 1, r));
            if (r + 1 < Rows_) element(joint(c, r), joint(c, r + 1));
        }
    for (int32_t i = 1; i <= f.ElementCount(); ++i) {
        LoadRecord load;
        load.Use = 1;
        load.LoadCase = 1;
        load.LoadType = 3;
        load.Q1 = -5 - i % 7;
        load.Q2 = -5 - i % 5;
        f.DLoadTable.push_back(load);
        AppendToArray(f.ElementTable[i].DistLoads, Rows(f.DLoadTable));
        if (i % 10 == 0) {
            load.Q1 = -20;
            load.Q2 = 0;
            load.A = 0.5f;
            f.CLoadTable.push_back(load);
            AppendToArray(f.ElementTable[i].PointLoads, Rows(f.CLoadTable));
        }
    }
    for (int c = 0; c < Columns; ++c)
        f.JointTable[joint(c, 0)].Support = 3;
    f.VisibleCase = 1;
    f.JointLabels = 2;
    f.ElementLabels = 1;
}

// Argument: what is drawn besides the elements and joints, 0 nothing, 1 the
// labels, 2 the loads with their values, 3 both (the full drawing).
void FullRedrawOfAGrillage(benchmark::State& state) {
    clsFrame frame;
    BuildGrillage(frame);
    const bool labels = state.range(0) & 1, loads = state.range(0) & 2;
    if (!labels) {
        frame.JointLabels = 1;
        frame.ElementLabels = 0;
    }
    if (!loads) frame.VisibleCase = 0;
    clsView view;
    view.resize(1920, 1080);
    view.show();
    QApplication::processEvents();
    view.SetBackColor(quarnel::view::Rgb(0, 0, 0));
    view.ZoomWindow(-1, -1, Columns, Rows_, true);
    view.SetFontSize(8);
    FrameDrawing drawing(frame, view);
    view.Change();
    for (auto _ : state)
        view.Regen();
    quarnel::bench::SaveOrCompareBuffer(state, view.Buffer(), QString::number(state.range(0)));
    state.counters["elements"] = frame.ElementCount();
    state.counters["buffer_w"] = view.Buffer().width();
    state.counters["buffer_h"] = view.Buffer().height();
}
BENCHMARK(FullRedrawOfAGrillage)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quarnel::bench::RunOnOffscreenScreen(argc, argv, 1920, 1080);
}
