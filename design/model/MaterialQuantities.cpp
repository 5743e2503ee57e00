/*
 * Adds up concrete volume and reinforcement mass element by element. Plate-edge elements are first
 * marked through their Id, ConcreteArea reads that mark to halve a width, and the Ids are put back
 * at the end whether or not the summing failed.
 */
#include "design/model/MaterialQuantities.h"

#include <array>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"

namespace quarnel::design {

namespace {

constexpr float MetresPerFoot = 0.3048f;
constexpr float KilogramsPerSquareCentimetreMetre = 0.785f;

// The concrete of the element per unit of its length, m²; `width` the
// element's own width (the web), m.
float ConcreteArea(const clsFrame& frame, const ElementRecord& e, float unit, float& width) {
    std::array<float, 3> w{}, h{};
    if (e.SecType == 0) {
        const RcSectionRecord& s = frame.TSectionTable.at(static_cast<std::size_t>(e.Section));
        w = {s.B, s.Bf1, s.Bf2};
        h = {s.H, s.Hf1, s.Hf2};
    } else if (e.SecType == 2) {
        const ArbitrarySectionRecord& s =
            frame.SectionTable.at(static_cast<std::size_t>(e.Section));
        w[0] = s.B;
        h[0] = s.H;
    }
    for (float& x : w) x *= unit;
    for (float& x : h) x *= unit;
    // Taken before the halving below, so the reinforcement of a plate strip on an edge still
    // counts over its full width.
    width = w[0];
    if (frame.StructureType() == 2 && e.Id == -1) {
        if (w[1] > 0)
            w[1] /= 2;
        else if (w[2] > 0)
            w[2] /= 2;
        else
            w[0] /= 2;
    }
    // With H 0.6 and flanges 0.1 and 0.15 high the web keeps 0.35, so no corner is counted twice.
    h[0] -= h[1] + h[2];
    return w[0] * h[0] + w[1] * h[1] + w[2] * h[2];
}

} // namespace

void CalcQuantities(clsFrame& frame, float& concrete, float& steel) {
    if (frame.ElementCount() == 0) return;
    concrete = 0;
    steel = 0;
    const float unit = frame.Units == 3 ? MetresPerFoot : 1;
    float mass = 0; // kg / 0.785
    Guard([&] {
        frame.MarkPlateEdgeElements();
        for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
            const ElementRecord& e = frame.ElementTable[static_cast<std::size_t>(i)];
            float width = 0;
            const float area = ConcreteArea(frame, e, unit, width);
            const float length = e.Length * unit;
            concrete += length * area;
            for (int kind = 1; kind <= 5; ++kind) {
                float x = e.MaxReinforcement[kind][0] + e.MaxReinforcement[kind][1];
                if (e.Plate != 0) x *= width;
                mass += x * length / 2;
                // Set anew at each step, so a failure later in the loop leaves the mass of what
                // was summed so far.
                steel = mass * KilogramsPerSquareCentimetreMetre;
            }
        }
    });
    Guard([&] { frame.RestoreElementIDs(); });
}

} // namespace quarnel::design
