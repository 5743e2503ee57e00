// The floor plates' support reactions distributed onto the VNK frames, per
// user case and per storey (the storey's plate, its reactions with the
// columns already taken out), in two passes over the VNK in turn.
//
// A reaction record lies in the plane of VNK v when its distance from the
// plane is below the tolerance; those records, in the order of their
// coordinate u along the VNK (equal u in file order), are v's candidates.
//
// Pass 1, line loads on the beams. For two consecutive candidates A, B the
// end shear VA of the plate's edge leaving A along the VNK and VB of the
// edge leaving B against it give q = |VA - VB| / L, L = u(B) - u(A), on
// every beam of the storey (both ends within a quarter of the storey's
// height of its level) whose clear span lies between u(A) and u(B), the
// tolerance beyond each; R3 of A and of B falls by the edge's share in it
// times the covered part of L: s VA and -s VB, s the sign of VA - VB, which
// is |VA| and |VB| where the shear changes sign along the edge, and nothing
// where it is constant (an edge without load of its own), so that the
// reactions lose exactly the line load. Where A or B has no such edge the
// pair gives no line load and R3 stays for pass 2.
//
// Pass 2, point loads on the joints. A candidate goes to the first joint J
// of the storey whose column (half its width, plus the tolerance) reaches
// it: J takes its R3 as a force and (u - X(J)) R3 + c R2 - s R1 as a moment
// (c, s the cosine and sine of the VNK's plan angle). A record that several
// VNK take (a support where walls meet) is split equally among them: each
// takes its share of R3 and of its eccentricity moment, and its own
// in-plane moment term c R2 - s R1 whole. A record no joint takes is
// reported, with its plate, case, storey, joint and R3, and is not applied.
//
// Units: lengths in the project's length unit, forces and moments in its
// force unit (and length); a force is positive as the reactions give it,
// downwards on the frame.
#pragma once

#include "project/FrameGeometry.h"
#include "project/PlateReactions.h"
#include "project/ProjectData.h"

#include <cstdint>
#include <vector>

namespace quarnel::project {

class VLSLoadDistribution {
public:
    // Over the project's storeys, levels and VNK placements.
    VLSLoadDistribution(const ProjectData& data, float tolerance);

    // Adds the loads of every user case and storey to the frames' cleared
    // accumulators (`frames` entry v - 1 for VNK v). `plates` holds per plate
    // 0 .. the plate count its reactions per case; a storey on plate 0 takes
    // nothing. Records no joint takes are reported through Global::Message.
    void Distribute(const std::vector<PlateCaseReactions>& plates,
                    std::vector<FrameGeometry>& frames) const;

private:
    struct Placement;
    struct Candidate;
    std::vector<Candidate> Candidates(const std::vector<PlateReaction>& records,
                                      const Placement& vnk) const;
    void LineLoads(std::int32_t storey, std::int32_t userCase, const Placement& vnk,
                   const std::vector<Candidate>& candidates, std::vector<PlateReaction>& records,
                   FrameGeometry& frame) const;
    void Storey(std::int32_t storey, std::int32_t userCase, std::vector<PlateReaction> records,
                std::vector<FrameGeometry>& frames) const;

    const ProjectData& data_;
    float tolerance_;
};

} // namespace quarnel::project
