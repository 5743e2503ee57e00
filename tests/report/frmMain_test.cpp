// The template window of the report composer, driven offscreen with a
// scripted prompter and a scripted page dialog: start-up, opening a template
// into page files, the page commands, the drop arithmetic, saving with its
// question and its failures, and two composers side by side.
#include "report/windows/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "PageText.h"
#include "report/ComposerStart.h"
#include "report/ReportTemplate.h"
#include "report/windows/frmPage.h"
#include "support/ScriptedPrompter.h"

using namespace quarnel;
using namespace quarnel::report;
using quarnel::report::test::FileLines;
using quarnel::report::test::ReadFile;
using quarnel::report::test::WriteFile;
namespace fs = std::filesystem;

namespace {

// A prompter that also keeps the titles of its message boxes.
struct TitledPrompter : testing::ScriptedPrompter {
    std::vector<std::string> titles;
    void Inform(const std::string& text, const std::string& title) override {
        titles.push_back(title);
        ScriptedPrompter::Inform(text, title);
    }
    void Critical(const std::string& text, const std::string& title) override {
        titles.push_back(title);
        ScriptedPrompter::Critical(text, title);
    }
};

// A template of three pages "A", "B" and "C" whose page number lines hold
// 7, 3 and 9; page B carries a loads section.
const std::string ThreePages = FileLines({"<?xml version='1.0' encoding='windows-1251'?>",
                                          "<REPORT>",
                                          "<TITLE>",
                                          "Рамка",
                                          "</TITLE>",
                                          "<IMAGE>",
                                          " 7 ",
                                          "<TITLE>",
                                          "A",
                                          "</TITLE>",
                                          "</IMAGE>",
                                          "<IMAGE>",
                                          " 3 ",
                                          "<TITLE>",
                                          "B",
                                          "</TITLE>",
                                          "<LOADS>",
                                          "<CASE>",
                                          "0",
                                          "</CASE>",
                                          "</LOADS>",
                                          "</IMAGE>",
                                          "<IMAGE>",
                                          " 9 ",
                                          "<TITLE>",
                                          "C",
                                          "</TITLE>",
                                          "</IMAGE>",
                                          "</REPORT>"});

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder;
    std::string work, reports;
    TitledPrompter prompter;
    // The page dialog's script: the heading typed and "Запис", or "Отказ" for nullopt.
    std::deque<std::optional<std::string>> typed;
    std::vector<std::string> captions, parsedHeadings;
    std::unique_ptr<frmMain> window;

    std::string Path(const std::string& name) const {
        return folder->filePath(Q(name)).toStdString();
    }
    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    std::unique_ptr<frmMain> Window(const std::string& workFolder) {
        return std::make_unique<frmMain>(prompter, workFolder, reports, [this](frmPage& page) {
            captions.push_back(page.windowTitle().toStdString());
            parsedHeadings.push_back(page.Heading());
            const std::optional<std::string> heading = typed.empty() ? std::nullopt : typed.front();
            if (!typed.empty()) typed.pop_front();
            if (heading) page.findChild<QPlainTextEdit*>("txtTitle")->setPlainText(Q(*heading));
            page.IsOK = heading && page.WritePage(); // "Запис", or "Отказ"
        });
    }

    QListWidget* List() const { return window->findChild<QListWidget*>("lstPages"); }
    QLineEdit* TitleBox() const { return window->findChild<QLineEdit*>("txtTitle"); }
    void Trigger(const char* action) const {
        QAction* item = window->findChild<QAction*>(action);
        QVERIFY2(item, action);
        item->trigger();
    }
    QStringList Entries() const {
        QStringList entries;
        for (int i = 0; i < List()->count(); ++i)
            entries << List()->item(i)->text();
        return entries;
    }
    QList<long> Numbers() const {
        QList<long> numbers;
        for (int i = 0; i < List()->count(); ++i)
            numbers << List()->item(i)->data(frmMain::ItemNumberRole).toLongLong();
        return numbers;
    }
    // Opens the template of three pages, saved as `name` in the folder.
    std::string OpenThree(const std::string& name = "t.rpt") {
        const std::string path = Path(name);
        WriteFile(path, ThreePages);
        window->Start(path);
        return path;
    }
    // The headings of a template's pages, in file order.
    static QStringList SavedHeadings(const std::string& path) {
        QStringList headings;
        for (const TemplatePage& page : ReadTemplate(ReadFile(path)).pages)
            headings << Q(page.lines.at(3));
        return headings;
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        work = Path("work");
        reports = Path("report");
        fs::create_directories(work);
        fs::create_directories(reports);
        prompter = {};
        typed.clear();
        captions.clear();
        parsedHeadings.clear();
        window = Window(work);
    }
    void cleanup() { window.reset(); }

