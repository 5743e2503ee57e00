#include "model/clsFrameCheck.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

namespace quarnel {
namespace {

using ErrLog::LogError;
using ErrLog::LogInfo;
using ErrLog::LogWarning;

std::string N(int32_t value) {
    return std::to_string(value);
}

// Degrees to radians with the program's value of pi.
constexpr double kRadiansPerDegree = 3.14159265358979 / 180.0;

// A direction component that is zero up to rounding: the sine of 180 degrees
// is 1.2E-16, not 0, yet an element at 180 degrees lies along the X axis.
bool Zero(double component) {
    return std::fabs(component) < 1e-6;
}

// The counters of restraints that decide whether the structure is supported.
struct SupportCounters {
    float X = 0, Y = 0, R = 0;
};

class Check {
public:
    explicit Check(clsFrame& frame) : f_(frame), grillage_(frame.StructureType() == 2) {}

    void Run() {
        RestoreJointIds();
        TableSizes();
        Joints();
        DuplicateElements();
        Elements();
        Materials();
        ArbitrarySections();
        RcSections();
        RigidZones();
        Supports();
        if (grillage_) Plates();
        if (f_.StructureType() == 3) BuildingLinks();
    }

    // Every joint's Id back to its row number, also after a failure.
    void RestoreJointIds() {
        for (int32_t j = 1; j <= f_.JointCount(); ++j)
            f_.JointTable[j].Id = j;
    }

private:
    int32_t SectionCount() {
        return f_.SSections().Count() + Rows(f_.SectionTable) + Rows(f_.TSectionTable);
    }
    int32_t Combinations() const { return f_.CombinationCount(); }
    // The support row of a joint, or nullptr for none (0 or a row that does
    // not exist).
    const SpringRecord* SupportOf(const JointRecord& joint) const {
        if (joint.Support < 1 || joint.Support > Rows(f_.SpringTable)) return nullptr;
        return &f_.SpringTable[joint.Support];
    }

    void TableSizes() {
        const int32_t jointLimit = grillage_ ? 2000 : 500;
        const int32_t elementLimit = grillage_ ? 4000 : 1000;
        if (f_.JointCount() == 0) LogError("Няма възли.");
        if (f_.JointCount() > jointLimit) LogError("Брой възли > " + N(jointLimit));
        if (f_.ElementCount() == 0)
            LogError("Няма eлементи."); // the second word begins with a Latin e
        if (f_.ElementCount() > elementLimit) LogError("Брой елементи > " + N(elementLimit));
        if (Rows(f_.MaterialTable) == 0) LogError("Няма материали.");
        const int32_t sections = SectionCount();
        if (sections == 0) LogError("Няма сечения.");
        if (sections > 100) LogError("Брой напречни сечения > " + N(100));
        if (Rows(f_.OffsetTable) == 0) LogInfo("Няма безкрайно корави зони.");
        if (Rows(f_.SpringTable) == 0) LogError("Няма опори.");
        if (Rows(f_.CaseNames) == 0) LogError("Няма товарни състояния.");
        if (Combinations() == 0) LogError("Няма комбинации.");
        const bool noLoads = Rows(f_.JLoadTable) == 0 && Rows(f_.CLoadTable) == 0 &&
                             Rows(f_.DLoadTable) == 0 && Rows(f_.TLoadTable) == 0 &&
                             (!grillage_ || Rows(f_.ALoadTable) == 0);
        if (noLoads) LogInfo("Няма натоварване.");
    }

