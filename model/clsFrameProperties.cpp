// clsFrame: the property tables addressed by PropertyKind (counting, text,
// assignment, emptying, purging, appending, copying element properties).
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

using quarnel::Functions::SingleText;
#include "model/Global.h"

using quarnel::RaiseError;
using quarnel::Global::Message;

namespace {

const char* const kNoSuchProperty = "Стоп!Несъществуващо свойство.";

std::string Join(const std::vector<std::string>& items, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? sep : "") + items[i];
    return out;
}

template <class T> void Truncate(std::vector<T>& table, int32_t rows) {
    table.resize(static_cast<size_t>(rows) + 1);
}

// Removes the rows of a table whose inUse(row) is false among rows first..n,
// moves the others down and renumbers every reference through renumber(shift).
template <class T, class InUse, class Renumber>
void PurgeRows(std::vector<T>& table, int32_t first, InUse inUse, Renumber renumber) {
    const int32_t n = Rows(table);
    std::vector<int32_t> shift(static_cast<size_t>(n) + 1, 0);
    int32_t removed = 0;
    for (int32_t r = first; r <= n; ++r) {
        if (inUse(table[r]))
            shift[r] = removed;
        else
            ++removed;
    }
    renumber(shift);
    for (int32_t r = first; r <= n; ++r)
        if (inUse(table[r]) && shift[r]) table[r - shift[r]] = std::move(table[r]);
    Truncate(table, n - removed);
}

template <class T> LongList Uses(const std::vector<T>& table) {
    LongList uses(table.size(), 0);
    for (size_t r = 1; r < table.size(); ++r)
        uses[r] = table[r].Use;
    return uses;
}

} // namespace

int32_t* clsFrame::LibraryUse(int32_t n) {
    SteelSectionTable& lib = SSections();
    if (n < 1 || n > lib.Count()) return nullptr;
    lib.SetCurrent(n);
    return &lib.Row().Use;
}

void clsFrame::ChangeSectionUse(const ElementRecord& e, int32_t delta) {
    switch (e.SecType) {
    case 0:
        if (e.Section >= 0 && e.Section <= Rows(TSectionTable))
            TSectionTable[e.Section].Use += delta;
        break;
    case 1:
        if (int32_t* use = LibraryUse(e.Section)) *use += delta;
        break;
    case 2:
        if (e.Section >= 0 && e.Section <= Rows(SectionTable)) SectionTable[e.Section].Use += delta;
        break;
    default:
        break;
    }
}

std::optional<int32_t> clsFrame::Count(int32_t items) {
    switch (items) {
    case pkAreas:
        return Rows(AreaTable);
    case pkElements:
        return Rows(ElementTable);
    case pkJoints:
        return Rows(JointTable);
    case pkTempLoads:
        return Rows(TLoadTable);
    case pkPointLoads:
        return Rows(CLoadTable);
    case pkDistLoads:
        return Rows(DLoadTable);
    case pkJointLoads:
        return Rows(JLoadTable);
    case pkFloors:
        return Rows(FloorTable);
    case pkGroups:
        return Rows(GroupTable);
    case pkSprings:
        return Rows(SpringTable);
    case pkMaterials:
        return Rows(MaterialTable);
    case pkSections:
        return Rows(SectionTable);
    case pkTSections:
        return Rows(TSectionTable);
    case pkOffsets:
        return Rows(OffsetTable);
    case pkBeams:
        return structureType_ == 2 ? std::optional<int32_t>(Rows(BeamTable)) : std::nullopt;
    case pkAreaSections:
        return structureType_ == 2 ? std::optional<int32_t>(Rows(AreaSectionTable)) : std::nullopt;
    case pkConcrete:
        return Rows(ConcreteTypes);
    case pkBars:
    case pkHoops:
    case pkSteel:
        return Rows(SteelTypes);
    case pkLibrarySections:
        return SSections().Count();
    default:
        Message(kNoSuchProperty);
        return std::nullopt;
    }
}

