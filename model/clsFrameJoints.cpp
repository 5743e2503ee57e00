// clsFrame: joints and elements, their removal with the renumbering of every
// reference, and the joint index.
#include <algorithm>
#include <cmath>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

using quarnel::Global::Message;

namespace {

// Numbers a caller passes in are checked before anything is written.
void RequireJoint(int32_t j, int32_t count) {
    if (j < 1 || j > count)
        quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange,
                            "Стоп!Несъществуващ възел " + std::to_string(j) + ".");
}

void RequireRow(int32_t i, int32_t count, const char* what) {
    if (i < 0 || i > count)
        quarnel::RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange,
                            std::string(what) + std::to_string(i) + ".");
}

// For rows 1..n of a table marked by gone(row): how many marked rows precede
// each row.
template <class T, class Gone>
std::vector<int32_t> ShiftOf(const std::vector<T>& table, Gone gone, int32_t& removed) {
    std::vector<int32_t> shift(table.size(), 0);
    removed = 0;
    for (size_t r = 1; r < table.size(); ++r) {
        if (gone(table[r]))
            ++removed;
        else
            shift[r] = removed;
    }
    return shift;
}

template <class T, class Gone>
void CompactRows(std::vector<T>& table, const std::vector<int32_t>& shift, int32_t removed,
                 Gone gone) {
    const int32_t n = Rows(table);
    for (int32_t r = 1; r <= n; ++r) {
        if (gone(table[r])) continue;
        if (shift[r]) table[r - shift[r]] = std::move(table[r]);
        table[r - shift[r]].Id = r - shift[r];
    }
    table.resize(static_cast<size_t>(n - removed) + 1);
}

} // namespace

// ---- Joints -------------------------------------------------------------------

int32_t clsFrame::AddJoint(int32_t j, float x, float y, float searchRadius) {
    return quarnel::Guard([&]() -> int32_t {
        if (j != 0) {
            const int32_t result = Rows(JointTable) + 1;
            SetJoint(j, x, y);
            return result;
        }
        const float r = searchRadius == 0 ? PickRadius : searchRadius;
        if (SnapJoint > 0 && SnapJoint <= Rows(JointTable) && JointTable[SnapJoint].X == x &&
            JointTable[SnapJoint].Y == y)
            return SnapJoint;
        for (int32_t k = 1; k <= Rows(JointTable); ++k) {
            const JointRecord& p = JointTable[k];
            if (std::fabs(p.X - x) <= r && std::fabs(p.Y - y) <= r) return k;
        }
        SetJoint(0, x, y);
        return Rows(JointTable);
    });
}

void clsFrame::SetJoint(int32_t j, float x, float y) {
    quarnel::Guard([&] {
        const int32_t count = Rows(JointTable);
        if (j == 0) j = count + 1;
        // A number beyond the next free one would leave blank rows behind.
        if (j < 0 || j > count + 1) RequireJoint(j, count + 1);
        if (j > count) JointTable.resize(static_cast<size_t>(j) + 1);
        JointRecord& p = JointTable[j];
        const bool isNew = p.Id == 0;
        p.X = x;
        p.Y = y;
        p.Id = j;
        UpdateScreenPosition(p);
        if (isNew) AppendToArray(UnselJoints, j);
        int32_t found = 0;
        for (int32_t i = 1; i <= Rows(ElementTable) && found < p.Use; ++i) {
            const ElementRecord& e = ElementTable[i];
            if (e.End1 == j || e.End2 == j) {
                CalcElementGeometry(i);
                ++found;
            }
        }
    });
}

void clsFrame::GetJoint(int32_t i, float& x, float& y, int32_t& support, int32_t& use) const {
    if (i < 0 || i > Rows(JointTable)) return;
    const JointRecord& p = JointTable[i];
    x = p.X;
    y = p.Y;
    support = p.Support;
    use = p.Use;
}

