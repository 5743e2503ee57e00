// The project's load cases, combinations and titles carried into every VNK
// frame document, as a save of a project whose cases changed does it.
//
// Each existing document p.dNN is opened into a document of its own (no
// window shows it), gets the project's titles (its task "ВНК " + NN), units,
// case names and combination factors, in its model and in its construction
// layer, and is saved as every document is: whole, through its ".sav" copy,
// the previous file kept as its "b" backup. A missing document is skipped.
//
// Failure rules: a document that cannot be opened is reported by the
// opening and skipped, one that cannot be saved is reported by the saving
// and ends the run; any other failure is reported with its error text. The
// changed-cases flag of the project is cleared only when every existing
// document took the cases, so the next save tries again otherwise.
#pragma once

#include "project/ProjectStore.h"

#include <functional>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class VLSCasesWriter : public ProjectGenerators {
public:
    explicit VLSCasesWriter(platform::Prompter& prompter);

    // Lets go of the documents the program holds open before they are
    // rewritten; false when one must stay open, and then nothing is written.
    // Empty: nothing holds them.
    std::function<bool()> ReleaseDocuments;

    void WriteCasesToVLSFiles(ProjectData& data) override;

private:
    platform::Prompter& prompter_;
};

} // namespace quarnel::project
