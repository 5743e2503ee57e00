// clsFrame: inserting (renumbering), splitting, copying, pasting and
// transforming elements and joints; the elements on plate-area edges.
#include <algorithm>
#include <cmath>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

using quarnel::Global::Message;

namespace {

// Renumbers a list entry as when the row old_n moves to new_n and the rows
// between move by one place towards old_n.
void MoveEntry(int32_t& e, int32_t oldN, int32_t newN, int32_t d) {
    if (e == oldN)
        e = newN;
    else if (static_cast<int64_t>(e - oldN) * (e - newN) <= 0)
        e -= d;
}

} // namespace

// ---- A state to return to ---------------------------------------------------------

clsFrame::Snapshot clsFrame::TakeSnapshot() {
    Snapshot s;
    s.Joints = JointTable;
    s.Elements = ElementTable;
    s.Offsets = OffsetTable;
    s.Materials = MaterialTable;
    s.Sections = SectionTable;
    s.TSections = TSectionTable;
    s.Springs = SpringTable;
    s.Floors = FloorTable;
    s.Groups = GroupTable;
    s.JLoads = JLoadTable;
    s.CLoads = CLoadTable;
    s.DLoads = DLoadTable;
    s.TLoads = TLoadTable;
    s.ALoads = ALoadTable;
    s.Beams = BeamTable;
    s.Thicknesses = AreaSectionTable;
    s.Areas = AreaTable;
    s.Selection = {SelJoints, UnselJoints, SelElements, UnselElements, SelAreas, UnselAreas};
    s.Library = NewSectionTable();
    s.Library->Import(SSections());
    s.HasAutoLoads = HasAutoLoads;
    return s;
}

void clsFrame::RestoreSnapshot(Snapshot& s) {
    JointTable = std::move(s.Joints);
    ElementTable = std::move(s.Elements);
    OffsetTable = std::move(s.Offsets);
    MaterialTable = std::move(s.Materials);
    SectionTable = std::move(s.Sections);
    TSectionTable = std::move(s.TSections);
    SpringTable = std::move(s.Springs);
    FloorTable = std::move(s.Floors);
    GroupTable = std::move(s.Groups);
    JLoadTable = std::move(s.JLoads);
    CLoadTable = std::move(s.CLoads);
    DLoadTable = std::move(s.DLoads);
    TLoadTable = std::move(s.TLoads);
    ALoadTable = std::move(s.ALoads);
    BeamTable = std::move(s.Beams);
    AreaSectionTable = std::move(s.Thicknesses);
    AreaTable = std::move(s.Areas);
    SelJoints = std::move(s.Selection[0]);
    UnselJoints = std::move(s.Selection[1]);
    SelElements = std::move(s.Selection[2]);
    UnselElements = std::move(s.Selection[3]);
    SelAreas = std::move(s.Selection[4]);
    UnselAreas = std::move(s.Selection[5]);
    SSections().Clear();
    SSections().Import(*s.Library);
    HasAutoLoads = s.HasAutoLoads;
}

bool clsFrame::AllOrNothing(const std::function<void()>& edit) {
    Snapshot before = TakeSnapshot();
    const bool done = quarnel::Guard([&] {
        edit();
        return true;
    });
    if (!done) RestoreSnapshot(before);
    return done;
}

// ---- Renumbering ------------------------------------------------------------------

void clsFrame::InsertElement(int32_t oldN, int32_t newN) {
    AllOrNothing([&] { MoveElementRow(oldN, newN); });
}

void clsFrame::MoveElementRow(int32_t oldN, int32_t newN) {
    {
        ElementTable.at(oldN);
        if (newN < 1) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        if (newN > Rows(ElementTable))
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange,
                                "Стоп!Несъществуващ елемент " + std::to_string(newN) + ".");
        if (oldN == newN) return;
        const int32_t d = newN > oldN ? 1 : -1;
        ElementRecord moved = ElementTable[oldN];
        for (int32_t k = oldN; k != newN; k += d) {
            ElementTable[k] = std::move(ElementTable[k + d]);
            ElementTable[k].Id = k;
        }
        ElementTable[newN] = std::move(moved);
        ElementTable[newN].Id = newN;
        for (PlateBeamRecord& b : BeamTable)
            for (size_t k = 1; k < b.Elements.size(); ++k)
                MoveEntry(b.Elements[k], oldN, newN, d);
        for (LongList* list : {&SelElements, &UnselElements})
            for (size_t k = 1; k < list->size(); ++k)
                MoveEntry((*list)[k], oldN, newN, d);
    }
}

