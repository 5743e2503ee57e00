// A building project's life in the main window: a new project from the
// defaults (saved at once as the hand-made template reads) or from a
// template that stays as it was, a Save As cancelled or refused, a project
// opened by the Open dialog, the recent list and the start dialog and listed
// in the project file panel, a damaged project whose restore is declined,
// and closing: the archive of a named project only, the main window's close
// asking the project first.
#include "dialogs/FlexGrid.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "project/ProjectFixtures.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "project/windows/PirunProjectWindow.h"
#include "shell/frmStart.h"
#include "shell/Global.h"
#include "shell/ProjectFilePanel.h"
#include "shell/ShellFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QDate>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <filesystem>

using namespace quarnel;
using namespace quarnel::project;
using Answer = platform::Prompter::Answer;
namespace fs = std::filesystem;

namespace {

// The prompter of the fixture, reached once it exists.
class ForwardingPrompter : public platform::Prompter {
public:
    quarnel::testing::ScriptedPrompter* to = nullptr;
    Answer Ask(const std::string& t, const std::string& c, Buttons b) override {
        return to->Ask(t, c, b);
    }
    void Inform(const std::string& t, const std::string& c) override { to->Inform(t, c); }
    void Warn(const std::string& t, const std::string& c) override { to->Warn(t, c); }
    void ShowError(const std::string& t) override { to->ShowError(t); }
    std::optional<std::string> Input(const std::string& p, const std::string& t,
                                     const std::string& d) override {
        return to->Input(p, t, d);
    }
    std::optional<std::string> OpenFileName(const FileDialog& d) override {
        return to->OpenFileName(d);
    }
    std::optional<std::string> SaveFileName(const FileDialog& d) override {
        return to->SaveFileName(d);
    }
    std::optional<std::int32_t> ChooseColour(std::int32_t i, const std::string& t) override {
        return to->ChooseColour(i, t);
    }
};
ForwardingPrompter forwarding;

// The main window with the project window as the program installs it.
struct Program {
    QTemporaryDir folder;
    // The fixture's prompter does not exist before the fixture: the window
    // asks through the forwarding one.
    PirunProjectWindow projectWindow{forwarding};
    PirunProjectWindow* projects = &projectWindow;
    // What the program's outside-program starter was given: program, file.
    std::vector<std::pair<std::string, std::string>> opened;
    int startDialogs = 0;
    quarnel::testing::ShellFixture shell{Services()};
    quarnel::testing::RecordingMessageSink sink;

    Program() {
        // The program's own template is the default; each test sets its own.
        Global::TemplateProject.clear();
    }
    ~Program() {
        if (shell.main->Project) {
            if (frmPirun* window = frmPirun::Current()) window->Data().Saved = true;
            projects->Unload();
        }
        QTest::qWait(0);
    }
    shell::ShellServices Services() {
        shell::ShellServices services;
        services.project = projects;
        services.openAppFile = [this](const std::string& program, const std::string& file) {
            opened.emplace_back(program, file);
        };
        services.startDialog = [this](shell::frmMain&) { ++startDialogs; };
        return services;
    }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    std::string Copy(const char* golden, const char* name) const {
        files::WriteWhole(Path(name), project::testing::Golden(golden));
        return Path(name);
    }
    shell::frmMain& main() { return *shell.main; }
    quarnel::testing::ScriptedPrompter& prompter() { return shell.prompter; }
    std::vector<std::string> PanelTexts() const {
        std::vector<std::string> texts;
        QTreeWidget* list = shell.main->FilePanel().lvFiles;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts.push_back(list->topLevelItem(i)->text(0).toStdString());
        return texts;
    }
    std::vector<std::string> PanelKeys() const {
        std::vector<std::string> keys;
        QTreeWidget* list = shell.main->FilePanel().lvFiles;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            keys.push_back(list->topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString());
        return keys;
    }
    bool Shown() const {
        frmPirun* window = frmPirun::Current();
        return window && window->isVisibleTo(shell.main.get()) && shell.main->Project &&
               !shell.main->ProjectPanel()->isHidden();
    }
};

std::vector<std::string> Lines(const std::string& file) {
    return project::testing::Lines(files::ReadWhole(file));
}

} // namespace

