// The tests' clsSteel: every check records its name (the column web check
// also the section's area) and then runs as in the program; the working
// values and the coefficient routines are open to the tests.
#pragma once

#include "design/engines/clsSteel.h"
#include "sections/clsSection.h"
#include "support/ScriptedPrompter.h"

#include <string>
#include <vector>

class RecordingSteel : public clsSteel {
public:
    explicit RecordingSteel(quarnel::platform::Prompter& prompter) : clsSteel(prompter) {}

    std::vector<std::string> log;      // the checks in the order they ran
    std::vector<double> webCheckAreas; // the section's A at each ColWebBuckling

    void Bending() override { Record("Bending"); clsSteel::Bending(); }
    void Compression() override { Record("Compression"); clsSteel::Compression(); }
    void ComprBendY() override { Record("ComprBendY"); clsSteel::ComprBendY(); }
    void ComprBendZ() override { Record("ComprBendZ"); clsSteel::ComprBendZ(); }
    void ComprBendYBuckZ() override { Record("ComprBendYBuckZ"); clsSteel::ComprBendYBuckZ(); }
    void ComprBendYZ() override { Record("ComprBendYZ"); clsSteel::ComprBendYZ(); }
    void BeamFlangeBuckling() override { Record("BeamFlangeBuckling"); clsSteel::BeamFlangeBuckling(); }
    void BeamWebBuckling() override { Record("BeamWebBuckling"); clsSteel::BeamWebBuckling(); }
    void ColFlangeBuckling() override { Record("ColFlangeBuckling"); clsSteel::ColFlangeBuckling(); }
    void ColWebBuckling() override {
        webCheckAreas.push_back(Section ? Section->A() : 0);
        Record("ColWebBuckling"); clsSteel::ColWebBuckling();
    }

    using clsSteel::BeamPhiB;
    using clsSteel::CoefficientC;
    using clsSteel::CoefficientC1;
    using clsSteel::CoefficientC2;
    using clsSteel::CoefficientCcr;
    using clsSteel::EtaOf;
    using clsSteel::Interpolate;
    using clsSteel::LocalStressLimit;
    using clsSteel::PhiE;
    using clsSteel::PhiOf;
    using clsSteel::TableLookup;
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
    using clsSteel::WebReduction;

    // A look-up run as a check runs it: the value, or 0 and the failure kept.
    float GuardedLookup(float x, float y, const std::string& path) {
        float value = 0;
        Checked([&] { value = TableLookup(x, y, path); });
        return value;
    }

private:
    void Record(const char* name) { log.emplace_back(name); }
};

// A steel of E 206 000 and Ry 240 MPa, a member of 3 m, checking the current
// row of `section`, its message boxes in `prompter`.
struct SteelFixture {
    quarnel::testing::ScriptedPrompter prompter;
    RecordingSteel steel{prompter};
    clsSection section;

    explicit SteelFixture(const char* shape, double H, double S, double B1, double T1, double b2 = 0,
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