void clsFrame::SetJointCount(int32_t n) {
    quarnel::Guard([&] {
        const int32_t count = Rows(JointTable);
        if (n < 0) RequireJoint(n, count);
        if (n > count) {
            JointTable.resize(static_cast<size_t>(n) + 1);
        } else if (n < count) {
            DeSelectAll();
            SelJoints = {0};
            UnselJoints = {0};
            for (int32_t j = 1; j <= count; ++j)
                AppendToArray(j > n ? SelJoints : UnselJoints, j);
            RemoveSelectedJoints();
        }
    });
}

// ---- Elements -------------------------------------------------------------------

void clsFrame::AddElement(int32_t& i, int32_t j1, int32_t j2, float x1, float y1, float x2,
                          float y2, bool draw) {
    quarnel::Guard([&] {
        const int32_t count = Rows(ElementTable);
        if (i < 0 || i > count + 1) RequireRow(i, count + 1, "Стоп!Несъществуващ елемент ");
        if (j1 != 0) RequireJoint(j1, Rows(JointTable));
        if (j2 != 0) RequireJoint(j2, Rows(JointTable));
        if (j1 == 0) j1 = AddJoint(0, x1, y1, 0);
        if (j2 == 0) j2 = AddJoint(0, x2, y2, 0);
        if (j1 == j2) {
            Message("Забранено създаване на елемент с нулева дължина.");
            return;
        }
        if (i == 0) i = count + 1;
        HasAutoLoads = false;
        if (i > count) GrowElements(i);
        ElementRecord& e = ElementTable[i];
        const bool replaced = e.Id != 0;
        if (replaced) {
            --JointTable.at(e.End1).Use;
            --JointTable.at(e.End2).Use;
        } else {
            e.Id = i;
            AppendToArray(UnselElements, i);
        }
        e.End1 = j1;
        e.End2 = j2;
        ++JointTable[j1].Use;
        ++JointTable[j2].Use;
        CalcElementGeometry(i);
        if (draw) Refresh();
    });
}

void clsFrame::SetElement(int32_t i, int32_t j1, int32_t j2, uint8_t type1, int32_t material,
                          int32_t section, int32_t offset, float winkler) {
    quarnel::Guard([&] {
        const int32_t count = Rows(ElementTable);
        if (i == 0) i = count + 1;
        if (i < 0 || i > count + 1) RequireRow(i, count + 1, "Стоп!Несъществуващ елемент ");
        RequireJoint(j1, Rows(JointTable));
        RequireJoint(j2, Rows(JointTable));
        RequireRow(material, Rows(MaterialTable), "Стоп!Несъществуващ материал ");
        RequireRow(offset, Rows(OffsetTable), "Стоп!Несъществуваща корава зона ");
        // One running number over the RC, library and arbitrary sections.
        const int32_t rc = Rows(TSectionTable), lib = SSections().Count();
        uint8_t secType = 0;
        int32_t row = section;
        if (section > rc + lib) {
            secType = 2;
            row = section - rc - lib;
        } else if (section > rc) {
            secType = 1;
            row = section - rc;
        }
        RequireRow(row,
                   secType == 2   ? Rows(SectionTable)
                   : secType == 1 ? lib
                                  : rc,
                   "Стоп!Несъществуващо сечение ");

        if (i > count) ElementTable.resize(static_cast<size_t>(i) + 1);
        ElementRecord& e = ElementTable[i];
        if (e.Id == 0) AppendToArray(UnselElements, i);
        e.Id = i;
        auto move = [](auto& table, int32_t& field, int32_t value) {
            if (field == value) return;
            if (field >= 0 && field <= Rows(table)) --table[field].Use;
            field = value;
            ++table[value].Use;
        };
        move(JointTable, e.End1, j1);
        move(JointTable, e.End2, j2);
        move(MaterialTable, e.Material, material);
        if (e.SecType != secType || e.Section != row) {
            ChangeSectionUse(e, -1);
            e.SecType = secType;
            e.Section = row;
            ChangeSectionUse(e, +1);
        }
        move(OffsetTable, e.Offset, offset);
        e.Type1 = type1;
        e.Winkler = winkler;
        CalcElementGeometry(i);
    });
}

