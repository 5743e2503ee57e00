#include "solvers/building/FinalForces.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/MemberFrameLinks.h"
#include "solvers/building/PackedMatrix.h"
#include "solvers/building/TemperatureLoadVector.h"
#include "solvers/building/VerticalLoadVectors.h"
#include "solvers/building/VlsForcesFile.h"
#include "solvers/building/VlsLinkFile.h"
#include "solvers/building/WallFinalForces.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingLine.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::solvers::building {

namespace {

using Value = FieldNotationWriter::Value;
using Blocks = std::vector<std::vector<double>>; // block m at [m-1], storey i at [i-1]

constexpr int kDriftForms = 9;

int BlockCount(const BuildingModel& model, int kase) {
    return kase == 1 ? model.nroot : kase == 2 ? 2 : 1;
}

VlsForcesHeader Header(const BuildingRun& run) {
    const BuildingModel& model = run.model;
    VlsForcesHeader header;
    header.nb = (model.Earthquake() ? 4 : 0) + (model.etype >= 2 ? 2 : 0) + model.tflag;
    header.nroot = model.nroot;
    header.nvl = model.nvl;
    header.theta = run.formDirections;
    return header;
}

// The first pass of the run: the earthquake, else the wind, else the
// temperature pass.
bool FirstPass(int nb, int kase) {
    return kase == 1 || (kase == 2 && nb < 4) || (kase == 3 && nb < 2);
}

std::string FormTitles(int nroot) {
    const std::string six = "    ФОРМА 1  ФОРМА 2  ФОРМА 3  ФОРМА 4  ФОРМА 5  ФОРМА 6";
    if (nroot == 3) return "    ФОРМА 1  ФОРМА 2  ФОРМА 3";
    if (nroot == 6) return six;
    return six + "   ФОРМА 7  ФОРМА 8  ФОРМА 9";
}

void PrintDrifts(FieldNotationWriter& listing, int j, const Blocks& d, int nroot) {
    listing.Print(R"(/,/ 2X "ВНК  ПРЕМЕСТВАНИЯ * 1000")");
    listing.Print(R"(/ 2X "ВНК    ЕТАЖ  ОТНОСИТЕЛНО ГРАНИЧНО" A)",
                  {ToListingPage(FormTitles(nroot))});
    listing.Print("2X I2", {static_cast<long long>(j)});
    const int printed = std::min(nroot, kDriftForms);
    std::string layout = "9X I3 3X F6.2 3X F6.2 5X";
    for (int m = 1; m <= printed; ++m)
        layout += " F8.2 1X";
    double below = 0; // SR(i-1)
    for (std::size_t i = 0; i < d.front().size(); ++i) {
        double sum = 0;
        for (const std::vector<double>& form : d)
            sum += form[i] * form[i];
        const double sr = std::sqrt(sum);
        std::vector<Value> values{static_cast<long long>(i + 1), (sr - below) * 1000, sr * 1000};
        for (int m = 0; m < printed; ++m)
            values.emplace_back(d[static_cast<std::size_t>(m)][i] * 1000);
        listing.Print(layout, values);
        below = sr;
    }
}

// The X of every block of the pass: the unit-storey states weighted by the
// storey displacements of the block, and in a temperature or vertical pass
// the state's own X.
Blocks GroupX(const BuildingRun& run, const Group& group, int kase, int s,
              std::span<const double> u) {
    const BuildingModel& model = run.model;
    const auto ndof = static_cast<std::size_t>(model.ndof);
    Blocks x(static_cast<std::size_t>(s), std::vector<double>(static_cast<std::size_t>(group.neq)));
    const auto unitStates = static_cast<std::size_t>(3 * group.nstg);
    for (std::size_t m = 0; m < x.size(); ++m)
        for (std::size_t q = 0; q < unitStates; ++q)
            for (std::size_t k = 0; k < x[m].size(); ++k)
                x[m][k] += group.x[q][k] * u[m * ndof + q];
    const int state = kase < 3 ? 0 : kase - 3 + model.tflag; // its place after the unit states
    if (state >= 1)
        for (std::size_t k = 0; k < x[0].size(); ++k)
            x[0][k] += group.x[unitStates + static_cast<std::size_t>(state - 1)][k];
    return x;
}

// One pass of the final forces, VNK by VNK.
class FinalForcesPass {
public:
    FinalForcesPass(BuildingRun& run, int kase, std::span<const double> u)
        : run_(run), kase_(kase), u_(u), header_(Header(run)),
          first_(FirstPass(header_.nb, kase)),
          // A temperature pass without the temperature case only starts the files.
          blocks_(kase != 3 || run.model.tflag == 1), s_(BlockCount(run.model, kase)) {}

