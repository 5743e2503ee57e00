// The grid-table class on a small host window: appending and removing rows
// within their limits, the typing filter, storing edits (numbers through the
// one number parser), the cancelling validation, Esc, the keys of the grid,
// copy and paste of blocks through the clipboard, the caption, and the saved
// table form.
#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>

using namespace quarnel;
using namespace quarnel::dialogs;
using Answer = platform::Prompter::Answer;

namespace {

// A table window as the table dialogs build theirs: a grid "Table" with one
// header row (or two) and the key column, an edit box "txtEdit" hidden at
// first, and a button that can take the focus away. Columns: 0 key, 1 name
// (text), 2 X, 3 Y, 4 a read-only column past Cols.
struct TableHost {
    explicit TableHost(int headerRows = 1, int dataRows = 2) {
        window.resize(480, 320);
        grid = new FlexGrid(&window);
        grid->setObjectName("Table");
        grid->setGeometry(0, 30, 480, 290);
        grid->SetCols(5);
        grid->SetRows(headerRows);
        grid->SetFixedRows(headerRows);
        grid->SetFixedCols(1);
        for (int c = 0; c < 5; ++c)
            grid->SetTextMatrix(headerRows - 1, c,
                                std::vector<std::string>{"№", "Име", "X", "Y", "Бр."}[c]);
        box = new QLineEdit(&window);
        box->setObjectName("txtEdit");
        box->hide();
        other = new QPushButton("OK", &window);
        other->setGeometry(0, 0, 60, 28);

        table = std::make_unique<clsTable>(prompter);
        table->ColString = 1;
        table->Container(&window);
        table->Cols = 4;
        table->NewRecord = [this] { ++newRecords; };
        table->DeleteRecord = [this](bool& cancel) {
            ++deleteRecords;
            cancel = refuseDelete;
        };
        table->Validate = [this](std::string& text, bool& cancel) {
            validated.push_back(text);
            cancel = refuseValue;
        };
        table->Changed = [this] { ++changes; };
        for (int r = 0; r < dataRows; ++r)
            table->Add();
        newRecords = 0;
        grid->SetCurrent(headerRows, 1);
    }

    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }
    // Typed characters as the keyboard sends them, to the widget that has the
    // focus, Cyrillic letters included.
    void Type(const QString& text) {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), {});
        }
    }
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(target, key, modifiers);
    }
    std::string Cell(int row, int col) const { return grid->TextMatrix(row, col); }
    void Fill(const std::vector<std::vector<std::string>>& rows) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                grid->SetTextMatrix(grid->FixedRows() + static_cast<int>(r),
                                    static_cast<int>(c) + 1, rows[r][c]);
    }

    QWidget window;
    FlexGrid* grid;
    QLineEdit* box;
    QPushButton* other;
    testing::ScriptedPrompter prompter;
    std::unique_ptr<clsTable> table;
    int newRecords = 0, deleteRecords = 0, changes = 0;
    bool refuseDelete = false, refuseValue = false;
    std::vector<std::string> validated;
};

} // namespace

class GridTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void downOnTheLastRowAppendsUntilMax() {
        TableHost host(1, 1);
        host.Show();
        for (int i = 0; i < 3; ++i)
            host.Key(host.grid, Qt::Key_Down);
        QCOMPARE(host.grid->Rows(), 5);
        QCOMPARE(host.newRecords, 3);
        QCOMPARE(host.grid->Row(), 4);
        QCOMPARE(host.Cell(4, 0), std::string("4")); // data rows numbered from 1

        host.table->Max = 5; // rows, header included
        host.Key(host.grid, Qt::Key_Down);
        host.Key(host.grid, Qt::Key_Insert);
        QCOMPARE(host.grid->Rows(), 5);
        QCOMPARE(host.newRecords, 3);
        QCOMPARE(host.grid->Row(), 4);

