#include "solvers/building/StoreySystemPhases.h"

#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/building/SeismicAnalysis.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/building/StoreyStiffnessCentres.h"

namespace quarnel::solvers::building {

void AddStoreySystemPhases(BuildingPhases& phases) {
    phases.assembleSystemStiffness = AssembleSystemStiffness;
    phases.stiffnessCentres = StoreyStiffnessCentres;
    phases.seismicAnalysis = SeismicAnalysis;
    phases.factoriseSystem = [](BuildingRun& run) {
        LdltSturm(run.ksys, run.model.diagaddr, run.model.ndof, run.listing);
    };
    phases.printStiffnessCentres = PrintStiffnessCentres;
}

} // namespace quarnel::solvers::building