    // Joints: free joints, support numbers, coincident joints; in the frame
    // kinds two supports on one vertical (horizontal) line restrain Y (X)
    // once only.
    void Joints() {
        const int32_t n = f_.JointCount();
        const int32_t supports = Rows(f_.SpringTable);
        std::vector<char> noY(static_cast<size_t>(n) + 1, 0), noX(noY);
        for (int32_t j = 1; j <= n; ++j) {
            Global::KeepAlive();
            const JointRecord& a = f_.JointTable[j];
            if (a.Use == 0) LogWarning("Свободен възел " + N(j));
            if (a.Support < 0 || a.Support > supports)
                LogError("Несъществуващ номер опора " + N(a.Support) + " на възел " + N(j));
            const SpringRecord* sa = SupportOf(a);
            for (int32_t k = j + 1; k <= n; ++k) {
                const JointRecord& b = f_.JointTable[k];
                if (b.X == a.X && b.Y == a.Y) LogError("Възел " + N(j) + " съпада с възел " + N(k));
                if (grillage_) continue;
                const SpringRecord* sb = SupportOf(b);
                if (!sa || !sb) continue;
                if (!noY[k] && b.X == a.X && sa->Ky != 0 && sb->Ky != 0) {
                    counters_.Y -= 1;
                    noY[k] = 1;
                }
                if (!noX[k] && b.Y == a.Y && sa->Kx != 0 && sb->Kx != 0) {
                    counters_.X -= 1;
                    noX[k] = 1;
                }
            }
        }
    }

    void DuplicateElements() {
        f_.DeSelectAll();
        LongList duplicates = f_.FindDuplicateElements(false);
        std::vector<char> chosen(static_cast<size_t>(f_.ElementCount()) + 1, 0);
        for (int32_t k = 1; k <= Rows(duplicates); ++k) {
            chosen[duplicates[k]] = 1;
            LogWarning("Дублиращ елемент " + N(duplicates[k]) + ".");
        }
        if (Rows(duplicates) > 0) {
            f_.SelElements = {0};
            f_.UnselElements = {0};
            for (int32_t e = 1; e <= f_.ElementCount(); ++e)
                AppendToArray(chosen[e] ? f_.SelElements : f_.UnselElements, e);
        }
        f_.RestoreElementIDs();
    }

    int32_t SectionRows(uint8_t secType) {
        switch (secType) {
        case 0:
            return Rows(f_.TSectionTable);
        case 1:
            return f_.SSections().Count();
        case 2:
            return Rows(f_.SectionTable);
        default:
            return 0;
        }
    }

    void Elements() {
        const int32_t joints = f_.JointCount();
        for (int32_t e = 1; e <= f_.ElementCount(); ++e) {
            Global::KeepAlive();
            const ElementRecord& el = f_.ElementTable[e];
            const std::string at = " на елемент " + N(e);
            if (el.End1 < 1 || el.End1 > joints) LogError("Несъществуващ възел " + N(el.End1) + at);
            if (el.End2 < 1 || el.End2 > joints) LogError("Несъществуващ възел " + N(el.End2) + at);
            if (el.End1 == el.End2) LogError("Начален и краен възел съвпадат" + at);
            if (el.Material < 1 || el.Material > Rows(f_.MaterialTable))
                LogError("Несъществуващ материал " + N(el.Material) + at);
            if (el.Section < 1 || el.Section > SectionRows(el.SecType))
                LogError("Несъществуващ номер сечение " + N(el.Section) + at);
            if (el.Offset < 0 || el.Offset > Rows(f_.OffsetTable))
                LogError("Несъществуващ номер безкрайно корава зона " + N(el.Offset) + at);
            if (el.Winkler > 0) {
                if (grillage_) {
                    counters_.R += 2;
                } else {
                    const double angle = el.AxisAngle * kRadiansPerDegree;
                    if (!Zero(std::sin(angle))) counters_.X += 2;
                    if (!Zero(std::cos(angle))) counters_.Y += 2;
                }
            }
            if (el.Winkler < 0) LogWarning("Винклерова константа < 0" + at);
            for (int32_t k = 1; k <= Rows(el.PointLoads); ++k) {
                const int32_t load = el.PointLoads[k];
                if (load < 1 || load > Rows(f_.CLoadTable)) {
                    LogError("Несъществуващ концентриран товар " + N(load) + at);
                    continue;
                }
                const LoadRecord& c = f_.CLoadTable[load];
                if (c.A < 0 || c.A > el.Length)
                    LogWarning("Концентриран товар извън дължината" + at);
            }
            for (int32_t k = 1; k <= Rows(el.DistLoads); ++k) {
                const int32_t load = el.DistLoads[k];
                if (load < 1 || load > Rows(f_.DLoadTable)) {
                    LogError("Несъществуващ разпределен товар " + N(load) + at);
                    continue;
                }
                const LoadRecord& d = f_.DLoadTable[load];
                if (d.A < 0 || d.L < 0 || d.A + d.L > 1.01 * el.Length)
                    LogWarning("Разпределен товар извън дължината" + at);
            }
        }
    }

