// Bolt holes in the current row and the net section they leave.
//
// A hole is the rectangle that the section plane cuts from a bolt hole
// through a plate: the hole's diameter along the plate, the plate's thickness
// across it. Web holes run along the height, symmetric about mid-height ("L":
// up the vertical leg; "P": evenly round the mid-wall circle); flange holes
// run across, symmetric about the vertical centre line ("L", "C": outward
// from the web). Positions are worked in single precision, as stored.
//
// Each hole's colour tells whether it keeps the least spacing (2.5 d), the
// least distance to the plate's edge (1.5 d) and the clearance M to the face
// of the perpendicular plate, or whether it does not lie on its plate at all.
#include "sections/clsSection.h"

#include <cmath>

#include "model/Functions.h"
#include "sections/Reported.h"

namespace {

using quarnel::sections::Reported;

constexpr float kTwoPi = 6.28318530717958f;

bool CountUsable(int32_t n) {
    return n > 0 && n <= clsSection::kMaxHolesOfOneKind;
}

// The rules every row of holes of diameter d at spacing s shares.
struct HolePattern {
    float d, s;
    // Least distance from the face of the perpendicular plate to a centre.
    float M(float ri) const { return quarnel::Functions::Max({1.5f * d + ri, 2 * d}); }
    bool SpacingFails() const { return 2.5f * d > s; }
    // The offset of the first hole of a pattern symmetric about its centre
    // line: half a spacing for an even count, none for an odd one.
    float EvenOffset(int32_t n) const { return static_cast<float>(1 - n % 2) * s / 2; }
    // The colour of a hole at x in a row running out to a plate edge at edge.
    int32_t Outward(float x, float edge) const {
        if (x > edge - d / 2) return clsSection::kHoleRed;
        return SpacingFails() || x > edge - 1.5f * d ? clsSection::kHoleYellow
                                                     : clsSection::kHoleWhite;
    }
};

struct SingleDimensions {
    float H, S, B1, T1, b2, T2, ri, ro;
    explicit SingleDimensions(const SectionRecord& r)
        : H(float(r.H)), S(float(r.S)), B1(float(r.B1)), T1(float(r.T1)), b2(float(r.b2)),
          T2(float(r.T2)), ri(float(r.ri)), ro(float(r.ro)) {}
};

float Sign(float x) {
    return x > 0 ? 1.0f : x < 0 ? -1.0f : 0.0f;
}

} // namespace

void clsSection::ClearHoles() {
    Reported([&] { holes_.assign(1, HoleRecord{}); });
}

// Raises on a failure to grow; AddHoles reports it and keeps what it placed.
void clsSection::AppendHole(float y, float z, float width, float height, int32_t color) {
    holes_.push_back({y, z, width, height, color});
}

void clsSection::AddHoles(int32_t nw, float dw, float sw, int32_t nf, float df, float sf) {
    Reported([&] {
        holes_.assign(1, HoleRecord{});
        if (CountUsable(nw) && dw > 0 && (sw > 0 || nw == 1)) AddWebHoles(nw, dw, sw);
        if (CountUsable(nf) && df != 0 && (sf != 0 || nf == 1)) AddFlangeHoles(nf, df, sf);
    });
}

void clsSection::AddWebHoles(int32_t n, float d, float s) {
    const char k = Row().Shape;
    const auto [H, S, B1, T1, b2, T2, ri, ro] = SingleDimensions(Row());
    const HolePattern row{d, s};

    if (k == 'L') {
        for (int32_t i = 0; i < n; ++i) {
            const float z = T1 + row.M(ri) + static_cast<float>(i) * s;
            AppendHole(S / 2, z, S, d, row.Outward(z, H));
        }
    } else if (k == 'P') {
        const float radius = (B1 - T1) / 2; // of the mid-wall circle
        const int32_t color =
            2.5f * d <= kTwoPi * radius / static_cast<float>(n) ? kHoleWhite : kHoleYellow;
        for (int32_t i = 0; i < n; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
            AppendHole(radius * std::cos(a), radius * std::sin(a), T1, d, color);
        }
    } else if (k == 'I' || k == 'T' || k == 'R' || k == 'B' || k == 'C') {
        const float width = k == 'R' ? B1 : S;
        const float y = k == 'C' ? S / 2 : k == 'B' ? -(B1 - S) / 2 : 0;
        const float Tm = quarnel::Functions::Max({T1, T2});
        for (int32_t i = 0; i <= (n - 1) / 2; ++i) {
            const float p = static_cast<float>(i) * s + row.EvenOffset(n);
            const bool ruleBroken = row.SpacingFails() || p > H / 2 - T2 - ri ||
                                    p > H / 2 - 1.5f * d || p > (H / 2 - Tm) - Sign(Tm) * row.M(ri);
            const int32_t color = p > (H - d) / 2 ? kHoleRed
                                  : ruleBroken    ? kHoleYellow
                                                  : kHoleWhite;
            AppendHole(y, p, width, d, color);
            if (p != 0) AppendHole(y, -p, width, d, color);
            if (k == 'B') { // the second side wall
                if (p != 0) AppendHole(-y, -p, width, d, color);
                AppendHole(-y, p, width, d, color);
            }
        }
    }
}

