// The records of the finite-element model held by clsFrame.
//
// Table conventions (every table and every list inside a record):
//   * A table is a std::vector whose element 0 is a spare row that is never
//     used; rows 1..n hold the records, so an empty table holds row 0 alone
//     and its row count is size() - 1 (see Rows()).
//   * A reference from one table to another is a row number; 0 means none.
//   * A list of row numbers inside a record (LongList) follows the same rule:
//     entries 1..n, entry 0 unused, an empty list is {0}. The few lists that
//     start at entry 0 say so in their comment.
//   * A property row carries Use, the number of references to it.
//
// Units: lengths are metres (feet in the kip, ft units set), forces kN (tf,
// kip), temperatures degrees C (F). Single precision as the document stores.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using LongList = std::vector<int32_t>; // entries 1..n, entry 0 unused
using SingleList = std::vector<float>; // entries 1..n, entry 0 unused

// Number of rows of a table or entries of a list (its upper bound).
template <class T> inline int32_t Rows(const std::vector<T>& table) {
    return table.empty() ? 0 : static_cast<int32_t>(table.size()) - 1;
}

// Grows a list by one entry at its end and stores the value there.
inline void AppendToArray(LongList& list, int32_t value) {
    if (list.empty()) list.push_back(0);
    list.push_back(value);
}

// Appends the items (entries 1..n) to the list and sorts the list ascending
// from entry 1.
void AddToSortedList(const LongList& items, LongList& list);

// Takes the first entry equal to value out of the list, its last entry taking
// its place; false when the list does not hold it.
bool RemoveFromList(LongList& list, int32_t value);

// A point of what is drawn along an element (diagram, design values or the
// deformed axis), in model co-ordinates.
struct DrawPoint {
    float X = 0, Y = 0; // model co-ordinates
    float Value = 0;    // the ordinate's value
    float Spare = 0;
};

struct ScreenPoint {
    int32_t X = 0, Y = 0; // whole pixels
};

// A point of a result diagram: position along the element and the value.
struct DiagramPoint {
    float Position = 0; // distance from end 1
    float Value = 0;
};

// One joint.
struct JointRecord {
    int32_t Id = 0;                            // the row number; not positive: skipped by SelectAll
    int32_t Use = 0;                           // element ends that name the joint; -1 while deleted
    std::string Name;                          // the joint's name, empty when it has none
    int32_t Support = 0;                       // SpringTable row: 0 free, 1..7 built-in, 8+ spring
    float X = 0, Y = 0;                        // co-ordinates, m (ft)
    float DefX = 0, DefY = 0, DefRotation = 0; // deformed position, scaled rotation
    // Per result row (entry 0 unused): plane frame U, V, rotation; grillage
    // rotation about X, rotation about Y, deflection W.
    std::vector<std::array<float, 3>> Displacements{1};
    int32_t ScreenX = 0, ScreenY = 0; // cached screen position, pixels
    LongList JLoads{0};               // JLoadTable rows acting on the joint
};

// Holes of one element end part: count, diameter, spacing.
struct HoleRow {
    // A typed or stored count as the row keeps it: rounded to the nearest
    // whole number (halves to even); a value that is not a number or does not
    // fit 32 bits gives 0, no holes.
    static int32_t CountOf(double value) {
        if (!std::isfinite(value)) return 0;
        const double whole = std::nearbyint(value);
        if (whole < std::numeric_limits<int32_t>::min() ||
            whole > std::numeric_limits<int32_t>::max())
            return 0;
        return static_cast<int32_t>(whole);
    }

    int32_t Count = 0;
    float Diameter = 0;
    float Spacing = 0;
};

// The working-condition factors of one combination: [0] the steel factor
// gamma c, [1]..[4] the RC factors gamma b, gamma bt, gamma s, gamma sc.
using WorkingFactors = std::array<float, 5>;

