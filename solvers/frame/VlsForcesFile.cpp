/*
 * Loads the building solution's forces for one frame into memory and serves them case by case. The
 * constructor reads the three header bytes, checks them against each other and against the frame,
 * and derives from them the exact size the file must have before it reads any real number. The
 * forces stay in one flat array, which the accessors slice into views without copying; those views
 * are valid as long as the object lives.
 */
#include "solvers/frame/VlsForcesFile.h"

#include "solvers/common/ExchangeReader.h"
#include "solvers/common/SolverStop.h"

#include <filesystem>
#include <stdexcept>

namespace quarnel::solvers {

namespace {

constexpr int kMaxForms = 18;
constexpr std::uintmax_t kHeaderBytes = 3;
constexpr std::uintmax_t kRealBytes = 8;

} // namespace

VlsForcesFile::VlsForcesFile(const std::string& file, int topStorey, int groupLinkJoints,
                             int loadCases)
    : topStorey_(topStorey), groupLinkJoints_(groupLinkJoints) {
    const std::string foreign =
        "***** Файлът " + file + " не отговаря на рамката: той не е от нейното сградно решение!";
    ExchangeReader in(file, foreign, StarredBadReal(file));
    if (!in.IsOpen()) throw SolverStop("***** Липсва файлът " + file + " от сградното решение!");
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size < kHeaderBytes) throw SolverStop(foreign);
    kind_ = in.Byte();
    forms_ = in.Byte();
    loadCases_ = in.Byte();
    // The kind word is a sum of the flags 4, 2 and 1, so 7 is its largest value.
    if (kind_ > 7 || (!HasEarthquake() && forms_ != 0)) throw SolverStop(foreign);
    if (forms_ > kMaxForms)
        throw SolverStop("***** Файлът " + file + " дава " + std::to_string(forms_) +
                         " форми на земетръса: рамката приема най-много 18!");
    if (loadCases_ != loadCases) throw SolverStop("***** Heвaлидeн бpoй тoвapни cъcтoяния!");
    const int angles = HasEarthquake() ? forms_ : 0;
    // CaseCount() works from the three header fields, so they must be set by now. With kind 6, 3
    // forms, 4 static cases, 5 storeys and 7 link joints there are 3 + 2 + 4 = 9 cases of 12
    // values, and the file must have 3 + 8 × (3 + 108) = 891 bytes.
    const std::uintmax_t values = static_cast<std::uintmax_t>(CaseCount()) *
                                  static_cast<std::uintmax_t>(topStorey + groupLinkJoints);
    if (size != kHeaderBytes + kRealBytes * (static_cast<std::uintmax_t>(angles) + values))
        throw SolverStop(foreign);
    for (int f = 0; f < angles; ++f)
        angles_.push_back(in.Real());
    forces_.reserve(values);
    for (std::uintmax_t v = 0; v < values; ++v)
        forces_.push_back(in.Real());
}

int VlsForcesFile::BuildingCaseCount() const {
    return (HasEarthquake() ? forms_ : 0) + (HasWind() ? 2 : 0) + (HasTemperature() ? 1 : 0);
}

std::span<const double> VlsForcesFile::Case(int i) const {
    if (i < 1 || i > CaseCount()) throw std::out_of_range("VlsForcesFile: no such case");
    const auto width = static_cast<std::size_t>(topStorey_ + groupLinkJoints_);
    // Case 1 starts at offset 0; with 12 values a case, case 2 covers offsets 12 to 23, the storey
    // forces first and the link forces last.
    return std::span<const double>(forces_).subspan(static_cast<std::size_t>(i - 1) * width, width);
}

std::span<const double> VlsForcesFile::StoreyForces(int i) const {
    return Case(i).first(static_cast<std::size_t>(topStorey_));
}

std::span<const double> VlsForcesFile::GroupLinkForces(int i) const {
    return Case(i).last(static_cast<std::size_t>(groupLinkJoints_));
}

} // namespace quarnel::solvers
