// clsFrame: the automatic sections and loads of a grillage or plate, derived
// from its plate areas. Lengths in metres, area loads in kN/m2, the derived
// line loads in kN/m.
#include <cmath>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

using quarnel::Global::Message;

float clsFrame::HalfDistanceFromElement(int32_t a, int32_t b, double x, double y,
                                        int32_t element) const {
    const JointRecord& pa = JointTable.at(a);
    const JointRecord& pb = JointTable.at(b);
    if (element < 0) return 0;
    const double length =
        element == 0 ? std::hypot(pb.X - pa.X, pb.Y - pa.Y) : ElementTable.at(element).Length;
    if (length == 0) return 0;
    return static_cast<float>(std::fabs((pb.Y - y) * pa.X + (y - pa.Y) * pb.X + (pa.Y - pb.Y) * x) /
                              2 / length);
}

void clsFrame::AutoLoadsSections(float round) {
    quarnel::Guard([&] {
        if (round == 0) round = 0.001f;
        if (Rows(BeamTable) == 0 && Rows(AreaTable) == 0) return;
        HasAutoLoads = true;
        if (!LockSections) TSectionTable.assign(2, RcSectionRecord{0.25f, 0, 0, 0.25f, 0, 0, 0});
        const int32_t ne = Rows(ElementTable), nc = Rows(CaseNames);
        std::vector<double> width(static_cast<size_t>(ne) + 1, 0), thick(width);
        ALoadTable.assign(static_cast<size_t>(nc) * ne + 1, LoadRecord{});
        IndexJointElements();

        std::vector<int32_t> edge;
        for (int32_t a = 1; a <= Rows(AreaTable); ++a) {
            quarnel::Global::KeepAlive();
            const PlateAreaRecord& area = AreaTable[a];
            const LongList& c = area.Joints;
            if (c.empty()) continue;
            double x = 0, y = 0;
            for (int32_t j : c) {
                x += JointTable.at(j).X;
                y += JointTable.at(j).Y;
            }
            x /= static_cast<double>(c.size());
            y /= static_cast<double>(c.size());
            const float t = AreaSectionTable.at(area.Section).H;
            for (size_t k = 0; k < c.size(); ++k) {
                const int32_t p = c[k], q = c[(k + 1) % c.size()];
                // The edge element, or the pieces of a divided edge: each
                // carries the strip and the load per unit length of the edge.
                EdgeElements(p, q, edge);
                if (edge.empty()) continue;
                const float h = HalfDistanceFromElement(p, q, x, y, edge.size() == 1 ? edge[0] : 0);
                for (const int32_t e : edge) {
                    for (int32_t lc = 1; lc <= nc; ++lc) {
                        LoadRecord& row = ALoadTable[static_cast<size_t>(lc - 1) * ne + e];
                        const float load = h * area.Loads.at(lc);
                        row.LoadCase = lc;
                        row.LoadType = 3;
                        row.Use = 1;
                        row.Q1 += load;
                        row.Q2 += load;
                    }
                    if (LockSections) continue;
                    double u = 2.0 * h;
                    const int32_t b = ElementTable[e].Beam;
                    if (b > 0) {
                        double flange = 3.0 * t + 0.5 * BeamTable.at(b).B;
                        if (flange > 0.8) flange = 0.8;
                        u = std::max(u, flange);
                    }
                    width[e] += u;
                    thick[e] = thick[e] == 0 ? t : (t + thick[e]) / 2;
                }
            }
        }
        if (LockSections) return;
        for (int32_t e = 1; e <= ne; ++e)
            width[e] = thick[e] != 0 ? round * std::floor(width[e] / round + 0.5) : 0;

        bool reported = false;
        for (int32_t e = 1; e <= ne; ++e) {
            ElementRecord& el = ElementTable[e];
            const int32_t b = std::max(el.Beam, 0);
            const float w = static_cast<float>(width[e]), t = static_cast<float>(thick[e]);
            int32_t row = 0;
            for (int32_t s = 1; s <= Rows(TSectionTable) && row == 0; ++s) {
                const RcSectionRecord& r = TSectionTable[s];
                bool same;
                if (b == 0) {
                    same = r.B == w && r.H == t;
                } else {
                    const PlateBeamRecord& beam = BeamTable.at(b);
                    same = r.B == beam.B && r.H == beam.H &&
                           ((w < beam.B && r.Bf1 == 0 && r.Bf2 == 0) ||
                            (w >= beam.B && beam.Up && r.Bf1 == w && r.Hf1 == t) ||
                            (w >= beam.B && !beam.Up && r.Bf2 == w && r.Hf2 == t));
                }
                if (same) row = s;
            }
            if (row == 0) {
                if (b == 0 && (w == 0 || t == 0)) {
                    // No plate beside it: the element keeps row 1, and no
                    // section row is added.
                    if (!reported) Message("Нулеви размери на напречно сечение пренебрегнати.");
                    reported = true;
                    row = 1;
                } else if (b == 0) {
                    AddTsection(w, t, 0, 0, 0, 0, 0);
                } else {
                    const PlateBeamRecord& beam = BeamTable[b];
                    if (w < beam.B)
                        AddTsection(beam.B, beam.H, 0, 0, 0, 0, 0);
                    else if (beam.Up)
                        AddTsection(beam.B, beam.H, 0, 0, w, t, 0);
                    else
                        AddTsection(beam.B, beam.H, w, t, 0, 0, 0);
                }
                if (row == 0) row = Rows(TSectionTable);
            }
            if (el.SecType == 1) ChangeSectionUse(el, -1);
            if (el.SecType == 2) ChangeSectionUse(el, -1);
            el.SecType = 0;
            el.Section = row;
            ++TSectionTable[row].Use;
        }
    });
}
