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
    mesher = DocumentFile::MesherFactory();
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
    DocumentFile::Read(deck, Parts(), echo);
}

std::string DeckDocument::Compose() {
    return DocumentFile::Compose(Parts());
}

} // namespace quarnel::files
