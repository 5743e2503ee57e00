#include "project/ProjectModelFile.h"

#include "files/DeckText.h"
#include "files/DocumentFile.h"
#include "files/ModelBlockReader.h"
#include "files/PlateBlock.h"
#include "model/clsFrame.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace quarnel::project {

namespace {

// The first version that stores the plate block after the model block.
constexpr long kPlateBlockVersion = 50;

} // namespace

void ReadFrameModel(const std::string& path, clsFrame& frame) {
    files::DeckReader deck = files::DeckReader::FromFile(path);
    frame.Filter(false, false, false);
    files::ModelBlockReader::Read(deck, frame, false, false, false);
}

void ReadPlateModel(const std::string& path, const std::string& jointNames, clsFrame& frame) {
    files::DeckReader deck = files::DeckReader::FromFile(path);
    frame.Filter(false, false, false);
    const files::ModelBlockImage model =
        files::ModelBlockReader::Parse(deck, frame.StructureType(), false, false);
    std::optional<files::PlateBlockImage> plates;
    if (!deck.AtEnd() &&
        files::DocumentFile::Version(deck, deck.NextLine()) >= kPlateBlockVersion) {
        plates = files::PlateBlock::Parse(deck, model, false);
        files::PlateBlock::CheckBeams(model, &*plates);
    }
    files::ModelBlockReader::Apply(model, frame, false, false);
    if (plates) files::PlateBlock::Apply(*plates, frame);
    std::error_code error;
    if (std::filesystem::exists(jointNames, error)) {
        std::ifstream names(jointNames, std::ios::binary);
        frame.ReadJointNames(names);
    }
}

} // namespace quarnel::project
