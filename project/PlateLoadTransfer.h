// The transfer of the floor plates' loads onto the columns and the VNK
// frames of a building project, after the user confirmed the plates'
// coefficients and the tolerance:
//   1. the plates named by the storeys (a number beyond the plate count
//      stops the transfer);
//   2. each plate's document p.dsH and listing p.psH read and its support
//      reactions written to p.lsH;
//   3. the named columns of each plate (p.nsH; a plate without it has none)
//      and its reactions times the plate's coefficient, the columns' own
//      taken out;
//   4. the column reactions file p.K, and the project's column count;
//   5. every VNK document p.dNN read; one that names an element the frame
//      does not have stops the transfer;
//   6. the reactions distributed onto the frames (VLSLoadDistribution);
//   7. each VNK's loads written into its document by the load writer.
// Every stop before step 7 leaves every VNK document as it was; progress
// goes to the message list.
#pragma once

#include "project/ColumnList.h"
#include "project/FrameGeometry.h"
#include "project/ProjectData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::project {

class PlateLoadTransfer {
public:
    // Writes the loads of VNK `vnk` (1 ..) into its document; false when it
    // failed (after its message), which ends the transfer.
    using LoadWriter = std::function<bool(std::int32_t vnk, const FrameGeometry& frame)>;

    // Over the project's data (its column count is set) and its writer.
    PlateLoadTransfer(ProjectData& data, LoadWriter writer);

    // The transfer with `tolerance`, the largest distance of a plate's joint
    // from a VNK's plane (length unit), and the project's plate
    // coefficients (0 counts as 1). True when it stopped on a fault; every
    // fault has had its message. A project whose storeys name no plate has
    // nothing to transfer, with its message, and is no fault.
    bool Run(float tolerance);

    // What the last run gathered: the columns and the loaded frames.
    const std::vector<ColumnEntry>& Columns() const { return columns_; }
    const std::vector<FrameGeometry>& Frames() const { return frames_; }

private:
    // The plates the storeys name, in ascending order; none after the
    // message of a storey naming a plate the project does not have.
    std::optional<std::vector<std::int32_t>> UsedPlates() const;
    bool WritePlateReactions(std::int32_t plate) const;
    void ReadPlates(const std::vector<std::int32_t>& plates);
    bool ReadFrames();
    bool Steps(float tolerance);

    ProjectData& data_;
    LoadWriter writer_;
    std::vector<ColumnEntry> columns_;
    std::vector<PlateCaseReactions> reactions_; // per plate 0 .. the plate count
    std::vector<FrameGeometry> frames_;
};

} // namespace quarnel::project
