// The links of a project's VNK frames from the project window over the main
// window: "Генератор на &връзки" and a save with changed cases, each with a
// VNK document open in the document window.

#include "apps/startup/DocumentClasses.h"
#include "dialogs/FlexGrid.h"
#include "files/DeckDocument.h"
#include "files/SafeFile.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "shell/DocumentCommands.h"
#include "shell/ShellFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <string>

using namespace quarnel;
using project::frmPirun;

namespace {

std::string Fixture(const std::string& name) {
    return files::ReadWhole(quarnel::testing::TestData() + "/vnklinks/" + name);
}

} // namespace

class tst_ProjectLinks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The document classes of the program, as it starts.
    void initTestCase() { startup::InstallDocumentClasses(classes); }

    void init() {
        shell = std::make_unique<quarnel::testing::ShellFixture>();
        QVERIFY(folder.isValid());
        file = folder.filePath("house.dvk").toStdString();
        // Five storeys of 3 m on plate 1; VNK 1 and 3 (frame5) along x from
        // (0, 0) and (10, 0), VNK 2 (frame3) along y from (3, -2); group 1
        // ties VNK 1 to 2 and 1 to 3, 3 unknowns each.
        files::WriteWhole(file, Fixture("house.dvk"));
        files::WriteWhole(Path("house.d01"), Fixture("frame5.d01"));
        files::WriteWhole(Path("house.d02"), Fixture("frame3.d02"));
        files::WriteWhole(Path("house.d03"), Fixture("frame5.d01"));
        window = &frmPirun::Open(shell->prompter, *shell->main);
        window->Archive.Zip = [](const std::vector<std::string>&) { return true; };
        QVERIFY(window->Store().FileOpen(file));
        // VNK 1 open in the document window, unchanged.
        QVERIFY(shell->main->Document().Files().FileOpen(Path("house.d01")));
        QVERIFY(shell->main->Document().Frame);
    }
    void cleanup() {
        if (frmPirun::Current()) {
            auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            frame->show();
            // The generator changed the project's X: not saved.
            shell->prompter.answers.push_back(platform::Prompter::Answer::No);
            QVERIFY(frame->close());
            QTRY_VERIFY(frmPirun::Current() == nullptr);
        }
        shell.reset();
    }

    void TheLinksMenuRunsTheGeneratorWithTheToleranceAsked() {
        QVERIFY(window->ToolbarButton("RunLinks")->isEnabled());
        QAction* item = window->MenuItem("mnuRunLinks");
        QVERIFY(item->isEnabled());
        window->ShowPage(4);
        shell->prompter.inputs.push_back(std::string("0.1"));
        item->trigger();
        QCOMPARE(shell->prompter.inputBoxes.size(), std::size_t(1));
        // The document window let go of VNK 1 before it was rewritten.
        QVERIFY(!shell->main->Document().Frame);
        QVERIFY(files::ReadWhole(Path("house.d01")) == Fixture("frame5-linked.d01"));
        QVERIFY(files::ReadWhole(Path("house.d02")) == Fixture("frame3-linked.d02"));
        QVERIFY(files::ReadWhole(Path("house.d03")) == Fixture("frame5-linked.d03"));
        // The links table shows the X that VNK 2 could tie.
        QCOMPARE(window->Data().Groups[1].Links[1].NX, 2);
        QCOMPARE(window->Pages().TableLinks->TextMatrix(1, 4), std::string("2"));
        // The toolbar button asks again; cancelled, nothing changes.
        window->ButtonClick("RunLinks");
        QCOMPARE(shell->prompter.inputBoxes.size(), std::size_t(2));
        QVERIFY(files::ReadWhole(Path("house.d01")) == Fixture("frame5-linked.d01"));
    }

    void ASaveWithChangedCasesWritesThemIntoTheFrames() {
        // Unchanged cases: the frames stay as they are.
        window->FileSave();
        QVERIFY(files::ReadWhole(Path("house.d01")) == Fixture("frame5.d01"));
        QVERIFY(shell->main->Document().Frame);
        window->Data().CasesChanged = true;
        window->FileSave();
        QVERIFY(!window->Data().CasesChanged);
        QVERIFY(!shell->main->Document().Frame);
        for (int vnk : {1, 2, 3}) {
            files::DeckDocument read;
            read.Read(Path("house.d0" + std::to_string(vnk)), false);
            QCOMPARE(read.Frame().CaseNames, window->Data().Cases);
            QCOMPARE(read.Frame().CombinationCount(), window->Data().ComboCount());
            QCOMPARE(read.Frame().Zadacha, "ВНК " + std::to_string(vnk));
            QCOMPARE(read.Frame().Obect, std::string("Сграда"));
        }
    }

private:
    std::string Path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    quarnel::testing::ScriptedPrompter classes;
    std::unique_ptr<quarnel::testing::ShellFixture> shell;
    QTemporaryDir folder;
    std::string file;
    frmPirun* window = nullptr;
};

QTEST_MAIN(tst_ProjectLinks)
#include "tst_ProjectLinks.moc"