void clsSection::AddFlangeHoles(int32_t n, float d, float s) {
    const char k = Row().Shape;
    const auto [H, S, B1, T1, b2, T2, ri, ro] = SingleDimensions(Row());
    const HolePattern row{d, s};

    if (k == 'L' || k == 'C') {
        for (int32_t i = 0; i < n; ++i) {
            const float y = S + row.M(ri) + static_cast<float>(i) * s;
            const int32_t color = row.Outward(y, B1);
            if (k == 'L') {
                AppendHole(y, T1 / 2, d, T1, color);
            } else {
                AppendHole(y, -(H - T1) / 2, d, T1, color);
                AppendHole(y, (H - T1) / 2, d, T1, color);
            }
        }
    } else if (k == 'I' || k == 'T' || k == 'R' || k == 'B') {
        // The second flange (for "R" holes through the full height), then
        // the first flange of "I" and "B".
        const float g = k == 'B' ? T1 : k == 'R' ? H : T2;
        const float m = k == 'B' || k == 'R' ? B1 : b2;
        const bool firstFlange = k == 'I' || k == 'B';
        for (int32_t i = 0; i <= (n - 1) / 2; ++i) {
            const float o = static_cast<float>(i) * s + row.EvenOffset(n);
            const bool secondBroken = row.SpacingFails() || o > m / 2 - 1.5f * d ||
                                      ((k == 'I' || k == 'T') && o < S / 2 + row.M(ri)) ||
                                      (k == 'B' && o > m / 2 - 1.5f * d - ro);
            const int32_t second = o > (m - d) / 2 ? kHoleRed
                                   : secondBroken  ? kHoleYellow
                                                   : kHoleWhite;
            AppendHole(o, (H - g) / 2, d, g, second);
            if (o != 0) AppendHole(-o, (H - g) / 2, d, g, second);
            if (!firstFlange) continue;
            const bool firstBroken =
                row.SpacingFails() || o > B1 / 2 - 1.5f * d || o < S / 2 + Sign(S) * row.M(ri);
            const int32_t first = o > (B1 - d) / 2 ? kHoleRed
                                  : firstBroken    ? kHoleYellow
                                                   : kHoleWhite;
            AppendHole(o, -(H - T1) / 2, d, T1, first);
            if (o != 0) AppendHole(-o, -(H - T1) / 2, d, T1, first);
        }
    }
}

double clsSection::HoleOffsetY() const {
    const SectionRecord& r = Row();
    switch (r.Shape) {
    case 'I':
    case 'T':
    case 'B':
    case 'R':
    case 'P':
    case 'O':
        return quarnel::Functions::Max({r.B1, r.b2}) / 2;
    default:
        return 0;
    }
}

double clsSection::HoleOffsetZ() const {
    const SectionRecord& r = Row();
    switch (r.Shape) {
    case 'I':
    case 'T':
    case 'B':
    case 'R':
    case 'C':
        return r.H / 2;
    case 'P':
    case 'O':
        return r.B1 / 2;
    default:
        return 0;
    }
}

// Σ over the holes of the list of term(hole, its area).
template <class Term> double clsSection::OverHoles(Term term) const {
    double sum = 0;
    for (std::size_t n = 1; n < holes_.size(); ++n)
        sum += term(holes_[n], double(holes_[n].Width) * holes_[n].Height);
    return sum;
}

double clsSection::Ant() const {
    return A() - OverHoles([](const HoleRecord&, double a) { return a; });
}

double clsSection::Cynt() const {
    const double net = Ant(), ay = HoleOffsetY();
    if (net <= 0) return 0;
    return (cy() * A() -
            OverHoles([ay](const HoleRecord& h, double a) { return a * (h.Y + ay); })) /
           net;
}

double clsSection::Cznt() const {
    const double net = Ant(), az = HoleOffsetZ();
    if (net <= 0) return 0;
    return (Cz() * A() -
            OverHoles([az](const HoleRecord& h, double a) { return a * (h.Z + az); })) /
           net;
}

double clsSection::Iznt() const {
    const double c = Cynt(), e = HoleOffsetY() - c;
    return Iz() + A() * (cy() - c) * (cy() - c) - OverHoles([e](const HoleRecord& h, double a) {
               return a * (h.Y + e) * (h.Y + e) + a * h.Width * h.Width / 12;
           });
}

double clsSection::Iynt() const {
    const double c = Cznt(), e = HoleOffsetZ() - c;
    return Iy() + A() * (Cz() - c) * (Cz() - c) - OverHoles([e](const HoleRecord& h, double a) {
               return a * (h.Z + e) * (h.Z + e) + a * h.Height * h.Height / 12;
           });
}

double clsSection::Iyznt() const {
    const double cY = Cynt(), cZ = Cznt();
    const double ey = HoleOffsetY() - cY, ez = HoleOffsetZ() - cZ;
    return Iyz() + A() * (Cz() - cZ) * (cy() - cY) -
           OverHoles([=](const HoleRecord& h, double a) { return a * (h.Y + ey) * (h.Z + ez); });
}

void clsSection::GetI1I2nt(float& I1, float& I2, float& A1) const {
    const double Iy = Iynt(), Iz = Iznt(), Iyz = Iyznt();
    const double mean = (Iy + Iz) / 2;
    const double R = std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Iyz * Iyz);
    I1 = static_cast<float>(mean + R);
    I2 = static_cast<float>(mean - R);
    A1 = Iyz != 0 ? static_cast<float>(std::atan((Iy - I1) / Iyz)) : 0.0f;
}
