/*
 * Prepares the static and the seismic solution of the foundation slab and merges their results.
 * Ask gathers the user's factors, Prepare writes both slab variants with their answer files and
 * returns the job of two zup stages, and Combine merges the two listings once that job has ended.
 * The steps share no data in memory beyond the answers: they meet through files named after the
 * project. The slab document is only read here.
 */
#include "project/FoundationRun.h"

#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "platform/Utf8Text.h"
#include "project/FoundationForces.h"
#include "project/FoundationStop.h"
#include "project/ProjectDocumentNames.h"
#include "project/SeismicFoundation.h"

namespace quarnel::project {
namespace {

// Each line gets its line end, the last one too, so an empty string becomes an empty line of the
// answer file.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The number typed into a box; nothing when it was cancelled or left empty.
std::optional<double> Typed(platform::Prompter& prompter, const std::string& prompt,
                            const std::string& preset) {
    const std::optional<std::string> typed = prompter.Input(prompt, "Quarnel", preset);
    if (!typed || platform::Trim(*typed).empty()) return std::nullopt;
    return Guard([&] { return Functions::NumVal(*typed); });
}

} // namespace

FoundationRun::FoundationRun(std::string project, std::string solverFolder)
    : project_(std::move(project)), solverFolder_(std::move(solverFolder)) {}

std::string FoundationRun::Name(const std::string& extension) const {
    return ProjectCompanionName(project_, extension);
}

std::string FoundationRun::Document() const {
    return ProjectDocumentName(project_, ProjectDocument::Foundation);
}

std::string FoundationRun::LastAnswerFile() const {
    return Name("s");
}

std::optional<FoundationRun::Answers> FoundationRun::Ask(platform::Prompter& prompter,
                                                         bool earthquake) {
    Answers answers;
    // Without an earthquake the box is skipped and WinklerFactor keeps its 1.
    if (earthquake) {
        const auto factor = Typed(
            prompter, "Коефициент за увеличаване на винклеровата константа при земетръс:", "3.00");
        if (!factor) return std::nullopt;
        answers.WinklerFactor = *factor;
    }
    // zup takes 0 to 1 only and would ask again on its own, out of step with
    // the answer file: a value outside is asked again here.
    for (;;) {
        const auto torsion =
            Typed(prompter, "Коефициент за корекция на коравината на усукване:", "1");
        if (!torsion) return std::nullopt;
        if (*torsion >= 0 && *torsion <= 1) {
            // Both limits are accepted. The number is stored as text with two decimals, 0.5 as
            // "0.50", ready for the answer files.
            answers.Torsion = Functions::FormatFixed(*torsion, 4, 2);
            return answers;
        }
    }
}

StagedJob FoundationRun::Prepare(const Answers& answers) const {
    const std::string document = Document();
    // Names are checked before anything is written: a line break in one would split a line of the
    // answer file and shift the answers after it.
    for (const std::string& name : {document, Name("v"), Name("s")})
        if (files::HasControlCharacter(name))
            RaiseError(ErrorNumber::BadFileNameOrNumber,
                       "Името на файла съдържа непозволен знак: " + name);
    const std::string slab = files::ReadWhole(document);
    // The count is taken from the original slab and serves both answer files, which hold one empty
    // line per load case.
    const int cases = FoundationLoadCases(slab);
    files::WriteWhole(Name("dsv"), slab);
    files::WriteWhole(Name("dss"), SeismicFoundation(slab, answers.WinklerFactor));
    files::WriteWhole(Name("v"), Lines(files::AnswerLines(Name("dsv"), answers.Torsion, cases)));
    files::WriteWhole(Name("s"), Lines(files::AnswerLines(Name("dss"), answers.Torsion, cases)));
    const std::string zup = solverFolder_ + "/zup";
    // The seismic stage comes last, so its answer file p.s, the one LastAnswerFile names, is the
    // last to go.
    return StagedJob({{"zup, статичен вариант", {zup}, Name("v"), Name("v"), false},
                      {"zup, сеизмичен вариант", {zup}, Name("s"), Name("s"), true}});
}

void FoundationRun::Combine() const {
    Global::Message("Комбиниране на усилиятя в фундаментната конструкция...");
    try {
        // Both listings are read and merged in memory first, so a failure up to here leaves p.ps0
        // untouched.
        const std::string merged =
            CombineFoundationForces(files::ReadWhole(Name("psv")), files::ReadWhole(Name("pss")));
        files::ReplaceWhole(Name("ps0"), merged);
        Global::Message("Усилията комбинирани успешно.");
    } catch (const FoundationStop& stop) {
        Global::Message(stop.what());
    } catch (...) {
        // An unexpected error is shown with its number, while the text of a FoundationStop stands
        // alone.
        Global::Message(std::to_string(CurrentError().Number()) +
                        ": Неочаквана грешка при комбиниране на усилията във фундамента.");
    }
}

} // namespace quarnel::project
