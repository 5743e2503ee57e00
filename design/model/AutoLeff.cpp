#include "design/model/AutoLeff.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "files/SteelSectionValues.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/clsFrame.h"

namespace quarnel::design {

namespace {

constexpr float Infinite = 1E20f;
constexpr double Pi = 3.14159265358979;

// The rigid (-1) or spring values of a joint's support; zeros without one.
struct Restraint {
    float Kx = 0, Ky = 0, Km = 0;
};

Restraint SupportOf(const clsFrame& frame, int32_t joint) {
    const int32_t row = frame.JointTable[static_cast<std::size_t>(joint)].Support;
    if (row < 1 || row > Rows(frame.SpringTable)) return {};
    const SpringRecord& s = frame.SpringTable[static_cast<std::size_t>(row)];
    return {s.Kx, s.Ky, s.Km};
}

// Leaves every element's Id at its row number and the joint index listing
// the elements, however the search ends.
class ModelStateRestorer {
public:
    explicit ModelStateRestorer(clsFrame& frame) : frame_(frame) {}
    ~ModelStateRestorer() {
        Guard([&] {
            frame_.IndexJointElements();
            frame_.RestoreElementIDs();
        });
    }
    ModelStateRestorer(const ModelStateRestorer&) = delete;
    ModelStateRestorer& operator=(const ModelStateRestorer&) = delete;

private:
    clsFrame& frame_;
};

// One search: the members, the member index of the joints and their held
// marks. The joint index of the model lists the elements at every joint.
class BucklingLengthSearch {
public:
    BucklingLengthSearch(clsFrame& frame, bool braced)
        : frame_(frame), braced_(braced), taken_(frame.ElementTable.size(), false) {}

    void Run() {
        frame_.IndexJointElements();
        FindMembers();
        for (std::size_t m = 1; m < members_.size(); ++m) {
            MemberRecord& member = members_[m];
            for (int32_t k = 1; k <= member.Count; ++k)
                member.Length += Element(member.Elements[k]).Length;
            const JointRecord& a = Joint(member.Joint1);
            const JointRecord& b = Joint(member.Joint2);
            member.Class = DirectionClass(Functions::Angle(a.X, a.Y, b.X, b.Y) * 180 / Pi);
            MemberEndStiffness(frame_, member);
        }
        IndexMembers();
        MarkHeldJoints();
        for (std::size_t m = 1; m < members_.size(); ++m)
            ShareLength(members_[m], BucklingLength(members_[m]));
    }

private:
    const JointRecord& Joint(int32_t j) const {
        return frame_.JointTable.at(static_cast<std::size_t>(j));
    }
    const ElementRecord& Element(int32_t i) const {
        return frame_.ElementTable.at(static_cast<std::size_t>(i));
    }
    const LongList& ElementsAt(int32_t joint) const {
        return frame_.JointIndex.at(static_cast<std::size_t>(joint)).List;
    }
    int32_t ElementCountAt(int32_t joint) const {
        return frame_.JointIndex.at(static_cast<std::size_t>(joint)).Count;
    }
    int32_t OtherEnd(const ElementRecord& e, int32_t joint) const {
        return e.End1 == joint ? e.End2 : e.End1;
    }

    // A free end or a vertically supported joint.
    bool IsStartJoint(int32_t j) const {
        return Joint(j).Use == 1 || SupportOf(frame_, j).Ky != 0;
    }

    void FindMembers() {
        for (;;) {
            int32_t start = 0;
            for (int32_t j = 1; j <= frame_.JointCount() && start == 0; ++j) {
                if (!IsStartJoint(j)) continue;
                for (int32_t k = 1; k <= Rows(ElementsAt(j)); ++k)
                    if (!taken_.at(static_cast<std::size_t>(ElementsAt(j)[k]))) start = j;
            }
            if (start == 0) return;
            const LongList elements = ElementsAt(start);
            for (int32_t k = 1; k <= Rows(elements); ++k)
                WalkMembers(start, elements[k]);
        }
    }

