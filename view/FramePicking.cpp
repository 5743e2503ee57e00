#include "view/FramePicking.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "view/clsView.h"
#include "view/FrameDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarnel::view {

namespace {

const Boundary& PickingBoundary() {
    static const Boundary boundary = Boundary::InClass("Frame");
    return boundary;
}

// Moves the rows (entries 1..n) from one selection list to the other, which
// stays sorted.
void MoveRows(const LongList& rows, LongList& from, LongList& to) {
    for (int32_t k = 1; k <= Rows(rows); ++k)
        RemoveFromList(from, rows[k]);
    AddToSortedList(rows, to);
}

bool Holds(const LongList& list, int32_t row) {
    return list.size() > 1 && std::find(list.begin() + 1, list.end(), row) != list.end();
}

} // namespace

FramePicking::FramePicking(clsFrame& frame, clsView& view, FrameDrawing& drawing)
    : frame_(frame), view_(view), drawing_(drawing) {
    clsViewEvents& events = view_.Events();
    connections_.push_back(
        events.Osnap.Subscribe([this](float x, float y, OsnapModes& modes, float& osDist) {
            View_Osnap(x, y, modes, osDist);
        }));
    connections_.push_back(events.MouseDownSelect.Subscribe(
        [this](bool& success, int button, int shift, float x, float y) {
            View_MouseDownSelect(success, button, shift, x, y);
        }));
    connections_.push_back(events.MouseDownWindow.Subscribe(
        [this](int button, int shift, float x1, float y1, float x2, float y2) {
            View_MouseDownWindow(button, shift, x1, y1, x2, y2);
        }));
    connections_.push_back(events.MouseDownReady.Subscribe(
        [this](bool& cancel, float x, float y) { View_MouseDownReady(cancel, x, y); }));
    connections_.push_back(events.MouseMoveReady.Subscribe(
        [this](int button, float x, float y) { View_MouseMoveReady(button, x, y); }));
    connections_.push_back(events.Cancel.Subscribe([this] { View_Cancel(); }));
}

bool FramePicking::Pickable() const {
    return frame_.Visible && !frame_.Locked;
}

// ---- Object snap ------------------------------------------------------------------

void FramePicking::View_Osnap(float x, float y, std::array<bool, 9>& modes, float& osDist) {
    Guard(
        [&] {
            if (!frame_.Visible || !modes[1]) return;
            // The distance shrinks with every joint found, so the last one
            // reported is the nearest; of two at one distance the later.
            for (int32_t i = 1; i <= frame_.JointCount(); ++i) {
                const JointRecord& j = frame_.JointTable[i];
                const float dx = std::abs(j.X - x), dy = std::abs(j.Y - y);
                if (dx > osDist || dy > osDist) continue;
                osDist = std::max(dx, dy);
                frame_.SnapJoint = i;
                view_.Snapped(j.X, j.Y, "Възел " + std::to_string(i));
                if (Holds(frame_.SelJoints, i)) view_.IsOverSelected = 1;
            }
        },
        PickingBoundary());
}

// ---- Click pick -------------------------------------------------------------------

void FramePicking::View_MouseDownSelect(bool& success, int button, int shift, float x, float y) {
    Guard(
        [&] {
            if (!Pickable() || success) return;
            if (shift == 1) button = 2;
            if (PickAt(button, x, y) || PickArea(button, x, y)) success = true;
        },
        PickingBoundary());
}

bool FramePicking::PickAt(int button, float x, float y) {
    bool done = false;
    if (frame_.JointsPickable()) {
        const bool picked = PickJoint(button, x, y, done);
        if (done) return picked;
    }
    return frame_.ElementsPickable() && PickElement(button, x, y);
}

// A right click on a selected object under the point (the first in list
// order) deselects it.
template <class Near, class Draw>
bool FramePicking::Deselect(LongList& selected, LongList& rest, Near near, Draw draw) {
    for (int32_t k = 1; k <= Rows(selected); ++k) {
        const int32_t row = selected[k];
        if (!near(row)) continue;
        frame_.BackUp(ekSelection);
        MoveRows({0, row}, selected, rest);
        draw();
        return true;
    }
    return false;
}

// The not-selected objects under the point, of several those the user
// keeps; the undo step is taken when there is any.
template <class Near>
LongList FramePicking::Candidates(const LongList& rest, Near near, const char* text) {
    LongList candidates{0};
    for (int32_t k = 1; k <= Rows(rest); ++k)
        if (near(rest[k])) AppendToArray(candidates, rest[k]);
    if (Rows(candidates) == 0) return candidates;
    frame_.BackUp(ekSelection);
    if (Rows(candidates) >= 2 && frame_.SelectWhat) frame_.SelectWhat(candidates, text);
    return candidates;
}

