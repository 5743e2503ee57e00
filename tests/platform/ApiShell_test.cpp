// Opening documents in outside programs: the program found by its family
// name, where it was found kept, the user asked when it is nowhere, the
// document one argument of the start, and the desktop's program for it when
// the start fails.
#include "platform/ApiShell.h"
#include "platform/ProgramSettings.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace quarnel::platform {
namespace {

namespace fs = std::filesystem;

// Records the starts and the documents handed to the desktop.
struct RecordingLauncher : AppLauncher {
    bool startWorks = true, desktopWorks = true;
    std::vector<std::vector<std::string>> starts; // the program, then its arguments
    std::vector<std::string> opened;

    bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
        std::vector<std::string> line{program};
        line.insert(line.end(), arguments.begin(), arguments.end());
        starts.push_back(line);
        return startWorks;
    }
    bool OpenWithDesktop(const std::string& document, std::function<void()> failed) override {
        opened.push_back(document);
        laterFailure = std::move(failed);
        return desktopWorks;
    }
    std::function<void()> laterFailure;
};

// A search path of the test's own with the programs it puts there, the
// settings in the test's folder, and a report to open.
struct Desktop {
    testing::TempFolder folder;
    testing::ScriptedPrompter prompter;
    RecordingLauncher launcher;
    std::vector<std::string> messages;
    ApiShell shell{prompter, launcher, [this](const std::string& text) { messages.push_back(text); }};
    std::string document = folder.Write("report.html", "<html></html>");
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    Desktop() {
        fs::create_directories(folder.Path() / "bin");
        setenv("PATH", (folder.Path() / "bin").c_str(), 1);
        ProgramSettings::UseFolder(folder.File("settings"));
    }
    ~Desktop() { setenv("PATH", oldPath.c_str(), 1); }

    // An executable file (or a plain one) in the folder: a script of the
    // shell with the given lines.
    std::string Program(const std::string& relative, bool executable = true, const std::string& lines = "") {
        fs::create_directories(fs::path(folder.File(relative)).parent_path());
        const std::string path = folder.Write(relative, "#!/bin/sh\n" + lines);
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }
    static std::string Stored(const std::string& name) { return ProgramSettings::Read("ExternalApps", name, "<none>"); }
};

TEST(OutsidePrograms, FamilyNames) {
    struct Case {
        const char* app;
        const char* name;
    };
    for (const Case& c : {Case{"swriter.exe", "SOFFICE.EXE"}, Case{"Open Office Writer", "SOFFICE.EXE"},
                          Case{"SWRITER", "SOFFICE.EXE"}, Case{"WinWord.exe", "WINWORD.EXE"},
                          Case{"microsoft word", "WINWORD.EXE"}, Case{"Internet Explorer", "IEXPLORE.EXE"},
                          Case{"iexplore.exe", "IEXPLORE.EXE"}, Case{"AutoCAD", "ACAD.EXE"},
                          Case{"Acrord32.exe", "ACRORD32.EXE"}, Case{"gedit", "GEDIT"}})
        EXPECT_EQ(ApiShell::ExecutableName(c.app), c.name) << c.app;
}

TEST(OutsidePrograms, TheOfficeWriterStartsWithTheDocument) {
    for (const char* app : {"SWRITER.EXE", "open office writer", "Open Office Writer", "WinWord.exe"}) {
        Desktop desktop;
        const std::string office = desktop.Program("bin/libreoffice");
        desktop.shell.OpenAppFile(app, desktop.document);
        ASSERT_EQ(desktop.launcher.starts.size(), 1u) << app;
        EXPECT_EQ(desktop.launcher.starts[0], (std::vector<std::string>{office, "--writer", desktop.document}))
            << app;
        EXPECT_EQ(Desktop::Stored(ApiShell::ExecutableName(app)), office) << app;
        EXPECT_TRUE(desktop.messages.empty()) << app; // a start that succeeds says nothing
        EXPECT_TRUE(desktop.prompter.questions.empty()) << app;
    }
    // Without LibreOffice's own name, its "soffice".
    Desktop desktop;
    const std::string soffice = desktop.Program("bin/soffice");
    desktop.shell.OpenAppFile("soffice.exe", desktop.document);
    ASSERT_EQ(desktop.launcher.starts.size(), 1u);
    EXPECT_EQ(desktop.launcher.starts[0][0], soffice);
}

