// The links generator of a building project: the storey links and the
// group links written into every VNK frame document.
//
// For every link of the project's groups it finds where the two VNK meet in
// plan: where their axes cross, or, for parallel VNK, midway between their
// facing ends (each VNK's extent along its axis taken from the columns of
// its document, CheckVLSGeometry). In each frame the meeting point becomes
// a position along the frame, and the storey joint nearest to it is tied to
// the link on each storey from the first up, as many as the link's number
// of unknowns X. A link gets the same number of joints in both frames:
// where either frame has fewer storeys with storey joints, the project's X
// of the link drops to that number.
//
// Every frame is read and its storey joints found before any document is
// written, so a fault of the frame data (a VNK number of a link outside the
// project, a joint number outside the frame, a last storey above the
// project's storeys) ends the generator with every document as it was.
// Each document is then copied to its "b" backup, which keeps it as it was
// before this run, and replaced whole, in one step.
//
// Lengths in the project's length unit, plan angles in degrees
// counter-clockwise from the x axis.
#pragma once

#include "project/BuildingCommands.h"
#include "project/ProjectData.h"
#include "project/VLSOutlines.h"

#include <functional>
#include <string>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class LinksGenerator : public LinksCommands {
public:
    // What the generator does of the program around it.
    struct Hooks {
        // Closes the document window, with its question, so that no VNK
        // document is open while it is rewritten; false when it stays.
        std::function<bool()> ReleaseDocuments;
        // The links table of the current group shows the new X.
        std::function<void()> LinksChanged;
    };

    LinksGenerator(ProjectData& data, const VLSOutlines& outlines, platform::Prompter& prompter,
                   Hooks hooks);

    // Tolerance 0 asks for it; its size is the largest distance of a joint
    // from its storey's level. True when the generator failed: every
    // failure ends it with "Неуспешно генериране на връзки.".
    bool GenerateLinks(float tolerance) override;

    // The extent of VNK h along its axis, from the widths of its vertical
    // elements at their middles (rigid end offsets included); 0, 0 when the
    // document does not exist or has no vertical element. An element with
    // a joint, section or zone the document does not have is reported and
    // passed over.
    void CheckVLSGeometry(int h, float& min, float& max) const;

    // A link's meeting point in plan.
    struct Point {
        double X = 0, Y = 0;
    };
    // Where VNK a and b (1 ..) meet, with their extents along their axes.
    Point MeetingPoint(int a, int b, const std::vector<float>& min,
                       const std::vector<float>& max) const;

private:
    // The tolerance asked of the user; false when the user gave none.
    bool AskTolerance(float& tolerance) const;
    bool Run(float tolerance);

    ProjectData& data_;
    const VLSOutlines& outlines_;
    platform::Prompter& prompter_;
    Hooks hooks_;
};

} // namespace quarnel::project