void clsFrame::GetElement(int32_t i, int32_t& end1, int32_t& end2, uint8_t& type1,
                          int32_t& material, int32_t& section, int32_t& offset, uint8_t& secType,
                          float& winkler, float& length) const {
    if (i < 0 || i > Rows(ElementTable)) return;
    const ElementRecord& e = ElementTable[i];
    end1 = e.End1;
    end2 = e.End2;
    type1 = e.Type1;
    material = e.Material;
    section = e.Section;
    offset = e.Offset;
    secType = e.SecType;
    winkler = e.Winkler;
    length = e.Length;
}

void clsFrame::SetElementCount(int32_t n) {
    quarnel::Guard([&] {
        const int32_t count = Rows(ElementTable);
        if (n < 0) RequireRow(n, count, "Стоп!Несъществуващ елемент ");
        if (n > count) {
            GrowElements(n);
            HasAutoLoads = false;
        } else if (n < count) {
            UnselElements = {0};
            for (int32_t i = 1; i <= n; ++i)
                AppendToArray(UnselElements, i);
            SelElements = {0};
            for (int32_t i = count; i > n; --i)
                AppendToArray(SelElements, i);
            Remove();
        }
    });
}

void clsFrame::GrowElements(int32_t n) {
    const int32_t count = Rows(ElementTable);
    ElementTable.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = count + 1; i <= n; ++i) {
        // Fixed at both ends, material 1, regular RC section 1.
        ElementRecord& e = ElementTable[i];
        e.Type1 = 3;
        e.Material = 1;
        e.SecType = 0;
        e.Section = 1;
        ++MaterialTable.at(1).Use;
        ++TSectionTable.at(1).Use;
    }
}

void clsFrame::SetType(uint8_t number) {
    quarnel::Guard([&] {
        for (size_t k = 1; k < SelElements.size(); ++k)
            ElementTable.at(SelElements[k]).Type1 = number;
        DeSelectAll();
        if (view_) view_->Redraw();
    });
}

void clsFrame::SetWinkler(float value) {
    quarnel::Guard([&] {
        for (size_t k = 1; k < SelElements.size(); ++k)
            ElementTable.at(SelElements[k]).Winkler = value;
        DeSelectAll();
        if (view_) view_->Regen();
    });
}

void clsFrame::SwapEnds() {
    quarnel::Guard([&] {
        for (size_t k = 1; k < SelElements.size(); ++k) {
            ElementRecord& e = ElementTable.at(SelElements[k]);
            std::swap(e.End1, e.End2);
            e.AxisAngle = e.AxisAngle > 180 ? e.AxisAngle - 180 : e.AxisAngle + 180;
        }
    });
}

// ---- Removal ------------------------------------------------------------------------

void clsFrame::Remove() {
    // Each step runs on its own: a failing step is reported and skipped.
    if (structureType_ == 2) quarnel::Guard([&] { RemoveAreas(); });
    const int32_t selected = Rows(SelElements);
    int32_t deleted = 0;
    quarnel::Guard([&] {
        auto lower = [](auto& table, int32_t row) {
            if (row >= 0 && row <= Rows(table)) --table[row].Use;
        };
        for (size_t k = 1; k < SelElements.size(); ++k) {
            const int32_t i = SelElements[k];
            if (i < 1 || i > Rows(ElementTable)) continue;
            ElementRecord& e = ElementTable[i];
            if (e.Use >= 1 || e.Id == -1) continue; // on a plate edge, or named twice
            e.Id = -1;
            lower(JointTable, e.End1);
            lower(JointTable, e.End2);
            lower(MaterialTable, e.Material);
            ChangeSectionUse(e, -1);
            lower(OffsetTable, e.Offset);
            for (size_t l = 1; l < e.PointLoads.size(); ++l)
                lower(CLoadTable, e.PointLoads[l]);
            for (size_t l = 1; l < e.DistLoads.size(); ++l)
                lower(DLoadTable, e.DistLoads[l]);
            for (size_t l = 1; l < e.TempLoads.size(); ++l)
                lower(TLoadTable, e.TempLoads[l]);
        }
    });
    quarnel::Guard([&] {
        if (selected == 0) return;
        auto gone = [](const ElementRecord& e) { return e.Id == -1; };
        const std::vector<int32_t> shift = ShiftOf(ElementTable, gone, deleted);
        CompactRows(ElementTable, shift, deleted, gone);
        HasAutoLoads = false;
    });
    quarnel::Guard([&] { CompactLoadTable(pkDistLoads); });
    quarnel::Guard([&] { CompactLoadTable(pkPointLoads); });
    quarnel::Guard([&] { CompactLoadTable(pkTempLoads); });
    if (selected > 0) Message("Изтрити " + std::to_string(deleted) + " елемента.");
    quarnel::Guard([&] { RemoveSelectedJoints(); });
    if (structureType_ == 2) quarnel::Guard([&] { IndexBeamElements(); });
    SelElements = {0};
    DeSelectAll();
}