void clsFrame::InsertElements(int32_t delta) {
    if (delta == 0) {
        Message("Нулева стъпка.");
        return;
    }
    AllOrNothing([&] {
        const LongList selected = SelElements;
        const int32_t n = Rows(selected);
        for (int32_t k = 0; k < n; ++k) {
            const int32_t e = selected[delta > 0 ? n - k : k + 1];
            MoveElementRow(e, e + delta);
        }
        DeSelectAll();
        if (view_) view_->Regen();
    });
}

void clsFrame::InsertJoint(int32_t oldN, int32_t newN) {
    AllOrNothing([&] {
        JointTable.at(oldN);
        if (newN < 1 || newN > Rows(JointTable))
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange,
                                "Стоп!Несъществуващ възел " + std::to_string(newN) + ".");
        if (oldN == newN) return;
        const int32_t d = newN > oldN ? 1 : -1;
        JointRecord moved = JointTable[oldN];
        for (int32_t k = oldN; k != newN; k += d) {
            JointTable[k] = std::move(JointTable[k + d]);
            JointTable[k].Id = k;
        }
        JointTable[newN] = std::move(moved);
        JointTable[newN].Id = newN;
        auto renumber = [&](int32_t& j) { MoveEntry(j, oldN, newN, d); };
        for (LongList* list : {&SelJoints, &UnselJoints})
            for (size_t k = 1; k < list->size(); ++k)
                renumber((*list)[k]);
        ForEachJointReference(renumber);
        if (SnapJoint) renumber(SnapJoint);
    });
}

// ---- Splitting ------------------------------------------------------------------------

void clsFrame::ElementEnds(const ElementRecord& e, double& x1, double& y1, double& x2,
                           double& y2) const {
    const JointRecord& a = JointTable.at(e.End1);
    const JointRecord& b = JointTable.at(e.End2);
    const RigidZoneRecord& z = OffsetTable.at(e.Offset);
    x1 = a.X + z.DX1;
    y1 = a.Y + z.DY1;
    x2 = b.X + z.DX2;
    y2 = b.Y + z.DY2;
}

void clsFrame::SplitElements(int32_t number) {
    if (number < 2) return;
    AllOrNothing([&] {
        const int32_t rc = Rows(TSectionTable), lib = SSections().Count();
        const LongList selected = SelElements;
        for (size_t k = 1; k < selected.size(); ++k) {
            const int32_t source = selected[k];
            const ElementRecord e = ElementTable.at(source);
            const RigidZoneRecord zone = OffsetTable.at(e.Offset);
            const int32_t first = Rows(ElementTable) + 1;
            HasAutoLoads = false;
            double x1, y1, x2, y2;
            ElementEnds(e, x1, y1, x2, y2);
            LongList joints{e.End1};
            for (int32_t j = 1; j < number; ++j)
                joints.push_back(AddJoint(0, static_cast<float>(x1 + j * (x2 - x1) / number),
                                          static_cast<float>(y1 + j * (y2 - y1) / number), 0));
            joints.push_back(e.End2);
            const int32_t running = e.SecType == 0   ? e.Section
                                    : e.SecType == 1 ? rc + e.Section
                                                     : rc + lib + e.Section;
            int32_t z1 = 0, z2 = 0;
            if (zone.DX1 != 0 || zone.DY1 != 0)
                z1 = e.Type1 == 1 ? AddOffset(0, 0, zone.DX1, zone.DY1, 0, zone.A1, 0, true)
                                  : AddOffset(zone.DX1, zone.DY1, 0, 0, zone.A1, 0, 0, true);
            if (zone.DX2 != 0 || zone.DY2 != 0)
                z2 = AddOffset(0, 0, zone.DX2, zone.DY2, 0, zone.a2, 0, true);
            for (int32_t p = 1; p <= number; ++p) {
                const int32_t piece = first + p - 1;
                int32_t a = joints[p - 1], b = joints[p];
                uint8_t type = 3;
                int32_t offset = 0;
                bool reversed = false;
                if (p == 1) {
                    offset = z1;
                    if (e.Type1 == 1) {
                        std::swap(a, b);
                        type = 2;
                        reversed = true;
                    }
                }
                if (p == number) {
                    offset = z2;
                    type = e.Type1 == 3 ? 3 : 2;
                }
                SetElement(piece, a, b, type, e.Material, running, offset, e.Winkler);
                if (Rows(ElementTable) != piece)
                    quarnel::RaiseError(quarnel::ErrorNumber::InvalidCall);
                TransferLoadsToPiece(source, piece, reversed, p == number);
            }
        }
        // The divided elements go, those on plate edges included: their pieces
        // take their place.
        for (size_t k = 1; k < selected.size(); ++k)
            ElementTable[selected[k]].Use = 0;
        Remove();
        CompactLoadTable(pkDistLoads);
        CompactLoadTable(pkPointLoads);
    });
}