    // Walks the member that starts at `startJoint` with `firstElement`, then
    // the members that go on from its far joint, and so on: depth first, on
    // a stack of its own so that a long line of elements cannot exhaust the
    // call stack.
    void WalkMembers(int32_t startJoint, int32_t firstElement) {
        std::vector<std::pair<int32_t, int32_t>> pending{{startJoint, firstElement}};
        while (!pending.empty()) {
            const auto [joint, element] = pending.back();
            pending.pop_back();
            const MemberRecord* member = WalkMember(joint, element);
            if (member == nullptr) continue;
            const int32_t far = member->Joint2;
            const int32_t last = member->Elements[member->Count];
            const LongList& next = ElementsAt(far);
            // Pushed last first, so that they are walked in list order.
            for (int32_t k = Rows(next); k >= 1; --k)
                if (next[k] != last) pending.emplace_back(far, next[k]);
        }
    }

    // The far joint ends the member.
    bool EndsAt(int32_t far, int32_t current, bool first, uint8_t class0) const {
        const Restraint r = SupportOf(frame_, far);
        const bool blocked = class0 == 1   ? r.Ky != 0
                             : class0 == 3 ? r.Kx != 0
                                           : r.Kx != 0 && r.Ky != 0;
        if (blocked) return true;
        if (braced_ && StoreyLinkOfJoint(far) > 0) return true;
        if (ElementCountAt(far) != 2) return true;
        if (DirectionClass(Element(OtherElementAt(far, current)).AxisAngle) != class0) return true;
        return !first && Element(current).Type1 != 3;
    }

    int32_t OtherElementAt(int32_t joint, int32_t element) const {
        const LongList& list = ElementsAt(joint);
        return list[1] == element ? list[2] : list[1];
    }

    // The member from startJoint through `element`; nullptr, and no member,
    // when the walk meets an element already taken.
    const MemberRecord* WalkMember(int32_t startJoint, int32_t element) {
        MemberRecord member;
        const uint8_t class0 = DirectionClass(Element(element).AxisAngle);
        int32_t from = startJoint, current = element;
        for (;;) {
            if (taken_.at(static_cast<std::size_t>(current))) return nullptr;
            const int32_t far = OtherEnd(Element(current), from);
            taken_[static_cast<std::size_t>(current)] = true;
            AppendToArray(member.Elements, current);
            ++member.Count;
            if (EndsAt(far, current, member.Count == 1, class0)) {
                member.Joint1 = startJoint;
                member.Joint2 = far;
                break;
            }
            from = far;
            current = OtherElementAt(far, current);
        }
        member.End1Code = MemberEndCode(member.Elements[1], member.Joint1, class0);
        member.End2Code = MemberEndCode(member.Elements[member.Count], member.Joint2, class0);
        members_.push_back(std::move(member));
        return &members_.back();
    }

    uint8_t MemberEndCode(int32_t element, int32_t joint, uint8_t directionClass) const {
        const uint8_t type = Element(element).Type1;
        if (type == 1) return 0;
        const uint8_t base = type == 2 ? 1 : 2;
        if (ElementCountAt(joint) != 1) return base;
        const Restraint r = SupportOf(frame_, joint);
        if ((directionClass == 1 && r.Ky == 0) || (directionClass == 2 && r.Kx == 0)) return 0;
        return r.Km != 0 ? base : 1;
    }

    int32_t StoreyLinkOfJoint(int32_t joint) const {
        for (int32_t r = 1; r <= Rows(frame_.FloorTable); ++r) {
            const LongList& joints = frame_.FloorTable[static_cast<std::size_t>(r)].Joints;
            for (int32_t k = 1; k <= Rows(joints); ++k)
                if (joints[k] == joint) return r;
        }
        return 0;
    }

    void IndexMembers() {
        membersAt_.assign(frame_.JointTable.size(), LongList{0});
        held_.assign(frame_.JointTable.size(), false);
        for (int32_t m = 1; m < static_cast<int32_t>(members_.size()); ++m) {
            AppendToArray(membersAt_.at(static_cast<std::size_t>(members_[m].Joint1)), m);
            AppendToArray(membersAt_.at(static_cast<std::size_t>(members_[m].Joint2)), m);
        }
    }