std::optional<std::string> clsFrame::PropertyText(int32_t i, int32_t items, int32_t& use,
                                                  const std::string& sep) {
    const bool known = (items >= pkSprings && items <= pkOffsets) ||
                       (items >= pkConcrete && items <= pkHoops) || items == pkSteel;
    if (!known) {
        Message(kNoSuchProperty);
        return std::nullopt;
    }
    return quarnel::Guard([&]() -> std::optional<std::string> {
        const std::string label = std::to_string(i);
        // The row's labels and texts first, then its values.
        auto line = [&](int32_t rowUse, std::vector<std::string> parts,
                        std::initializer_list<float> values) -> std::optional<std::string> {
            use = rowUse;
            for (float v : values)
                parts.push_back(SingleText(v));
            return Join(parts, sep);
        };
        switch (items) {
        case pkSprings: {
            const SpringRecord& k = SpringTable.at(i);
            if (i <= 7) return std::nullopt;
            return line(k.Use, {std::to_string(i - 7)}, {k.Kx, k.Ky, k.Km, k.Kxy, k.Kxm, k.Kym});
        }
        case pkMaterials: {
            const MaterialRecord& m = MaterialTable.at(i);
            return line(m.Use, {label}, {m.E, m.N, m.A, m.G});
        }
        case pkSections: {
            const ArbitrarySectionRecord& s = SectionTable.at(i);
            return line(s.Use, {"G" + label}, {s.I, s.A, s.Aq, s.B, s.H, s.y});
        }
        case pkTSections: {
            const RcSectionRecord& t = TSectionTable.at(i);
            return line(t.Use, {"R" + label}, {t.B, t.H, t.Bf2, t.Hf2, t.Bf1, t.Hf1});
        }
        case pkOffsets: {
            const RigidZoneRecord& z = OffsetTable.at(i);
            return line(z.Use, {label}, {z.DX1, z.DY1, z.DX2, z.DY2, z.A1, z.a2});
        }
        case pkSteel: {
            const DesignMaterialRecord& d = SteelTypes.at(i);
            return line(d.Use, {label, d.Name, d.Fabr}, {d.EpsU, d.E, d.Rc, d.Rt, d.Rcn, d.Rtn});
        }
        default: { // concrete, reinforcement as bars or stirrups
            const DesignMaterialRecord& d =
                (items == pkConcrete ? ConcreteTypes : SteelTypes).at(i);
            return line(d.Use, {label, d.Name}, {d.E, d.Rc, d.Rt, d.Rcn, d.Rtn, d.EpsU});
        }
        }
    });
}

