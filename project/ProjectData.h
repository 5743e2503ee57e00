// The data of one building project, as the project window holds them for as
// long as the project is open: titles and units, counts and switches, the
// earthquake parameters, the storeys, the vertical load-bearing structures
// (VNK), their groups with links, the wind, the load cases and combinations.
//
// Every array runs from index 0 to its count and is used from index 1; entry
// 0 is never read. Lengths are in the project's length unit, forces in its
// force unit, angles in degrees, temperatures in its temperature unit.
//
// A default-constructed ProjectData holds the values of a newly created
// project window, before any project is read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::project {

struct StoreyRecord {
    float Height = 0;       // storey height
    float Q = 0;            // storey weight
    float IQ = 0;           // weighted inertia moment of the storey
    float XM = 0, YM = 0;   // mass centre
    std::int32_t Plate = 0; // floor-plate type of the storey, 1..NPlates; 0 none
    float Temperature = 0;  // temperature load of the storey
};

struct VlsRecord {
    std::int32_t LastStorey = 0; // the highest storey the VNK reaches
    float X = 0, Y = 0;          // plan position of the VNK's origin
    float Angle = 0;             // plan angle, degrees
    float B = 0, L = 0;          // width and length of a straight shear wall
};

struct LinkRecord {
    std::int32_t VLS1 = 0, VLS2 = 0; // the two VNK the link ties
    float C = 0;                     // spring constant of the link
    std::int32_t NX = 0;             // number of unknowns X of the link
};

struct GroupRecord {
    std::int32_t VLSCount = 0;              // distinct VNK named by the links
    std::int32_t LinkCount = 0;             // links 1..LinkCount
    std::vector<LinkRecord> Links{LinkRecord{}}; // 0..LinkCount
};

// The number of distinct VNK the group's links 1..LinkCount name; numbers
// outside 1..nvls (an empty cell reads 0) are not counted.
std::int32_t CountGroupVLS(const GroupRecord& group, std::int32_t nvls);

// The storey's wind forces: along X (Fx, Fy, Mz), then along Y.
struct WindRecord {
    float XFx = 0, YFx = 0, XMz = 0, XFy = 0, YFy = 0, YMz = 0;
};

class ProjectData {
public:
    ProjectData();

    // ---- Titles and units ----
    std::string Obect, Podobect, Shifur, Zadacha, Data, KTK;
    std::int32_t Units = 1; // 1 kN, m; 2 tf, m; 3 kip, ft
    std::array<std::string, 4> ForceUnits{"", "kN", "tf", "kip"};
    std::array<std::string, 4> LengthUnits{"", "m", "m", "ft"};
    std::array<std::string, 4> TemperatureUnits{"", "deg", "deg", "deg"};

    // ---- Counts and switches ----
    std::int32_t NStoreys = 0, NVLS = 0, NGroups = 0, NPlates = 0, NColumns = 0;
    bool Foundation = false;
    float Level = 0; // foundation level
    bool EarthquakeOn = false, WindOn = false, TemperatureOn = false;

    // ---- Earthquake ----
    float SeismicC = 0, SeismicR = 0, SeismicKc = 0;
    std::int32_t SeismicOption = 0; // kept for the building solver, never shown
    std::int32_t Modes = 0;         // number of eigen forms
    float Damping = 0;              // correction of the forces from rotation
    float Beta0 = 0, BetaMin = 0, BetaMax = 0, T1 = 0;
    float SpectrumA = 0, SpectrumN = 0, SpectrumC = 0;

    // ---- The VNK material, as the three texts the Floors page shows ----
    std::string ElasticityText = " 27500000"; // modulus of elasticity
    std::string PoissonText = " 0.20";        // Poisson's ratio
    std::string ExpansionText = "0.0000120";  // coefficient of thermal expansion

    // ---- Records ----
    std::vector<StoreyRecord> Storeys{StoreyRecord{}}; // 0..NStoreys
    std::vector<VlsRecord> VLS{VlsRecord{}};           // 0..NVLS
    std::vector<GroupRecord> Groups{GroupRecord{}};    // 0..NGroups
    std::vector<WindRecord> Wind{WindRecord{}};        // 0..NStoreys while W is on
    // 0..NCases: 1 "E", 2 "W", 3 "T", then each user case as its name, a Tab
    // and its self-weight coefficient as typed.
    std::vector<std::string> Cases;
    // [case 0..NCases][combination 0..NCombos]: the factor of case j in
    // combination i stands at [j][i].
    std::vector<std::vector<float>> Combos;
    // 0..NPlates: the correction of the vertical load of each plate type.
    std::vector<float> PlateFactors;

    // ---- State ----
    std::string FileName; // kUnnamed while a new project has no name; empty when none
    static constexpr const char* kUnnamed = "Document";
    // True when the project has a file name of its own (neither none nor kUnnamed).
    bool Named() const { return !FileName.empty() && FileName != kUnnamed; }
    bool Saved = true;    // no change since the last open, creation or save
    bool CasesChanged = false; // E, W, T, the cases or the combinations changed

    // NCases and NCombos, the upper bounds of Cases and of Combos' second index.
    std::int32_t CaseCount() const;
    std::int32_t ComboCount() const;

    // Resizes PlateFactors to 0..plates: the factors present stay, every
    // added plate gets 1.
    void ResizePlateFactors(std::int32_t plates);

    // ---- The queries of the main window ----
    // The largest Height among the storeys on the plate (negative heights
    // count as 0); 0 when no storey has that plate.
    float GetStoreyHeight(std::int32_t plate) const;
    // Hands Cases, then Combos, to the frame's model; nothing without one.
    void GetLoadCasesCombos(clsFrame* frame) const;
    // X, Y and Angle of VNK i; 0 when i lies outside 1..NVLS.
    float GetXVLS(std::int32_t i) const;
    float GetYVLS(std::int32_t i) const;
    float GetAngleVLS(std::int32_t i) const;

private:
    const VlsRecord* Vls(std::int32_t i) const;
};

} // namespace quarnel::project
