// Opens a document in an outside program: the PDF reader on the help file,
// the web browser or the office writer on a report.
//
// The program is found by the name the caller gives ("Acrord32.exe",
// "WinWord.exe", "open office writer" ...): first where it was found before
// (the setting "ExternalApps"/<name>), then on this desktop, then by asking
// the user. Where it was found is kept, also when nothing was. The browser,
// the PDF reader and the CAD program are the desktop's own programs for the
// document's kind, unless the user has named one. A program starts with an
// argument list, the document one argument, never through a shell; when the
// start fails the document opens with the desktop's program for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quarnel::platform {

class Prompter;

// Starts programs and hands documents to the desktop.
class AppLauncher {
public:
    virtual ~AppLauncher() = default;
    // Starts the program detached; false when it could not be started.
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Opens the document with the desktop's program for its kind; false when
    // that could not even begin. `failed` runs later, from the event loop,
    // when the desktop finds no program for it or the program fails.
    virtual bool OpenWithDesktop(const std::string& document, std::function<void()> failed) = 0;
};

// The launcher of the running program: QProcess and the desktop services.
class DesktopLauncher final : public AppLauncher {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
    bool OpenWithDesktop(const std::string& document, std::function<void()> failed) override;
};

class ApiShell {
public:
    // Every text goes to `report` (the message list).
    ApiShell(Prompter& prompter, AppLauncher& launcher, std::function<void(const std::string&)> report);

    // Opens `file` in the program `app`. Reports what went wrong; nothing
    // when the program started.
    void OpenAppFile(const std::string& app, const std::string& file);

    // The program's name as the settings keep it: the known names of a
    // program family give its one name ("SWRITER" gives "SOFFICE.EXE"),
    // any other name comes back upper-cased.
    static std::string ExecutableName(const std::string& app);

private:
    enum class StartFailure { None, FileNotFound, PathNotFound, AccessDenied, BadProgram, NoAssociation };

    std::string LookUp(const std::string& name) const;
    std::string AskForProgram(const std::string& name, const std::string& found) const;
    StartFailure Start(const std::string& program, const std::vector<std::string>& arguments);
    void OpenWithDesktop(const std::string& file);
    static const char* FailureText(StartFailure failure);
    void ReportFailure(StartFailure failure) const;

    Prompter& prompter_;
    AppLauncher& launcher_;
    std::function<void(const std::string&)> report_;
};

} // namespace quarnel::platform
