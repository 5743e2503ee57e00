/*
 * Derives the names of a run's files by swapping the extension of the project name, and opens the
 * exchange files. Every derived name passes through Named, so a project name without an extension
 * ends in a SolverStop. The two open functions likewise turn a failed open into a SolverStop that
 * carries the file name.
 */
#include "solvers/building/BuildingFileNames.h"

#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverStop.h"

#include <filesystem>
#include <optional>

namespace quarnel::solvers::building {

namespace {

std::string Named(const std::string& name, const std::string& ext) {
    const std::optional<std::string> named = ReplaceExtensionFrom(name, ext);
    if (!named) throw SolverStop(" Фaйл " + name + " няма разширение (например .dvk) !");
    return *named;
}

std::string TwoDigits(int vnk) {
    return std::string(vnk < 10 ? "0" : "") + std::to_string(vnk);
}

} // namespace

std::string ListingName(const std::string& project) {
    return Named(project, ".PVK");
}

std::string VlsFileName(const std::string& project, int vnk) {
    return Named(project, ".V" + TwoDigits(vnk));
}

std::string VlsMatrixFileName(const std::string& project, int vnk) {
    // The replacement covers only the front of the extension, so .V07 becomes .K07 and keeps its
    // two digits.
    return Named(VlsFileName(project, vnk), ".K");
}

std::string VlsForcesFileName(const std::string& project, int vnk) {
    return Named(VlsFileName(project, vnk), ".F");
}

ExchangeReader OpenExchangeFile(const std::string& name) {
    std::error_code error;
    // With the error code argument, a path that cannot be examined counts as missing instead of
    // throwing a filesystem exception.
    if (!std::filesystem::is_regular_file(name, error))
        throw SolverStop(" Фaйл " + name + " нe cъщecтвувa  ! ");
    // The callback holds its own copy of the name, since the returned reader can call it after
    // this function has ended.
    ExchangeReader file(
        name, " Фaйл " + name + " е непълен: свършва преди края на данните си !",
        [name](const std::string& value, long long place) {
            return " Фaйл " + name + ": нeдoпуcтимa cтoйнocт " + value + " нa peaлнo чиcлo " +
                   std::to_string(place) + " !";
        });
    if (!file.IsOpen()) throw SolverStop(" Фaйл " + name + " не може да се отвори !");
    return file;
}

std::ofstream OpenVlsForcesFile(const std::string& project, int vnk, int mode) {
    const std::string name = VlsForcesFileName(project, vnk);
    std::ofstream file(name, std::ios::binary | (mode == 2 ? std::ios::app : std::ios::trunc));
    if (!file) throw SolverStop(" Фaйл " + name + " не може да се отвори за запис !");
    return file;
}

} // namespace quarnel::solvers::building
