// What the document window holds of a document, for the file tests, and the
// fixtures of tests/data/files.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/DocumentFile.h"
#include "model/clsFrame.h"
#include "support/TestPaths.h"

namespace quarnel::files::testing {

inline std::string Fixture(const std::string& name) {
    std::ifstream file(quarnel::testing::TestData() + "/files/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The file's lines without their CR LF.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

struct DocumentHolder {
    DocumentHolder() {
        clsFrame::SymbolFolder = quarnel::testing::ProgramDir();
        frame = std::make_unique<clsFrame>();
    }
    std::unique_ptr<clsFrame> frame;
    std::unique_ptr<ConstructionLayerBlock> mesher = DocumentFile::MesherFactory();
    std::vector<std::unique_ptr<DrawingLayerBlock>> layers;
    ViewSettings view;
    float round = 0.05f;

    DocumentParts Parts() { return {*frame, mesher, layers, view, round}; }
    // Reads a file's bytes; raises as DocumentFile::Read does.
    void Read(const std::string& bytes) {
        DeckReader deck(bytes);
        DocumentFile::Read(deck, Parts(), false);
    }
    std::string Write() { return DocumentFile::Compose(Parts()); }
};

} // namespace quarnel::files::testing
