/*
 * Carries plate loads to the frames as a chain in which each step needs what the one before it
 * left behind. Every used plate first has its reactions written to disk. They are then read back
 * scaled, the columns take their share, and the rest is spread over the frames. The members
 * columns_, reactions_ and frames_ hold the data between the private methods, so the calls in
 * Steps cannot change places. Frames change only in memory until the loop at the end of Steps
 * hands them to the writer.
 */
#include "project/PlateLoadTransfer.h"

#include "files/DeckText.h"
#include "files/ModelBlockReader.h"
#include "files/ResultQueries.h"
#include "files/ResultsReader.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "project/ColumnReactionsFile.h"
#include "project/FrameGeometryReader.h"
#include "project/PlateReactions.h"
#include "project/ProjectDocumentNames.h"
#include "project/VLSLoadDistribution.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace quarnel::project {
namespace {

// With 5 cases this gives 2; with 3 or fewer it gives 0, so no negative count reaches the code
// that reads or sizes by it.
std::int32_t UserCases(const ProjectData& data) {
    return std::max(data.CaseCount() - 3, 0);
}

std::string PlateDocument(const ProjectData& data, std::int32_t plate) {
    return ProjectDocumentName(data.FileName, ProjectDocument::Plate, plate);
}

// An existing file opened for reading; 53 when it cannot be.
std::ifstream Opened(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseError(ErrorNumber::FileNotFound, "File not found: " + path);
    return in;
}

// The error code overload does not raise: a folder, or a path that cannot be examined, also counts
// as missing.
bool Missing(const std::string& path) {
    std::error_code error;
    return !std::filesystem::is_regular_file(path, error);
}

} // namespace

PlateLoadTransfer::PlateLoadTransfer(ProjectData& data, LoadWriter writer)
    : data_(data), writer_(std::move(writer)) {}

std::optional<std::vector<std::int32_t>> PlateLoadTransfer::UsedPlates() const {
    // Indexed by plate number, so entry 0 exists but is never set. Storeys naming plates 3, 1, 0
    // and 3 out of 4 give the list 1, 3.
    std::vector<bool> used(std::max(data_.NPlates, 0) + 1, false);
    for (std::int32_t s = 1; s <= data_.NStoreys; ++s) {
        const std::int32_t plate = data_.Storeys.at(s).Plate;
        // Must come before the flag is set, since a larger number would index past the end of
        // `used`.
        if (plate > data_.NPlates) {
            Global::Message("Несъществуващ номер на плоча " + std::to_string(plate) +
                            " посочен на етаж " + std::to_string(s));
            return std::nullopt;
        }
        if (plate > 0) used[plate] = true;
    }
    std::vector<std::int32_t> plates;
    for (std::int32_t p = 1; p < static_cast<std::int32_t>(used.size()); ++p)
        if (used[p]) plates.push_back(p);
    return plates;
}

// Both files are checked before either is read. The document has to be read first, because the
// listing's results go into the model it builds. The reactions are composed in memory, so a
// failure up to that point leaves an earlier reactions file as it was.
bool PlateLoadTransfer::WritePlateReactions(std::int32_t plate) const {
    const std::string document = PlateDocument(data_, plate);
    const std::string listing = Functions::CompanionFile(document, 'p');
    for (const std::string& file : {document, listing}) {
        if (Missing(file)) {
            Global::Message("Не съществува файл " + file);
            return false;
        }
    }
    clsFrame model;
    files::DeckReader deck = files::DeckReader::FromFile(document);
    if (!files::ModelBlockReader::Read(deck, model, true, false, false)) return false;
    std::ifstream results = Opened(listing);
    if (!files::ReadPost(model, results)) return false;
    std::ostringstream reactions;
    files::SaveReactions(model, reactions);
    files::ReplaceWhole(Functions::CompanionFile(document, 'l'), reactions.str());
    return true;
}

