#include "solvers/common/StiffnessSystem.h"

#include "solvers/common/GlobalAssembly.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers {

namespace {

std::vector<ElementRecord> FormElements(const SolverModel& model) {
    std::vector<ElementRecord> records;
    records.reserve(model.ElementCount());
    for (int e = 1; e <= model.ElementCount(); ++e)
        records.push_back(FormElement(model, e));
    return records;
}

} // namespace

StiffnessSystem::StiffnessSystem(const SolverModel& model)
    : frame_(model.IsFrame()), elements_(FormElements(model)),
      band_(model.EquationCount(), model.HalfBand()), retained_(model.EquationCount(), false),
      heldZero_(model.EquationCount(), false) {
    for (const ElementRecord& element : elements_)
        AssembleElementStiffness(band_, element);
    AssembleSupportsAndSprings(band_, supportStiffness_, model.springs);
}

void StiffnessSystem::Factor(const std::vector<int>& alsoRetained, SolverConsole* console) {
    for (int i = 0; i < band_.equations(); ++i) {
        heldZero_[i] = band_(i, i) == 0.0;
        retained_[i] = heldZero_[i];
    }
    for (int i : alsoRetained)
        retained_.at(i) = true;
    const std::optional<PivotFailure> failure = BandFactor(band_, retained_, console);
    if (failure)
        throw SolverStop(
            "***** Неустойчива система (механизъм): " + EquationName(frame_, failure->equation) +
            " - нулев или отрицателен главен елемент!");
}

void StiffnessSystem::Solve(std::vector<double>& rhs, std::vector<double>& prescribed,
                            SolverConsole* console) const {
    BandReduceBack(band_, rhs, prescribed, retained_, console);
}

std::vector<int> StiffnessSystem::LoadedHeldEquations(const std::vector<double>& rhs) const {
    std::vector<int> loaded;
    for (int i = 0; i < band_.equations(); ++i)
        if (heldZero_[i] && rhs[i] != 0.0) loaded.push_back(i);
    return loaded;
}

std::vector<std::string> StiffnessSystem::HeldLoadWarnings(const std::vector<double>& rhs) const {
    std::vector<std::string> warnings;
    for (int i : LoadedHeldEquations(rhs))
        warnings.push_back("Товарът в " + EquationName(frame_, i) +
                           " не се поема: направлението няма коравина.");
    return warnings;
}

std::string EquationName(bool frame, int equation) {
    return "възел " + std::to_string(equation / 3 + 1) + ", направление " +
           DirectionName(frame, equation % 3);
}

const char* DirectionName(bool frame, int dof) {
    static const char* const kFrame[3] = {"U", "V", "PHI"};
    static const char* const kGrillage[3] = {"PHI X", "PHI Y", "W"};
    return (frame ? kFrame : kGrillage)[dof];
}

} // namespace quarnel::solvers
