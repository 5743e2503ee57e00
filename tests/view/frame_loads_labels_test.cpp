// Loads, reactions and element labels drawn on the model, by pixel probes,
// and the label texts of every working stage.
#include "FrameDrawingFixture.h"
#include "view/ElementLabel.h"
#include "support/TestPaths.h"

#include "view/PixelCanvas.h"

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

// How many pixels of the box differ between two pictures of the same view.
int Differing(const QImage& a, const QImage& b, const LabelBox& box) {
    int n = 0;
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x)
            if (a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

} // namespace

class FrameLoadsLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void valuesOfTheElementsMeetingAtAJointKeepClear() {
        // The column's top and the first end of the beam's flexible part
        // (past its rigid zone of 0.5) at joint 2, each with a moment: at the
        // whole model's zoom the two values are asked for a few pixels apart.
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddLoad(f.CLoadTable, f.ElementTable[1].PointLoads, 3, 493.197f, 0, 3);
            AddLoad(f.CLoadTable, f.ElementTable[2].PointLoads, 3, 28.762f, 0, 0);
            f.VisibleCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.view.view->ZoomWindow(-20, -15, 40, 30, true);
        fx.frame->LoadLabels = false;
        fx.Render();
        const QImage shapes = fx.view.view->Buffer().copy();
        QVERIFY(fx.view.view->LabelBoxes().empty());
        fx.frame->LoadLabels = true;
        fx.Render();
        const std::vector<LabelBox> boxes = fx.view.view->LabelBoxes();
        QCOMPARE(boxes.size(), std::size_t(2));
        QVERIFY(!boxes[0].Meets(boxes[1]));
        // The beam's value, asked for over the column's, went one line up.
        QCOMPARE(boxes[1].top, boxes[0].top - boxes[0].height);
        QVERIFY(std::abs(boxes[1].left - boxes[0].left) < boxes[1].width);
        // Each box holds its value's pixels.
        for (const LabelBox& box : boxes)
            QVERIFY(Differing(shapes, fx.view.view->Buffer(), box) > 20);
        // Drawn again outside a regeneration (as after a pick), the beam's
        // value goes where the last regeneration put it, not where it was
        // asked for.
        const QImage whole = fx.view.view->Buffer().copy();
        fx.frame->ElementTable[1].PointLoads.resize(1);
        fx.drawing->DrawElementLoads();
        QVERIFY(Differing(whole, fx.view.view->Buffer(), boxes[1]) > 0);
        QCOMPARE(Differing(whole, fx.view.view->Buffer(), boxes[1].Moved(boxes[1].height)), 0);
    }

    void aShapeOfALaterLayerLeavesTheValuesReadable() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddLoad(f.JLoadTable, f.JointTable[2].JLoads, 2, 10);
            f.VisibleCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.Render();
        const LabelBox value = fx.view.view->LabelBoxes().at(0);
        // A drawable bound after the model (a drawing layer added to the
        // document) fills a circle over the whole value.
        const WorldPoint centre = PixelCanvas(*fx.view.view).World(
            {value.left + value.width / 2.0, value.top + value.height / 2.0});
        const float radius = static_cast<float>(value.width) / 100; // 100 pixels a unit
        const ViewConnection layer = fx.view.view->Events().Redraw.Subscribe([&] {
            fx.view.view->DrawCircle(centre.x, centre.y, radius, {Magenta},
                                     {Magenta, BrushStyle::Solid, Hatch::Horizontal});
        });
        fx.frame->LoadLabels = false;
        fx.Render();
        const QImage covered = fx.view.view->Buffer().copy();
        QCOMPARE(fx.At(centre.x, centre.y), Magenta);
        fx.frame->LoadLabels = true;
        fx.Render();
        QVERIFY(Differing(covered, fx.view.view->Buffer(), value) > 20);
        QCOMPARE(fx.At(centre.x + radius * 0.9f, centre.y), Magenta);
    }

    void jointLoadArrowsByCaseAndDirection() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddLoad(f.JLoadTable, f.JointTable[2].JLoads, 2, 10); // Fy positive: downwards
            f.VisibleCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.Render();
        // The arrow of a downward load stands above the joint (3 x 20 pixels
        // at scale 1), pointing at it, and its value is written.
        QCOMPARE(fx.At(0, 3, 0, -45), Cyan);
        QCOMPARE(fx.At(0, 3, 0, -58), Cyan);
        QVERIFY(fx.At(0, 3, 0, 10) != Cyan);
        QVERIFY(fx.Count(0, 3, 20, Cyan, 25, -68) > 10);
        fx.frame->LoadLabels = false;
        fx.Render();
        QCOMPARE(fx.Count(0, 3, 20, Cyan, 25, -68), 0);
        QCOMPARE(fx.At(0, 3, 0, -45), Cyan);
        // Not of the visible case, or its direction switched off: nothing.
        fx.frame->VisibleCase = 0;
        fx.Render();
        QCOMPARE(fx.At(0, 3, 0, -45), Black);
        fx.frame->VisibleCase = 1;
        fx.frame->LoadYOn = false;
        fx.Render();
        QCOMPARE(fx.At(0, 3, 0, -45), Black);
        fx.frame->LoadYOn = true;
        fx.frame->Locked = true;
        fx.Render();
        QCOMPARE(fx.At(0, 3, 0, -45), view::Rgb(0, 128, 128));
    }

    void spanLoadsOnTheFlexiblePart() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            ElementRecord& beam = f.ElementTable[2];
            AddLoad(f.CLoadTable, beam.PointLoads, 2, 10, 0, 2); // down, 2 m past the zone
            f.VisibleCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.frame->LoadDistributedOn = false;
        fx.Render();
        QCOMPARE(fx.frame->ElementTable[2].Length, 3.0f);
        QCOMPARE(fx.At(2.5f, 3, 0, -45), Cyan);
        QCOMPARE(fx.At(2, 3, 0, -45), Black);
        fx.frame->LoadPointOn = false;
        fx.Render();
        QCOMPARE(fx.At(2.5f, 3, 0, -45), Black);
    }

    void distributedLoadsOfOneStretchMerged() {
        // One downward load of 5: the largest value, arrows 2 x 20 pixels
        // long. Two loads of 5 on the same stretch draw as one of 10: twice
        // as long.
        auto arrowTip = [](int loads) {
            FrameDrawingFixture fx(1, [loads](clsFrame& f) {
                BuildPortal(f);
                for (int k = 0; k < loads; ++k)
                    AddLoad(f.DLoadTable, f.ElementTable[2].DistLoads, 2, 5, 5);
                f.VisibleCase = 1;
            });
            fx.frame->JointLabels = 0;
            fx.Render();
            return std::pair(fx.At(0.5f, 3, 0, -30), fx.At(0.5f, 3, 0, -70));
        };
        QCOMPARE(arrowTip(1), std::pair(Cyan, Black));
        QCOMPARE(arrowTip(2), std::pair(Cyan, Cyan));
    }

    void reactionsAboveTheThreshold() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            ReactionRecord r;
            r.Joint = 1;
            r.Values.push_back({0.0009f, -25, 0}); // upward: against a load's Fy
            f.Reactions = {ReactionRecord{}, r};
            f.PostCases = {PostCaseRecord{}, PostCaseRecord{"1", 0, 0}};
            f.VisiblePostCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.frame->DisplayMode = 2;
        fx.Render();
        // An upward reaction: the arrow below the support; no horizontal one.
        QCOMPARE(fx.At(0, 0, 0, 45), Cyan);
        QCOMPARE(fx.At(0, 0, -45, 0), Black);
        fx.frame->DisplayMode = 0;
        fx.Render();
        QCOMPARE(fx.At(0, 0, 0, 45), Black);
    }

    void noReactionsOfABuildingFrameCombination() {
        FrameDrawingFixture fx(3, [](clsFrame& f) {
            BuildPortal(f);
            ReactionRecord r;
            r.Joint = 1;
            r.Values.push_back({0, 25, 0});
            f.Reactions = {ReactionRecord{}, r};
            f.PostCases = {PostCaseRecord{}, PostCaseRecord{"Комбинация 1", 1, 1}};
            f.VisiblePostCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.frame->DisplayMode = 2;
        fx.Render();
        QCOMPARE(fx.At(0, 0, 0, 45), Black);
        QVERIFY(fx.view.messages.Has("Не се поддържат опорни реакции от комбинации за ВНК."));
    }

    void temperatureAndAreaLoadValues() {
        FrameDrawingFixture fx(2, [](clsFrame& f) {
            BuildPlate(f, SingleList{0, 7.5f});
            AddLoad(f.TLoadTable, f.ElementTable[2].TempLoads, 0, 10, -10);
            f.VisibleCase = 1;
        });
        fx.frame->JointLabels = 0;
        fx.frame->LoadPlateOn = true;
        fx.Render();
        QVERIFY(fx.Count(2, 1.5f, 25, Cyan) > 10); // "7.500" at the centre
        QVERIFY(fx.Count(4, 1.5f, 40, Cyan) > 10); // "10.000/-10.000" along the edge
        fx.frame->LoadPlateOn = false;
        fx.frame->LoadHeatOn = false;
        fx.Render();
        QCOMPARE(fx.Count(2, 1.5f, 25, Cyan), 0);
        QCOMPARE(fx.Count(4, 1.5f, 40, Cyan), 0);
    }

    void elementLabelOnItsBox() {
        FrameDrawingFixture fx(1, BuildPortal);
        fx.frame->JointLabels = 0;
        // The beam's pixels around 3/7 of its length (its zones moving the
        // point by a 14th of their difference).
        const float x = 4.0f * 3 / 7 + (3 * -0.5f + 4 * 0.5f) / 7;
        auto dark = [&] {
            int n = 0;
            for (int dx = -4; dx <= 4; ++dx)
                n += fx.At(x, 3, dx, 0) == Black;
            return n;
        };
        fx.Render();
        QCOMPARE(dark(), 0);
        fx.frame->ElementLabels = 1;
        fx.Render();
        QVERIFY(dark() > 0);
        QVERIFY(fx.Count(x, 3, 6, Yellow) > 0);
    }

    void labelTextsOfEveryStage_data() {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("secType");
        QTest::addColumn<QString>("text"); // "-" for no label in the stage
        QTest::newRow("model number") << 0 << 1 << 0 << "2";
        QTest::newRow("model release") << 0 << 2 << 0 << "3";
        QTest::newRow("model material") << 1 << 3 << 0 << "1";
        QTest::newRow("model RC section") << 0 << 4 << 0 << "2R";
        QTest::newRow("model arbitrary section") << 0 << 4 << 2 << "2G";
        QTest::newRow("model code 0") << 0 << 0 << 0 << "-";
        QTest::newRow("model code 5") << 0 << 5 << 0 << "-";
        QTest::newRow("RC concrete") << 2 << 2 << 0 << "C20/25";
        QTest::newRow("RC symmetric") << 2 << 7 << 0 << "S";
        QTest::newRow("RC bottom cover") << 2 << 5 << 0 << "0.040";
        QTest::newRow("RC top cover") << 2 << 6 << 0 << "0.050";
        QTest::newRow("RC gamma b") << 2 << 10 << 0 << "0.85";
        QTest::newRow("RC gamma sc") << 2 << 13 << 0 << "1.10";
        QTest::newRow("RC library section") << 2 << 2 << 1 << "";
        QTest::newRow("RC code 16") << 2 << 16 << 0 << "-";
        QTest::newRow("steel code 0") << 3 << 0 << 2 << "-";
        QTest::newRow("steel RC section") << 3 << 1 << 0 << "";
        QTest::newRow("steel buckling") << 3 << 5 << 2 << "L 6.00;Ly 3.00;Lz 6.00;р";
        QTest::newRow("steel bending") << 3 << 6 << 2 << "Lb 1.50;г.п;разпр;р/0.25";
        QTest::newRow("steel holes") << 3 << 7 << 2 << "w 2d22-70 f 4d18.5-60";
        QTest::newRow("steel gamma") << 3 << 4 << 2 << "0.90";
    }
    void labelTextsOfEveryStage() {
        QFETCH(int, job);
        QFETCH(int, code);
        QFETCH(int, secType);
        QFETCH(QString, text);
        clsFrame::SymbolFolder = quarnel::testing::ProgramDir();
        clsFrame f;
        f.SetStructureType(1);
        BuildPortal(f);
        DesignMaterialRecord grade;
        grade.Name = "C20/25";
        f.ConcreteTypes.push_back(grade);
        ElementRecord& e = f.ElementTable[2];
        e.Material = 1;
        e.SecType = static_cast<uint8_t>(secType);
        e.Section = 2;
        e.Concrete = 1;
        e.Symmetry = 1;
        e.A1 = 0.04f;
        e.a2 = 0.05f;
        e.L = 6;
        e.LeffY = 3;
        e.LeffZ = 6;
        e.RibCol = 1;
        e.LeffB = 1.5f;
        e.LoadPos = 2;
        e.LoadType = 3;
        e.RibBeam = 0.25f;
        e.Holes[0] = {2, 22, 70};
        e.Holes[2] = {4, 18.5f, 60};
        e.GAMA = {{}, {1, 1, 1, 1, 1}, {0.9f, 0.85f, 0.8f, 1.2f, 1.1f}};
        f.VisibleCombo = 2;
        f.SetJob(job);
        f.ElementLabels = static_cast<uint8_t>(code);
        const std::optional<std::string> label = ElementLabel(f, 2);
        QCOMPARE(label ? QString::fromStdString(*label) : QString("-"), text);
        clsFrame::SymbolFolder.clear();
    }
};

QTEST_MAIN(FrameLoadsLabelsTest)
#include "frame_loads_labels_test.moc"
