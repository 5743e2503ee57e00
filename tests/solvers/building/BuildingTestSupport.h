// Runs mezor in-process in a private folder and writes the frames' matrix
// files from their byte layout.
#pragma once

#include "solvers/SolverTestRun.h"
#include "solvers/building/BuildingPhases.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace quarnel::solvers::building::testing {

using quarnel::solvers::testing::ReadBytes;
using quarnel::solvers::testing::TemporaryFolder;
using quarnel::solvers::testing::WriteBytes;

// A ".K" file: the storey count (1 byte), the link unknowns (2 bytes,
// little-endian), the vertical-load states (1 byte), then every real as the 8
// bytes of its IEEE double, lowest byte first.
std::string VlsMatrixBytes(int storeys, int nx, int states, const std::vector<double>& reals);

// A ".V" file: the storey count (1 byte), the link unknowns (2 bytes), the
// link count and the link numbers (1 byte each), then the reals as above.
std::string VlsLinkBytes(int storeys, int nr, const std::vector<int>& links,
                         const std::vector<double>& reals);

// The packed storey matrix of a frame of n storeys with the terms 1, 2, 3 ...
std::vector<double> CountingMatrix(int n);

// The packed storey matrix of a shear frame whose storey i has the shear
// stiffness k[i-1]: K(i,i) = k(i) + k(i+1), K(i,i+1) = -k(i+1).
std::vector<double> ShearFrame(const std::vector<double>& k);

// The numbers of a listing line, separated by blanks; a word that is not a
// number is skipped.
std::vector<double> LineNumbers(const std::string& line);

// A fixture of tests/data/solvers/building.
std::string FixtureBytes(const std::string& name);

// The project text with its 1-based line `line` replaced (lines end in CR LF).
std::string WithLine(const std::string& project, int line, const std::string& text);

struct MezorResult {
    int status = 0;
    std::string console;
    std::string listing; // empty when none was written
};

// mezor run in `folder` (its working folder) with the arguments and the
// console input; the listing is read from `listing` in that folder.
MezorResult RunMezor(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                     const std::string& input = "", const std::string& listing = "",
                     const BuildingPhases& phases = BuildingPhases());

// Every phase of mezor's run.
BuildingPhases AllPhases();

// A folder holding the project `name` (bytes) and a ".K" file of `storeys`
// storeys for each of the VNK `frames`, named from the project name.
void WriteProject(const std::filesystem::path& folder, const std::string& name,
                  const std::string& bytes, const std::vector<int>& frames, int storeys,
                  int states = 0);

// The forces file of one frame as kif reads it: the kind NB, the forms NF
// and the static cases NVL one byte each; NF form angles when NB >= 4; then
// one block per building case present (the forms, the x and y wind when NB
// is 2, 3, 6 or 7, the temperature when NB is odd) and per static case, each
// of NS storey forces and NX link forces. Reals are 8 bytes, lowest first.
struct ForcesFile {
    int nb = -1, nf = -1, nvl = -1;
    std::vector<double> theta;
    std::vector<std::vector<double>> blocks; // the storey forces of every block
    std::vector<std::vector<double>> links;  // its link forces
    std::size_t unread = 0; // bytes after the last block
};
ForcesFile ReadForcesFile(const std::filesystem::path& file, int ns, int nx = 0);

// The storey loads that the storey forces b of the frames j (at [j-1], each
// {x, y, angle in degrees}) exert on the building: each projected with its
// frame's cos, sin and lever arm about the mass centres xm, ym, in the
// layout of the storey degrees of freedom.
std::vector<double> Projected(int nst, const std::vector<std::vector<double>>& b,
                              const std::vector<std::array<double, 3>>& frames,
                              const std::vector<double>& xm, const std::vector<double>& ym);

// A building run in memory, for the phases after the input: storeys with
// their mass centres and heights, then VNK added in order (walls first).
struct InMemoryRun {
    struct Storey {
        double xm = 0, ym = 0, hst = 3, q = 1, iq = 1, tst = 0;
    };
    // `rest` is what the project file holds after the model input.
    explicit InMemoryRun(const std::vector<Storey>& storeys, std::string_view rest = {});

    // A frame with its packed storey matrix.
    void AddFrame(double vx, double vy, double valpha, const std::vector<double>& packed);
    // A one-storey or taller wall with its section per storey.
    void AddWall(double vx, double vy, double valpha, const std::vector<double>& wi,
                 const std::vector<double>& wa);

    std::string Listing() { return listingBytes.str(); }

    std::istringstream in;
    std::ostringstream out, listingBytes;
    SolverConsole console{in, out};
    ListingWriter writer{listingBytes};
    FieldNotationWriter listing{writer};
    SolverDeck deck;
    BuildingRun run{console, listing, deck, "house.dvk"};
};

} // namespace quarnel::solvers::building::testing
