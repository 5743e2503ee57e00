/*
 * Brings a model into a design stage and reloads earlier design work. EnterStage sets the stage
 * and makes sure the model has design data, from the companion file or the built-in tables.
 * LoadDesignData does the same for RC data and then either reads the stored maximum reinforcement
 * or, when it is out of date, asks the caller to design again.
 */
#include "design/model/DesignStage.h"

#include <filesystem>

#include "design/model/DesignDataFiles.h"
#include "design/model/DesignRun.h"
#include "design/model/MaxReinforcementFile.h"
#include "design/model/RcDesignDataFile.h"
#include "design/model/SteelDesignDataFile.h"
#include "files/DeckText.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

namespace quarnel::design {

namespace {

namespace fs = std::filesystem;

// The stage's design data file; without one (or unreadable) the built-in
// tables, and then the buckling lengths where the model has any.
void ReadStageData(clsFrame& frame, const std::string& document, int32_t job,
                   const std::function<void()>& autoBuckling) {
    const bool onDisk = DocumentOnDisk(document);
    const CompanionRead read =
        onDisk ? ReadStageCompanion(frame, document, job) : CompanionRead::Missing;
    if (read == CompanionRead::Read) return;
    // A damaged file needs nothing here, because ReadStageCompanion has already put in the
    // built-in tables.
    if (read == CompanionRead::Missing) {
        if (job == 2)
            ReadDesign(frame);
        else
            ReadSteel(frame);
    }
    // Reached after both a missing and a damaged file, since neither brought buckling lengths; the
    // callback may be empty.
    if (onDisk && frame.StructureType() != 2 && autoBuckling) autoBuckling();
}

} // namespace

void EnterStage(clsFrame& frame, const std::string& document, int32_t job,
                const std::function<void()>& autoBuckling) {
    Guard([&] {
        frame.SetJob(job);
        ReadStageData(frame, document, job, autoBuckling);
    });
}

bool LoadDesignData(clsFrame& frame, const std::string& document,
                    const std::function<void()>& autoBuckling,
                    const std::function<void()>& designStart) {
    return Guard([&] {
        if (!DocumentOnDisk(document)) {
            Global::Message("Задачата не е записана. Запишете и стартирайте анализ.");
            return false;
        }
        std::error_code error;
        bool loaded = false;
        if (fs::is_regular_file(Functions::CompanionFile(document, 'm'), error)) {
            ReadStageData(frame, document, 2, autoBuckling);
            // Set even if the file was damaged, as the model then holds the defaults.
            loaded = true;
        }
        const std::string maxima = Functions::CompanionFile(document, 'c');
        // Without a maxima file, the answer is whether design data was loaded.
        if (!fs::is_regular_file(maxima, error)) return loaded;
        // Equal times count as up to date; only a document written later than the maxima forces a
        // new design.
        if (fs::last_write_time(maxima) >= fs::last_write_time(document)) {
            Global::Message("Чете се файл с максимална армировка '" + maxima + "'...");
            files::DeckReader file = files::DeckReader::FromFile(maxima);
            ReadReinfocemnt(frame, file);
            Global::Message("Край на четене на файл.");
            return true;
        }
        Global::Message("Резултати от оразмеряване по-стари от входни данни. Оразмерява се...");
        if (designStart) designStart();
        // This still reports the loading of the design data, not how the started design ended.
        return loaded;
    });
}

} // namespace quarnel::design
