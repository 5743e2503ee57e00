#include "solvers/grillage/ZupProgram.h"

namespace quarnel::solvers {

SolverProgram ZupProgram() {
    SolverProgram program;
    program.banner = {
        "**********************************************************",
        "*                                                        *",
        "*                Пpoгpaмнa cиcтeмa QUARNEL               *",
        "*                                                        *",
        "*           Cтaтичecкo изcлeдвaнe нa гpeдocкapи          *",
        "*                                                        *",
        "*                Bepcия 6.01 - 1979..2008 г.             *",
        "*                                                        *",
        "**********************************************************",
    };
    program.listingVersion = "  Bepcия 6.00,  1979..2007 г.";
    program.stopText = "2008";
    program.workArraySize = 1500000;
    program.maxJoints = 2000;
    program.maxMaterials = 20;
    program.maxSectionTypes = 200;
    program.maxRigidZones = 50;
    program.maxElements = 4000;
    program.solvesPlaneFrames = false;
    program.severalModels = false;
    program.jointFieldWidth = 4;
    return program;
}

} // namespace quarnel::solvers