        host.table->SingleRow = true;
        host.table->Max = 0;
        host.Key(host.grid, Qt::Key_Down);
        QCOMPARE(host.grid->Rows(), 5);
    }

    void copyFillsANewRowFromTheRowAbove() {
        TableHost host(1, 1);
        host.Fill({{"Стълб", "2.5", "3"}});
        host.table->Copy = true;
        host.table->Add();
        QCOMPARE(host.Cell(2, 0), std::string("2"));
        QCOMPARE(host.Cell(2, 1), std::string("Стълб"));
        QCOMPARE(host.Cell(2, 3), std::string("3"));
    }

    void removeTakesOnlyTheLastRowWithinTheLimit() {
        struct Case {
            const char* name;
            int dataRows;
            long min;
            bool textInLastRow;
            Answer answer;
            int rowsAfter, questions, deleteRecords;
        };
        const Case cases[] = {
            {"at Min: nothing, no question", 2, 3, true, Answer::Ok, 3, 0, 0},
            {"empty last row: no question", 2, 1, false, Answer::Ok, 2, 0, 1},
            {"text and Cancel: no event", 2, 1, true, Answer::Cancel, 3, 1, 0},
            {"text and OK", 2, 1, true, Answer::Ok, 2, 1, 1},
        };
        for (const Case& c : cases) {
            TableHost host(1, c.dataRows);
            host.table->Min = c.min;
            if (c.textInLastRow) host.grid->SetTextMatrix(c.dataRows, 3, "7");
            host.prompter.answers = {c.answer};
            host.table->Remove();
            QVERIFY2(host.grid->Rows() == c.rowsAfter, c.name);
            QVERIFY2(static_cast<int>(host.prompter.questions.size()) == c.questions, c.name);
            QVERIFY2(host.deleteRecords == c.deleteRecords, c.name);
        }
        TableHost host(1, 2);
        QCOMPARE(host.prompter.questions.size(), std::size_t(0));
        host.grid->SetTextMatrix(2, 2, "1");
        host.prompter.answers = {Answer::Ok};
        host.table->Remove();
        QCOMPARE(host.prompter.questions.at(0),
                 std::string("Изтриване на последния ред от таблицата?"));

        TableHost refused(1, 2);
        refused.refuseDelete = true;
        refused.table->Remove();
        QCOMPARE(refused.grid->Rows(), 3);
    }

    void backspaceRemovesTheLastRowFromAnyRow() {
        TableHost host(1, 3);
        host.Show();
        host.grid->SetCurrent(1, 2);
        host.Key(host.grid, Qt::Key_Backspace);
        QCOMPARE(host.grid->Rows(), 3);
        QCOMPARE(host.grid->Row(), 1);
    }

    void typingOpensTheEditBoxByColumnKind() {
        struct Case {
            const char* typed;
            int col;
            bool opens;
        };
        const Case cases[] = {
            {"7", 2, true}, {"-", 2, true},  {".", 3, true},  {"a", 2, false},
            {"a", 1, true}, {" ", 1, true},  {"Ж", 1, true},  {"Ж", 2, false},
            {"я", 1, true}, {"é", 1, false}, {"Ё", 1, false}, {"5", 4, false}, // past Cols
        };
        for (const Case& c : cases) {
            TableHost host;
            host.Show();
            host.grid->SetCurrent(1, c.col);
            host.Type(QString::fromUtf8(c.typed));
            QVERIFY2(host.box->isVisible() == c.opens, c.typed);
            if (c.opens) {
                QCOMPARE(host.box->text(), QString::fromUtf8(c.typed));
                QCOMPARE(host.box->cursorPosition(), 1);
            }
        }
    }

    void enterStoresNumbersThroughTheNumberParser() {
        struct Case {
            int col;
            const char* typed;
            const char* stored;
        };
        const Case cases[] = {
            {2, "2,5", "2.5"}, {2, "2.50", "2.5"},  {3, "-1e3", "-1000"},
            {2, "12x", "12"},  {1, "Ос А", "Ос А"}, {1, "2,5", "2,5"},
        };
        for (const Case& c : cases) {
            TableHost host;
            host.Show();
            host.grid->SetCurrent(1, c.col);
            host.table->EditCell();
            host.box->setText(QString::fromUtf8(c.typed));
            host.Key(host.box, Qt::Key_Return);
            QCOMPARE(host.Cell(1, c.col), std::string(c.stored));
            QVERIFY(!host.box->isVisible());
            QCOMPARE(host.changes, 1);
            QCOMPARE(host.validated, std::vector<std::string>{c.typed});
        }
        // Letters in a number column store 0 (typed after an opening digit).
        TableHost host;
        host.Show();
        host.grid->SetCurrent(1, 2);
        host.Type("1");
        host.box->setText("abc");
        host.Key(host.box, Qt::Key_Return);
        QCOMPARE(host.Cell(1, 2), std::string("0"));
    }

    void theKeysOfTheEditBoxMoveAfterStoring() {
        TableHost host(1, 2);
        host.Show();
        // Enter moves right; from the last editable column to the next row.
        host.grid->SetCurrent(1, 3);
        host.Type("4");
        host.Key(host.box, Qt::Key_Return);
        QCOMPARE(host.grid->Row(), 2);
        QCOMPARE(host.grid->Col(), 1);
        host.Type("5");
        host.Key(host.box, Qt::Key_Right);
        QCOMPARE(host.grid->Col(), 2);
        // Up stops at the first data row; Down appends no row.
        host.Type("6");
        host.Key(host.box, Qt::Key_Up);
        QCOMPARE(host.grid->Row(), 1);
        host.Type("7");
        host.Key(host.box, Qt::Key_Up);
        QCOMPARE(host.grid->Row(), 1);
        host.grid->SetCurrent(2, 2);
        host.Type("8");
        host.Key(host.box, Qt::Key_Down);
        QCOMPARE(host.grid->Rows(), 3);
        QCOMPARE(host.Cell(1, 2), std::string("7"));
        QCOMPARE(host.Cell(2, 2), std::string("8"));
        QCOMPARE(host.changes, 5);

        host.table->MoveDownOnEnter = true;
        host.grid->SetCurrent(1, 3);
        host.Type("9");
        host.Key(host.box, Qt::Key_Enter);
        QCOMPARE(host.grid->Row(), 2);
        QCOMPARE(host.grid->Col(), 3);
    }

    void aCancellingValidationKeepsTheEdit() {
        TableHost host;
        host.Show();
        host.refuseValue = true;
        host.grid->SetCurrent(1, 2);
        host.Type("12");
        host.Key(host.box, Qt::Key_Return);
        QVERIFY(host.box->isVisible());
        QCOMPARE(host.box->text(), QString("12"));
        QCOMPARE(host.Cell(1, 2), std::string());

        // The focus goes elsewhere and is called back into the box.
        host.other->setFocus();
        QTRY_VERIFY(host.box->hasFocus());
        QCOMPARE(host.Cell(1, 2), std::string());
        QCOMPARE(host.changes, 0);

        // Accepted at the next loss of focus: stored, hidden, Changed.
        host.refuseValue = false;
        host.other->setFocus();
        QTRY_VERIFY(!host.box->isVisible());
        QCOMPARE(host.Cell(1, 2), std::string("12"));
        QCOMPARE(host.changes, 1);
    }

    void escStoresNothing() {
        TableHost host;
        host.Show();
        host.grid->SetTextMatrix(1, 2, "3");
        host.grid->SetCurrent(1, 2);
        host.Type("99");
        host.Key(host.box, Qt::Key_Escape);
        QVERIFY(!host.box->isVisible());
        host.other->setFocus();
        QTest::qWait(20);
        QCOMPARE(host.Cell(1, 2), std::string("3"));
        QCOMPARE(host.changes, 0);
        QVERIFY(host.validated.empty());
    }

    void anOpenEditIsStoredWhenTheWindowCloses() {
        TableHost host;
        host.Show();
        host.grid->SetCurrent(2, 3);
        host.Type("1,25");
        host.window.close();
        QCOMPARE(host.Cell(2, 3), std::string("1.25"));
        QCOMPARE(host.changes, 1);
    }

    void doubleClickAndF2EditTheCellsText() {
        TableHost host;
        host.Show();
        host.grid->SetTextMatrix(1, 2, "4.5");
        host.grid->SetCurrent(1, 2);
        host.Key(host.grid, Qt::Key_F2);
        QVERIFY(host.box->isVisible());
        QCOMPARE(host.box->selectedText(), QString("4.5"));
        QCOMPARE(host.box->geometry().size(), host.grid->CellRect(1, 2).size());
        host.Key(host.box, Qt::Key_Escape);

        host.grid->SetTextMatrix(2, 3, "-2");
        const QPoint centre = host.grid->CellRect(2, 3).center() - host.grid->viewport()->pos();
        QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(host.grid->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(host.box->isVisible());
        QCOMPARE(host.box->selectedText(), QString("-2"));
        // A click on the grid stores the edit.
        host.box->setText("6");
        QTest::mouseClick(host.grid->viewport(), Qt::LeftButton, {},
                          host.grid->CellRect(1, 1).center() - host.grid->viewport()->pos());
        QVERIFY(!host.box->isVisible());
        QCOMPARE(host.Cell(2, 3), std::string("6"));
        QCOMPARE(host.changes, 1);
    }

    void theKeysOfTheGrid() {
        TableHost host(1, 2);
        host.Show();
        host.grid->SetTextMatrix(1, 2, "5");
        host.grid->SetCurrent(1, 2);
        host.Key(host.grid, Qt::Key_Delete);
        QCOMPARE(host.Cell(1, 2), std::string());
        QCOMPARE(host.changes, 1);
        // Right at the grid's last column wraps to the next row.
        host.grid->SetCurrent(1, 4);
        host.Key(host.grid, Qt::Key_Right);
        QCOMPARE(host.grid->Row(), 2);
        QCOMPARE(host.grid->Col(), 1);
        // Left in column 1 goes to the previous row's last editable column.
        host.Key(host.grid, Qt::Key_Left);
        QCOMPARE(host.grid->Row(), 1);
        QCOMPARE(host.grid->Col(), 3);
        // Enter moves right, and from the last column appends a row.
        host.Key(host.grid, Qt::Key_Return);
        QCOMPARE(host.grid->Col(), 4);
        host.grid->SetCurrent(2, 4);
        host.Key(host.grid, Qt::Key_Return);
        QCOMPARE(host.grid->Rows(), 4);
        QCOMPARE(host.grid->Row(), 3);
        QCOMPARE(host.grid->Col(), 1);
        // The header is never the current cell.
        host.grid->SetCurrent(1, 1);
        host.Key(host.grid, Qt::Key_Up);
        QCOMPARE(host.grid->Row(), 1);
    }

    void ctrlCPutsTheSelectedBlockAsTableText() {
        TableHost host(1, 3);
        host.Show();
        host.Fill({{"A", "1", "2"}, {"B", "3", "4.5"}, {"C", "5", "6"}});
        host.grid->Select({2, 3, 1, 3});
        host.Key(host.grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("B\t3\t4.5\r\nC\t5\t6\r\n"));
    }

    void aBlockIsRepeatedOverTheSelection() {
        // 1 × 2 onto 3 × 4: no question, three copies down and two across.
        TableHost fits(1, 3);
        fits.grid->SetCols(6);
        fits.table->Cols = 5;
        QApplication::clipboard()->setText("7\t8\r\n");
        fits.grid->Select({1, 3, 1, 4});
        fits.table->ClipboardPaste();
        QVERIFY(fits.prompter.questions.empty());
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                QCOMPARE(fits.Cell(r, c), std::string(c % 2 ? "7" : "8"));
        QCOMPARE(fits.changes, 1);

        // Onto 3 × 3 the user is asked; Yes fills 3 × 4 less what lies past Cols.
        TableHost asks(1, 3);
        asks.prompter.answers = {Answer::Yes};
        asks.grid->Select({1, 3, 1, 3});
        asks.table->ClipboardPaste();
        QCOMPARE(
            asks.prompter.questions,
            std::vector<std::string>{
                "Размерът на маркираната област не съответства на копираната. Да продължа ли"});
        const FlexGrid::Block shown = asks.grid->Selection();
        QCOMPARE(shown.c2, 3); // the rounded-up area, cut at the last editable column
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(asks.Cell(r, 1), std::string("7"));
            QCOMPARE(asks.Cell(r, 2), std::string("8"));
            QCOMPARE(asks.Cell(r, 3), std::string("7"));
            QCOMPARE(asks.Cell(r, 4), std::string()); // past Cols: dropped
        }

        TableHost no(1, 3);
        no.prompter.answers = {Answer::No};
        no.grid->Select({1, 3, 1, 3});
        no.table->ClipboardPaste();
        QCOMPARE(no.Cell(1, 1), std::string());
        QCOMPARE(no.changes, 0);
    }

    void aPasteNeverAppendsRows() {
        TableHost host(1, 2);
        QApplication::clipboard()->setText("1\n2\n3\n"); // rows ended by LF alone
        host.prompter.answers = {Answer::Yes};
        host.grid->Select({2, 2, 2, 2});
        host.table->ClipboardPaste();
        QCOMPARE(host.grid->Rows(), 3);
        QCOMPARE(host.Cell(2, 2), std::string("1"));
        QCOMPARE(host.prompter.questions.size(), std::size_t(1));
    }

    void anEmptyClipboardChangesNothing() {
        TableHost host(1, 2);
        host.Fill({{"A", "1"}});
        QApplication::clipboard()->clear();
        host.grid->Select({1, 2, 1, 3});
        host.table->ClipboardPaste();
        QCOMPARE(host.Cell(1, 1), std::string("A"));
        QCOMPARE(host.Cell(1, 2), std::string("1"));
        QCOMPARE(host.changes, 0);
        QVERIFY(host.prompter.questions.empty());
    }

    void theCaptionShowsTheRowsKey() {
        for (int headerRows : {1, 2}) {
            TableHost host(headerRows, 0);
            host.table->Caption = "Възли";
            host.grid->AddItem("5");
            host.grid->AddItem("7");
            host.grid->SetCurrent(headerRows + 1, 2);
            QCOMPARE(host.window.windowTitle(), QString("Възли - 7"));
            host.grid->SetCurrent(headerRows, 2);
            QCOMPARE(host.window.windowTitle(), QString("Възли - 5"));
        }
        TableHost none;
        none.window.setWindowTitle("Таблица");
        none.grid->SetCurrent(2, 2);
        QCOMPARE(none.window.windowTitle(), QString("Таблица"));
    }

    void theSavedTableReadsBack() {
        // Two header rows: a merged title over X and Y, then the names.
        TableHost host(2, 2);
        host.grid->SetTextMatrix(0, 0, "");
        host.grid->SetTextMatrix(0, 2, "Координати");
        host.grid->SetTextMatrix(0, 3, "Координати");
        host.Fill({{"Възел", "1.5", "-2"}, {"", "0", "3"}});
        QTemporaryDir folder;
        const std::string path = folder.filePath("table.txt").toStdString();
        platform::TextFileWriter writer;
        QVERIFY(writer.Open(path, platform::CodePage::Windows1251));
        host.table->SaveTable(writer);
        QVERIFY(writer.Close());

        // Written by hand: Windows-1251 bytes of the Cyrillic texts.
        const std::string expected = "\t\t\xCA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2\xE8\t\xCA\xEE\xEE"
                                     "\xF0\xE4\xE8\xED\xE0\xF2\xE8\t\r\n"
                                     "\xB9\t\xC8\xEC\xE5\tX\tY\t\xC1\xF0.\r\n"
                                     "1\t\xC2\xFA\xE7\xE5\xEB\t1.5\t-2\t\r\n"
                                     "2\t\t0\t3\t\r\n"
                                     "$EOT$\r\n";
        std::ifstream in(path, std::ios::binary);
        const std::string written{std::istreambuf_iterator<char>(in), {}};
        QCOMPARE(written, expected);

        TableHost other(2, 5);
        platform::TextFileReader reader;
        reader.OpenBytes(expected + "ignored\r\n", platform::CodePage::Windows1251);
        other.table->ReadTable(reader);
        QCOMPARE(other.grid->Rows(), 4);
        QCOMPARE(other.grid->FixedRows(), 2);
        QCOMPARE(other.Cell(0, 2), std::string("Координати"));
        QCOMPARE(other.Cell(2, 1), std::string("Възел"));
        QCOMPARE(other.Cell(3, 3), std::string("3"));
        QCOMPARE(reader.ReadLine().value_or(""), std::string("ignored"));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    GridTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "grid_table_test.moc"