    void startUp_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("name");
        QTest::newRow("a path with a blank") << true << "a b.rpt";
        QTest::newRow("a name holding quotes") << true << "a \"b\".rpt";
        QTest::newRow("a path naming no file") << false << "none.rpt";
    }
    void startUp() {
        QFETCH(bool, exists);
        QFETCH(QString, name);
        const std::string file = name.toStdString();
        if (exists) WriteFile(Path(file), ThreePages);
        // As a shell hands it over, its quoting removed.
        window->Start(CommandLineArgument({"report", Path(file)}));
        QCOMPARE(window->IsNew, !exists);
        QCOMPARE(List()->count(), exists ? 3 : 0);
        QCOMPARE(window->windowTitle(),
                 Q("Шаблон Записка - " + (exists ? file : std::string())));
        QCOMPARE(TitleBox()->text(), exists ? "Рамка" : "");
        if (exists) {
            QVERIFY(prompter.notices.empty());
            QCOMPARE(window->TemplateFile, Path(file));
        } else {
            QCOMPARE(prompter.notices, std::vector<std::string>{"Шаблонът " + Path(file) +
                                                                 " не е намерен."});
        }
    }

    void openingNumbersThePagesAfresh() {
        OpenThree();
        QCOMPARE(Entries(), QStringList({"1: A ", "2: B ", "3: C "}));
        QCOMPARE(Numbers(), QList<long>({1, 2, 3}));
        QCOMPARE(window->PageCount, 1L * 3);
        QCOMPARE(List()->currentRow(), 0);
        for (long n = 1; n <= 3; ++n) {
            const std::string pageFile = work + "/t.rpt." + std::to_string(n);
            QCOMPARE(window->PageFiles.at(n), pageFile);
            QCOMPARE(TextLines(ReadFile(pageFile)).at(1), " " + std::to_string(n) + " ");
        }
        // Page B's page file holds its block whole, its number line renewed.
        QCOMPARE(ReadFile(work + "/t.rpt.2"),
                 FileLines({"<IMAGE>", " 2 ", "<TITLE>", "B", "</TITLE>", "<LOADS>", "<CASE>", "0",
                            "</CASE>", "</LOADS>", "</IMAGE>"}));
    }

    void aTwoLineHeadingIsJoined() {
        WriteFile(Path("two.rpt"),
                  FileLines({"<REPORT>", "<IMAGE>", " 1 ", "<TITLE>", "Огъващи моменти",
                             "комбинация 2", "</TITLE>", "</IMAGE>", "</REPORT>"}));
        window->Start(Path("two.rpt"));
        QCOMPARE(Entries(), QStringList({"1: Огъващи моменти комбинация 2 "}));
    }

    void aBlockCutShortGetsAFileButNoEntry() {
        WriteFile(Path("cut.rpt"),
                  FileLines({"<REPORT>", "<IMAGE>", " 1 ", "<TITLE>", "A", "</TITLE>", "</IMAGE>",
                             "<IMAGE>", " 2 ", "<TITLE>"}));
        window->Start(Path("cut.rpt"));
        QCOMPARE(Entries(), QStringList({"1: A "}));
        QCOMPARE(ReadFile(work + "/cut.rpt.2"), FileLines({"<IMAGE>", " 2 ", "<TITLE>"}));
        QCOMPARE(window->PageCount, 2L);
    }

    void openedAndSavedUnchangedIsByteIdentical() {
        const std::string bytes = FileLines({"<?xml version='1.0' encoding='windows-1251'?>",
                                             "<REPORT>",
                                             "<TITLE>",
                                             "Записка",
                                             "</TITLE>",
                                             "<IMAGE>",
                                             " 1 ",
                                             "<TITLE>",
                                             "Схема",
                                             "</TITLE>",
                                             "<JOINTS>",
                                             " 2 ",
                                             "</JOINTS>",
                                             "</IMAGE>",
                                             "<IMAGE>",
                                             " 2 ",
                                             "<TITLE>",
                                             "Моменти",
                                             "</TITLE>",
                                             "<RESULTS>",
                                             " 3 ",
                                             "<CASE>",
                                             "1",
                                             "</CASE>",
                                             "</RESULTS>",
                                             "</IMAGE>",
                                             "</REPORT>"});
        WriteFile(Path("same.rpt"), bytes);
        window->Start(Path("same.rpt"));
        Trigger("mnuFileSave");
        QCOMPARE(ReadFile(Path("same.rpt")), bytes);
        QVERIFY(!fs::exists(Path("same.rpt.sav")));
    }

    void moveDeleteAndTheirEdges() {
        OpenThree();
        List()->setCurrentRow(0);
        Trigger("mnuPageMoveUp");
        List()->setCurrentRow(2);
        Trigger("mnuPageMoveDown");
        QCOMPARE(Numbers(), QList<long>({1, 2, 3}));
        QCOMPARE(List()->currentRow(), 2);

        Trigger("mnuPageMoveUp");
        QCOMPARE(Numbers(), QList<long>({1, 3, 2}));
        QCOMPARE(List()->currentRow(), 1);
        List()->setCurrentRow(0);
        Trigger("mnuPageMoveDown");
        QCOMPARE(Numbers(), QList<long>({3, 1, 2}));
        QCOMPARE(Entries(), QStringList({"3: C ", "1: A ", "2: B "}));
        QCOMPARE(List()->currentRow(), 1);

        List()->setCurrentRow(2);
        Trigger("mnuPageDelete");
        QCOMPARE(Numbers(), QList<long>({3, 1}));
        QCOMPARE(List()->currentRow(), 1);
        List()->setCurrentRow(0);
        Trigger("mnuPageDelete");
        QCOMPARE(Numbers(), QList<long>({1}));
        QCOMPARE(List()->currentRow(), 0);
        Trigger("mnuPageDelete");
        QCOMPARE(List()->count(), 0);
        Trigger("mnuPageDelete"); // nothing left to delete
        QVERIFY(prompter.notices.empty());
    }

    void drop_data() {
        // Three entries, the middle one (index 1) dragged; the pointer's
        // height in rows from the list's top. The target is that height less
        // a half row, truncated: the entry lands where the floating box,
        // drawn just above the pointer, is seen.
        QTest::addColumn<double>("rows");
        QTest::addColumn<QList<long>>("order");
        QTest::newRow("middle of its own row: its own index") << 1.5 << QList<long>({1, 2, 3});
        QTest::newRow("middle of the row below: the index after it")
            << 2.5 << QList<long>({1, 2, 3});
        QTest::newRow("upper half of its own row: up one") << 1.25 << QList<long>({2, 1, 3});
        QTest::newRow("top of the list") << 0.1 << QList<long>({2, 1, 3});
        QTest::newRow("lower half of the last row: before it") << 2.75 << QList<long>({1, 2, 3});
        QTest::newRow("half a row below the last: the end") << 3.6 << QList<long>({1, 3, 2});
        QTest::newRow("below the entries: the end") << 6.0 << QList<long>({1, 3, 2});
    }
    void drop() {
        QFETCH(double, rows);
        QFETCH(QList<long>, order);
        OpenThree();
        List()->setCurrentRow(1);
        const int y = static_cast<int>(rows * List()->sizeHintForRow(0));
        window->Drop(y, false);
        QCOMPARE(Numbers(), order);
        QCOMPARE(List()->currentItem()->data(frmMain::ItemNumberRole).toLongLong(), 2LL);
        QVERIFY(!window->findChild<QLineEdit*>("txtDrag")->isVisible());
    }

    void dropOnAScrolledListCountsTheScroll() {
        WriteFile(Path("long.rpt"), [] {
            std::string bytes = FileLines({"<REPORT>"});
            for (int n = 1; n <= 40; ++n)
                bytes += FileLines({"<IMAGE>", "1", "<TITLE>", "P", "</TITLE>", "</IMAGE>"});
            return bytes;
        }());
        window->resize(400, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->Start(Path("long.rpt"));
        const int row = List()->sizeHintForRow(0);
        List()->verticalScrollBar()->setValue(10 * row);
        // The middle of the fifth visible row is entry 15 (index 14).
        QCOMPARE(window->DropTarget(row * 9 / 2), 14);
    }

    void aCtrlDropCopiesWithTheNextNumber() {
        OpenThree();
        List()->setCurrentRow(0);
        window->Drop(static_cast<int>(3.6 * List()->sizeHintForRow(0)), true);
        QCOMPARE(Entries(), QStringList({"1: A ", "2: B ", "3: C ", "4: A "}));
        QCOMPARE(List()->currentRow(), 3);
        QCOMPARE(window->PageCount, 4L);
        // The copy keeps the page number line of its source.
        QCOMPARE(ReadFile(window->PageFiles.at(4)), ReadFile(work + "/t.rpt.1"));
        QCOMPARE(window->PageFiles.at(4), work + "/t.rpt.4");
    }

    void saveAsThenCopyTakesTheSourceFromThePageFiles() {
        OpenThree();
        prompter.fileNames.push_back(Path("u.rpt"));
        Trigger("mnuFileSaveAs");
        QCOMPARE(window->windowTitle(), "Шаблон Записка - u.rpt");
        window->CopyPage(1, 0);
        QCOMPARE(Entries(), QStringList({"4: B ", "1: A ", "2: B ", "3: C "}));
        QCOMPARE(window->PageFiles.at(4), work + "/u.rpt.4");
        QCOMPARE(ReadFile(work + "/u.rpt.4"), ReadFile(work + "/t.rpt.2"));
    }

    void pagesAddedInsertedAndEdited() {
        OpenThree();
        typed = {std::nullopt, "Нова", "Вмъкната", std::string("Реакции\nот случай 1")};
        Trigger("mnuPageAdd"); // cancelled: its number stays free
        QCOMPARE(window->PageCount, 3L);
        QCOMPARE(List()->currentRow(), 2);
        Trigger("mnuPageAdd");
        QCOMPARE(captions, std::vector<std::string>({"Страница 4", "Страница 4"}));
        QCOMPARE(Entries().last(), "4: Нова");
        QCOMPARE(List()->currentRow(), 3);
        QCOMPARE(window->PageFiles.at(4), work + "/t.rpt.4");
        QCOMPARE(TextLines(ReadFile(work + "/t.rpt.4")).at(1), " 4 ");

        List()->setCurrentRow(1);
        Trigger("mnuPageInsert");
        QCOMPARE(Entries(), QStringList({"1: A ", "5: Вмъкната", "2: B ", "3: C ", "4: Нова"}));
        QCOMPARE(List()->currentRow(), 1);

        List()->setCurrentRow(2);
        Trigger("mnuPageEdit");
        QCOMPARE(parsedHeadings.back(), "B"); // the dialog read page 2's file
        QCOMPARE(captions.back(), "Страница 2");
        QCOMPARE(List()->item(2)->text(), "2: Реакции от случай 1");
        QCOMPARE(TextLines(ReadFile(work + "/t.rpt.2")).at(4), "от случай 1");
    }

    void newKeepsTheTitleAndTheNumbering() {
        OpenThree();
        Trigger("mnuFileNew");
        QVERIFY(window->IsNew);
        QCOMPARE(List()->count(), 0);
        QCOMPARE(TitleBox()->text(), "Рамка");
        QCOMPARE(window->TemplateFile, work + "/new.rpt");
        typed = {"Първа"};
        Trigger("mnuPageAdd");
        QCOMPARE(Entries(), QStringList({"4: Първа"}));
        // The template has no file yet: the page file is named by a point and n.
        QCOMPARE(window->PageFiles.at(4), work + "/.4");
    }

    void savingAnUntitledTemplateAsksForAName() {
        TitleBox()->setText("Нов шаблон");
        Trigger("mnuFileSave"); // cancelled
        QCOMPARE(prompter.asked,
                 std::vector<std::string>({"Запис като... " + reports + "/Default.rpt"}));
        QVERIFY(window->IsNew);
        QVERIFY(fs::is_empty(reports));
        prompter.fileNames.push_back(reports + "/Нов.rpt");
        Trigger("mnuFileSave");
        QVERIFY(!window->IsNew);
        QCOMPARE(ReadTemplate(ReadFile(reports + "/Нов.rpt")).title, "Нов шаблон");
        QCOMPARE(window->windowTitle(), "Шаблон Записка - Нов.rpt");
    }

    void saveJoinsThePagesInListOrderAndReportsAMissingOne() {
        const std::string path = OpenThree();
        List()->setCurrentRow(2);
        Trigger("mnuPageMoveUp");
        Trigger("mnuPageMoveUp"); // C, A, B
        fs::remove(work + "/t.rpt.1");
        Trigger("mnuFileSave");
        QCOMPARE(SavedHeadings(path), QStringList({"C", "B"}));
        QCOMPARE(prompter.notices, std::vector<std::string>({"Страница 2 не е намерена!"}));
        QCOMPARE(prompter.titles, std::vector<std::string>({"Report"}));
    }

    void theSaveQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("discarded");
        QTest::newRow("Yes: saved, then new")
            << int(platform::Prompter::Answer::Yes) << true << true;
        QTest::newRow("No: new, not saved") << int(platform::Prompter::Answer::No) << false << true;
        QTest::newRow("Cancel: nothing")
            << int(platform::Prompter::Answer::Cancel) << false << false;
    }
    void theSaveQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, discarded);
        for (const char* command : {"mnuFileNew", "mnuFileOpen", "mnuExit"}) {
            init();
            const std::string path = OpenThree();
            // Untouched: no question.
            window->show();
            Trigger("mnuPageMoveDown");
            QCOMPARE(window->Changed(), true);
            prompter.answers.push_back(static_cast<platform::Prompter::Answer>(answer));
            Trigger(command);
            QCOMPARE(prompter.questions.size(), std::size_t(1));
            QCOMPARE(SavedHeadings(path) == QStringList({"B", "A", "C"}), saved);
            const bool left = std::string(command) == "mnuExit"      ? !window->isVisible()
                              : std::string(command) == "mnuFileNew" ? window->IsNew
                                                                     : prompter.asked.size() == 2;
            QCOMPARE(left, discarded);
        }
        // An unchanged template is left without a question.
        init();
        OpenThree();
        window->show();
        Trigger("mnuExit");
        QVERIFY(!window->isVisible());
        QVERIFY(prompter.questions.empty());
    }

    void aFailingSaveLeavesTheOldTemplateWhole() {
        const std::string path = OpenThree();
        fs::create_directory(path + ".sav"); // the new template cannot be written beside it
        TitleBox()->setText("Друга");
        QVERIFY(!window->Save());
        QCOMPARE(ReadFile(path), ThreePages);
        QCOMPARE(prompter.notices.size(), std::size_t(1));
        // What failed in Bulgarian, then the system's error: a critical box.
        QVERIFY(prompter.notices[0].rfind("Шаблонът " + path + " не е записан.\n75: ", 0) == 0);
        QCOMPARE(prompter.criticals, prompter.notices);
        QCOMPARE(prompter.titles, std::vector<std::string>({"Report"}));
    }

    void twoComposersKeepTheirPagesApart() {
        const std::string temporary = Path("tmp");
        fs::create_directories(temporary);
        window = Window(MakeWorkFolder(temporary));
        std::unique_ptr<frmMain> other = Window(MakeWorkFolder(temporary));
        fs::create_directories(Path("a"));
        fs::create_directories(Path("b"));
        WriteFile(Path("a/Default.rpt"), ThreePages);
        const std::string one =
            FileLines({"<REPORT>", "<TITLE>", "Друга", "</TITLE>", "<IMAGE>", " 1 ", "<TITLE>", "Z",
                       "</TITLE>", "</IMAGE>", "</REPORT>"});
        WriteFile(Path("b/Default.rpt"), one);
        window->Start(Path("a/Default.rpt"));
        other->Start(Path("b/Default.rpt"));
        window->Save();
        other->Save();
        QCOMPARE(SavedHeadings(Path("a/Default.rpt")), QStringList({"A", "B", "C"}));
        QCOMPARE(SavedHeadings(Path("b/Default.rpt")), QStringList({"Z"}));
    }

    void theMouseInTheList() {
        OpenThree();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QPoint third = List()->visualItemRect(List()->item(2)).center();
        // A right click pops up the pages menu and leaves the selection.
        QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, third);
        QMenu* pages = qobject_cast<QMenu*>(window->findChild<QAction*>("mnuPageAdd")->parent());
        QVERIFY(pages && pages->isVisible());
        pages->hide();
        QCOMPARE(List()->currentRow(), 0);
        // A double click edits the entry.
        typed = {"Трета"};
        // A real double click presses before the double-click event, which
        // QTest::mouseDClick leaves out.
        QTest::mousePress(List()->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(captions, std::vector<std::string>({"Страница 3"}));
        QCOMPARE(List()->item(2)->text(), "3: Трета");
    }

    void theMenus() {
        const struct {
            const char* name;
            const char* text;
            const char* shortcut;
        } items[] = {{"mnuFileNew", "&Нов", "Ctrl+N"},
                     {"mnuFileOpen", "&Отвори", "Ctrl+O"},
                     {"mnuFileSave", "&Запис", "Ctrl+S"},
                     {"mnuFileSaveAs", "Запис &като...", "Ctrl+T"},
                     {"mnuPageAdd", "&Добави", "Ctrl+A"},
                     {"mnuPageInsert", "&Вмъкни", "Ctrl+I"},
                     {"mnuPageEdit", "&Промени", "Ctrl+E"},
                     {"mnuPageDelete", "&Изтрий", "Del"},
                     {"mnuPageMoveUp", "Мести на&горе", "Ctrl+U"},
                     {"mnuPageMoveDown", "Мести &надолу", "Ctrl+D"},
                     {"mnuExit", "&Изход", ""}};
        for (const auto& item : items) {
            const QAction* action = window->findChild<QAction*>(item.name);
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), item.text);
            QCOMPARE(action->shortcut().toString(), item.shortcut);
        }
    }
};

QTEST_MAIN(tst_frmMain)
#include "frmMain_test.moc"
