// clsDesign: the reinforced-concrete design of one cross-section under one set
// of design forces. A pure calculation object: the caller fills the public
// input fields, calls a design operation and reads the public output fields.
// Each model owns one (clsFrame::Design), reused for every element end and
// load combination; nothing is reset between calls but what an operation
// writes, so a caller sets every input the operation reads.
//
// The section is a web B x H with an optional bottom flange (Bf1, Hf1) and an
// optional top flange (Bf2, Hf2); Bf1 and Bf2 are total widths, a missing
// flange has width and thickness 0.
//
// Units: lengths cm, areas cm², forces kN, moments (M, T) kN·m, strengths,
// stresses and moduli MPa, strains plain numbers; stirrup areas cm² per metre
// and leg; ratios (Mu1, Mu2, Muw...) percent. Inside the operations a moment
// is taken in kN·cm (x 100) and a stress in MPa times an area in cm² gives
// kN (x 0.1).
//
// The operations the model's design runs call are virtual, so that a test
// can stand a recording engine in for this one.
//
// Signs: depths (X, a2, d = H - A1) are measured down from the top face,
// heights (the centroid) up from the bottom face. A positive M compresses the
// top face and stretches the bottom bars As1. N > 0 is tension, N < 0
// compression. Steel stresses SigS1, SigS2 are positive in tension.
//
// Failures: a design failure is never thrown; it is written to ErrorNumber
// (1 to 13, texts from GetErrorDescriptions; 0 none; the caller clears it).
// The operations stop only for numbers 1 and 6 and for the guards of the
// bending design (number 2); otherwise they complete their results. An
// unexpected run-time failure is caught inside the operation and reported
// through Global::Message as "<number> : <description>"; the fields keep what
// was written before it. Plain floating-point arithmetic raises nothing.
#pragma once

