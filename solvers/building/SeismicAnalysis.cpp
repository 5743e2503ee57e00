#include "solvers/building/SeismicAnalysis.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/SubspaceIteration.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingLine.h"
#include "solvers/common/ResponseSpectrum.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverStop.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace quarnel::solvers::building {

namespace {

constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;
constexpr int kFormsPerGroup = 3;

using Value = FieldNotationWriter::Value;

// The per-form results of the modal response, forms 1..nroot at [j-1].
struct Forms {
    int nroot = 0;
    std::vector<double> omega2, period, beta, coef, theta, px, py, cumx, cumy;
};

std::string Repeated(const std::string& text, int times) {
    std::string line;
    for (int i = 0; i < times; ++i)
        line += text;
    return ToListingPage(line);
}

void PrintHeading(FieldNotationWriter& listing, double kor) {
    listing.Print(R"(/,/ 8X "PEЗУЛTATИ OT ИЗЧИCЛEHИЯTA" /)");
    listing.Print(R"(8X "ЗAБ. ГPAHИЧHИTE" " УCИЛИЯ CA OПPEДEЛEHИ ПO ДBA METOДA:")");
    listing.Print(R"(13X "KKCK   - KOPEH KBAД" "PATEH OT CУMATA OT KBAДPATИTE HA УCИЛИЯTA, CЪOTBETCTBУBAЩИ HA " "BCЯKA OT ФOPMИTE;")");
    listing.Print(R"(13X "KKCKXY - KOPEH KBAДPATEH OT CУMATA OT" " KBAДPATИTE HA УCИЛИЯTA, CЪOTBETCTBУBAЩИ HA ЗEMETPЪC ПO  X  И ПO" "  Y .")");
    listing.Print(R"(8X "ГPAHИЧHИTE УCИЛИЯ CA УMHOЖEHИ HA KOEФИЦИEHT ДO " "KOR = " F5.3 ", OTЧИTAЩ CЛУЧAEH EKCЦEHTPИЦИTET HA MACИTE.")", {kor});
    listing.Print(R"(8X "ЗАВЪРТАНЕТО FI И МОМЕНТЪТ МZ СА ПОЛОЖИТЕЛНИ, АКО ВЪРТЕНЕТО Е ОБ" "РАТНО НА ЧАСОВНИКОВАТА СТРЕЛКА /ОТ X КЪМ Y/.")");
    listing.Print(R"(8X "DS E MAKCИMAЛHATA PAЗЛИKA MEЖДУ ПPEMECTBAHИЯTA HA CЪCEДHИTE " "ETAЖИ [mm];")");
    listing.Print(R"(8X "S  E ПPEMECTBAHETO HA ПOCЛEДHИЯ ETAЖ" 30X "[mm].")");
}

// Texts given to an A field are in the listing's code page.
//
// "ФOPMA" and the form number behind `lead` blanks, or as many blanks.
std::string FormTitle(const Forms& forms, int j, int lead) {
    if (j > forms.nroot) return std::string(static_cast<std::size_t>(lead) + 7, ' ');
    return std::string(static_cast<std::size_t>(lead), ' ') + ToListingPage("ФOPMA") +
           NotationInteger(j, 2);
}

// A 20-character cell of the form block: the label, the form number, the
// separator, the value (F8.4) and the unit; blank above NROOT.
std::string Cell(const Forms& forms, int j, const std::string& label, const std::string& equals,
                 double value, const std::string& unit) {
    if (j > forms.nroot) return std::string(20, ' ');
    return label + NotationInteger(j, 2) + equals + NotationFixed(value, 8, 4) + unit;
}

void PrintFormBlock(FieldNotationWriter& listing, const Forms& forms, int k1) {
    std::string titles = " ";
    for (int j = k1; j < k1 + kFormsPerGroup; ++j)
        titles += FormTitle(forms, j, 17);
    listing.Print(R"(/,/ A /)", {titles});
    const auto row = [&](auto cell) {
        std::string line(7, ' ');
        for (int j = k1; j < k1 + kFormsPerGroup; ++j)
            line += "    " + cell(j);
        listing.Print("A", {line});
    };
    const auto at = [](const std::vector<double>& v, int j) {
        return j <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j - 1)] : 0.0;
    };
    row([&](int j) { return Cell(forms, j, "f", "    =", std::sqrt(at(forms.omega2, j)) / kTwoPi, " Hz "); });
    row([&](int j) { return Cell(forms, j, "T", "    =", at(forms.period, j), " sec"); });
    row([&](int j) { return Cell(forms, j, "BETA", " =", at(forms.beta, j), "    "); });
    row([&](int j) {
        return Cell(forms, j, "THETA", "=", at(forms.theta, j) * 45 / std::atan(1.0), " deg");
    });
}

