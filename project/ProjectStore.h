// Opening and saving the building project of the project window: the ".sav"
// copy, the "b" backup p.bvk and the offer to restore a damaged project
// from it.
//
// Reading goes into a fresh ProjectData (the values of a new project window)
// that takes the place of the open data only once the whole file was read:
// a damaged file leaves the open project, its name included, as it was.
//
// Saving composes the whole file and writes it into p.dvk.sav flushed to the
// disk, then the next backup (the old p.dvk, or the new file on a first
// save) into p.bvk.tmp, and only then puts the copy in place of p.dvk in one
// step, and the backup in place of p.bvk. A failure before p.dvk is replaced
// is reported as a failed save, and p.dvk and p.bvk stay as they were; one in
// renewing the backup after it is reported, the project being saved. After a
// restore from p.bvk, the first save keeps p.bvk as it is, so the damaged
// p.dvk never overwrites the good copy.
#pragma once

#include "project/ProjectData.h"
#include "project/VLSOutlines.h"

#include <functional>
#include <string>
#include <string_view>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

// What the project window does around reading and saving.
class ProjectWindowHooks {
public:
    virtual ~ProjectWindowHooks() = default;
    // Fills every page from the data (after a read).
    virtual void FillAllPages() = 0;
    // Reads every page back into the data (before a save).
    virtual void CommitTables() = 0;
    // The main window's recent-file list.
    virtual void AddFileToList(const std::string& file) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

// What the project's generators do when a project with changed cases is
// saved.
class ProjectGenerators {
public:
    virtual ~ProjectGenerators() = default;
    // Writes the cases and combinations into every VNK document and clears
    // CasesChanged.
    virtual void WriteCasesToVLSFiles(ProjectData& data) = 0;
};

// The file steps of a save, as files/SafeFile.h does them.
struct ProjectSaveSteps {
    std::function<void(const std::string& path, std::string_view bytes)> WriteWhole;
    std::function<void(const std::string& written, const std::string& target)> ReplaceWith;
    ProjectSaveSteps();
};

class ProjectStore {
public:
    ProjectStore(ProjectData& data, ProjectWindowHooks& window, platform::Prompter& prompter);

    // The generators; without them a save leaves CasesChanged set.
    ProjectGenerators* Generators = nullptr;
    // The VNK members gathered from the plates, emptied when a project is
    // read; none to empty when null.
    VLSOutlines* Outlines = nullptr;
    ProjectSaveSteps Steps;

    // Reads the project; false, with the message, when it is missing or
    // damaged (the open data then stay as they were). An empty path gives
    // false without a message.
    bool ReadProject(const std::string& file);
    // Reads the project, offering its backup when that fails; on success
    // the project is saved, listed and named in the caption.
    bool FileOpen(const std::string& file);
    // Saves the project safely; true when p.dvk holds it whole.
    bool FileSave(const std::string& file);

private:
    ProjectData& data_;
    ProjectWindowHooks& window_;
    platform::Prompter& prompter_;
    // The project read from its backup and not saved since: its next save
    // keeps the backup.
    std::string restored_;
};

} // namespace quarnel::project
