// Points, circles and texts of a layer in a real view, by clicks, windows and
// pointer moves at the pixels of world points: the view of ViewTestSupport.h
// shows x -1 .. 7, y -1 .. 5 at 100 pixels per unit, so the pick and snap
// tolerance of six pixels is 0.06.
//   The circle (2, 2) r 1, the small circle (5, 2) r 0.05 (five pixels), the
//   two points (5, 4) on one another, the text "AB" at (2, 4.5) at 0 degrees.
#include "ViewProbe.h"

#include "drawing/windows/LayerView.h"
#include "view/ViewTestSupport.h"

using namespace quarnel;
using namespace quarnel::drawing;

namespace {

using testing::Probe;

constexpr view::Colour Red = view::Rgb(255, 0, 0);
constexpr view::Colour White = view::Rgb(255, 255, 255);
constexpr view::Colour Black = view::Rgb(0, 0, 0);

struct CircleScene {
    CircleScene() {
        fx.view->SetBackColor(Black);
        layer.Circles.Add("", 2, 2, 1);
        layer.Circles.Add("", 5, 2, 0.05f);
        layer.Points.Add("", 5, 4, 0);
        layer.Points.Add("", 5, 4, 0);
        layer.Texts.Add("AB", 2, 4.5f, 0);
        layer.SetColor(White);
        layer.SetFillStyle(1);
        layer.Changed.Subscribe([this] { ++changes; });
        binding = std::make_unique<LayerView>(*fx.view, layer);
        fx.view->Change();
        fx.view->Regen();
    }
    void Window(float x1, float y1, float x2, float y2) {
        testing::ClickWindow(fx, x1, y1, x2, y2);
    }
    // The selected objects of the three collections.
    QString Selection() const {
        return QString("%1 %2 %3")
            .arg(layer.Circles.SelCount())
            .arg(layer.Points.SelCount())
            .arg(layer.Texts.SelCount());
    }

    view::test::ViewFixture fx;
    clsLayer layer;
    std::unique_ptr<LayerView> binding;
    int changes = 0;
};

} // namespace

class CircleViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCircleDrawnAfterALabelLeavesItReadable() {
        // A layer's weight label of a line, "q = 5.000" above its middle
        // (3, 2), about 70 x 16 pixels, and a circle of the same layer,
        // filled after the lines are drawn, over the whole label.
        view::test::ViewFixture fx;
        fx.view->SetBackColor(Black);
        fx.view->SetFontSize(8);
        clsLayer layer;
        layer.Polylines.Add("", 1, 2);
        layer.Polylines.AddPoint(5, 2);
        layer.Polylines.SelectAll();
        layer.Polylines.Q(5);
        layer.Polylines.DeSelectAll();
        layer.Circles.Add("", 3.35f, 2.08f, 0.6f);
        layer.SetColor(White);
        layer.SetFillColor(view::Rgb(0, 0, 255));
        layer.SetFillStyle(0);
        layer.SetDrawQ(true);
        LayerView binding(*fx.view, layer);
        fx.view->Change();
        fx.view->Regen();
        const std::vector<view::LabelBox> boxes = fx.view->LabelBoxes();
        QCOMPARE(boxes.size(), std::size_t(1));
        const view::LabelBox& box = boxes[0];
        QCOMPARE(Probe(*fx.view, 3.35f + 0.5f, 2.08f), view::Rgb(0, 0, 255));
        int text = 0, fill = 0;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x) {
                const QColor c = fx.view->Buffer().pixelColor(x, y);
                text += c.red() > 128 && c.green() > 128;
                fill += c == QColor(0, 0, 255);
            }
        // The circle lies under the whole label and the label's white
        // glyphs stand on it.
        QVERIFY(fill > box.width * box.height / 3);
        QVERIFY(text > 20);
    }

    void clicksPickOneObjectNearItsOutlineOrPosition_data() {
        QTest::addColumn<QPointF>("click");
        QTest::addColumn<QString>("selection");
        QTest::newRow("5 pixels outside the circumference") << QPointF(3.05, 2) << "1 0 0";
        QTest::newRow("7 pixels outside it") << QPointF(3.07, 2) << "0 0 0";
        QTest::newRow("the centre of the big circle") << QPointF(2, 2) << "0 0 0";
        QTest::newRow("the centre of a circle of 5 pixels") << QPointF(5, 2) << "1 0 0";
        QTest::newRow("two points at one place: one") << QPointF(5.03, 4) << "0 1 0";
        QTest::newRow("the text's insertion point") << QPointF(2.04, 4.5) << "0 0 1";
        QTest::newRow("the text's body") << QPointF(2.15, 4.55) << "0 0 0";
    }

    void clicksPickOneObjectNearItsOutlineOrPosition() {
        QFETCH(QPointF, click);
        CircleScene s;
        s.fx.Click(click.x(), click.y());
        QTEST(s.Selection(), "selection");
    }

    void windowsTakeWhatQualifies_data() {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QString>("selection");
        QTest::newRow("round the points and the text's insertion point")
            << QPointF(1.5, 3.5) << QPointF(5.5, 4.8) << "0 2 1";
        QTest::newRow("the text's insertion point on the window's edge")
            << QPointF(2, 3.5) << QPointF(5.5, 4.8) << "0 2 0";
        QTest::newRow("right to left across the circle's outline")
            << QPointF(3.5, 2.5) << QPointF(2.5, 1.5) << "1 0 0";
        QTest::newRow("left to right across it")
            << QPointF(2.5, 1.5) << QPointF(3.5, 2.5) << "0 0 0";
        QTest::newRow("right to left inside the circle")
            << QPointF(2.3, 2.3) << QPointF(1.7, 1.7) << "0 0 0";
    }

    void windowsTakeWhatQualifies() {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        CircleScene s;
        s.Window(first.x(), first.y(), second.x(), second.y());
        QTEST(s.Selection(), "selection");
    }

    void selectedObjectsAreRedAndUndoBringsTheSelectionBack() {
        CircleScene s;
        QCOMPARE(Probe(*s.fx.view, 3, 2), White);
        s.fx.Click(3, 2); // the circle: one undo copy
        s.fx.Click(5, 4); // a point: another
        QCOMPARE(s.changes, 2);
        QCOMPARE(Probe(*s.fx.view, 3, 2), Red);
        s.layer.Undo(); // as before the second click
        QCOMPARE(s.Selection(), QString("1 0 0"));

        CircleScene w;
        w.Window(1.5f, 3.5f, 5.5f, 4.8f); // two points and the text: one copy
        QCOMPARE(w.Selection(), QString("0 2 1"));
        QCOMPARE(w.changes, 1);
        w.layer.Undo();
        QCOMPARE(w.Selection(), QString("0 0 0"));
    }

    void aLockedLayerIsFadedAndPicksNothing() {
        CircleScene s;
        s.layer.SetLocked(true);
        s.fx.view->Regen();
        // Halfway to the black background, halves to even: 127.5 -> 128.
        QCOMPARE(Probe(*s.fx.view, 3, 2), view::Rgb(128, 128, 128));
        s.fx.Click(3, 2);
        QCOMPARE(s.Selection(), QString("0 0 0"));
    }

    void fillsOfTheCircles() {
        CircleScene s;
        s.layer.SetFillColor(view::Rgb(0, 0, 255));
        s.layer.SetFillStyle(0);
        s.fx.view->Regen();
        QCOMPARE(Probe(*s.fx.view, 2, 2), view::Rgb(0, 0, 255));
        // Horizontal hatch (code 2): some rows inside the circle are filled,
        // others are not.
        s.layer.SetFillStyle(2);
        s.fx.view->Regen();
        int filled = 0, empty = 0;
        for (int row = 0; row < 20; ++row)
            (Probe(*s.fx.view, 2, 2 + row / 100.0f) == view::Rgb(0, 0, 255) ? filled : empty)++;
        QVERIFY(filled > 0 && empty > 0);
    }

    void gripsMoveAPointAndSetARadiusByAQuadrant() {
        for (const bool radius : {false, true}) {
            CircleScene s;
            view::clsView& v = *s.fx.view;
            v.OSnapOn = true;
            v.SetOsnapMode(7, true);
            v.SetOsnapMode(8, true);
            const QPointF grip = radius ? QPointF(3, 2) : QPointF(5, 4);
            s.fx.Click(grip.x(), grip.y());
            const int changes = s.changes;
            s.fx.Move(grip.x() + 0.02, grip.y() + 0.01);
            QCOMPARE(QString::fromStdString(v.SnapText()), QString(radius ? "Квадрант" : "Точка"));
            QCOMPARE(v.IsOverSelected, std::uint8_t(7));
            s.fx.Soon([&] {
                s.fx.Move(3.5f, 2);
                s.fx.Click(3.5f, 2);
            });
            s.fx.Click(grip.x(), grip.y());
            QCOMPARE(s.changes, changes + 1);
            QCOMPARE(v.InputType(), 0);
            if (radius) {
                QCOMPARE(s.layer.Circles.SelectedObjects()[0].R, 1.5f);
            } else {
                QCOMPARE(s.layer.Points.SelectedObjects()[0].X, 3.5f);
                QCOMPARE(s.layer.Points.SelectedObjects()[0].Y, 2.0f);
            }
            s.layer.Undo();
            QCOMPARE(s.layer.Circles.Count() + s.layer.Points.Count(), 4);
            QCOMPARE(radius ? s.layer.Circles.SelectedObjects()[0].R
                            : s.layer.Points.SelectedObjects()[0].X,
                     radius ? 1.0f : 5.0f);
        }
    }

    void escapeDuringAGripChangesNothing() {
        CircleScene s;
        view::clsView& v = *s.fx.view;
        v.OSnapOn = true;
        v.SetOsnapMode(7, true);
        s.fx.Click(5, 4);
        const int changes = s.changes;
        s.fx.Move(5, 4);
        s.fx.Soon([&] {
            s.fx.Move(6, 4.5f);
            s.fx.Key(Qt::Key_Escape);
        });
        s.fx.Click(5, 4);
        QCOMPARE(s.changes, changes);
        QCOMPARE(s.layer.Points.SelectedObjects()[0].X, 5.0f);
        s.fx.Key(Qt::Key_Escape); // idle: everything deselected
        QCOMPARE(s.Selection(), QString("0 0 0"));
    }
};

QTEST_MAIN(CircleViewTest)
#include "CircleView_test.moc"
