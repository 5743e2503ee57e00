#include "solvers/frame/ElementLimitForces.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/frame/GroupWorkFiles.h"

#include <cmath>
#include <cstdlib>
#include <span>

namespace quarnel::solvers {

namespace {

// A combined value that is exactly zero divides as 1.0E20.
double Divisor(double value) {
    return value == 0 ? 1.0e20 : value;
}

// The forces that go with a kind of stress: M and N for the fibres, Q for
// the shear (positions in M, N, Q).
std::span<const int> ForcesOf(StressKind kind) {
    static constexpr int kFibre[] = {0, 1};
    static constexpr int kShear[] = {2};
    if (kind == StressKind::Shear) return kShear;
    return kFibre;
}

} // namespace

CriterionLimit CombineCriterion(const LimitForceGroup& group, StressKind kind,
                                const ElementStressRecord& section, const SlotEndForces& slots) {
    const int n = group.Slots();
    std::vector<double> s(static_cast<std::size_t>(n));
    double squares = 0;
    for (int f = 0; f < n; ++f) {
        const auto& p = slots.at(f);
        s[f] = section.At(kind, true, p[0], p[1], p[2]);
        squares += s[f] * s[f];
    }
    CriterionLimit limit;
    limit.combinedKK = std::sqrt(squares);

    // The direction results and the forces that go with each.
    double x = 0, y = 0;
    std::array<double, 3> fx{}, fy{};
    if (group.IsEarthquake()) {
        double xx = 0, yy = 0;
        for (int f = 0; f < n; ++f) {
            xx += std::pow(s[f] * std::cos(group.angles[f]), 2);
            yy += std::pow(s[f] * std::sin(group.angles[f]), 2);
        }
        x = std::sqrt(xx);
        y = std::sqrt(yy);
        const double dx = Divisor(x), dy = Divisor(y);
        for (int f = 0; f < n; ++f) {
            const double wx = s[f] * std::pow(std::cos(group.angles[f]), 2) / dx;
            const double wy = s[f] * std::pow(std::sin(group.angles[f]), 2) / dy;
            for (int i : ForcesOf(kind)) {
                fx[i] += wx * slots[f][i];
                fy[i] += wy * slots[f][i];
            }
        }
    } else {
        x = s[0];
        y = s[1];
        fx = slots[0];
        fy = slots[1];
    }
    limit.combinedXY = std::sqrt(x * x + y * y);

    const double kkDivisor = Divisor(limit.combinedKK), xyDivisor = Divisor(limit.combinedXY);
    for (int i : ForcesOf(kind)) {
        for (int f = 0; f < n; ++f)
            limit.kk[i] += s[f] / kkDivisor * slots[f][i];
        limit.xy[i] = (fx[i] * x + fy[i] * y) / xyDivisor;
    }
    return limit;
}

GoverningForces GoverningOf(const std::array<CriterionLimit, 3>& limits) {
    const CriterionLimit& plus = limits[static_cast<int>(StressKind::FibrePlus)];
    const CriterionLimit& minus = limits[static_cast<int>(StressKind::FibreMinus)];
    const CriterionLimit& shear = limits[static_cast<int>(StressKind::Shear)];
    GoverningForces g{plus.kk[0], plus.kk[1], std::abs(shear.kk[2])};
    for (const auto* candidate : {&plus.xy, &minus.kk, &minus.xy})
        if ((*candidate)[1] > g.n) {
            g.m = (*candidate)[0];
            g.n = (*candidate)[1];
        }
    if (std::abs(shear.xy[2]) > g.q) g.q = std::abs(shear.xy[2]);
    return g;
}

namespace {

// The start of each printed line, up to column 33: the XY line of a kind of
// stress (the fibre + one with the element's label), and the KK line.
ListingLine XyPrefix(StressKind kind, const SolverElement& element) {
    ListingLine line;
    switch (kind) {
    case StressKind::FibrePlus:
        return line.Blanks(15).Raw(element.label).Blanks(1).Text("Sigma-дoлу XY");
    case StressKind::FibreMinus:
        return line.Blanks(20).Text("Sigma-гope XY");
    case StressKind::Shear:
        break;
    }
    return line.Blanks(23).Text("Tau     XY");
}

ListingLine KkPrefix() {
    ListingLine line;
    return line.Blanks(31).Text("KK");
}

void WriteHeading(ListingWriter& listing) {
    listing.Empty();
    ListingLine heading;
    heading.Blanks(15).Text("EЛEM.").Blanks(10);
    for (int end = 0; end < 2; ++end)
        heading.Blanks(5)
            .Text("BЪЗEЛ HAПPEЖEHИE")
            .Blanks(5)
            .Text("M")
            .Blanks(10)
            .Text("N")
            .Blanks(10)
            .Text("Q");
    listing.Write(heading);
}

// One line of an element: per end the joint (fibre + XY only) or 5 blanks,
// the combined stress and the forces of the end.
void WriteLine(ListingWriter& listing, ListingLine line, const std::array<int, 2>* joints,
               const std::array<double, 2>& stress, const EndForces& forces) {
    for (int end = 0; end < 2; ++end) {
        if (joints)
            line.Int(5, (*joints)[end]);
        else
            line.Blanks(5);
        line.Fixed(10, 0, stress[end]).Blanks(1);
        for (int i = 0; i < 3; ++i)
            line.Fixed(11, 3, forces[3 * end + i]);
    }
    listing.Write(line);
}

} // namespace

void ElementLimitForces(const SolverModel& model, const LimitForceGroup& group,
                        const std::vector<std::vector<EndForces>>& slotForces, bool print,
                        ListingWriter& listing, GroupWorkFiles& files) {
    std::vector<ElementStressRecord> sections;
    for (const SolverElement& element : model.elements)
        sections.push_back(ElementStressRecordOf(model, element));

    listing.Empty(2);
    listing.Heading(group.IsEarthquake() ? "ГPAHИЧHИ УCИЛИЯ OT ЗEMETPЪC:"
                                         : "ГPAHИЧHИ УCИЛИЯ OT BЯTЪP:");
    if (print) WriteHeading(listing);

    for (int e = 1; e <= model.ElementCount(); ++e) {
        const SolverElement& element = model.Element(e);
        if (print) listing.Write(ListingLine().Text(" "));
        std::array<std::array<CriterionLimit, 3>, 2> limits; // [end][kind]
        std::array<GoverningForces, 2> governing;
        for (int end = 0; end < 2; ++end) {
            SlotEndForces slots;
            for (int f = 1; f <= group.Slots(); ++f) {
                const EndForces& p = slotForces.at(f - 1).at(e - 1);
                slots.push_back({p[3 * end], p[3 * end + 1], p[3 * end + 2]});
            }
            for (StressKind kind : kStressKinds)
                limits[end][static_cast<int>(kind)] =
                    CombineCriterion(group, kind, sections[e - 1], slots);
            governing[end] = GoverningOf(limits[end]);
        }

        const std::array<int, 2> joints{element.jointI, element.jointJ};
        for (StressKind kind : kStressKinds) {
            const int k = static_cast<int>(kind);
            EndForces forces{};
            for (int end = 0; end < 2; ++end) {
                if (kind == StressKind::Shear) {
                    forces[3 * end + 2] = governing[end].q;
                } else {
                    forces[3 * end] = governing[end].m;
                    forces[3 * end + 1] = governing[end].n;
                }
            }
            if (print) {
                WriteLine(listing, XyPrefix(kind, element),
                          kind == StressKind::FibrePlus ? &joints : nullptr,
                          {limits[0][k].combinedXY, limits[1][k].combinedXY}, forces);
                WriteLine(listing, KkPrefix(), nullptr,
                          {limits[0][k].combinedKK, limits[1][k].combinedKK}, forces);
            }
            if (group.IsEarthquake()) {
                EarthquakeForceRecord record{};
                for (int i = 0; i < 6; ++i)
                    record[i] = record[6 + i] = forces[i];
                files.WriteEarthquake(e, kind, record);
            } else {
                files.WriteWind(e, kind, forces);
            }
        }
    }
}

} // namespace quarnel::solvers
