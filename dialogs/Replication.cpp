#include "dialogs/Replication.h"

#include "model/clsFrame.h"
#include "model/Functions.h"
#include "shell/frmDocument.h"
#include "view/clsView.h"

#include <cmath>
#include <limits>

namespace quarnel::dialogs {

namespace {

// The undo kind of every table of the model.
constexpr std::int32_t EditEverything = 8;

void Apply(shell::frmDocument& document, const shell::AffineStep& step) {
    for (const auto& layer : document.Layers)
        layer->Transform(step);
    if (document.Frame)
        document.Frame->TransformJoints(step.Copy, 0, step.x0, step.y0, step.c, step.s, step.s1,
                                        step.s2);
    if (document.Mesher) document.Mesher->Transform(step);
}

void DeselectEverything(shell::frmDocument& document) {
    for (const auto& layer : document.Layers)
        layer->DeSelectAll();
    if (document.Mesher) document.Mesher->SelectAll(false);
    if (document.Frame) document.Frame->DeSelectAll();
}

void RefreshModel(shell::frmDocument& document) {
    if (document.Frame) document.Frame->Refresh();
}

} // namespace

std::int32_t CopiesCount(std::string_view text) {
    // nearbyint rounds in the default mode: to the nearest, halves to even.
    const double n = std::nearbyint(Functions::NumVal(text));
    using Limits = std::numeric_limits<std::int32_t>;
    if (n >= Limits::max()) return Limits::max();
    if (n <= Limits::min()) return Limits::min();
    return static_cast<std::int32_t>(n);
}

ReplicationPlan PlanOf(const ReplicationChoice& choice) {
    ReplicationPlan plan;
    std::int32_t n = CopiesCount(choice.copies);
    plan.copy = choice.copy && n != 0;
    if (!plan.copy) n = 1;
    if (choice.operation == Operation::Mirror || choice.operation == Operation::Scale || n <= 0)
        n = 1;
    if (choice.distribution == Distribution::OneByOne) {
        plan.passes = n;
        n = 1;
    }
    plan.steps = n;
    return plan;
}

std::optional<shell::AffineStep> StepOf(Operation operation, Distribution distribution,
                                        std::int32_t steps, bool copy, float x1, float y1,
                                        float x2, float y2) {
    const double n = steps;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double a = Functions::Angle(x1, y1, x2, y2);
    double c = 1, s = 0, s1 = 0, s2 = 1, x0 = 0, y0 = 0;
    switch (operation) {
    case Operation::Move:
        x0 = distribution == Distribution::Total ? dx / n : dx;
        y0 = distribution == Distribution::Total ? dy / n : dy;
        break;
    case Operation::Rotate:
        c = std::cos(a / n);
        s = std::sin(a / n);
        s1 = -1;
        x0 = x1 - c * x1 + s * y1;
        y0 = y1 - s * x1 - c * y1;
        break;
    case Operation::Scale:
        c = std::sqrt(dx * dx + dy * dy) / n;
        if (c == 0) return std::nullopt;
        x0 = (1 - c) * x1;
        y0 = (1 - c) * y1;
        break;
    case Operation::Mirror:
        c = std::cos(2 * a);
        s = std::sin(2 * a);
        s1 = 1;
        s2 = -1;
        x0 = x1 - c * x1 - s * y1;
        y0 = y1 - s * x1 + c * y1;
        break;
    }
    const auto f = [](double v) { return static_cast<float>(v); };
    return shell::AffineStep{copy, f(x0), f(y0), f(c), f(s), f(s1), f(s2)};
}

PointPrompts PromptsOf(Operation operation) {
    switch (operation) {
    case Operation::Rotate:
        return {"Ротация център:", "Ротация ъгъл: "};
    case Operation::Scale:
        return {"Подобие център:", "Подобие мащаб: "};
    case Operation::Mirror:
        return {"Симетрия първа точка:", "Симетрия: "};
    case Operation::Move:
        break;
    }
    return {"Транслация начало: ", "Транслация: "};
}

void Replicate(shell::frmDocument& document, const ReplicationChoice& choice) {
    view::clsView& view = document.View();
    view.Redraw();
    const PointPrompts prompts = PromptsOf(choice.operation);
    const ReplicationPlan plan = PlanOf(choice);
    float x1 = 0, y1 = 0;
    if (!view.GetPoint(x1, y1, std::string(prompts.base))) {
        RefreshModel(document);
        return;
    }
    document.BackUp(EditEverything);
    for (std::int32_t pass = 0; pass < plan.passes; ++pass) {
        view.Redraw();
        float x2 = x1, y2 = y1;
        if (!view.GetLine2(x2, y2, false, std::string(prompts.next), 0)) break;
        const std::optional<shell::AffineStep> step =
            StepOf(choice.operation, choice.distribution, plan.steps, plan.copy, x1, y1, x2, y2);
        // The second point on the centre of a scale: the run ends here, the
        // selection as it is.
        if (!step) return;
        for (std::int32_t k = 0; k < plan.steps; ++k)
            Apply(document, *step);
        RefreshModel(document);
        x1 = x2;
        y1 = y2;
    }
    DeselectEverything(document);
    RefreshModel(document);
}

} // namespace quarnel::dialogs
