// Prestressing cables: polylines that carry jacking forces at their anchors
// (kN), a friction coefficient Mu per radian of accumulated deviation and a
// wobble coefficient K per unit of cable length. The force along the cable
// falls from each jacked anchor as P·exp(-(Mu·α + K·s)), α the deviation and
// s the length run through from that anchor.
#include "drawing/clsPoly.h"

#include "model/Functions.h"
#include "model/Global.h"

#include <cmath>

namespace quarnel::drawing {

namespace {

float SegmentLength(Vertex a, Vertex b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The cable's vertices without the second end of a segment of length 0.
std::vector<Vertex> DistinctVertices(const std::vector<Vertex>& vertices) {
    std::vector<Vertex> kept;
    for (const Vertex& v : vertices)
        if (kept.empty() || SegmentLength(kept.back(), v) > 0) kept.push_back(v);
    return kept;
}

// The forces of a cable on the structure at its n + 1 (n >= 1) distinct
// vertices, world axes, single precision throughout.
void CableLoads(const std::vector<Vertex>& v, const PolyRecord& cable, CableForces& out) {
    const std::size_t n = v.size() - 1;
    std::vector<float> length(n), ux(n), uy(n);
    for (std::size_t i = 0; i < n; ++i) {
        length[i] = SegmentLength(v[i], v[i + 1]);
        const double theta = Functions::Angle(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y);
        ux[i] = static_cast<float>(std::cos(theta));
        uy[i] = static_cast<float>(std::sin(theta));
    }
    // phi[j]: the deviation at inner vertex j (1..n-1).
    std::vector<float> phi(n + 1, 0.0f);
    for (std::size_t j = 1; j < n; ++j) {
        const float dot = (v[j].x - v[j - 1].x) * (v[j + 1].x - v[j].x) +
                          (v[j].y - v[j - 1].y) * (v[j + 1].y - v[j].y);
        const float lengths = length[j - 1] * length[j];
        // Segments too short for their product: taken as straight on.
        if (lengths > 0) phi[j] = static_cast<float>(Functions::ArcCos(dot / lengths));
    }
    // From the start: alpha[j] = phi 1..j, s[j] = length from V0 to Vj.
    // From the end: beta[j] = phi j..n-1, t[j] = length from Vn back to Vj.
    std::vector<float> alpha(n + 1, 0.0f), s(n + 1, 0.0f), beta(n + 1, 0.0f), t(n + 1, 0.0f);
    for (std::size_t j = 1; j <= n; ++j) {
        alpha[j] = alpha[j - 1] + phi[j];
        s[j] = s[j - 1] + length[j - 1];
    }
    for (std::size_t j = n; j-- > 0;) {
        beta[j] = beta[j + 1] + phi[j];
        t[j] = t[j + 1] + length[j];
    }
    const float mu = cable.Mu, k = cable.K, p0 = cable.P0, pn = cable.PN;
    const auto fromStart = [&](float deviation, float run) {
        return p0 * std::exp(-(mu * deviation + k * run));
    };
    const auto fromEnd = [&](float deviation, float run) {
        return pn * std::exp(-(mu * deviation + k * run));
    };
    // pf[j]: the force just past the deviation at Vj, jacked from the start;
    // pf[n] the force arriving at the end. Segment i carries force[i].
    std::vector<float> pf(n + 1), force(n);
    pf[0] = p0;
    for (std::size_t j = 1; j < n; ++j)
        pf[j] = fromStart(alpha[j], s[j]);
    pf[n] = fromStart(alpha[n - 1], s[n]);
    for (std::size_t i = 0; i < n; ++i)
        force[i] = pf[i];
    // Jacked from the end as well, down to where the two forces meet: inside
    // segment j, or at Vj itself when the start's force arriving there beats
    // the end's force past the deviation at Vj (the bend's loss falls on
    // both sides of it, so each side keeps its own anchor's force).
    if (std::abs(pf[n]) < std::abs(pn)) {
        force[n - 1] = pn;
        for (std::size_t j = n - 1; j >= 1; --j) {
            const float arriving = fromEnd(beta[j + 1], t[j]);
            if (std::abs(pf[j]) > std::abs(arriving)) {
                force[j] = pf[j];
                break;
            }
            const float pastFromEnd = fromEnd(beta[j], t[j]);
            if (std::abs(fromStart(alpha[j - 1], s[j])) > std::abs(pastFromEnd)) break;
            force[j - 1] = pastFromEnd;
        }
    }
    // At each vertex the force of the segment leaving it less that of the
    // segment arriving: the jacking force at the anchors, the deviation and
    // the wobble loss at the inner vertices. They sum to zero.
    out.X.resize(n + 1);
    out.Y.resize(n + 1);
    out.FX.assign(n + 1, 0.0f);
    out.FY.assign(n + 1, 0.0f);
    for (std::size_t i = 0; i <= n; ++i) {
        out.X[i] = v[i].x;
        out.Y[i] = v[i].y;
        if (i < n) {
            out.FX[i] += force[i] * ux[i];
            out.FY[i] += force[i] * uy[i];
        }
        if (i > 0) {
            out.FX[i] -= force[i - 1] * ux[i - 1];
            out.FY[i] -= force[i - 1] * uy[i - 1];
        }
    }
    out.Elements = cable.Elements;
}

} // namespace

std::int32_t clsPoly::SelectCables() {
    // Emptied whether the collection is shown or not, so that the cables
    // found are selected objects 1, 2, ... and nothing selected is lost.
    MoveSelectionToUnselected();
    std::size_t i = 1;
    while (i < unselected_.size()) {
        if (unselected_[i].Cable) {
            selected_.push_back(std::move(unselected_[i]));
            // The last object takes the freed slot and is looked at next.
            if (i + 1 < unselected_.size()) unselected_[i] = std::move(unselected_.back());
            unselected_.pop_back();
        } else {
            ++i;
        }
    }
    return SelCount();
}

std::int32_t clsPoly::CountCables() const {
    std::int32_t count = 0;
    for (const Objects* objects : {&unselected_, &selected_})
        for (std::size_t i = 1; i < objects->size(); ++i)
            count += (*objects)[i].Cable ? 1 : 0;
    return count;
}

std::int32_t clsPoly::SetCables(float p0, float pn, float mu, float k) {
    if (selected_.size() < 2) return 0;
    Cable = true;
    std::int32_t added = 0;
    for (std::size_t i = 1; i < selected_.size(); ++i) {
        PolyRecord& o = selected_[i];
        added += o.Cable ? 0 : 1;
        o.Cable = true;
        o.P0 = p0;
        o.PN = pn;
        o.Mu = mu;
        o.K = k;
    }
    return added;
}

void clsPoly::ClearCables() {
    for (std::size_t i = 1; i < selected_.size(); ++i)
        selected_[i].Cable = false;
}

void clsPoly::SetCableElements(const std::string& elements) {
    for (std::size_t i = 1; i < selected_.size(); ++i)
        if (selected_[i].Cable) selected_[i].Elements = elements;
}

long clsPoly::GetCableForces(std::int32_t cable, CableForces& forces) const {
    if (cable < 1 || cable > SelCount()) {
        Global::Message("Грешка! Номер кабел > брой кабели.");
        return 0;
    }
    const PolyRecord& o = selected_[static_cast<std::size_t>(cable)];
    const std::vector<Vertex> v = DistinctVertices(o.Vertices);
    if (v.size() < 2) {
        Global::Message("Кабел " + std::to_string(cable) +
                        ": по-малко от два различни върха, не дава натоварване.");
        return 0;
    }
    CableLoads(v, o, forces);
    return static_cast<long>(v.size()) - 1;
}

} // namespace quarnel::drawing
