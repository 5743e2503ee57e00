// clsSteel: the check of one steel cross-section under one set of design
// forces, after a limit-state steel code written in terms of the design
// strength Ry, the working-condition factor Gammac and the modulus E. A pure
// calculation object: the caller fills the public inputs, calls SteelCheck
// and reads the public outputs; the stresses are design stresses, never
// compared with a resistance here.
//
// The section is the current row of a steel section table (Section). The
// check reads its shape, dimensions, properties, net values and cuts, and a
// slender-web reduction writes the row's A, Iy (or, for a "T", every property
// through a lowered H); those hold until the row's Properties run again.
//
// Units: forces N, moments N·mm, lengths and section dimensions mm, stresses,
// strengths and moduli MPa. Signs: N > 0 is tension. A depth d is measured
// down from the top face (the flange B1, T1), a position w from the left
// edge; a point (w, d) carries N/Ant + My·(Cznt − d)/Iynt − Mz·(Cynt − w)/Iznt,
// so a positive My stretches the top face and a positive Mz compresses the
// left edge.
//
// Failures: invalid input and excessive slenderness set IsError with the
// reason in ErrMessage. A run-time failure inside a check (a call on the
// section, a coefficient table, a zero divisor the check guards) shows
// "<number>: <description>" in a plain message box through the prompter, and
// SteelCheck then ends with IsError set and that text in ErrMessage, so no
// output left by another element end or combination is reported. A missing
// or malformed table file is shown once until the file changes. Plain
// floating-point arithmetic raises nothing: a degenerate section gives
// infinite or undefined stresses.
//
// SteelCheck runs every check in its fixed order; each check can also run on
// its own with the working values the checks before it last left.
#pragma once

#include "platform/Prompter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class clsSection;

class clsSteel {
public:
    explicit clsSteel(quarnel::platform::Prompter& prompter);
    virtual ~clsSteel() = default;
    clsSteel(const clsSteel&) = delete;
    clsSteel& operator=(const clsSteel&) = delete;

    // ---- State --------------------------------------------------------------
    bool IsError = false;     // the check stopped (invalid input, slenderness, failure)
    std::string ErrMessage;   // the reason of the stop, or the note of a web reduction
    clsSection* Section = nullptr; // its current row is the section checked
    bool LocalBuckling = false;    // a slender web may be taken with effective zones only
    // ---- Forces ---------------------------------------------------------------
    float N = 0;  // axial force, N (tension positive)
    float My = 0; // moment about y, N·mm
    float Mz = 0; // moment about z, N·mm
    float T = 0;  // torsional moment, N·mm
    float Qy = 0; // shear force along y, N
    float Qz = 0; // shear force along z, N
    // ---- Member -----------------------------------------------------------------
    float L = 0;    // member length, mm
    float LefY = 0; // buckling length about y, mm
    float LefZ = 0; // buckling length about z, mm
    float LefB = 0; // length between lateral restraints of the compressed flange, mm; 0 none
    uint8_t LoadPos = 0;      // loaded flange of the bending check, 1 or 2
    int32_t BendLoadType = 0; // load type of the bending check
    // ---- Steel --------------------------------------------------------------------
    float Ry = 0;     // design strength, MPa
    float E = 0;      // modulus of elasticity, MPa
    float Gammac = 0; // working-condition factor; <= 0 is taken (and stored) as 1
    // ---- Holes and stiffeners ------------------------------------------------------
    int32_t nw = 0; // web holes, carried only
    float dw = 0;   // web hole diameter, mm
    float sw = 0;   // web hole pitch, mm
    int32_t nf = 0; // flange holes, carried only
    float df = 0;   // flange hole diameter, mm
    float SF = 0;   // flange hole pitch, mm
    float SigLoc = 0; // local stress under a concentrated load, MPa; 0 none
    float b_rib = 0;  // spacing of transverse web stiffeners, mm
    float c_rib = 0;  // stiffener factor of the web checks
    // ---- Outputs, MPa unless said -------------------------------------------------
    float SigMax = 0;   // largest normal stress at the corners examined
    float TauXY = 0;    // shear stress from Qy
    float TauXZ = 0;    // shear stress from Qz
    float TauT = 0;     // shear stress from torsion, with the sign of T
    float TauMax = 0;   // largest shear stress
    float SigRed = 0;   // reduced stress
    float SigN = 0;     // flexural buckling
    float SigNMy = 0;   // in-plane eccentric compression with My
    float SigNMz = 0;   // eccentric compression with Mz
    float SigNMyCz = 0; // out-of-plane check under N and My
    float SigNMyMz = 0; // biaxial eccentric compression
    float sigMy = 0;    // lateral-torsional buckling
    float minS = 0;     // least web thickness required, mm
    float minT1 = 0;    // least thickness of the top flange, mm
    float minT2 = 0;    // least thickness of the bottom flange, mm
    float MaxBefT = 0;  // limit ratio of flange outstand to thickness
    float maxHefS = 0;  // limit ratio of web depth to thickness