// One bar element.
struct ElementRecord {
    // Geometry and properties.
    int32_t Id = 0;             // the row number; -1 while marked by a search
    int32_t Use = 0;            // plate-area edges on which the element lies
    int32_t End1 = 0, End2 = 0; // JointTable rows of the ends
    float Length = 0;           // between the ends moved by the rigid zone, m (ft)
    float AxisAngle = 0;        // direction from end 1 to end 2, degrees [-90, 270)
    uint8_t Type1 = 3;          // 1 hinged both ends, 2 fixed End1 hinged End2, 3 fixed
    uint8_t SecType = 0;        // Section table: 0 TSectionTable, 1 SSections, 2 SectionTable
    int32_t Material = 0;       // MaterialTable row
    int32_t Section = 0;        // row of the table SecType names (library: its id)
    int32_t Offset = 0;         // OffsetTable row, 0 none
    float Winkler = 0;          // elastic-foundation constant under the element
    int32_t Beam = 0;           // BeamTable row, 0 none, -1 generated on a plate edge
    std::vector<DrawPoint> DeformedPoints{1};   // what is drawn along it, 1..n
    std::vector<ScreenPoint> DeformedScreen{1}; // the same in pixels, 1..n
    LongList PointLoads{0};                     // CLoadTable rows
    LongList DistLoads{0};                      // DLoadTable rows
    LongList TempLoads{0};                      // TLoadTable rows

    // Results.
    std::vector<DiagramPoint> DiagramM{1}, DiagramN{1}, DiagramQ{1};
    // End forces by result row (entry 0 unused), element end 0 and 1; in a
    // grillage N is the torsion moment.
    std::vector<std::array<float, 2>> EndM{1}, EndN{1}, EndQ{1};

    // Design data (member design). Lengths m (ft).
    float L = 0;      // design length of the member
    float LeffY = 0;  // buckling length in the plane of the frame
    float LeffZ = 0;  // buckling length out of the plane of the frame
    float LeffB = 0;  // length for lateral-torsional buckling (steel)
    // Working-condition factors by combination: GAMA[j][k] is factor k of
    // combination j (column 0 carries none); empty: the element has no table.
    std::vector<WorkingFactors> GAMA;
    int32_t Steel = 0;    // SteelTypes row of the steel grade, 0 no steel data yet
    uint8_t LoadPos = 0;  // loaded flange: 1 bottom, 2 top
    int32_t LoadType = 0; // bending load: 1 mid-span point, 2 quarter points, 3 distributed, 4 pure
    // Bolt holes: web end 1, web end 2, flange end 1, flange end 2.
    std::array<HoleRow, 4> Holes{};
    float RibBeam = 0;              // spacing of the transverse web stiffeners, 0 none
    float RibCol = 0;               // 0.5 with a longitudinal web stiffener, else 0
    std::array<float, 2> MaxRatio{}; // last steel check: largest ratio at end 1, end 2
    std::array<bool, 2> SteelFailed{}; // last steel check: some check failed at end 1, end 2
    int32_t Concrete = 0;           // ConcreteTypes row, 0 no RC data yet
    int32_t Bars = 0;               // SteelTypes row, longitudinal bars
    int32_t Hoops = 0;              // SteelTypes row, stirrups
    int16_t Symmetry = 0;           // symmetric reinforcement (0 or -1)
    float A1 = 0;                   // bottom edge to the bottom bars' centre
    float a2 = 0;                   // top edge to the top bars' centre
    float c = 0;                    // projection of the critical inclined crack, 0 not given
    uint8_t nw = 0;                 // stirrup legs
    int16_t Plate = 0;              // the element is a strip of a plate (0 or -1)
    // Last RC design: the largest reinforcement of each kind (1 bottom bars,
    // 2 top bars, 3 stirrups, 4 longitudinal torsion bars, 5 torsion
    // stirrups; 0 unused) at end 1 and end 2, and the engine error number of
    // the governing result of each (0 none; 7 and 9 are notes).
    std::array<std::array<float, 2>, 6> MaxReinforcement{};
    std::array<std::array<int32_t, 2>, 6> GoverningError{};
};

// A material.
struct MaterialRecord {
    float E = 0; // modulus of elasticity, kN/m2
    float N = 0; // Poisson's ratio
    float A = 0; // coefficient of thermal expansion, 1/degree
    float G = 0; // unit weight, kN/m3
    int32_t Use = 0;
};

// A support kind or a spring; -1 is a rigid restraint, any other value a
// spring constant. Plane frame: Kx, Ky translations, Km rotation; grillage:
// Kx, Ky rotations about X and Y, Km deflection Z. Kxy, Kxm, Kym: coupling.
struct SpringRecord {
    float Kx = 0, Ky = 0, Km = 0, Kxy = 0, Kxm = 0, Kym = 0;
    int32_t Use = 0;
};

