// Replacing a file so that a failure never leaves it half written.
//
// WriteWhole writes the bytes into a file, flushes them to the disk and
// reports every failure: the caller learns that the file is whole before it
// relies on it. ReplaceWith puts a file that was written whole in the place
// of another in one step (a rename), so at every moment the target is either
// its old content or the new one.
//
// Failure rules: every function raises a ProgramError (75 Path/File access
// error, 61 Disk full, 70 Permission denied) with the path and the system's
// reason; what was not completed is removed, the target stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace quarnel::files {

// Creates or empties the file and writes the bytes; flushed to the disk
// before it returns. A partly written file is removed.
void WriteWhole(const std::string& path, std::string_view bytes);

// Copies the file whole: into `target` + ".tmp" first, then in place of
// `target`.
void CopyWhole(const std::string& source, const std::string& target);

// Renames `written` to `target`, replacing it in one step.
void ReplaceWith(const std::string& written, const std::string& target);

// Writes the bytes in place of the file in one step (through path + ".sav").
void ReplaceWhole(const std::string& path, std::string_view bytes);

// The whole content of a file; raises 53 when it cannot be read.
std::string ReadWhole(const std::string& path);

} // namespace quarnel::files
