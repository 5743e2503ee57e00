/*
 * Builds one frame document per VNK from the project's tables and saves it. Generate asks once for
 * the whole run and then calls Write for each VNK in turn; Write checks the record, builds the
 * frame and stores it. The result of Write steers the loop: false ends it, true goes on to the
 * next VNK, even where the user chose to keep an existing file.
 */
#include "project/StraightWallsGenerator.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "project/ProjectData.h"
#include "project/ProjectDocumentNames.h"
#include "project/VLSFrameDocument.h"

#include <filesystem>

namespace quarnel::project {
namespace {

using Answer = platform::Prompter::Answer;
using Buttons = platform::Prompter::Buttons;
constexpr const char* kTitle = "Quarnel";

} // namespace

std::vector<std::vector<float>> StraightWallsGenerator::Combinations(const ProjectData& data) {
    std::vector<std::vector<float>> factors(5, std::vector<float>(5, 0.0f));
    // Entry 0 only fills the place of case 0, so that k is the case and the combination at once.
    // With earthquake and temperature on and wind off, [1][1] and [3][3] become 1 and combination
    // 2 is left with the vertical load alone.
    const bool on[4] = {false, data.EarthquakeOn, data.WindOn, data.TemperatureOn};
    for (int k = 1; k <= 3; ++k)
        if (on[k]) factors[static_cast<std::size_t>(k)][static_cast<std::size_t>(k)] = 1.0f;
    // Row 4 is filled for combinations 1 to 4, so combination 4 is the vertical load by itself;
    // row 0 and column 0 stay zero.
    for (std::size_t k = 1; k <= 4; ++k)
        factors[4][k] = 1.0f;
    return factors;
}

void StraightWallsGenerator::Generate() {
    Guard([&] {
        const Answer go = prompter_.Ask(
            "Всички съществуващи ВНК ще бъдат презаписани. Да продължа ли?\n"
            "(Ще бъде искано потвърждение за всяка ВНК поотделно)",
            kTitle, Buttons::YesNo);
        if (go != Answer::Yes) return;
        for (std::int32_t i = 1; i <= data_.NVLS; ++i)
            if (!Write(i)) return;
    });
}

bool StraightWallsGenerator::Stop(const std::string& text) {
    prompter_.Critical(text, kTitle);
    return false;
}

bool StraightWallsGenerator::Write(std::int32_t i) {
    const VlsRecord& vls = data_.VLS.at(static_cast<std::size_t>(i));
    const std::string number = std::to_string(i);
    // All checks come before the document is made, so a VNK that fails one leaves its existing
    // file as it was.
    if (vls.B <= 0) return Stop("Нулева ширина на ВНК " + number);
    if (vls.L <= 0) return Stop("Нулева дължина на ВНК " + number);
    if (vls.LastStorey <= 0) return Stop("Нулев номер на последен етаж " + number);
    const std::int32_t n = vls.LastStorey;
    if (n > data_.NStoreys)
        return Stop("Брой етажи по-малък от последен етаж на ВНК " + number);
    // Written as a negated comparison so that a height that is not a number is refused too.
    for (std::int32_t j = 1; j <= n; ++j)
        if (!(data_.Storeys.at(static_cast<std::size_t>(j)).Height > 0))
            return Stop("Височина на етаж " + std::to_string(j) + " не е положителна.");

    VLSFrameDocument document(prompter_, TemplateFile);
    clsFrame& f = document.New();
    // The frame's numbers are in the project's units; so are its labels.
    f.Units = data_.Units;
    // Levels add up from the foundation: level 0 with heights 3, 3 and 2.8 gives joints at 0, 3, 6
    // and 8.8, one more than there are storeys.
    float level = data_.Level;
    f.SetJoint(0, 0, level);
    for (std::int32_t j = 1; j <= n; ++j) {
        level += data_.Storeys[static_cast<std::size_t>(j)].Height;
        f.SetJoint(0, 0, level);
    }
    document.SetSections({{vls.B, vls.L}});
    document.SetMaterial(data_);
    // Element j is storey j and joins joint j to the one above it, which relies on the joints
    // having been added from the bottom up. The support below is at joint 1 for the same reason.
    for (std::int32_t j = 1; j <= n; ++j)
        f.SetElement(0, j, j + 1, 3, 1, 1, 0, 0);
    document.SetSupports({1});
    f.SetCombos(Combinations(data_));

    const std::string file = ProjectDocumentName(data_.FileName, ProjectDocument::Vls, i);
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        const Answer answer = prompter_.Ask(
            "Съществува файл на ВНК " + number + ". Да презапиша ли файла?", kTitle,
            Buttons::YesNoCancel);
        // Cancel ends the whole run, while No skips only this VNK.
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::No) return true;
    }
    // A document that cannot be written ends the loop; the store said why.
    return document.Save(file);
}

} // namespace quarnel::project
