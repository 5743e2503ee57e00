#include "model/ErrLog.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/HtmlText.h"
#include "platform/TextFileWriter.h"

namespace quarnel::ErrLog {
namespace {

struct Log {
    std::vector<Entry> entries;
    std::array<int32_t, 4> counters{};
    std::string folder; // empty: the per-user folder
    std::function<void(const std::string&)> preview;
};

Log& State() {
    static Log log;
    return log;
}

// The opening of an entry's line in the page, by severity.
const char* Style(int32_t severity) {
    switch (severity) {
    case 0:
        return "<p><font size='+1'>";
    case 1:
        return "<p><font color='#AAAAAA'>";
    case 2:
        return "<p><font color='#0000FF'>";
    default:
        return "<p><font color='#FF0000'>";
    }
}

// The log's own failure text: number, ":" and the description.
template <class Body> void Reported(Body&& body) {
    try {
        body();
    } catch (...) {
        const ProgramError error = CurrentError();
        Global::Message(std::to_string(error.Number()) + ":" + error.Description());
    }
}

std::string UserFolder() {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        base = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "state";
    else
        RaiseError(ErrorNumber::PathNotFound);
    const fs::path folder = base / "quarnel";
    std::error_code error;
    if (!fs::is_directory(folder)) {
        fs::create_directories(base, error);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            RaiseError(ErrorNumber::PathNotFound, "Path not found: " + folder.string());
    }
    return folder.string();
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

} // namespace

void LogStart() {
    Reported([] {
        Log& log = State();
        log.entries.clear();
        log.counters = {};
        Global::Message("Проверява за грешки...");
    });
}

void LogAdd(const std::string& text, int32_t severity) {
    Reported([&] {
        Log& log = State();
        if (severity < 0 || severity > 3) RaiseError(ErrorNumber::SubscriptOutOfRange);
        log.entries.push_back({severity, text});
        ++log.counters[static_cast<std::size_t>(severity)];
    });
}

void LogError(const std::string& text) {
    LogAdd("Грешка: " + text, 3);
}
void LogWarning(const std::string& text) {
    LogAdd("Възможна грешка: " + text, 2);
}
void LogInfo(const std::string& text) {
    LogAdd("Инфо: " + text, 1);
}
void LogHeading(const std::string& text) {
    LogAdd(text, 0);
}

std::string LogFile() {
    const std::string& folder = State().folder;
    return (std::filesystem::path(folder.empty() ? UserFolder() : folder) / "LOG.HTML").string();
}

void LogWrite() {
    Reported([] {
        const Log& log = State();
        const std::string path = LogFile();
        platform::TextFileWriter page;
        if (!page.Open(path, platform::CodePage::Windows1251))
            RaiseError(ErrorNumber::PathFileAccessError, "Path/File access error: " + path);
        page.WriteLine("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>");
        page.WriteLine("<HTML>");
        page.WriteLine("<HEAD>");
        page.WriteLine(
            "<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>");
        page.WriteLine("<title>Quarnel - Проверка за грешки</title>");
        page.WriteLine("</HEAD>");
        page.WriteLine("<BODY>");
        page.WriteLine("<h2>Quarnel - Проверка за грешки</h2>");
        page.WriteLine("<p><font color = '#AAAAAA'>Генериран автоматично на " + Now() +
                       "</font></p><br><br>");
        const auto count = [&](int32_t severity, const char* label) {
            page.WriteLine(std::string(Style(severity)) + label +
                           std::to_string(log.counters[static_cast<std::size_t>(severity)]) +
                           "</font></p>");
        };
        count(3, "Брой грешки: ");
        count(2, "Брой възможни грешки: ");
        count(1, "Брой инфо съобщения: ");
        page.WriteLine("<br><br><br>");
        for (const Entry& entry : log.entries)
            page.WriteLine(Style(entry.Severity) + HtmlEscape(entry.Text) + "</font></p>");
        page.WriteLine("</BODY>");
        page.WriteLine("</HTML>");
        if (!page.Close()) RaiseError(ErrorNumber::DiskFull);
    });
}

void LogShow() {
    Reported([] {
        const Log& log = State();
        if (!log.preview) RaiseError(ErrorNumber::ObjectNotSet);
        log.preview(LogFile());
    });
}

std::optional<int32_t> LogCount(int32_t severity) {
    if (severity < 0 || severity > 3) return std::nullopt;
    return State().counters[static_cast<std::size_t>(severity)];
}

const std::vector<Entry>& Entries() {
    return State().entries;
}

void SetLogFolder(const std::string& folder) {
    State().folder = folder;
}

void SetPreview(std::function<void(const std::string& page)> preview) {
    State().preview = std::move(preview);
}

} // namespace quarnel::ErrLog