void clsFrame::RemoveSelectedJoints() {
    if (Rows(SelJoints) == 0) return;
    const bool noElements = Rows(ElementTable) == 0;
    bool kept = false;
    for (size_t k = 1; k < SelJoints.size(); ++k) {
        const int32_t j = SelJoints[k];
        if (j < 1 || j > Rows(JointTable)) continue;
        JointRecord& p = JointTable[j];
        if (p.Use == -1) continue; // named twice
        if (!noElements && p.Use > 0) {
            kept = true;
            continue;
        }
        p.Use = -1;
        if (p.Support >= 0 && p.Support <= Rows(SpringTable)) --SpringTable[p.Support].Use;
        for (size_t l = 1; l < p.JLoads.size(); ++l)
            if (p.JLoads[l] >= 1 && p.JLoads[l] <= Rows(JLoadTable)) --JLoadTable[p.JLoads[l]].Use;
    }
    int32_t deleted = 0;
    auto gone = [](const JointRecord& p) { return p.Use == -1; };
    const std::vector<int32_t> shift = ShiftOf(JointTable, gone, deleted);
    auto renumber = [&shift](int32_t& j) {
        if (j > 0 && j < static_cast<int32_t>(shift.size())) j -= shift[j];
    };
    // A link keeps only the joints that remain.
    for (auto* links : {&FloorTable, &GroupTable}) {
        for (size_t r = 1; r < links->size(); ++r) {
            LongList kept_joints{0};
            for (size_t k = 1; k < (*links)[r].Joints.size(); ++k) {
                const int32_t j = (*links)[r].Joints[k];
                if (j >= 1 && j <= Rows(JointTable) && JointTable[j].Use == -1) continue;
                kept_joints.push_back(j);
            }
            (*links)[r].Joints = std::move(kept_joints);
        }
    }
    if (deleted > 0) ForEachJointReference(renumber); // else every number stays
    CompactRows(JointTable, shift, deleted, gone);
    UnselJoints = {0};
    for (int32_t j = 1; j <= Rows(JointTable); ++j)
        AppendToArray(UnselJoints, j);
    SnapJoint = 0;
    CompactLoadTable(pkJointLoads);
    SelJoints = {0};
    if (kept) Message("Забранено изтриване на несвободни възли.");
    if (deleted > 0) Message("Изтрити " + std::to_string(deleted) + " възела.");
}

void clsFrame::ForEachJointReference(const std::function<void(int32_t&)>& visit) {
    for (int32_t i = 1; i <= Rows(ElementTable); ++i) {
        visit(ElementTable[i].End1);
        visit(ElementTable[i].End2);
    }
    for (int32_t a = 1; a <= Rows(AreaTable); ++a)
        for (int32_t& c : AreaTable[a].Joints)
            visit(c);
    for (auto* links : {&FloorTable, &GroupTable})
        for (size_t r = 1; r < links->size(); ++r)
            for (size_t k = 1; k < (*links)[r].Joints.size(); ++k)
                visit((*links)[r].Joints[k]);
}

