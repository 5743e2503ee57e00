/*
 * Drives the shell's real windows through whole program runs to check the recent-file list, the
 * start dialog, the templates and the folders offered by file dialogs. A run is one ShellFixture:
 * settings are stored first, the fixture reads them as it is built, and what the run leaves behind
 * is read back after its scope has closed. Questions and file dialogs go to a scripted prompter,
 * which supplies prepared answers and records what was asked. State crosses between runs in two
 * places, the settings file and the static members of quarnel::Global. The file is cleared before
 * each test, the static members are not.
 */
#include "support/TestPaths.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmStart.h"
#include "shell/Global.h"
#include "RecordingProject.h"
#include "ShellFixture.h"
#include "ShellTests.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>

using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::shell::frmMain;
using quarnel::shell::frmStart;
using quarnel::testing::ShellFixture;

namespace {

// The program's own settings file, which main.cpp keeps in a temporary folder.
QSettings Settings() {
    // QSettings can be neither copied nor moved, so the object must be built in the return
    // statement itself. Naming it as a local first would not compile.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quarnel", "Quarnel");
}

// A first start: no settings at all.
void ClearSettings() {
    QSettings settings = Settings();
    settings.clear();
    // Writes the change to disk at once instead of leaving it to Qt's own schedule.
    settings.sync();
}

void Store(const QString& section, const QString& key, const QString& value) {
    QSettings settings = Settings();
    // The slash puts the key into a group, so "TemAreas" and "Frame" give key Frame in group
    // TemAreas. Values are stored as strings.
    settings.setValue(section + "/" + key, value);
    settings.sync();
}

QString Stored(const QString& section, const QString& key) {
    // A key that is absent and a key stored empty both come back as an empty string. A test that
    // must tell them apart has to look at the keys themselves, as recentFiles does.
    return Settings().value(section + "/" + key).toString();
}

// The group name has to match, letter for letter, the one the shell reads and writes. With another
// spelling here the stored lists would not reach the window.
const QString Recent = "Resent files";

std::string Fixture(const char* name) {
    return quarnel::testing::TestData() + "/files/" + name;
}

// Files named in a temporary folder; each holds a small plane frame.
struct Files {
    // The folder and its contents are deleted when this object goes. Declare a Files before the
    // ShellFixture that uses it, so that the window is gone before its files are.
    QTemporaryDir folder;
    QString Path(const QString& name) const { return folder.filePath(name); }
    // The content is the same frame whatever the name says, so "house.dvk" or "q.DVK" is a project
    // by extension alone. A name with a subfolder needs that folder to exist already.
    QString Make(const QString& name) const {
        const QString path = Path(name);
        // QFile::copy refuses to overwrite, and steps such as "add e.dra" make a file that is
        // already there.
        QFile::remove(path);
        QFile::copy(QString::fromStdString(Fixture("portal.dra")), path);
        // The copy takes over the permissions of its source. Read-only test data would otherwise
        // give files that cannot be saved over.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
};

// The recent files held by the window, as names in the folder ("" for none),
// down to the last one held.
QStringList Listed(const frmMain& main, const Files& files) {
    QStringList names;
    for (const std::string& entry : main.RecentFiles())
        names << (entry.empty() ? QString()
                                : QString::fromStdString(entry).remove(files.folder.path() + "/"));
    // Empty entries are cut from the end alone, so a gap in the middle still shows: a, "", c, "",
    // "" becomes a, "", c.
    while (!names.isEmpty() && names.back().isEmpty())
        names.pop_back();
    return names;
}

// The visible recent-file items as "position:caption", the folder left out.
QStringList Captions(const frmMain& main, const Files& files) {
    QStringList captions;
    for (int k = 1; k <= frmMain::RecentFileCount; ++k) {
        // An action's visibility is its own flag and does not need an open menu, so this works
        // while no window is shown.
        const QAction* item = main.RecentFileItem(k);
        if (item->isVisible())
            captions << QString("%1:%2").arg(k).arg(item->text().remove(files.folder.path() + "/"));
    }
    return captions;
}

QStringList Written(const Files& files) {
    QStringList names;
    // Reads the ten numbered keys rather than the window, so it is meaningful once the run that
    // writes them has ended.
    for (int k = 1; k <= 10; ++k)
        names << Stored(Recent, QString::number(k)).remove(files.folder.path() + "/");
    while (!names.isEmpty() && names.back().isEmpty())
        names.pop_back();
    return names;
}

QAction* TaskButton(const frmStart& dialog, const char* key) {
    // Buttons are told apart by their key property, not by caption or position. A key that no
    // button has gives null, which the callers here use without a check.
    for (QAction* button : dialog.findChild<QToolBar*>("tbr")->actions())
        if (button->property(quarnel::shell::KeyProperty).toString() == key) return button;
    return nullptr;
}

QListWidget* FileList(const frmStart& dialog) {
    return dialog.findChild<QListWidget*>("lstFiles");
}

QStringList Lines(const frmStart& dialog) {
    QStringList lines;
    for (int i = 0; i < FileList(dialog)->count(); ++i)
        lines << FileList(dialog)->item(i)->text();
    return lines;
}

// The row must exist and the dialog should be visible, because the point clicked comes from the
// laid-out list. That rectangle is in viewport coordinates, so the events go to the viewport and
// not to the list widget.
void DoubleClickLine(const frmStart& dialog, int row) {
    QListWidget* list = FileList(dialog);
    const QPoint line = list->visualItemRect(list->item(row)).center();
    // The first click of the two selects the line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
}

} // namespace

// Qt Test runs the private slots as tests, apart from the reserved init and the function ending in
// _data, which feeds the test of the same name. As a Q_OBJECT class declared in a source file, it
// needs the moc include at the end.
class StartWorkTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so no row sees the
    // recent files of the one before it.
    void init() { ClearSettings(); }

