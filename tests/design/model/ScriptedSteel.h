// The tests' steel check: every check records the inputs the run gave it,
// with the holes of the section, and then lets the test's script set the
// results (nothing is checked).
#pragma once

#include "design/engines/clsSteel.h"
#include "sections/clsSection.h"

#include <functional>
#include <vector>

class ScriptedSteel : public clsSteel {
public:
    explicit ScriptedSteel(quarnel::platform::Prompter& prompter) : clsSteel(prompter) {}

    struct Call {
        float L, LefY, LefZ, LefB, N, T, My, Mz, Qy, Qz, Ry, E, Gammac, b_rib, c_rib;
        uint8_t LoadPos;
        int32_t BendLoadType;
        std::vector<HoleRecord> holes; // the section's hole list
        double Ant;                    // the section's net area then, mm²
    };
    std::vector<Call> calls;
    // Sets the outputs of a check (all cleared first); called after it is recorded.
    std::function<void(ScriptedSteel& check)> script;

    void SteelCheck() override {
        calls.push_back({L, LefY, LefZ, LefB, N, T, My, Mz, Qy, Qz, Ry, E, Gammac, b_rib, c_rib,
                         LoadPos, BendLoadType, Section->Holes(), Section->Ant()});
        IsError = false;
        ErrMessage.clear();
        SigMax = TauXY = TauXZ = TauT = TauMax = SigRed = SigN = SigNMy = SigNMz = SigNMyCz =
            SigNMyMz = sigMy = minS = minT1 = minT2 = MaxBefT = maxHefS = 0;
        if (script) script(*this);
    }
};
