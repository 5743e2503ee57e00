// ErrLog: the log of a model check, one for the whole program.
//
// A check run starts the log, adds entries of four severities through the
// wrappers, writes the page LOG.HTML (ModelCheckLog) and, when wanted, shows
// it in the preview window; the analysis run reads the counters to decide
// whether to go on. Severities: 0 heading, 1 information ("Инфо: "),
// 2 possible error ("Възможна грешка: "), 3 error ("Грешка: ").
//
// The page is Windows-1251 HTML. Every entry text comes from a document
// (titles, file names, numbers), so it is written HTML-escaped: a title
// holding "<script>" shows as text and never becomes markup.
//
// LOG.HTML lies in the per-user folder of the program (the program folder is
// read-only once installed): $XDG_STATE_HOME/quarnel, else
// $HOME/.local/state/quarnel, made private (0700) when it is created.
//
// Failure rules: LogStart, LogAdd, LogWrite and LogShow report their own
// failures as "<number>:<description>" through Global::Message; the log
// itself survives any failure (entries stay until the next LogStart).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnel::ErrLog {

struct Entry {
    int32_t Severity = 0;
    std::string Text; // with its prefix
};

void LogStart();
// Adds an entry as it is; callers use the four wrappers.
void LogAdd(const std::string& text, int32_t severity);
void LogError(const std::string& text);
void LogWarning(const std::string& text);
void LogInfo(const std::string& text);
void LogHeading(const std::string& text);
// Writes LOG.HTML (an earlier page is replaced).
void LogWrite();
// Shows the page in the preview window.
void LogShow();
// The counter of the severity; empty for a severity outside 0..3.
std::optional<int32_t> LogCount(int32_t severity);

// The entries in the order they were added (entry 0 is the first).
const std::vector<Entry>& Entries();

// The full path of LOG.HTML.
std::string LogFile();
// Puts the page into another folder (tests); empty: the per-user folder.
void SetLogFolder(const std::string& folder);

// The preview window that LogShow opens the page in, given the page's path;
// installed by the shell. Without one LogShow reports 91.
void SetPreview(std::function<void(const std::string& page)> preview);

} // namespace quarnel::ErrLog
