// The loads that the floor plates put on a VNK frame, written into its
// document as project loads (tagged " VL"), with the project's case names,
// case and combination counts and combination factors.
//
// The document D (p.dNN) is first copied whole to its backup B (p.bNN),
// which then holds the frame as it was before this transfer. The new
// document is composed from B in memory and put in place of D in one step
// (through a copy written whole beside it), so D is either the old frame or
// the new one, never half written.
//
// In every user case 1 .. nCases of the project:
// - the case name is the project's;
// - groups 1 (temperature) and 5 (point loads on elements) are kept;
// - groups 2 (joint loads), 3 and 4 (distributed loads) keep the loads
//   entered by hand (their value lines carry all their fields and no "VL")
//   with their numbers, and lose every " VL" load of an earlier transfer;
// - group 2 gets a load (0, force, moment) on every joint whose force or
//   moment does not print as 0.000 in its F10.3 field, group 4 a uniform load
//   on every element whose line load exceeds 0.001 in size;
// - a case the frame does not have gets the five groups with only the new
//   loads, and cases of the frame beyond nCases are dropped.
// The counts line keeps columns 1-30 and gets nCases and nCombos; the
// combination lines are the project's (E, W, T, then the user cases); the
// version line and everything after it stay as they were.
//
// Failure rules: any failure (a missing or malformed document, a load that
// is no finite number, a file that cannot be written) is reported with its
// error text through Global::Message and gives false; D is then as it was
// before the call.
#pragma once

#include "project/FrameGeometry.h"
#include "project/ProjectData.h"

namespace quarnel::project {

class VLSLoadWriter {
public:
    // Over the project's FileName, cases and combinations.
    explicit VLSLoadWriter(const ProjectData& data);

    // Rewrites the document of VNK `vnk` (1 ..) with the loads of `frame`
    // (its LoadCases the frame's own case count as read, its accumulators
    // sized by the user cases); true when the new document is in place.
    bool Write(int vnk, const FrameGeometry& frame) const;

private:
    const ProjectData& data_;
};

} // namespace quarnel::project
