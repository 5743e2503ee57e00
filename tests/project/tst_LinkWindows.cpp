// The storey-link table "Етажи" and the group-link table "Групови връзки"
// over a real document window of a building frame: what they open with,
// their rows, what a save puts into the frame, the refusals that keep the
// frame's links, the undo copy of a save, the closing question, the menu
// items that open them, and a document edited through both and saved.
#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "project/windows/LinkWindows.h"
#include "project/windows/frmFloors.h"
#include "project/windows/frmLinks.h"
#include "shell/FixtureFiles.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"
#include "dialogs/TableWindowTesting.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace quarnel;
using quarnel::dialogs::FlexGrid;
using quarnel::project::frmFloors;
using quarnel::project::frmLinks;
using Answer = platform::Prompter::Answer;
using Joints = std::vector<std::int32_t>;

using quarnel::testing::GridOf;
using quarnel::testing::Press;

namespace {

shell::ShellServices Links() {
    shell::ShellServices services;
    project::InstallLinkWindows(services);
    return services;
}

// A new building frame of 60 joints with the link windows in the build.
struct Scenario {
    testing::ShellFixture shell{Links()};
    shell::frmDocument& document = shell.main->Document();

    Scenario() {
        document.NewDocument(3);
        Frame().SetJointCount(60);
        document.SetSaved(true);
        shell.RoomInTheMessageList();
    }
    clsFrame& Frame() const { return *document.Frame; }
    int Reported(const char* text) const {
        return static_cast<int>(shell.Messages().count(QString::fromUtf8(text)));
    }
};

// The cells of data row `row` from column 1 on, as the grid holds them.
void Fill(QWidget& window, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
        GridOf(window).SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
}

// Types `text` into cell (row, col) through the table's edit box and stores
// it with Enter, as a user does.
void Type(QWidget& window, dialogs::clsTable& table, int row, int col, const char* text) {
    GridOf(window).SetCurrent(row, col);
    table.EditCell();
    auto* box = window.findChild<QLineEdit*>("txtEdit");
    QVERIFY(box->isVisible());
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The joints of every storey link of the frame.
std::vector<Joints> Storeys(const clsFrame& frame) {
    std::vector<Joints> storeys;
    for (std::size_t i = 1; i < frame.FloorTable.size(); ++i)
        storeys.emplace_back(frame.FloorTable[i].Joints.begin() + 1, frame.FloorTable[i].Joints.end());
    return storeys;
}

// Every group link of the frame as number, X and joints.
struct Link {
    std::int32_t number;
    float x;
    Joints joints;
    bool operator==(const Link&) const = default;
};
std::vector<Link> Groups(const clsFrame& frame) {
    std::vector<Link> groups;
    for (std::size_t i = 1; i < frame.GroupTable.size(); ++i) {
        const GroupLinkRecord& g = frame.GroupTable[i];
        groups.push_back({g.Number, g.X, Joints(g.Joints.begin() + 1, g.Joints.end())});
    }
    return groups;
}

void DeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows of a test run on either table: the storeys and the group links.
void BothTables() {
    QTest::addColumn<bool>("storeys");
    QTest::newRow("storeys") << true;
    QTest::newRow("group links") << false;
}

// The table of the kind over the document, not yet shown.
QWidget* NewTable(bool storeys, shell::frmDocument& document) {
    if (storeys) return new frmFloors(document);
    return new frmLinks(document);
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

class LinkWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Storey links of 2, 0 and 5 joints open as three rows under one
    // "Възли" heading, the second row empty; saving them unchanged keeps
    // them and leaves the document unchanged.
    void storeysOpenAndSaveBackUnchanged() {
        Scenario s;
        s.Frame().AddFloor({0, 3, 4});
        s.Frame().AddFloor({0});
        s.Frame().AddFloor({0, 10, 11, 12, 13, 14});
        frmFloors window(s.document);
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 52);
        QCOMPARE(grid.columnSpan(0, 1), 51);
        QCOMPARE(grid.TextMatrix(0, 1), std::string("Възли"));
        QCOMPARE(grid.TextMatrix(2, 0), std::string("2"));
        QCOMPARE(grid.TextMatrix(2, 1), std::string());
        QCOMPARE(grid.TextMatrix(3, 5), std::string("14"));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Етажи - 1"));
        QVERIFY(window.Saved());
        Press(window, "Save");
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{3, 4}, {}, {10, 11, 12, 13, 14}}));
        QCOMPARE(s.Reported("Данни за етажи записани."), 1);
        QVERIFY(s.document.Saved());
        QVERIFY(window.Saved());
    }

    // What a storey row saves: the joints up to the first empty or 0 cell,
    // each rounded to a whole number, halves to even.
    void storeyCellsSave_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("joints");
        QTest::newRow("an empty cell") << QStringList{"12", "15", "", "18"} << QList<int>{12, 15};
        QTest::newRow("a zero") << QStringList{"10", "0", "12"} << QList<int>{10};
        QTest::newRow("a decimal point") << QStringList{"7.6"} << QList<int>{8};
        QTest::newRow("a decimal comma") << QStringList{"7,6"} << QList<int>{8};
        QTest::newRow("halves") << QStringList{"2.5", "3,5"} << QList<int>{2, 4};
    }
    void storeyCellsSave() {
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, joints);
        Scenario s;
        s.Frame().AddFloor({0, 1});
        frmFloors window(s.document);
        std::vector<std::string> texts;
        for (const QString& cell : cells)
            texts.push_back(cell.toStdString());
        Fill(window, 1, texts);
        Press(window, "Save");
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{Joints(joints.begin(), joints.end())}));
    }

    // "Изтрий" with one storey does nothing; a filled last storey goes
    // without a question; "Добави" appends an empty storey with its number.
    void storeyRowsComeAndGoWithoutAQuestion() {
        Scenario s;
        s.Frame().AddFloor({0, 1, 2});
        frmFloors window(s.document);
        FlexGrid& grid = GridOf(window);
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 2);
        QVERIFY(window.Saved());
        Press(window, "Add");
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(2, 0), std::string("2"));
        QCOMPARE(grid.TextMatrix(2, 1), std::string());
        QVERIFY(!window.Saved());
        Fill(window, 2, {"5", "6"});
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 2);
        QVERIFY(s.shell.prompter.asked.empty());
    }

    // A single storey without joints empties the frame's storey links:
    // no message, the window's saved flag as it was, UNDO brings them back.
    void aSingleEmptyStoreyEmptiesTheLinksSilently() {
        Scenario s;
        s.Frame().AddFloor({0, 1, 2});
        s.Frame().AddFloor({0, 3});
        frmFloors window(s.document);
        Press(window, "Delete");
        Fill(window, 1, {"", ""});
        QVERIFY(!window.Saved());
        Press(window, "Save");
        QCOMPARE(*s.Frame().Count(pkFloors), 0);
        QCOMPARE(s.Reported("Данни за етажи записани."), 0);
        QVERIFY(!window.Saved());
        QVERIFY(!s.document.Saved());
        s.document.Command("UNDO");
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{1, 2}, {3}}));
    }

    // A frame without storey links opens with one storey numbered 1, not
    // saved: closing asks, and "No" leaves the frame without links.
    void aFrameWithoutStoreysOpensOneRowAndAsks() {
        Scenario s;
        QPointer<frmFloors> window = new frmFloors(s.document);
        window->show();
        FlexGrid& grid = GridOf(*window);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(1, 0), std::string("1"));
        QVERIFY(!window->Saved());
        s.shell.prompter.answers = {Answer::No};
        window->close();
        DeleteLater();
        QVERIFY(window.isNull());
        QCOMPARE(s.shell.prompter.questions, std::vector<std::string>{"Запис на данни?"});
        QCOMPARE(*s.Frame().Count(pkFloors), 0);
        QVERIFY(s.document.Saved());
    }

    // Every edit stored in a storey cell makes the table unsaved, so
    // closing asks; "Yes" saves it.
    void aStoredEditMakesTheStoreysUnsaved() {
        Scenario s;
        s.Frame().AddFloor({0, 1});
        QPointer<frmFloors> window = new frmFloors(s.document);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Type(*window, window->TableMan(), 1, 2, "9");
        QVERIFY(!window->Saved());
        s.shell.prompter.answers = {Answer::Yes};
        window->close();
        DeleteLater();
        QVERIFY(window.isNull());
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{1, 9}}));
    }

    // A storey of 51 joints is refused by name, from "Запис" and from the
    // closing question alike: the frame keeps its links, the window stays
    // open with its grid, the document unchanged.
    void aFiftyFirstJointIsRefusedNamingTheStorey() {
        Scenario s;
        s.Frame().AddFloor({0, 1});
        s.Frame().AddFloor({0, 2});
        QPointer<frmFloors> window = new frmFloors(s.document);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        std::vector<std::string> joints;
        for (int j = 1; j <= 50; ++j)
            joints.push_back(std::to_string(j));
        Fill(*window, 2, joints);
        Fill(*window, 1, {"7"});
        Type(*window, window->TableMan(), 2, 51, "51");
        Press(*window, "Save");
        s.shell.prompter.answers = {Answer::Yes};
        window->close();
        DeleteLater();
        QVERIFY(!window.isNull());
        QCOMPARE(GridOf(*window).TextMatrix(2, 51), std::string("51"));
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{1}, {2}}));
        QVERIFY(s.document.Saved());
        QCOMPARE(s.shell.prompter.errors.size(), std::size_t(2));
        for (const std::string& error : s.shell.prompter.errors)
            QVERIFY2(error.find("Етаж 2 има повече от 50 възела.") != std::string::npos,
                     error.c_str());
        QCOMPARE(s.Reported("Данни за етажи записани."), 0);
        // Fifty go.
        GridOf(*window).SetTextMatrix(2, 51, "");
        Press(*window, "Save");
        QCOMPARE(Storeys(s.Frame())[1].size(), std::size_t(50));
        delete window;
    }

    // A row that cannot be saved stops the save before the frame changes:
    // the rows above it are not saved either.
    void aStoppedSaveKeepsEveryLink_data() { BothTables(); }
    void aStoppedSaveKeepsEveryLink() {
        QFETCH(bool, storeys);
        Scenario s;
        s.Frame().AddFloor({0, 1});
        s.Frame().AddFloor({0, 2});
        s.Frame().AddGroup(1, 2, {0, 1});
        s.Frame().AddGroup(2, 4, {0, 2});
        s.document.BackUp(ekSelection);
        s.document.SetSaved(true);
        QPointer<QWidget> window = NewTable(storeys, s.document);
        const int firstJoint = storeys ? 1 : 3;
        GridOf(*window).SetTextMatrix(1, firstJoint, "5");
        GridOf(*window).SetTextMatrix(2, firstJoint, "61");
        Press(*window, "Save");
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{1}, {2}}));
        QCOMPARE(Groups(s.Frame()), (std::vector<Link>{{1, 2, {1}}, {2, 4, {2}}}));
        QVERIFY(s.document.Saved());
        QCOMPARE(s.Frame().UndoKind(), std::int32_t(ekSelection));
        QCOMPARE(s.shell.prompter.errors.size(), std::size_t(1));
        QVERIFY(s.shell.prompter.errors[0].find("несъществуващ възел 61") != std::string::npos);
        delete window;
    }

    // A save takes the document's undo copy: the document counts as
    // changed, and UNDO brings the old storey and group links back.
    void aSaveCanBeUndone_data() { BothTables(); }
    void aSaveCanBeUndone() {
        QFETCH(bool, storeys);
        Scenario s;
        s.Frame().AddFloor({0, 1, 2});
        s.Frame().AddGroup(3, 1.5f, {0, 4});
        QPointer<QWidget> window = NewTable(storeys, s.document);
        GridOf(*window).SetTextMatrix(1, storeys ? 2 : 4, "9");
        Press(*window, "Save");
        QVERIFY(!s.document.Saved());
        QVERIFY(s.document.UndoAvailable());
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{1, storeys ? 9 : 2}}));
        QCOMPARE(Groups(s.Frame()), (std::vector<Link>{{3, 1.5f, storeys ? Joints{4} : Joints{4, 9}}}));
        s.document.Command("UNDO");
        QCOMPARE(Storeys(s.Frame()), (std::vector<Joints>{{1, 2}}));
        QCOMPARE(Groups(s.Frame()), (std::vector<Link>{{3, 1.5f, {4}}}));
        delete window;
    }

    // Link 4 at X 3.5 with joints 10, 11, 12 and link 7 at X 0 with joint
    // 20 open as two rows and save back with the status line twice; "Добави"
    // then repeats the second row, and the third link saved is its copy.
    void groupLinksOpenSaveAndCopy() {
        Scenario s;
        s.Frame().AddGroup(4, 3.5f, {0, 10, 11, 12});
        s.Frame().AddGroup(7, 0, {0, 20});
        frmLinks window(s.document);
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.Cols(), 53);
        QCOMPARE(grid.columnSpan(0, 3), 50);
        QCOMPARE(grid.TextMatrix(0, 1), std::string("Връзка"));
        QCOMPARE(grid.TextMatrix(1, 1), std::string("4"));
        QCOMPARE(grid.TextMatrix(1, 5), std::string("12"));
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Групови връзки - 1"));
        const std::vector<Link> two{{4, 3.5f, {10, 11, 12}}, {7, 0, {20}}};
        Press(window, "Save");
        QCOMPARE(Groups(s.Frame()), two);
        QCOMPARE(s.Reported("Данни за групови връзки записани."), 2);
        QVERIFY(s.document.Saved());

        Press(window, "Add");
        QCOMPARE(grid.Rows(), 4);
        for (const auto& [col, text] :
             std::vector<std::pair<int, std::string>>{{0, "3"}, {1, "7"}, {2, "0"}, {3, "20"}})
            QCOMPARE(grid.TextMatrix(3, col), text);
        QVERIFY(!window.Saved());
        Press(window, "Save");
        std::vector<Link> three = two;
        three.push_back(two[1]);
        QCOMPARE(Groups(s.Frame()), three);
        QCOMPARE(s.Reported("Данни за групови връзки записани."), 5);
        QVERIFY(window.Saved());
    }

    // Deleting a filled last link asks first (Cancel keeps it); the only
    // row stays; joints 10, 0, 12 save as joint 10.
    void groupRowsAndJoints() {
        Scenario s;
        s.Frame().AddGroup(1, 2, {0, 5});
        s.Frame().AddGroup(2, 4, {0, 6});
        frmLinks window(s.document);
        FlexGrid& grid = GridOf(window);
        s.shell.prompter.answers = {Answer::Cancel, Answer::Ok};
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 3);
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(s.shell.prompter.questions,
                 std::vector<std::string>(2, "Изтриване на последния ред от таблицата?"));
        QVERIFY(!window.Saved());
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 2);
        Fill(window, 1, {"1", "2", "10", "0", "12"});
        Press(window, "Save");
        QCOMPARE(Groups(s.Frame()), (std::vector<Link>{{1, 2, {10}}}));
    }

    // A frame without group links opens with one row numbered 1, saved:
    // closing without typing asks nothing; "Запис" on it empties the links
    // and reports nothing; a key typed into the grid makes it unsaved.
    void aFrameWithoutGroupLinks() {
        Scenario s;
        QPointer<frmLinks> window = new frmLinks(s.document);
        window->show();
        FlexGrid& grid = GridOf(*window);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.TextMatrix(1, 0), std::string("1"));
        QVERIFY(window->Saved());
        Press(*window, "Save");
        QCOMPARE(*s.Frame().Count(pkGroups), 0);
        QCOMPARE(s.Reported("Данни за групови връзки записани."), 0);
        window->close();
        DeleteLater();
        QVERIFY(window.isNull());
        QVERIFY(s.shell.prompter.questions.empty());

        frmLinks typed(s.document);
        typed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&typed));
        GridOf(typed).setFocus();
        QTest::keyClick(&GridOf(typed), Qt::Key_4);
        QVERIFY(!typed.Saved());
    }

    // In a building frame the menu items "&Етажи" and "&ВНК" are enabled
    // and open their table as a tool window of the main window, closing
    // the other tool windows first.
    void theMenuItemsOpenTheTables() {
        Scenario s;
        QVERIFY(s.document.MenuItemEnabled("mnuConnectFloors"));
        QVERIFY(s.document.MenuItemEnabled("mnuConnectVLS"));
        s.document.MenuItem("mnuConnectFloors")->trigger();
        QPointer<frmFloors> floors = s.shell.main->findChild<frmFloors*>();
        QVERIFY(floors);
        QVERIFY(floors->isVisible());
        QCOMPARE(floors->property(shell::TagProperty).toString(), QString(shell::ToolWindowTag));
        QVERIFY(floors->windowFlags().testFlag(Qt::Tool));
        // A frame without storey links asks on closing.
        s.shell.prompter.answers = {Answer::No};
        s.document.MenuItem("mnuConnectVLS")->trigger();
        DeleteLater();
        QVERIFY(floors.isNull());
        QCOMPARE(s.shell.prompter.questions, std::vector<std::string>{"Запис на данни?"});
        frmLinks* links = s.shell.main->findChild<frmLinks*>();
        QVERIFY(links && links->isVisible());
        QVERIFY(s.shell.main->HideTools());
        DeleteLater();
        QVERIFY(!s.shell.main->findChild<frmLinks*>());
    }

    // A building-frame document edited through both tables and saved is
    // the document with those links written by hand, byte for byte; UNDO
    // after the table's save gives the old group links back.
    void aDocumentEditedThroughBothTablesIsTheHandMadeDeck() {
        QTemporaryDir folder;
        Global::TempDir = folder.path().toStdString();
        ErrLog::SetLogFolder(folder.path().toStdString());
        testing::ShellFixture shell{Links()};
        shell::frmDocument& document = shell.main->Document();
        const std::string original = testing::DocumentFixture("building.d00");
        const std::string copy = folder.filePath("building.d00").toStdString();
        QVERIFY(QFile::copy(QString::fromStdString(original), QString::fromStdString(copy)));
        QFile(QString::fromStdString(copy)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        document.NewDocument(1);
        shell.prompter.fileNames = {copy};
        document.Command("OPEN");
        QCOMPARE(document.StructureType(), 3);

        document.MenuItem("mnuConnectFloors")->trigger();
        frmFloors* floors = shell.main->findChild<frmFloors*>();
        QVERIFY(floors);
        Fill(*floors, 1, {"1", "4"});
        Press(*floors, "Add");
        Fill(*floors, 3, {"2", "5"});
        Press(*floors, "Save");
        document.MenuItem("mnuConnectVLS")->trigger();
        frmLinks* links = shell.main->findChild<frmLinks*>();
        QVERIFY(links);
        Fill(*links, 1, {"1", "8,25"});
        Press(*links, "Add");
        Fill(*links, 2, {"2", "0", "3", ""});
        Press(*links, "Save");
        QVERIFY(shell.main->HideTools());
        DeleteLater();
        document.Command("SAVE");
        QVERIFY(document.Saved());

        const std::string before = "EWT\r\n"
                                   "  2\r\n"
                                   "  1  2    2    5\r\n"
                                   "  2  2    3    6\r\n"
                                   "  1\r\n"
                                   "  1    16.000  2    5    6\r\n"
                                   "$\r\n";
        const std::string after = "EWT\r\n"
                                  "  3\r\n"
                                  "  1  2    1    4\r\n"
                                  "  2  2    3    6\r\n"
                                  "  3  2    2    5\r\n"
                                  "  2\r\n"
                                  "  1     8.250  2    5    6\r\n"
                                  "  2     0.000  1    3\r\n"
                                  "$\r\n";
        std::string expected = Bytes(original);
        const std::size_t at = expected.find(before);
        QVERIFY(at != std::string::npos);
        expected.replace(at, before.size(), after);
        QCOMPARE(Bytes(copy), expected);

        document.Command("UNDO");
        QCOMPARE(Groups(*document.Frame), (std::vector<Link>{{1, 16, {5, 6}}}));
        QCOMPARE(Storeys(*document.Frame), (std::vector<Joints>{{1, 4}, {3, 6}, {2, 5}}));
        ErrLog::SetLogFolder("");
    }
};

QTEST_MAIN(LinkWindowsTest)
#include "tst_LinkWindows.moc"