void PlateLoadTransfer::ReadPlates(const std::vector<std::int32_t>& plates) {
    const std::int32_t cases = UserCases(data_);
    // The names reader gets the user cases and the combinations together, while the reactions
    // below are read for the user cases alone.
    const std::int32_t results = cases + std::max(data_.ComboCount(), 0);
    data_.NColumns = 0;
    columns_.clear();
    // One entry for each plate number from 0; plates that no storey names keep an empty entry, so
    // later steps can index by plate number directly.
    reactions_.assign(std::max(data_.NPlates, 0) + 1, {});
    // Has to precede the loop, which looks the factors up by plate number.
    data_.ResizePlateFactors(data_.NPlates);
    for (const std::int32_t plate : plates) {
        const std::string document = PlateDocument(data_, plate);
        const std::string names = Functions::CompanionFile(document, 'n');
        if (!Missing(names)) {
            std::ifstream in = Opened(names);
            ReadColumnNames(in, plate, data_.NPlates, results, columns_);
        }
        Global::Message("Четат се реакции от плоча " + std::to_string(plate) + " ...");
        const float factor = data_.PlateFactors.at(plate);
        std::ifstream in = Opened(Functions::CompanionFile(document, 'l'));
        reactions_[plate] = ReadPlateReactions(in, cases, factor != 0 ? factor : 1.0f);
        // The names of this plate must already be in columns_. The call also changes
        // reactions_[plate], and what the columns leave there is what Distribute later spreads
        // over the frames.
        TakeColumnReactions(data_, plate, reactions_[plate], columns_);
    }
    data_.NColumns = static_cast<std::int32_t>(columns_.size());
}

bool PlateLoadTransfer::ReadFrames() {
    // VNK i sits at entry i - 1. After a stop in the loop, the entries beyond the failing frame
    // are still empty.
    frames_.assign(std::max(data_.NVLS, 0), {});
    for (std::int32_t i = 1; i <= data_.NVLS; ++i) {
        Global::Message("    ВНК " + std::to_string(i) + "...");
        const std::string document = ProjectDocumentName(data_.FileName, ProjectDocument::Vls, i);
        std::ifstream in = Opened(document);
        FrameGeometry& frame = frames_[i - 1];
        if (!ReadFrameGeometry(in, frame)) {
            Global::Message("Товарите не са прехвърлени: ВНК " + std::to_string(i) +
                            " не е прочетен докрай и нито един ВНК не е променен.");
            return false;
        }
        // Uses the same case count as ReadPlates, so the frames and the reactions agree on the
        // number of cases.
        frame.ClearLoads(UserCases(data_));
    }
    return true;
}

bool PlateLoadTransfer::Steps(float tolerance) {
    const std::optional<std::vector<std::int32_t>> used = UsedPlates();
    // No value means a fault already reported, while an empty list below is a normal end.
    if (!used) return false;
    const std::vector<std::int32_t>& plates = *used;
    if (plates.empty()) {
        Global::Message("Няма етаж с плоча: няма товари за прехвърляне.");
        return true;
    }
    // Finishes for all plates before ReadPlates starts, so a missing listing of the last plate
    // stops the run before columns_ or reactions_ change.
    for (const std::int32_t plate : plates)
        if (!WritePlateReactions(plate)) return false;
    ReadPlates(plates);

    Global::Message("Запис на товари...");
    Global::Message("    Колони...");
    // Written before the frames are read: a frame that cannot be read stops the transfer with this
    // file already renewed.
    files::ReplaceWhole(ColumnReactionsFileName(data_.FileName),
                        ComposeColumnReactions(data_, columns_));
    if (!ReadFrames()) return false;
    VLSLoadDistribution(data_, tolerance).Distribute(reactions_, frames_);
    // When the writer fails at VNK i, frames 1 to i - 1 have already been handed over and those
    // after i are not.
    for (std::int32_t i = 1; i <= data_.NVLS; ++i)
        if (!writer_(i, frames_[i - 1])) return false;
    Global::Message("Товарите от плочи прехвърлени успешно на ВНК.");
    return true;
}

bool PlateLoadTransfer::Run(float tolerance) {
    // The sense turns round here: Steps returns true for success, Run returns true for a fault.
    return !Guard([&] { return Steps(tolerance); }, Boundary::InSub("LoadVLSFromPlates"));
}

} // namespace quarnel::project
