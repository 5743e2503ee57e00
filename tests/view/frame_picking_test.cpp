// Picking and selection with the mouse: clicks at the pixels of joints and
// elements, Shift and right clicks, the choice among close joints, window
// and crossing-window tables, ESC, the plate areas of a grillage (an L and
// rows of one thickness) and a joint dragged onto another.
#include "FrameDrawingFixture.h"
#include "view/FramePicking.h"

#include <tuple>

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

struct Clicked {
    int button;
    int32_t joint, element;
    bool operator==(const Clicked&) const = default;
};

// A drawn model that answers the mouse, recording its Click events.
struct PickingFixture : FrameDrawingFixture {
    PickingFixture(int kind, const std::function<void(clsFrame&)>& build)
        : FrameDrawingFixture(kind, build), picking(*frame, *view.view, *drawing) {
        frame->DeSelectAll();
        frame->Click.Subscribe([this](int16_t button, int32_t joint, int32_t element) {
            clicks.push_back({button, joint, element});
        });
    }
    void Click(float x, float y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        view.Click(x, y, button, modifiers);
    }
    // A window from the first corner to the second, by two clicks.
    void Window(float x1, float y1, float x2, float y2, Qt::KeyboardModifiers modifiers = {}) {
        Click(x1, y1, Qt::LeftButton, modifiers);
        QCOMPARE(view.view->InputType(), 9);
        Click(x2, y2, Qt::LeftButton, modifiers);
    }

    FramePicking picking;
    std::vector<Clicked> clicks;
};

LongList List(std::initializer_list<int32_t> rows) {
    LongList l{0};
    l.insert(l.end(), rows);
    return l;
}

// The portal of FrameDrawingFixture.h and two free joints 5 (6, 1) and
// 6 (6.03, 1.02), closer to each other than the pick tolerance (0.06).
void BuildPortalAndPair(clsFrame& f) {
    BuildPortal(f);
    f.AddJoint(0, 6, 1, 0.001f);
    f.AddJoint(0, 6.03f, 1.02f, 0.001f);
}

} // namespace

Q_DECLARE_METATYPE(LongList)

class FramePickingTest : public QObject {
    Q_OBJECT

private slots:
    void clicksOnJointsAndElements() {
        PickingFixture fx(1, BuildPortalAndPair);
        clsFrame& f = *fx.frame;
        fx.Click(0, 3); // joint 2, where elements 1 and 2 meet: the joint wins
        QCOMPARE(f.SelJoints, List({2}));
        // The picked joint left its list with the last entry in its place.
        QCOMPARE(f.UnselJoints, List({1, 6, 3, 4, 5}));
        QCOMPARE(f.SelElements, List({}));
        fx.Click(4, 1.53f); // element 3
        QCOMPARE(f.SelElements, List({3}));
        QCOMPARE(f.UnselElements, List({1, 2}));
        QCOMPARE(fx.At(4, 1.5f), Red);
        fx.Click(2, 3.04f); // the flexible part of beam 2, 4 pixels above it
        QCOMPARE(f.SelElements, List({2, 3}));
        QCOMPARE((fx.clicks), (std::vector<Clicked>{{1, 2, 0}, {1, 0, 3}, {1, 0, 2}}));

        fx.clicks.clear();
        fx.Click(0, 3, Qt::LeftButton, Qt::ShiftModifier); // Shift deselects
        QCOMPARE(f.SelJoints, List({}));
        QCOMPARE(f.UnselJoints, List({1, 2, 3, 4, 5, 6}));
        fx.Click(4, 1.5f, Qt::RightButton); // a right click deselects too
        QCOMPARE(f.SelElements, List({2}));
        QCOMPARE(f.UnselElements, List({1, 3}));
        QVERIFY(fx.clicks.empty()); // deselecting raises no Click
        QCOMPARE(f.UndoKind(), int32_t(ekSelection));
        f.Undo(); // the last pick's undo step: before the deselection of 3
        QCOMPARE(f.SelElements, List({2, 3}));
        f.Undo(); // and back
        QCOMPARE(f.SelElements, List({2}));
        fx.Click(0, 0, Qt::RightButton); // not selected: Click with button 2 only
        QCOMPARE(f.SelJoints, List({}));
        QCOMPARE((fx.clicks), (std::vector<Clicked>{{2, 1, 0}}));

        // On the rigid zone of beam 2, away from the joint: nothing is
        // picked, so the click starts a window.
        fx.clicks.clear();
        fx.Click(0.25f, 3);
        QCOMPARE(fx.view.view->InputType(), 9);
        fx.view.Key(Qt::Key_Escape);
        QVERIFY(fx.clicks.empty());
    }