    // Each row of a property table: an information for an unused row, else
    // the row's checks; warn adds a possible error ending in the row number.
    template <class Row, class Body>
    static void UsedRows(const std::vector<Row>& table, const std::string& unused, Body body) {
        for (int32_t s = 1; s <= Rows(table); ++s) {
            if (table[s].Use == 0) {
                LogInfo(unused + N(s));
                continue;
            }
            const auto warn = [s](bool bad, const std::string& text) {
                if (bad) LogWarning(text + N(s));
            };
            body(table[s], s, warn);
        }
    }

    void Materials() {
        UsedRows(f_.MaterialTable, "Неизползван материал ",
                 [](const MaterialRecord& r, int32_t, const auto& warn) {
                     warn(r.E <= 0, "Е модул <= 0 на материал ");
                     warn(r.N <= 0, "Коефициент на Поасон <= 0 на материал ");
                     warn(r.A <= 0, "Коефициент на темп. разш. <= 0 на материал ");
                 });
    }

    void ArbitrarySections() {
        UsedRows(f_.SectionTable, "Неизползвано произволно сечение ",
                 [](const ArbitrarySectionRecord& r, int32_t, const auto& warn) {
                     warn(r.B <= 0, "B <= 0 за произволно сечение ");
                     warn(r.H <= 0, "H <= 0 за произволно сечение ");
                     warn(r.A <= 0, "A <= 0 за произволно сечение ");
                     warn(r.Aq <= 0, "Aq <= 0 за произволно сечение ");
                     warn(r.I <= 0, "I <= 0 за произволно сечение ");
                     warn(r.y <= 0, "It <= 0 за произволно сечение ");
                     warn(r.B > 20 || r.H > 20 || r.A > 100 || r.I > 1000,
                          "Твърде големи размери за произволно сечение ");
                 });
    }

    void RcSections() {
        UsedRows(f_.TSectionTable, "Неизползвано правилно сечение ",
                 [](const RcSectionRecord& r, int32_t, const auto& warn) {
                     warn(r.B <= 0, "B <= 0 за правилно сечение ");
                     warn(r.H <= 0, "H <= 0 за правилно сечение ");
                     warn(r.Bf1 < 0, "Bf < 0 за правилно сечение ");
                     warn(r.Hf1 < 0, "Hf < 0 за правилно сечение ");
                     warn(r.Bf2 < 0, "Bf`< 0 за правилно сечение ");
                     warn(r.Hf2 < 0, "Hf`< 0 за сечение ");
                     warn(r.B > 20 || r.H > 20 || r.Bf1 > 10 || r.Hf1 > 10 || r.Bf2 > 10 ||
                              r.Hf2 > 10,
                          "Твърде големи размери за правилно сечение ");
                 });
    }

    void RigidZones() {
        UsedRows(f_.OffsetTable, "Неизползвана безкрайно корава зона ",
                 [](const RigidZoneRecord& r, int32_t z, const auto& warn) {
                     const bool none = r.DX1 == 0 && r.DY1 == 0 && r.DX2 == 0 && r.DY2 == 0;
                     warn(none, "Нулева безкрайно корава зона ");
                     if (!none && r.A1 <= 0 && r.a2 <= 0)
                         LogInfo("Нулеви коефициенти ai, aj за безкрайно корава зона " + N(z));
                 });
    }