void clsFrame::RestoreElementIDs() {
    for (int32_t i = 1; i <= Rows(ElementTable); ++i)
        ElementTable[i].Id = i;
}

void clsFrame::RemoveBadElements() {
    quarnel::Guard([&] {
        DeSelectAll();
        for (int32_t i = 1; i <= Rows(ElementTable); ++i)
            if (ElementTable[i].End1 == ElementTable[i].End2) AppendToArray(SelElements, i);
        if (Rows(SelElements) == 0) return;
        Message("Премахнати са елементи с нулева дължина.");
        Remove();
    });
}

LongList clsFrame::FindDuplicateElements(bool merge) {
    return quarnel::Guard([&] {
        IndexJointElements();
        RestoreElementIDs();
        LongList result{0};
        for (int32_t j = 1; j < static_cast<int32_t>(JointIndex.size()); ++j) {
            const LongList& list = JointIndex[j].List;
            for (size_t a = 1; a < list.size(); ++a) {
                for (size_t b = a + 1; b < list.size(); ++b) {
                    const int32_t ej = list[a], ek = list[b];
                    if (ej == 0 || ek == 0 || ej == ek) continue;
                    ElementRecord& x = ElementTable[ej];
                    ElementRecord& y = ElementTable[ek];
                    if (x.Id == -1 || y.Id == -1) continue;
                    const bool same = (x.End1 == y.End1 && x.End2 == y.End2) ||
                                      (x.End1 == y.End2 && x.End2 == y.End1);
                    if (!same) continue;
                    y.Id = -1;
                    AppendToArray(result, ek);
                    if (merge) {
                        x.Use += y.Use;
                        y.Use = 0;
                    }
                }
            }
        }
        return result;
    });
}

void clsFrame::MarkPlateEdgeElements() {
    if (structureType_ != 2) return;
    quarnel::Guard([&] {
        RestoreElementIDs();
        IndexJointElements();
        std::vector<int32_t> edge;
        for (int32_t a = 1; a <= Rows(AreaTable); ++a) {
            const LongList& c = AreaTable[a].Joints;
            for (size_t k = 0; k < c.size(); ++k) {
                EdgeElements(c[k], c[(k + 1) % c.size()], edge);
                for (const int32_t i : edge)
                    ElementTable[i].Id = -1;
            }
        }
    });
}

int32_t clsFrame::FindElement(int32_t a, int32_t b) const {
    if (a < 1 || a >= static_cast<int32_t>(JointIndex.size())) return 0;
    const LongList& list = JointIndex[a].List;
    if (b != a && b >= 1 && b < static_cast<int32_t>(JointIndex.size())) {
        // An element in the lists of both ends joins them: found in the
        // short lists, without reading the large element records.
        const LongList& other = JointIndex[b].List;
        for (size_t k = 1; k < list.size(); ++k) {
            const int32_t i = list[k];
            if (i < 1 || i > Rows(ElementTable)) continue;
            for (size_t m = 1; m < other.size(); ++m)
                if (other[m] == i) return i;
        }
        return 0;
    }
    for (size_t k = 1; k < list.size(); ++k) {
        const int32_t i = list[k];
        if (i < 1 || i > Rows(ElementTable)) continue;
        const ElementRecord& e = ElementTable[i];
        if ((e.End1 == a && e.End2 == b) || (e.End1 == b && e.End2 == a)) return i;
    }
    return 0;
}