    void rightClickOnAnElementDuringAnInput() {
        PickingFixture fx(1, BuildPortal);
        clsFrame& f = *fx.frame;
        f.SelElements = List({3});
        f.UnselElements = List({1, 2});
        fx.view.Soon([&] {
            fx.Click(0, 1.5f, Qt::RightButton); // not selected: no pick, ends the input
        });
        QVERIFY(fx.view.view->GetSelection("Избери обекти"));
        QCOMPARE(f.SelElements, List({3}));
        QVERIFY(fx.clicks.empty());
        fx.view.Soon([&] {
            fx.Click(4, 1.5f, Qt::RightButton); // selected: deselected, the input goes on
            QCOMPARE(fx.view.view->CancelMode(), 0L);
            fx.view.Key(Qt::Key_Return);
        });
        QVERIFY(fx.view.view->GetSelection("Избери обекти"));
        QCOMPARE(f.SelElements, List({}));
    }

    void closeJointsAreChosenFrom() {
        PickingFixture fx(1, BuildPortalAndPair);
        clsFrame& f = *fx.frame;
        std::vector<std::pair<LongList, std::string>> asked;
        LongList keep;
        f.SelectWhat = [&](LongList& candidates, const std::string& text) {
            asked.emplace_back(candidates, text);
            candidates = keep;
        };
        keep = List({});
        fx.Click(6.01f, 1.01f);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].first, List({5, 6}));
        QCOMPARE(asked[0].second, std::string(" Възел "));
        QCOMPARE(f.SelJoints, List({})); // none kept: nothing selected
        QVERIFY(fx.clicks.empty());
        fx.view.Key(Qt::Key_Escape); // the click went on to a window
        keep = List({6});
        fx.Click(6.01f, 1.01f);
        QCOMPARE(f.SelJoints, List({6}));
        QCOMPARE(f.UnselJoints, List({1, 2, 3, 4, 5}));
        QCOMPARE((fx.clicks), (std::vector<Clicked>{{1, 6, 0}}));
    }

    void windows_data() {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<LongList>("joints");
        QTest::addColumn<LongList>("elements");
        // Left to right: elements with both ends inside, the border
        // allowed; joints strictly inside.
        QTest::newRow("column 1") << QPointF(-0.5, -0.5) << QPointF(0.5, 3.5) << false
                                  << List({1, 2}) << List({1});
        QTest::newRow("joint on the border")
            << QPointF(-0.5, 0) << QPointF(0.5, 3.5) << false << List({2}) << List({1});
        QTest::newRow("all ends on the border")
            << QPointF(0, -0.5) << QPointF(4, 3.5) << false << List({}) << List({1, 2, 3});
        QTest::newRow("one end inside")
            << QPointF(-0.5, 2.5) << QPointF(2, 3.5) << false << List({2}) << List({});
        // Right to left: also what crosses the border.
        QTest::newRow("crossing") << QPointF(2, 3.5) << QPointF(-0.5, 2.5) << false << List({2})
                                  << List({1, 2});
        QTest::newRow("crossing, wholly inside")
            << QPointF(4.6, 3.5) << QPointF(3.6, -0.5) << false << List({3, 4}) << List({3});
        QTest::newRow("crossing the rigid zone only")
            << QPointF(0.4, 3.5) << QPointF(0.1, 2.5) << false << List({}) << List({});
        // With Shift the window takes out of a full selection; a row that
        // leaves a list gives its place to the list's last entry.
        QTest::newRow("shift removes")
            << QPointF(-0.5, -0.5) << QPointF(0.5, 3.5) << true << List({4, 3}) << List({3, 2});
        QTest::newRow("shift, crossing")
            << QPointF(2, 3.5) << QPointF(-0.5, 2.5) << true << List({1, 4, 3}) << List({3});
    }

    void windows() {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(bool, shift);
        QFETCH(LongList, joints);
        QFETCH(LongList, elements);
        PickingFixture fx(1, BuildPortal);
        clsFrame& f = *fx.frame;
        if (shift) f.SelectAll();
        const LongList jointsBefore = f.SelJoints, elementsBefore = f.SelElements;
        fx.Window(first.x(), first.y(), second.x(), second.y(),
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(f.SelJoints, joints);
        QCOMPARE(f.SelElements, elements);
        QCOMPARE(Rows(f.SelJoints) + Rows(f.UnselJoints), 4);
        QCOMPARE(Rows(f.SelElements) + Rows(f.UnselElements), 3);
        // One window, one undo step.
        if (f.SelJoints == jointsBefore && f.SelElements == elementsBefore) return;
        f.Undo();
        QCOMPARE(f.SelJoints, jointsBefore);
        QCOMPARE(f.SelElements, elementsBefore);
    }

    // In the reinforced-concrete design stage the plate display leaves the
    // elements to clicks and crossing windows, not to the inside window.
    void plateDisplayInConcreteDesign() {
        PickingFixture fx(1, BuildPortal);
        clsFrame& f = *fx.frame;
        f.SetJob(2);
        f.ElementLabels = 6;
        fx.Window(4.6f, 3.5f, 3.6f, -0.5f); // crossing, element 3 wholly inside
        QCOMPARE(f.SelElements, List({}));
        fx.Window(4.6f, 2, 3.6f, 1); // crossing element 3
        QCOMPARE(f.SelElements, List({3}));
        fx.Click(0, 1.5f);
        QCOMPARE(f.SelElements, List({1, 3}));
        f.SetJob(0);
        f.ElementLabels = 6;
        fx.Click(2, 3.04f); // in the pre-processor the plate display picks none
        QCOMPARE(f.SelElements, List({1, 3}));
        fx.view.Key(Qt::Key_Escape);
    }

    void escapeClearsTheSelection() {
        PickingFixture fx(1, BuildPortal);
        fx.frame->SelectAll();
        fx.Render();
        QCOMPARE(fx.At(0, 1.5f), Red);
        fx.view.Key(Qt::Key_Escape);
        QCOMPARE(fx.frame->SelJoints, List({}));
        QCOMPARE(fx.frame->SelElements, List({}));
        QCOMPARE(fx.frame->UnselElements, List({1, 2, 3}));
        QCOMPARE(fx.At(0, 1.5f), Yellow);
    }

    void lockedOrHiddenModelPicksNothing() {
        PickingFixture fx(1, BuildPortal);
        for (bool locked : {true, false}) {
            fx.frame->Locked = locked;
            fx.frame->Visible = locked;
            fx.Click(0, 3);
            QCOMPARE(fx.frame->SelJoints, List({}));
            fx.view.Key(Qt::Key_Escape);
        }
    }

    // An L of six corners whose notch is the square 1 < x < 4, 1 < y < 3,
    // and a triangle beside it of the same thickness row.
    void areaPicksInAnLAndRows() {
        PickingFixture fx(2, [](clsFrame& f) {
            const float xy[][2] = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3},
                                   {0, 3}, {5, 0}, {6, 0}, {5, 2}};
            for (const auto& p : xy)
                f.AddJoint(0, p[0], p[1], 0.001f);
            LongList triangle{7, 8, 9};
            f.SetArea(0, triangle, 0, SingleList{0}, false);
            f.SetAreaCount(2);
            f.AreaTable[2].Joints = {1, 2, 3, 4, 5, 6};
            f.DeSelectAll();
            f.ElementLabels = 6;
            f.FilterAreas = true;
        });
        clsFrame& f = *fx.frame;
        fx.Render();
        fx.Click(2, 2); // in the notch: no area there, a window starts
        fx.view.Key(Qt::Key_Escape);
        QCOMPARE(f.SelAreas, List({}));
        fx.Click(3, 0.5f); // in the arm beside the notch
        QCOMPARE(f.SelAreas, List({2}));
        QCOMPARE(f.UnselAreas, List({1}));
        QCOMPARE(f.AreaTable[2].Selected, int16_t(1));
        QCOMPARE(fx.At(3, 0.5f), view::Rgb(128, 0, 0));
        QCOMPARE(fx.At(2, 2), Black);
        fx.Click(0.5f, 2.5f, Qt::RightButton); // the other arm: deselected
        QCOMPARE(f.SelAreas, List({}));
        // Shift with Ctrl selects the whole thickness row, Shift alone takes
        // it out again.
        QTest::keyPress(fx.view.view.get(), Qt::Key_Shift);
        fx.Click(5.2f, 0.5f, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(f.SelAreas, List({1, 2}));
        fx.Click(5.2f, 0.5f, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(f.SelAreas, List({}));
        QTest::keyRelease(fx.view.view.get(), Qt::Key_Shift);
        QVERIFY(fx.clicks.empty()); // areas raise no Click

        // Windows: left to right every corner strictly inside, right to left
        // one corner inside.
        fx.Window(4.5f, -0.5f, 6.5f, 2.5f);
        QCOMPARE(f.SelAreas, List({1}));
        fx.Window(1.5f, 2.5f, -0.5f, 3.5f, Qt::ShiftModifier);
        QCOMPARE(f.SelAreas, List({1})); // removing what was not selected
        fx.Window(1.5f, 2.5f, -0.5f, 3.5f);
        QCOMPARE(f.SelAreas, List({1, 2}));
        fx.Window(-0.5f, -0.5f, 4.5f, 2.5f, Qt::ShiftModifier); // not every corner inside
        QCOMPARE(f.SelAreas, List({1, 2}));
    }

    void jointDraggedOntoAnotherMerges() {
        // Two columns and half a beam from the left one ending in joint 5.
        PickingFixture fx(1, [](clsFrame& f) {
            const float xy[][2] = {{0, 0}, {0, 3}, {4, 0}, {4, 3}, {2, 3}};
            for (const auto& p : xy)
                f.AddJoint(0, p[0], p[1], 0.001f);
            for (const auto& [a, b] : {std::pair{1, 2}, {3, 4}, {2, 5}}) {
                int32_t i = 0;
                f.AddElement(i, a, b, 0, 0, 0, 0, false);
            }
        });
        clsFrame& f = *fx.frame;
        clsView& v = *fx.view.view;
        v.OSnapOn = true;
        v.SetOsnapMode(1, true);
        fx.Click(2, 3); // select joint 5
        QCOMPARE(f.SelJoints, List({5}));
        const std::vector<JointRecord> joints = f.JointTable;
        const std::vector<ElementRecord> elements = f.ElementTable;

        fx.view.Move(2.03f, 3.02f); // the pointer snaps to the selected joint
        QCOMPARE(v.SnapText(), std::string("Възел 5"));
        QCOMPARE(v.IsOverSelected, std::uint8_t(1));
        fx.view.Soon([&] {
            QCOMPARE(fx.picking.GrabbedJoint(), 5);
            fx.view.Move(3.98f, 2.97f);
            QCOMPARE(v.SnapText(), std::string("Възел 4"));
            fx.Click(3.98f, 2.97f); // dropped on joint 4
        });
        fx.Click(2.03f, 3.02f);
        QCOMPARE(fx.picking.GrabbedJoint(), 0);
        QCOMPARE(f.JointCount(), 4);
        QCOMPARE(f.ElementCount(), 3);
        QCOMPARE(f.ElementTable[3].End2, 4);
        QCOMPARE(f.ElementTable[3].Length, 4.0f);
        QCOMPARE(f.JointTable[4].Use, 2);
        QCOMPARE(fx.At(3, 3), Yellow); // drawn again: the beam reaches joint 4

        f.Undo();
        QCOMPARE(f.JointCount(), 5);
        QCOMPARE(f.ElementTable[3].End2, 5);
        for (int32_t j = 1; j <= 5; ++j) {
            QCOMPARE(f.JointTable[j].X, joints[j].X);
            QCOMPARE(f.JointTable[j].Use, joints[j].Use);
        }
        QCOMPARE(f.ElementTable[3].Length, elements[3].Length);
        QCOMPARE(f.SelJoints, List({5}));
    }

    void jointDraggedToAFreePointMoves() {
        PickingFixture fx(1, BuildPortal);
        clsFrame& f = *fx.frame;
        clsView& v = *fx.view.view;
        v.OSnapOn = true;
        v.SetOsnapMode(1, true);
        fx.Click(4, 3);
        fx.view.Move(4, 3);
        fx.view.Soon([&] {
            fx.view.Move(5, 4);
            fx.Click(5, 4);
        });
        fx.Click(4, 3);
        QCOMPARE(f.JointCount(), 4);
        QCOMPARE(f.JointTable[3].X, 5.0f);
        QCOMPARE(f.JointTable[3].Y, 4.0f);
        QCOMPARE(f.ElementTable[3].Length, std::hypot(1.0f, 4.0f));
        QCOMPARE(f.SelJoints, List({3})); // a move keeps the selection
    }
};

QTEST_MAIN(FramePickingTest)
#include "frame_picking_test.moc"
