// Groups of frames for the tests: the frames' ".K" and ".V" files written
// from their numbers, the group records of the project file, and dense
// matrices for the independent answers.
#pragma once

#include "solvers/building/BuildingTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quarnel::solvers::building::testing {

using Dense = std::vector<std::vector<double>>; // [row-1][column-1]

Dense DenseZero(std::size_t rows, std::size_t columns);

// A frame of a group as kif's route 1 describes it, with its nr link
// unknowns in its own order:
//   - k: its packed condensed storey matrix (n storeys);
//   - g[u][t-1]: the displacement at unknown u for a unit displacement of
//     storey t with the others held; the ".K" file holds it as the link
//     vector of u (by reciprocity also minus the storey forces of a unit
//     value of u), the ".V" file as -g in its storey block;
//   - f: its flexibility at the unknowns, every storey held (dense, symmetric);
//   - held[s-1]: its storey forces under vertical-load state s, storeys held;
//   - v0[s-1]: the displacements at its unknowns under state s, storeys held.
struct GroupFrame {
    int n = 1;
    std::vector<double> k;
    std::vector<int> links; // its group links, ascending
    Dense g;
    Dense f;
    Dense held;
    Dense v0;

    int Unknowns() const { return static_cast<int>(g.size()); }
    // Its "house.kNN" and "house.vNN" files in the folder.
    void Write(const std::filesystem::path& folder, int vnk) const;
};

// The group records of the project file: the group line and one line per
// link in the columns mezor reads (3, 3, 10, 10, 10, 5), the explicit X
// lists after their links (20 fields of 3 a line).
struct LinkLine {
    LinkLine(int vnk1, int vnk2, double d1, double d2, double c, int lnx,
             std::vector<int> listed = {})
        : vnk1(vnk1), vnk2(vnk2), d1(d1), d2(d2), c(c), lnx(lnx), listed(std::move(listed)) {}
    int vnk1, vnk2;
    double d1, d2;
    double c; // -1: none
    int lnx;
    std::vector<int> listed;
};
std::string GroupText(int nvg, const std::vector<LinkLine>& links);

// An in-memory run whose frames' files live in a private folder.
struct GroupRun {
    explicit GroupRun(const std::vector<InMemoryRun::Storey>& storeys, std::string_view rest = {},
                      double emod = 1)
        : memory(storeys, rest) {
        memory.run.projectName = (folder.path() / "house.dvk").string();
        memory.run.model.emod = emod;
    }
    // Adds the frame as the next VNK.
    void AddFrame(double vx, double vy, double valpha, const GroupFrame& frame) {
        memory.AddFrame(vx, vy, valpha, frame.k);
        frame.Write(folder.path(), memory.run.model.nvnk);
    }
    BuildingRun& run() { return memory.run; }

    TemporaryFolder folder;
    InMemoryRun memory;
};

// x solved from the symmetric positive definite a x = b (LAPACK), and
// whether a is positive definite.
std::vector<double> SolveDense(Dense a, const std::vector<double>& b);
bool PositiveDefinite(Dense a);

} // namespace quarnel::solvers::building::testing
