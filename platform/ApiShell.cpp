#include "platform/ApiShell.h"

#include "platform/DesktopOpener.h"
#include "platform/ProgramSettings.h"
#include "platform/Prompter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace quarnel::platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* Section = "ExternalApps";

// The names a program family goes by, upper-cased, and its one name.
struct Family {
    std::string_view name;
    std::initializer_list<std::string_view> aliases;
};

const Family Families[] = {
    {"IEXPLORE.EXE", {"INTERNET EXPLORER", "IEXPLORE"}},
    {"WINWORD.EXE", {"WORD", "WINWORD", "MS WORD", "MSWORD", "MICROSOFT WORD"}},
    {"SOFFICE.EXE", {"OPEN OFFICE", "SOFFICE", "SWRITER", "SWRITER.EXE", "OPEN OFFICE WRITER"}},
    {"ACAD.EXE", {"AUTOCAD", "ACAD"}},
};

// The browser, the PDF reader and the CAD program are the desktop's own
// programs for the document, unless the user has named one.
bool DesktopProgram(std::string_view name) {
    return name == "IEXPLORE.EXE" || name == "ACRORD32.EXE" || name == "ACAD.EXE";
}

// Word processors: the office suite's writer.
bool OfficeWriter(std::string_view name) {
    return name == "WINWORD.EXE" || name == "SOFFICE.EXE";
}

std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string WithoutQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(fs::path(path), error);
}

// The program of that name on the search path; empty when there is none.
std::string OnPath(const std::string& program) {
    return QStandardPaths::findExecutable(QString::fromStdString(program)).toStdString();
}

} // namespace

bool DesktopLauncher::Start(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

bool DesktopLauncher::OpenWithDesktop(const std::string& document, std::function<void()> failed) {
    return platform::OpenWithDesktop(document, std::move(failed));
}

ApiShell::ApiShell(Prompter& prompter, AppLauncher& launcher, std::function<void(const std::string&)> report)
    : prompter_(prompter), launcher_(launcher), report_(std::move(report)) {}

std::string ApiShell::ExecutableName(const std::string& app) {
    const std::string upper = AsciiUpper(app);
    for (const Family& family : Families)
        if (std::find(family.aliases.begin(), family.aliases.end(), upper) != family.aliases.end())
            return std::string(family.name);
    return upper;
}

void ApiShell::OpenAppFile(const std::string& app, const std::string& file) {
    const std::string name = ExecutableName(app);
    const bool desktop = DesktopProgram(name);
    // A stored path that names no program any more is looked up again.
    std::string program = WithoutQuotes(ProgramSettings::Read(Section, name));
    if (!IsFile(program)) {
        program = desktop ? std::string() : LookUp(name);
        if (!desktop && !IsFile(program)) program = AskForProgram(name, program);
    }
    ProgramSettings::Write(Section, name, program);

    std::error_code error;
    if (file.empty() || !fs::exists(fs::path(file), error)) {
        report_("Не съществува документ " + file);
        return;
    }
    if (desktop && program.empty()) {
        OpenWithDesktop(file);
        return;
    }
    std::vector<std::string> arguments;
    if (OfficeWriter(name)) arguments.push_back("--writer");
    arguments.push_back(file);
    const StartFailure failure = Start(program, arguments);
    if (failure == StartFailure::None) return;
    ReportFailure(failure);
    report_("Отваряне със стандартното приложение.");
    OpenWithDesktop(file);
}

// The program on this desktop: the office suite's own program for a word
// processor, the program of the name without ".EXE" for any other.
std::string ApiShell::LookUp(const std::string& name) const {
    if (OfficeWriter(name)) {
        const std::string office = OnPath("libreoffice");
        return office.empty() ? OnPath("soffice") : office;
    }
    std::string program = AsciiLower(name);
    if (program.size() > 4 && program.ends_with(".exe")) program.resize(program.size() - 4);
    return OnPath(program);
}

// The user's answer, or what the lookups found when the user declines or
// cancels the search.
std::string ApiShell::AskForProgram(const std::string& name, const std::string& found) const {
    if (prompter_.Ask("Не мога да намеря  " + name + ".  Моля посочете", "Quarnel",
                      Prompter::Buttons::OkCancel) != Prompter::Answer::Ok)
        return found;
    Prompter::FileDialog dialog;
    dialog.title = "Търси приложение";
    dialog.filter = "Приложение (*)|*";
    dialog.initialPath = found.empty() ? name : found;
    return prompter_.OpenFileName(dialog).value_or(found);
}

ApiShell::StartFailure ApiShell::Start(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty()) return StartFailure::FileNotFound;
    const fs::path path = fs::path(program);
    std::error_code error;
    if (path.has_parent_path() && !fs::is_directory(path.parent_path(), error))
        return StartFailure::PathNotFound;
    if (!fs::exists(path, error)) return StartFailure::FileNotFound;
    if (!fs::is_regular_file(path, error) || ::access(program.c_str(), X_OK) != 0)
        return StartFailure::AccessDenied;
    return launcher_.Start(program, arguments) ? StartFailure::None : StartFailure::BadProgram;
}

// The desktop's program may fail long after it was started (no viewer for
// the kind, a viewer that ends with an error): the report then comes later.
void ApiShell::OpenWithDesktop(const std::string& file) {
    const auto failed = [report = report_] {
        report(FailureText(StartFailure::NoAssociation));
        report("Документът не може да бъде отворен.");
    };
    if (!launcher_.OpenWithDesktop(file, failed)) failed();
}

const char* ApiShell::FailureText(StartFailure failure) {
    switch (failure) {
    case StartFailure::None:
        break;
    case StartFailure::FileNotFound:
        return "Посоченият файл не е намерен.";
    case StartFailure::PathNotFound:
        return "Посоченият път не е намерен.";
    case StartFailure::AccessDenied:
        return "Операционната система отказва достъп до файла.";
    case StartFailure::BadProgram:
        return "Невалиден .exe файл (не е Win32® .exe или грешка в .exe image).";
    case StartFailure::NoAssociation:
        return "There is no application associated with the given file name extension.";
    }
    return "";
}

void ApiShell::ReportFailure(StartFailure failure) const {
    if (failure != StartFailure::None) report_(FailureText(failure));
}

} // namespace quarnel::platform