    // The recent-file list through one lifetime of the main window: the
    // settings it starts from, what happens meanwhile, the list and the
    // visible items it then holds and what it writes at the end. Names
    // beginning with "!" are stored but do not exist.
    void recentFiles_data() {
        // The column names and types must agree with the QFETCH lines in recentFiles, and each row
        // must supply its values in this order.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("written");
        // Spaces, a comma, Cyrillic letters and an ampersand in one name test both the round trip
        // through the settings and the caption, where a literal & has to be doubled so that it
        // does not become a shortcut mark.
        const QString odd = "рамка, ос 3 & 4.dra";
        QTest::newRow("a missing file between two is dropped at start-up")
            << QStringList{odd, "!b.dra", "c.dra"} << QStringList{} << QStringList{odd, "c.dra"}
            << QStringList{"1:&1 рамка, ос 3 && 4.dra", "2:&2 c.dra"}
            << QStringList{odd, "c.dra"};
        // Adding e, which is fifth, puts it first and moves a to d down by one. That fills the
        // place e left, so f and g keep positions 6 and 7.
        const QStringList seven{"a.dra", "b.dra", "c.dra", "d.dra", "e.dra", "f.dra", "g.dra"};
        QTest::newRow("a file at 5 moves to 1, 6 and 7 stay")
            << seven << QStringList{"add e.dra"}
            << QStringList{"e.dra", "a.dra", "b.dra", "c.dra", "d.dra", "f.dra", "g.dra"}
            << QStringList{"1:&1 e.dra", "2:&2 a.dra", "3:&3 b.dra", "4:&4 c.dra",
                           "5:&5 d.dra", "6:&6 f.dra", "7:&7 g.dra"}
            << QStringList{"e.dra", "a.dra", "b.dra", "c.dra", "d.dra", "f.dra", "g.dra"};
        QStringList ten;
        for (char c = 'a'; c <= 'j'; ++c)
            ten << QString("%1.dra").arg(c);
        // The first nine names, a to i, with k put in front: ten entries again, and j has fallen
        // off the end.
        QStringList eleventh = ten.mid(0, 9);
        eleventh.prepend("k.dra");
        QStringList elevenCaptions;
        // One arg call replaces both %1 marks, so k = 10 gives "10:&10 i.dra".
        for (int k = 1; k <= 10; ++k)
            elevenCaptions << QString("%1:&%1 %2").arg(k).arg(eleventh[k - 1]);
        QTest::newRow("an eleventh file drops the tenth")
            << ten << QStringList{"add k.dra"} << eleventh << elevenCaptions << eleventh;
        // Paths are compared letter by letter: X.DRA goes to the front as a new entry and x.dra
        // stays behind it.
        QTest::newRow("two letter cases are two files")
            << QStringList{} << QStringList{"add x.dra", "add X.DRA"}
            << QStringList{"X.DRA", "x.dra"} << QStringList{"1:&1 X.DRA", "2:&2 x.dra"}
            << QStringList{"X.DRA", "x.dra"};
        // After the "project" step p.dra is turned away while q.DVK is taken, which also shows
        // that the extension is recognised in capitals.
        QTest::newRow("inside a project only project files enter")
            << QStringList{"a.dra"} << QStringList{"project", "add p.dra", "add q.DVK"}
            << QStringList{"q.DVK", "a.dra"} << QStringList{"1:&1 q.DVK", "2:&2 a.dra"}
            << QStringList{"q.DVK", "a.dra"};
        // The position counts entries and the number in the caption counts visible ones, so with b
        // hidden, c stands at 3 but reads "&2". The "add a.dra" step leaves the order alone and
        // gives the window occasion to notice the deletion.
        QTest::newRow("a file deleted meanwhile keeps its place, hidden")
            << QStringList{"a.dra", "b.dra", "c.dra"} << QStringList{"delete b.dra", "add a.dra"}
            << QStringList{"a.dra", "b.dra", "c.dra"} << QStringList{"1:&1 a.dra", "3:&2 c.dra"}
            << QStringList{"a.dra", "b.dra", "c.dra"};
    }