// `done` is set when the joints decided the pick; otherwise the elements
// are tried.
bool FramePicking::PickJoint(int button, float x, float y, bool& done) {
    const auto near = [&](int32_t j) { return frame_.IsNearJoint(j, x, y); };
    if (button == 2 &&
        Deselect(frame_.SelJoints, frame_.UnselJoints, near, [&] { drawing_.DrawJoints(false); }))
        return done = true;
    const LongList candidates = Candidates(frame_.UnselJoints, near, " Възел ");
    if (Rows(candidates) == 0) return false;
    if (button == 1) {
        MoveRows(candidates, frame_.UnselJoints, frame_.SelJoints);
        drawing_.DrawJoints(true);
    }
    frame_.Click.Raise(static_cast<int16_t>(button), candidates.back(), 0);
    return done = true;
}

bool FramePicking::PickElement(int button, float x, float y) {
    const auto near = [&](int32_t i) { return frame_.IsNearElement(i, x, y); };
    if (button == 2 && Deselect(frame_.SelElements, frame_.UnselElements, near,
                                [&] { drawing_.DrawElements(false); }))
        return true;
    const LongList candidates = Candidates(frame_.UnselElements, near, " Елемент ");
    if (Rows(candidates) == 0) return false;
    // A right click while a command waits for input is the end of that
    // input, not a pick.
    const bool idle = view_.CancelMode() != 0;
    if (button == 1) {
        MoveRows(candidates, frame_.UnselElements, frame_.SelElements);
        drawing_.DrawElements(true);
    }
    if (idle) frame_.Click.Raise(static_cast<int16_t>(button), 0, candidates.back());
    return button == 1 || idle;
}

bool FramePicking::PickArea(int button, float x, float y) {
    if (!frame_.AreasPickable()) return false;
    const bool selecting = button == 1;
    LongList& from = selecting ? frame_.UnselAreas : frame_.SelAreas;
    LongList& to = selecting ? frame_.SelAreas : frame_.UnselAreas;
    int32_t hit = 0;
    for (int32_t k = 1; k <= Rows(from) && hit == 0; ++k)
        if (frame_.IsPointInArea(x, y, from[k])) hit = from[k];
    if (hit == 0) return false;
    if (view_.ShiftMode()) {
        // The whole plate-thickness row of the area.
        const int32_t row = frame_.AreaTable[hit].Section;
        for (int32_t a = 1; a <= frame_.AreaCount(); ++a)
            if (frame_.AreaTable[a].Section == row) frame_.AreaTable[a].Selected = selecting;
        frame_.IndexAreaSelection();
    } else {
        frame_.AreaTable[hit].Selected = selecting;
        RemoveFromList(from, hit);
        AppendToArray(to, hit);
    }
    DrawAreaLayers(selecting);
    return true;
}

void FramePicking::DrawAreaLayers(bool selected) {
    drawing_.DrawAreas(selected);
    drawing_.DrawBeams();
    drawing_.DrawJoints(true);
    drawing_.DrawJoints(false);
    drawing_.DrawPlateLoads();
}

// ---- Window and crossing window ----------------------------------------------------

void FramePicking::View_MouseDownWindow(int, int shift, float x1, float y1, float x2, float y2) {
    Guard(
        [&] {
            if (!Pickable()) return;
            const bool adding = shift != 1;
            // One undo step for the joints and elements of the window.
            bool changed = false;
            if (x2 < x1) SelectCrossingElements(adding, x1, y1, x2, y2, changed);
            SelectInsideWindow(adding, x1, y1, x2, y2, changed);
            SelectAreasInWindow(adding, x1, y1, x2, y2);
        },
        PickingBoundary());
}

void FramePicking::SelectCrossingElements(bool adding, float x1, float y1, float x2, float y2,
                                          bool& changed) {
    if (!frame_.ElementsPickable()) return;
    LongList& from = adding ? frame_.UnselElements : frame_.SelElements;
    LongList& to = adding ? frame_.SelElements : frame_.UnselElements;
    LongList caught{0};
    for (int32_t k = 1; k <= Rows(from); ++k)
        if (frame_.CrossesWindow(from[k], x1, y1, x2, y2)) AppendToArray(caught, from[k]);
    if (Rows(caught) == 0) return;
    // The undo copy is taken before the lists change, so that undo gives
    // back the selection before the window.
    if (!changed) frame_.BackUp(ekSelection);
    changed = true;
    MoveRows(caught, from, to);
    drawing_.DrawElements(adding);
    drawing_.DrawJoints(adding);
}