// An arbitrary cross-section, shown as "G" and the row.
struct ArbitrarySectionRecord {
    float I = 0;  // moment of inertia, m4 (grillage: torsion in A)
    float A = 0;  // area, m2
    float Aq = 0; // shear area, m2
    float B = 0;  // width, m
    float H = 0;  // height, m
    float y = 0;  // distance of the centroid, m
    int32_t Use = 0;
};

// A regular reinforced-concrete T or rectangular section, shown as "R" and
// the row; a zero flange means none. Metres.
struct RcSectionRecord {
    float B = 0;            // web width
    float Bf1 = 0, Bf2 = 0; // flange widths
    float H = 0;            // height
    float Hf1 = 0, Hf2 = 0; // flange thicknesses
    int32_t Use = 0;
};

// Rigid end zones of an element, metres.
struct RigidZoneRecord {
    float DX1 = 0, DY1 = 0; // offset of end 1 from its joint
    float DX2 = 0, DY2 = 0; // offset of end 2 from its joint
    float A1 = 0, a2 = 0;   // rigid lengths at the two ends
    int32_t Use = 0;
};

// A plate area of a grillage or plate.
struct PlateAreaRecord {
    int16_t Selected = 0; // flag
    LongList Joints;      // the 3 or 4 corner joints, entries FROM 0
    SingleList Loads{0};  // area load of each load case 1..n, kN/m2
    int32_t Section = 0;  // AreaSectionTable row
};

// A plate thickness with its fill.
struct PlateThicknessRecord {
    float H = 0;                                            // thickness, m
    int32_t BrushStyle = 0, BrushColor = 0, BrushHatch = 0; // fill brush
    int32_t Hatch = 0;                                      // 0 solid, 1 hollow, 2..7 hatched
    int32_t Color = 0;                                      // RGB
    LongList Areas{0}; // areas of this thickness; its length is the Use
};

// A beam under plates.
struct PlateBeamRecord {
    float H = 0, B = 0;   // height, width, m
    int16_t Up = 0;       // position of the beam
    int32_t Color = 0;    // RGB
    LongList Elements{0}; // elements of this beam; its length is the Use
};

// A concrete, reinforcement or steel grade of the design.
struct DesignMaterialRecord {
    std::string Name;
    std::string Fabr;       // product form of a steel grade
    float E = 0;            // modulus
    float Rc = 0, Rt = 0;   // design strengths, compression and tension
    float Rcn = 0, Rtn = 0; // characteristic strengths
    float EpsU = 0;         // ultimate strain; the thickness T for a steel grade
    int32_t Use = 0;
};

// A storey link (Joints alone) or a group link of a building frame.
struct FloorLinkRecord {
    int32_t Number = 0; // group link: the other vertical structure
    float X = 0;
    LongList Joints{0}; // the joints tied
};
using GroupLinkRecord = FloorLinkRecord;

// A load row shared by every joint or element carrying the same load.
struct LoadRecord {
    int32_t Use = 0;      // list entries naming the row
    int32_t LoadCase = 0; // 1-based load case
    int32_t LoadType = 0; // direction code (temperature: 0)
    float Q1 = 0;         // value; distributed: at the start; temperature: bottom
    float Q2 = 0;         // distributed: at the end; temperature: top
    float A = 0;          // distance of the load (stretch start) from end 1, m
    float L = 0;          // length of the loaded stretch, 0 up to end 2, m
    bool Auto = false;    // made by the program (automatic load transfer)
};

// Support reaction rows read from the result listing.
struct ReactionRecord {
    int32_t Joint = 0;
    std::vector<std::array<float, 3>> Values{1}; // by result row
};

// A result row read from a result listing.
struct PostCaseRecord {
    std::string Name;
    int32_t Combination = 0; // 0 a load-case row, else the solver's combination number
    uint8_t Line = 0;        // building-frame combination rows: odd line 1, 3, 5 ... of the group
};

// Per joint: the elements ending there (or its neighbouring joints).
struct JointIndexRecord {
    int32_t Number = 0;
    int32_t Count = 0;
    LongList List{0}; // rows 1..Count
};

// A support symbol: polylines of Points cut into runs of Counts points.
struct SupportShape {
    std::vector<std::array<int32_t, 2>> Points; // x, y pairs, entries FROM 0
    LongList Counts;                            // entries FROM 0
};

// A step of the colour scale.
struct ColorStep {
    int32_t Color = 0; // RGB
    float Value = 0;
};
