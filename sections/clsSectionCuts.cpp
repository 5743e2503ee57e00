// Straight cuts through the gross section of the current row, for the shear
// stress τ = Q·S / (I·t): the length t of material a cut crosses (TknsY for a
// horizontal cut at depth z, TknsZ for a vertical cut at y) and the first
// moment S of the part it cuts off (Sy, Sz). Lengths in mm, first moments in
// mm³; z from the outer face of the first flange, y from the left edge.
//
// The cut widths follow the real outline. Every rounded corner is a quarter
// circle of radius r; a cut at distance u·r from the circle's centre line
// crosses r·(1 − sin(arccos u)) more (root fillet) or less (toe rounding)
// material than at a sharp corner. A cut along a flange-web junction
// (z = T1, z = H − T2) gives the web with its full root fillets. The first
// moments take the section as plain rectangles (circles for "O" and "P").
#include "sections/clsSection.h"

#include <cmath>

#include "model/Functions.h"

namespace {

using quarnel::Functions::ArcCos;

// What a quarter circle of radius r adds to (root) or takes from (toe) a cut
// lying `offset` from the circle's centre line; 0 for r = 0.
double Rounding(double r, double offset) {
    return r != 0 ? r * (1 - std::sin(ArcCos(offset / r))) : 0;
}

double Wider(double a, double b) {
    return quarnel::Functions::Max({a, b});
}

// The length of a cut through the rectangular tube at x from the outer face
// of a wall `wall` thick, the tube `span` deep across the cut and `length`
// long along it, its other walls `side` thick; ri, ro the inner and outer
// corner radii. A cut beyond the middle is measured from the far face.
double TubeCut(double x, double span, double length, double wall, double side, double ri,
               double ro) {
    if (x > span / 2) x = span - x;
    double cut = x >= ro ? length : length - 2 * Rounding(ro, ro - x);
    if (x >= wall) cut -= length - 2 * side - (x < wall + ri ? 2 * Rounding(ri, wall + ri - x) : 0);
    return cut;
}

// First moment about the vertical axis through cy of the part, right of y,
// of a strip b wide and t high centred in the width W.
double CentredStrip(double y, double W, double b, double t, double cy) {
    if (y <= (W - b) / 2 || y >= (W + b) / 2) return 0;
    const double c = (W + b) / 2 - y;
    return t * c * (y + c / 2 - cy);
}

} // namespace

double clsSection::TknsY(double z) const {
    if (z < 0) return 0;
    const SectionRecord& r = Row();
    const double H = r.H, S = r.S, B1 = r.B1, T1 = r.T1, b2 = r.b2, T2 = r.T2, ri = r.ri, ro = r.ro;
    // The second flange of "I" and "T", from its root fillets on.
    const auto secondFlange = [&] {
        if (z <= H - T2) return S + 2 * Rounding(ri, z - H + T2 + ri);
        if (z <= H - T2 + ro) return b2 - 2 * Rounding(ro, H - T2 + ro - z);
        return z <= H ? b2 : 0.0;
    };
    switch (r.Shape) {
    case 'O':
    case 'P': {
        if (z > B1) return 0;
        const double R = B1 / 2;
        double width = R != 0 ? B1 * std::sin(ArcCos((z - R) / R)) : 0;
        if (r.Shape == 'P' && R > T1 && z >= T1 && z <= B1 - T1)
            width -= (B1 - 2 * T1) * std::sin(ArcCos((z - R) / (R - T1)));
        return width;
    }
    case 'R':
        return z <= H ? B1 : 0;
    case 'I':
        if (z > H - T2 - ri) return secondFlange();
        if (z < T1) return z <= T1 - ro ? B1 : B1 - 2 * Rounding(ro, z - T1 + ro);
        if (z <= T1 + ri) return S + 2 * Rounding(ri, T1 + ri - z);
        return S;
    case 'T':
        return z <= H - T2 - ri ? S : secondFlange();
    case 'L':
    case 'C':
        if (r.Shape == 'C' && z > H / 2) z = H - z;
        if (z < T1) return z <= T1 - ro ? B1 : B1 - Rounding(ro, z - T1 + ro);
        if (z <= T1 + ri) return S + Rounding(ri, T1 + ri - z);
        if (z <= H - ro) return S;
        if (z <= H) return S - Rounding(ro, z - H + ro);
        return 0;
    case 'B':
        return TubeCut(z, H, B1, T1, S, ri, ro);
    default:
        return 0;
    }
}