std::optional<LongList> clsFrame::SetProperty(int32_t propType, int32_t number, bool deselect) {
    const bool known = (propType >= pkSprings && propType <= pkOffsets) ||
                       (propType >= pkConcrete && propType <= pkSteel);
    if (!known) {
        Message(kNoSuchProperty);
        return std::nullopt;
    }
    return quarnel::Guard([&]() -> std::optional<LongList> {
        // The row must exist before anything changes, so that a failure leaves
        // every table and use count as it was.
        const int32_t rows = *Count(propType);
        const int32_t lowest = propType == pkLibrarySections ? 1 : 0;
        if (number < lowest || number > rows) RaiseError(quarnel::ErrorNumber::SubscriptOutOfRange);
        for (size_t k = 1; k < SelElements.size(); ++k)
            ElementTable.at(SelElements[k]);
        if (propType == pkSprings)
            for (size_t k = 1; k < SelJoints.size(); ++k)
                JointTable.at(SelJoints[k]);

        // Moves one reference from its old row to row number.
        auto move = [number](auto& table, int32_t& field) {
            if (field >= 0 && field <= Rows(table)) --table[field].Use;
            field = number;
            ++table[number].Use;
        };
        if (propType == pkSprings) {
            for (size_t k = 1; k < SelJoints.size(); ++k)
                move(SpringTable, JointTable[SelJoints[k]].Support);
        }
        for (size_t k = 1; k < SelElements.size(); ++k) {
            ElementRecord& e = ElementTable[SelElements[k]];
            switch (propType) {
            case pkMaterials:
                move(MaterialTable, e.Material);
                break;
            case pkOffsets:
                move(OffsetTable, e.Offset);
                CalcElementGeometry(SelElements[k]);
                break;
            case pkConcrete:
                move(ConcreteTypes, e.Concrete);
                break;
            case pkBars:
                move(SteelTypes, e.Bars);
                break;
            case pkHoops:
                move(SteelTypes, e.Hoops);
                break;
            case pkSteel:
                move(SteelTypes, e.Steel);
                break;
            case pkSections:
            case pkTSections:
            case pkLibrarySections:
                ChangeSectionUse(e, -1);
                e.SecType = propType == pkSections ? 2 : propType == pkTSections ? 0 : 1;
                e.Section = number;
                ChangeSectionUse(e, +1);
                break;
            default:
                break;
            }
        }
        LongList result;
        switch (propType) {
        case pkSprings:
            result = Uses(SpringTable);
            break;
        case pkMaterials:
            result = Uses(MaterialTable);
            break;
        case pkSections:
            result = Uses(SectionTable);
            break;
        case pkTSections:
            result = Uses(TSectionTable);
            break;
        case pkOffsets:
            result = Uses(OffsetTable);
            break;
        case pkConcrete:
            result = Uses(ConcreteTypes);
            break;
        case pkLibrarySections: {
            SteelSectionTable& lib = SSections();
            result.assign(static_cast<size_t>(lib.Count()) + 1, 0);
            for (int32_t r = 1; r <= lib.Count(); ++r)
                result[r] = lib.Row(r).Use;
            break;
        }
        default:
            result = Uses(SteelTypes);
            break;
        }
        result[0] = 0;
        if (deselect) DeSelectAll();
        return result;
    });
}

void clsFrame::RemoveProperties(int32_t item) {
    switch (item) {
    case pkTempLoads:
        Truncate(TLoadTable, 0);
        break;
    case pkPointLoads:
        Truncate(CLoadTable, 0);
        break;
    case pkDistLoads:
        Truncate(DLoadTable, 0);
        break;
    case pkJointLoads:
        Truncate(JLoadTable, 0);
        break;
    case pkFloors:
        Truncate(FloorTable, 0);
        break;
    case pkGroups:
        Truncate(GroupTable, 0);
        break;
    case pkSprings:
        Truncate(SpringTable, 7);
        break;
    case pkMaterials:
        Truncate(MaterialTable, 0);
        break;
    case pkSections:
        Truncate(SectionTable, 0);
        break;
    case pkTSections:
        Truncate(TSectionTable, 0);
        break;
    case pkOffsets:
        Truncate(OffsetTable, 0);
        break;
    case pkBeams:
        Truncate(BeamTable, 0);
        break;
    case pkConcrete:
        Truncate(ConcreteTypes, 0);
        break;
    case pkBars:
    case pkHoops:
    case pkSteel:
        Truncate(SteelTypes, 0);
        break;
    default:
        Message(kNoSuchProperty);
        break;
    }
}