void clsFrame::TransferLoadsToPiece(int32_t source, int32_t piece, bool reversed, bool last) {
    const LongList saved = SelElements;
    SelElements = LongList{0, piece};
    const ElementRecord src = ElementTable.at(source);
    double sx1, sy1, sx2, sy2, px1, py1, px2, py2;
    ElementEnds(src, sx1, sy1, sx2, sy2);
    ElementEnds(ElementTable.at(piece), px1, py1, px2, py2);
    const double l0 = std::hypot(sx2 - sx1, sy2 - sy1);
    const double lp = std::hypot(px2 - px1, py2 - py1);
    const double startX = reversed ? px2 : px1, startY = reversed ? py2 : py1;
    const double s0 = std::hypot(startX - sx1, startY - sy1);

    ElementRecord& p = ElementTable[piece];
    p.TempLoads = src.TempLoads;
    for (size_t k = 1; k < p.TempLoads.size(); ++k)
        ++TLoadTable.at(p.TempLoads[k]).Use;

    for (size_t k = 1; k < src.DistLoads.size(); ++k) {
        const LoadRecord q = DLoadTable.at(src.DistLoads[k]);
        const double a = q.A, len = q.L == 0 ? l0 - q.A : q.L;
        const double from = std::max(a, s0), to = std::min(a + len, s0 + lp);
        if (to - from <= 1e-9 * std::max(1.0, l0) || len <= 0) continue;
        double v1 = a >= s0 ? q.Q1 : q.Q1 + (q.Q2 - q.Q1) * (s0 - a) / len;
        double v2 = a + len <= s0 + lp ? q.Q2 : q.Q1 + (q.Q2 - q.Q1) * (s0 + lp - a) / len;
        double start = std::max(a - s0, 0.0);
        const double overlap = to - from;
        const double length = (a <= s0 && a + len > s0 + lp) ? 0 : overlap;
        if (reversed) {
            std::swap(v1, v2);
            start = lp - start - overlap;
        }
        SetDLoad(q.LoadCase, static_cast<uint8_t>(q.LoadType), static_cast<float>(v1),
                 static_cast<float>(v2), static_cast<float>(std::max(start, 0.0)),
                 static_cast<float>(length), false, q.Auto);
    }
    // A concentrated load on a division point goes to the piece that begins
    // there (the last piece also takes one at its far end), never to both.
    for (size_t k = 1; k < src.PointLoads.size(); ++k) {
        const LoadRecord q = CLoadTable.at(src.PointLoads[k]);
        const double at = q.A - s0;
        const double tolerance = 1e-6 * std::max(1.0, l0);
        const bool inside =
            at >= -tolerance && (at < lp - tolerance || (last && at <= lp + tolerance));
        if (!inside) continue;
        const double local = std::clamp(at, 0.0, lp);
        SetCLoad(q.LoadCase, static_cast<uint8_t>(q.LoadType), q.Q1,
                 static_cast<float>(reversed ? lp - local : local), false, q.Auto);
    }
    SelElements = saved;
}

// ---- Copies and transformations ---------------------------------------------------

void clsFrame::TransformJoints(bool copy, int32_t inc, float x0, float y0, float c, float s,
                               float s1, float s2) {
    if (copy && Rows(SelElements) > 0) {
        TransformElements(copy, inc, x0, y0, c, s, s1, s2);
        return;
    }
    if (Rows(SelJoints) == 0) return;
    AllOrNothing([&] {
        for (size_t k = 1; k < SelJoints.size(); ++k) {
            const int32_t j = SelJoints[k];
            const JointRecord& p = JointTable.at(j);
            const float x = c * p.X + s1 * s * p.Y + x0;
            const float y = s * p.X + s2 * c * p.Y + y0;
            if (copy) {
                const int32_t made = AddJoint(0, x, y, 0);
                // The copy takes the joint's place in the selection.
                std::erase(UnselJoints, made);
                if (UnselJoints.empty()) UnselJoints.push_back(0);
                AppendToArray(UnselJoints, j);
                SelJoints[k] = made;
            } else {
                SetJoint(j, x, y);
            }
        }
        if (copy) NormaliseSelection(SelJoints, UnselJoints, Rows(JointTable));
        for (int32_t i = 1; i <= Rows(ElementTable); ++i)
            CalcElementGeometry(i);
    });
}

