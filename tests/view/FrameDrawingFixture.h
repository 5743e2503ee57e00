// A model drawn into the known view of ViewTestSupport.h (x -1 .. 7,
// y -1 .. 5, 100 pixels per unit, black background), with pixel probes of
// the buffer in world co-ordinates.
#pragma once

#include "model/clsFrame.h"
#include "model/Functions.h"
#include "view/FrameDrawing.h"
#include "ViewTestSupport.h"

#include <functional>
#include <memory>
#include "support/TestPaths.h"

namespace quarnel::view::test {

constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour White = Rgb(255, 255, 255);
constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Yellow = Rgb(255, 255, 0);
constexpr Colour Green = Rgb(0, 255, 0);
constexpr Colour Magenta = Rgb(255, 0, 255);
constexpr Colour Cyan = Rgb(0, 255, 255);

inline Colour ColourOf(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

struct FrameDrawingFixture {
    // A model of the kind, built by `build` before it is bound to the view.
    explicit FrameDrawingFixture(int kind, const std::function<void(clsFrame&)>& build) {
        clsFrame::SymbolFolder = quarnel::testing::ProgramDir();
        frame = std::make_unique<clsFrame>();
        frame->SetStructureType(kind);
        build(*frame);
        view.view->SetBackColor(Black);
        view.view->SetFontSize(8);
        drawing = std::make_unique<FrameDrawing>(*frame, *view.view);
        Render();
    }
    ~FrameDrawingFixture() {
        drawing.reset();
        clsFrame::SymbolFolder.clear();
    }

    void Render() {
        view.view->Change();
        view.view->Regen();
    }

    // The buffer pixel of a world point, moved by (dx, dy) pixels.
    QPoint Pixel(float x, float y, int dx = 0, int dy = 0) const {
        const ViewTransform& t = view.view->Transform();
        return {static_cast<int>(Nearest(t.BufferX(x))) + dx,
                static_cast<int>(Nearest(t.BufferY(y))) + dy};
    }
    Colour At(float x, float y, int dx = 0, int dy = 0) const {
        return ColourOf(view.view->Buffer().pixelColor(Pixel(x, y, dx, dy)));
    }
    // How many pixels of the colour lie within `half` pixels of a world
    // point moved by (dx, dy) pixels.
    int Count(float x, float y, int half, Colour colour, int dx = 0, int dy = 0) const {
        const QPoint c = Pixel(x, y, dx, dy);
        int n = 0;
        for (int px = c.x() - half; px <= c.x() + half; ++px)
            for (int py = c.y() - half; py <= c.y() + half; ++py)
                if (ColourOf(view.view->Buffer().pixelColor(px, py)) == colour) ++n;
        return n;
    }

    // The same for text, whose smoothed glyphs hold few pixels of the exact
    // colour: pixels within 60 of it in every channel.
    int CountLike(float x, float y, int half, Colour colour, int dx = 0, int dy = 0) const {
        const QPoint c = Pixel(x, y, dx, dy);
        int n = 0;
        for (int px = c.x() - half; px <= c.x() + half; ++px)
            for (int py = c.y() - half; py <= c.y() + half; ++py) {
                const Colour p = ColourOf(view.view->Buffer().pixelColor(px, py));
                if (std::abs(RedOf(p) - RedOf(colour)) <= 60 &&
                    std::abs(GreenOf(p) - GreenOf(colour)) <= 60 &&
                    std::abs(BlueOf(p) - BlueOf(colour)) <= 60)
                    ++n;
            }
        return n;
    }

    ViewFixture view;
    std::unique_ptr<clsFrame> frame;
    std::unique_ptr<FrameDrawing> drawing;
};

// A portal frame: joints 1 (0, 0), 2 (0, 3), 3 (4, 3), 4 (4, 0); columns 1
// and 3, beam 2 with rigid zones of 0.5 at both ends; joint 1 support kind 1,
// joint 4 kind 3.
inline void BuildPortal(clsFrame& f) {
    const float xy[4][2] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    for (const auto& p : xy)
        f.AddJoint(0, p[0], p[1], 0.01f);
    const int32_t zone = f.AddOffset(0.5f, 0, -0.5f, 0, 0.5f, 0.5f, 0, false);
    for (int32_t e = 1; e <= 3; ++e) {
        int32_t i = 0;
        f.AddElement(i, e, e + 1, 0, 0, 0, 0, false);
    }
    f.ElementTable[2].Offset = zone;
    f.CalcElementGeometry(2);
    f.JointTable[1].Support = 1;
    f.JointTable[4].Support = 3;
}

// A plate of a grillage: joints 1 (0, 0), 2 (4, 0), 3 (4, 3), 4 (0, 3), the
// four edge elements 1-2, 2-3, 3-4, 4-1 and one area of thickness row 0 with
// the area loads given (entry 0 unused).
inline void BuildPlate(clsFrame& f, const SingleList& loads) {
    const float xy[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    for (const auto& p : xy)
        f.AddJoint(0, p[0], p[1], 0.01f);
    for (int32_t e = 1; e <= 4; ++e) {
        int32_t i = 0;
        f.AddElement(i, e, e % 4 + 1, 0, 0, 0, 0, false);
    }
    LongList corners{1, 2, 3, 4};
    f.SetArea(0, corners, 0, loads, false);
}

// Appends a load of case 1 to a load table and its row to a joint's or an
// element's load list.
inline void AddLoad(std::vector<LoadRecord>& table, LongList& list, int32_t loadType, float q1,
                    float q2 = 0, float a = 0, float l = 0) {
    LoadRecord load;
    load.Use = 1;
    load.LoadCase = 1;
    load.LoadType = loadType;
    load.Q1 = q1;
    load.Q2 = q2;
    load.A = a;
    load.L = l;
    table.push_back(load);
    AppendToArray(list, Rows(table));
}

// One result row of the portal (BuildPortal): a downward load of 10 on the
// beam's flexible part (length 3) with the end values of a fixed-fixed span
// (M = -qL^2/12 = -7.5, Q = +-qL/2 = 15), nothing on the columns; the top
// joints sway by U = 0.01 and move down by V = `v2` and `v3` (the joint
// values written are the thousandfold resultants), turning by 0.002 inwards
// (clockwise at joint 2, anticlockwise at joint 3).
inline void AddPortalResults(clsFrame& f, float v2 = 0.005f, float v3 = 0.002f) {
    f.CaseNames = {"", "Товар"};
    f.ComboMatrix.assign(2, std::vector<float>(1, 0.0f));
    f.PostCases = {PostCaseRecord{}, PostCaseRecord{"Товар", 0, 0}};
    AddLoad(f.DLoadTable, f.ElementTable[2].DistLoads, 2, 10, 10);
    for (int32_t i = 1; i <= f.ElementCount(); ++i) {
        ElementRecord& e = f.ElementTable[i];
        e.EndM.assign(2, {0, 0});
        e.EndN.assign(2, {0, 0});
        e.EndQ.assign(2, {0, 0});
    }
    f.ElementTable[2].EndM[1] = {-7.5f, -7.5f};
    f.ElementTable[2].EndQ[1] = {15, -15};
    const float d[5][3] = {{}, {0, 0, 0}, {0.01f, v2, 0.002f}, {0.01f, v3, -0.002f}, {0, 0, 0}};
    for (int32_t j = 1; j <= 4; ++j)
        f.JointTable[j].Displacements = {{}, {d[j][0], d[j][1], d[j][2]}};
    f.VisiblePostCase = 1;
    f.MaxOrdinate = 1;
}

} // namespace quarnel::view::test
