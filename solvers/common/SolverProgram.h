#pragma once

#include <string>
#include <vector>

namespace quarnel::solvers {

// What sets kif and zup apart: their capacities, texts and abilities. The
// shared routines take it as a parameter; solvers/frame and solvers/grillage
// give the two programs' values.
struct SolverProgram {
    // Console banner, each line written after 12 blanks.
    std::vector<std::string> banner;
    // Second program line of the listing header ("  Bepcия ...").
    std::string listingVersion;
    // Written to the console when the program stops.
    std::string stopText;

    long long workArraySize = 0; // WorkArraySize: values of the banded stiffness matrix
    int maxJoints = 0;
    int maxMaterials = 0;
    int maxSectionTypes = 0;
    int maxRigidZones = 0;
    int maxElements = 0;
    int maxLoadCases = 20; // the end-force slots kept for the combinations
    int maxCombinations = 127;

    bool solvesPlaneFrames = false; // kif: plane frames and building frames too
    bool severalModels = false;     // kif asks after each model for new data
    // Joint numbers of the displacement and reaction tables: kif 3 columns
    // from column 16, zup 4 columns from column 15.
    int jointFieldWidth = 3;
};

} // namespace quarnel::solvers
