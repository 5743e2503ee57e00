#pragma once

// The loads that the base supports of one VNK put on the foundation slab.
//
// The foundation joints within the tolerance t of the VNK's plane are near
// it, each at u = (x − X0)·cos a + (y − Y0)·sin a along it (plan origin X0,
// Y0 and angle a of the VNK). A support at xJ of column width w captures the
// near joints with |δ| ≤ w/2 + t, δ = u − xJ. For a result case with the
// vertical force N (up positive on the VNK, so down on the foundation) and
// the moment M in the VNK's plane:
// - captured joints spread along δmin < δmax carry a linear line load
//   q(δ) = q0 + k·δ on every element between two captured joints, with
//   M′ = M − N·(δmin + δmax)/2, L = δmax − δmin, k = 12·M′/L³ and
//   q0 = N/L − k·(δmin + δmax)/2, so that q integrates to N over the strip
//   and its moment about the strip's middle is M′ (force per length);
// - captured joints all at one δ give the joint jc the load (−M′·sin a,
//   M′·cos a, N): moments about the global X and Y axes and the vertical
//   force, with M′ = M − N·δ.
// A support that captures no joint is reported and loads nothing.

#include "project/FoundationDocument.h"
#include "project/ProjectData.h"
#include "project/VLSSupportFile.h"

#include <vector>

namespace quarnel::project {

// Adds the load lines of the supports of VNK `number` (record `vnk`) to the
// result cases (entry k - 1 for case k, as many as the supports' loads).
void CaptureSupports(const FoundationDocument& foundation, const VlsRecord& vnk,
                     std::int32_t number, double tolerance,
                     const std::vector<VLSSupportFile::Support>& supports,
                     std::vector<FoundationCaseLoads>& cases);

} // namespace quarnel::project