#include "model/DesignEngine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class clsDesign : public DesignEngine {
public:
    // Error texts by number: [1] to [13]; [0] is unused and empty.
    using ErrorTextTable = std::array<std::string, 14>;

    clsDesign();

    // ---- Forces -------------------------------------------------------------
    float M = 0;    // bending moment, kN·m
    float N = 0;    // axial force, kN (bending replaces |N| < 0.001 by -0.001)
    float Q = 0;    // shear force, kN
    float T = 0;    // torsional moment, kN·m
    // ---- Concrete -----------------------------------------------------------
    float Eb = 0;    // modulus, MPa
    float Rb = 0;    // design compressive strength, MPa
    float Rbt = 0;   // design tensile strength, MPa
    float Rbn = 0;   // characteristic compressive strength, MPa
    float Rbtn = 0;  // characteristic tensile strength, MPa
    float EpsBu = 0; // ultimate compressive strain (positive)
    // ---- Longitudinal bars --------------------------------------------------
    float Es = 0;    // modulus, MPa
    float Rs = 0;    // design tensile strength, MPa
    float Rsc = 0;   // design compressive strength, MPa
    float Rsn = 0;   // characteristic strength, MPa (read by no operation)
    float Rscn = 0;  // characteristic compressive strength, MPa (read by no operation)
    float EpsSu = 0; // limit tensile strain
    // ---- Stirrups -----------------------------------------------------------
    float Esw = 0;  // modulus, MPa
    float Rsw = 0;  // design strength, MPa
    float Rswn = 0; // characteristic strength, MPa
    // ---- Section, cm ----------------------------------------------------------
    float B = 0;   // web width
    float H = 0;   // total depth
    float Bf1 = 0; // bottom flange width
    float Hf1 = 0; // bottom flange thickness
    float Bf2 = 0; // top flange width
    float Hf2 = 0; // top flange thickness
    float A1 = 0;  // axis of the bottom bars above the bottom face
    float a2 = 0;  // axis of the top bars below the top face
    float aw = 0;  // axis of the stirrups (torsion)
    bool Symmetry = false; // both layers designed for the same area
    float iniAs1 = 0;      // bottom bars already provided, cm² (never returned less)
    float iniAs2 = 0;      // top bars already provided, cm² (never returned less)
    // ---- Iteration ----------------------------------------------------------
    int32_t Iter = 0; // pass counter of the bending iteration, restarted every 20 passes
    float Error = 0;  // tolerance of the equilibrium iterations; widened by them
    // ---- Shear and torsion --------------------------------------------------
    float c = 0;      // largest projection of the inclined crack, cm; <= 0 no limit
    float nw = 0;     // stirrup legs; 0 means 2
    float As_s = 0;   // tension bars for the shear check, cm²
    double Tita = 0;  // strut angle, radians; 0 lets the shear design choose it
    double alfa = 0;  // stirrup angle, radians (pi/2 vertical)
    bool TwOn = false;  // the web takes torsion
    bool Tf1On = false; // the bottom flange takes torsion
    bool Tf2On = false; // the top flange takes torsion
    bool Plate = false; // the section is a strip of a plate
    // ---- Member ---------------------------------------------------------------
    float L = 0;    // member length, cm
    float LefX = 0; // buckling length in the plane of bending, cm; <= 0 none
    float LefY = 0; // buckling length out of the plane of bending, cm
    float KG = 0;   // share of the long-term load, 0 to 1
    bool Seizm = false; // seismic design situation
    float Fi8t0 = 0;    // creep coefficient
    // ---- Serviceability ------------------------------------------------------
    int32_t beamtype = 0; // support type of the deflection check
    std::string Type1;    // bar type
    float D1 = 0;         // bar diameter
    std::string Type2;    // second bar type (read by no operation)
    float D2 = 0;         // second bar diameter (read by no operation)
    float fib2_lt = 0;
    float ni_lt = 0;
    // ---- Results ----------------------------------------------------------------
    int32_t ErrorNumber = 0; // last failure found, 1 to 13; 0 none
    float X = 0;      // depth of the compression zone, cm
    float As1 = 0;    // bottom bars, cm²
    float As2 = 0;    // top bars, cm²
    float Mu1 = 0;    // As1 in percent of B·d
    float Mu2 = 0;    // As2 in percent of B·d
    float SigS1 = 0;  // stress of the bottom bars at the design state, MPa
    float SigS2 = 0;  // stress of the top bars at the design state, MPa
    float Asw = 0;    // stirrups, cm² per metre and leg
    float Muw = 0;    // stirrup ratio, percent
    float Muw_max = 0; // largest useful stirrup ratio, percent
    float Muw_min = 0; // smallest stirrup ratio, percent
    float s_max = 0;  // largest stirrup spacing, cm
    float Qmax = 0;   // shear resistance of the compressed concrete, kN
    float Qbmin = 0;  // shear resistance of the concrete alone, kN
    float Aswt = 0;   // closed stirrups of the web for torsion, cm² per metre and leg
    float Asf1 = 0;   // closed stirrups of the bottom flange for torsion
    float Asf2 = 0;   // closed stirrups of the top flange for torsion
    float Astotw = 0; // total longitudinal bars of the web, cm²
    float Astotf1 = 0; // total longitudinal bars of the bottom flange, cm²
    float Astotf2 = 0; // total longitudinal bars of the top flange, cm²
    float Tauw = 0;   // torsion shear stress of the web, MPa
    float Tauf1 = 0;  // torsion shear stress of the bottom flange, MPa
    float Tauf2 = 0;  // torsion shear stress of the top flange, MPa
    float MaxQT = 0;  // largest utilisation of the crushing limit, torsion with shear
    float MinQT = 0;  // largest utilisation of the concrete-only limit, torsion with shear
    float M_crc = 0;  // moment of crack formation
    float ShrCreep = 0;

    // ---- Operations -------------------------------------------------------------
    // A copy of the error texts, [1] to [13].
    ErrorTextTable GetErrorDescriptions() const;
    // The derived section values; run after every change of B, H, Bf1, Hf1,
    // Bf2, Hf2 or A1, before a design operation.
    virtual void GetSecProps();
    // When none of TwOn, Tf1On, Tf2On is set: sets the flag of the part with
    // the largest torsion constant (ties: the web, then the top flange).
    virtual void GetTorProps();
    // Bending with axial force: MNDesign, then at most 3 % of B·d in a layer
    // (ErrorNumber 4). A section of no area: ErrorNumber 1, nothing designed.
    virtual void SectionDesign();
    // Bending with axial force: As1, As2 for M and N (see clsDesignBending.cpp).
    void MNDesign();
    // A compressed member of a plane frame: bending with the accidental and
    // the second-order eccentricity, buckling out of the plane of bending and
    // the most reinforcement (see clsDesignColumn.cpp).
    virtual void ColumnDesign();
    // Stirrups for the shear Q with the axial force N (see clsDesignShear.cpp).
    virtual void QDesign();
    // Closed stirrups and longitudinal bars for the torsional moment T with
    // the shear Q, after the bending design of the same forces (it reads X;
    // see clsDesignTorsion.cpp).
    virtual void TDesign();

    // ---- The EN 1992-1-1 variant (clsDesignBendingEC.cpp, clsDesignColumnEC.cpp)
    // Also read: EpsBu, EpsSu (both above 0), Es, Rbn (fck), Fi8t0, KG.
    // Bending with axial force: MNDesign_EC, then at most 4 % of B·d in a
    // layer (ErrorNumber 4); for N >= 0 the least layer is 0.13 % of B·d.
    void SectionDesign_EC();
    // Bending with axial force by strain compatibility: As1, As2 for M and N.
    void MNDesign_EC();
    // A compressed member of a plane frame with the nominal-stiffness
    // second-order moment; ErrorNumber 1, 2, 4 or 13.
    void ColumnDesign_EC();
    // The M-N interaction diagram of the section with its present bars:
    // 71 points, moments Mu in kN·cm, forces Nu in kN (tension positive).
    // Returns 70, or 0 after a failure (reported).
    int GetMuNuChart(std::vector<double>& Mu, std::vector<double>& Nu);

    // ---- Shear and torsion, EN 1992-1-1 variant (clsDesignShearEC.cpp,
    // clsDesignTorsionEC.cpp). Rb is fcd, Rbn fck, Rbt fctd, Rs fyd, Rsw
    // fywd, Rswn fywk; Tita is theta, alfa the stirrup angle alpha.
    // Stirrups by the variable strut inclination: Asw, Muw, Muw_min,
    // Muw_max, s_max, Qbmin = VRd,c, Qmax = VRd,max; Tita 0 chooses the
    // flattest strut that does not crush, any other Tita is kept within
    // cot theta 1 ... 2.5. Raises As_s to what the added tension force needs
    // (ErrorNumber 11 with its text naming the area). ErrorNumber 5, 6, 7, 11.
    void QDesign_EC();
    // Torsion with shear of each part as a thin-walled closed section, the
    // parts shared as in TDesign; run QDesign_EC first (it reads Qmax and
    // Qbmin). ErrorNumber 8, 9, 10, 11.
    void TDesign_EC();

    // ---- Serviceability with the bars iniAs1, iniAs2 (clsDesignServiceability.cpp)
    // Moments here, M and m, are in kN·cm. Also read: Eb, Es, Rbt, Rbn, Rbtn,
    // L, KG, beamtype, Type1 ("N" selects its factors), D1 (mm), fib2_lt,
    // ni_lt, ShrCreep; the section values of GetSecProps must be current.
    // The crack width under M, mm; 0 when the section does not crack. Writes
    // M_crc, the moment of crack formation, and Mu1 (a fraction here).
    float Crack();
    // The curvature 1/r under the moment m, 1/cm.
    double Deflection(double m);
    // The deflection of the member of length L under the largest moment M,
    // cm: beamtype 1 a simply supported beam, -1 a cantilever; 0 for any
    // other beamtype or for L 0. Leaves X at the last station, L.
    float Deformation();

    // Stress states the bending design has evaluated since creation: the
    // measure of a design's work.
    int64_t StressStateCount() const { return StressStates; }