void clsFrame::Purge(int32_t what) {
    quarnel::Guard([&] {
        auto used = [](const auto& row) { return row.Use != 0; };
        auto renumber = [](int32_t& ref, const std::vector<int32_t>& shift) {
            if (ref > 0 && ref < static_cast<int32_t>(shift.size())) ref -= shift[ref];
        };
        auto elementRefs = [&](auto pick) {
            return [&, pick](const std::vector<int32_t>& shift) {
                for (int32_t i = 1; i <= Rows(ElementTable); ++i)
                    if (int32_t* ref = pick(ElementTable[i])) renumber(*ref, shift);
            };
        };
        switch (what) {
        case pkJoints:
            DeSelectAll();
            SelJoints = {0};
            UnselJoints = {0};
            for (int32_t j = 1; j <= Rows(JointTable); ++j)
                AppendToArray(JointTable[j].Use == 0 ? SelJoints : UnselJoints, j);
            RemoveSelectedJoints();
            break;
        case pkSprings:
            PurgeRows(SpringTable, 8, used, [&](const std::vector<int32_t>& shift) {
                for (int32_t j = 1; j <= Rows(JointTable); ++j)
                    renumber(JointTable[j].Support, shift);
            });
            break;
        case pkMaterials:
            PurgeRows(MaterialTable, 2, used,
                      elementRefs([](ElementRecord& e) { return &e.Material; }));
            break;
        case pkSections:
            PurgeRows(SectionTable, 1, used, elementRefs([](ElementRecord& e) {
                          return e.SecType == 2 ? &e.Section : nullptr;
                      }));
            break;
        case pkTSections: {
            const RcSectionRecord first =
                Rows(TSectionTable) >= 1 ? TSectionTable[1] : RcSectionRecord{};
            PurgeRows(TSectionTable, 1, used, elementRefs([](ElementRecord& e) {
                          return e.SecType == 0 ? &e.Section : nullptr;
                      }));
            if (Rows(TSectionTable) == 0) {
                TSectionTable.push_back(first);
            }
            break;
        }
        case pkOffsets:
            PurgeRows(OffsetTable, 1, used,
                      elementRefs([](ElementRecord& e) { return &e.Offset; }));
            break;
        case pkBeams:
            PurgeRows(
                BeamTable, 1, [](const PlateBeamRecord& b) { return Rows(b.Elements) > 0; },
                elementRefs([](ElementRecord& e) { return e.Beam > 0 ? &e.Beam : nullptr; }));
            break;
        case pkAreaSections:
            if (structureType_ != 2) break;
            PurgeRows(
                AreaSectionTable, 1,
                [](const PlateThicknessRecord& t) { return Rows(t.Areas) > 0; },
                [&](const std::vector<int32_t>& shift) {
                    for (int32_t a = 1; a <= Rows(AreaTable); ++a)
                        renumber(AreaTable[a].Section, shift);
                });
            IndexThicknessAreas();
            break;
        case pkLibrarySections:
            SSections().Purge();
            ResetSections();
            break;
        default:
            break;
        }
    });
}

void clsFrame::ResetSections() {
    quarnel::Guard([&] {
        SteelSectionTable& lib = SSections();
        std::vector<int32_t> map(static_cast<size_t>(std::max(lib.MaxID, 0)) + 1, 0);
        for (int32_t a = 1; a <= lib.Count(); ++a) {
            const int32_t id = lib.Row(a).ID;
            if (id >= 0 && id < static_cast<int32_t>(map.size())) map[id] = a;
        }
        lib.ResetIDs();
        for (int32_t i = 1; i <= Rows(ElementTable); ++i) {
            ElementRecord& e = ElementTable[i];
            if (e.SecType == 1) e.Section = map.at(e.Section);
        }
    });
}

void clsFrame::AddMaterial(float e, float n, float a, float g, int32_t use) {
    MaterialTable.push_back(MaterialRecord{e, n, a, g, use});
}

void clsFrame::AddSpring(float kx, float ky, float km, float kxy, float kxm, float kym,
                         int32_t use) {
    SpringTable.push_back(SpringRecord{kx, ky, km, kxy, kxm, kym, use});
}

void clsFrame::AddSection(float i, float a, float aq, float b, float h, float y, int32_t use) {
    SectionTable.push_back(ArbitrarySectionRecord{i, a, aq, b, h, y, use});
}

void clsFrame::AddTsection(float b, float h, float bf2, float hf2, float bf1, float hf1,
                           int32_t use) {
    TSectionTable.push_back(RcSectionRecord{b, bf1, bf2, h, hf1, hf2, use});
}

