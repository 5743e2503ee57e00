#include "solvers/building/StoreyStiffnessCentres.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/SkylineSolver.h"
#include "solvers/common/FieldNotation.h"

#include <cmath>
#include <utility>

namespace quarnel::solvers::building {

namespace {

using Values = std::vector<FieldNotationWriter::Value>;

// The listing's own value of pi for the principal-axis angle.
constexpr double kPi = 3.141592653589;
constexpr double kHalfPi = 1.5707963267945;
constexpr double kSingular = 1.0E-10;
constexpr double kNoCentre = 1000.0; // the marker of a storey without a centre

// The system matrix term (r, c), 1-based, in either order.
double Term(const BuildingRun& run, int r, int c) {
    if (r > c) std::swap(r, c);
    return run.ksys[static_cast<std::size_t>(run.model.diagaddr[c - 1] - 1 + c - r)];
}

StiffnessCentre Centre(const BuildingRun& run, int i) {
    const int u = 3 * i - 2, v = 3 * i - 1, phi = 3 * i;
    const double kuu = Term(run, u, u), kvv = Term(run, v, v), kuv = Term(run, u, v);
    const double kvp = Term(run, v, phi), kup = Term(run, u, phi);
    const double d = kuu * kvv - kuv * kuv;
    StiffnessCentre centre{kNoCentre, kNoCentre, 0};
    if (std::abs(d) > kSingular) {
        centre.xk = (kuu * kvp - kuv * kup) / d + run.model.xm[i - 1];
        centre.yk = (kuv * kvp - kvv * kup) / d + run.model.ym[i - 1];
    }
    double a = (std::atan2(2 * kuv, kuu - kvv) + kPi) * 0.5;
    if (a > kHalfPi) a -= kPi;
    if (a < -kHalfPi) a += kPi;
    centre.angle = a;
    return centre;
}

void PrintMatrixCentres(const BuildingRun& run) {
    const BuildingModel& model = run.model;
    run.listing.Print(R"(/,/ 15X "ЦЕНТЪР НА КОРАВИНА, ИЗЧИСЛЕН 'ЧРЕЗ МАТРИЦАТА НА КОРАВИНА:" /)"
                      R"( / 15X "ЕТАЖ    XK" 7X "YK      XK-XM     YK-YM    ГЛ.ОС 1" /)"
                      R"( 59X "ЪГЪЛ ")");
    Values rows;
    for (int i = 1; i <= model.nst; ++i) {
        const StiffnessCentre& c = run.centres[i - 1];
        rows.insert(rows.end(), {static_cast<long long>(i), c.xk, c.yk, c.xk - model.xm[i - 1],
                                 c.yk - model.ym[i - 1], c.angle / kPi * 180});
    }
    run.listing.Print("15X I3 5F9.3", rows);
}

void PrintRotationCentres(BuildingRun& run) {
    BuildingModel& model = run.model;
    std::vector<double>& mass = model.mass;
    double z = 0;
    for (int i = 0; i < model.nst; ++i) {
        z += model.hst[i];
        mass[3 * i] = mass[3 * i + 1] = 0;
        mass[3 * i + 2] *= z;
    }
    SkylineReduceBack(run.ksys, mass, model.diagaddr, model.ndof);

    run.listing.Print(R"(/,/ 15X "ЦЕНТЪР НА КОРАВИНА, ИЗЧИСЛЕН 'ЧРЕЗ РОТАЦИОННО ВЪЗДЕЙСТВИЕ:" /)"
                      R"( / 15X "ЕТАЖ     XK" 7X "YK" 6X "XK-XM     YK-YM" /)");
    Values rows;
    for (int i = 0; i < model.nst; ++i) {
        const double u = mass[3 * i], v = mass[3 * i + 1], phi = mass[3 * i + 2];
        const double dx = phi == 0 ? kNoCentre - model.xm[i] : -v / phi;
        const double dy = phi == 0 ? kNoCentre - model.ym[i] : u / phi;
        const double xk = phi == 0 ? kNoCentre : model.xm[i] + dx;
        const double yk = phi == 0 ? kNoCentre : model.ym[i] + dy;
        rows.insert(rows.end(), {i + 1LL, xk, yk, dx, dy});
    }
    run.listing.Print("15X I3 4F9.3", rows);
}

} // namespace

void StoreyStiffnessCentres(BuildingRun& run) {
    run.centres.clear();
    for (int i = 1; i <= run.model.nst; ++i)
        run.centres.push_back(Centre(run, i));
}

void PrintStiffnessCentres(BuildingRun& run) {
    PrintMatrixCentres(run);
    PrintRotationCentres(run);
}

} // namespace quarnel::solvers::building
