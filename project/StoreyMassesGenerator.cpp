/*
 * Copies plate masses into the storey records in three passes: check the plate numbers and collect
 * those in use, read one mass file per plate, then fill every storey. The records change only
 * after all the reading, so an error raised while a file is read leaves them as they were.
 * Generate turns such an error into a message and the result true, which means failure.
 */
#include "project/StoreyMassesGenerator.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/TextFileReader.h"
#include "project/GeneratorPages.h"
#include "project/ProjectData.h"
#include "project/ProjectDocumentNames.h"

#include <filesystem>
#include <map>
#include <set>

namespace quarnel::project {
namespace {

// The number in the last 10 characters of the line.
float LastField(const std::string& line) {
    // A line of 10 characters or fewer is read whole, since substr would otherwise start before
    // its beginning.
    return static_cast<float>(
        Functions::NumVal(line.size() > 10 ? std::string_view(line).substr(line.size() - 10)
                                           : std::string_view(line)));
}

} // namespace

StoreyMassesGenerator::PlateMass
StoreyMassesGenerator::ReadMassLines(const std::vector<std::string>& lines) {
    PlateMass mass;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line found is I1 and the others are taken by their offset from it, without a look at
        // their labels; alpha at i + 2 is not used. I1 = 120.5 and I2 = 80.25 give IQ = 200.75.
        if (lines[i].find("I1   =") == std::string::npos) continue;
        // I1, I2, alpha, XC, YC and Q, one a line.
        if (i + 5 >= lines.size()) RaiseError(ErrorNumber::InputPastEndOfFile);
        mass.IQ = LastField(lines[i]) + LastField(lines[i + 1]);
        mass.XM = LastField(lines[i + 3]);
        mass.YM = LastField(lines[i + 4]);
        mass.Q = LastField(lines[i + 5]);
        // Together with the loop's own step this moves on to the line after the block. A later
        // block overwrites the values, so the last one counts.
        i += 5;
    }
    return mass;
}

bool StoreyMassesGenerator::Generate() {
    try {
        return Run();
    } catch (...) {
        Global::Message(ErrorMessageText(CurrentError()));
        return true;
    }
}

bool StoreyMassesGenerator::Run() {
    // A set, so a plate shared by several storeys is read once: plates 2, 2, 3 and 0 give 2 and 3.
    std::set<std::int32_t> used;
    for (std::int32_t i = 1; i <= data_.NStoreys; ++i) {
        const std::int32_t p = data_.Storeys.at(static_cast<std::size_t>(i)).Plate;
        if (p > data_.NPlates) {
            Global::Message("Несъществуващ номер на плоча " + std::to_string(p) +
                            " посочен на етаж " + std::to_string(i));
            return true;
        }
        // Zero or a negative number means a storey without a plate.
        if (p >= 1) used.insert(p);
    }
    // With no plate in use the storey records keep the masses they have; nothing is set to zero.
    if (used.empty()) return false;

    Global::Message("Генериране на маси...");
    bool failed = false;
    std::map<std::int32_t, PlateMass> masses;
    for (const std::int32_t p : used) {
        const std::string plate = ProjectDocumentName(data_.FileName, ProjectDocument::Plate, p);
        const std::string file = Functions::CompanionFile(plate, 'i');
        std::error_code missing;
        // The overload with an error code does not throw, so a path that cannot be examined is
        // reported as not found and the other plates are still read.
        if (!std::filesystem::is_regular_file(file, missing)) {
            Global::Message("Не е намерен файл " + file);
            failed = true;
            continue;
        }
        platform::TextFileReader reader;
        if (!reader.Open(file, platform::CodePage::Windows1251))
            RaiseError(ErrorNumber::PathFileAccessError, "Файлът " + file + " не може да се чете");
        std::vector<std::string> lines;
        while (const std::optional<std::string> line = reader.ReadRawLine())
            lines.push_back(*line);
        masses[p] = ReadMassLines(lines);
    }
    for (std::int32_t i = 1; i <= data_.NStoreys; ++i) {
        StoreyRecord& storey = data_.Storeys[static_cast<std::size_t>(i)];
        // A storey without a plate and one whose file was missing both have no entry here, and
        // both get zeros.
        const auto found = masses.find(storey.Plate);
        const PlateMass mass = found == masses.end() ? PlateMass{} : found->second;
        storey.Q = mass.Q;
        storey.IQ = mass.IQ;
        storey.XM = mass.XM;
        storey.YM = mass.YM;
    }
    // Set even when a file was missing, because the records have been rewritten by then.
    data_.Saved = false;
    pages_.FillFloorsPage();
    Global::Message("Край генериране на маси.");
    return failed;
}

} // namespace quarnel::project
