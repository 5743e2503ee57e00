// Polygons and polylines of a layer in a real view, by clicks, windows and
// pointer moves at the pixels of world points: the view of ViewTestSupport.h
// shows x -1 .. 7, y -1 .. 5 at 100 pixels per unit, so the pick and snap
// tolerance of six pixels is 0.06.
//   The square polygon (1, 1), (3, 1), (3, 3), (1, 3) and the polyline
//   (4, 1), (6, 1), (6, 3).
#include "PolyFixtures.h"
#include "ViewProbe.h"

#include "drawing/windows/LayerView.h"
#include "view/FrameDrawingFixture.h"
#include "view/ViewTestSupport.h"

using namespace quarnel;
using namespace quarnel::drawing;

namespace {

using testing::Probe;

constexpr view::Colour Red = view::Rgb(255, 0, 0);

struct PolyScene {
    PolyScene() {
        fx.view->SetBackColor(view::Rgb(0, 0, 0));
        testing::AddObject(layer.Polygons, {{1, 1}, {3, 1}, {3, 3}, {1, 3}});
        testing::AddObject(layer.Polylines, {{4, 1}, {6, 1}, {6, 3}});
        layer.SetColor(view::Rgb(255, 255, 255));
        layer.SetFillStyle(1);
        for (clsPoly* poly : {&layer.Polygons, &layer.Polylines})
            poly->Selected.Subscribe([this] { ++selections; });
        layer.Changed.Subscribe([this] { ++changes; });
        binding = std::make_unique<LayerView>(*fx.view, layer);
        fx.view->Change();
        fx.view->Regen();
    }
    void Window(float x1, float y1, float x2, float y2) {
        testing::ClickWindow(fx, x1, y1, x2, y2);
    }
    std::int32_t Selected() const { return layer.SelCount(); }

    view::test::ViewFixture fx;
    clsLayer layer;
    std::unique_ptr<LayerView> binding;
    int selections = 0, changes = 0;
};

} // namespace

class PolyViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCablesLabelsAndTheValueAtItsAnchorKeepClear() {
        // A cable along the portal's beam from the first end of its flexible
        // part (0.5, 3), and the horizontal force of its anchor as a load of
        // the beam there: the value "493.197" is asked for over the cable's
        // "P0 = 500.000".
        view::test::FrameDrawingFixture fx(1, [](clsFrame& f) {
            view::test::BuildPortal(f);
            view::test::AddLoad(f.CLoadTable, f.ElementTable[2].PointLoads, 1, -493.197f);
            f.VisibleCase = 1;
        });
        fx.frame->JointLabels = 0;
        clsLayer layer;
        layer.Polylines.Add("", 0.5f, 3);
        layer.Polylines.AddPoint(3.5f, 3);
        layer.Polylines.SelectAll();
        layer.Polylines.SetCables(500, 500, 0.2f, 0.005f);
        layer.Polylines.DeSelectAll();
        layer.SetColor(view::Rgb(255, 255, 255));
        layer.SetDrawQ(true);
        // The layers draw before the model, as the document binds them.
        fx.drawing.reset();
        LayerView binding(*fx.view.view, layer);
        fx.drawing = std::make_unique<view::FrameDrawing>(*fx.frame, *fx.view.view);
        fx.Render();
        const std::vector<view::LabelBox> boxes = fx.view.view->LabelBoxes();
        QCOMPARE(boxes.size(), std::size_t(4));
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].Meets(boxes[j]), qPrintable(QString("%1 %2").arg(i).arg(j)));
    }

    void aVertexPicksNothingAnEdgeMiddlePicksOne() {
        PolyScene s;
        s.fx.view->OSnapOn = true;
        s.fx.view->SetOsnapMode(2, true);
        s.fx.Move(1, 1);
        QCOMPARE(s.fx.view->SnapText(), std::string("Връх 0"));
        QCOMPARE(s.fx.view->IsOverSelected, std::uint8_t(4));
        s.fx.Click(1, 1); // at the ends of both edges' ranges: no hit, a window begins
        QCOMPARE(s.Selected(), 0);
        QCOMPARE(s.fx.view->InputType(), 9);
        s.fx.Key(Qt::Key_Escape);
        s.fx.Click(3.04f, 1); // on the bottom edge's line, beyond its end
        QCOMPARE(s.Selected(), 0);
        s.fx.Key(Qt::Key_Escape);
        s.fx.Click(2, 1.03f); // near the middle of the bottom edge
        QCOMPARE(s.layer.Polygons.SelCount(), 1);
        QCOMPARE(s.selections, 1);
        QCOMPARE(Probe(*s.fx.view, 2, 1), Red);
        QCOMPARE(Probe(*s.fx.view, 5, 1), view::Rgb(255, 255, 255));
    }

    void aPickLeavesWhatLiesUnderTheObject() {
        PolyScene s;
        constexpr view::Colour Green = view::Rgb(0, 255, 0);
        const view::ViewConnection model = s.fx.view->Events().Redraw.Subscribe(
            [&] { s.fx.view->DrawLine(1.5f, 2, 2.5f, 2, {Green}); });
        s.fx.view->Regen();
        s.fx.Click(2, 1);
        QCOMPARE(s.layer.Polygons.SelCount(), 1);
        QCOMPARE(Probe(*s.fx.view, 2, 2), Green);
        QCOMPARE(Probe(*s.fx.view, 2, 3), Red);
    }

    void shiftClicksDeselectOnly() {
        PolyScene s;
        s.fx.Click(6, 2); // the polyline's second edge
        QCOMPARE(s.layer.Polylines.SelCount(), 1);
        s.fx.Click(6, 2, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(s.layer.Polylines.SelCount(), 0);
        s.fx.Click(6, 2, Qt::LeftButton, Qt::ShiftModifier); // now unselected: nothing
        QCOMPARE(s.Selected(), 0);
        QCOMPARE(s.selections, 2);
        s.fx.Key(Qt::Key_Escape);
        // The polyline has no closing edge from (6, 3) back to (4, 1).
        s.fx.Click(5, 2);
        QCOMPARE(s.Selected(), 0);
    }

    void windowsByTheirDirection_data() {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<int>("polygons");
        QTest::addColumn<int>("polylines");
        QTest::newRow("left to right round both")
            << QPointF(0.5, 0.5) << QPointF(6.5, 3.5) << 1 << 1;
        QTest::newRow("left to right over half the square")
            << QPointF(0.5, 0.5) << QPointF(2, 3.5) << 0 << 0;
        QTest::newRow("right to left over half the square")
            << QPointF(2, 3.5) << QPointF(0.5, 0.5) << 1 << 0;
        QTest::newRow("right to left across the polyline's first edge")
            << QPointF(5.5, 1.5) << QPointF(4.5, 0.5) << 0 << 1;
        QTest::newRow("right to left inside the square")
            << QPointF(2.5, 2.5) << QPointF(1.5, 1.5) << 0 << 0;
    }

    void windowsByTheirDirection() {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        PolyScene s;
        s.Window(first.x(), first.y(), second.x(), second.y());
        QTEST(static_cast<int>(s.layer.Polygons.SelCount()), "polygons");
        QTEST(static_cast<int>(s.layer.Polylines.SelCount()), "polylines");
        QCOMPARE(s.selections, static_cast<int>(s.Selected()));
    }

    void anEdgeOnAWindowLineCrossesIt() {
        // The square's left edge lies on the right line x = 1 of a window
        // drawn from right to left; no other edge reaches into it.
        PolyScene s;
        s.layer.Polygons.View_MouseDownWindow(1, 0, 1, 3.5f, 0.5f, 0.5f);
        QCOMPARE(s.layer.Polygons.SelCount(), 1);
        // Drawn from left to right it is not inside.
        s.layer.Polygons.DeSelectAll();
        s.layer.Polygons.View_MouseDownWindow(1, 0, 0.5f, 0.5f, 1, 3.5f);
        QCOMPARE(s.layer.Polygons.SelCount(), 0);
    }

    void snapsDuringALineInput() {
        PolyScene s;
        view::clsView& v = *s.fx.view;
        v.OSnapOn = true;
        const auto only = [&](int mode) {
            for (int m = 1; m <= 8; ++m)
                v.SetOsnapMode(m, m == mode);
        };
        QStringList texts;
        s.fx.Soon([&] {
            only(2);
            s.fx.Move(6.02f, 2.99f);
            texts << QString::fromStdString(v.SnapText());
            QCOMPARE(v.IsOverSelected, std::uint8_t(5));
            only(3);
            s.fx.Move(1.01f, 2.02f); // the square's closing edge
            texts << QString::fromStdString(v.SnapText());
            s.fx.Move(5.01f, 2.01f); // where a closing edge of the polyline would be
            texts << QString::fromStdString(v.SnapText());
            only(4);
            s.fx.Move(3.02f, 1.01f); // where the bottom and right edges meet
            texts << QString::fromStdString(v.SnapText());
            only(0);
            s.fx.Click(2, 0); // the first point
            s.fx.Later([&] {
                only(5);
                s.fx.Move(2.01f, 3.02f); // the foot from (2, 0) on the top edge
                texts << QString::fromStdString(v.SnapText());
                s.fx.Key(Qt::Key_Escape);
            });
        });
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QVERIFY(!v.GetLine(x1, y1, x2, y2, "Линия", 0));
        QCOMPARE(texts, QStringList({"Връх 2", "Среда", "", "Пресичане", "Перпендикуляр"}));
    }

    void aGripMovesOrInsertsAVertexAndOneUndoRestores() {
        for (const bool shift : {false, true}) {
            PolyScene s;
            view::clsView& v = *s.fx.view;
            v.OSnapOn = true;
            v.SetOsnapMode(2, true);
            s.fx.Click(2, 1);
            QCOMPARE(s.layer.Polygons.SelCount(), 1);
            const int changes = s.changes;
            s.fx.Move(3, 3);
            QCOMPARE(v.IsOverSelected, std::uint8_t(4));
            QColor onBand, offBand;
            s.fx.Soon([&] {
                s.fx.Move(3.5f, 3.5f);
                // The band runs from the neighbours (3, 1) and (1, 3) to the
                // pointer, over the window and not into the buffer.
                const QImage shown = v.grab().toImage();
                onBand = shown.pixelColor(s.fx.At(3.25f, 2.25f));
                offBand = shown.pixelColor(s.fx.At(3.25f, 1.75f));
                // Shift held at the drop, until the grip has done its work.
                if (shift) QTest::keyPress(&v, Qt::Key_Shift);
                s.fx.Click(3.5f, 3.5f);
            });
            s.fx.Click(3, 3);
            if (shift) QTest::keyRelease(&v, Qt::Key_Shift);
            const std::vector<Vertex> moved =
                shift ? std::vector<Vertex>{{1, 1}, {3, 1}, {3, 3}, {3.5f, 3.5f}, {1, 3}}
                      : std::vector<Vertex>{{1, 1}, {3, 1}, {3.5f, 3.5f}, {1, 3}};
            QCOMPARE(s.layer.Polygons.SelectedObjects()[1].Vertices, moved);
            QCOMPARE(s.layer.Polygons.SelCount(), 1); // the grip keeps the selection
            QCOMPARE(s.changes, changes + 1);         // one undo copy, the document told
            QCOMPARE(v.InputType(), 0);
            QCOMPARE(onBand, QColor(255, 255, 255));
            QCOMPARE(offBand, QColor(0, 0, 0));
            s.layer.Undo();
            QCOMPARE(s.layer.Polygons.SelectedObjects()[1].Vertices,
                     (std::vector<Vertex>{{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
        }
    }

    void escapeWhileIdleDeselects() {
        PolyScene s;
        s.fx.Click(2, 1);
        s.fx.Click(6, 2);
        QCOMPARE(s.Selected(), 2);
        s.fx.Key(Qt::Key_Escape);
        QCOMPARE(s.Selected(), 0);
        QCOMPARE(Probe(*s.fx.view, 2, 1), view::Rgb(255, 255, 255));
    }

    void drawingPointByPointAndCancel() {
        PolyScene s;
        clsPoly& lines = s.layer.Polylines;
        lines.Add("", 0, 4);
        lines.AddPoint(2, 4, true);
        QCOMPARE(Probe(*s.fx.view, 1, 4), view::Rgb(255, 255, 255));
        lines.Cancel();
        QCOMPARE(Probe(*s.fx.view, 1, 4), view::Rgb(0, 0, 0));
        QCOMPARE(lines.Count(), 1);
        lines.Cancel(); // the polyline of the scene goes too
        lines.Cancel(); // and then nothing is left to go
        QCOMPARE(lines.Count(), 0);
    }
};

QTEST_MAIN(PolyViewTest)
#include "PolyView_test.moc"