void clsFrame::EdgeElements(int32_t a, int32_t b, std::vector<int32_t>& chain) const {
    chain.clear();
    if (const int32_t e = FindElement(a, b)) {
        chain.push_back(e);
        return;
    }
    if (a < 1 || b < 1 || a > Rows(JointTable) || b > Rows(JointTable)) return;
    const JointRecord &pa = JointTable[a], &pb = JointTable[b];
    const double dx = pb.X - pa.X, dy = pb.Y - pa.Y, square = dx * dx + dy * dy;
    if (square == 0) return;
    // A joint of the chain lies on the edge within this part of its length
    // (the division joints are rounded to Single).
    constexpr double kTolerance = 1e-3;
    auto along = [&](const JointRecord& p) {
        return ((p.X - pa.X) * dx + (p.Y - pa.Y) * dy) / square;
    };
    auto across = [&](const JointRecord& p) {
        return std::fabs((p.X - pa.X) * dy - (p.Y - pa.Y) * dx) / square;
    };
    int32_t at = a;
    double reached = 0;
    while (at != b) {
        if (at >= static_cast<int32_t>(JointIndex.size())) {
            chain.clear();
            return;
        }
        // The next piece: the element from here to the nearest joint further on.
        int32_t piece = 0, next = 0;
        double nearest = 0;
        const LongList& list = JointIndex[at].List;
        for (size_t k = 1; k < list.size(); ++k) {
            const int32_t i = list[k];
            if (i < 1 || i > Rows(ElementTable)) continue;
            const ElementRecord& e = ElementTable[i];
            const int32_t other = e.End1 == at ? e.End2 : e.End1;
            if (other < 1 || other > Rows(JointTable)) continue;
            const JointRecord& p = JointTable[other];
            const double t = other == b ? 1.0 : along(p);
            if (across(p) > kTolerance || t <= reached || t > 1 + kTolerance) continue;
            if (piece == 0 || t < nearest) {
                piece = i;
                next = other;
                nearest = t;
            }
        }
        if (piece == 0) {
            chain.clear();
            return;
        }
        chain.push_back(piece);
        at = next;
        reached = nearest;
    }
}

void clsFrame::IndexJointElements() {
    const std::vector<std::array<int32_t, 2>> ends = StartJointIndex();
    for (int32_t i = 1; i < static_cast<int32_t>(ends.size()); ++i) {
        AddToJointIndex(ends[i][0], i);
        AddToJointIndex(ends[i][1], i);
    }
}

void clsFrame::IndexJointNeighbours() {
    const std::vector<std::array<int32_t, 2>> ends = StartJointIndex();
    for (size_t i = 1; i < ends.size(); ++i) {
        AddToJointIndex(ends[i][0], ends[i][1]);
        AddToJointIndex(ends[i][1], ends[i][0]);
    }
}

std::vector<std::array<int32_t, 2>> clsFrame::StartJointIndex() {
    // The ends in one pass over the large element records.
    std::vector<std::array<int32_t, 2>> ends(ElementTable.empty() ? 1 : ElementTable.size());
    for (size_t i = 1; i < ElementTable.size(); ++i)
        ends[i] = {ElementTable[i].End1, ElementTable[i].End2};
    // Each joint's list emptied (the lists of an earlier index serve again)
    // and given room for the elements ending at the joint, so that filling
    // it allocates nothing more.
    std::vector<int32_t> count(JointTable.size(), 0);
    for (size_t i = 1; i < ends.size(); ++i)
        for (const int32_t joint : ends[i])
            if (joint >= 0 && joint < static_cast<int32_t>(count.size())) ++count[joint];
    JointIndex.resize(JointTable.size());
    for (size_t j = 0; j < JointIndex.size(); ++j) {
        JointIndexRecord& r = JointIndex[j];
        r.Number = 0;
        r.Count = 0;
        r.List.clear();
        r.List.reserve(static_cast<size_t>(count[j]) + 1);
        r.List.push_back(0);
    }
    return ends;
}

void clsFrame::AddToJointIndex(int32_t joint, int32_t value) {
    if (joint < 0 || joint >= static_cast<int32_t>(JointIndex.size())) return;
    JointIndexRecord& r = JointIndex[joint];
    ++r.Count;
    AppendToArray(r.List, value);
}

void clsFrame::Refresh() {
    View_Change(zoom_, screenLeft_, screenTop_);
    if (view_) view_->Regen();
}
