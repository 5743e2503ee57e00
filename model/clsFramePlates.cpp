// clsFrame: plate areas, plate thicknesses and beams under plates of a
// grillage or plate, with their derived member lists.
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

using quarnel::Global::Message;

namespace {

// The Windows brush of a fill code: 0 solid, 1 hollow, 2..7 hatched.
void SetBrush(PlateThicknessRecord& t, int32_t hatch, int32_t color) {
    constexpr int32_t kSolid = 0, kHollow = 1, kHatched = 2;
    t.BrushColor = color;
    if (hatch == 0) {
        t.BrushStyle = kSolid;
        t.BrushHatch = 8;
    } else if (hatch == 1) {
        t.BrushStyle = kHollow;
        t.BrushHatch = 1;
    } else {
        t.BrushStyle = kHatched;
        t.BrushHatch = hatch <= 7 ? hatch - 2 : hatch;
    }
}

} // namespace

void clsFrame::SetAreaCount(int32_t n) {
    quarnel::Guard([&] {
        if (n < 0) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        const int32_t count = Rows(AreaTable);
        AreaTable.resize(static_cast<size_t>(n) + 1);
        for (int32_t a = (n == 0 ? 0 : count + 1); a <= n; ++a) {
            AreaTable[a].Loads.assign(CaseNames.size(), 0.0f);
            AreaTable[a].Joints.clear();
        }
        IndexThicknessAreas();
    });
}

void clsFrame::SetAreaSectionsCount(int32_t n) {
    if (n < 0) return;
    AreaSectionTable.resize(static_cast<size_t>(n) + 1);
}

void clsFrame::SetBeamsCount(int32_t n) {
    if (n < 0) return;
    BeamTable.resize(static_cast<size_t>(n) + 1);
}

void clsFrame::SetArea(int32_t i, LongList& joints, int32_t section, const SingleList& loads,
                       bool draw) {
    quarnel::Guard([&] {
        if (!StoreArea(i, joints, section, loads)) return;
        IndexThicknessAreas();
        if (draw) Refresh();
    });
}

void clsFrame::SetAreas(int32_t first, std::vector<AreaRow>& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        AreaRow& row = rows[k];
        quarnel::Guard([&] {
            StoreArea(first + static_cast<int32_t>(k), row.Joints, row.Section, row.Loads);
        });
        quarnel::Global::KeepAlive();
    }
    quarnel::Guard([&] { IndexThicknessAreas(); });
}

bool clsFrame::StoreArea(int32_t i, LongList& joints, int32_t section, const SingleList& loads) {
    if (section < 0 || section > Rows(AreaSectionTable)) section = 0;
    if (joints.size() < 3) {
        Message("Не са достатъчни " + std::to_string(joints.size()) +
                " възли за формиране на площ.");
        return false;
    }
    if (joints.size() > 4) joints.resize(4);
    for (int32_t j : joints)
        if (j < 1 || j > Rows(JointTable))
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange,
                                "Стоп!Несъществуващ възел " + std::to_string(j) + ".");
    const int32_t count = Rows(AreaTable);
    if (i == 0) i = count + 1;
    if (i < 0 || i > count + 1) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
    if (i > count) {
        AreaTable.resize(static_cast<size_t>(i) + 1);
        AppendToArray(UnselAreas, i);
    }
    PlateAreaRecord& area = AreaTable[i];
    area.Joints = joints;
    area.Section = section;
    area.Loads = loads;
    area.Loads.resize(CaseNames.size(), 0.0f);
    if (!area.Loads.empty()) area.Loads[0] = 0;
    return true;
}

void clsFrame::GetArea(int32_t i, float& h, uint8_t& hatch, int32_t& color, int32_t& use) {
    quarnel::Guard([&] {
        const PlateThicknessRecord& t = AreaSectionTable.at(i);
        h = t.H;
        hatch = static_cast<uint8_t>(t.Hatch);
        color = t.Color;
        use = Rows(t.Areas);
    });
}

void clsFrame::AddAreaSection(int32_t i, float h, uint8_t hatch, int32_t color) {
    quarnel::Guard([&] {
        PlateThicknessRecord& t = AreaSectionTable.at(i);
        t.H = h;
        SetBrush(t, hatch, color);
        t.Hatch = hatch;
        t.Color = color;
    });
}

void clsFrame::GetBeam(int32_t i, float& b, float& h, int16_t& up, int32_t& color, int32_t& use) {
    quarnel::Guard([&] {
        const PlateBeamRecord& r = BeamTable.at(i);
        b = r.B;
        h = r.H;
        up = r.Up;
        color = r.Color;
        use = Rows(r.Elements);
    });
}

void clsFrame::AddBeam(int32_t i, float b, float h, int16_t up, int32_t color) {
    if (i < 0 || i > Rows(BeamTable)) return;
    PlateBeamRecord& r = BeamTable[i];
    r.B = b;
    r.H = h;
    r.Up = up;
    r.Color = color;
}