TEST(OutsidePrograms, AStoredPathIsUsedAndAStaleOneLookedUpAgain) {
    Desktop desktop;
    const std::string onPath = desktop.Program("bin/gedit");
    const std::string chosen = desktop.Program("mine/editor");
    ProgramSettings::Write("ExternalApps", "GEDIT.EXE", "\"" + chosen + "\"");
    desktop.shell.OpenAppFile("gedit.exe", desktop.document);
    ASSERT_EQ(desktop.launcher.starts.size(), 1u);
    EXPECT_EQ(desktop.launcher.starts[0], (std::vector<std::string>{chosen, desktop.document}));
    EXPECT_EQ(Desktop::Stored("GEDIT.EXE"), chosen);

    fs::remove(chosen);
    desktop.shell.OpenAppFile("gedit.exe", desktop.document);
    ASSERT_EQ(desktop.launcher.starts.size(), 2u);
    EXPECT_EQ(desktop.launcher.starts[1][0], onPath);
    EXPECT_EQ(Desktop::Stored("GEDIT.EXE"), onPath);
    EXPECT_TRUE(desktop.prompter.questions.empty());
}

TEST(OutsidePrograms, AProgramFoundNowhereIsAskedFor) {
    const std::string question = "Не мога да намеря  GEDIT.EXE.  Моля посочете";
    const std::vector<std::string> failed = {"Посоченият файл не е намерен.",
                                             "Отваряне със стандартното приложение."};
    // Cancel at the question, and OK with the search cancelled, alike: what
    // the lookups found (nothing) is stored, the start fails, the desktop's
    // program opens the document, and no box is shown.
    for (const bool searchCancelled : {false, true}) {
        Desktop desktop;
        desktop.prompter.answers = {searchCancelled ? Prompter::Answer::Ok : Prompter::Answer::Cancel};
        desktop.shell.OpenAppFile("gedit.exe", desktop.document);
        EXPECT_EQ(desktop.prompter.questions, std::vector<std::string>{question});
        EXPECT_EQ(desktop.prompter.dialogs.size(), searchCancelled ? 1u : 0u);
        EXPECT_EQ(Desktop::Stored("GEDIT.EXE"), "<none>"); // stored empty
        EXPECT_TRUE(desktop.launcher.starts.empty());
        EXPECT_EQ(desktop.messages, failed);
        EXPECT_EQ(desktop.launcher.opened, std::vector<std::string>{desktop.document});
        EXPECT_TRUE(desktop.prompter.errors.empty());
    }
    // A program chosen in the search starts and is kept.
    Desktop desktop;
    const std::string chosen = desktop.Program("tools/gedit");
    desktop.prompter.answers = {Prompter::Answer::Ok};
    desktop.prompter.fileNames = {chosen};
    desktop.shell.OpenAppFile("gedit.exe", desktop.document);
    ASSERT_EQ(desktop.prompter.dialogs.size(), 1u);
    EXPECT_EQ(desktop.prompter.dialogs[0].title, "Търси приложение");
    EXPECT_EQ(desktop.prompter.dialogs[0].filter, "Приложение (*)|*");
    EXPECT_EQ(desktop.prompter.dialogs[0].initialPath, "GEDIT.EXE");
    ASSERT_EQ(desktop.launcher.starts.size(), 1u);
    EXPECT_EQ(desktop.launcher.starts[0][0], chosen);
    EXPECT_EQ(Desktop::Stored("GEDIT.EXE"), chosen);
    // One that may not run is kept as chosen, refused and the document
    // opened by the desktop.
    Desktop refused;
    const std::string plain = refused.Program("tools/notes.txt", false);
    refused.prompter.answers = {Prompter::Answer::Ok};
    refused.prompter.fileNames = {plain};
    refused.shell.OpenAppFile("gedit.exe", refused.document);
    EXPECT_EQ(Desktop::Stored("GEDIT.EXE"), plain);
    EXPECT_TRUE(refused.launcher.starts.empty());
    EXPECT_EQ(refused.messages, (std::vector<std::string>{"Операционната система отказва достъп до файла.",
                                                          "Отваряне със стандартното приложение."}));
    EXPECT_EQ(refused.launcher.opened, std::vector<std::string>{refused.document});
}

TEST(OutsidePrograms, AMissingDocumentStartsNothing) {
    Desktop desktop;
    const std::string gedit = desktop.Program("bin/gedit");
    const std::string missing = desktop.folder.File("none.html");
    desktop.shell.OpenAppFile("gedit", missing);
    EXPECT_EQ(desktop.messages, std::vector<std::string>{"Не съществува документ " + missing});
    EXPECT_TRUE(desktop.launcher.starts.empty());
    EXPECT_TRUE(desktop.launcher.opened.empty());
    EXPECT_EQ(Desktop::Stored("GEDIT"), gedit); // still stored
}

TEST(OutsidePrograms, TheDocumentIsOneUnchangedArgument) {
    Desktop desktop;
    desktop.Program("bin/gedit");
    const std::string odd = desktop.folder.Write("a \"b\" $HOME `id`; rm x.html", "x");
    desktop.shell.OpenAppFile("gedit", odd);
    ASSERT_EQ(desktop.launcher.starts.size(), 1u);
    ASSERT_EQ(desktop.launcher.starts[0].size(), 2u);
    EXPECT_EQ(desktop.launcher.starts[0][1], odd);
}

