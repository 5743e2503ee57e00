#pragma once

#include "solvers/common/BandMatrix.h"
#include "solvers/common/ElementStiffness.h"
#include "solvers/common/SolverModel.h"

#include <string>
#include <vector>

namespace quarnel::solvers {

// The global stiffness of one model: its element records, the band with the
// elements, supports and springs assembled, the retained equations and, after
// Factor, the eliminated band that solves every load case of the model.
//
// Equations are 0-based here: joint j (1-based) owns 3j-3, 3j-2, 3j-1 (U, V,
// PHI of a plane frame; PHI X, PHI Y, W of a grillage). Load vectors follow
// the solvers' sign convention K d = -b: b holds the fixed-end forces of the
// loaded elements and the negated joint loads.
class StiffnessSystem {
public:
    // Forms every element (SolverStop for an element that has no matrix) and
    // assembles the elements and the spring groups.
    explicit StiffnessSystem(const SolverModel& model);

    // Retains every equation whose assembled diagonal is exactly 0 (nothing
    // stiffens it: it is held at its prescribed value) and the equations of
    // `alsoRetained`, then eliminates. A zero or negative pivot of an equation
    // that is not retained (a mechanism) throws SolverStop naming its joint
    // and direction.
    void Factor(const std::vector<int>& alsoRetained, SolverConsole* console = nullptr);

    // Solves one load vector after Factor (BandReduceBack): `rhs` b in, the
    // displacements out; `prescribed` the values of the retained equations in,
    // their residual forces out.
    void Solve(std::vector<double>& rhs, std::vector<double>& prescribed,
               SolverConsole* console = nullptr) const;

    // The equations held for a zero diagonal that carry a load in b: the load
    // on them is not taken by the structure.
    std::vector<int> LoadedHeldEquations(const std::vector<double>& rhs) const;
    // One warning line (UTF-8) per loaded held equation, for the listing and
    // the console.
    std::vector<std::string> HeldLoadWarnings(const std::vector<double>& rhs) const;

    const std::vector<ElementRecord>& elements() const { return elements_; }
    const ElementRecord& Element(int e) const { return elements_.at(e - 1); }
    const BandMatrix& band() const { return band_; }
    const std::vector<bool>& retained() const { return retained_; }
    const std::vector<bool>& heldZero() const { return heldZero_; }
    // C1, C2, C3 of the spring group that names each joint last (0 where none).
    const std::vector<double>& supportStiffness() const { return supportStiffness_; }

private:
    bool frame_;
    std::vector<ElementRecord> elements_;
    BandMatrix band_;
    std::vector<double> supportStiffness_;
    std::vector<bool> retained_;
    std::vector<bool> heldZero_;
};

// "U", "V", "PHI" of a plane frame or "PHI X", "PHI Y", "W" of a grillage for
// the degree of freedom 0, 1, 2 of a joint.
const char* DirectionName(bool frame, int dof);

// "възел 12, направление PHI" for a 0-based equation.
std::string EquationName(bool frame, int equation);

} // namespace quarnel::solvers