void FramePicking::SelectInsideWindow(bool adding, float x1, float y1, float x2, float y2,
                                      bool& changed) {
    const float xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const float ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    const int32_t joints = frame_.JointCount();
    auto within = [&](int32_t j) {
        if (j < 1 || j > joints) return false;
        const JointRecord& p = frame_.JointTable[j];
        return p.X >= xmin && p.X <= xmax && p.Y >= ymin && p.Y <= ymax;
    };
    auto inside = [&](int32_t j) {
        const JointRecord& p = frame_.JointTable[j];
        return p.X > xmin && p.X < xmax && p.Y > ymin && p.Y < ymax;
    };
    auto select = [&](LongList& selected, LongList& rest, auto caughtBy, auto draw) {
        LongList& from = adding ? rest : selected;
        LongList& to = adding ? selected : rest;
        LongList caught{0};
        for (int32_t k = 1; k <= Rows(from); ++k)
            if (caughtBy(from[k])) AppendToArray(caught, from[k]);
        if (Rows(caught) == 0) return;
        if (!changed) frame_.BackUp(ekSelection);
        changed = true;
        MoveRows(caught, from, to);
        draw();
    };
    // Elements with both ends inside, the border included (their own
    // joints, not the ends moved by rigid zones); never in the plate
    // display.
    if (frame_.FilterElements && frame_.ElementLabels != 6) {
        const int32_t elements = frame_.ElementCount();
        select(
            frame_.SelElements, frame_.UnselElements,
            [&](int32_t i) {
                return i >= 1 && i <= elements && within(frame_.ElementTable[i].End1) &&
                       within(frame_.ElementTable[i].End2);
            },
            [&] { drawing_.DrawElements(adding); });
    }
    // Joints strictly inside.
    if (frame_.JointsPickable())
        select(
            frame_.SelJoints, frame_.UnselJoints,
            [&](int32_t j) { return j >= 1 && j <= joints && inside(j); },
            [&] { drawing_.DrawJoints(adding); });
}

void FramePicking::SelectAreasInWindow(bool adding, float x1, float y1, float x2, float y2) {
    if (!frame_.AreasPickable()) return;
    const float xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const float ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    // A crossing window catches an area with one corner inside, the other
    // window only one with every corner inside (strictly).
    const bool crossing = x1 > x2;
    const int32_t joints = frame_.JointCount();
    const LongList candidates = adding ? frame_.UnselAreas : frame_.SelAreas;
    bool any = false;
    for (int32_t k = 1; k <= Rows(candidates); ++k) {
        const int32_t a = candidates[k];
        if (a < 1 || a > frame_.AreaCount()) continue;
        PlateAreaRecord& area = frame_.AreaTable[a];
        std::size_t in = 0;
        for (const int32_t j : area.Joints) {
            if (j < 1 || j > joints) continue;
            const JointRecord& p = frame_.JointTable[j];
            if (p.X > xmin && p.X < xmax && p.Y > ymin && p.Y < ymax) ++in;
        }
        const bool caught = crossing ? in >= 1 : !area.Joints.empty() && in == area.Joints.size();
        if (!caught) continue;
        area.Selected = adding;
        any = true;
    }
    if (!any) return;
    frame_.IndexAreaSelection();
    DrawAreaLayers(adding);
}

// ---- Dragging a joint -----------------------------------------------------------

void FramePicking::View_MouseDownReady(bool& cancel, float x, float y) {
    Guard(
        [&] {
            if (!Pickable() || frame_.Job() != 0) return;
            grabbed_ = 0;
            if (view_.IsOverSelected != 1) return;
            // Only a pointer snapped onto the joint grabs it.
            const int32_t s = frame_.SnapJoint;
            if (s < 1 || s > frame_.JointCount()) return;
            if (frame_.JointTable[s].X != x || frame_.JointTable[s].Y != y) return;
            grabbed_ = s;
            cancel = true;
            ShowBand(x, y);
            float tx = x, ty = y;
            if (view_.GetLine2(tx, ty, true, "Разтегляне", -1)) {
                StretchJoint(tx, ty);
                frame_.Refresh();
            }
        },
        PickingBoundary());
    grabbed_ = 0;
}

void FramePicking::View_MouseMoveReady(int, float x, float y) {
    Guard(
        [&] {
            if (!Pickable() || grabbed_ == 0) return;
            ShowBand(x, y);
        },
        PickingBoundary());
}

// The band from the grabbed joint to the pointer; the view shows one band of
// a drawable at a time, so a new one replaces the last.
void FramePicking::ShowBand(float x, float y) {
    const JointRecord& j = frame_.JointTable.at(grabbed_);
    view_.SetOverlayPolyline({{j.X, j.Y}, {x, y}});
}

// Onto the joint the pointer snapped to, when that lies within the snap
// distance of the pointer; otherwise to the point.
void FramePicking::StretchJoint(float x, float y) {
    const int32_t s = frame_.SnapJoint;
    int32_t into = 0;
    if (s >= 1 && s <= frame_.JointCount()) {
        float tolerance = 6 / view_.ZoomFactor();
        if (view_.Osnap(frame_.JointTable[s].X, frame_.JointTable[s].Y, tolerance)) into = s;
    }
    frame_.StretchJoint(grabbed_, x, y, into);
}

// ---- Cancel -----------------------------------------------------------------------

void FramePicking::View_Cancel() {
    Guard(
        [&] {
            frame_.DeSelectAll();
            drawing_.DrawAreas(false);
            drawing_.DrawElements(false);
            drawing_.DrawJoints(false);
        },
        PickingBoundary());
}

} // namespace quarnel::view
