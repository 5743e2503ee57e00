#pragma once

#include <string>

namespace quarnel::solvers {

class ListingWriter;
class SolverConsole;
class StiffnessSystem;
struct SolverModel;
struct StoreysAndGroupLinks;

// Route 1 of a frame of a building project: the frame condensed to one
// horizontal degree of freedom per storey, written for the building solver
// and for the frame's own route 2.
//
// Runs on the stiffness system eliminated once with the horizontal equation
// of every storey joint retained; each storey case, group-link case and load
// case is one reduction and back-substitution on it.
//
// Units and signs: those of the deck and of the solvers (K d = -b; joint j
// owns U along +x, V along +y, PHI clockwise). With d the displacements of a
// solution, the vertical displacement of joint a carried to the line X of
// group-link entry m is w_m(a) = V(a) - (X - x(a))·PHI(a), and the entry's
// value is v(m) = w_m(P) - w_m(J) for its joint J and the joint P before it
// in its link (w = 0 for the first joint of a link). The force of a storey is
// the sum of the forces that hold its joints' horizontal equations at their
// prescribed values.
//
// Files (named from the deck by SolverCompanionName with "S", "K", "V"):
// - "S" (VlsStateFile), per storey record: storey (8-bit), joint count
//   (8-bit), the equations 3j-2 (16-bit each), the share of each joint in the
//   storey's force under the storey's unit displacement (reals adding to 1);
// - "K" (VlsMatrixFile): NS = the top storey (8-bit), NGJ = the group-link
//   entries (16-bit), NLC (8-bit); the NS × NS storey stiffness packed by
//   columns, column k holding rows k, k-1, ..., 1; G(m, s) = v(m) under the
//   unit displacement of storey s, m after m; per load case the forces of
//   storeys 1..NS with every storey held;
// - "V" (VlsLinkFile), only with group links: NS (8-bit), NGJ (16-bit), the
//   link count (8-bit), the link numbers (8-bit each); -G(m, s), s after s;
//   for each entry m the values v(m), v(m-1), ..., v(1) under the unit load
//   pair of entry m (a downward unit force on its joint's link line, the
//   opposite one on the previous joint's) with every storey held; per load
//   case v(1..NGJ) with every storey held.
// Integers little-endian two's complement, reals little-endian IEEE doubles,
// nothing between the items. Each file is written whole under a temporary
// name and takes its name when all three are complete; the listing and the
// console then name the matrix files.
//
// A storey with joints whose force under its own unit displacement is 0 has
// no shares and stops the run with a "*****" message naming it; so does a
// failed allocation of the working storage.
// The letter of the "S" file, which route 2 reads back.
inline constexpr char kVlsStateLetter = 'S';

void WriteVlsFrameFiles(const SolverModel& model, const StiffnessSystem& system,
                        const StoreysAndGroupLinks& data, SolverConsole& console,
                        ListingWriter& listing);

// Removes the "S", "K" and "V" files of the deck `inputName`, so that files
// of an earlier run never pass for those of this one.
void RemoveVlsFrameFiles(const std::string& inputName);

} // namespace quarnel::solvers
