// Opening, saving and new documents of the document window: the document's
// name and saved state, the templates of new documents, the ".sav" copy, the
// "b" backup and the offer to restore a damaged document from it.
//
// Saving writes the whole file into name.sav, flushes it to the disk and only
// then copies the old document to its "b" companion and renames the copy over
// the document; a failure at any step leaves the old document (or its backup)
// readable, is reported, and leaves the document marked unsaved.
//
// The reader and writer of the file's contents and the window's own duties
// (recent files, toolbars, the undo copy) come through two small interfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/ErrorMessageText.h"
#include "platform/Prompter.h"

class clsFrame;

namespace quarnel::files {

// The contents of the open document as the document file holds them.
class DocumentContents {
public:
    virtual ~DocumentContents() = default;
    // Fresh model objects with the view defaults (InitDocument).
    virtual void InitDocument() = 0;
    // After InitDocument: an empty model of the kind (1 plane frame, 2
    // grillage or plate, 3 building frame), units 1, the layer "Слой 0".
    virtual void NewModel(int32_t kind) = 0;
    // Reads the whole file into fresh model objects, which replace the open
    // document's only once everything was read; raises a ProgramError for a
    // file it cannot read, the open document left as it was.
    virtual void Read(const std::string& path, bool echo) = 0;
    // The whole file's bytes (clears the selection); raises on failure.
    virtual std::string Compose() = 0;
    virtual clsFrame& Frame() = 0;
};

// What the document window does around opening and saving.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual void AddFileToList(const std::string& path) = 0; // recent files, dialog folder
    virtual void DocumentShown() = 0;    // activation handler and SetForm when visible
    virtual void DocumentSaved() = 0;    // SetForm when visible: the caption of the new name
    virtual void BackUpEverything() = 0; // the undo copy of everything
    virtual void ZoomLimits() = 0;
};

// The design data files beside a document (the member design reads and
// writes them; each reports its own progress and failures).
class DesignCompanions {
public:
    virtual ~DesignCompanions() = default;
    // After the document `file` was read into the model: its "m" (RC) and
    // "y" (steel) design data files, each when it exists.
    virtual void ReadCompanions(clsFrame& frame, const std::string& file) = 0;
    // Writes the design data file of the stage `job` (2 the "m", 3 the "y"
    // companion) of the document `file`; true when it is whole on disk.
    virtual bool SaveStage(const clsFrame& frame, const std::string& file, int32_t job) = 0;
};

class DocumentStore {
public:
    DocumentStore(DocumentContents& contents, DocumentWindow& window, platform::Prompter& prompter);

    static constexpr const char* kUntitled = "Document";

    // The template of a new document of the kind; empty when it has none.
    // By default the program's "template" folder: template.dra, .dsk, .d00.
    std::function<std::string(int32_t kind)> TemplateFile;
    // The folder where the first save of a new document starts; none (or
    // empty): the current folder.
    std::function<std::string()> NewDocumentFolder;
    // The design data files read with a document and written by SAVE in a
    // design stage; none in a build without member design.
    DesignCompanions* Design = nullptr;

    std::string FileName = kUntitled;
    bool Saved = true;
    // In a design stage: the model itself has no unsaved change, so a SAVE
    // that writes the stage's design data file whole leaves the document
    // saved.
    bool ModelSaved = true;
    bool Foundation = false;

    void FileNew(int32_t kind);
    bool FileOpen(const std::string& file);
    bool mFileOpen(const std::string& file, bool echo);
    // Saves safely; true when the document is whole on disk.
    bool FileSave(const std::string& file);

    void Command_SAVE();
    void Command_SAVEAS();

    // FileName names an existing file and is not the untitled name.
    bool IsSavedOnDisk() const;

private:
    DocumentContents& contents_;
    DocumentWindow& window_;
    platform::Prompter& prompter_;
};

// The message of a save that failed with `error`: the document's own name,
// the cause in words (the folder for an error of the file system, the
// error's own description for any other, a value the file cannot hold) and
// that nothing was lost.
std::string SaveFailureText(const ProgramError& error, const std::string& file);

// The date and time of a file as the messages show it.
std::string FileDateText(const std::string& path);

} // namespace quarnel::files