TEST(OutsidePrograms, TheDesktopsOwnPrograms) {
    // The PDF reader, the browser and the CAD program: the desktop's program
    // for the document, no lookup and no question.
    for (const char* app : {"Acrord32.exe", "iexplore.exe", "ACAD"}) {
        Desktop desktop;
        desktop.shell.OpenAppFile(app, desktop.document);
        EXPECT_EQ(desktop.launcher.opened, std::vector<std::string>{desktop.document}) << app;
        EXPECT_TRUE(desktop.launcher.starts.empty()) << app;
        EXPECT_TRUE(desktop.prompter.questions.empty()) << app;
        EXPECT_TRUE(desktop.messages.empty()) << app;
    }
    // One the user has named starts instead.
    Desktop named;
    const std::string reader = named.Program("mine/reader");
    ProgramSettings::Write("ExternalApps", "ACRORD32.EXE", reader);
    named.shell.OpenAppFile("Acrord32.exe", named.document);
    ASSERT_EQ(named.launcher.starts.size(), 1u);
    EXPECT_EQ(named.launcher.starts[0], (std::vector<std::string>{reader, named.document}));
    // No program for the document at all.
    Desktop none;
    none.launcher.desktopWorks = false;
    none.shell.OpenAppFile("Acrord32.exe", none.document);
    const std::vector<std::string> cannotOpen{
        "There is no application associated with the given file name extension.",
        "Документът не може да бъде отворен."};
    EXPECT_EQ(none.messages, cannotOpen);
    // A viewer that the desktop starts but that fails: the same, when it does.
    Desktop failing;
    failing.shell.OpenAppFile("Acrord32.exe", failing.document);
    EXPECT_TRUE(failing.messages.empty());
    ASSERT_TRUE(failing.launcher.laterFailure);
    failing.launcher.laterFailure();
    EXPECT_EQ(failing.messages, cannotOpen);
}

// The desktop's opener of the running program, xdg-open, as a script of the
// test's search path: its exit tells whether the desktop's program opened
// the document. HELP without a PDF viewer says so instead of nothing.
TEST(OutsidePrograms, TheDesktopsOpenerReportsAViewerThatFails) {
    int argc = 1;
    char name[] = "test_platform_qt";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    struct Case {
        const char* opener; // the lines of xdg-open, none for no xdg-open at all
        bool cannotOpen;
    };
    for (const Case& c : {Case{"echo \"$#:$1\" > \"$0.args\"\nexit 0\n", false},
                          Case{"echo \"$#:$1\" > \"$0.args\"\nexit 3\n", true},
                          Case{"kill -9 $$\n", true}, Case{nullptr, true}}) {
        Desktop desktop;
        DesktopLauncher launcher;
        std::vector<std::string> messages;
        ApiShell shell{desktop.prompter, launcher, [&messages](const std::string& text) { messages.push_back(text); }};
        const std::string opener = c.opener ? desktop.Program("bin/xdg-open", true, c.opener) : "";
        fs::create_directories(desktop.folder.Path() / "help folder");
        const std::string help = desktop.folder.Write("help folder/help.pdf", "%PDF-1.4\n");
        shell.OpenAppFile("Acrord32.exe", help);
        // The opener ends on its own; its end is an event of the loop, waited
        // for until the report comes, or until the opener's children are gone.
        for (int wait = 0; wait < 1000 && messages.empty() && c.opener; ++wait) {
            QCoreApplication::processEvents();
            if (application.findChildren<QProcess*>().isEmpty()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(application.findChildren<QProcess*>().isEmpty());
        if (c.cannotOpen)
            EXPECT_EQ(messages, (std::vector<std::string>{
                                    "There is no application associated with the given file name extension.",
                                    "Документът не може да бъде отворен."}))
                << (c.opener ? c.opener : "no opener");
        else
            EXPECT_TRUE(messages.empty()) << c.opener;
        // The document is the opener's one argument, its blank kept.
        if (c.opener && std::string(c.opener).starts_with("echo")) {
            std::ifstream arguments(opener + ".args");
            std::string line;
            std::getline(arguments, line);
            EXPECT_EQ(line, "1:" + help);
        }
    }
}

TEST(OutsidePrograms, AFailedStartFallsBackToTheDesktop) {
    Desktop desktop;
    desktop.Program("bin/gedit");
    desktop.launcher.startWorks = false;
    desktop.launcher.desktopWorks = false;
    desktop.shell.OpenAppFile("gedit", desktop.document);
    EXPECT_EQ(desktop.messages,
              (std::vector<std::string>{"Невалиден .exe файл (не е Win32® .exe или грешка в .exe image).",
                                        "Отваряне със стандартното приложение.",
                                        "There is no application associated with the given file name extension.",
                                        "Документът не може да бъде отворен."}));
    EXPECT_EQ(desktop.launcher.opened, std::vector<std::string>{desktop.document});
}

} // namespace
} // namespace quarnel::platform
