// The rotating zip archives of a building project and the restore of its
// documents from their "b" companions.
//
// Archives: the folder "backup" beside p.dvk holds p.1.zip (the newest),
// p.2.zip and p.3.zip (the oldest), each the project file, the foundation
// slab p.ds0 (only with Foundation), the plates p.ds1..p.dsN and the VNK
// documents, those that exist, stored without their folders. The archive is
// made under a temporary name first; only when zip ends with status 0 do the
// older archives move one place down (when p.1.zip dates from an earlier
// calendar day than today) and the new one become p.1.zip. A failed zip
// leaves the three archives as they were.
//
// Restore: a /bin/sh script of one cp line per document, every path quoted
// so that no character of a name changes the script, written into the
// user's private folder and run; afterwards every document is compared with
// its backup, and the copies that failed are named with the missing backups.
#pragma once

#include "project/ProjectData.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace quarnel::project {

// p.1.zip .. p.3.zip in the folder "backup" beside the project file.
std::string ArchivePath(const std::string& project, int number);
// The project's files that go into an archive, in their order, as absolute paths.
std::vector<std::string> ArchiveFiles(const ProjectData& data);
// True when `archive` (a time) lies on an earlier local calendar day than `now`.
bool EarlierDay(std::time_t archive, std::time_t now);

class ProjectBackup {
public:
    // Runs the zip program with the arguments (no shell between); true when
    // it ended with exit status 0.
    std::function<bool(const std::vector<std::string>& arguments)> Zip;
    std::function<std::time_t()> Now = [] { return std::time(nullptr); };

    // Makes the archive of the named project; true when p.1.zip holds it, or
    // when there is no project file to archive. A failure is reported.
    bool Backup(const ProjectData& data) const;
};

// One copy of a restore: the "b" companion over its document.
struct RestoreCopy {
    std::string Backup, Document;
};
// The foundation slab p.bs0 -> p.ds0; every VNK p.b0i -> p.d0i (p.bi -> p.di).
std::vector<RestoreCopy> FoundationCopies(const ProjectData& data);
std::vector<RestoreCopy> VlsCopies(const ProjectData& data);
// The script's text: one cp line per copy, each path quoted for /bin/sh.
std::string RestoreScript(const std::vector<RestoreCopy>& copies);

class ProjectRestore {
public:
    // The folder the script is written into (the user's private folder).
    std::string Folder;
    // Runs /bin/sh with the script's path and waits; true on exit status 0.
    std::function<bool(const std::string& script)> RunScript;

    // Copies the backups that exist over their documents and reports what
    // was restored, the copies that failed and the missing backups; true
    // when every document now equals its backup.
    bool Restore(const std::vector<RestoreCopy>& copies) const;
};

} // namespace quarnel::project