    // Held origins: joints of a storey link of a braced frame and joints
    // supported horizontally. The marks spread from them through beams and
    // diagonals, never through columns.
    void MarkHeldJoints() {
        for (int32_t j = 1; j <= frame_.JointCount(); ++j) {
            const bool origin = (braced_ && StoreyLinkOfJoint(j) > 0) || SupportOf(frame_, j).Kx != 0;
            if (!origin || Rows(membersAt_[static_cast<std::size_t>(j)]) == 0) continue;
            held_[static_cast<std::size_t>(j)] = true;
            std::vector<std::pair<int32_t, int32_t>> pending; // from joint, member
            auto spread = [&](int32_t from) {
                const LongList& at = membersAt_[static_cast<std::size_t>(from)];
                for (int32_t k = Rows(at); k >= 1; --k)
                    if (members_[static_cast<std::size_t>(at[k])].Class != 3)
                        pending.emplace_back(from, at[k]);
            };
            spread(j);
            while (!pending.empty()) {
                const auto [from, m] = pending.back();
                pending.pop_back();
                const MemberRecord& member = members_[static_cast<std::size_t>(m)];
                const int32_t other = member.Joint1 == from ? member.Joint2 : member.Joint1;
                if (held_[static_cast<std::size_t>(other)]) continue;
                held_[static_cast<std::size_t>(other)] = true;
                spread(other);
            }
        }
    }

    float JointDistributionFactor(int32_t joint) const {
        double columns = 0, beams = 0;
        const LongList& at = membersAt_.at(static_cast<std::size_t>(joint));
        for (int32_t k = 1; k <= Rows(at); ++k) {
            const MemberRecord& m = members_[static_cast<std::size_t>(at[k])];
            const double K = m.Joint1 == joint ? m.K1 : m.K2;
            (m.Class == 3 ? columns : beams) += K;
        }
        const float km = SupportOf(frame_, joint).Km;
        const double support = km >= 0 ? km : Infinite;
        return columns == 0 ? 0.0f : static_cast<float>(columns / (columns + beams + support));
    }

    double BucklingLength(const MemberRecord& m) const {
        if (m.Class != 3) return m.Length;
        const double eta1 = m.End1Code == 2 ? JointDistributionFactor(m.Joint1) : 1;
        const double eta2 = m.End2Code == 2 ? JointDistributionFactor(m.Joint2) : 1;
        const bool sway = !held_[static_cast<std::size_t>(m.Joint1)] ||
                          !held_[static_cast<std::size_t>(m.Joint2)];
        double lef = m.Length * BucklingCoefficient(sway, eta1, eta2);
        if (DistributedLoadDominates(frame_, m) && std::abs(lef / m.Length - 2) < 0.1)
            lef = 1.15 * m.Length;
        return lef;
    }

    // The member's buckling length shared among its elements by the fourth
    // root of their E I, over its length-weighted mean.
    void ShareLength(const MemberRecord& member, double lef) {
        std::vector<double> root(static_cast<std::size_t>(member.Count) + 1, 0);
        double mean = 0;
        for (int32_t k = 1; k <= member.Count; ++k) {
            root[k] = std::pow(std::max(ElementBendingStiffness(frame_, member.Elements[k]), 0.0),
                               0.25);
            mean += Element(member.Elements[k]).Length * root[k];
        }
        if (member.Length > 0) mean /= member.Length;
        for (int32_t k = 1; k <= member.Count; ++k)
            WriteElementBucklingLengths(member.Elements[k], member.Length,
                                        mean == 0 ? lef : root[k] / mean * lef);
    }

    void WriteElementBucklingLengths(int32_t element, double L, double lefY) {
        if (element < 1 || element > frame_.ElementCount()) return;
        ElementRecord& e = frame_.ElementTable[static_cast<std::size_t>(element)];
        e.L = static_cast<float>(L);
        e.LeffY = static_cast<float>(std::max(lefY, e.Length / 2.0));
        const bool building = frame_.StructureType() == 3;
        e.LeffZ = building ? e.Length : e.L;
        e.LeffB = e.L;
    }

