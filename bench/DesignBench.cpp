// Timing of a whole-model reinforced-concrete design run through clsDesign,
// called as the member-design run calls it, with fixed inputs:
//   (a) the grillage of 41 x 50 joints (4,009 elements) of the drawing
//       benchmark, 8 combinations, both ends: SectionDesign, QDesign and
//       TDesign, each after clearing ErrorNumber;
//   (b) 4,000 plane-frame elements, half of them columns, 8 combinations,
//       both ends: ColumnDesign and QDesign, the columns' axial forces up
//       to half the squash load and their eccentricities up to the depth.
// The forces come from a generator of fixed seed. The program prints, for
// each run, the time (the best of five), the designs per second and the
// median and largest count of stress-state evaluations per design (one
// design: one element end under one combination), with the error numbers
// met and the status lines the design wrote.
#include "design/engines/clsDesign.h"
#include "model/Global.h"
#include "model/MessageSink.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCombinations = 8;
constexpr int kEnds = 2;
constexpr int kRepetitions = 5;

// Counts the status lines instead of printing them.
class CountingSink final : public quarnel::MessageSink {
public:
    void InsertLine(const std::string&) override { ++lines; }
    void ClearList() override {}
    void RevealList() override {}
    void ErrorBox(const std::string&) override { ++lines; }
    void PlainBox(const std::string&) override { ++lines; }
    long lines = 0;
};

// Uniform numbers in [lo, hi) from a generator of fixed seed; the mapping is
// written out so that every standard library gives the same sequence.
class Forces {
public:
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (engine_() >> 5) * 0x1.0p-27; }

private:
    std::mt19937 engine_{20261217};
};

// A section of the model, cm: web B x H, top flange Bf2 x Hf2.
struct Section {
    float B, H, Bf2, Hf2;
};

// The materials of one combination, MPa: concrete of design strength
// 14.5 / 1.05 and bars 365, stirrups 290, times the combination's working
// factor.
void SetStrengths(clsDesign& design, double factor) {
    design.Rb = static_cast<float>(14.5 * factor);
    design.Rbt = static_cast<float>(1.05 * factor);
    design.Rs = design.Rsc = 365;
    design.Rsw = 290;
}

void SetSection(clsDesign& design, const Section& s) {
    design.B = s.B;
    design.H = s.H;
    design.Bf1 = design.Hf1 = 0;
    design.Bf2 = s.Bf2;
    design.Hf2 = s.Hf2;
    design.A1 = design.a2 = 4;
    design.aw = (design.A1 + design.a2) / 2;
    design.nw = 2;
    design.TwOn = design.Tf1On = design.Tf2On = false;
    design.Eb = 30000;
    design.Es = 200000;
    design.Esw = 210000;
}

// One element end under one combination.
struct Load {
    float M, N, Q, T;
    float factor;
};

struct Element {
    Section section;
    float length; // cm; the buckling lengths of a column
    bool column;
    std::vector<Load> loads; // kCombinations x kEnds
};

std::vector<Element> Grillage() {
    Forces forces;
    const Section sections[] = {{30, 50, 0, 0}, {30, 60, 100, 12}, {25, 40, 0, 0}};
    std::vector<Element> elements;
    const int count = 40 * 50 + 41 * 49; // along the rows and along the columns: 4,009
    for (int i = 0; i < count; ++i) {
        Element e{sections[i % 3], 100, false, {}};
        for (int k = 0; k < kCombinations * kEnds; ++k)
            e.loads.push_back({static_cast<float>(forces.Uniform(-300, 300)), 0,
                               static_cast<float>(forces.Uniform(-250, 250)),
                               static_cast<float>(forces.Uniform(-20, 20)),
                               static_cast<float>(forces.Uniform(0.85, 1.0))});
        elements.push_back(std::move(e));
    }
    return elements;
}