double clsSection::TknsZ(double y) const {
    if (y < 0) return 0;
    const SectionRecord& r = Row();
    const double H = r.H, S = r.S, B1 = r.B1, T1 = r.T1, b2 = r.b2, T2 = r.T2, ri = r.ri, ro = r.ro;
    switch (r.Shape) {
    case 'O':
    case 'P':
        return TknsY(y);
    case 'R':
        return y <= B1 ? H : 0;
    case 'I':
    case 'T': {
        const double W = Wider(B1, b2);
        const double h = y < W / 2 ? y : W - y; // from the nearer outer edge
        const double webFace = (W - S) / 2;
        const bool I = r.Shape == 'I';
        if (h >= webFace) return H;
        if (h >= webFace - ri) {
            const double root = Rounding(ri, h - webFace + ri);
            return I ? T1 + T2 + 2 * root : T2 + root;
        }
        // A flange outstand of thickness t whose tip lies at h = edge.
        const auto outstand = [&](double edge, double t) {
            if (h < edge) return 0.0;
            return h < edge + ro ? t - Rounding(ro, edge + ro - h) : t;
        };
        double height = outstand((W - b2) / 2, T2);
        if (I && h > (W - B1) / 2) height += outstand((W - B1) / 2, T1);
        return height;
    }
    case 'L':
    case 'C': {
        if (y <= S) return r.Shape == 'L' && y > S - ro ? H - Rounding(ro, y - S + ro) : H;
        const double flange = y < S + ri    ? T1 + Rounding(ri, S + ri - y)
                              : y < B1 - ro ? T1
                                            : T1 - Rounding(ro, y - B1 + ro);
        return r.Shape == 'C' ? 2 * flange : flange;
    }
    case 'B':
        return TubeCut(y, B1, H, S, T1, ri, ro);
    default:
        return 0;
    }
}

double clsSection::SegmentMoment(double r, double d) {
    if (r == 0 || d < 0) return 0;
    const double alpha = ArcCos((d - r) / r);
    const double D = 2 * alpha - std::sin(2 * alpha);
    if (D == 0) return 0;
    const double area = r * r * D / 2;
    const double e = 4 * r * std::pow(std::sin(alpha), 3) / (3 * D);
    return area * e;
}

double clsSection::Sy(double z) const {
    const SectionRecord& r = Row();
    const double H = r.H, S = r.S, B1 = r.B1, T1 = r.T1, b2 = r.b2, T2 = r.T2, Cz = r.Cz;
    const char k = r.Shape;
    const double depth = k == 'O' || k == 'P' ? B1 : H;
    if (z < 0 || z >= depth) return 0;
    switch (k) {
    case 'O':
        return SegmentMoment(B1 / 2, z);
    case 'P':
        return SegmentMoment(B1 / 2, z) - (z > T1 ? SegmentMoment(B1 / 2 - T1, z - T1) : 0);
    case 'R':
        return B1 * (H - z) * z / 2;
    case 'I':
    case 'T':
    case 'L':
    case 'C':
    case 'B': {
        const double kS = (k == 'B' ? 2 : 1) * S; // the web or both side walls
        // First moment of a strip of width b from depth a to depth e.
        const auto strip = [Cz](double b, double a, double e) {
            return b * (e - a) * ((a + e) / 2 - Cz);
        };
        double moment = strip(kS, z, H);
        if (z < T1) moment += strip(B1 - kS, z, T1);
        moment += strip(b2 - kS, z < H - T2 ? H - T2 : z, H);
        return moment;
    }
    default:
        return 0;
    }
}

double clsSection::Sz(double y) const {
    const SectionRecord& r = Row();
    const double H = r.H, S = r.S, B1 = r.B1, T1 = r.T1, b2 = r.b2, T2 = r.T2, cy = r.cy;
    const char k = r.Shape;
    switch (k) {
    case 'O':
    case 'P':
        return Sy(y);
    case 'R':
        return y * (B1 - y) * H / 2;
    case 'I':
    case 'T':
    case 'L':
    case 'C':
    case 'B': {
        const double hw = H - T1 - T2, W = Wider(B1, b2);
        const double rightWall = S * hw * (B1 - S / 2 - cy); // of "B"
        double web;
        if (k == 'I' || k == 'T') {
            web = CentredStrip(y, W, S, hw, cy);
        } else if (y < S) {
            web = hw * (S - y) * ((S + y) / 2 - cy) + (k == 'B' ? rightWall : 0);
        } else if (k == 'B') {
            web = y <= B1 - S ? rightWall : hw * (B1 - y) * ((B1 + y) / 2 - cy);
        } else {
            web = 0;
        }
        const double first = k != 'T' ? CentredStrip(y, W, B1, T1, cy) : 0;
        if (k == 'I' || k == 'T') return web + first + CentredStrip(y, W, b2, T2, cy);
        return k == 'L' ? web + first : web + 2 * first;
    }
    default:
        return 0;
    }
}
