#include "files/DeckDocument.h"

namespace quarnel::files {

DeckDocument::DeckDocument() : frame(ownFrame_) {
    InitDocument();
}

DeckDocument::DeckDocument(std::unique_ptr<clsFrame>& frameSlot) : frame(frameSlot) {
    ResetBlocks();
}

void DeckDocument::InitDocument() {
    frame = std::make_unique<clsFrame>();
    ResetBlocks();
}

void DeckDocument::ResetBlocks() {
    const auto& make = newMesher ? newMesher : DocumentFile::MesherFactory;
    mesher = make ? make() : nullptr;
    layers.clear();
    // The view defaults of a new document: the grid, snap and limits of the
    // settings' own defaults, a white co-ordinate system and 7-point labels.
    view = ViewSettings{};
    view.WCSColor = 0xFFFFFF;
    view.FontSize = 7;
}

void DeckDocument::NewModel(int32_t kind) {
    layers.push_back(DocumentFile::LayerFactory());
    frame->Units = 1;
    frame->SetStructureType(kind);
}

void DeckDocument::Read(const std::string& path, bool echo) {
    DeckReader deck = DeckReader::FromFile(path);
    // The whole file into fresh objects first: a file that cannot be read
    // leaves the open document as it was.
    DeckDocument fresh;
    fresh.newMesher = newMesher;
    DocumentFile::Read(deck, fresh.Parts(), echo);
    Adopt(std::move(fresh.ownFrame_));
    mesher = std::move(fresh.mesher);
    layers = std::move(fresh.layers);
    view = fresh.view;
    round = fresh.round;
}

void DeckDocument::Adopt(std::unique_ptr<clsFrame> model) {
    frame = std::move(model);
}

std::string DeckDocument::Compose() {
    return DocumentFile::Compose(Parts());
}

} // namespace quarnel::files
