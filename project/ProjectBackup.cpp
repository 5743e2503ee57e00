/*
 * Keeps up to three numbered zip archives of a project and, separately, copies single documents
 * back from their backup companions. Backup builds the new archive under a temporary name and
 * touches the numbered ones only after zip has succeeded. Restore does not use those archives: it
 * writes a script of copy commands, has it run, and judges the outcome by comparing file contents.
 */
#include "project/ProjectBackup.h"

#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/CompanionName.h"
#include "project/ProjectDocumentNames.h"

#include <sys/stat.h>

#include <filesystem>

namespace quarnel::project {
namespace fs = std::filesystem;

namespace {

// A path that cannot be examined counts as no file instead of raising an error.
bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// "C:/Work/Tower.dvk" -> "Tower." (the dot kept).
std::string StemWithDot(const std::string& project) {
    std::string name = fs::path(project).filename().string();
    // Cuts the last three characters without looking at them, so the name must end in a
    // three-letter extension.
    return name.substr(0, name.size() - 3);
}

std::string BackupFolder(const std::string& project) {
    // Made absolute first, because a bare "Tower.dvk" has an empty parent path.
    return (fs::absolute(project).parent_path() / "backup").string();
}

std::time_t ModifiedAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) RaiseError(ErrorNumber::FileNotFound);
    return info.st_mtime;
}

// Works on the text of the path alone, so the file need not exist; "/work/a/../b" becomes
// "/work/b". A relative path is taken from the current folder.
std::string Absolute(const std::string& path) {
    return fs::absolute(path).lexically_normal().string();
}

std::vector<RestoreCopy> CopiesOf(const std::vector<std::string>& documents) {
    std::vector<RestoreCopy> copies;
    for (const std::string& document : documents)
        copies.push_back({Absolute(platform::CompanionName(document, 'b').value_or(document)),
                          Absolute(document)});
    return copies;
}

