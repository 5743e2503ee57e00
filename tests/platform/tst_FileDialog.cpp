// The program's file dialog as a user reads it under any locale (the tests
// run under the C locale unless the runner has another): sizes, types and
// dates in Bulgarian, a document named by its kind, and the size, type and
// date columns as wide as their texts.
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using quarnel::platform::Prompter;
using quarnel::platform::QtPrompter;

namespace {

// One row of the dialog's detail list: its size, type and date texts, and
// whether each column is as wide as its text.
struct Row {
    QStringList texts;
    bool whole = true;
};

// What the dialog shows of `folder` under its filter `filter`, its last
// filter ("all files") chosen; read once the list has every entry.
QMap<QString, Row> Shown(const QString& folder, const std::string& filter, int entries) {
    QMap<QString, Row> rows;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        box->selectNameFilter(box->nameFilters().last());
        auto* details = box->findChild<QTreeView*>("treeView");
        if (!QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == entries; }))
            qWarning("the list did not get its %d entries", entries);
        QCoreApplication::processEvents();
        const QFontMetrics metrics(details->font());
        const QAbstractItemModel* model = details->model();
        const int room = details->viewport()->width();
        for (int row = 0; row < model->rowCount(details->rootIndex()); ++row) {
            Row& shown = rows[model->index(row, 0, details->rootIndex()).data().toString()];
            for (int column = 1; column <= 3; ++column) {
                const QString text = model->index(row, column, details->rootIndex()).data().toString();
                shown.texts << text;
                const QHeaderView* header = details->header();
                shown.whole = shown.whole &&
                              header->sectionSize(column) >= metrics.horizontalAdvance(text) &&
                              header->sectionViewportPosition(column) + header->sectionSize(column) <= room;
            }
        }
        box->reject();
    });
    QtPrompter prompter;
    Prompter::FileDialog dialog;
    dialog.title = "Open";
    dialog.filter = filter;
    dialog.initialPath = folder.toStdString();
    prompter.OpenFileName(dialog);
    return rows;
}

void Write(const QString& path, qint64 bytes, const QDateTime& changed) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
    file.flush();
    QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
}

} // namespace

class FileDialogTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theColumnsReadInBulgarianAndWhole() {
        const QTemporaryDir folder;
        const QDir in(folder.path());
        const QDateTime changed(QDate(2026, 12, 18), QTime(2, 56, 57));
        Write(in.filePath("портал.dra"), 313, changed);
        Write(in.filePath("ПЛАН.DS1"), 1741, changed);
        Write(in.filePath("бележки.txt"), 10, changed);
        Write(in.filePath("README"), 10, changed);
        QVERIFY(in.mkdir("стари"));
        const auto rows = Shown(folder.path(),
                                "Рамка (*.dra)|*.dra|Скара/Плоча (*.ds?)|*.ds?|*.dxf|*.dxf|"
                                "Всички файлове (*)|*",
                                5);
        QCOMPARE(rows.size(), 5);
        // Size, type (the filter's kind, either letter case; else the
        // extension; "*" and a description that is a pattern name no kind).
        QCOMPARE(rows["портал.dra"].texts.mid(0, 2), QStringList({"313 байтове", "Рамка"}));
        QCOMPARE(rows["ПЛАН.DS1"].texts.mid(0, 2), QStringList({"1,70 KiB", "Скара/Плоча"}));
        QCOMPARE(rows["бележки.txt"].texts[1], QString("Файл TXT"));
        QCOMPARE(rows["README"].texts[1], QString("Файл"));
        QCOMPARE(rows["стари"].texts.mid(0, 2), QStringList({"", "Папка"}));
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            const QString date = row->texts[2];
            if (row.key() != "стари") {
                // Day, month and year in figures, the year's "г.", the time.
                QVERIFY2(date.startsWith("18.12.26 г.") && date.contains("2:56"), qPrintable(date));
            }
            QVERIFY2(!date.contains(QRegularExpression("[A-Za-z]")), qPrintable(date));
            QVERIFY2(row->whole, qPrintable(row.key() + ": " + row->texts.join(" | ")));
        }
    }
};

QTEST_MAIN(FileDialogTests)
#include "tst_FileDialog.moc"
