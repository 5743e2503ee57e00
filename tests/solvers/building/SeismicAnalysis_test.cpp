// The modal response of the earthquake case worked out by hand for one
// storey, the spectrum and the direction of a form, the mass participation of
// a complete set of forms, and the printed blocks of the listing.
#include "solvers/building/SeismicAnalysis.h"

#include "solvers/building/AssembleSystemStiffness.h"
#include "solvers/building/BuildingTestSupport.h"
#include "solvers/common/ListingLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quarnel::solvers::building::testing {
namespace {

constexpr double kG = 9.80665;

// A spectrum with the falling branch 1.2 / T only (T1 = 0), between 0.1
// and 2.5, and C KC R = 0.25.
void Spectrum(BuildingModel& model) {
    model.beta0 = 1;
    model.betaMin = 0.1;
    model.betaMax = 2.5;
    model.t1 = 0;
    model.sa = 1.2;
    model.sn = 1;
    model.sc = 0;
    model.crk = 0.25;
    model.kor = 1.3;
}

struct Modal {
    std::vector<double> forms, u;
};

Modal Analyse(InMemoryRun& memory, int nroot) {
    BuildingRun& run = memory.run;
    run.model.nroot = nroot;
    Spectrum(run.model);
    AssembleSystemStiffness(run);
    const int ndof = run.model.ndof;
    Modal modal;
    modal.forms.resize(static_cast<std::size_t>(ndof) * std::min(2 * nroot, nroot + 8));
    modal.u.resize(static_cast<std::size_t>(ndof) * std::max(nroot, 2));
    SeismicAnalysis(run, modal.forms, modal.u);
    return modal;
}

// One storey at the origin, weight Q = 2g (mass 2) and rotational weight
// IQ = g (mass 1); frames along x at y = +-2 (3 each), along y at x = +-1.5
// (5 each): omega^2 = 6/2 = 3 along x, 10/2 = 5 along y and
// (2 3 4 + 2 5 2.25)/1 = 46.5 in rotation.
void SymmetricStorey(InMemoryRun& memory) {
    memory.AddFrame(0, 2, 0, {3});
    memory.AddFrame(0, -2, 0, {3});
    memory.AddFrame(1.5, 0, 90, {5});
    memory.AddFrame(-1.5, 0, 90, {5});
}

TEST(SeismicAnalysis, OneSymmetricStoreyByHand) {
    InMemoryRun memory({{0, 0, 3, 2 * kG, kG}});
    SymmetricStorey(memory);
    const Modal modal = Analyse(memory, 3);
    const double omega2[] = {3, 5, 46.5};
    const std::vector<double>& theta = memory.run.formDirections;
    ASSERT_EQ(theta.size(), 3u);
    EXPECT_NEAR(theta[0], 0, 1e-9);
    EXPECT_NEAR(std::abs(theta[1]), std::numbers::pi / 2, 1e-9);
    for (int j = 0; j < 3; ++j) {
        // A pure form: ETA = 1 on its own degree of freedom (x, y; the
        // rotation has no participation), U = COEF g / omega^2 there, where
        // COEF = BETA C KC R with BETA = 1.2 / T cut to 0.1 .. 2.5.
        const double period = 2 * std::numbers::pi / std::sqrt(omega2[j]);
        const double coef = std::clamp(1.2 / period, 0.1, 2.5) * 0.25;
        const double* u = &modal.u[static_cast<std::size_t>(j) * 3];
        if (j < 2) {
            EXPECT_NEAR(std::abs(u[j]), coef * kG / omega2[j], 1e-6 * coef * kG / omega2[j]) << j;
        } else {
            EXPECT_NEAR(u[2], 0, 1e-12);
        }
        for (int i = 0; i < 3; ++i)
            if (i != j) {
                EXPECT_NEAR(u[i], 0, 1e-9) << j << " " << i;
            }
    }
    // The x form: F = Q BETA C KC R, and the sum of its forces
    // COEF (sum Q phi)^2 / sum Q phi^2 = COEF Q; PX = 1, PY = 0.
    const std::string listing = memory.Listing();
    const double coef = 1.2 / (2 * std::numbers::pi / std::sqrt(3.0)) * 0.25;
    char force[16];
    std::snprintf(force, sizeof force, "%8.1f", 2 * kG * coef);
    EXPECT_NE(listing.find("   1   " + std::string(force)), std::string::npos) << listing;
    EXPECT_NE(listing.find("                  1       1.0000    1.0000       0.0000    0.0000"),
              std::string::npos)
        << listing;
}

TEST(SeismicAnalysis, AStoreyWithoutRotationalWeightTurnsByAFiniteAmount) {
    // Eccentric frames and IQ = 0: the rotation of every form follows from
    // the rotational row of K phi = lambda M phi with no mass on it,
    // Kpu u + Kpv v + Kpp phi = 0, and so does that of U.
    const auto frames = [](InMemoryRun& run) {
        run.AddFrame(0, 2, 0, {3});
        run.AddFrame(0, -1, 0, {4});
        run.AddFrame(1.5, 0, 90, {5});
        run.AddFrame(-2, 0, 70, {6});
    };
    InMemoryRun memory({{0.5, 0.2, 3, 2 * kG, 0}});
    frames(memory);
    const Modal modal = Analyse(memory, 1);
    // The system matrix of the same storey, before its factorisation.
    InMemoryRun fresh({{0.5, 0.2, 3, 2 * kG, 0}});
    frames(fresh);
    AssembleSystemStiffness(fresh.run);
    // Packed by columns from the diagonal up: (1,3) at 4+2, (2,3) at 4+1, (3,3) at 4.
    const std::vector<double>& ks = fresh.run.ksys;
    const double kpu = ks[5], kpv = ks[4], kpp = ks[3];
    const double* u = modal.u.data();
    EXPECT_TRUE(std::isfinite(u[2]));
    EXPECT_NEAR(u[2], -(kpu * u[0] + kpv * u[1]) / kpp, 1e-9 * std::abs(u[0]));
    EXPECT_NE(std::abs(u[2]), 0.0);
    EXPECT_EQ(memory.Listing().find("nan"), std::string::npos);
}

TEST(SeismicAnalysis, TheParticipationOfAllFormsOfFourStoreysAddsUpToOne) {
    std::vector<InMemoryRun::Storey> storeys;
    for (int i = 0; i < 4; ++i)
        storeys.push_back({0.3 * i, -0.2 * i, 3, kG * (2 + i), kG * (5 + i)});
    InMemoryRun memory(storeys);
    memory.AddFrame(0, 3, 0, ShearFrame({20, 15, 12, 9}));
    memory.AddFrame(1, -4, 10, ShearFrame({18, 16, 14, 8}));
    memory.AddFrame(5, 0, 90, ShearFrame({25, 20, 17, 11}));
    memory.AddFrame(-3, 1, 75, ShearFrame({22, 19, 16, 10}));
    Analyse(memory, 12);
    const std::string listing = memory.Listing();
    const std::size_t last = listing.rfind("\r\n", listing.size() - 3) + 2;
    const std::string row = listing.substr(last);
    ASSERT_EQ(row.substr(0, 19), "                 12") << row;
    EXPECT_EQ(row.substr(32, 10), "    1.0000") << row;
    EXPECT_EQ(row.substr(55, 10), "    1.0000") << row;
}

TEST(SeismicAnalysis, TheSpectrumAndItsBounds) {
    BuildingModel model;
    model.beta0 = 1;
    model.betaMax = 3;
    model.betaMin = 0.5;
    model.t1 = 0.4;
    model.sa = 1.2;
    model.sn = 1;
    model.sc = 0;
    struct Case {
        double t1, betaMin, t, beta;
    };
    const Case cases[] = {
        {0.4, 0.5, 0.0, 1.0},   // T = 0: BETA0
        {0.4, 0.5, 0.1, 1.5},   // the line 1 + (3 - 1) / 0.4 T
        {0.4, 0.5, 0.3, 2.5},
        {0.4, 0.5, 0.6, 2.0},   // 1.2 / 0.6
        {0.0, 0.5, 1.0, 1.2},   // T1 = 0: the power law everywhere
        {0.0, 0.5, 0.2, 3.0},   // 6.0 cut to BETAMAX
        {0.0, 0.5, 4.0, 0.5},   // 0.3 raised to BETAMIN
        {0.0, 4.0, 0.2, 4.0},   // BETAMIN above BETAMAX: BETAMIN
        {0.0, 4.0, 4.0, 4.0},
    };
    for (const Case& c : cases) {
        model.t1 = c.t1;
        model.betaMin = c.betaMin;
        EXPECT_NEAR(DynamicCoefficient(model, c.t), c.beta, 1e-12) << c.t1 << " " << c.t;
    }
}

TEST(SeismicAnalysis, TheDirectionOfAFormIsFoldedIntoAHalfTurn) {
    const double half = std::numbers::pi / 2;
    const double cases[][3] = {
        {1, 0, 0},     {-1, 0, 0},        // pi folds to 0
        {0, 1, half},  {0, -1, -half},    // both quarter turns stay
        {1, 1, half / 2}, {-1, -1, half / 2}, {-1, 1, -half / 2}, {1, -1, -half / 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FormDirection(c[0], c[1]), c[2], 1e-9) << c[0] << " " << c[1];
}

TEST(SeismicAnalysis, PrintsTheBlocksOfAFormWithTheOtherColumnsBlank) {
    // The symmetric storey with one form: the x form, omega^2 = 3,
    // f = sqrt(3) / 2 pi = 0.27566, T = 3.62760 s, BETA = 1.2 / T = 0.33080,
    // COEF = 0.08270; ETA (1, 0, 0); FX = 2g COEF = 1.622; U = COEF g / 3 =
    // 0.270334; PX = 1.
    InMemoryRun memory({{0, 0, 3, 2 * kG, kG}});
    SymmetricStorey(memory);
    Analyse(memory, 1);
    const std::string blank(24, ' ');
    const std::string expected =
        "\r\n\r\n " + std::string(17, ' ') + "ФOPMA 1" + blank + blank + "\r\n\r\n" +
        "           f 1    =  0.2757 Hz " + std::string(48, ' ') + "\r\n" +
        "           T 1    =  3.6276 sec" + std::string(48, ' ') + "\r\n" +
        "           BETA 1 =  0.3308    " + std::string(48, ' ') + "\r\n" +
        "           THETA 1=  0.0000 deg" + std::string(48, ' ') + "\r\n" +
        "\r\n ETAЖ      ETAX    ETAY    ETAM    ETAX    ETAY    ETAM    ETAX    ETAY    ETAM \r\n\r\n" +
        "   1     1.0000  0.0000  0.0000" + std::string(48, ' ') + "\r\n" +
        "\r\n ETAЖHИ CИЛИ    ФOPMA 1" + blank + blank + std::string(11, ' ') + "CИЛИ ПPИ ЗEM.ПO X" + std::string(7, ' ') + "CИЛИ ПPИ ЗEM.ПO Y\r\n" +
        " ETAЖ     FX      FY         FX      FY         FX      FY         FX      FY         FX      FY      MZ  \r\n\r\n" +
        "   1        1.6     0.0     0.0" + std::string(48, ' ') +
        "     1.6     0.0     0.0     0.0     0.0     0.0\r\n" +
        " \r\n ПPEMECTBAHИЯ HA ЦEHTЪPA HA MACИTE * 1000\r\n " + std::string(17, ' ') + "ФOPMA 1" + blank + blank + "\r\n" +
        " ETAЖ     U       V       FI      U       V       FI      U       V       FI  \r\n" +
        "   1    270.334   0.000   0.000" + std::string(48, ' ') + "\r\n" +
        "\r\n\r\n" + std::string(15, ' ') + "KOEФИЦИEHTИ 3A УЧACTИE HA MACИTE\r\n\r\n" + std::string(26, ' ') + "HAПPABЛEHИE X          HAПPABЛEHИE Y\r\n\r\n" +
        std::string(15, ' ') + "ФOPMA  3A OTД.ФOPMИ  CУMAPHO  3A OTД.ФOPMИ  CУMAPHO\r\n" +
        "                  1       1.0000    1.0000       0.0000    0.0000\r\n";
    const std::string listing = memory.Listing();
    const std::string page = ToListingPage(expected);
    ASSERT_GE(listing.size(), page.size());
    EXPECT_EQ(listing.substr(listing.size() - page.size()), page);
    // The heading block comes first, with KOR.
    EXPECT_EQ(listing.find(ToListingPage("\r\n\r\n        PEЗУЛTATИ OT ИЗЧИCЛEHИЯTA\r\n\r\n")), 0u);
    EXPECT_NE(listing.find(ToListingPage("KOR = 1.300, OTЧИTAЩ CЛУЧAEH EKCЦEHTPИЦИTET HA MACИTE.")), std::string::npos);
}

} // namespace
} // namespace quarnel::solvers::building::testing