class tst_ProjectLife : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { forwarding.to = nullptr; }
    void NewProjectFromTheDefaultsIsSavedAtOnceAsTheTemplateReads();
    void NewProjectFromTheTemplateLeavesTheTemplateAsItWas();
    void NamesThatOpenNoProject_data();
    void NamesThatOpenNoProject();
    void OpenDialogRecentListAndStartDialogOpenAProject();
    void DamagedProjectWithTheRestoreDeclinedOpensNothing();
    void ClosingArchivesANamedProjectOnly();
    void RestoreCommandsAskAndReport();
    void MainWindowClosingAsksTheProjectFirst();
    void ExitClosesTheMainWindowWithItsQuestions();
    void HelpOpensTheProgramFoldersHelpFile();
};

#define PROGRAM(p)                                                                                \
    Program p;                                                                                    \
    forwarding.to = &p.prompter();                                                                \
    Global::ScopedMessageSink scoped##p{p.sink}

void tst_ProjectLife::NewProjectFromTheDefaultsIsSavedAtOnceAsTheTemplateReads() {
    PROGRAM(p);
    p.prompter().fileNames.push_back(p.Path("tower")); // no extension: ".dvk" is added
    p.projects->CreateProject();
    const std::string file = p.Path("tower.dvk");
    QVERIFY(p.Shown());
    frmPirun& window = *frmPirun::Current();
    QCOMPARE(window.Data().FileName, file);
    QCOMPARE(window.windowTitle().toStdString(), file);
    QCOMPARE(p.prompter().dialogs.size(), std::size_t(1));
    QCOMPARE(p.prompter().dialogs[0].title, std::string("Save Project As"));
    QCOMPARE(p.prompter().dialogs[0].filter, std::string("Проект (*.dvk)|*.dvk"));
    QVERIFY(p.prompter().dialogs[0].overwritePrompt);
    // The defaults, as the file written holds them: it is the hand-made
    // template but for the date in the line of "Съставил / дата".
    std::vector<std::string> saved = Lines(file);
    std::vector<std::string> expected = Lines(quarnel::testing::ProgramDir() + "/template/template.dvk");
    QCOMPARE(saved.size(), expected.size());
    const std::string today = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    QCOMPARE(saved[8].substr(0, today.size()), today);
    saved[8].clear();
    QCOMPARE(saved, expected);
    QCOMPARE(saved[10], std::string("kN, m, deg"));
    const ProjectData& d = window.Data();
    QVERIFY(d.EarthquakeOn && !d.WindOn && !d.TemperatureOn);
    QCOMPARE(d.Modes, 3);
    QCOMPARE(d.SeismicOption, 2);
    QVERIFY(d.Saved);
    // The wind table's headings are there for W.
    QCOMPARE(window.Pages().TableWind->TextMatrix(0, 1), std::string("Вятър по X"));
    QCOMPARE(window.Pages().TableWind->TextMatrix(1, 4), std::string("Fx"));
    // The panel lists the project, its plate and its three VNK; the recent
    // list has it.
    QCOMPARE(p.PanelTexts(), (std::vector<std::string>{"Проект", "Плоча - 1", "ВНК - 1",
                                                       "ВНК - 2", "ВНК - 3"}));
    QCOMPARE(p.PanelKeys()[1], p.Path("tower.ds1"));
    QCOMPARE(p.PanelKeys()[4], p.Path("tower.d03"));
    QCOMPARE(p.main().RecentFileItem(1)->property(shell::TagProperty).toString().toStdString(),
             file);
}

