/*
 * Runs the ticked building generators one after another and folds their results into one failure
 * flag. Masses, frames and links each run even when an earlier one failed; only the load transfer
 * looks at the flag first. A step whose command group is null leaves a message and does not count
 * as failed.
 */
#include "project/GeneratorSequence.h"

#include "model/Global.h"
#include "platform/Prompter.h"
#include "project/BuildingCommands.h"
#include "project/ProjectData.h"

namespace quarnel::project {

const char* const kOverwriteAllVLS = "Всички ВНК ще бъдат презаписани. Да продължа ли?";
const char* const kVLSGeneratorTitle = "Quarnel. Генератор на ВНК";
const char* const kTooManyPlates = "Брой плочи > 15";

bool GeneratorSequence::Run(const Steps& steps) {
    using Answer = platform::Prompter::Answer;
    if (steps.VLS && prompter_.Ask(kOverwriteAllVLS, kVLSGeneratorTitle,
                                   platform::Prompter::Buttons::YesNo) != Answer::Yes)
        return false;
    // Declining the question above returns false, since nothing failed; this refusal returns true
    // without the closing box. 15 plates still pass, 16 do not.
    if (data_.NPlates > kGeneratorPlateMax) {
        prompter_.Inform(kTooManyPlates, "Quarnel");
        return true;
    }
    Global::Message("Генериране на модела...");
    bool failed = false;
    if (steps.Masses && generators_.Masses()) failed = true;
    if (steps.VLS && generators_.VLS(steps.Tolerance)) failed = true;
    if (steps.Links) {
        // The call stands left of the ||, so the links are generated even when failed is already
        // true.
        if (generators_.Links)
            failed = generators_.Links->GenerateLinks(steps.Tolerance) || failed;
        else
            Global::Message("Генераторът на връзки не е наличен - стъпката \"Връзки с етажи и "
                            "групи\" е пропусната.");
    }
    if (steps.LoadVLS && !failed) {
        if (generators_.LoadTransfer)
            failed = generators_.LoadTransfer->LoadVLSFromPlates(steps.Tolerance);
        else
            Global::Message("Натоварването от плочите не е налично - стъпката \"Натоварване "
                            "плочи -> ВНК\" е пропусната.");
    }
    if (failed)
        prompter_.Critical("Грешка при генериране на модела. Прегледай 'Съобщения'.", "Quarnel");
    return failed;
}

} // namespace quarnel::project