int32_t clsFrame::AddOffset(float dx1, float dy1, float dx2, float dy2, float a1, float a2,
                            int32_t use, bool unique) {
    if (unique) {
        for (int32_t r = 1; r <= Rows(OffsetTable); ++r) {
            const RigidZoneRecord& z = OffsetTable[r];
            if (z.DX1 == dx1 && z.DX2 == dx2 && z.DY1 == dy1 && z.DY2 == dy2 && z.A1 == a1 &&
                z.a2 == a2)
                return r;
        }
    }
    OffsetTable.push_back(RigidZoneRecord{dx1, dy1, dx2, dy2, a1, a2, use});
    return Rows(OffsetTable);
}

void clsFrame::AddDesignMaterial(int32_t mType, const std::string& name, float e, float rc,
                                 float rt, float rcn, float rtn, float epsU, int32_t use) {
    std::vector<DesignMaterialRecord>* table = nullptr;
    if (mType == pkConcrete) table = &ConcreteTypes;
    if (mType == pkBars || mType == pkHoops || mType == pkSteel) table = &SteelTypes;
    if (table) table->push_back(DesignMaterialRecord{name, "", e, rc, rt, rcn, rtn, epsU, use});
}

void clsFrame::AddSteel(const std::string& name, const std::string& fabr, float t, float e,
                        float rc, float rt, float rcn, float rtn, int32_t use) {
    SteelTypes.push_back(DesignMaterialRecord{name, fabr, e, rc, rt, rcn, rtn, t, use});
}

void clsFrame::MatchProps(int32_t source, const std::array<bool, 15>& propList) {
    quarnel::Guard([&] {
        ElementTable.at(source);
        for (size_t k = 1; k < SelElements.size(); ++k)
            CopyElementProps(source, SelElements[k], propList);
        if (propList[5] && job_ == 0) IndexBeamElements();
    });
}

void clsFrame::CopyElementProps(int32_t source, int32_t target,
                                const std::array<bool, 15>& propList) {
    if (source == target) return;
    const ElementRecord& s = ElementTable.at(source);
    ElementRecord& t = ElementTable.at(target);
    // Moves a reference to the source's row, keeping the use counts.
    auto copyRef = [](auto& table, int32_t& field, int32_t value) {
        if (field >= 0 && field <= Rows(table)) --table[field].Use;
        field = value;
        if (value >= 0 && value <= Rows(table)) ++table[value].Use;
    };
    if (job_ == 0) {
        if (propList[0]) t.Type1 = s.Type1;
        if (propList[1]) t.Winkler = s.Winkler;
        if (propList[2]) copyRef(MaterialTable, t.Material, s.Material);
        if (propList[3]) {
            ChangeSectionUse(t, -1);
            t.SecType = s.SecType;
            t.Section = s.Section;
            ChangeSectionUse(t, +1);
        }
        if (propList[4]) {
            copyRef(OffsetTable, t.Offset, s.Offset);
            CalcElementGeometry(target);
        }
        if (propList[5]) t.Beam = s.Beam;
    }
    if (job_ == 2 || job_ == 3) {
        if (propList[6]) {
            t.L = s.L;
            t.LeffY = s.LeffY;
            t.LeffZ = s.LeffZ;
            t.LeffB = s.LeffB;
            t.LoadPos = s.LoadPos;
            t.LoadType = s.LoadType;
            t.RibBeam = s.RibBeam;
            t.RibCol = s.RibCol;
        }
        if (propList[7]) t.GAMA = s.GAMA;
    }
    if (job_ == 2) {
        if (propList[8]) copyRef(ConcreteTypes, t.Concrete, s.Concrete);
        if (propList[9]) {
            copyRef(SteelTypes, t.Bars, s.Bars);
            copyRef(SteelTypes, t.Hoops, s.Hoops);
        }
        if (propList[10]) {
            t.A1 = s.A1;
            t.a2 = s.a2;
        }
        if (propList[11]) t.Symmetry = s.Symmetry;
        if (propList[12]) {
            t.c = s.c;
            t.nw = s.nw;
        }
    }
    if (job_ == 3) {
        if (propList[13]) copyRef(SteelTypes, t.Steel, s.Steel);
        if (propList[14]) t.Holes = s.Holes;
    }
}
