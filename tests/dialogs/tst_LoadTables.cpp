// The load-case table and the combination table over a real document
// window: the row limits, the saving into the model and the construction
// layer, the mass combination and the closing question.
#include "dialogs/FlexGrid.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/frmCases.h"
#include "dialogs/frmCombos.h"
#include "model/clsFrame.h"
#include "shell/ShellFixture.h"
#include "dialogs/TableWindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

using namespace quarnel;
using quarnel::dialogs::FlexGrid;
using quarnel::dialogs::frmCases;
using quarnel::dialogs::frmCombos;
using Answer = platform::Prompter::Answer;
using Cases = std::vector<std::string>;
using Matrix = std::vector<std::vector<float>>;

using quarnel::testing::GridOf;
using quarnel::testing::Press;

namespace {

shell::ShellServices Tables() {
    shell::ShellServices services;
    dialogs::InstallTableDialogs(services);
    return services;
}

// A new document of the kind (1 plane frame, 3 frame of a building system)
// with the table windows in the build.
struct Scenario {
    testing::ShellFixture shell{Tables()};
    shell::frmDocument& document = shell.main->Document();

    explicit Scenario(int kind = 1) { document.NewDocument(kind); }
    clsFrame& Frame() const { return *document.Frame; }
    shell::ConstructionLayer& Layer() const { return *document.Mesher; }
    // The cases and the factors given to both the model and the layer, as
    // the document reader does.
    void Give(const Cases& cases, const Matrix& factors) {
        Frame().SetCases(cases);
        Frame().SetCombos(factors);
        Layer().SetCases(Frame().GetCases());
        Layer().SetCombos(Frame().GetCombos());
    }
};

// Types `text` into cell (row, col) after a double click, as a user does,
// and stores it with Enter.
void DoubleClickType(QWidget& window, int row, int col, const QString& text) {
    FlexGrid& grid = GridOf(window);
    const QPoint centre = grid.CellRect(row, col).center() - grid.viewport()->pos();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    auto* box = window.findChild<QLineEdit*>("txtEdit");
    QVERIFY(box->isVisible());
    // QTest types ASCII only: the text replaces the selected cell text.
    box->selectAll();
    box->insert(text);
    QTest::keyClick(box, Qt::Key_Return);
}

void DeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class LoadTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The least number of cases: one in a plane frame; "E", "W" and "T" in a
    // frame of a building system, whose fourth case can go.
    void deleteKeepsTheLeastCases_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("least");
        QTest::newRow("plane frame") << 1 << 1;
        QTest::newRow("building frame") << 3 << 3;
    }
    void deleteKeepsTheLeastCases() {
        QFETCH(int, kind);
        QFETCH(int, least);
        Scenario s(kind);
        const int cases = static_cast<int>(s.Frame().GetCases().size()) - 1;
        frmCases window(s.document);
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.Rows(), cases + 1);
        s.shell.prompter.answers.assign(8, Answer::Ok);
        for (int k = 0; k < 4; ++k)
            Press(window, "Delete");
        QCOMPARE(grid.Rows(), least + 1);
        QCOMPARE(static_cast<int>(s.shell.prompter.asked.size()), cases - least);
        if (kind == 3) {
            const Cases builtIn{"E", "W", "T"};
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(grid.TextMatrix(i, 1), builtIn[std::size_t(i) - 1]);
        }
        // An empty new row goes without the question.
        s.shell.prompter.asked.clear();
        Press(window, "Add");
        QCOMPARE(grid.Rows(), least + 2);
        QCOMPARE(grid.TextMatrix(least + 1, 0), std::to_string(least + 1));
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), least + 1);
        QVERIFY(s.shell.prompter.asked.empty());
    }

    // Saving writes name, TAB and K (an empty K included) to the model and
    // the layer; the factors of a removed case go in both, and the layer's
    // matrix is the model's.
    void saveWritesModelAndLayer() {
        Scenario s;
        s.Give({"", "G\t1", "Q", "S\t0,5"}, {{0, 0, 0}, {0, 1.35f, 1}, {0, 1.5f, 0}, {0, 0.9f, 1}});
        s.Frame().VisibleCase = 3;
        frmCases window(s.document);
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.TextMatrix(1, 2), std::string("1"));
        QCOMPARE(grid.TextMatrix(2, 1), std::string("Q"));
        QCOMPARE(grid.TextMatrix(2, 2), std::string());
        QCOMPARE(grid.TextMatrix(3, 2), std::string("0,5"));
        s.shell.prompter.answers = {Answer::Ok};
        Press(window, "Delete");
        Press(window, "Save");
        const Cases expected{"", "G\t1", "Q\t"};
        QCOMPARE(s.Frame().GetCases(), expected);
        QCOMPARE(s.Layer().GetCases(), expected);
        const Matrix factors{{0, 0, 0}, {0, 1.35f, 1}, {0, 1.5f, 0}};
        QCOMPARE(s.Frame().GetCombos(), factors);
        QCOMPARE(s.Layer().GetCombos(), s.Frame().GetCombos());
        QCOMPARE(s.Frame().VisibleCase, 0);
        QVERIFY(s.shell.Messages().contains("Текущото товарно състояние е изтрито."));
        QVERIFY(s.shell.Messages().contains("Данни за товарни състояния записани."));
        QVERIFY(window.Saved());

        // A case added: the layer still mirrors the model.
        Press(window, "Add");
        grid.SetTextMatrix(3, 1, "W");
        Press(window, "Save");
        QCOMPARE(s.Layer().GetCases(), (Cases{"", "G\t1", "Q\t", "W\t"}));
        QCOMPARE(s.Layer().GetCombos(), s.Frame().GetCombos());
        QCOMPARE(s.Frame().GetCombos().size(), std::size_t(4));
    }

    // An edit opened by a double click is a change: closing asks, Cancel
    // keeps the window, No closes without saving, Yes saves.
    void doubleClickEditAskedOnClose_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("cancel") << int(Answer::Cancel) << false << "Вертикален товар";
        QTest::newRow("no") << int(Answer::No) << true << "Вертикален товар";
        QTest::newRow("yes") << int(Answer::Yes) << true << "Сняг";
    }
    void doubleClickEditAskedOnClose() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        Scenario s;
        QPointer<frmCases> window = new frmCases(s.document);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        DoubleClickType(*window, 1, 1, QString::fromUtf8("Сняг"));
        QCOMPARE(GridOf(*window).TextMatrix(1, 1), std::string("Сняг"));
        QVERIFY(!window->Saved());
        s.shell.prompter.answers = {Answer(answer)};
        window->close();
        DeleteLater();
        QCOMPARE(s.shell.prompter.asked, std::vector<std::string>{"Запис на данни?"});
        QCOMPARE(window.isNull(), closed);
        QCOMPARE(QString::fromStdString(s.Frame().GetCases()[1]).section('\t', 0, 0), stored);
        delete window;
    }

    // "Comb" saves even with nothing changed and the combination table
    // takes the window's place with the new case list.
    void combSavesAndShowsTheCombinations() {
        Scenario s;
        QPointer<frmCases> window = new frmCases(s.document);
        window->show();
        Press(*window, "Add");
        GridOf(*window).SetTextMatrix(2, 1, "Вятър");
        GridOf(*window).SetTextMatrix(2, 2, "0");
        Press(*window, "Comb");
        DeleteLater();
        QVERIFY(window.isNull());
        QVERIFY(s.shell.prompter.asked.empty());
        QCOMPARE(s.Frame().GetCases(), (Cases{"", "Вертикален товар\t", "Вятър\t0"}));
        auto* combos = s.shell.main->findChild<frmCombos*>();
        QVERIFY(combos && combos->isVisible());
        QCOMPARE(GridOf(*combos).TextMatrix(1, 2), std::string("Вятър"));
        QCOMPARE(GridOf(*combos).Cols(), 3);
        combos->close();
    }

    // No combination: one empty row numbered 1, saved as one of zeros.
    void noCombinationGivesOneOfZeros() {
        Scenario s;
        s.Give({"", "G", "Q"}, {{0}, {0}, {0}});
        QCOMPARE(s.Frame().CombinationCount(), 0);
        frmCombos window(s.document);
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(2, 0), std::string("1"));
        QCOMPARE(grid.TextMatrix(2, 1), std::string());
        QCOMPARE(grid.TextMatrix(0, 1), std::string("Тов. съст."));
        QCOMPARE(grid.columnSpan(0, 1), 2);
        QCOMPARE(grid.rowSpan(0, 0), 2);
        Press(window, "Save");
        QCOMPARE(s.Frame().GetCombos(), (Matrix{{0, 0}, {0, 0}, {0, 0}}));
        QCOMPARE(s.Layer().GetCombos(), s.Frame().GetCombos());
        QVERIFY(s.shell.Messages().contains("Данни за комбинации записани."));
    }

    // Cases added since the matrix was made show empty columns, saved as 0;
    // a factor typed with a decimal comma is stored as its number.
    void newCaseColumnsAndDecimalComma() {
        Scenario s;
        s.Give({"", "G", "Q", "W"}, {{0, 0}, {0, 1}, {0, 1}, {0, 1}});
        s.Frame().ComboMatrix = {{0, 0}, {0, 1}}; // made when there was one case
        frmCombos window(s.document);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FlexGrid& grid = GridOf(window);
        QCOMPARE(grid.TextMatrix(2, 1), std::string("1"));
        QCOMPARE(grid.TextMatrix(2, 2), std::string());
        QCOMPARE(grid.TextMatrix(2, 3), std::string());
        DoubleClickType(window, 2, 2, "1,35");
        QCOMPARE(grid.TextMatrix(2, 2), std::string("1.35"));
        QVERIFY(!window.Saved());
        Press(window, "Save");
        QCOMPARE(s.Frame().GetCombos(), (Matrix{{0, 0}, {0, 1}, {0, 1.35f}, {0, 0}}));
        QCOMPARE(s.Layer().GetCombos(), s.Frame().GetCombos());
    }

    // The list holds "0" to m; "Add" makes the new number selectable at
    // once; "Delete" of the one combination does nothing; deleting the
    // selected mass combination leaves none selected, stored as 0.
    void massCombinationList() {
        Scenario s;
        s.Give({"", "G", "Q"}, {{0, 0, 0}, {0, 1, 1.35f}, {0, 1, 1.5f}});
        s.Layer().MassCombo = 2;
        frmCombos window(s.document);
        auto* list = window.findChild<QComboBox*>("cmbMassCombo");
        FlexGrid& grid = GridOf(window);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentIndex(), 2);
        QVERIFY(window.Saved());

        Press(window, "Add");
        QCOMPARE(grid.Rows(), 5);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->currentIndex(), 2);
        Press(window, "Delete"); // the empty new row: no question
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentIndex(), 2);

        s.shell.prompter.answers = {Answer::Ok};
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentIndex(), -1);
        Press(window, "Delete");
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(s.shell.prompter.asked.size(), std::size_t(1));

        Press(window, "Save");
        QCOMPARE(s.Layer().MassCombo, 0);
        QCOMPARE(s.Frame().GetCombos(), (Matrix{{0, 0}, {0, 1}, {0, 1}}));
        QCOMPARE(s.Layer().GetCombos(), s.Frame().GetCombos());

        list->setCurrentIndex(1);
        QVERIFY(!window.Saved());
        Press(window, "Save");
        QCOMPARE(s.Layer().MassCombo, 1);
    }
};

QTEST_MAIN(LoadTablesTest)
#include "tst_LoadTables.moc"
