#include "bench/SolverBenchModels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quarnel::solvers {

namespace {

void AddElement(SolverModel& m, int i, int j) {
    SolverElement e;
    e.label = "    ";
    e.jointI = i;
    e.jointJ = j;
    e.release = 3;
    e.material = 1;
    e.section = 1;
    m.elements.push_back(e);
    m.largestJointDifference = std::max(m.largestJointDifference, std::abs(j - i));
}

} // namespace

SolverModel GridModel(int n) {
    SolverModel m;
    m.kind = StructureKind::Grillage;
    m.materials = {{3.0e7, 0.2, 1e-5}};
    m.sections = {{0.3, 0.6, 0.3, 0.0054, 0.0036, 0.15}};
    auto joint = [n](int r, int c) { return r * n + c + 1; };
    SpringGroup edge{{0, 0, kRigidSpring, 0, 0, 0}, {}};
    JointLoadGroup load{{0, 0, 10.0}, {}};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            m.joints.push_back({static_cast<double>(c), static_cast<double>(r)});
            if (c + 1 < n) AddElement(m, joint(r, c), joint(r, c + 1));
            if (r + 1 < n) AddElement(m, joint(r, c), joint(r + 1, c));
            const bool onEdge = r == 0 || c == 0 || r == n - 1 || c == n - 1;
            (onEdge ? edge.joints : load.joints).push_back(joint(r, c));
        }
    m.springs = {edge};
    LoadCase lc;
    lc.jointLoads = {load};
    m.loadCases = {lc};
    return m;
}

SolverModel StoreyFrameModel(int rows, int bays) {
    SolverModel m;
    m.kind = StructureKind::PlaneFrame;
    m.materials = {{3.0e7, 0.2, 1e-5}};
    m.sections = {{0.4, 0.6, 0.3, 0.0072, 0.24, 0.2}};
    const int perRow = bays + 1;
    auto joint = [perRow](int r, int c) { return r * perRow + c + 1; };
    SpringGroup base{{kRigidSpring, kRigidSpring, kRigidSpring, 0, 0, 0}, {}};
    LoadCase lc;
    JointLoadGroup wind{{15.0, 0, 0}, {}};
    DistributedLoadGroup gravity{20.0, 20.0, 0, 0, {}};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c) {
            m.joints.push_back({6.0 * c, 3.2 * r});
            if (r == 0) {
                base.joints.push_back(joint(r, c));
                continue;
            }
            AddElement(m, joint(r - 1, c), joint(r, c));
            if (c > 0) {
                AddElement(m, joint(r, c - 1), joint(r, c));
                gravity.elements.push_back(m.ElementCount());
            }
            if (c == 0) wind.joints.push_back(joint(r, c));
        }
    m.springs = {base};
    lc.jointLoads = {wind};
    lc.distributed[1] = {gravity};
    m.loadCases = {lc};
    return m;
}

namespace {

class DeckWriter {
public:
    DeckWriter& Line(const std::string& text) {
        text_ += text + "\r\n";
        return *this;
    }
    // Fixed-width fields with their decimal point.
    static std::string Fields(std::initializer_list<double> values, int width, int decimals) {
        std::string out;
        char field[64];
        for (double v : values) {
            std::snprintf(field, sizeof field, "%*.*f", width, decimals, v);
            out += field;
        }
        return out;
    }
    static std::string Integer(int width, long long value) {
        char field[32];
        std::snprintf(field, sizeof field, "%*lld", width, value);
        return field;
    }
    DeckWriter& List(const std::vector<int>& numbers) {
        for (int n : numbers)
            Line(Integer(5, n));
        return Line(Integer(5, 0));
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

double DeckSpring(double c) {
    return c == kRigidSpring ? -1.0 : c;
}

} // namespace

std::string DeckText(const SolverModel& m) {
    DeckWriter d;
    d.Line(DeckWriter::Integer(5, static_cast<int>(m.kind)) + DeckWriter::Integer(5, 0) +
           DeckWriter::Integer(5, 0));
    for (const char* title : {"Benchmark", "Model", "Bench", "Timing", "Quarnel", "-"})
        d.Line(title);
    d.Line("kN, m, C");
    std::string counts;
    for (long long n :
         {static_cast<long long>(m.JointCount()), static_cast<long long>(m.ElementCount()),
          static_cast<long long>(m.materials.size()), 0LL,
          static_cast<long long>(m.sections.size()), static_cast<long long>(m.rigidZones.size()),
          static_cast<long long>(m.LoadCaseCount()), static_cast<long long>(m.CombinationCount())})
        counts += DeckWriter::Integer(5, n);
    d.Line(counts);
    for (const SolverJoint& j : m.joints)
        d.Line(DeckWriter::Fields({j.x, j.y}, 10, 3));
    for (const SolverMaterial& mat : m.materials)
        d.Line(DeckWriter::Fields({mat.modulus}, 14, 0) + DeckWriter::Fields({mat.poisson}, 10, 4) +
               DeckWriter::Fields({mat.expansion}, 10, 6));
    for (const SolverSection& s : m.sections)
        d.Line(DeckWriter::Fields({s.width, s.height, s.centroid, s.inertia, s.area, s.shearArea},
                                  15, 8));
    for (const SolverRigidZone& z : m.rigidZones)
        d.Line(DeckWriter::Fields({z.dxi, z.dyi, z.dxj, z.dyj, z.li, z.lj}, 10, 3));
    for (int e = 1; e <= m.ElementCount(); ++e) {
        const SolverElement& el = m.Element(e);
        d.Line(DeckWriter::Integer(5, e) + DeckWriter::Integer(5, el.jointI) +
               DeckWriter::Integer(5, el.jointJ) + DeckWriter::Integer(5, el.release) +
               DeckWriter::Integer(5, el.material) + DeckWriter::Integer(5, el.section) +
               DeckWriter::Integer(5, el.rigidZone) + DeckWriter::Fields({el.winkler}, 10, 0));
    }
    for (const SpringGroup& g : m.springs) {
        std::string line;
        for (double c : g.constants)
            line += DeckWriter::Fields({DeckSpring(c)}, 10, 3);
        d.Line(line).List(g.joints);
    }
    d.Line("0").Line("$").Line("EWT").Line("  0").Line("  0").Line("$");
    for (const LoadCase& lc : m.loadCases) {
        d.Line("Case");
        for (const TemperatureGroup& g : lc.temperatures)
            d.Line(DeckWriter::Fields({g.top, g.bottom}, 10, 3)).List(g.elements);
        d.Line("0");
        for (const JointLoadGroup& g : lc.jointLoads)
            d.Line(DeckWriter::Fields({g.values[0], g.values[1], g.values[2]}, 10, 3))
                .List(g.joints);
        d.Line("0");
        for (const auto& kind : lc.distributed) {
            for (const DistributedLoadGroup& g : kind)
                d.Line(DeckWriter::Fields({g.q1, g.q2, g.start, g.length}, 10, 3)).List(g.elements);
            d.Line("0");
        }
        for (const ConcentratedLoadGroup& g : lc.concentrated)
            d.Line(DeckWriter::Fields({g.values[0], g.values[1], g.values[2], g.at}, 10, 3))
                .List(g.elements);
        d.Line("0");
    }
    for (const auto& row : m.combinations) {
        std::string line;
        for (double c : row)
            line += DeckWriter::Fields({c}, 10, 3);
        d.Line(line);
    }
    return d.text();
}

} // namespace quarnel::solvers