    clsFrame& frame_;
    bool braced_;
    std::vector<bool> taken_;               // by element: in a member
    std::vector<MemberRecord> members_{1};  // 1..n
    std::vector<LongList> membersAt_;       // by joint: its members
    std::vector<bool> held_;                // by joint: held against sway
};

// The flexibility integrals of a member over xi = x / Length: of (1 - xi)^2,
// xi^2 and xi (1 - xi), each over E I.
struct Flexibility {
    double f11 = 0, f22 = 0, f12 = 0;
};

Flexibility FlexibilityOf(clsFrame& frame, const MemberRecord& member) {
    Flexibility f;
    double x = 0;
    for (int32_t k = 1; k <= member.Count; ++k) {
        const int32_t i = member.Elements[k];
        const double l = frame.ElementTable.at(static_cast<std::size_t>(i)).Length;
        const double ei = ElementBendingStiffness(frame, i);
        if (ei > 0 && member.Length > 0) {
            const double xi0 = x / member.Length, xi1 = (x + l) / member.Length;
            const double xim = (xi0 + xi1) / 2;
            auto integral = [&](auto g) {
                return SimpsonIntegral(l, g(xi0), g(xim), g(xi1)) / ei;
            };
            f.f11 += integral([](double xi) { return (1 - xi) * (1 - xi); });
            f.f22 += integral([](double xi) { return xi * xi; });
            f.f12 += integral([](double xi) { return xi * (1 - xi); });
        }
        x += l;
    }
    return f;
}

float InverseOrInfinite(double flexibility) {
    return flexibility == 0 ? Infinite : static_cast<float>(1 / flexibility);
}

} // namespace

void AutoLeff(clsFrame& frame, bool braced) {
    ModelStateRestorer restorer(frame);
    Guard([&] { BucklingLengthSearch(frame, braced).Run(); });
}

uint8_t DirectionClass(double angle) {
    if (angle > 360) angle -= 360;
    if (angle > 180) angle -= 180;
    if (angle < 0) angle += 180;
    if (angle < 30 || angle > 150) return 1;
    if (angle > 30 && angle < 60) return 2;
    if (angle > 60 && angle < 120) return 3;
    return 4;
}

double ElementBendingStiffness(clsFrame& frame, int32_t element) {
    return Guard([&] {
        const ElementRecord& e = frame.ElementTable.at(static_cast<std::size_t>(element));
        const double E = frame.MaterialTable.at(static_cast<std::size_t>(e.Material)).E;
        double I = 0;
        switch (e.SecType) {
        case 1: {
            // mm4 to the model's length unit to the fourth power.
            SteelSectionTable& sections = frame.SSections();
            sections.SetCurrent(e.Section);
            const double mm = 1e-3 / frame.MetresPerUnit();
            I = files::SteelSectionValues::Of(sections.Row(e.Section)).Iy * std::pow(mm, 4);
            break;
        }
        case 2:
            I = frame.SectionTable.at(static_cast<std::size_t>(e.Section)).I;
            break;
        default: {
            const RcSectionRecord& s = frame.TSectionTable.at(static_cast<std::size_t>(e.Section));
            const double b = s.B, h = s.H;
            const double f1 = (s.Bf1 - b) * s.Hf1, f2 = (s.Bf2 - b) * s.Hf2; // flange areas beyond the web
            const double A = b * h + f1 + f2;
            if (A <= 0) break;
            // From the face that carries flange 1.
            const double yc = (b * h * h / 2 + f1 * s.Hf1 / 2 + f2 * (h - s.Hf2 / 2)) / A;
            I = b * h * h * h / 12 + b * h * std::pow(yc - h / 2, 2) +
                f1 * s.Hf1 * s.Hf1 / 12 + f1 * std::pow(yc - s.Hf1 / 2, 2) +
                f2 * s.Hf2 * s.Hf2 / 12 + f2 * std::pow(h - s.Hf2 / 2 - yc, 2);
        }
        }
        return E * I;
    });
}

double SimpsonIntegral(double l, double a, double m, double b) {
    return l / 6 * (a + 4 * m + b);
}

void MemberEndStiffness(clsFrame& frame, MemberRecord& member) {
    Guard([&] {
        const uint8_t c1 = member.End1Code, c2 = member.End2Code;
        member.K1 = member.K2 = 0;
        if (c1 == 0 || c2 == 0 || (c1 == 1 && c2 == 1)) return;
        const Flexibility f = FlexibilityOf(frame, member);
        if (c1 == 1) {
            member.K2 = InverseOrInfinite(f.f22);
        } else if (c2 == 1) {
            member.K1 = InverseOrInfinite(f.f11);
        } else if (f.f11 == 0 || f.f22 == 0) {
            member.K1 = member.K2 = Infinite;
        } else {
            member.K1 = InverseOrInfinite(f.f11 - f.f12 * f.f12 / f.f22);
            member.K2 = InverseOrInfinite(f.f22 - f.f12 * f.f12 / f.f11);
        }
    });
}

double BucklingCoefficient(bool sway, double eta1, double eta2) {
    return Guard(
        [&] {
            eta1 = std::max(eta1, 0.0001);
            eta2 = std::max(eta2, 0.0001);
            const double s = eta1 + eta2, p = eta1 * eta2;
            double lo = sway ? 1.00001 : 0.50001;
            double hi = sway ? 100 : 1;
            auto F = [&](double mu) { return StabilityFunction(sway, 1.570796326794895 / mu, s, p); };
            double fLo = F(lo);
            const double fHi = F(hi);
            if (fLo == 0) return lo;
            if (fHi == 0) return hi;
            // No root inside: it sits at a bound (fixed or hinged ends) or beyond the
            // upper one (a sway column hinged at both ends, 100 standing for it).
            if ((fLo < 0) == (fHi < 0)) return std::abs(fLo) < std::abs(fHi) ? lo : hi;
            // Bisection to a bracket of 0.0001 in mu. F flattens as mu grows (about
            // 5E-5 per unit of mu near mu = 19), so a test of F against a small
            // value would stop short of the root there.
            while (hi - lo >= 0.0001) {
                const double mid = (lo + hi) / 2;
                const double fMid = F(mid);
                if (fMid == 0) return mid;
                if ((fLo < 0) != (fMid < 0)) {
                    hi = mid;
                } else {
                    lo = mid;
                    fLo = fMid;
                }
            }
            return (lo + hi) / 2;
        },
        Boundary::NumberHelper("BucklingCoefficient"));
}

double StabilityFunction(bool sway, double v, double s, double p) {
    return Guard(
        [&] {
            const double d = v / 4, t = std::tan(v);
            double f = 0, g = 0;
            if (sway) {
                f = d * t + d / t;
                g = d * t + 1 - d / t;
            } else {
                const double T = d * v / (1 - v / t), U = v / (4 * t);
                f = T - U;
                g = 1 - T - U;
            }
            return g * s - (g - f) * (g + f) * p - 1;
        },
        Boundary::NumberHelper("StabilityFunction"));
}

bool DistributedLoadDominates(const clsFrame& frame, const MemberRecord& member) {
    return Guard([&] {
        auto vertical = [&](const std::vector<LoadRecord>& table, int32_t row) -> const LoadRecord* {
            const LoadRecord& load = table.at(static_cast<std::size_t>(row));
            return load.LoadType == 2 ? &load : nullptr;
        };
        auto jointLoads = [&](int32_t joint) {
            double sum = 0;
            const LongList& list = frame.JointTable.at(static_cast<std::size_t>(joint)).JLoads;
            for (int32_t k = 1; k <= Rows(list); ++k)
                if (const LoadRecord* load = vertical(frame.JLoadTable, list[k])) sum += load->Q1;
            return sum;
        };
        double distributed = 0, other = 0;
        for (int32_t k = 1; k <= member.Count; ++k) {
            const ElementRecord& e = frame.ElementTable.at(static_cast<std::size_t>(member.Elements[k]));
            for (int32_t n = 1; n <= Rows(e.DistLoads); ++n)
                if (const LoadRecord* load = vertical(frame.DLoadTable, e.DistLoads[n])) {
                    // The resultant of the trapezoid.
                    const double length = load->L == 0 ? e.Length : load->L;
                    distributed += (load->Q1 + load->Q2) / 2 * length;
                }
            for (int32_t n = 1; n <= Rows(e.PointLoads); ++n)
                if (const LoadRecord* load = vertical(frame.CLoadTable, e.PointLoads[n]))
                    other += load->Q1;
            other += jointLoads(e.End2);
        }
        const double total = distributed + other;
        if (total <= 0) return false;
        if (distributed / total > 0.74) return true;
        const JointRecord& a = frame.JointTable.at(static_cast<std::size_t>(member.Joint1));
        const JointRecord& b = frame.JointTable.at(static_cast<std::size_t>(member.Joint2));
        const int32_t top = b.Y > a.Y ? member.Joint2 : member.Joint1;
        return jointLoads(top) / total < 0.26;
    });
}

} // namespace quarnel::design