std::vector<Element> Frame() {
    Forces forces;
    const Section beam{30, 60, 0, 0}, column{40, 40, 0, 0};
    std::vector<Element> elements;
    for (int i = 0; i < 4000; ++i) {
        const bool isColumn = i % 2 == 0;
        Element e{isColumn ? column : beam, static_cast<float>(isColumn ? forces.Uniform(300, 600) : 600),
                  isColumn, {}};
        const double squash = 0.1 * 14.5 * e.section.B * e.section.H; // kN
        for (int k = 0; k < kCombinations * kEnds; ++k) {
            Load load{};
            if (isColumn) {
                load.N = static_cast<float>(-forces.Uniform(0.02, 0.5) * squash);
                load.M = static_cast<float>(-load.N * forces.Uniform(-1, 1) * e.section.H / 100);
            } else {
                load.N = static_cast<float>(forces.Uniform(-0.001, 0.001) * squash);
                load.M = static_cast<float>(forces.Uniform(-350, 350));
            }
            load.Q = static_cast<float>(forces.Uniform(-250, 250));
            load.factor = static_cast<float>(forces.Uniform(0.85, 1.0));
            e.loads.push_back(load);
        }
        elements.push_back(std::move(e));
    }
    return elements;
}

struct Outcome {
    double seconds = 0;
    long statusLines = 0;        // of the design, in the run
    std::vector<int64_t> states; // per design
    std::map<int, long> errors;  // error number -> designs that met it
};

// One design run over the model, as the member-design run calls the engine.
Outcome Run(const std::vector<Element>& elements, bool grillage) {
    CountingSink sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    clsDesign design;
    design.KG = 0.8f;
    Outcome outcome;
    outcome.states.reserve(elements.size() * kCombinations * kEnds);
    const auto start = std::chrono::steady_clock::now();
    for (const Element& e : elements) {
        SetSection(design, e.section);
        design.Plate = false;
        design.Symmetry = e.column;
        design.GetSecProps();
        if (grillage) {
            design.GetTorProps();
        } else {
            design.L = design.LefX = design.LefY = e.column ? e.length : 0;
        }
        for (const Load& load : e.loads) {
            SetStrengths(design, load.factor);
            design.M = load.M;
            design.N = grillage ? 0 : load.N;
            design.T = grillage ? load.T : 0;
            design.Q = load.Q;
            design.Error = 0.01f;
            design.Symmetry = e.column;
            const int64_t before = design.StressStateCount();
            int errors[3] = {};
            design.ErrorNumber = 0;
            if (grillage)
                design.SectionDesign();
            else
                design.ColumnDesign();
            errors[0] = design.ErrorNumber;
            design.ErrorNumber = 0;
            design.QDesign();
            errors[1] = design.ErrorNumber;
            if (grillage) {
                design.ErrorNumber = 0;
                design.TDesign();
                errors[2] = design.ErrorNumber;
            }
            outcome.states.push_back(design.StressStateCount() - before);
            for (const int n : errors)
                if (n != 0) ++outcome.errors[n];
        }
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.statusLines = sink.lines;
    return outcome;
}

void Report(const char* name, const std::vector<Element>& elements, bool grillage, double target) {
    Outcome best;
    for (int r = 0; r < kRepetitions; ++r) {
        Outcome outcome = Run(elements, grillage);
        if (r == 0 || outcome.seconds < best.seconds) best = std::move(outcome);
    }
    std::vector<int64_t> states = best.states;
    std::nth_element(states.begin(), states.begin() + states.size() / 2, states.end());
    const int64_t median = states[states.size() / 2];
    const int64_t largest = *std::max_element(states.begin(), states.end());
    std::printf("%s: %zu designs in %.3f s (target %.1f s), %.0f designs/s; stress states per "
                "design: median %lld, largest %lld\n",
                name, best.states.size(), best.seconds, target, best.states.size() / best.seconds,
                static_cast<long long>(median), static_cast<long long>(largest));
    std::printf("  error numbers met (designs):");
    for (const auto& [number, count] : best.errors) std::printf(" %d: %ld", number, count);
    std::printf("; status lines: %ld\n", best.statusLines);
}

} // namespace

int main() {
    Report("(a) grillage 41 x 50, 4,009 elements", Grillage(), true, 0.2);
    Report("(b) frame, 4,000 elements, half columns", Frame(), false, 0.5);
    return 0;
}
