// clsMesher: the weight of the storey and its first and second moments.
#include "mesher/clsMesher.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"

#include <cmath>

namespace quarnel::mesher {

namespace {

const Boundary kBoundary = Boundary::InClass("clsMesher");

// The self-weight factor of every case text 0..c: the number after its
// first TAB, 0 without one or with the TAB last.
std::vector<double> SelfWeightFactors(const std::vector<std::string>& texts) {
    std::vector<double> factors(texts.size(), 0.0);
    for (std::size_t k = 1; k < texts.size(); ++k) {
        const std::size_t tab = texts[k].find('\t');
        if (tab != std::string::npos && tab + 1 < texts[k].size())
            factors[k] = Functions::NumVal(texts[k].substr(tab + 1));
    }
    return factors;
}

// Element indices are checked before use: one outside is error 9.
template <class T> const T& At(const std::vector<T>& table, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(table.size()))
        RaiseError(ErrorNumber::SubscriptOutOfRange);
    return table[static_cast<std::size_t>(index)];
}

} // namespace

// Returns false when the layer is hidden or no height is given; the sums of the last run then
// stay. Otherwise each element's Weight goes to AddMass, which adds it to the six sums.
bool clsMesher::Calculate() {
    return Guard(
        [&] {
            if (!Visible) return false;
            // A height once entered is kept, so later calls ask again only while it is 0.
            if (Hst == 0) {
                const std::optional<std::string> answer =
                    prompter_.Input("Височина на етажа: ", "", "");
                if (!answer || answer->empty()) return false;
                Hst = static_cast<float>(Functions::NumVal(*answer));
            }
            const std::vector<double> factors = SelfWeightFactors(caseTexts_);
            Area = Sx = Sy = Ix = Iy = Ixy = 0;
            for (std::int32_t row = 1; row <= ElementCount(); ++row)
                AddMass(row, Weight(row, factors));
            return true;
        },
        kBoundary);
}

// The result is per square metre for a plate, per metre for a beam or wall and the whole for a
// column; AddMass multiplies by the area or length still missing.
float clsMesher::Weight(std::int32_t row, const std::vector<double>& factors) const {
    const ConstructionLayerElement& element = elements_[static_cast<std::size_t>(row)];
    // Without a mass combination the load in slot 0 counts alone, with neither self-weight nor
    // case factors.
    if (MassCombo == 0) return At(element.Loads, 0);
    double selfWeight = 0;
    switch (element.EType) {
    case Plate:
        selfWeight = double(element.Thickness) * G;
        break;
    case Beam:
    case Column: {
        const LayerSection& section = At(sections_, element.Section);
        // A 0.25 by 0.5 section gives 0.125 G for a beam and, with a storey height of 3, 0.375 G
        // for a column.
        selfWeight = double(section.B) * section.H * G * (element.EType == Column ? Hst : 1.0f);
        break;
    }
    case Wall:
        selfWeight = double(element.Thickness) * G * Hst;
        break;
    default:
        break;
    }
    double w = 0;
    // Slot 0 is left out here. With self-weight 5, factor 1, load 2 and combination factor 0.5 a
    // case adds (5 + 2) * 0.5 = 3.5.
    for (std::size_t k = 1; k < element.Loads.size(); ++k) {
        const double f = At(factors, std::int64_t(k));
        const double combination = At(At(comboFactors_, std::int64_t(k)), MassCombo);
        w += ((f != 0 ? selfWeight * f : 0.0) + element.Loads[k]) * combination;
    }
    return static_cast<float>(w);
}

void clsMesher::AddMass(std::int32_t row, float w) {
    const ConstructionLayerElement& element = elements_[static_cast<std::size_t>(row)];
    const std::vector<std::int32_t>& v = element.Vertices;
    const auto point = [&](std::size_t vertex) -> const LayerPoint& {
        return At(points_, At(v, std::int64_t(vertex)));
    };
    if (element.EType == Column) {
        const double x = point(0).X, y = point(0).Y;
        Area += w;
        Sx += w * y;
        Sy += w * x;
        Ix += w * y * y;
        Iy += w * x * x;
        Ixy += w * x * y;
        return;
    }
    if (element.EType == Plate) {
        // The ring of edges from vertex k to k + 1; vertex 0 repeats the
        // last corner, which closes it. The sums of the triangles on the
        // origin carry the sign of the drawing direction.
        double a = 0, sx = 0, sy = 0, ix = 0, iy = 0, ixy = 0;
        for (std::size_t k = 0; k + 1 < v.size(); ++k) {
            const double x1 = point(k).X, y1 = point(k).Y;
            const double x2 = point(k + 1).X, y2 = point(k + 1).Y;
            const double t = (x1 * y2 - x2 * y1) / 2;
            a += t;
            sx += t * (y1 + y2) / 3;
            sy += t * (x1 + x2) / 3;
            ix += (y1 * y1 + y2 * y2) * (y1 + y2) * (x2 - x1) / 12;
            iy += (x1 * x1 + x2 * x2) * (x1 + x2) * (y2 - y1) / 12;
            ixy += (x2 - x1) *
                   (x1 * y1 * y1 / 12 + x2 * y2 * y2 / 12 + (y1 + y2) * (y1 + y2) * (x1 + x2) / 24);
        }
        // A ring of zero area has s = 0 and adds nothing to the first moments or Ixy.
        const double s = (a > 0) - (a < 0);
        Area += std::abs(a) * w;
        Sx += s * sx * w;
        Sy += s * sy * w;
        // Drawn counterclockwise, a ring gives a positive iy and a negative ix, so both go in by
        // absolute value. Ixy can be truly negative and takes its sign from s instead; the minus
        // is needed because ixy is summed over dx. The square from (0, 0) to (2, 2) gives ix =
        // -16/3 and ixy = -4, hence Ix = 16/3 and Ixy = 4 for w = 1.
        Ix += std::abs(ix) * w;
        Iy += std::abs(iy) * w;
        Ixy -= s * ixy * w;
        return;
    }
    if (element.EType != Beam && element.EType != Wall) return;
    // A uniform bar along every edge of the centre line.
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        const double x1 = point(k).X, y1 = point(k).Y;
        const double dx = point(k + 1).X - x1, dy = point(k + 1).Y - y1;
        const double xm = x1 + dx / 2, ym = y1 + dy / 2;
        const double m = std::hypot(dx, dy) * w;
        Area += m;
        Sx += m * ym;
        Sy += m * xm;
        // The bar's own second moment is added to that of its midpoint. From (0, 0) to (0, 6) with
        // w = 2, m is 12 and Ix grows by 12 * (9 + 3) = 144.
        Ix += m * (ym * ym + dy * dy / 12);
        Iy += m * (xm * xm + dx * dx / 12);
        Ixy += m * (xm * ym + dx * dy / 12);
    }
}

} // namespace quarnel::mesher