LongList clsFrame::SetAreaSections(int32_t number) {
    return quarnel::Guard([&] {
        if (number < 0 || number > Rows(AreaSectionTable))
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        for (size_t k = 1; k < SelAreas.size(); ++k)
            AreaTable.at(SelAreas[k]).Section = number;
        IndexThicknessAreas();
        LongList result(AreaSectionTable.size());
        for (size_t r = 0; r < AreaSectionTable.size(); ++r)
            result[r] = Rows(AreaSectionTable[r].Areas);
        return result;
    });
}

LongList clsFrame::SetBeams(int32_t number) {
    return quarnel::Guard([&] {
        if (number < -1 || number > Rows(BeamTable))
            quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        for (size_t k = 1; k < SelElements.size(); ++k)
            ElementTable.at(SelElements[k]).Beam = number;
        return BeamUses();
    });
}

LongList clsFrame::BeamUses() {
    return quarnel::Guard([&] {
        IndexBeamElements();
        LongList result(BeamTable.size(), 0);
        for (size_t r = 1; r < BeamTable.size(); ++r)
            result[r] = Rows(BeamTable[r].Elements);
        return result;
    });
}

void clsFrame::SetAreaQ(float q, int32_t loadCase, bool replace) {
    HasAutoLoads = false;
    if (Rows(SelAreas) == 0) {
        Message("Стоп!Няма маркирани площи.");
        return;
    }
    quarnel::Guard([&] {
        for (size_t k = 1; k < SelAreas.size(); ++k) {
            SingleList& loads = AreaTable.at(SelAreas[k]).Loads;
            if (loadCase < 1) quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
            float& value = loads.at(loadCase);
            value = (replace ? 0 : value) + q;
        }
    });
}

void clsFrame::RemoveAreas() {
    quarnel::Guard([&] {
        IndexJointElements();
        const int32_t n = Rows(AreaTable);
        int32_t d = 0;
        for (int32_t a = 1; a <= n; ++a) {
            if (AreaTable[a].Selected) {
                const LongList& c = AreaTable[a].Joints;
                for (size_t k = 0; k < c.size(); ++k) {
                    const int32_t i = FindElement(c[k], c[(k + 1) % c.size()]);
                    if (i == 0) continue;
                    ElementRecord& e = ElementTable[i];
                    --e.Use;
                    if (e.Beam == -1 && e.Use == 0) AppendToArray(SelElements, i);
                }
                ++d;
            } else if (d) {
                AreaTable[a - d] = std::move(AreaTable[a]);
            }
        }
        AreaTable.resize(static_cast<size_t>(n - d) + 1);
        UnselAreas = {0};
        for (int32_t a = 1; a <= n - d; ++a)
            AppendToArray(UnselAreas, a);
        SelAreas = {0};
        IndexThicknessAreas();
        // The edge elements added to the selection leave the not-selected list.
        std::vector<char> picked(ElementTable.size(), 0);
        for (size_t k = 1; k < SelElements.size(); ++k)
            picked[SelElements[k]] = 1;
        LongList rest{0};
        for (size_t k = 1; k < UnselElements.size(); ++k)
            if (!picked[UnselElements[k]]) rest.push_back(UnselElements[k]);
        UnselElements = std::move(rest);
        if (d > 0) Message("Изтрити " + std::to_string(d) + " площи.");
    });
}

void clsFrame::RemoveBadAreas() {
    quarnel::Guard([&] {
        DeSelectAllAreas();
        for (int32_t a = 1; a <= Rows(AreaTable); ++a) {
            PlateAreaRecord& area = AreaTable[a];
            const LongList p = area.Joints;
            const size_t m = p.empty() ? 0 : p.size() - 1;
            bool bad = m < 2 || p[1] == p[m] || p[0] == p[2];
            if (!bad) {
                LongList corners{p[0]};
                for (size_t j = 1; j <= m; ++j) {
                    if (p[j] != p[j - 1]) {
                        corners.push_back(p[j]);
                    } else if (m == 2) {
                        bad = true;
                        break;
                    }
                }
                if (p[0] == p[m]) corners.resize(m);
                area.Joints = corners;
                if (corners.size() < 3) bad = true;
            }
            if (bad) {
                area.Selected = 1;
                AppendToArray(SelAreas, a);
            }
        }
        IndexAreaSelection();
        if (Rows(SelAreas) > 0) Message("Премахнати са площи с нулева площ.");
        RemoveAreas();
    });
}

LongList clsFrame::MakeCounterClockwise(LongList& corners) const {
    if (corners.size() >= 3) {
        const JointRecord& p0 = JointTable.at(corners[0]);
        const JointRecord& p1 = JointTable.at(corners[1]);
        const JointRecord& p2 = JointTable.at(corners[2]);
        const double e = (p2.X - p1.X) * p0.Y + (p0.X - p2.X) * p1.Y + (p1.X - p0.X) * p2.Y;
        if (e < 0) quarnel::Functions::InvertLong(corners);
    }
    return corners;
}
