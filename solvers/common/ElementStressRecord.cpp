#include "solvers/common/ElementStressRecord.h"

#include "solvers/common/SolverStop.h"

#include <string>

namespace quarnel::solvers {

double ElementStressRecord::At(StressKind kind, bool normal, double m, double n, double q) const {
    const double axial = normal ? n / area : 0.0;
    switch (kind) {
    case StressKind::FibrePlus:
        return axial + m / wPlus;
    case StressKind::FibreMinus:
        return axial - m / wMinus;
    case StressKind::Shear:
        break;
    }
    return q / shearArea;
}

ElementStressRecord ElementStressRecordOf(const SolverModel& model, const SolverElement& element) {
    const SolverSection& s = model.Section(element.section);
    const char* fault = nullptr;
    if (s.centroid == 0)
        fault = "y = 0";
    else if (s.centroid == s.height)
        fault = "y = H";
    else if (model.IsFrame() && s.area == 0)
        fault = "A = 0";
    else if (s.shearArea == 0)
        fault = "Aq = 0";
    if (fault)
        throw SolverStop("***** Сечение " + std::to_string(element.section) + ": " + fault +
                         " - напреженията в елемент " + element.label +
                         " не могат да се изчислят!");
    return {s.inertia / s.centroid, s.inertia / (s.height - s.centroid), s.area, s.shearArea};
}

} // namespace quarnel::solvers