    void recentFiles() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, written);
        Files files;
        for (int k = 1; k <= stored.size(); ++k) {
            const QString name = stored[k - 1];
            // A name with "!" gets a path but no file, so "!b.dra" is stored as a b.dra that
            // start-up cannot find.
            const QString path = name.startsWith('!') ? files.Path(name.mid(1)) : files.Make(name);
            Store(Recent, QString::number(k), path);
        }
        {
            // The block is the lifetime of the window. The stored list is read here, and the new
            // one has been written by the closing brace, which is why Written is called after it.
            ShellFixture shell;
            frmMain& main = *shell.main;
            for (const QString& step : steps) {
                // Everything after the first space, so file names may contain spaces themselves.
                // For "project" it is empty and unused.
                const QString name = step.section(' ', 1);
                if (step == "project")
                    main.Project = true;
                else if (step.startsWith("add "))
                    main.AddFileToList(files.Make(name).toStdString());
                else if (step.startsWith("delete "))
                    QFile::remove(files.Path(name));
            }
            QCOMPARE(Listed(main, files), listed);
            QCOMPARE(Captions(main, files), captions);
            // The document window's twins show the same.
            for (int k = 1; k <= frmMain::RecentFileCount; ++k) {
                const QAction* twin = main.Document().MenuItem("mnuFileList(" +
                                                               std::to_string(k) + ")");
                QCOMPARE(twin->isVisible(), main.RecentFileItem(k)->isVisible());
                // Texts are compared for visible items alone; what a hidden item still holds as
                // text does not matter.
                if (twin->isVisible()) QCOMPARE(twin->text(), main.RecentFileItem(k)->text());
            }
        }
        QCOMPARE(Written(files), written);
        // All ten keys are written, the empty ones empty.
        QSettings settings = Settings();
        settings.beginGroup(Recent);
        // Counts keys that are really present in the group. Written could not show this, since it
        // trims empty names and reads a missing key as empty.
        QCOMPARE(settings.childKeys().size(), 10);
    }

    // The number format and the templates: defaults under the program
    // folder, a template that no longer exists written back empty and
    // tried again from its default at the next start.
    void precisionAndTemplates() {
        QTemporaryDir folder;
        // A path in a folder that exists, to a file that was never made: a template that has
        // disappeared.
        const QString gone = folder.filePath("gone.dra");
        Store("TemAreas", "Frame", gone);
        Store("Options", "Precision", "0.0");
        const std::string programTemplates = quarnel::testing::ProgramDir() + "/template/";
        {
            ShellFixture shell;
            QCOMPARE(quarnel::Global::PrecisionFormat, std::string("0.0"));
            // A stored path without a file gives an empty template and not the default. The three
            // kinds with nothing stored do get their defaults.
            QCOMPARE(quarnel::Global::TemplateFrame, std::string());
            QCOMPARE(quarnel::Global::TemplatePlate, programTemplates + "template.dsk");
            QCOMPARE(quarnel::Global::TemplateVLS, programTemplates + "template.d00");
            QCOMPARE(quarnel::Global::TemplateProject, programTemplates + "template.dvk");
            // The options dialog changes them during the run.
            quarnel::Global::PrecisionFormat = "0.00";
            quarnel::Global::TemplatePlate = gone.toStdString();
        }
        // Read after the first run has closed, so these are the values held at its end and not
        // those it started with.
        QCOMPARE(Stored("Options", "Precision"), QString("0.00"));
        QCOMPARE(Stored("TemAreas", "Frame"), QString());
        QCOMPARE(Stored("TemAreas", "Plate"), gone);
        QCOMPARE(Stored("TemAreas", "VLS"),
                 QString::fromStdString(programTemplates + "template.d00"));
        {
            // The second start swaps the two cases: Frame was written back empty and gets its
            // default, while Plate now names a missing file and becomes empty.
            ShellFixture shell;
            QCOMPARE(quarnel::Global::TemplateFrame, programTemplates + "template.dra");
            QCOMPARE(quarnel::Global::TemplatePlate, std::string());
        }
        // This static member outlives the fixture and init does not touch it, so the value of a
        // first start is put back for whatever runs next.
        quarnel::Global::PrecisionFormat = "0.000";
    }

    // A new document starts from the template the settings name.
    void newDocumentsTakeTheTemplateOfTheSettings() {
        Files files;
        const QString portal = files.Make("my template.dra");
        Store("TemAreas", "Frame", portal);
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        // 1 asks for a frame and 2 for a grillage. The document is named "Document" and not after
        // the template, so a later save cannot go to the template's path unasked.
        document.NewDocument(1);
        QCOMPARE(document.FileName, std::string("Document"));
        // The copied file holds a frame with joints, so a count above zero shows that the template
        // was really loaded.
        QVERIFY(document.Frame->JointCount() > 0);
    }

    // What one run opened and saved, the next run's start dialog lists, the
    // most recent first; a first start lists nothing and shows coordinates
    // as "0.000".
    void theNextRunListsTheFilesOfThisOne() {
        // Set to something other than the default, so that finding "0.000" below proves that
        // start-up assigned it and that it was not left over.
        quarnel::Global::PrecisionFormat = "0.0";
        {
            ShellFixture shell;
            QCOMPARE(quarnel::Global::PrecisionFormat, std::string("0.000"));
            frmStart dialog(*shell.main);
            QCOMPARE(FileList(dialog)->count(), 0);
        }
        Files files;
        const QString opened = files.Make("opened.dra");
        // Only a path: the file comes into being through SAVEAS.
        const QString saved = files.Path("saved.dra");
        {
            ShellFixture shell;
            frmDocument& document = shell.main->Document();
            // The next file dialog returns this name. It is set anew before each command that asks
            // for one.
            shell.prompter.fileNames = {opened.toStdString()};
            document.Command("OPEN");
            QCOMPARE(document.FileName, opened.toStdString());
            document.NewDocument(1);
            shell.prompter.fileNames = {saved.toStdString()};
            document.Command("SAVEAS");
            QCOMPARE(document.FileName, saved.toStdString());
        }
        ShellFixture shell;
        frmStart dialog(*shell.main);
        QCOMPARE(Lines(dialog).size(), 2);
        QCOMPARE(Lines(dialog)[0], saved);
        QCOMPARE(Lines(dialog)[1], opened);
    }

    // The dialog itself: frameless, modal, a tool window without a task-bar
    // entry, its version and its pictures.
    void theDialogsLook() {
        ShellFixture shell;
        frmStart dialog(*shell.main);
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Window types are values within a shared group of bits and not separate flags, so the
        // group is masked out and compared whole.
        QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.property(quarnel::shell::TagProperty).toString(), QString("Tool"));
        QCOMPARE(dialog.findChild<QLabel*>("lblQuarnel")->text(), QString("версия 0.1.0"));
        QCOMPARE(dialog.findChild<QLabel*>("lblNew")->text(), QString(" Нова задача"));
        QCOMPARE(dialog.findChild<QLabel*>("lblOpen")->text(), QString(" Последни отваряни"));
        const std::map<QString, QString> tips{
            {"Frame", "Анализ на самостоятелна равнинна рамка"},
            {"Grid", "Анализ на самостоятелна гредоскара или плоча"},
            {"Project", "Анализ на конструкцията на сграда"}};
        for (const auto& [key, tip] : tips) {
            const QAction* button = TaskButton(dialog, key.toUtf8().constData());
            QCOMPARE(button->toolTip(), tip);
            // An icon made from a file name can be non-null although its picture cannot be loaded.
            // Asking for a pixmap shows that there is an image.
            QVERIFY(!button->icon().pixmap(48).toImage().isNull());
        }
        // Building projects need the project window, which this build lacks.
        QVERIFY(!TaskButton(dialog, "Project")->isEnabled());
        QVERIFY(TaskButton(dialog, "Frame")->isEnabled());
        const auto* open = dialog.findChild<QToolButton*>("cmdOpen");
        QCOMPARE(open->toolTip(), QString("Търси файл от диска..."));
        QVERIFY(!open->icon().isNull());
        QVERIFY(!dialog.findChild<QToolButton*>("cmdExit")->icon().isNull());
        // The main window's HideTools closes it.
        dialog.show();
        shell.main->HideTools();
        QVERIFY(dialog.isHidden());
    }

    // A keyboard user alone: the first new task has the keyboard, Tab goes
    // from button to button past the disabled one, and Enter or Space starts
    // the task of the button that has it. Each button is named by its tip.
    void theKeyboardReachesEveryChoice() {
        // Each case starts again from the Frame button: moreTabs 0 leaves the keyboard there and 1
        // moves it on to Grid.
        struct Case {
            Qt::Key key;
            int moreTabs;
            const char* title;
        };
        for (const auto& [key, moreTabs, title] :
             {Case{Qt::Key_Return, 0, "Document - Рамка"}, Case{Qt::Key_Space, 1, "Document - Гредоскара"},
              Case{Qt::Key_Enter, 1, "Document - Гредоскара"}, Case{Qt::Key_Space, 0, "Document - Рамка"}}) {
            ShellFixture shell;
            frmStart dialog(*shell.main);
            dialog.show();
            // Without an active window there is no focus widget, and the key clicks below would
            // have no target.
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // The tool bar makes a widget for each action, and it is that widget which holds the
            // focus.
            const auto* frame = dialog.findChild<QToolBar*>("tbr")->widgetForAction(TaskButton(dialog, "Frame"));
            // Focus may arrive some events after the window becomes active, so the comparison is
            // retried for a while.
            QTRY_COMPARE(QApplication::focusWidget(), frame);
            QStringList reached;
            // Five steps make one full round: Grid, the list, open, exit and back to Frame.
            // Project does not appear because a disabled button is passed over.
            for (int tab = 0; tab < 5; ++tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                // The list has no accessible name and therefore appears under its object name.
                reached << (now->accessibleName().isEmpty() ? now->objectName() : now->accessibleName());
            }
            QCOMPARE(reached, (QStringList{"Анализ на самостоятелна гредоскара или плоча", "lstFiles",
                                           "Търси файл от диска...", "Затвори",
                                           "Анализ на самостоятелна равнинна рамка"}));
            for (int tab = 0; tab < moreTabs; ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(dialog.isHidden());
            QCOMPARE(shell.main->Document().windowTitle(), QString(title));
        }
        // Enter on the open button is its click.
        ShellFixture shell;
        frmStart dialog(*shell.main);
        dialog.show();
        // The key goes straight to the button, so this part needs neither an active window nor the
        // focus.
        QTest::keyClick(dialog.findChild<QToolButton*>("cmdOpen"), Qt::Key_Return);
        QVERIFY(dialog.isHidden());
        QCOMPARE(shell.prompter.asked, std::vector<std::string>{"Open"});
    }

    void frameAndGridStartNewDocuments() {
        for (const auto& [key, title] :
             {std::pair{"Frame", "Document - Рамка"}, std::pair{"Grid", "Document - Гредоскара"}}) {
            ShellFixture shell;
            frmStart dialog(*shell.main);
            dialog.show();
            // Triggering the action takes the same path as a click without depending on the
            // button's place on screen.
            TaskButton(dialog, key)->trigger();
            QVERIFY(dialog.isHidden());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(shell.main->Document().windowTitle(), QString(title));
            QVERIFY(shell.main->Document().isVisible());
        }
    }

    // Over a changed document the save question comes first; Cancel keeps
    // the document as it was and ends the choice.
    void aNewDocumentAsksForTheChangedOne() {
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        // One joint makes this document recognisable: a count of 1 afterwards means it was kept,
        // and 0 means it was replaced.
        document.Frame->SetJoint(0, 1, 2);
        // Marks the document as changed, the condition for the save question.
        document.SetSaved(false);
        frmStart dialog(*shell.main);
        dialog.show();
        TaskButton(dialog, "Grid")->trigger();
        // No answer was prepared, and the prompter then stands for Cancel. The dialog closes all
        // the same, so the second attempt needs a new one.
        QCOMPARE(shell.prompter.questions, std::vector<std::string>{"Запис на Document ?"});
        QCOMPARE(document.StructureType(), 1);
        QCOMPARE(document.Frame->JointCount(), 1);
        QVERIFY(!document.Saved());
        QVERIFY(dialog.isHidden());
        // No: the new grillage replaces it.
        frmStart again(*shell.main);
        shell.prompter.answers = {Prompter::Answer::No};
        TaskButton(again, "Grid")->trigger();
        // Both values change together: type 1 becomes 2, and the joint set above is gone.
        QCOMPARE(document.StructureType(), 2);
        QCOMPARE(document.Frame->JointCount(), 0);
    }

    // Entries 1 and 3 exist, the file of 2 was deleted during the run: two
    // lines, and the second opens entry 3 by a double click or by Enter.
    void aLineOpensItsRecentFile() {
        for (const bool enter : {false, true}) {
            Files files;
            for (const char* name : {"three.dra", "two.dra", "one.dra"})
                files.Make(name);
            for (int k = 1; k <= 3; ++k)
                Store(Recent, QString::number(k),
                      files.Path(QStringList{"one.dra", "two.dra", "three.dra"}[k - 1]));
            ShellFixture shell;
            // Deleted after start-up on purpose. Before it, the start-up check would have dropped
            // entry 2 and moved three.dra up, and line and entry numbers would agree again.
            QFile::remove(files.Path("two.dra"));
            // one.dra is already first, so the order stays as it is and the list is brought up to
            // date with the deletion.
            shell.main->AddFileToList(files.Path("one.dra").toStdString());
            frmStart dialog(*shell.main);
            dialog.show();
            QCOMPARE(Lines(dialog), (QStringList{files.Path("one.dra"), files.Path("three.dra")}));
            // Without a selected line nothing opens.
            QTest::keyClick(FileList(dialog), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(FileList(dialog)->viewport(), Qt::LeftButton, {},
                              FileList(dialog)->visualItemRect(FileList(dialog)->item(1)).center());
            // The click selected row 1, which is entry 3. Taking the row number for the entry
            // number would give the deleted two.dra here.
            QCOMPARE(FileList(dialog)->toolTip(), "Отвори файл " + files.Path("three.dra"));
            if (enter)
                QTest::keyClick(FileList(dialog), Qt::Key_Return);
            else
                DoubleClickLine(dialog, 1);
            QVERIFY(dialog.isHidden());
            QCOMPARE(shell.main->Document().FileName, files.Path("three.dra").toStdString());
            // A file opened from the list moves to its front, from entry 3 to entry 1.
            QCOMPARE(shell.main->RecentFiles()[0], files.Path("three.dra").toStdString());
        }
    }

    void theOpenButtonRunsTheOpenDialog() {
        ShellFixture shell;
        frmStart dialog(*shell.main);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QToolButton*>("cmdOpen"), Qt::LeftButton);
        QVERIFY(dialog.isHidden());
        QCOMPARE(shell.prompter.asked, std::vector<std::string>{"Open"});
        // Cancelled with no document shown: the message window.
        QVERIFY(!shell.main->Output().CommandMode());
    }

    // The open dialog: every kind of document in both letter cases, the
    // home folder the first time, then the folder of the last document.
    void theOpenDialogStartsWhereTheLastDocumentWas() {
        Files files;
        // Copying a file does not create folders, so "work" has to exist before Make is called.
        QDir(files.folder.path()).mkdir("work");
        const QString frame = files.Make("work/frame.dra");
        ShellFixture shell;
        shell.main->show();
        // One name for two dialogs: the first opens the file and the second ends as cancelled.
        shell.prompter.fileNames = {frame.toStdString()};
        shell.main->mnuFileOpen_Click();
        QCOMPARE(shell.main->Document().FileName, frame.toStdString());
        shell.main->mnuFileOpen_Click();
        const auto& dialogs = shell.prompter.dialogs;
        QCOMPARE(dialogs.size(), std::size_t(2));
        QCOMPARE(dialogs[0].initialPath, QDir::homePath().toStdString());
        QCOMPARE(dialogs[1].initialPath, files.Path("work").toStdString());
        // The literals are split between question marks on purpose. Two of them followed by a
        // closing bracket form a trigraph, which a compiler that honours trigraphs would turn into
        // another character.
        QCOMPARE(dialogs[0].filter, std::string("Проект (*.dvk)|*.dvk|Рамка (*.dra)|*.dra|"
                                                "Скара/Плоча (*.ds?)|*.ds?|ВНК (*.d?"
                                                "?)|*.d?"
                                                "?|Всички файлове (*)|*"));
        // Where file names distinguish letter case, *.dra alone would hide FRAME.DRA, so the Qt
        // form of the filter lists both.
        QVERIFY(quarnel::platform::QtFileFilter(dialogs[0].filter).contains("*.dra *.DRA"));
        // Cancelled with a document shown: the command window stays.
        QVERIFY(shell.main->Output().CommandMode());
    }

    // The first save of a new document starts in the folder of the last
    // document, else in the user's documents folder, never in the folder
    // the program was started from; its title stays "Save As...".
    void aNewDocumentIsFirstSavedWhereTheLastOneWas() {
        Files files;
        QDir(files.folder.path()).mkdir("work");
        // The recent list is what carries the last document's folder from one run to the next; no
        // document is opened in this run.
        Store(Recent, "1", files.Make("work/frame.dra"));
        {
            ShellFixture shell;
            shell.main->Document().NewDocument(1);
            shell.main->Document().Command("SAVEAS");
            QCOMPARE(shell.prompter.dialogs.size(), std::size_t(1));
            QCOMPARE(shell.prompter.dialogs[0].title, std::string("Save As..."));
            // The proposed name joins that folder, the document's name and the extension of its
            // type: .dra for type 1, .dsk for type 2 below.
            QCOMPARE(shell.prompter.dialogs[0].initialPath, files.Path("work/Document.dra").toStdString());
        }
        // Must come after the first window has gone, because that window writes its recent files
        // as it closes and would fill the settings again.
        ClearSettings();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A test account may have no documents folder, so it is created first.
        QVERIFY(QDir().mkpath(documents));
        ShellFixture shell;
        shell.main->Document().NewDocument(2);
        shell.main->Document().Command("SAVEAS");
        QCOMPARE(shell.prompter.dialogs.size(), std::size_t(1));
        QCOMPARE(shell.prompter.dialogs[0].initialPath, (documents + "/Document.dsk").toStdString());
    }

    // The close button (and Esc) at start-up: the main window stays empty
    // and the message window shows.
    void closingAtStartUpLeavesTheMainWindowEmpty() {
        for (const bool escape : {false, true}) {
            // Declared before the main window, which keeps using it through the services and is
            // destroyed first.
            quarnel::testing::ScriptedPrompter prompter;
            quarnel::shell::ShellServices services;
            services.prompter = &prompter;
            bool shown = false;
            services.startDialog = [&shown, escape](frmMain& main) {
                // The dialog is modal and holds up Run until it closes, so the input is queued
                // beforehand. The timer fires inside the dialog's own event loop.
                QTimer::singleShot(0, [&shown, escape] {
                    auto* dialog = qobject_cast<frmStart*>(QApplication::activeModalWidget());
                    // Recorded outside the callback, since a missing dialog would otherwise let
                    // the test pass without having closed anything.
                    shown = dialog != nullptr;
                    if (dialog == nullptr) return;
                    if (escape)
                        QTest::keyClick(dialog, Qt::Key_Escape);
                    else
                        QTest::mouseClick(dialog->findChild<QToolButton*>("cmdExit"),
                                          Qt::LeftButton);
                });
                frmStart::Run(main);
            };
            // The start dialog opens and closes within this call, so everything below looks at the
            // state it left.
            const auto main = quarnel::Global::Main(std::move(services));
            QVERIFY(main != nullptr);
            QVERIFY(shown);
            QVERIFY(main->Document().isHidden());
            // No document was made at all, which is more than a window that is merely hidden.
            QVERIFY(main->Document().Frame == nullptr);
            QVERIFY(!main->Output().CommandMode());
            QVERIFY(main->Output().isVisible());
        }
    }

    // With the project window: Project starts a project, a project file of
    // the recent list opens in it.
    void projectsGoToTheProjectWindow() {
        Files files;
        const QString project = files.Make("house.dvk");
        Store(Recent, "1", project);
        // The services need the recorder before the fixture starts, and the window does not exist
        // until then. So the pointer begins as null and is filled in right after the fixture is
        // built.
        frmMain* mainWindow = nullptr;
        quarnel::testing::RecordingProject projects(mainWindow);
        quarnel::shell::ShellServices services;
        services.project = &projects;
        ShellFixture shell(services);
        mainWindow = shell.main.get();
        {
            frmStart dialog(*shell.main);
            QVERIFY(TaskButton(dialog, "Project")->isEnabled());
            TaskButton(dialog, "Project")->trigger();
        }
        // The order matters: the present document is unloaded before the project is created.
        QCOMPARE(projects.calls, (std::vector<std::string>{"Unload", "CreateProject"}));
        // Leaves the second part with its own calls alone.
        projects.calls.clear();
        frmStart dialog(*shell.main);
        dialog.show();
        QCOMPARE(Lines(dialog), QStringList{project});
        DoubleClickLine(dialog, 0);
        // Opening from the list puts the file between the two steps seen above: unload, read the
        // project file, then create the project.
        QCOMPARE(projects.calls, (std::vector<std::string>{"Unload", "FileOpen " +
                                                                         project.toStdString(),
                                                                     "CreateProject"}));
        shell.main->Project = false;
    }
};

int RunStartWorkTests(int argc, char** argv) {
    StartWorkTests tests;
    // Returns the number of failed tests, 0 when all passed. The arguments are passed on, so Qt
    // Test's own options work here.
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_StartWork.moc"