private:
    friend class clsDesignInspector; // the tests' view of the working values

    // A table of buckling coefficients (below).
    using CoefficientTable = std::array<std::array<float, 2>, 8>;

    // The solid rectangle's torsion constant of the sides b and h, cm⁴.
    static double TorsionConstant(double b, double h);
    static double Tanh(double x);
    // Turns the section upside down (flanges, covers, provided bars, flange
    // areas and the effective depth); twice gives the section back.
    void MirrorSection();
    // ErrorNumber 4 when a layer exceeds ratio·B·d.
    void CheckMaxReinforcement(double ratio);
    // The centroid of the gross section (SectionArea above 0).
    double GrossCentroidHeight() const;

    // ---- Bending with axial force (clsDesignBending.cpp) ------------------
    bool DesignBending();
    void DesignSection(bool (clsDesign::*bending)(), float tensionMinRatio, double maxRatio);
    bool CanDesignBending();
    // The start both bending designs share: nothing designed yet, the checks
    // of CanDesignBending, a hogging moment designed on the section turned
    // upside down (`hogging` tells), the gross centroid. False when the
    // design stopped.
    bool StartBendingDesign(bool& hogging);
    bool BalanceBars(double Mcm, double xiR);
    double Omega() const;
    double UltimateSteelStress() const;
    double LimitZoneRatio() const;
    double SteelStressAtDepth(double y) const;
    double CompressionZoneArea() const;
    double CompressionZoneMoment() const;
    void StressState();
    double InternalForce();
    bool ZoneDepthByBisection();
    bool ForceConverged(double Ni) const;
    bool MomentConverged(double Mi) const;
    double DesignStress(double sigma) const;
    bool NextBendingPass();
    void FinishBars(double AsMin);
    void RestoreHogging();

    // ---- The EN 1992-1-1 variant (clsDesignBendingEC.cpp) -------------------
    // Strains are negative in compression. A strain plane is (ec, es): the
    // strain of the top face and the strain at the depth d of As1; the strain
    // at depth y is ec - (ec - es)·y/d. In a stress state of this variant
    // SteelForce1 and SteelForce2 are positive in tension and ConcreteForce
    // is negative in compression, kN.
    bool DesignBendingEC();
    bool CanUseStrainLimits() const;
    double ConcreteStress(double eps) const;
    double SteelStress(double eps) const;
    double StrainAtDepth(double ec, double es, double y) const;
    double ZoneDepthFromStrains(double ec, double es) const;
    double ZoneIntegral(double ec, double es, bool moment);
    double ConcreteForceEC(double ec, double es);
    double ConcreteMomentEC(double ec, double es);
    void StressStateEC(double ec, double es);
    double InternalForceEC(double ec, double es);
    double InternalMomentEC(double ec, double es);
    double SectionMomentEC(double Sc) const;
    double PivotRatio() const;
    bool StrainEquilibrium();
    double EpsC = 0; // strain plane found by StrainEquilibrium: top face
    double EpsS = 0; // and the bottom bars

    // ---- Columns (clsDesignColumn.cpp) ----------------------------------------
    // The working values of one column design that every trial reads.
    struct SlenderColumn {
        double e0;     // first-order eccentricity with the accidental one, cm
        double deltaE; // relative eccentricity e0/H, not below its least value
        double phiL;   // long-term factor 1 + KG
        double I;      // second moment of area of the gross section, cm⁴
    };
    // The second-order search of a variant: eta of the bars s1 (bottom) and
    // s2 (top), cm²; the bending design; the eccentricity e0 it amplifies, cm.
    struct SecondOrder {
        std::function<double(double s1, double s2)> eta;
        bool (clsDesign::*bending)();
        double e0;
    };
    // How the second-order search ended: with bars that carry the column;
    // with the largest bars, which do not; or at a bending design's guard.
    enum class SearchEnd { Settled, BeyondMost, Stopped };
    bool StartColumn();
    void DesignColumn();
    double MajorInertia() const;
    double MinorInertia() const;
    double MinRatioBySlenderness(double lambda);
    double SecondOrderFactor(const SlenderColumn& column, double s1, double s2) const;
    double BarInertia(double s1, double s2) const;
    double AmplificationFactor(double Ncr) const;
    SearchEnd SearchSecondOrder(const SecondOrder& column, double AsMin, double AsMax, double& eta);
    double OutOfPlaneBars(double Ast);
    static double LongTermTableLookup(double& p, float& q, const CoefficientTable& table);
    static double TableRow(const CoefficientTable& table, int i, double q);

    // ---- Columns, EN 1992-1-1 variant (clsDesignColumnEC.cpp) --------------
    void DesignColumnEC();
    double SecondOrderFactorEC(double EIc, double s1, double s2) const;

    // ---- Shear and torsion (clsDesignShear.cpp, clsDesignTorsion.cpp) --------
    double AxialForceFactor(double concreteShear) const;
    double ShearStirrups(double Qa, double Mb) const;
    bool TorsionPart(double Tp, double Qp, double b, double h, bool plate, float& stirrups,
                     float& bars, float& tau);
    // The design of one part of moment Tp (kN·cm) and shear Qp (kN) into its
    // stirrups, bars and shear stress; false drops the part from the sharing.
    using TorsionPartDesign = bool (clsDesign::*)(double Tp, double Qp, double b, double h,
                                                  bool plate, float& stirrups, float& bars,
                                                  float& tau);
    void ShareTorsion(TorsionPartDesign design);

    // ---- Shear and torsion, EN 1992-1-1 variant -------------------------------
    double ConcreteCompression() const;   // sigma_cp, MPa, compression positive
    double StrutCompressionFactor() const; // alpha_cw
    double StrutStrengthFactor() const;    // nu_1
    static double StrutCotangent(double a, double b, double c);
    static double Cotangent(double angle);
    void DesignShearEC();
    bool TorsionPartEC(double Tp, double Qp, double b, double h, bool plate, float& stirrups,
                       float& bars, float& tau);

    // ---- Serviceability (clsDesignServiceability.cpp) -------------------------
    // The compressed flange of a cracked section: the top flange, else the
    // top bars standing for one 2·a2 thick, else none.
    struct CompressedFlange {
        double width, thickness; // cm
    };
    // The cracked section under a moment.
    struct CrackedZone {
        double mu;   // iniAs1/(B·d)
        double Ms;   // moment about the bottom bars, kN·cm
        double es;   // its eccentricity |Ms/N|, cm; 0 without N
        double phiF; // the compressed overhangs and top bars against B·d
        double xi;   // relative depth of the compression zone
        double z;    // lever arm, cm
    };
    double ModularRatio() const;
    CompressedFlange CompressionFlange() const;
    double ReducedArea() const;
    double ReducedCentroidHeight() const;
    double ReducedInertia() const;
    double ReducedModulus() const;
    double ShrinkageForce() const;
    double PlasticBalance(double x) const;
    double PlasticNeutralAxis() const;
    double PlasticModulus() const;
    bool CrackFormation(double& Mr, double& Mrp, double& Mcrc) const;
    CrackedZone CrackedSection(double m, double nu, bool curvature) const;
    double CrackWidth(double m, double nu, double phiL);
    double CrackedCurvature(double m, double nu, double psiL) const;
    double UncrackedCurvature(double m) const;
    double SectionCurvature(double m) const;

    // ---- Derived section values (GetSecProps) --------------------------------
    float WebArea = 0;           // B·H, cm²
    float BottomFlangeArea = 0;  // (Bf1 - B)·Hf1, cm²
    float TopFlangeArea = 0;     // (Bf2 - B)·Hf2, cm²
    float SectionArea = 0;       // gross area, cm²
    float CentroidHeight = 0;    // centroid above the bottom face, cm
    float EffectiveDepth = 0;    // d = H - A1, cm
    float WebEffectiveArea = 0;  // B·d, cm²
    float MinRatio = 0.0005f;    // least area of one layer, fraction of B·d
    // ---- Last stress state -------------------------------------------------
    // In a stress state SteelForce1 (As1) is positive in tension, SteelForce2
    // (As2) and ConcreteForce positive in compression, kN.
    float ConcreteForce = 0, SteelForce1 = 0, SteelForce2 = 0;
    float CompressionArea = 0;   // net area of the compression zone, cm²
    float ForceTolerance = 0;    // kN
    float MomentTolerance = 0;   // kN·cm
    int32_t BendingPasses = 0;   // passes of the last bending iteration
    int64_t StressStates = 0;    // stress states evaluated since creation

    // Buckling coefficients by row i (l0/b = 6 + 2i) and column j (long-term
    // share of the load 0 or 1).
    CoefficientTable PhiConcreteTable;
    CoefficientTable PhiSteelTable;
    CoefficientTable PhiSteelSideTable;
    ErrorTextTable ErrorTexts;
};

// Makes every model created from now on own a clsDesign (the program does
// this at start-up).
void InstallRcDesign();