void tst_ProjectLife::NewProjectFromTheTemplateLeavesTheTemplateAsItWas() {
    PROGRAM(p);
    Global::TemplateProject = p.Copy("house.dvk", "template.dvk");
    const std::string template_ = files::ReadWhole(Global::TemplateProject);
    p.prompter().fileNames.push_back(p.Path("copy.dvk"));
    p.projects->CreateProject();
    QVERIFY(p.Shown());
    QCOMPARE(frmPirun::Current()->Data().FileName, p.Path("copy.dvk"));
    // The new project is the template's content under its own name.
    QCOMPARE(files::ReadWhole(p.Path("copy.dvk")), project::testing::Golden("house.dvk"));
    QCOMPARE(files::ReadWhole(Global::TemplateProject), template_);
    QVERIFY(!fs::exists(p.Path("template.bvk")));
    // The template never enters the recent files.
    for (int i = 1; i <= 10; ++i)
        QVERIFY(p.main().RecentFileItem(i)->property(shell::TagProperty).toString().toStdString() !=
                Global::TemplateProject);
    // house.dvk has a foundation and 12 plates: ds0, ds1 … ds9, dsa … dsc.
    const std::vector<std::string> keys = p.PanelKeys();
    QCOMPARE(keys[1], p.Path("copy.ds0"));
    QCOMPARE(keys[13], p.Path("copy.dsc"));
    QCOMPARE(p.PanelTexts()[13], std::string("Плоча - 12"));
}

void tst_ProjectLife::NamesThatOpenNoProject_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << QString() << QString();
    QTest::newRow("another extension") << "tower.txt"
                                       << "проект се записва с разширение .dvk";
    // A save that fails opens nothing: the project would live on unsaved.
    QTest::newRow("save fails") << "no folder/tower.dvk"
                                << "Неуспешен запис на файл.";
}