// One line per storey: its number and the three values of each form of the
// group (blank above NROOT), then `extra` values.
void PrintStoreyRows(FieldNotationWriter& listing, const Forms& forms, int k1, int nst,
                     std::span<const double> block, int ndof, double factor, const char* field,
                     const std::vector<std::vector<double>>& extra = {}) {
    for (int i = 1; i <= nst; ++i) {
        std::vector<Value> values{static_cast<long long>(i)};
        std::string layout = "1X I3 3X";
        for (int j = k1; j < k1 + kFormsPerGroup; ++j)
            for (int c = 1; c <= 3; ++c) {
                if (j > forms.nroot) { // blank at full width: the line keeps its columns
                    layout += " A";
                    values.emplace_back(std::string(8, ' '));
                    continue;
                }
                layout += std::string(" ") + field;
                values.emplace_back(
                    factor * block[static_cast<std::size_t>((j - 1) * ndof + 3 * (i - 1) + c - 1)]);
            }
        if (!extra.empty())
            for (double v : extra[static_cast<std::size_t>(i - 1)]) {
                layout += std::string(" ") + field;
                values.push_back(v);
            }
        listing.Print(layout, values);
    }
}

void PrintParticipation(FieldNotationWriter& listing, const Forms& forms) {
    listing.Print(R"(/,/ 15X "KOEФИЦИEHTИ 3A УЧACTИE HA MACИTE" /)");
    listing.Print(R"(26X "HAПPABЛEHИE X          HAПPABЛEHИE Y" /)");
    listing.Print(R"(15X "ФOPMA  3A OTД.ФOPMИ  CУMAPHO  3A OTД.ФOPMИ  CУMAPHO")");
    for (int j = 1; j <= forms.nroot; ++j) {
        const auto f = static_cast<std::size_t>(j - 1);
        listing.Print("15X I4 3X 2F10.4 3X 2F10.4",
                      {static_cast<long long>(j), forms.px[f], forms.cumx[f], forms.py[f],
                       forms.cumy[f]});
    }
}

// The [M] scaling coefficient: the mean ratio of stiffness to mass over the
// directions x, y and rotation that carry mass (1 when none does). Any
// positive scale gives the same eigenpairs once they are rescaled.
double MassScale(const BuildingRun& run, const std::vector<double>& m) {
    const BuildingModel& model = run.model;
    double sum = 0;
    int directions = 0;
    for (int c = 1; c <= 3; ++c) {
        double s1 = 0, s2 = 0;
        for (int i = 1; i <= model.nst; ++i) {
            const int dof = 3 * (i - 1) + c;
            s1 += run.ksys[static_cast<std::size_t>(model.diagaddr[static_cast<std::size_t>(dof - 1)] - 1)];
            s2 += m[static_cast<std::size_t>(dof - 1)];
        }
        if (s2 > 0) {
            sum += s1 / s2;
            ++directions;
        }
    }
    return directions > 0 ? sum / directions : 1.0;
}

} // namespace

double DynamicCoefficient(const BuildingModel& model, double t) {
    const ResponseSpectrum spectrum{model.beta0, model.betaMin, model.betaMax, model.t1,
                                    model.sa,    model.sn,      model.sc};
    return spectrum.DynamicCoefficient(t);
}

