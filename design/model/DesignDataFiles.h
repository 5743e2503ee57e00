// The design data files of a document as the document window uses them:
// read when the document is opened, written by the two saving procedures of
// the design stages (the RC menu's "&Запис на файл с данни" and the steel
// menu's "&Запис на данни"), which SAVE, PREP and the design run call too.
#pragma once

#include <cstdint>
#include <string>

#include "files/DocumentStore.h"

class clsFrame;

namespace quarnel::design {

// Reports "Запис на файл с данни за оразмеряване: '" and the "m" companion of
// the document, "'...", and writes the RC design data there. An untitled
// document has no companion: nothing is written. True when the file is whole
// on disk.
bool mnuDesignSave_Click(const clsFrame& frame, const std::string& document);
// The same with the "y" companion and the steel design data.
bool mnuSteelSave_Click(const clsFrame& frame, const std::string& document);

// After the document was read: its "m" and then its "y" companion, each when
// it exists, with "Чете се файл с данни за оразмеряване: '" and the name,
// "'..." before and "Край на четене на файл." after a good read. A file that
// cannot be read gives "Файлът е повреден или не е актуален. Зададени са
// стойности по подразбиране." and the built-in tables with the defaults.
void ReadDesignCompanions(clsFrame& frame, const std::string& document);

// What became of one design data file.
enum class CompanionRead {
    Missing, // no such file: the model is as it was
    Read,    // read whole
    Damaged, // not readable: reported, the built-in tables with the defaults
};
// The design data file of the stage `job` (2 the "m", else the "y"
// companion) read as the document reader reads it.
CompanionRead ReadStageCompanion(clsFrame& frame, const std::string& document, int32_t job);

// The files as the document store and the document window reach them.
class DesignDataFiles final : public files::DesignCompanions {
public:
    void ReadCompanions(clsFrame& frame, const std::string& file) override;
    bool SaveStage(const clsFrame& frame, const std::string& file, int32_t job) override;
};

} // namespace quarnel::design
