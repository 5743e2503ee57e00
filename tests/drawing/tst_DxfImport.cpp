// DXFIN over a real document window: the layers of the file become locked
// drawing layers, "STRUCTURE" lines elements of the model, the other
// entities objects of their layers; malformed files keep what was read, a
// value that is no finite number refuses the file.
#include "drawing/clsLayer.h"
#include "drawing/windows/DxfImport.h"
#include "files/DeckText.h"
#include "model/clsFrame.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include "DxfText.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>

using quarnel::drawing::clsLayer;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
namespace Global = quarnel::Global;

namespace {

using quarnel::drawing::test::Dxf;

ShellServices Import() {
    ShellServices services;
    services.dxfImport = [](frmDocument& document) { quarnel::drawing::ImportDxf(document); };
    return services;
}

// The layers 0, STRUCTURE and Axes (blue); two structure lines from (0, 0)
// to (5, 0) and on to (5, 3); on Axes a point, a closed square (70 = 1), a
// polyline with 70 = 129 (closed, linetype generation), a text at 90° in
// Windows-1251 ("РС"); a circle on the layer "Ghost", which the table lacks.
const std::string kFile =
    Dxf({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "0"},
         {62, "7"}, {0, "LAYER"}, {2, "STRUCTURE"}, {62, "1"}, {0, "LAYER"}, {2, "Axes"},
         {62, "5"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"},
         {0, "LINE"}, {8, "STRUCTURE"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "0"},
         {0, "LINE"}, {8, "structure"}, {10, "5"}, {20, "0"}, {11, "5"}, {21, "3"},
         {0, "POINT"}, {8, "Axes"}, {10, "1000"}, {20, "2000"},
         {0, "LWPOLYLINE"}, {8, "Axes"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "2"}, {20, "0"},
         {10, "2"}, {20, "2"}, {10, "0"}, {20, "2"},
         {0, "LWPOLYLINE"}, {8, "AXES"}, {70, "129"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"},
         {10, "2"}, {20, "0"},
         {0, "TEXT"}, {8, "Axes"}, {10, "1000"}, {20, "0"}, {1, "\xD0\xD1"}, {50, "90"},
         {0, "CIRCLE"}, {8, "Ghost"}, {10, "0"}, {20, "0"}, {40, "500"},
         {0, "ENDSEC"}, {0, "EOF"}});

// The drawing layers as the document file writes them, with the model's
// element count.
std::string Layers(const frmDocument& document) {
    quarnel::files::DeckWriter out;
    out.Line("elements " + std::to_string(document.Frame->ElementCount()));
    for (const auto& layer : document.Layers)
        layer->Save(out);
    return out.Bytes();
}

clsLayer* Named(frmDocument& document, const std::string& name) {
    for (const auto& layer : document.Layers)
        if (layer->Name == name) return dynamic_cast<clsLayer*>(layer.get());
    return nullptr;
}

} // namespace

class DxfImportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aDrawingBecomesLockedLayersAndElements() {
        quarnel::testing::ShellFixture shell{Import()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        clsLayer* current = dynamic_cast<clsLayer*>(document.Layer);
        QVERIFY(current != nullptr);
        // A layer "axes" is there already with a circle of its own.
        std::unique_ptr<quarnel::shell::DrawingLayer> axes =
            shell.main->Services().newDrawingLayer();
        axes->Name = "axes";
        dynamic_cast<clsLayer&>(*axes).Circles.Add("", 9, 9, 1, false);
        document.Layers.push_back(std::move(axes));
        const std::size_t before = document.Layers.size();

        QTemporaryDir folder;
        const std::string path = folder.filePath("plan.dxf").toStdString();
        std::ofstream(path, std::ios::binary) << kFile;
        shell.prompter.fileNames.push_back(path);
        shell.prompter.inputs.push_back("0.001");
        shell.prompter.answers.push_back(quarnel::platform::Prompter::Answer::No);
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        shell.Type("DXFIN");

        QVERIFY(sink.Listed("DXF файл прочетен!"));
        QCOMPARE(shell.prompter.dialogs.back().title, std::string("Open DXF"));
        // Two elements sharing the joint at (0.005, 0).
        clsFrame& frame = *document.Frame;
        QCOMPARE(frame.ElementCount(), 2);
        QCOMPARE(Rows(frame.JointTable), 3);
        QCOMPARE(frame.ElementTable[1].End2, frame.ElementTable[2].End1);
        QVERIFY(std::abs(frame.JointTable[frame.ElementTable[1].End2].X - 0.005f) < 1e-7f);
        // The layers 0 and Ghost are new; Axes is the one that was there,
        // whatever the letter case. No layer STRUCTURE.
        QCOMPARE(document.Layers.size(), before + 2);
        QVERIFY(Named(document, "STRUCTURE") == nullptr);
        clsLayer* axesLayer = Named(document, "axes");
        QVERIFY(axesLayer != nullptr);
        QVERIFY(axesLayer->Locked());
        QCOMPARE(axesLayer->Color(), quarnel::view::Rgb(0, 0, 255));
        QCOMPARE(int(axesLayer->FillStyle()), 1);
        QCOMPARE(axesLayer->Circles.Count(), 1); // its own circle stays
        // Both polylines closed (bit 1), the text unchanged at 90°.
        QCOMPARE(axesLayer->Polygons.Count(), 2);
        QCOMPARE(axesLayer->Polylines.Count(), 0);
        QCOMPARE(axesLayer->Polygons.Unselected()[1].Vertices.size(), std::size_t(4));
        QCOMPARE(axesLayer->Texts.Count(), 1);
        QCOMPARE(axesLayer->Texts.Unselected().back().Text, std::string("РС"));
        QCOMPARE(axesLayer->Texts.Unselected().back().R, 90.0f);
        QVERIFY(std::abs(axesLayer->Texts.Unselected().back().X - 1.0f) < 1e-6f);
        // The point went to the current drawing layer.
        QCOMPARE(current->Points.Count(), 1);
        clsLayer* ghost = Named(document, "Ghost");
        QVERIFY(ghost != nullptr);
        QVERIFY(ghost->Locked());
        QCOMPARE(ghost->Color(), quarnel::view::Rgb(128, 128, 128));
        QCOMPARE(ghost->Circles.Count(), 1);
        QVERIFY(std::abs(ghost->Circles.Unselected().back().R - 0.5f) < 1e-6f);
        // A layer the drawing made answers to the document like the others:
        // once unlocked, its own undo copy marks the document changed.
        document.SetSaved(true);
        ghost->SetLocked(false);
        ghost->BackUp();
        QVERIFY(!document.Saved());
        QVERIFY(document.UndoAvailable());
    }

