// One VNK frame document as the links generator rewrites it: its joints
// and elements read from the document's lines, the storey joints of each
// storey it reaches, and the document composed again with new storey and
// group links, every other line as it was.
//
// The storey of a joint is the storey whose level lies within the
// tolerance of the joint's height (the storey sought by halving the range
// of storeys between the foundation and the frame's last storey); joints at
// the foundation level and at no storey's level have none. A joint with a
// storey is a storey joint when it ends at least one element no flatter
// than 45 degrees. Where the frame-model generator stored the members of
// this VNK and the VNK has none on the plate of that storey, the joint goes
// to the storey below, else to the one above, when the VNK has members on
// that storey's plate and its level lies within the tolerance.
//
// Lengths in the project's length unit: x along the frame, y the height.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::project {

class VLSLinksRewrite {
public:
    // What the rewrite needs of the project.
    struct Storeys {
        std::vector<float> Levels;        // 0..NStoreys: the foundation, then each storey
        std::vector<std::int32_t> Plates; // 0..NStoreys: the plate of each storey (0 unused)
        float Tolerance = 0;              // largest distance of a joint from its storey
    };
    // Whether the VNK has members on a plate; empty when no members of the
    // VNK were stored in this run.
    using PlateMembers = std::function<bool(std::int32_t plate)>;

    enum class Fault {
        None,
        JointNumber, // an element ends at a joint the document does not have
        LastStorey,  // the VNK's last storey lies above the project's storeys
    };

    struct GroupLink {
        std::int32_t Number = 0; // the link's number within its group
        float Position = 0;      // along the frame
        std::vector<std::int32_t> Joints;
    };

    // Takes the document's lines apart: the joints, the section depths, the
    // rigid zones, the elements, the old links. A file that ends early
    // raises 62.
    void Parse(std::string_view bytes);
    // The extent of the frame along its axis: from the middle of every
    // vertical element (its rigid end offsets included) half its section
    // depth either way; 0, 0 without a vertical element. An element naming
    // a joint, section or zone the document does not have is reported
    // (VNK `vnk`) and passed over.
    void Extent(int vnk, float& min, float& max) const;
    // The storey joints of a VNK reaching storey `last`; a fault of the
    // frame is the result.
    Fault FindStoreyJoints(std::int32_t last, const Storeys& storeys, const PlateMembers& members);

    // The storey joints of storey s (1 .. last), in joint order.
    const std::vector<std::int32_t>& StoreyJoints(std::int32_t storey) const;
    // From storey 1 up, the storey joint of each storey nearest to the
    // position p along the frame (of equal distances the later joint), until
    // `count` joints are found; a storey without storey joints gives none.
    std::vector<std::int32_t> NearestJoints(float position, std::int32_t count) const;

    // The document's bytes with the storey links and these group links.
    std::string Compose(const std::vector<GroupLink>& links) const;

private:
    struct Joint {
        float X = 0, Y = 0;
        std::vector<std::int32_t> Neighbours; // the other ends of its elements
    };
    struct Element {
        std::int32_t Start = 0, End = 0, Section = 0, Zone = 0;
    };
    struct Zone {
        float Offset1 = 0, Offset2 = 0;
    };
    const std::string& Line(std::size_t index) const;
    // The storey of a height: 0 for the foundation and for no storey.
    std::int32_t StoreyOf(float y, const Storeys& storeys) const;
    bool EndsSteepElement(const Joint& joint) const;
    // The storey after the move for a storey whose plate has no members.
    std::int32_t MovedStorey(std::int32_t storey, const Storeys& storeys,
                             const PlateMembers& members) const;

    std::vector<std::string> lines_;
    std::vector<Joint> joints_; // joint k at k - 1, and so the others
    std::vector<float> depths_; // of every section, regular RC ones first
    std::vector<Zone> zones_;
    std::vector<Element> elements_;
    std::vector<std::vector<std::int32_t>> storeyJoints_; // 0..last
    std::int32_t last_ = 0;
    std::size_t ewt_ = 0;  // the line "EWT"
    std::size_t tail_ = 0; // the line "$" after the old links
};

} // namespace quarnel::project
