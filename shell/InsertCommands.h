#pragma once

#include <string>

namespace quarnel::shell {

class frmDocument;

// Parts of another document file brought into the open document: FILEIN
// and the items of the insert submenu. The file's model goes into the open
// model, its construction layer replaces the document's, its drawing layers
// come after the document's own with its view settings. Every part asked is
// read first; the document changes, under one undo copy of everything, only
// when all of them were read.
class InsertCommands {
public:
    // Registers FILEIN and binds the three single-part items; a build
    // without the layers' factories has neither.
    explicit InsertCommands(frmDocument& document);

    // All three parts.
    void Command_FILEIN();
    // The parts asked of the file the user chooses; Cancel does nothing.
    void InsertFile(bool model, bool structure, bool drawing);

private:
    struct Parts;
    // Reads the parts asked from the file, nothing of the document changed;
    // false when the model reader refused the file (with its message). A
    // file that cannot be read raises its error.
    bool ReadParts(const std::string& path, Parts& parts) const;
    void Apply(Parts& parts);

    frmDocument& document_;
};

} // namespace quarnel::shell
