// The construction layer in the document window: every document gets its
// own, bound to the window's view, and the document's one-level undo takes
// it back and forth with the model.
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QTemporaryDir>
#include <QTest>

using quarnel::mesher::clsMesher;
using quarnel::testing::ShellFixture;

namespace {

quarnel::shell::ShellServices WithTheLayer(quarnel::platform::Prompter& prompter) {
    quarnel::shell::ShellServices services;
    services.newConstructionLayer = [&prompter] {
        return std::make_unique<quarnel::mesher::clsMesherView>(prompter);
    };
    return services;
}

// A shown main window with a new grillage document.
struct LayerDocument {
    quarnel::testing::ScriptedPrompter layerPrompter;
    ShellFixture shell{WithTheLayer(layerPrompter)};
    quarnel::shell::frmDocument& document = shell.main->Document();

    LayerDocument() {
        shell.main->resize(1000, 700);
        shell.main->show();
        if (!QTest::qWaitForWindowExposed(shell.main.get())) qWarning("main window not exposed");
        document.NewDocument(2);
    }
    clsMesher& Layer() const { return dynamic_cast<clsMesher&>(*document.Mesher); }
};

} // namespace

class MesherDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNewDocumentHasAnEmptyLayerOnItsView() {
        LayerDocument doc;
        clsMesher& layer = doc.Layer();
        QCOMPARE(layer.ElementCount(), 0);
        QCOMPARE(layer.PointCount(), 0);
        const float zoom = doc.document.View().ZoomFactor();
        QVERIFY(std::fabs(layer.PickTolerance() - 6 / zoom) < 1e-6f);
        // The next new document starts with a new, empty layer.
        layer.AddColumn(1, 1, 0, 0);
        doc.document.NewDocument(2);
        QCOMPARE(doc.Layer().ElementCount(), 0);
    }

    void undoAndRedoTakeTheLayerWithTheDocument() {
        LayerDocument doc;
        clsMesher& layer = doc.Layer();
        layer.AddBeam(0, 0, 4, 0, 0, 0);
        doc.document.BackUp(ekSelection);
        layer.SelectAll(true);
        layer.Transform(false, 0, 1, 1, 0, -1, 1); // up by 1 m
        QCOMPARE(layer.Points()[1].Y, 1.f);
        doc.document.Command("UNDO");
        QCOMPARE(layer.Points()[1].Y, 0.f);
        QCOMPARE(layer.SelCount(), 0);
        doc.document.Command("REDO");
        QCOMPARE(layer.Points()[1].Y, 1.f);

        // SELECTALL and DESELECTALL reach the layer too.
        doc.document.Command("DESELECTALL");
        QCOMPARE(layer.SelCount(), 0);
        doc.document.Command("SELECTALL");
        QCOMPARE(layer.SelCount(), 1);
    }

    // A picture binds every object to the view again; the layer's colours
    // are built anew then, and its undo copy is left as the last edit took it.
    void undoAfterAPictureTakesBackTheLayersLastEdit() {
        LayerDocument doc;
        clsMesher& layer = doc.Layer();
        layer.AddBeam(0, 0, 4, 0, 0, 0);
        doc.document.BackUp(ekSelection);
        layer.AddColumn(2, 2, 0, 0);
        QTemporaryDir folder;
        QVERIFY(doc.document.ExportPicture(folder.filePath("plan.bmp").toStdString(), "BITMAP",
                                           200, 100, 1, true));
        QCOMPARE(layer.ElementCount(), 2);
        doc.document.Command("UNDO");
        QCOMPARE(layer.ElementCount(), 1);
        doc.document.Command("REDO");
        QCOMPARE(layer.ElementCount(), 2);
    }
};

QTEST_MAIN(MesherDocumentTest)
#include "clsMesherDocument_test.moc"
