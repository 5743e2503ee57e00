#include "solvers/building/FinalForces.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/PackedMatrix.h"
#include "solvers/building/TemperatureLoadVector.h"
#include "solvers/building/VerticalLoadVectors.h"
#include "solvers/building/VlsForcesFile.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/ListingLine.h"
#include "solvers/common/SolverStop.h"

#include <algorithm>
#include <cmath>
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

} // namespace

void FinalForces(BuildingRun& run, int kase, const WorkBlocks&, std::span<double> u) {
    const BuildingModel& model = run.model;
    if (model.nwall > 0)
        throw SolverStop("  Крайните усилия на BHK-шайби още не се изчисляват от тази версия на"
                         " mezor!!!");
    const VlsForcesHeader header = Header(run);
    const bool first = FirstPass(header.nb, kase);
    // A temperature pass without the temperature case only starts the files.
    const bool blocks = kase != 3 || model.tflag == 1;
    const int s = BlockCount(model, kase);
    const auto ndof = static_cast<std::size_t>(model.ndof);
    for (int j = 1; j <= model.nvnk; ++j) {
        const int n = model.vnk[static_cast<std::size_t>(j - 1)].vnst;
        const VnkGeometry& g = run.vgeo[static_cast<std::size_t>(j - 1)];
        Blocks d(static_cast<std::size_t>(s), std::vector<double>(static_cast<std::size_t>(n)));
        for (int m = 1; m <= s; ++m)
            for (int i = 1; i <= n; ++i) {
                double& dim = d[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(i - 1)];
                dim = g.InPlane(u.subspan(static_cast<std::size_t>(m - 1) * ndof, ndof), i);
                if (kase == 3 && model.tflag == 1) dim += SlabExpansion(run, j, i);
            }
        if (kase == 1) PrintDrifts(run.listing, j, d, model.nroot);

        VlsForcesFile file = first ? VlsForcesFile::Start(run.projectName, j, header)
                                   : VlsForcesFile::Append(run.projectName, j);
        if (blocks) {
            const std::vector<double>& k = run.frameMatrices[static_cast<std::size_t>(j - 1)];
            const std::vector<double> held =
                kase > 3 ? FrameHeldForces(run, j, kase - 3) : std::vector<double>();
            for (const std::vector<double>& dm : d) {
                std::vector<double> b = PackedTimes(k, dm);
                for (std::size_t l = 0; l < held.size(); ++l)
                    b[l] += held[l];
                file.Block(b);
            }
        }
        file.Close();
    }
}

} // namespace quarnel::solvers::building
