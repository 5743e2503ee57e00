// Timing of the automatic mesh of a large floor plan, a grillage document:
// an L-shaped plate 60 m x 36 m less its 24 m x 18 m corner (1,728 m2 of
// plate) with two openings, 40 columns on the 6 m grid, beams along the
// outline and a core of four walls round a 6 m x 6 m lift shaft. At the
// element sizes 1, 0.5 and 0.25 m the program prints, best of the
// repetitions, the generator alone (clsMesher::Mesh of the whole plan) and
// the whole MESH without its question and drawing: the generator, then the
// model built from its arrays (MeshTransfer: joints, areas, elements, beam
// rows and loads, supports, the grillage elements along the area edges, the
// automatic plate sections and loads, the purge and the renumbering). The
// last columns split the model's share into its two heaviest calls, timed
// again on their own on the same model: the renumbering for a narrow band
// (OptimiseMeshStart and OptimiseMeshEnd) and the automatic sections and
// loads. The time per joint is the whole MESH over the joints it ends with.
// MESH S is timed beside it: the same plan moved 60 m along X, meshed with
// every object selected and joined to the model of the first at its
// coincident joints (along x = 60 m, where the two L's meet for 18 m), the
// time per joint over the joints the joined model ends with.
// Sizes given as arguments (in metres) are timed instead of the three.
#include "mesher/MeshTransfer.h"
#include "mesher/clsMesher.h"
#include "model/Global.h"
#include "model/MessageSink.h"
#include "model/clsFrame.h"
#include "platform/HeapSettings.h"
#include "platform/Prompter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using quarnel::mesher::MeshArrays;
using quarnel::mesher::MeshTransfer;
using quarnel::mesher::MeshTransferOptions;

// The plan asks nothing; a question would be a fault of the benchmark.
class NoQuestions final : public quarnel::platform::Prompter {
public:
    Answer Ask(const std::string&, const std::string&, Buttons) override { return Answer::Cancel; }
    void Inform(const std::string&, const std::string&) override {}
    void Warn(const std::string&, const std::string&) override {}
    void ShowError(const std::string&) override {}
    std::optional<std::string> Input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFileName(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> SaveFileName(const FileDialog&) override { return std::nullopt; }
    std::optional<std::int32_t> ChooseColour(std::int32_t, const std::string&) override {
        return std::nullopt;
    }
};

// Keeps the error lines (whose text, after the list's "n - ", begins with
// the error number) of the generator and the model; the progress lines are
// dropped.
class ErrorLines final : public quarnel::MessageSink {
public:
    void InsertLine(const std::string& line) override {
        const std::size_t text = line.find(" - ");
        const char first = text == std::string::npos ? '\0' : line[text + 3];
        if (first >= '1' && first <= '9') errors.push_back(line);
    }
    void ClearList() override {}
    void RevealList() override {}
    void ErrorBox(const std::string& text) override { errors.push_back(text); }
    void PlainBox(const std::string& text) override { errors.push_back(text); }
    std::vector<std::string> errors;
};

// The layer without a view, its plan moved by `shift` metres along X.
class Plan final : public quarnel::mesher::clsMesher {
public:
    Plan(quarnel::platform::Prompter& prompter, float shift = 0)
        : clsMesher(prompter), shift_(shift) {
        Build();
    }
    void Viewer(quarnel::view::clsView&) override {}

private:
    using Corners = std::vector<std::pair<float, float>>;
    void ClosedPlate(const Corners& corners, float thickness) {
        const std::int32_t row =
            AddPlate(shift_ + corners[0].first, corners[0].second, thickness);
        for (std::size_t i = 1; i < corners.size(); ++i)
            AddPointToElement(row, shift_ + corners[i].first, corners[i].second, 0);
        CloseElement(row);
    }
    void Build() {
        SetCases({"", "g\t1.1", "p\t0"});
        SetCombos({{0, 0}, {0, 1}, {0, 1}});
        SetSectionCount(2);
        AddSection(1, 0.3f, 0.6f, 0); // the edge beams
        AddSection(2, 0.4f, 0.4f, 2); // the columns
        // The L: counter-clockwise from the origin, the corner 36..60 x
        // 18..36 cut away.
        const Corners outline{{0, 0}, {60, 0}, {60, 18}, {36, 18}, {36, 36}, {0, 36}};
        ClosedPlate(outline, 0.2f);
        // Two openings (even-odd: inside the L they are holes).
        ClosedPlate({{14, 8}, {20, 8}, {20, 11}, {14, 11}}, 0.2f);
        ClosedPlate({{44, 6}, {47, 6}, {47, 12}, {44, 12}}, 0.2f);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const auto [x1, y1] = outline[i];
            const auto [x2, y2] = outline[(i + 1) % outline.size()];
            const std::int32_t beam = AddBeam(shift_ + x1, y1, shift_ + x2, y2, 0, 1);
            SelectElementRow(beam, true);
            SetQ(-12, 2, true);
            SelectElementRow(beam, false);
        }
        // The core round the shaft 18..24 x 24..30.
        const float left = shift_ + 18, right = shift_ + 24;
        AddWall(left, 24, right, 24, 0, 0.25f);
        AddWall(right, 24, right, 30, 0, 0.25f);
        AddWall(right, 30, left, 30, 0, 0.25f);
        AddWall(left, 30, left, 24, 0, 0.25f);
        // Columns on the 6 m grid inside the L, off the core, labelled
        // 1, 2, ... until there are 40.
        std::int32_t label = 0;
        for (int j = 0; j <= 6 && label < 40; ++j)
            for (int i = 0; i <= 10 && label < 40; ++i) {
                const float x = 6.f * i, y = 6.f * j;
                const bool inL = y <= 18 || x <= 36;
                const bool inCore = x >= 18 && x <= 24 && y >= 24 && y <= 30;
                if (inL && !inCore) AddColumn(shift_ + x, y, ++label, 2);
            }
        for (std::int32_t row = 1; row <= ElementCount(); ++row)
            SelectElementRow(row, false);
    }