void clsFrame::TransformElements(bool, int32_t, float x0, float y0, float c, float s, float s1,
                                 float s2) {
    AllOrNothing([&] {
        for (size_t k = 1; k < SelElements.size(); ++k) {
            const int32_t i = SelElements[k];
            const ElementRecord& e = ElementTable.at(i);
            const JointRecord& a = JointTable.at(e.End1);
            const JointRecord& b = JointTable.at(e.End2);
            auto mapX = [&](const JointRecord& p) { return c * p.X + s1 * s * p.Y + x0; };
            auto mapY = [&](const JointRecord& p) { return s * p.X + s2 * c * p.Y + y0; };
            int32_t made = 0;
            const float ax = mapX(a), ay = mapY(a), bx = mapX(b), by = mapY(b);
            AddElement(made, 0, 0, ax, ay, bx, by, false);
            if (made == 0 || made > Rows(ElementTable)) continue;
            CopyModelProps(i, made);
            std::erase(UnselElements, made);
            if (UnselElements.empty()) UnselElements.push_back(0);
            AppendToArray(UnselElements, i);
            SelElements[k] = made;
        }
        NormaliseSelection(SelElements, UnselElements, Rows(ElementTable));
        if (structureType_ == 2) IndexBeamElements();
    });
}

void clsFrame::CopyModelProps(int32_t source, int32_t target) {
    std::array<bool, 15> firstSix{};
    for (int k = 0; k < 6; ++k)
        firstSix[k] = true;
    // The properties of the element itself are those of the pre-processor.
    struct StageBack {
        int32_t& job;
        int32_t saved;
        ~StageBack() { job = saved; }
    } back{job_, job_};
    job_ = 0;
    CopyElementProps(source, target, firstSix);
    CalcElementGeometry(target);
}

void clsFrame::Offset(float distance, float sx, float sy, bool copy) {
    if (distance == 0) {
        Message("Нулево отместване.");
        return;
    }
    quarnel::Guard([&] {
        const LongList selected = SelElements;
        for (size_t k = 1; k < selected.size(); ++k) {
            const int32_t i = selected[k];
            const ElementRecord& e = ElementTable.at(i);
            const JointRecord& a = JointTable.at(e.End1);
            const JointRecord& b = JointTable.at(e.End2);
            double fx = sx, fy = sy;
            quarnel::Functions::PerpendicularFoot(a.X, a.Y, b.X, b.Y, fx, fy);
            double vx = sx - fx, vy = sy - fy;
            const double side = std::hypot(vx, vy);
            // The side point on the element's line (to the rounding of the
            // co-ordinates) tells no side: this element and those after it
            // stay as they are.
            const double span = std::hypot(b.X - a.X, b.Y - a.Y);
            if (side <= 1e-6 * std::max(1.0, span)) break;
            vx *= distance / side;
            vy *= distance / side;
            const float ax = static_cast<float>(a.X + vx), ay = static_cast<float>(a.Y + vy);
            const float bx = static_cast<float>(b.X + vx), by = static_cast<float>(b.Y + vy);
            if (copy) {
                const int32_t before = Rows(ElementTable);
                int32_t made = 0;
                AddElement(made, 0, 0, ax, ay, bx, by, false);
                if (Rows(ElementTable) > before) CopyModelProps(i, made);
                continue;
            }
            const int32_t end1 = AddJoint(0, ax, ay, 0), end2 = AddJoint(0, bx, by, 0);
            if (end1 == end2) {
                Message("Забранено създаване на елемент с нулева дължина.");
                continue;
            }
            ElementRecord& moved = ElementTable[i];
            --JointTable.at(moved.End1).Use;
            --JointTable.at(moved.End2).Use;
            moved.End1 = end1;
            moved.End2 = end2;
            ++JointTable[end1].Use;
            ++JointTable[end2].Use;
            HasAutoLoads = false;
            CalcElementGeometry(i);
        }
        if (structureType_ == 2) IndexBeamElements();
    });
}

