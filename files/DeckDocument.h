// The contents of an open plane-frame, grillage or building-frame document
// as the document file holds them: the model, the construction layer, the
// drawing layers, the view settings and the rounding step of the automatic
// plate sections. The document window owns one; DocumentStore reads and
// writes it through the document file.
#pragma once

#include <memory>
#include <vector>

#include "files/DocumentFile.h"
#include "files/DocumentStore.h"
#include "model/clsFrame.h"

namespace quarnel::files {

class DeckDocument : public DocumentContents {
public:
    DeckDocument();

    void InitDocument() override;
    void NewModel(int32_t kind) override;
    void Read(const std::string& path, bool echo) override;
    std::string Compose() override;
    clsFrame& Frame() override { return *frame; }

    DocumentParts Parts() { return {*frame, mesher, layers, view, round}; }

    std::unique_ptr<clsFrame> frame;
    std::unique_ptr<ConstructionLayerBlock> mesher;
    std::vector<std::unique_ptr<DrawingLayerBlock>> layers;
    ViewSettings view;
    float round = 0.05f;
};

} // namespace quarnel::files
