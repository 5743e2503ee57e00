// clsDesign: creation, the error texts, the derived section values, the
// choice of the torsion part and the small operations several designs share.

#include "design/engines/clsDesign.h"

#include "design/engines/DesignFailure.h"
#include "model/clsFrame.h"

#include <cmath>
#include <memory>
#include <utility>

clsDesign::clsDesign()
    // Buckling coefficients of compressed members by l0/b = 6, 8, ..., 20;
    // column 0 for no long-term load, column 1 for the whole load long-term.
    : PhiConcreteTable{{{0.93f, 0.92f},
                        {0.92f, 0.91f},
                        {0.91f, 0.89f},
                        {0.90f, 0.86f},
                        {0.89f, 0.82f},
                        {0.88f, 0.76f},
                        {0.86f, 0.69f},
                        {0.84f, 0.61f}}},
      PhiSteelTable{{{0.93f, 0.92f},
                     {0.92f, 0.91f},
                     {0.91f, 0.90f},
                     {0.90f, 0.88f},
                     {0.89f, 0.86f},
                     {0.88f, 0.83f},
                     {0.86f, 0.79f},
                     {0.84f, 0.74f}}},
      PhiSteelSideTable{{{0.93f, 0.92f},
                         {0.92f, 0.91f},
                         {0.91f, 0.89f},
                         {0.89f, 0.86f},
                         {0.87f, 0.82f},
                         {0.85f, 0.77f},
                         {0.82f, 0.71f},
                         {0.79f, 0.64f}}},
      ErrorTexts{"",
                 "Нулева площ на сечението.",
                 "Няма сходимост при определяне на моментите от втори ред. Проверете "
                 "елемента за устойчивост.",
                 "Недостатъчно бетонно сечение - N > 0.5 * A * Rbn.",
                 "Недостатъчно бетонно сечение за огъване с осова сила.",
                 "Недостатъчно бетонно сечение за напречна сила.",
                 "Непозволен ъгъл на наклона на стремената 0 deg.",
                 "Напречната сила може да се поеме само с бетон.",
                 "Недостатъчно бетонно сечение за усукване.",
                 "Усукващият момент може да се поеме само с бетон.",
                 "Недостатъчно бетонно сечение за усукване и напречна сила.",
                 "Нулев инерционен момент за за усукване.",
                 "Стройност на елемента по-голяма от 104!",
                 "Коефициент 'ета' по-голям от 2.5"} {}

clsDesign::ErrorTextTable clsDesign::GetErrorDescriptions() const {
    return ErrorTexts;
}

void clsDesign::GetSecProps() {
    ReportingFailures([&] {
        WebArea = B * H;
        BottomFlangeArea = (Bf1 - B) * Hf1;
        TopFlangeArea = (Bf2 - B) * Hf2;
        SectionArea = WebArea + BottomFlangeArea + TopFlangeArea;
        if (SectionArea > 0) CentroidHeight = GrossCentroidHeight();
        EffectiveDepth = H - A1;
        WebEffectiveArea = EffectiveDepth * B;
    });
}

// Above the bottom face, from the web and the two overhangs, cm.
double clsDesign::GrossCentroidHeight() const {
    return (BottomFlangeArea * Hf1 / 2 + WebArea * H / 2 + TopFlangeArea * (H - Hf2 / 2)) / SectionArea;
}

// Each part less 3 cm a side: the core inside the stirrups.
void clsDesign::GetTorProps() {
    ReportingFailures([&] {
        const double tw = TorsionConstant(B - 3, H - 3);
        const double t1 = TorsionConstant(Bf1 - 3, Hf1 - 3);
        const double t2 = TorsionConstant(Bf2 - 3, Hf2 - 3);
        if (TwOn || Tf1On || Tf2On) return;
        if (tw >= t2 && tw >= t1)
            TwOn = true;
        else if (tw < t2 && t2 >= t1)
            Tf2On = true;
        else
            Tf1On = true;
    });
}

// b⁴·(0.333·r - 0.209·tanh(1.571·r)) with r = h/b >= 1: the series solution
// of the solid rectangle cut after its first term (0.209 = 64/π⁵).
double clsDesign::TorsionConstant(double b, double h) {
    if (b > h) std::swap(b, h);
    const double r = b > 0 ? h / b : 0;
    return b * b * b * b * (0.333 * r - 0.209 * Tanh(1.571 * r));
}

// (eˣ - e⁻ˣ)/(eˣ + e⁻ˣ), written with e^(-2|x|) alone so that no power
// overflows for a long side.
double clsDesign::Tanh(double x) {
    const double e = std::exp(-2 * std::fabs(x));
    return std::copysign((1 - e) / (1 + e), x);
}

void clsDesign::MirrorSection() {
    std::swap(Bf1, Bf2);
    std::swap(Hf1, Hf2);
    std::swap(A1, a2);
    std::swap(BottomFlangeArea, TopFlangeArea);
    std::swap(iniAs1, iniAs2);
    EffectiveDepth = H - A1;
    WebEffectiveArea = EffectiveDepth * B;
}

void clsDesign::CheckMaxReinforcement(double ratio) {
    const double most = ratio * WebEffectiveArea;
    if (most < As1 || most < As2) ErrorNumber = 4;
}

void InstallRcDesign() {
    clsFrame::DesignFactory = [] { return std::make_unique<clsDesign>(); };
}
