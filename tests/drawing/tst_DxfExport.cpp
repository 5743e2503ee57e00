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

#include <filesystem>
#include <fstream>
#include <sstream>

using quarnel::drawing::frmDXFOut;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

ShellServices Export() {
    ShellServices services;
    services.dxfExport = [](frmDocument& document) { quarnel::drawing::ExportDxf(document); };
    return services;
}

// Closes the options dialog, once it shows, with "Продължи..." or Esc;
// `withCad` ticks "Отвори с AutoCAD" first.
void AnswerOptions(bool proceed, bool* shown, bool withCad = false) {
    QTimer::singleShot(0, [proceed, shown, withCad] {
        auto* dialog = qobject_cast<frmDXFOut*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return AnswerOptions(proceed, shown, withCad);
        *shown = true;
        dialog->AutoCad()->setChecked(withCad);
        if (proceed)
            dialog->OkButton()->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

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
        document.FileName = "/w/beam.dra";
        // Outside the RC design stage the command does nothing.
        bool shown = false;
        shell.Type("DXFOUT");
        QVERIFY(shell.prompter.dialogs.empty());
        frame.SetJob(2);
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
        QVERIFY(text.find("LINE\r\n  5\r\n1001\r\n  8\r\ne\r\n") != std::string::npos);
        QVERIFY(text.ends_with("ENDSEC\r\n  0\r\nEOF\r\n"));

        // "Отвори с AutoCAD": the written file imported into the program.
        quarnel::testing::CadRecord record;
        quarnel::CadConnect = [&record](const std::string&) {
            return std::make_unique<quarnel::testing::RecordingCad>(record);
        };
        quarnel::testing::RecordingMessageSink sink;
        quarnel::Global::ScopedMessageSink scoped(sink);
        shell.prompter.fileNames.push_back(file);
        AnswerOptions(true, &shown, true);
        shell.Type("DXFOUT");
        QVERIFY(sink.Listed("Отваря се AutoCAD. Моля изчакайте..."));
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
        quarnel::CadConnect = [&](const std::string& name) {
            programs.push_back(name);
            return std::make_unique<quarnel::testing::RecordingCad>(record);
        };
        shell.Type("ACAD");
        shell.Type("ZWCAD");
        QCOMPARE(programs, (std::vector<std::string>{"AutoCAD", "ZWCAD"}));
        QVERIFY(!record.polylines.empty());
        // Without a program for the drawing.
        quarnel::CadConnect = nullptr;
        shell.Type("ACAD");
        QVERIFY(sink.Listed("AutoCAD не може да бъде намерен."));
    }
};

QTEST_MAIN(DxfExportTest)
#include "tst_DxfExport.moc"
