#include "bench/SolverBenchModels.h"

#include <algorithm>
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

} // namespace quarnel::solvers