void tst_ProjectLife::NamesThatOpenNoProject() {
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    PROGRAM(p);
    if (!chosen.isEmpty()) p.prompter().fileNames.push_back(p.Path(chosen.toUtf8().constData()));
    // The window made first: its archive would be seen.
    frmPirun& window = frmPirun::Open(p.prompter(), p.main());
    int zips = 0;
    window.Archive.Zip = [&zips](const std::vector<std::string>&) { return ++zips, true; };
    p.projects->CreateProject();
    QVERIFY(p.sink.Listed("Трябва да посочите име за да стартирате проект."));
    if (!message.isEmpty()) QVERIFY(p.sink.Listed(message.toStdString()));
    QVERIFY(!p.main().Project);
    QTRY_VERIFY(frmPirun::Current() == nullptr);
    QVERIFY(p.main().ProjectPanel()->isHidden());
    QCOMPARE(zips, 0);
    QVERIFY(QDir(p.folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void tst_ProjectLife::OpenDialogRecentListAndStartDialogOpenAProject() {
    PROGRAM(p);
    const std::string house = p.Copy("house.dvk", "house.dvk");
    // The Open dialog: projects first, every file last.
    p.prompter().fileNames.push_back(house);
    p.main().mnuFileOpen_Click();
    QVERIFY(p.Shown());
    const std::string filter = p.prompter().dialogs.back().filter;
    QVERIFY(filter.starts_with("Проект (*.dvk)|*.dvk|"));
    QVERIFY(filter.ends_with("|Всички файлове (*)|*"));
    QCOMPARE(p.PanelTexts().size(), std::size_t(1 + 1 + 12 + 4));
    QCOMPARE(p.PanelKeys()[14], p.Path("house.d01"));
    // The recent list: the project closes and opens again.
    frmPirun* first = frmPirun::Current();
    first->Archive.Zip = [](const std::vector<std::string>&) { return true; };
    p.main().mnuFileList_Click(1);
    QVERIFY(p.Shown());
    QVERIFY(frmPirun::Current() != first);
    QCOMPARE(frmPirun::Current()->Data().FileName, house);
    QCOMPARE(p.PanelTexts().size(), std::size_t(18));
    // The start dialog's Project button: the open project closes, a new one starts.
    frmPirun::Current()->Archive.Zip = [](const std::vector<std::string>&) { return true; };
    p.prompter().fileNames.push_back(p.Path("second.dvk"));
    shell::frmStart dialog(p.main());
    QAction* button = nullptr;
    for (QAction* action : dialog.findChild<QToolBar*>("tbr")->actions())
        if (action->property(shell::KeyProperty).toString() == "Project") button = action;
    QVERIFY(button && button->isEnabled());
    button->trigger();
    QVERIFY(p.Shown());
    QCOMPARE(frmPirun::Current()->Data().FileName, p.Path("second.dvk"));
    QCOMPARE(p.PanelTexts().size(), std::size_t(5));
}

void tst_ProjectLife::DamagedProjectWithTheRestoreDeclinedOpensNothing() {
    PROGRAM(p);
    const std::string file = p.Path("p.dvk");
    files::WriteWhole(file, "    3    x\r\n");
    const std::string backup = p.Copy("house.dvk", "p.bvk");
    const std::string damaged = files::ReadWhole(file), good = files::ReadWhole(backup);
    p.prompter().answers.push_back(Answer::No);
    p.prompter().fileNames.push_back(file);
    p.main().mnuFileOpen_Click();
    QCOMPARE(p.prompter().questions.size(), std::size_t(1));
    QVERIFY(!p.main().Project);
    QTRY_VERIFY(frmPirun::Current() == nullptr);
    QTest::qWait(0);
    QCOMPARE(files::ReadWhole(file), damaged);
    QCOMPARE(files::ReadWhole(backup), good);
    QVERIFY(!fs::exists(p.Path("backup")));
}

void tst_ProjectLife::ClosingArchivesANamedProjectOnly() {
    PROGRAM(p);
    const std::string house = p.Copy("house.dvk", "house.dvk");
    p.prompter().fileNames.push_back(house);
    p.main().mnuFileOpen_Click();
    QVERIFY(p.Shown());
    std::vector<std::vector<std::string>> zips;
    frmPirun::Current()->Archive.Zip = [&zips](const std::vector<std::string>& arguments) {
        zips.push_back(arguments);
        return true;
    };
    // A change: the project's question first, Cancel keeps everything, also
    // when another project of the recent list was to take its place.
    frmPirun* window = frmPirun::Current();
    window->Data().Saved = false;
    p.projects->Unload();
    QVERIFY(p.Shown());
    p.main().AddFileToList(p.Copy("house.dvk", "other.dvk"));
    p.main().mnuFileList_Click(1);
    QVERIFY(p.Shown());
    QCOMPARE(frmPirun::Current(), window);
    QCOMPARE(window->Data().FileName, house);
    QCOMPARE(p.prompter().questions.size(), std::size_t(2));
    QVERIFY(zips.empty());
    // No: the archive of the project file, the panel emptied.
    p.prompter().answers.push_back(Answer::No);
    p.projects->Unload();
    QVERIFY(!p.main().Project);
    QCOMPARE(zips.size(), std::size_t(1));
    QCOMPARE(zips[0].at(4), house);
    QCOMPARE(zips[0].at(3), p.Path("backup/house.new.zip"));
    QCOMPARE(p.main().FilePanel().lvFiles->topLevelItemCount(), 0);
    QTRY_VERIFY(frmPirun::Current() == nullptr);
}

void tst_ProjectLife::RestoreCommandsAskAndReport() {
    PROGRAM(p);
    const std::string house = p.Copy("house.dvk", "h.dvk");
    files::WriteWhole(p.Path("h.d01"), "damaged");
    files::WriteWhole(p.Path("h.b01"), "good");
    files::WriteWhole(p.Path("h.ds0"), "slab");
    p.prompter().fileNames.push_back(house);
    p.main().mnuFileOpen_Click();
    frmPirun& window = *frmPirun::Current();
    window.Restorer.Folder = p.Path("");
    // Declined: nothing changes.
    window.MenuItem("mnuRunRestoreVLS")->trigger();
    QCOMPARE(files::ReadWhole(p.Path("h.d01")), std::string("damaged"));
    // Yes: VNK 1 restored, the missing backups of 2..4 named; nothing else touched.
    p.prompter().answers.push_back(Answer::Yes);
    window.MenuItem("mnuRunRestoreVLS")->trigger();
    QCOMPARE(p.prompter().questions.back(),
             std::string("Сигурни ли сте, че искате да въстановите файловете на всички ВНК?"));
    QCOMPARE(files::ReadWhole(p.Path("h.d01")), std::string("good"));
    QVERIFY(p.sink.Listed("Липсват архивни копия: " + p.Path("h.b02")));
    QCOMPARE(files::ReadWhole(p.Path("h.ds0")), std::string("slab"));
    QCOMPARE(files::ReadWhole(house), project::testing::Golden("house.dvk"));
    // The foundation without its backup says so.
    p.prompter().answers.push_back(Answer::Yes);
    window.MenuItem("mnuRunRestoreFoundtation")->trigger();
    QVERIFY(p.sink.Listed("Липсват архивни копия: " + p.Path("h.bs0")));
    QCOMPARE(files::ReadWhole(p.Path("h.ds0")), std::string("slab"));
}

void tst_ProjectLife::MainWindowClosingAsksTheProjectFirst() {
    PROGRAM(p);
    p.prompter().fileNames.push_back(p.Copy("house.dvk", "house.dvk"));
    p.main().mnuFileOpen_Click();
    frmPirun::Current()->Archive.Zip = [](const std::vector<std::string>&) { return true; };
    frmPirun::Current()->Data().Saved = false;
    // Cancel of the project's question keeps the program running.
    QVERIFY(!p.main().close());
    QVERIFY(p.Shown());
    QCOMPARE(p.prompter().questions.size(), std::size_t(1));
    QCOMPARE(p.prompter().questions[0], "Запис на " + p.Path("house.dvk") + " ?");
}

void tst_ProjectLife::ExitClosesTheMainWindowWithItsQuestions() {
    PROGRAM(p);
    p.main().show();
    p.prompter().fileNames.push_back(p.Copy("house.dvk", "house.dvk"));
    p.main().mnuFileOpen_Click();
    frmPirun& window = *frmPirun::Current();
    std::vector<std::vector<std::string>> zips;
    window.Archive.Zip = [&zips](const std::vector<std::string>& arguments) {
        zips.push_back(arguments);
        return true;
    };
    // An edit by the mouse alone.
    window.ShowPage(2);
    window.Pages().chkFoundation->click();
    QVERIFY(!window.Data().Saved);
    QVERIFY(window.MenuItem("mnuExit")->isEnabled());
    window.MenuItem("mnuExit")->trigger();
    // Cancel: the program, the project and its edit stay.
    QCOMPARE(p.prompter().questions.size(), std::size_t(1));
    QCOMPARE(p.prompter().questions[0], "Запис на " + p.Path("house.dvk") + " ?");
    QVERIFY(p.main().isVisible());
    QVERIFY(p.Shown());
    QVERIFY(!window.Data().Saved);
    QVERIFY(zips.empty());
}

void tst_ProjectLife::HelpOpensTheProgramFoldersHelpFile() {
    PROGRAM(p);
    p.prompter().fileNames.push_back(p.Copy("house.dvk", "house.dvk"));
    p.main().mnuFileOpen_Click();
    frmPirun& window = *frmPirun::Current();
    QVERIFY(window.MenuItem("mnuHelp")->isEnabled());
    window.MenuItem("mnuHelp")->trigger();
    QCOMPARE(p.opened.size(), std::size_t(1));
    QCOMPARE(p.opened[0].first, std::string("Acrord32.exe"));
    QCOMPARE(p.opened[0].second, platform::ProgramFolder() + "/help.pdf");
    // "&Нов" is the main window's start dialog.
    window.ToolbarButton("New")->trigger();
    window.MenuItem("mnuFileNew")->trigger();
    QCOMPARE(p.startDialogs, 2);
}

QTEST_MAIN(tst_ProjectLife)
#include "tst_ProjectLife.moc"
