// The tests' clsSteel: the checks after the strength of the section replaced
// by stand-ins that record their order (and can stop the pass, ask for a web
// reduction or read a coefficient table), and a view of the private parts.
#pragma once

#include "design/engines/clsSteel.h"
#include "sections/clsSection.h"
#include "support/ScriptedPrompter.h"

#include <functional>
#include <string>
#include <vector>

class RecordingSteel : public clsSteel {
public:
    explicit RecordingSteel(quarnel::platform::Prompter& prompter) : clsSteel(prompter) {}

    std::vector<std::string> log;            // the stand-ins in the order they ran
    std::vector<double> webCheckAreas;       // the section's A at each ColWebBuckling
    bool stopAtCompression = false;          // slenderness beyond the limit
    bool slenderWeb = false;                 // ColWebBuckling asks for the reduction
    std::function<void(RecordingSteel&)> duringBending; // run inside Bending's guard

    void Bending() override {
        Record("Bending");
        if (duringBending) Checked([&] { duringBending(*this); });
    }
    void Compression() override {
        Record("Compression");
        if (stopAtCompression) {
            IsError = true;
            ErrMessage = "Стройност lambda y > 200";
        }
    }
    void ComprBendY() override { Record("ComprBendY"); }
    void ComprBendZ() override { Record("ComprBendZ"); }
    void ComprBendYBuckZ() override { Record("ComprBendYBuckZ"); }
    void ComprBendYZ() override { Record("ComprBendYZ"); }
    void BeamFlangeBuckling() override { Record("BeamFlangeBuckling"); }
    void BeamWebBuckling() override { Record("BeamWebBuckling"); }
    void ColFlangeBuckling() override { Record("ColFlangeBuckling"); }
    void ColWebBuckling() override {
        Record("ColWebBuckling");
        webCheckAreas.push_back(Section ? Section->A() : 0);
        if (slenderWeb) WebReduction = true;
    }

    // The protected table routines, for the stand-ins and the tests.
    using clsSteel::CoefficientC1;
    using clsSteel::CoefficientC2;
    using clsSteel::CoefficientCcr;
    using clsSteel::Interpolate;
    using clsSteel::LocalStressLimit;
    using clsSteel::TableLookup;

    // A look-up run as a check runs it: the value, or 0 and the failure kept.
    float GuardedLookup(float x, float y, const std::string& path) {
        float value = 0;
        Checked([&] { value = TableLookup(x, y, path); });
        return value;
    }

private:
    void Record(const char* name) { log.emplace_back(name); }
};

// The steel check with its member checks, the local stability of the plates
// left out, and a view of the working values and coefficients.
class MemberSteel : public clsSteel {
public:
    explicit MemberSteel(quarnel::platform::Prompter& prompter) : clsSteel(prompter) {}

    void BeamFlangeBuckling() override {}
    void BeamWebBuckling() override {}
    void ColFlangeBuckling() override {}
    void ColWebBuckling() override {}

    using clsSteel::BeamPhiB;
    using clsSteel::CoefficientC;
    using clsSteel::EtaOf;
    using clsSteel::PhiE;
    using clsSteel::PhiOf;
    using clsSteel::CValue;
    using clsSteel::LambdaBar;
    using clsSteel::LambdaBarY;
    using clsSteel::LambdaBarZ;
    using clsSteel::PhiB;
    using clsSteel::PhiEXY;
    using clsSteel::PhiEYValue;
    using clsSteel::PhiEZ;
    using clsSteel::PhiMin;
    using clsSteel::PhiY;
    using clsSteel::PhiZ;
    using clsSteel::Wc;
};

// A steel of E 206 000 and Ry 240 MPa, a member of 3 m, checking the current
// row of `section`, its message boxes in `prompter`.
template <class Steel> struct BasicSteelFixture {
    quarnel::testing::ScriptedPrompter prompter;
    Steel steel{prompter};
    clsSection section;

    explicit BasicSteelFixture(const char* shape, double H, double S, double B1, double T1, double b2 = 0,
                               double T2 = 0, double ri = 0) {
        section.Add();
        section.SetShape(shape);
        section.SetH(H);
        section.SetS(S);
        section.SetB1(B1);
        section.SetT1(T1);
        section.Setb2(b2);
        section.SetT2(T2);
        section.Setri(ri);
        section.Properties();
        steel.Section = &section;
        steel.E = 206000;
        steel.Ry = 240;
        steel.Gammac = 1;
        steel.L = 3000;
    }
};

using SteelFixture = BasicSteelFixture<RecordingSteel>;
using MemberFixture = BasicSteelFixture<MemberSteel>;