    void aFileCutShortKeepsWhatWasRead() {
        quarnel::testing::ShellFixture shell{Import()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        QTemporaryDir folder;
        const std::string path = folder.filePath("cut.dxf").toStdString();
        std::ofstream(path, std::ios::binary) << kFile.substr(0, kFile.find("POINT"));
        shell.prompter.inputs.push_back("");
        shell.prompter.answers.push_back(quarnel::platform::Prompter::Answer::No);
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        quarnel::drawing::DxfIn(document, path);
        QVERIFY(sink.Listed("Грешка при четене на DXF файл '" + path + "'."));
        QVERIFY(!sink.Listed("DXF файл прочетен!"));
        // The scale 1 (an empty answer): the two elements, 5 long.
        QCOMPARE(document.Frame->ElementCount(), 2);
        QCOMPARE(document.Frame->JointTable[1].X, 0.0f);
        QCOMPARE(document.Frame->JointTable[2].X, 5.0f);
    }

    // A number value that is no finite number refuses the file with its
    // line: nothing of it is added, the model and the layers stay, and the
    // document saves as before.
    void aValueThatIsNoFiniteNumberTakesNothing_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("nan") << "nan" << "13: Невалидно число \"nan\"";
        QTest::newRow("inf") << "inf" << "13: Невалидно число \"inf\"";
        QTest::newRow("-inf") << "-inf" << "13: Невалидно число \"-inf\"";
        QTest::newRow("1e999") << "1e999" << "6: Число извън обхвата \"1e999\"";
        QTest::newRow("empty") << "" << "13: Невалидно число \"\"";
    }
    void aValueThatIsNoFiniteNumberTakesNothing() {
        QFETCH(QString, value);
        QFETCH(QString, error);
        quarnel::testing::ShellFixture shell{Import()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        const std::size_t layers = document.Layers.size();
        // The circle's radius, the last number of the file, damaged.
        std::string file = kFile;
        const std::string radius = " 40\r\n500\r\n";
        const std::size_t at = file.find(radius);
        QVERIFY(at != std::string::npos);
        file.replace(at, radius.size(), " 40\r\n" + value.toStdString() + "\r\n");
        const long line = 1 + std::count(file.begin(), file.begin() + at, '\n') + 1;
        QTemporaryDir folder;
        const std::string path = folder.filePath("damaged.dxf").toStdString();
        std::ofstream(path, std::ios::binary) << file;
        shell.prompter.inputs.push_back("1");
        shell.prompter.answers.push_back(quarnel::platform::Prompter::Answer::No);
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        quarnel::drawing::DxfIn(document, path);
        QVERIFY(sink.Listed(error.toStdString() + " - ред " + std::to_string(line) +
                            ".Грешка при четене на DXF файл '" + path + "'."));
        QVERIFY(!sink.Listed("DXF файл прочетен!"));
        QCOMPARE(document.Frame->ElementCount(), 0);
        QCOMPARE(document.Layers.size(), layers);
        // The document saves.
        const std::string saved = folder.filePath("plan.dra").toStdString();
        shell.prompter.fileNames = {saved};
        document.Command("SAVEAS");
        QVERIFY(sink.Listed("Файл '" + saved + "' записан."));
        QVERIFY(document.Saved());
    }

    // A coordinate that the scale takes beyond single precision: refused.
    void aScaleTakingAValueOutOfRangeTakesNothing() {
        quarnel::testing::ShellFixture shell{Import()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        QTemporaryDir folder;
        const std::string path = folder.filePath("plan.dxf").toStdString();
        std::ofstream(path, std::ios::binary) << kFile;
        shell.prompter.inputs.push_back("1e36");
        shell.prompter.answers.push_back(quarnel::platform::Prompter::Answer::No);
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        quarnel::drawing::DxfIn(document, path);
        QVERIFY(sink.Listed("Грешка при четене на DXF файл '" + path + "'."));
        QCOMPARE(document.Frame->ElementCount(), 0);
    }

    // UNDO of DXFIN takes back all it did: the model's lines, the objects
    // added to a layer of the document and the colours and lock the import
    // gave it, and the layers it made; REDO gives them all again.
    void undoTakesBackTheWholeImport() {
        quarnel::testing::ShellFixture shell{Import()};
        frmDocument& document = shell.main->Document();
        shell.main->show();
        document.NewDocument(1);
        std::unique_ptr<quarnel::shell::DrawingLayer> made =
            shell.main->Services().newDrawingLayer();
        made->Name = "axes";
        auto& axes = dynamic_cast<clsLayer&>(document.AddLayer(std::move(made), false));
        axes.Circles.Add("", 9, 9, 1, false);
        // A layer locked by hand before the import takes its objects too.
        document.Layers[0]->SetLocked(true);
        const std::size_t layers = document.Layers.size();
        const std::string before = Layers(document);
        QTemporaryDir folder;
        const std::string path = folder.filePath("axes.dxf").toStdString();
        std::ofstream(path, std::ios::binary) << kFile;
        shell.prompter.inputs.push_back("0.001");
        shell.prompter.answers.push_back(quarnel::platform::Prompter::Answer::No);
        quarnel::drawing::DxfIn(document, path);
        QVERIFY(axes.Locked());
        QVERIFY(document.Layers.size() > layers);
        const std::string after = Layers(document);

        document.Command("UNDO");
        QCOMPARE(document.Layers.size(), layers);
        QVERIFY(!axes.Locked());
        QVERIFY(document.Layers[0]->Locked());
        QCOMPARE(Layers(document), before);
        document.Command("REDO");
        QCOMPARE(Layers(document), after);
        QVERIFY(Named(document, "Ghost") != nullptr);
        document.Command("UNDO");
        QCOMPARE(Layers(document), before);
        // A new edit: the layers the import made are gone for good.
        document.BackUp(ekEverything);
        QVERIFY(!document.RedoAvailable());
        QCOMPARE(document.Layers.size(), layers);
    }
};

QTEST_MAIN(DxfImportTest)
#include "tst_DxfImport.moc"