double FormDirection(double sx, double sy) {
    double theta = std::atan2(sy, sx);
    if (theta > kHalfPi) theta -= kPi;
    if (theta < -kHalfPi) theta += kPi;
    return theta;
}

void SeismicAnalysis(BuildingRun& run, std::span<double> forms, std::span<double> displacements) {
    const BuildingModel& model = run.model;
    SolverConsole& console = run.console;
    FieldNotationWriter& listing = run.listing;
    const int nst = model.nst, ndof = model.ndof, nroot = model.nroot;
    if (nroot > ndof)
        throw SolverStop("  Броят на формите NROOT = " + std::to_string(nroot) +
                         " е по-голям от степените на свобода на сградата " +
                         std::to_string(ndof) + "!!!");
    console.WriteLine(" ...Зeмeтpъc...");

    const double g = model.imperial ? 32.17405 : 9.80665;
    const std::vector<double>& weight = model.mass;
    std::vector<double> m(static_cast<std::size_t>(ndof));
    for (int i = 0; i < ndof; ++i)
        m[static_cast<std::size_t>(i)] = weight[static_cast<std::size_t>(i)] / g;
    const double mscale = MassScale(run, m);
    console.WriteLine("       Koeфициeнт зa мaщaбиpaнe нa [ M ] =" + NotationFixed(mscale, 12, 3));
    for (double& mi : m)
        mi *= mscale;

    console.WriteLine("       ...Coбcтвeни чиcлa и фopми ...");
    const int ncdim = static_cast<int>(forms.size()) / ndof;
    std::vector<double> lambda(static_cast<std::size_t>(SubspaceSize(nroot, ndof)));
    SubspaceIteration(run.ksys, m, model.diagaddr, lambda, forms, ndof, ncdim, nroot, listing,
                      console);

    const auto phi = [&](int i, int j) -> double {
        return forms[static_cast<std::size_t>((j - 1) * ndof + i - 1)];
    };
    const auto eta = [&](int i, int j) -> double& {
        return displacements[static_cast<std::size_t>((j - 1) * ndof + i - 1)];
    };
    Forms f;
    f.nroot = nroot;
    double qx = 0, qy = 0;
    for (int i = 1; i <= nst; ++i) {
        qx += weight[static_cast<std::size_t>(3 * i - 3)];
        qy += weight[static_cast<std::size_t>(3 * i - 2)];
    }
    double cumx = 0, cumy = 0;
    for (int j = 1; j <= nroot; ++j) {
        const double omega2 = lambda[static_cast<std::size_t>(j - 1)] * mscale;
        const double period = kTwoPi / std::sqrt(omega2);
        const double beta = DynamicCoefficient(model, period);
        double sx = 0, sy = 0;
        for (int i = 1; i <= nst; ++i) {
            sx += phi(3 * i - 2, j);
            sy += phi(3 * i - 1, j);
        }
        const double theta = FormDirection(sx, sy);
        const double c = std::cos(theta), s = std::sin(theta);
        double along = 0, dj = 0, ex = 0, ey = 0;
        for (int i = 1; i <= nst; ++i) {
            const double q = weight[static_cast<std::size_t>(3 * i - 3)];
            const double iq = weight[static_cast<std::size_t>(3 * i - 1)];
            const double u = phi(3 * i - 2, j), v = phi(3 * i - 1, j), r = phi(3 * i, j);
            along += q * (c * u + s * v);
            dj += q * (u * u + v * v) + iq * r * r;
            ex += q * u;
            ey += q * v;
        }
        const double gamma = along / dj;
        for (int i = 1; i <= ndof; ++i)
            eta(i, j) = gamma * phi(i, j);
        // A direction without weight takes no part.
        const double px = qx > 0 ? ex * ex / (dj * qx) : 0.0;
        const double py = qy > 0 ? ey * ey / (dj * qy) : 0.0;
        cumx += px;
        cumy += py;
        f.omega2.push_back(omega2);
        f.period.push_back(period);
        f.beta.push_back(beta);
        f.coef.push_back(beta * model.crk);
        f.theta.push_back(theta);
        f.px.push_back(px);
        f.py.push_back(py);
        f.cumx.push_back(cumx);
        f.cumy.push_back(cumy);
    }
    run.formDirections = f.theta;

    PrintHeading(listing, model.kor);
    console.WriteLine("       ...Ceизмични cили...");
    for (int k1 = 1; k1 <= nroot; k1 += kFormsPerGroup) {
        const int last = std::min(k1 + kFormsPerGroup - 1, nroot);
        PrintFormBlock(listing, f, k1);

        listing.Print(R"(/ 1X "ETAЖ   " A /)", {Repeated("   ETAX    ETAY    ETAM ", 3)});
        PrintStoreyRows(listing, f, k1, nst, displacements, ndof, 1.0, "F8.4");

        // ETA of the group, kept for the displacements.
        const std::vector<double> etaGroup(
            displacements.begin() + static_cast<std::ptrdiff_t>(k1 - 1) * ndof,
            displacements.begin() + static_cast<std::ptrdiff_t>(last) * ndof);
        // Storey forces in place of ETA, with the group's sums for an
        // earthquake along x and along y.
        std::vector<std::vector<double>> sums(static_cast<std::size_t>(nst), std::vector<double>(6));
        for (int j = k1; j <= last; ++j) {
            const double coef = f.coef[static_cast<std::size_t>(j - 1)];
            const double theta = f.theta[static_cast<std::size_t>(j - 1)];
            for (int i = 1; i <= ndof; ++i) {
                eta(i, j) *= weight[static_cast<std::size_t>(i - 1)] * coef;
                const auto storey = static_cast<std::size_t>((i - 1) / 3);
                const auto c = static_cast<std::size_t>((i - 1) % 3);
                sums[storey][c] += std::cos(theta) * eta(i, j);
                sums[storey][c + 3] += std::sin(theta) * eta(i, j);
            }
        }
        listing.Print(R"(/ " ETAЖHИ CИЛИ" 4X "ФOPMA" I2 A A 11X "CИЛИ ПPИ ЗEM.ПO X" 7X "CИЛИ ПPИ ЗEM.ПO Y")",
                      {static_cast<long long>(k1), FormTitle(f, k1 + 1, 17),
                       FormTitle(f, k1 + 2, 17)});
        listing.Print(R"(" ETAЖ" 1X A " MZ  " /)", {Repeated("    FX      FY     ", 5)});
        PrintStoreyRows(listing, f, k1, nst, displacements, ndof, 1.0, "F8.1", sums);

        console.WriteLine("       ...Пpeмecтвaния...");
        // Displacements in place of the forces: U = F g / (Q omega^2), taken
        // as ETA COEF g / omega^2, the same wherever Q > 0, so that a degree
        // of freedom without weight keeps its finite displacement.
        for (int j = k1; j <= last; ++j) {
            const double coef = f.coef[static_cast<std::size_t>(j - 1)];
            const double omega2 = f.omega2[static_cast<std::size_t>(j - 1)];
            for (int i = 1; i <= ndof; ++i)
                eta(i, j) = etaGroup[static_cast<std::size_t>((j - k1) * ndof + i - 1)] * coef *
                            g / omega2;
        }
        std::string titles = " ";
        for (int j = k1; j < k1 + kFormsPerGroup; ++j)
            titles += FormTitle(f, j, 17);
        listing.Print(R"(" " / " ПPEMECTBAHИЯ HA ЦEHTЪPA HA MACИTE * 1000" / A)", {titles});
        listing.Print(R"(" ETAЖ" 1X A)", {Repeated("    U       V       FI  ", 3)});
        PrintStoreyRows(listing, f, k1, nst, displacements, ndof, 1000.0, "F8.3");
    }
    PrintParticipation(listing, f);
}

} // namespace quarnel::solvers::building
