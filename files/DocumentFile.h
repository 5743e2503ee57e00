// The whole document file of a plane frame, grillage or building frame: the
// model block (the solvers' input deck), the version line "V6.6", the plate
// block, the construction layer after "MESHER", the drawing layers after
// "IHAR", the eighteen view settings, the section lock and the rounding step
// of the automatic plate sections.
//
// Writing composes the file in memory and writes it only when every block
// was written, so a failure leaves the file on disk as it was. Reading takes
// the whole file apart first and puts it into the document only when it was
// read to its end: a malformed or truncated file gives one message that names
// the line where reading stopped, and the document stays as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/DeckText.h"
#include "files/LayerBlocks.h"

class clsFrame;

namespace quarnel::files {

// The settings of the document's view that the file stores, in the order of
// its lines; the defaults are those of a new document.
struct ViewSettings {
    bool WCSOn = true;
    bool WCSFollow = false;
    int32_t WCSColor = 255;
    float LimitLeft = 0, LimitRight = 20, LimitTop = 10, LimitBottom = 0;
    bool GridOn = true;
    float GridStepX = 0.5f, GridStepY = 0.5f;
    bool SnapOn = true;
    double SnapStepX = 0.1, SnapStepY = 0.1;
    bool OrthoOn = false;
    bool OSnapOn = true;
    int32_t GridColor = 120 + 256 * 120 + 65536 * 120;
    int32_t BackColor = 0;
    float FontSize = 8.25f;
};

// The objects of the document window that the file holds.
struct DocumentParts {
    clsFrame& frame;
    std::unique_ptr<ConstructionLayerBlock>& mesher;
    std::vector<std::unique_ptr<DrawingLayerBlock>>& layers; // the first is the current layer
    ViewSettings& view;
    float& round; // rounding step of the automatic plate sections
    // Where the layer a file is read into comes from; empty: MesherFactory.
    std::function<std::unique_ptr<ConstructionLayerBlock>()> newMesher = {};
};

class DocumentFile {
public:
    // Where new construction and drawing layers come from; their own
    // subsystems install theirs: the program installs both (the construction
    // layer's and drawing::InstallDrawingLayers) before the first document.
    static std::function<std::unique_ptr<ConstructionLayerBlock>()> MesherFactory;
    static std::function<std::unique_ptr<DrawingLayerBlock>()> LayerFactory;

    // The version of a version line: 10 times the number after its first
    // character, rounded ("V6.6" is 66).
    static long Version(DeckReader& deck, const std::string& line);
    // The eighteen view-setting lines after the drawing layers.
    static ViewSettings ReadView(DeckReader& deck);
    // The layer count after "IHAR" and as many layers, each made by `make`
    // (a std::unique_ptr of a DrawingLayerBlock) and read.
    template <class Make> static auto ReadLayers(DeckReader& deck, bool echo, long version,
                                                 const Make& make) {
        std::vector<decltype(make())> layers;
        const long count = deck.NextWhole();
        if (count < 0) deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой слоеве");
        for (long i = 0; i < count; ++i) {
            layers.push_back(make());
            layers.back()->Read(deck, echo, version);
        }
        return layers;
    }

    // The file's bytes. Clears the selection of the model and of every layer.
    // Raises a ProgramError when a block cannot be written.
    static std::string Compose(DocumentParts doc);
    // Writes the file; an empty name or the untitled name "Document" writes
    // nothing. A failure is reported and gives false, the file unchanged.
    static bool Save(const std::string& path, DocumentParts doc);

    // Reads a whole document into the parts; raises a DocumentFormatError (the
    // parts unchanged) for a malformed or truncated file. The parts take the
    // document as its writing reads back: the file is read, written in memory
    // and that is read.
    static void Read(DeckReader& deck, DocumentParts doc, bool echo);
    // Opens the file; a failure is reported (one message naming the line) and
    // gives false, the document unchanged.
    static bool Open(const std::string& path, DocumentParts doc, bool echo);

private:
    // One reading of the file's lines into the parts.
    static void ReadAsWritten(DeckReader& deck, DocumentParts doc, bool echo);
    static std::unique_ptr<ConstructionLayerBlock> NewMesher(const DocumentParts& doc);
};

} // namespace quarnel::files