void clsFrame::CopyElements() {
    quarnel::Guard([&] {
        CopyBuffer.clear();
        for (size_t k = 1; k < SelElements.size(); ++k) {
            const ElementRecord& e = ElementTable.at(SelElements[k]);
            const JointRecord& a = JointTable.at(e.End1);
            const JointRecord& b = JointTable.at(e.End2);
            CopyBuffer.push_back({a.X, a.Y, b.X, b.Y});
        }
    });
}

void clsFrame::PasteElements(float dx, float dy) {
    quarnel::Guard([&] {
        for (const auto& row : CopyBuffer) {
            int32_t i = 0;
            AddElement(i, 0, 0, row[0] + dx, row[1] + dy, row[2] + dx, row[3] + dy, true);
        }
    });
}

void clsFrame::NormaliseSelection(LongList& selected, LongList& rest, int32_t n) {
    // Each row once: in the selected list if it is named there, else in rest.
    std::vector<char> in(static_cast<size_t>(n) + 1, 0);
    LongList sel{0};
    for (size_t k = 1; k < selected.size(); ++k)
        if (selected[k] >= 1 && selected[k] <= n && !in[selected[k]]) {
            in[selected[k]] = 1;
            sel.push_back(selected[k]);
        }
    LongList others{0};
    for (int32_t r = 1; r <= n; ++r)
        if (!in[r]) others.push_back(r);
    selected = std::move(sel);
    rest = std::move(others);
}

// ---- Elements on plate-area edges ---------------------------------------------------

void clsFrame::MakeElements(bool selection) {
    quarnel::Guard([&] {
        HasAutoLoads = false;
        IndexJointElements();
        if (!selection) {
            for (int32_t i = 1; i <= Rows(ElementTable); ++i)
                ElementTable[i].Use = 0;
            const uint8_t labels = ElementLabels;
            const bool filter = FilterAreas;
            ElementLabels = 6;
            FilterAreas = true;
            SelectAllAreas();
            ElementLabels = labels;
            FilterAreas = filter;
        }
        // Room for an element on every edge met, so that the table is not
        // moved while it grows by one row at a time.
        size_t edges = 0;
        for (size_t k = 1; k < SelAreas.size(); ++k)
            edges += AreaTable.at(SelAreas[k]).Joints.size();
        ElementTable.reserve(ElementTable.size() + edges);
        std::vector<int32_t> chain;
        for (size_t k = 1; k < SelAreas.size(); ++k) {
            quarnel::Global::KeepAlive();
            const LongList& c = AreaTable.at(SelAreas[k]).Joints;
            for (size_t m = 0; m < c.size(); ++m) {
                int32_t a = c[m], b = c[(m + 1) % c.size()];
                int32_t i = FindElement(a, b);
                if (i == 0) EdgeElements(a, b, chain);
                if (i == 0 && !chain.empty()) continue; // a divided edge
                if (i == 0) {
                    const JointRecord& pa = JointTable.at(a);
                    const JointRecord& pb = JointTable.at(b);
                    const bool steep = std::fabs(pb.Y - pa.Y) >= std::fabs(pb.X - pa.X);
                    if ((steep && pb.Y < pa.Y) || (!steep && pb.X < pa.X)) std::swap(a, b);
                    AddElement(i, a, b, 0, 0, 0, 0, false);
                    AddToJointIndex(a, i);
                    AddToJointIndex(b, i);
                    ElementTable[i].Beam = -1;
                }
                ++ElementTable.at(i).Use;
            }
        }
        DeSelectAllAreas();
        DeSelectAll();
    });
}

void clsFrame::AddArea(const SingleList& x, const SingleList& y) {
    quarnel::Guard([&] {
        LongList corners;
        for (size_t c = 0; c < x.size() && c < y.size(); ++c)
            corners.push_back(AddJoint(0, x[c], y[c], 0));
        const int32_t before = Rows(AreaTable);
        SetArea(0, corners, 0, SingleList(CaseNames.size(), 0.0f), false);
        if (Rows(AreaTable) == before) return;
        DeSelectAllAreas();
        SelAreas = {0, Rows(AreaTable)};
        UnselAreas.pop_back();
        AreaTable.back().Selected = 1;
        MakeElements(true);
        Refresh();
    });
}
