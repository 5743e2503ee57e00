#include "solvers/building/VlsLinkFile.h"

#include "solvers/building/BuildingFileNames.h"
#include "solvers/building/BuildingRun.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverStop.h"

#include <cstdint>
#include <string>

namespace quarnel::solvers::building {

namespace {

constexpr int kNumbersPerLine = 10;

int Signed(std::uint8_t byte) {
    return static_cast<std::int8_t>(byte);
}

// The numbers as I4 fields, ten to a line, after the label.
std::string NumberLines(const std::string& label, const std::vector<int>& numbers) {
    std::string text = label;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0 && i % kNumbersPerLine == 0) text += "\n";
        text += NotationInteger(numbers[i], 4);
    }
    return text + "\n";
}

[[noreturn]] void LinkMismatch(int vnk, const std::vector<int>& project,
                               const std::vector<int>& file) {
    throw SolverStop(" HECЪOTBETCTBИE ПPИ ЗAДABAHE BPЬЗKИTE HA ВНК" + NotationInteger(vnk, 3) +
                     "\n\n" + NumberLines(" От PIRUN : ВНК участвува във връзки - ", project) +
                     NumberLines(" От KIFZUP: ВНК участвува във връзки - ", file) + "\n\n" +
                     " Връзките в KIFZUP трябва да са зададени във възходящ ред!!!\n");
}

} // namespace

void CheckLinkUnknowns(int vnk, int project, int file) {
    if (file != project)
        throw SolverStop(" HECЪOTBETCTBИE БPOЙ X HA BPЪЗKИTE: " + std::to_string(project) +
                         " B PIRUN, " + std::to_string(file) + " B KIFZUP  BHK " +
                         NotationInteger(vnk, 2));
}

VlsLinkFile::VlsLinkFile(const BuildingRun& run, const Group& group, int vnk)
    : file_(OpenExchangeFile(VlsFileName(run.projectName, vnk))) {
    const LinkList& list = run.linkLists[static_cast<std::size_t>(vnk - 1)];
    nst_ = Signed(file_.Byte());
    nr_ = file_.Int16();
    const int nl = Signed(file_.Byte());
    if (nl != static_cast<int>(list.size()) ||
        nst_ != run.model.vnk[static_cast<std::size_t>(vnk - 1)].vnst)
        throw SolverStop(" HECЪOTBETCTBИE БP.ETAЖИ ИЛИ БPOЙ BPЪЗKИ!  PIRUN - KIFZUP  BHK " +
                         NotationInteger(vnk, 2));
    std::vector<int> project, file;
    int unknowns = 0;
    for (const MemberLink& entry : list) {
        project.push_back(entry.Link());
        file.push_back(Signed(file_.Byte()));
        unknowns += group.Link(entry.Link()).count;
    }
    if (project != file) LinkMismatch(vnk, project, file);
    // The frame's columns are read by the project's X counts.
    CheckLinkUnknowns(vnk, unknowns, nr_);
}

void VlsLinkFile::Skip(long long count) {
    file_.SkipReals(count);
}

} // namespace quarnel::solvers::building