    float shift_;
};

// The width of the plan along X: MESH S's plan stands beside the first.
constexpr float kPlanWidth = 60;

constexpr int kRepetitions = 5;

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(int repetitions, const std::function<double()>& run) {
    double best = 1e30;
    for (int k = 0; k < repetitions; ++k)
        best = std::min(best, run());
    return best;
}

struct Outcome {
    double generator = 0, whole = 0, renumbering = 0, sections = 0, joined = 0;
    std::size_t nodes = 0;
    std::int32_t joints = 0, elements = 0, areas = 0, joinedJoints = 0;
};

// The whole MESH of the plan into `frame` (MESH S: added to its model).
void MeshInto(clsFrame& frame, Plan& plan, float size, bool addToModel, std::mt19937& engine) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    MeshTransferOptions options;
    options.Size = size;
    options.AddToModel = addToModel;
    plan.SelectAll(true);
    MeshArrays mesh;
    plan.Mesh(size, mesh, 0);
    plan.SelectAll(false);
    MeshTransfer(frame, plan, [&] { return uniform(engine); }).BuildModel(mesh, options);
}

Outcome Run(float size) {
    NoQuestions prompter;
    Outcome outcome;
    // The generator's and the whole command's times, each on a plan of its own
    // as the command meets it.
    outcome.generator = Best(kRepetitions, [&] {
        Plan plan(prompter);
        plan.SelectAll(true);
        MeshArrays mesh;
        const double seconds = Seconds([&] { plan.Mesh(size, mesh, 0); });
        outcome.nodes = mesh.NodeX.size() - 1;
        return seconds;
    });
    // A new document each time: the model is built into an empty one.
    std::unique_ptr<clsFrame> model;
    outcome.whole = Best(kRepetitions, [&] {
        Plan plan(prompter);
        model = std::make_unique<clsFrame>();
        model->SetStructureType(2);
        std::mt19937 engine(20261217);
        return Seconds([&] { MeshInto(*model, plan, size, false, engine); });
    });
    // MESH S of the plan beside it, joined to a model of the first as MESH
    // leaves it (made anew each time, not timed).
    outcome.joined = Best(kRepetitions, [&] {
        Plan first(prompter), beside(prompter, kPlanWidth);
        clsFrame frame;
        frame.SetStructureType(2);
        std::mt19937 engine(20261217);
        MeshInto(frame, first, size, false, engine);
        const double seconds = Seconds([&] { MeshInto(frame, beside, size, true, engine); });
        outcome.joinedJoints = frame.JointCount();
        return seconds;
    });
    clsFrame& frame = *model;
    outcome.joints = frame.JointCount();
    outcome.elements = frame.ElementCount();
    outcome.areas = frame.AreaCount();
    outcome.renumbering = Best(kRepetitions, [&] {
        return Seconds([&] {
            LongList profile;
            frame.OptimiseMeshStart(profile);
            frame.OptimiseMeshEnd(profile, 0, true, true);
        });
    });
    outcome.sections = Best(kRepetitions, [&] {
        return Seconds([&] { frame.AutoLoadsSections(0.05f); });
    });
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    // The heap as the program sets it: MESH is timed as the program runs it.
    quarnel::platform::KeepLargeFreedBlocks();
    // The sizes to time, in metres: those given on the command line (for a
    // profiler's single run), else 1, 0.5 and 0.25.
    std::vector<float> sizes;
    for (int a = 1; a < argc; ++a)
        sizes.push_back(std::strtof(argv[a], nullptr));
    if (sizes.empty()) sizes = {1.f, 0.5f, 0.25f};
    ErrorLines sink;
    quarnel::Global::ScopedMessageSink scope(sink);
    std::printf("| size | nodes | generator | joints | areas | elements | whole MESH | per joint "
                "| renumbering | automatic sections and loads | joints after MESH S | MESH S "
                "| per joint |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const float size : sizes) {
        const Outcome o = Run(size);
        const auto perJoint = [](double seconds, std::int32_t joints) {
            return joints > 0 ? seconds / joints * 1e6 : 0.0;
        };
        std::printf("| %.2f m | %zu | %.3f s | %d | %d | %d | %.3f s | %.2f µs | %.3f s | %.3f s "
                    "| %d | %.3f s | %.2f µs |\n",
                    size, o.nodes, o.generator, o.joints, o.areas, o.elements, o.whole,
                    perJoint(o.whole, o.joints), o.renumbering, o.sections, o.joinedJoints,
                    o.joined, perJoint(o.joined, o.joinedJoints));
        std::fflush(stdout);
    }
    for (const std::string& line : sink.errors)
        std::printf("message: %s\n", line.c_str());
    return sink.errors.empty() ? 0 : 1;
}
