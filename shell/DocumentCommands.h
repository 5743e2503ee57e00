#pragma once

#include "files/AnalysisRun.h"
#include "files/DocumentStore.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quarnel::files {
struct ViewSettings;
} // namespace quarnel::files

namespace quarnel::view {
class clsView;
} // namespace quarnel::view

namespace quarnel::shell {

class frmDocument;

// The view settings a document file holds, given to the view.
void ShowViewSettings(const files::ViewSettings& settings, view::clsView& view);

// The file commands of the document window: NEW, OPEN, SAVE, SAVEAS, RUN,
// POST and the model check of the Errors menu item, carried out by the
// document store, the analysis run and the result reader of files/.
//
// The window's FileName, saved flag and Foundation flag are the document's
// state: every operation hands them to the store before it starts and takes
// them back as soon as the store has changed them.
class DocumentCommands {
public:
    // `starter` runs job.bat; null takes the program's own (a terminal window
    // when the desktop has one, else the background with its output in the
    // message list).
    DocumentCommands(frmDocument& document, files::ProgramStarter* starter);
    ~DocumentCommands();

    // The command words and the Errors item in the window's tables.
    void Register();

    // A new document of the kind (1 plane frame, 2 grillage or plate, 3
    // building frame) from its template, else empty.
    void FileNew(std::int32_t kind);
    // Opens a document file, with the offer to restore a damaged one from its
    // backup; false when nothing could be read.
    bool FileOpen(const std::string& file);
    // Saves the document under the name, which it takes; true when the
    // document is whole on disk.
    bool FileSave(const std::string& file);

    void Command_NEW();
    void Command_OPEN();
    // Also the Yes of the window's closing question.
    void Command_SAVE();
    void Command_SAVEAS();
    void Command_RUN();
    // Reads the listing of the last run and enters the post-processor.
    void Command_POST();
    void CheckModel();

    // Where the last RUN wrote job.bat.
    const std::string& ScriptFile() const { return run_->ScriptFile(); }

private:
    class Contents;
    class Duties;
    class StateHandover;
    // Runs a step of the store or the run on the open document, the window's
    // state handed over; nothing without a document.
    template <class Step> void OnDocument(Step step);

    frmDocument& document_;
    std::unique_ptr<Contents> contents_;
    std::unique_ptr<Duties> duties_;
    std::unique_ptr<files::ProgramStarter> ownStarter_;
    std::unique_ptr<files::DocumentStore> store_;
    std::unique_ptr<files::AnalysisRun> run_;
};

} // namespace quarnel::shell
