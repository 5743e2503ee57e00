// DXFOUT over a real document window in the RC design stage: the options
// dialog first, then the save dialog with the proposed name, then the file;
// either dialog cancelled writes nothing.
#include "drawing/windows/DxfExport.h"
#include "drawing/windows/frmDXFOut.h"
#include "model/CadProcedure.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "shell/ShellFixture.h"
#include "support/RecordingCad.h"
#include "support/RecordingMessageSink.h"
#include "shell/frmDocument.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using quarnel::drawing::frmDXFOut;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

ShellServices Export() {
    // Only the DXF export service is set; it runs the real ExportDxf, so typing DXFOUT takes the
    // same path as in the program.
    ShellServices services;
    services.dxfExport = [](frmDocument& document) { quarnel::drawing::ExportDxf(document); };
    return services;
}

// Closes the options dialog, once it shows, with "Продължи..." or Esc;
// `withCad` ticks "Отвори с AutoCAD" first.
void AnswerOptions(bool proceed, bool* shown, bool withCad = false) {
    // The command blocks in the modal dialog's own event loop, so the answer has to be queued
    // before DXFOUT is typed. The zero timer fires inside that loop.
    QTimer::singleShot(0, [proceed, shown, withCad] {
        auto* dialog = qobject_cast<frmDXFOut*>(QApplication::activeModalWidget());
        // Until the options dialog is the active modal widget, the call queues itself again with
        // the same arguments. `shown` is written only later, so the caller's bool must outlive the
        // wait.
        if (dialog == nullptr) return AnswerOptions(proceed, shown, withCad);
        *shown = true;
        // Set in both directions, so a tick left from an earlier run cannot carry over into this
        // one.
        dialog->AutoCad()->setChecked(withCad);
        if (proceed)
            dialog->OkButton()->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

std::string Read(const std::string& path) {
    // Binary mode keeps the CR LF pairs that the checks search for. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Each test builds its own shell and document, but CadConnect is global: a test that sets it puts
// it back to null, because its lambda refers to locals of that test.
class DxfExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDialogsThenTheFile() {
        quarnel::testing::ShellFixture shell{Export()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        clsFrame& frame = *document.Frame;
        frame.SetJoint(0, 0, 0);
        frame.SetJoint(0, 4, 0);
        frame.SetElement(0, 1, 2, 3, 1, 1, 0, 0);
        // Only the name matters here: its folder and stem return in the save dialog's proposal,
        // /w/beam.dra becoming /w/beam.dxf.
        document.FileName = "/w/beam.dra";
        // Outside the RC design stage the command does nothing.
        bool shown = false;
        // No answer is queued for this call, since no options dialog is expected to open.
        shell.Type("DXFOUT");
        QVERIFY(shell.prompter.dialogs.empty());
        frame.SetJob(2);
        // The menus take the job number plus one, here 3 for job 2.
        document.SetMenus(frame.Job() + 1, false);
        QVERIFY(document.MenuItemEnabled("mnuDesignCAD"));

        QTemporaryDir folder;
        const std::string file = folder.filePath("beam.dxf").toStdString();
        // Options cancelled: no save dialog, no file.
        AnswerOptions(false, &shown);
        shell.Type("DXFOUT");
        QVERIFY(shown);
        QVERIFY(shell.prompter.dialogs.empty());
        // Save dialog cancelled: no file.
        shown = false;
        // No file name is queued in the prompter, which makes the save dialog count as cancelled.
        AnswerOptions(true, &shown);
        shell.Type("DXFOUT");
        QVERIFY(shown);
        QCOMPARE(shell.prompter.dialogs.size(), std::size_t(1));
        const auto& save = shell.prompter.dialogs.back();
        QCOMPARE(save.title, std::string("Запис на DXF"));
        QCOMPARE(save.initialPath, std::string("/w/beam.dxf"));
        QCOMPARE(save.defaultExtension, std::string("dxf"));
        QVERIFY(save.overwritePrompt);
        QVERIFY(!std::filesystem::exists(file));
        // A name: the file holds the beam's axis.
        shell.prompter.fileNames.push_back(file);
        AnswerOptions(true, &shown);
        shell.Type("DXFOUT");
        const std::string text = Read(file);
        // Group codes are padded to three characters and each code and value ends in CR LF. The
        // match covers the entity type, its handle 1001 (code 5) and its layer e (code 8).
        QVERIFY(text.find("LINE\r\n  5\r\n1001\r\n  8\r\ne\r\n") != std::string::npos);
        // The closing EOF group shows that the file was written through to its end.
        QVERIFY(text.ends_with("ENDSEC\r\n  0\r\nEOF\r\n"));

        // "Отвори с AutoCAD": the written file imported into the program.
        quarnel::testing::CadRecord record;
        quarnel::CadConnect = [&record](const std::string&) {
            return std::make_unique<quarnel::testing::RecordingCad>(record);
        };
        quarnel::testing::RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scoped(sink);
        // The earlier name was used up by the previous export, so the same path is queued again.
        shell.prompter.fileNames.push_back(file);
        AnswerOptions(true, &shown, true);
        shell.Type("DXFOUT");
        QVERIFY(sink.Listed("Отваря се AutoCAD. Моля изчакайте..."));
        // The import is the second recorded call; at() throws if fewer than two were made.
        QCOMPARE(record.calls.at(1), "Import " + file + " at 0,0,0 scale 1");
        quarnel::CadConnect = nullptr;
    }

    void acadAndZwcadDrawTheModelIntoTheirProgram() {
        quarnel::testing::ShellFixture shell;
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        document.Frame->SetJoint(0, 0, 0);
        document.Frame->SetJoint(0, 4, 0);
        document.Frame->SetElement(0, 1, 2, 3, 1, 1, 0, 0);
        quarnel::testing::RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scoped(sink);
        std::vector<std::string> programs;
        quarnel::testing::CadRecord record;
        // Both commands receive a recorder over the same record, so its polylines gather from both
        // connections, while `programs` keeps the names in the order asked for.
        quarnel::CadConnect = [&](const std::string& name) {
            programs.push_back(name);
            return std::make_unique<quarnel::testing::RecordingCad>(record);
        };
        shell.Type("ACAD");
        shell.Type("ZWCAD");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(programs, (std::vector<std::string>{"AutoCAD", "ZWCAD"}));
        QVERIFY(!record.polylines.empty());
        // Without a program for the drawing.
        quarnel::CadConnect = nullptr;
        shell.Type("ACAD");
        QVERIFY(sink.Listed("AutoCAD не може да бъде намерен."));
    }

    // A grillage just meshed shows its plate areas (element labels 6), with
    // which SelectAll takes the areas: the file still holds every element,
    // read back by an independent DXF reader (ezdxf).
    void aMeshedPlateIsWrittenWithEveryElement() {
        quarnel::testing::ShellFixture shell{Export()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        shell.NewDocumentWithPlate(2, 1);
        // Answers the cell size MESH asks for: a plate of 2 by 1 gives 2 / 0.5 = 4 by 1 / 0.5 = 2
        // cells.
        shell.prompter.inputs = {"0.5"};
        document.Command("MESH");
        clsFrame& frame = *document.Frame;
        // 4 x 2 cells: 4 · 3 edges along X and 5 · 2 along Y.
        QCOMPARE(frame.ElementCount(), 22);
        // Confirms the starting state this test depends on, before the export runs.
        QCOMPARE(int(frame.ElementLabels), 6);
        frame.SetJob(2);
        document.SetMenus(3, false);
        document.FileName = "/w/plate.dsk";

        QTemporaryDir folder;
        const std::string file = folder.filePath("plate.dxf").toStdString();
        shell.prompter.fileNames.push_back(file);
        bool shown = false;
        AnswerOptions(true, &shown);
        shell.Type("DXFOUT");
        QVERIFY(shown);

        const std::string script = folder.filePath("lines.py").toStdString();
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before Python starts.
        std::ofstream(script) << R"(import sys, ezdxf
msp = ezdxf.readfile(sys.argv[1]).modelspace()
for e in msp.query("LINE"):
    ends = (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)
    print(e.dxf.layer, "%.3f %.3f %.3f %.3f" % tuple(round(v, 3) + 0.0 for v in ends))
)";
        const std::string output = folder.filePath("lines.txt").toStdString();
        const std::string command = "/usr/bin/python3 " + script + " " + file + " > " + output;
        // An uncaught Python error, such as a file ezdxf cannot read, gives a nonzero status and
        // fails here.
        QCOMPARE(std::system(command.c_str()), 0);
        // A multiset ignores the order of the lines but counts repeats, so an element written
        // twice is noticed.
        std::multiset<std::string> read;
        std::istringstream lines(Read(output));
        for (std::string line; std::getline(lines, line);)
            read.insert(line);
        // To the millimetre, -0 as 0.
        const auto mm = [](float v) { return std::round(v * 1000.0) / 1000.0 + 0.0; };
        std::multiset<std::string> elements;
        // Elements and joints are numbered from 1, so the count itself is the last valid index.
        for (std::int32_t i = 1; i <= frame.ElementCount(); ++i) {
            const ElementRecord& e = frame.ElementTable[i];
            const JointRecord &a = frame.JointTable[e.End1], &b = frame.JointTable[e.End2];
            char line[96];
            // The text must match the script's output exactly: the layer e, then End1 as the start
            // and End2 as the end. A line written the other way round would differ.
            std::snprintf(line, sizeof line, "e %.3f %.3f %.3f %.3f", mm(a.X), mm(a.Y), mm(b.X),
                          mm(b.Y));
            elements.insert(line);
        }
        QCOMPARE(read.size(), elements.size());
        QCOMPARE(read, elements);
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DxfExportTest)
#include "tst_DxfExport.moc"
