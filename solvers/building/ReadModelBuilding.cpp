#include "solvers/building/ReadModelBuilding.h"

#include "solvers/building/BuildingRun.h"
#include "solvers/building/InputEcho.h"
#include "solvers/building/ReadVlsMatrix.h"
#include "solvers/common/SolverDeck.h"
#include "solvers/common/SolverStop.h"

#include <string>

namespace quarnel::solvers::building {

namespace {

int Count(SolverDeck::Record& record) {
    const long long value = record.Integer();
    // Far beyond every capacity, so that no count wraps.
    if (value < -1'000'000 || value > 1'000'000) return value < 0 ? -1'000'000 : 1'000'000;
    return static_cast<int>(value);
}

// The first `width` bytes of a line, padded with blanks.
std::string Field(std::string line, std::size_t width) {
    line.resize(width, ' ');
    return line;
}

void ReadCounts(SolverDeck& project, BuildingModel& model) {
    SolverDeck::Record counts(project, "брой етажи, BHK и шайби");
    model.nst = Count(counts);
    model.nvnk = Count(counts);
    model.nwall = Count(counts);
    SolverDeck::Record material(project, "материал и брой групи");
    model.emod = material.Real();
    model.pois = material.Real();
    model.alpha = material.Real();
    model.ngr = Count(material);
}

// Line 3: "E", "W" and "T" in columns 1 to 3; any other character is off.
void ReadMarks(SolverDeck& project, BuildingModel& model) {
    const std::string marks = Field(project.NextLine("знаци E, W, T"), 3);
    model.etype = (marks[0] == 'E' ? 1 : 0) + (marks[1] == 'W' ? 2 : 0);
    model.tflag = marks[2] == 'T' ? 1 : 0;
}

void CheckCounts(const BuildingModel& model) {
    if (model.nst > 100) throw SolverStop("  Maкcимaлeн бpoй eтaжи e 100!!!");
    if (model.nst > kMaxStoreys) throw SolverStop(MaximumMessage("eтaжи", kMaxStoreys));
    if (model.nst < 1) throw SolverStop("  Сградата трябва да има поне един етаж!!!");
    if (model.nvnk > kMaxVnk) throw SolverStop(MaximumMessage("BHK", kMaxVnk));
    if (model.nvnk < 1) throw SolverStop("  Сградата трябва да има поне една BHK!!!");
    if (model.nwall < 0 || model.nwall > model.nvnk)
        throw SolverStop("  Броят на BHK-шайбите трябва да е от 0 до броя на BHK!!!");
    if (model.ngr < 0) throw SolverStop("  Броят на групите не може да е отрицателен!!!");
    if (model.nwall > 0 && model.nst > kMaxStoreysWithWalls)
        throw SolverStop(MaximumMessage("eтaжи нa cгpaдa c BHK-шaйби", kMaxStoreysWithWalls));
}

void ReadSeismicData(SolverDeck& project, BuildingModel& model) {
    SolverDeck::Record line(project, "сеизмични данни");
    model.c = line.Real();
    model.r = line.Real();
    model.kc = line.Real();
    model.soilGroup = Count(line);
    model.nroot = Count(line);
    model.kor = line.Real();
    for (double* value : {&model.beta0, &model.betaMin, &model.betaMax, &model.t1, &model.sa,
                          &model.sn, &model.sc})
        *value = line.Real();
    model.crk = model.c * model.kc * model.r;
    if (!model.Earthquake()) {
        model.nroot = 0;
        return;
    }
    if (model.nroot > kMaxForms) throw SolverStop(MaximumMessage("фopми", kMaxForms));
    if (model.nroot < 1) throw SolverStop("  Броят на формите NROOT трябва да е поне 1!!!");
}

void ReadTitles(SolverDeck& project, BuildingModel& model) {
    constexpr std::size_t kWidth = 25;
    model.titles[0] = Field(project.NextLine("заглавие"), kWidth);
    project.NextLine("заглавие");
    model.titles[1] = Field(project.NextLine("заглавие"), kWidth);
    project.NextLine("заглавие");
    model.titles[2] = Field(project.NextLine("заглавие"), kWidth);
    model.titles[3] = Field(project.NextLine("заглавие"), kWidth);
    model.units = Field(project.NextLine("мерни единици"), kWidth);
    model.imperial = model.units.find("ft") != std::string::npos;
}

// Eight fields of 10 columns; a value without a decimal point is a whole
// number in the first two fields and has two implied decimals in the others.
void ReadStoreys(SolverDeck& project, BuildingModel& model) {
    for (std::vector<double>* values :
         {&model.xm, &model.ym, &model.hst, &model.bx, &model.by, &model.tst})
        values->assign(static_cast<std::size_t>(model.nst), 0.0);
    model.mass.assign(static_cast<std::size_t>(3 * model.nst), 0.0);
    for (int i = 0; i < model.nst; ++i) {
        const std::string record = "етаж " + std::to_string(i + 1);
        const std::string line = project.NextLine(record);
        auto field = [&](int n) {
            return project.FieldReal(line, 10 * n + 1, 10, n < 2 ? 0 : 2, record);
        };
        const double q = field(0);
        model.mass[3 * i] = model.mass[3 * i + 1] = q;
        model.mass[3 * i + 2] = field(1);
        model.xm[i] = field(2);
        model.ym[i] = field(3);
        model.hst[i] = field(4);
        model.bx[i] = field(5);
        model.by[i] = field(6);
        model.tst[i] = field(7);
    }
}

void ReadVnk(SolverDeck& project, BuildingModel& model) {
    model.vnk.assign(static_cast<std::size_t>(model.nvnk), BuildingVnk());
    for (int j = 1; j <= model.nvnk; ++j) {
        BuildingVnk& vnk = model.vnk[j - 1];
        const bool wall = j <= model.nwall;
        SolverDeck::Record line(project, "BHK " + std::to_string(j));
        vnk.vnst = Count(line);
        vnk.vx = line.Real();
        vnk.vy = line.Real();
        vnk.valpha = line.Real();
        if (vnk.vnst < 1 || vnk.vnst > model.nst)
            throw SolverStop("  BHK " + std::to_string(j) + ": броят етажи " +
                             std::to_string(vnk.vnst) + " трябва да е от 1 до " +
                             std::to_string(model.nst) + "!!!");
        if (!wall) continue;
        vnk.vcv = line.Real();
        vnk.vcf = line.Real();
        if ((vnk.vcv > 0 || vnk.vcf > 0) && model.ngr > 0)
            throw SolverStop("\n Bъвeдeтe вcички BHK-шaиби c пpужини кaтo  BHK-paмки\n"
                             "  и ги oпишeтe в KIFZUP  кaтo вepтикaлни кoнзoли!!!\n");
        vnk.wi.assign(static_cast<std::size_t>(model.nst), 0.0);
        vnk.wa.assign(static_cast<std::size_t>(model.nst), 0.0);
        for (int k = 0; k < vnk.vnst; ++k) {
            SolverDeck::Record section(project, "сечение на BHK " + std::to_string(j) +
                                                    ", етаж " + std::to_string(k + 1));
            vnk.wi[k] = section.Real();
            vnk.wa[k] = section.Real();
        }
    }
}

void ReadFrameMatrices(BuildingRun& run) {
    BuildingModel& model = run.model;
    run.frameMatrices.assign(static_cast<std::size_t>(model.nvnk), {});
    bool first = true;
    for (int j = model.nwall + 1; j <= model.nvnk; ++j) {
        const int n = model.vnk[j - 1].vnst;
        const VlsMatrixFile matrix = ReadVlsMatrix(run.projectName, j, n, run.vmat);
        // The later phases read as many vertical-load blocks from every frame.
        if (!first && matrix.states != model.nvl)
            throw SolverStop(" BHK " + std::to_string(j) + ": " + std::to_string(matrix.states) +
                             " състояния от вертикален товар, а предишните рамки имат " +
                             std::to_string(model.nvl) + " !");
        model.nvl = matrix.states;
        model.vnk[j - 1].nx = matrix.nx;
        first = false;
        run.frameMatrices[j - 1].assign(run.vmat.begin(), run.vmat.begin() + n * (n + 1) / 2);
    }
}

} // namespace

void ReadModelBuilding(BuildingRun& run) {
    BuildingModel& model = run.model;
    SolverDeck& project = run.project;
    ReadCounts(project, model);
    ReadMarks(project, model);
    CheckCounts(model);
    ReadSeismicData(project, model);
    ReadTitles(project, model);
    ReadStoreys(project, model);
    ReadVnk(project, model);
    ReadFrameMatrices(run);
    model.g2 = (model.pois + 1) * 2;
    model.ndof = 3 * model.nst;
    model.diagaddr.resize(static_cast<std::size_t>(model.ndof + 1));
    for (long long i = 1; i <= model.ndof + 1; ++i)
        model.diagaddr[i - 1] = i * (i - 1) / 2 + 1;
    InputEcho(run.listing, model, run.projectName);
}

} // namespace quarnel::solvers::building
