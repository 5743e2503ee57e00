// The contents of an open plane-frame, grillage or building-frame document
// as the document file holds them: the model, the construction layer, the
// drawing layers, the view settings and the rounding step of the automatic
// plate sections. The document window owns one; DocumentStore reads and
// writes it through the document file.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "files/DocumentFile.h"
#include "files/DocumentStore.h"
#include "model/clsFrame.h"

namespace quarnel::files {

class DeckDocument : public DocumentContents {
public:
    // A document that owns its model.
    DeckDocument();
    // A document whose model lives in the owner's slot (the document window's
    // Frame), empty until the first InitDocument.
    explicit DeckDocument(std::unique_ptr<clsFrame>& frameSlot);
    DeckDocument(const DeckDocument&) = delete;
    DeckDocument& operator=(const DeckDocument&) = delete;

    void InitDocument() override;
    void NewModel(int32_t kind) override;
    void Read(const std::string& path, bool echo) override;
    std::string Compose() override;
    clsFrame& Frame() override { return *frame; }

    DocumentParts Parts() { return {*frame, mesher, layers, view, round, newMesher}; }

    // Where the layers of new and read documents come from; empty:
    // DocumentFile::MesherFactory.
    std::function<std::unique_ptr<ConstructionLayerBlock>()> newMesher;
    std::unique_ptr<clsFrame>& frame;
    std::unique_ptr<ConstructionLayerBlock> mesher;
    std::vector<std::unique_ptr<DrawingLayerBlock>> layers;
    ViewSettings view;
    float round = 0.05f;

protected:
    // The construction layer, the drawing layers and the view settings of a
    // new document.
    void ResetBlocks();
    // A model read whole from a file takes the place of the open one.
    virtual void Adopt(std::unique_ptr<clsFrame> model);

private:
    std::unique_ptr<clsFrame> ownFrame_; // the model of a document that owns it
};

} // namespace quarnel::files