    // -1 is a rigid restraint, a positive value a spring; Use is the number
    // of joints that have the row.
    void Supports() {
        const auto restrains = [](float k) { return k == -1 || k > 0; };
        for (int32_t s = 1; s <= Rows(f_.SpringTable); ++s) {
            const SpringRecord& r = f_.SpringTable[s];
            if (restrains(r.Kx)) counters_.X += r.Use;
            if (restrains(r.Ky)) counters_.Y += r.Use;
            if (restrains(r.Km)) counters_.R += r.Use;
        }
        const float x = counters_.X, y = counters_.Y, r = counters_.R;
        const bool unsupported = grillage_
                                     ? (r == 0 || (r == 2 && x + y == 0) || (r == 1 && x * y == 0))
                                     : (x == 0 || y == 0 || (r == 0 && x == 1 && y == 1));
        if (unsupported) LogError("Неподпряна конструкция.");
    }

    void Plates() {
        if (f_.AreaCount() == 0) LogInfo("Няма площи.");
        if (Rows(f_.AreaSectionTable) == 0) LogInfo("Няма дебелини на плоча.");
        if (Rows(f_.BeamTable) == 0) LogInfo("Няма греди.");
        bool withoutThickness = false;
        for (int32_t a = 1; a <= f_.AreaCount(); ++a) {
            const int32_t section = f_.AreaTable[a].Section;
            if (section < 0 || section > Rows(f_.AreaSectionTable))
                LogWarning("Несъществуващ тип плоча зададен на площи.");
            if (section == 0) withoutThickness = true;
        }
        if (withoutThickness) LogWarning("Има зони без зададена дебелина плоча.");
        for (int32_t t = 1; t <= Rows(f_.AreaSectionTable); ++t) {
            const PlateThicknessRecord& r = f_.AreaSectionTable[t];
            if (Rows(r.Areas) == 0) LogInfo("Неизползван тип плоча " + N(t));
            if (r.H <= 0) LogError("Дебелина на плоча <= 0.");
            if (r.H > 2) LogWarning("Дебелина на плоча " + N(t) + " изглежда твърде голяма.");
        }
        for (int32_t b = 1; b <= Rows(f_.BeamTable); ++b) {
            const PlateBeamRecord& r = f_.BeamTable[b];
            if (Rows(r.Elements) == 0) LogInfo("Неизползван тип греда " + N(b));
            if (r.H <= 0 || r.B <= 0) LogError("Размери <= 0 на греда " + N(b));
            if (r.H > 4 || r.B > 2)
                LogWarning("Размери на греда " + N(b) + " изглеждат твърде големи.");
        }
    }

    // Storey and group links of a building frame: joint 0 passes the range
    // test, a supported joint may not be tied.
    void BuildingLinks() {
        const auto check = [&](const std::vector<FloorLinkRecord>& table, auto restrained,
                               auto missing, auto supported) {
            for (int32_t s = 1; s <= Rows(table); ++s) {
                const LongList& joints = table[s].Joints;
                for (int32_t k = 1; k <= Rows(joints); ++k) {
                    const int32_t p = joints[k];
                    if (p > f_.JointCount() || p < 0) {
                        LogError(missing(p, s));
                        continue;
                    }
                    if (p == 0) continue;
                    const SpringRecord* support = SupportOf(f_.JointTable[p]);
                    if (support && restrained(*support)) LogError(supported(p, s));
                }
            }
        };
        check(
            f_.FloorTable, [](const SpringRecord& r) { return r.Kx != 0; },
            [](int32_t p, int32_t s) { return "Несъществуващ възел " + N(p) + " на етаж " + N(s); },
            [](int32_t p, int32_t s) { return "Подпрян е възел " + N(p) + " на етаж " + N(s); });
        check(
            f_.GroupTable, [](const SpringRecord& r) { return r.Ky != 0; },
            [](int32_t p, int32_t s) {
                return "Несъществуващ възел " + N(p) + " зададен на групова връзка " + N(s);
            },
            [](int32_t p, int32_t s) {
                return "Подпрян е възел " + N(p) + " на групова връзка" + N(s);
            });
    }

    clsFrame& f_;
    bool grillage_;
    SupportCounters counters_;
};

} // namespace

void ErrorCheck(clsFrame& frame) {
    Check check(frame);
    Guard([&] { check.Run(); });
    check.RestoreJointIds();
}

} // namespace quarnel