// A missing file or a failed read counts as different, so Restore lists that document as not
// restored and goes on with the others.
bool SameBytes(const std::string& a, const std::string& b) {
    try {
        return IsFile(a) && IsFile(b) && files::ReadWhole(a) == files::ReadWhole(b);
    } catch (...) {
        return false;
    }
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

// For "/work/Tower.dvk" and number 2 this is "/work/backup/Tower.2.zip".
std::string ArchivePath(const std::string& project, int number) {
    return (fs::path(BackupFolder(project)) /
            (StemWithDot(project) + std::to_string(number) + ".zip"))
        .string();
}

// The project file comes first, then the foundation, the plates and the VNK documents. Those not
// on disk are dropped, so zip is given only names that exist.
std::vector<std::string> ArchiveFiles(const ProjectData& data) {
    const std::string& project = data.FileName;
    std::vector<std::string> candidates{project};
    if (data.Foundation)
        candidates.push_back(ProjectDocumentName(project, ProjectDocument::Foundation));
    for (std::int32_t i = 1; i <= data.NPlates; ++i)
        candidates.push_back(ProjectDocumentName(project, ProjectDocument::Plate, i));
    for (std::int32_t i = 1; i <= data.NVLS; ++i)
        candidates.push_back(ProjectDocumentName(project, ProjectDocument::Vls, i));
    std::vector<std::string> files;
    for (const std::string& file : candidates)
        if (IsFile(file)) files.push_back(Absolute(file));
    return files;
}

// Compares local calendar days, not elapsed hours: an archive from 23:50 is of an earlier day at
// 00:10, one from 08:00 is not at 20:00. The year decides first, since day 364 of one year
// precedes day 0 of the next although its number is larger.
bool EarlierDay(std::time_t archive, std::time_t now) {
    std::tm a{}, n{};
    localtime_r(&archive, &a);
    localtime_r(&now, &n);
    return a.tm_year != n.tm_year ? a.tm_year < n.tm_year : a.tm_yday < n.tm_yday;
}

bool ProjectBackup::Backup(const ProjectData& data) const {
    return Guard(
        [&] {
            const std::string& project = data.FileName;
            // Without a project file on disk there is nothing to archive, which counts as success.
            if (!IsFile(project)) return true;
            fs::create_directories(BackupFolder(project));
            const std::string zip1 = ArchivePath(project, 1), zip2 = ArchivePath(project, 2),
                              zip3 = ArchivePath(project, 3);
            // zip adds to an archive that exists: the new one starts empty.
            const std::string made =
                (fs::path(BackupFolder(project)) / (StemWithDot(project) + "new.zip")).string();
            fs::remove(made);
            // -q keeps zip quiet, -j stores bare file names without their folders, and -9
            // compresses most.
            std::vector<std::string> arguments{"-q", "-j", "-9", made};
            for (const std::string& file : ArchiveFiles(data))
                arguments.push_back(file);
            // An unset Zip is treated like a failed one.
            if (!Zip || !Zip(arguments)) {
                std::error_code ignored;
                // The error code keeps a failed removal from raising before the message below is
                // given.
                fs::remove(made, ignored);
                Global::Message("Архивът на проекта не е направен (zip завърши с грешка); "
                                "архивите в " + BackupFolder(project) + " са непроменени.");
                return false;
            }
            // Archives age once a day at most. With archives of days 3, 2 and 1, a backup on day 4
            // leaves days 4, 3 and 2; a second one on day 4 replaces only archive 1, so the older
            // days survive.
            if (IsFile(zip1) && EarlierDay(ModifiedAt(zip1), Now())) {
                // Archive 2 must move on to 3 before archive 1 overwrites it.
                if (IsFile(zip2)) fs::copy_file(zip2, zip3, fs::copy_options::overwrite_existing);
                fs::copy_file(zip1, zip2, fs::copy_options::overwrite_existing);
            }
            // Comes last: archive 1 was copied, not moved, so it stays in place until the finished
            // one takes its name.
            fs::rename(made, zip1);
            return true;
        },
        Boundary::InSub("BackupProject"));
}

std::vector<RestoreCopy> FoundationCopies(const ProjectData& data) {
    return CopiesOf({ProjectDocumentName(data.FileName, ProjectDocument::Foundation)});
}

// Pairs are made for every VNK without looking at the disk; Restore sorts out those whose backup
// is absent.
std::vector<RestoreCopy> VlsCopies(const ProjectData& data) {
    std::vector<std::string> documents;
    for (std::int32_t i = 1; i <= data.NVLS; ++i)
        documents.push_back(ProjectDocumentName(data.FileName, ProjectDocument::Vls, i));
    return CopiesOf(documents);
}

std::string RestoreScript(const std::vector<RestoreCopy>& copies) {
    std::string script;
    // The "--" ends the options, so a path beginning with a dash is still read as a file name.
    // Each copy is a command of its own line, in the order given.
    for (const RestoreCopy& copy : copies)
        script += "cp -- " + files::ShellQuoted(copy.Backup) + " " +
                  files::ShellQuoted(copy.Document) + "\n";
    return script;
}

// True only when every backup was present and every document now equals it; an empty list is also
// true, without a message.
bool ProjectRestore::Restore(const std::vector<RestoreCopy>& copies) const {
    return Guard(
        [&] {
            std::vector<RestoreCopy> present;
            std::vector<std::string> missing, failed;
            for (const RestoreCopy& copy : copies)
                (IsFile(copy.Backup) ? present.push_back(copy) : missing.push_back(copy.Backup));
            if (!present.empty()) {
                const std::string script = (fs::path(Folder) / "Restore.bat").string();
                files::WriteWhole(script, RestoreScript(present));
                if (RunScript) RunScript(script);
                // The script's own result is not used. If RunScript is unset, a document counts as
                // failed unless it already equals its backup.
                for (const RestoreCopy& copy : present)
                    if (!SameBytes(copy.Backup, copy.Document)) failed.push_back(copy.Document);
            }
            if (!failed.empty())
                Global::Message("Не са възстановени: " + Listed(failed) + ".");
            if (!missing.empty())
                Global::Message("Липсват архивни копия: " + Listed(missing) + ".");
            // Missing backups do not hold this message back: of 3 copies with one backup missing,
            // it reports 2 restored and the result is still false.
            if (failed.empty() && !present.empty())
                Global::Message("Възстановени файлове: " + std::to_string(present.size()) + ".");
            return failed.empty() && missing.empty();
        },
        Boundary::InSub("Restore"));
}

} // namespace quarnel::project