    // The decimal separator of the user's regional settings, used in the
    // numbers of the validation texts and of the web-reduction note.
    char DecimalSeparator = '.';
    // The folder of the coefficient tables: the program folder.
    std::string TableFolder;

    // The complete check.
    virtual void SteelCheck();
    // The strength of the section: SigMax, TauXY, TauXZ, TauT, TauMax, SigRed.
    void SectionCheck();
    // The checks that follow, in the order of a pass.
    virtual void Bending();         // lateral-torsional buckling: sigMy, Wc, PhiB
    virtual void Compression();     // flexural buckling: SigN; IsError beyond the slenderness limit
    virtual void ComprBendY();      // in-plane eccentric compression with My: SigNMy
    virtual void ComprBendZ();      // eccentric compression with Mz: SigNMz
    virtual void ComprBendYBuckZ(); // out-of-plane buckling under N and My: SigNMyCz
    virtual void ComprBendYZ();     // biaxial eccentric compression: SigNMyMz
    // Local stability of the plates: MaxBefT, minT1, minT2, maxHefS, minS.
    virtual void BeamFlangeBuckling();
    virtual void BeamWebBuckling();
    virtual void ColFlangeBuckling();
    virtual void ColWebBuckling(); // sets WebReduction for a slender web

protected:
    // Runs one check's body; a failure is shown and kept for SteelCheck.
    void Checked(const std::function<void()>& body);
    // The section table, raising "Object variable not set" when there is none.
    clsSection& Sec() const;

    // Working values passed between the checks of one pass.
    bool WebReduction = false;
    float Wc = 0, PhiB = 0;
    float LambdaBarY = 0, LambdaBarZ = 0, LambdaBar = 0;
    float PhiY = 0, PhiZ = 0, PhiMin = 0;
    float PhiEYValue = 0, PhiEZ = 0, PhiEXY = 0, CValue = 0;

    // The dimensions of the section checked in single precision, mm.
    struct Plates {
        std::string shape;
        float H, S, B1, T1, b2, T2, ri;
    };
    Plates PlatesOf(const clsSection& section) const;

    // ---- Lateral-torsional buckling -------------------------------------------
    float CompressedModulus(); // elastic modulus of the compressed fibre, mm³
    float BeamPhiB();          // φb; 0 for a shape without one
    // ---- Flexural buckling and eccentric compression -----------------------------
    float PhiOf(float lambdaBar);             // φ of central compression
    float PhiE(float lambdaBar, float mef);   // φe of "fie.txt"
    float PhiEY();                            // φe of the plane of My; 0 outside 0.1 ≤ m ≤ 20
    float EtaOf(uint8_t type, float ratio, float lambdaBar, float m); // shape coefficient η
    float CoefficientC();                     // out-of-plane coefficient c

    // ---- Coefficient tables ----------------------------------------------------
    // The two-way table of a file (see TableLookup in the source) at row
    // argument x and column argument y.
    float TableLookup(float x, float y, const std::string& path);
    // Piecewise-linear interpolation, held at the end points; 0 when the
    // lists differ in length.
    float Interpolate(float x, const std::vector<float>& xs, const std::vector<float>& ys);
    float CoefficientCcr(float delta);
    float CoefficientC2(float ratio);
    float CoefficientC1(float delta, float ratio);
    float LocalStressLimit(float delta, float ratio);

private:
    struct Table {
        std::vector<float> rows, columns; // ascending headings
        std::vector<float> values;        // row after row
    };
    // A table file as last read, with the file's state it belongs to.
    struct CachedTable {
        bool exists = false;
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        Table table;
        std::string failure; // set when the file could not be read; shown already
    };

    float SinglySymmetricPhiB(const clsSection& s, const Plates& p, float h);
    float ChannelFactor(const clsSection& s, float lambdaY) const;
    float CoefficientCmax(const clsSection& s, const Plates& p, int kind, float I1, float I2, float lambda) const;
    bool ValidateInput();
    bool Pass();       // one pass of the checks; false when the check must end
    bool ReduceWeb();  // false when the reduction cannot be made
    bool Failed();     // a check failed: IsError and ErrMessage set
    std::string NumberText(float value) const;
    void Show(const std::string& text);
    float ShearStressY(float y);
    float ShearStressZ(float z);
    float ShearStress(bool alongY, float at); // a failure gives 0
    static void RotatePoint(float& p, float& q, float cosa, float sina);
    const Table& TableOf(const std::string& path);
    static Table ReadTable(const std::string& path);

    quarnel::platform::Prompter& prompter_;
    std::string failure_; // the text of a failure in this call
    std::map<std::string, CachedTable> tables_;
};
