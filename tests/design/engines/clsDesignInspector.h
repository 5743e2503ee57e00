// The tests' view of clsDesign's private working values and operations, and
// the beam most tests design.
#pragma once

#include "design/engines/clsDesign.h"

// 30 x 50 cm, bars 5 cm from either face (d = 45, zs = 40, B·d = 1350),
// concrete Rb 14.5, Rbt 1.05 MPa, bars Rs = Rsc = 365 MPa, tolerance 0.01,
// section values taken.
inline clsDesign Beam(float M = 0, float N = 0) {
    clsDesign design;
    design.B = 30;
    design.H = 50;
    design.A1 = 5;
    design.a2 = 5;
    design.Rb = 14.5f;
    design.Rbt = 1.05f;
    design.Rs = 365;
    design.Rsc = 365;
    design.Error = 0.01f;
    design.M = M;
    design.N = N;
    design.GetSecProps();
    return design;
}

class clsDesignInspector {
public:
    explicit clsDesignInspector(clsDesign& design) : d_(design) {}

    float SectionArea() const { return d_.SectionArea; }
    float WebArea() const { return d_.WebArea; }
    float BottomFlangeArea() const { return d_.BottomFlangeArea; }
    float TopFlangeArea() const { return d_.TopFlangeArea; }
    float CentroidHeight() const { return d_.CentroidHeight; }
    float EffectiveDepth() const { return d_.EffectiveDepth; }
    float WebEffectiveArea() const { return d_.WebEffectiveArea; }
    float MinRatio() const { return d_.MinRatio; }
    void SetMinRatio(float ratio) { d_.MinRatio = ratio; }
    int32_t BendingPasses() const { return d_.BendingPasses; }
    double LimitZoneRatio() const { return d_.LimitZoneRatio(); }
    double SteelStressAtDepth(double y) const { return d_.SteelStressAtDepth(y); }
    double CompressionZoneArea() const { return d_.CompressionZoneArea(); }
    double CompressionZoneMoment() const { return d_.CompressionZoneMoment(); }
    const clsDesign::CoefficientTable& PhiConcreteTable() const { return d_.PhiConcreteTable; }
    const clsDesign::CoefficientTable& PhiSteelTable() const { return d_.PhiSteelTable; }
    const clsDesign::CoefficientTable& PhiSteelSideTable() const { return d_.PhiSteelSideTable; }

    double MajorInertia() const { return d_.MajorInertia(); }
    double MinorInertia() const { return d_.MinorInertia(); }
    double MinRatioBySlenderness(double lambda) { return d_.MinRatioBySlenderness(lambda); }
    // eta of the bars s1, s2 with the column's working values.
    double SecondOrderFactor(double e0, double deltaE, double phiL, double I, double s1, double s2) {
        return d_.SecondOrderFactor({e0, deltaE, phiL, I}, s1, s2);
    }
    double OutOfPlaneBars(double Ast) { return d_.OutOfPlaneBars(Ast); }
    // Returns false when the part has no room for torsion reinforcement.
    bool TorsionPart(double Tp, double Qp, double b, double h, bool plate, float& stirrups, float& bars,
                     float& tau) {
        return d_.TorsionPart(Tp, Qp, b, h, plate, stirrups, bars, tau);
    }

    // The EN 1992-1-1 variant.
    double ConcreteStress(double eps) const { return d_.ConcreteStress(eps); }
    double SteelStress(double eps) const { return d_.SteelStress(eps); }
    double ConcreteForceEC(double ec, double es) { return d_.ConcreteForceEC(ec, es); }
    double InternalForceEC(double ec, double es) { return d_.InternalForceEC(ec, es); }
    bool StrainEquilibrium() { return d_.StrainEquilibrium(); }
    double EpsC() const { return d_.EpsC; }
    double EpsS() const { return d_.EpsS; }

    // Serviceability.
    double ReducedArea() const { return d_.ReducedArea(); }
    double ReducedCentroidHeight() const { return d_.ReducedCentroidHeight(); }
    double ReducedInertia() const { return d_.ReducedInertia(); }
    double PlasticModulus() const { return d_.PlasticModulus(); }
    double ShrinkageForce() const { return d_.ShrinkageForce(); }

    static double TorsionConstant(double b, double h) { return clsDesign::TorsionConstant(b, h); }
    static double StrutCotangent(double a, double b, double c) {
        return clsDesign::StrutCotangent(a, b, c);
    }
    void MirrorSection() { d_.MirrorSection(); }
    void CheckMaxReinforcement(double ratio) { d_.CheckMaxReinforcement(ratio); }

private:
    clsDesign& d_;
};