    int LoadBlocks() const { return s_; }

    // VNK j, a member of `group` with the X of the pass, or of no group.
    void Vnk(int j, const Group* group = nullptr, const Blocks& x = {}) {
        const BuildingModel& model = run_.model;
        const auto ndof = static_cast<std::size_t>(model.ndof);
        const int n = model.vnk[static_cast<std::size_t>(j - 1)].vnst;
        const VnkGeometry& g = run_.vgeo[static_cast<std::size_t>(j - 1)];
        Blocks d(static_cast<std::size_t>(s_), std::vector<double>(static_cast<std::size_t>(n)));
        for (int m = 1; m <= s_; ++m)
            for (int i = 1; i <= n; ++i) {
                double& dim = d[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(i - 1)];
                dim = g.InPlane(u_.subspan(static_cast<std::size_t>(m - 1) * ndof, ndof), i);
                if (kase_ == 3 && model.tflag == 1) dim += SlabExpansion(run_, j, i);
            }
        if (kase_ == 1) PrintDrifts(run_.listing, j, d, model.nroot);
        // A wall has no forces file; its forces are printed. Temperature and
        // vertical loads are refused for projects with walls, so a wall
        // reaches only a temperature pass without the temperature case,
        // where it has nothing to print.
        if (j <= model.nwall) {
            if (kase_ <= 2) WallFinalForces(run_, kase_, j, d, group, x);
            return;
        }

        VlsForcesFile file = first_ ? VlsForcesFile::Start(run_.projectName, j, header_)
                                    : VlsForcesFile::Append(run_.projectName, j);
        if (blocks_) {
            const std::vector<double>& k = run_.frameMatrices[static_cast<std::size_t>(j - 1)];
            const std::vector<double> held =
                kase_ > 3 ? FrameHeldForces(run_, j, kase_ - 3) : std::vector<double>();
            const std::optional<MemberFrameLinks> links =
                group ? std::optional<MemberFrameLinks>(std::in_place, run_, *group, j)
                      : std::nullopt;
            for (std::size_t m = 0; m < d.size(); ++m) {
                std::vector<double> b = PackedTimes(k, d[m]);
                for (std::size_t l = 0; l < held.size(); ++l)
                    b[l] += held[l];
                std::vector<double> linkForces;
                if (links) {
                    const std::vector<double> signedForces = links->SignedForces(x[m]);
                    const std::vector<double> z = links->StoreyForces(signedForces);
                    for (std::size_t l = 0; l < z.size(); ++l)
                        b[l] += z[l];
                    for (double force : signedForces)
                        linkForces.push_back(-force);
                }
                file.Block(b, linkForces);
            }
        }
        file.Close();
    }

private:
    BuildingRun& run_;
    int kase_;
    std::span<const double> u_;
    VlsForcesHeader header_;
    bool first_;
    bool blocks_;
    int s_;
};

} // namespace

void FinalForces(BuildingRun& run, int kase, const WorkBlocks&, std::span<double> u) {
    const BuildingModel& model = run.model;
    std::vector<bool> member(static_cast<std::size_t>(model.nvnk), false);
    for (const Group& group : run.groups)
        for (int j : group.members)
            member[static_cast<std::size_t>(j - 1)] = true;
    // kif reads as many link forces per block as the frame's files hold
    // unknowns: a frame with unknowns in no group would misread its file.
    for (int j = 1; j <= model.nvnk; ++j)
        if (!member[static_cast<std::size_t>(j - 1)])
            CheckLinkUnknowns(j, 0, model.vnk[static_cast<std::size_t>(j - 1)].nx);
    FinalForcesPass pass(run, kase, u);
    for (const Group& group : run.groups) {
        const Blocks x = GroupX(run, group, kase, pass.LoadBlocks(), u);
        for (int j : group.members)
            pass.Vnk(j, &group, x);
    }
    for (int j = 1; j <= model.nvnk; ++j)
        if (!member[static_cast<std::size_t>(j - 1)]) pass.Vnk(j);
}

} // namespace quarnel::solvers::building
