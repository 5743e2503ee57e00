// Fixture models drawn as a user sees them: a portal frame with rigid zones,
// supports, every load type, element and joint labels; a grillage with plate
// areas, beams and area loads; the portal's deformed shape with its
// displacement values; its moment diagram with the values. With
// QUARNEL_FRAME_SCREENSHOT set to a file name ending in ".png" the pictures
// are saved beside it ("-frame.png", "-grillage.png", "-deformed.png",
// "-moment.png"); frame_screenshot.sh runs it under Xvfb. The probes hold on
// every platform.
#include "files/DeformedShape.h"
#include "files/ResultDiagrams.h"
#include "FrameDrawingFixture.h"

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

void Save(const FrameDrawingFixture& fx, const char* suffix) {
    const QString file = qEnvironmentVariable("QUARNEL_FRAME_SCREENSHOT");
    if (file.isEmpty()) return;
    QVERIFY(fx.view.view->grab().toImage().save(QString(file).replace(".png", suffix), "PNG"));
}

} // namespace

class FrameScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void portalFrameWithLoads() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            f.JointTable[4].Support = 7;
            AddLoad(f.JLoadTable, f.JointTable[2].JLoads, 1, 15);
            AddLoad(f.JLoadTable, f.JointTable[3].JLoads, 3, -8);
            AddLoad(f.CLoadTable, f.ElementTable[2].PointLoads, 2, 20, 0, 2);
            AddLoad(f.DLoadTable, f.ElementTable[2].DistLoads, 2, 10, 10);
            AddLoad(f.DLoadTable, f.ElementTable[1].DistLoads, 1, 4, 2, 0.5f, 2);
            AddLoad(f.TLoadTable, f.ElementTable[3].TempLoads, 0, 20, -5);
            f.VisibleCase = 1;
        });
        fx.frame->ElementLabels = 1;
        fx.frame->SelJoints = {0, 3};
        fx.frame->UnselJoints = {0, 1, 2, 4};
        fx.view.view->ZoomWindow(-1.5f, -1, 5.5f, 4.5f, true);
        fx.Render();
        QCOMPARE(fx.At(0, 3), Green); // a free joint's point over its elements
        QCOMPARE(fx.At(4, 3), Red);   // the selected joint
        Save(fx, "-frame.png");
    }

    void grillageWithPlates() {
        FrameDrawingFixture fx(2, [](clsFrame& f) {
            BuildPlate(f, SingleList{0, 12.5f});
            f.SetBeamsCount(1);
            f.AddBeam(1, 0.3f, 0.6f, 0, view::Rgb(80, 160, 255));
            f.BeamTable[1].Elements = {0, 1, 3};
            f.JointTable[1].Support = 3;
            f.JointTable[2].Support = 7;
            AddLoad(f.DLoadTable, f.ElementTable[2].DistLoads, 3, -6, -6);
            AddLoad(f.DLoadTable, f.ElementTable[4].DistLoads, 3, -2, -8);
            AddLoad(f.JLoadTable, f.JointTable[3].JLoads, 3, -30);
            f.VisibleCase = 1;
        });
        fx.frame->ElementLabels = 6;
        fx.frame->LoadPlateOn = true;
        fx.view.view->ZoomWindow(-1.5f, -1, 5.5f, 4.5f, true);
        fx.Render();
        QCOMPARE(fx.At(1, 1), view::Rgb(150, 150, 150));
        Save(fx, "-grillage.png");
    }

    void deformedShapeWithValues() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddPortalResults(f);
        });
        clsFrame& f = *fx.frame;
        f.ShowDisplacement = 4;
        f.DisplayMode = 1;
        f.MaxOrdinate = 0.4f;
        files::DeformedShape(f);
        fx.view.view->ZoomWindow(-1.5f, -1, 5.5f, 4.5f, true);
        fx.Render();
        QVERIFY(fx.Count(0, 0, 8, White) > 10); // the support under its deformed column
        Save(fx, "-deformed.png");
    }

    void momentDiagramWithValues() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddPortalResults(f);
            // The columns carry the beam's end moments (tension outside)
            // down to their fixed bases (half of it, tension inside).
            f.ElementTable[1].EndM[1] = {3.75f, -7.5f};
            f.ElementTable[1].EndQ[1] = {-3.75f, -3.75f};
            f.ElementTable[3].EndM[1] = {-7.5f, 3.75f};
            f.ElementTable[3].EndQ[1] = {3.75f, 3.75f};
        });
        clsFrame& f = *fx.frame;
        f.ElementLabels = 1;
        files::Diagrams(f, 1);
        f.DisplayMode = 3;
        f.DiagramValues = true;
        files::DiagramPoints(f);
        fx.view.view->ZoomWindow(-1.5f, -1, 5.5f, 4.5f, true);
        fx.Render();
        QCOMPARE(fx.At(2, 3), Yellow);
        Save(fx, "-moment.png");
    }
};

QTEST_MAIN(FrameScreenshotTest)
#include "frame_screenshot_test.moc"
