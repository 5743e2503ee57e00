// The interactive input of the view: the state table of clicks and keys, grid
// snap, orthogonal mode, typed coordinates, object snap, the selection window,
// the refusal of a second input and the restoring of every state on each way
// out.
#include "ViewTestSupport.h"

#include <cmath>

using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

enum Input { Selecting, WindowInSelection, Point, FirstPoint, SecondPoint, Stretch };
enum Action { Left, Right, Enter, Space, Esc };

bool IsSelection(int input) {
    return input == Selecting || input == WindowInSelection;
}

void Act(ViewFixture& f, int action) {
    switch (action) {
    case Left:
        f.Click(2, 2);
        break;
    case Right:
        f.Click(2, 2, Qt::RightButton);
        break;
    case Enter:
        f.Key(Qt::Key_Return);
        break;
    case Space:
        f.Key(Qt::Key_Space);
        break;
    case Esc:
        f.Key(Qt::Key_Escape);
        break;
    }
}

bool Start(ViewFixture& f, int input, int shape) {
    float a = 0, b = 0, c = 0, d = 0;
    switch (input) {
    case Point:
        return f.view->GetPoint(a, b, "Точка");
    case FirstPoint:
    case SecondPoint:
        return f.view->GetLine(a, b, c, d, "Линия", shape);
    case Stretch:
        a = b = 1;
        return f.view->GetLine2(a, b, true, "Премести", 0);
    default:
        return f.view->GetSelection("Избери обекти");
    }
}

bool Close(float a, float b) {
    return std::abs(a - b) < 1e-5f;
}

} // namespace

class ViewInputTest : public QObject {
    Q_OBJECT

private slots:
    void stateTable_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("typeAfter");
        QTest::addColumn<int>("cancelAfter");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("cancelAtEnd");
        // typeAfter and cancelAfter: right after the action; an input that
        // goes on is then ended by ESC.
        QTest::newRow("selecting left on empty opens a window")
            << int(Selecting) << 0 << int(Left) << 9 << 0 << false << -1;
        QTest::newRow("selecting right")
            << int(Selecting) << 0 << int(Right) << 0 << 1 << true << 1;
        QTest::newRow("selecting enter")
            << int(Selecting) << 0 << int(Enter) << 0 << 1 << true << 1;
        QTest::newRow("selecting space")
            << int(Selecting) << 0 << int(Space) << 0 << 1 << true << 1;
        QTest::newRow("selecting esc") << int(Selecting) << 0 << int(Esc) << 0 << -1 << false << -1;
        QTest::newRow("window left closes it")
            << int(WindowInSelection) << 0 << int(Left) << 0 << 0 << false << -1;
        QTest::newRow("window right")
            << int(WindowInSelection) << 0 << int(Right) << 0 << 1 << true << 1;
        QTest::newRow("window enter")
            << int(WindowInSelection) << 0 << int(Enter) << 0 << 1 << true << 1;
        QTest::newRow("window esc")
            << int(WindowInSelection) << 0 << int(Esc) << 0 << -1 << false << -1;
        QTest::newRow("point left") << int(Point) << 0 << int(Left) << 0 << 0 << true << 1;
        QTest::newRow("point right") << int(Point) << 0 << int(Right) << 0 << 1 << false << 1;
        QTest::newRow("point enter") << int(Point) << 0 << int(Enter) << 0 << 1 << false << 1;
        QTest::newRow("point space") << int(Point) << 0 << int(Space) << 0 << 1 << false << 1;
        QTest::newRow("point esc") << int(Point) << 0 << int(Esc) << 0 << -1 << false << -1;
        for (int shape = 0; shape <= 2; ++shape) {
            const QByteArray s = QByteArray::number(shape);
            const int second = 2 * shape + 3;
            QTest::newRow("first point left, shape " + s)
                << int(FirstPoint) << shape << int(Left) << second << 0 << false << -1;
            QTest::newRow("first point right, shape " + s)
                << int(FirstPoint) << shape << int(Right) << 0 << 1 << false << 1;
            QTest::newRow("first point enter, shape " + s)
                << int(FirstPoint) << shape << int(Enter) << 0 << 1 << false << 1;
            QTest::newRow("first point esc, shape " + s)
                << int(FirstPoint) << shape << int(Esc) << 0 << -1 << false << -1;
            QTest::newRow("second point left, shape " + s)
                << int(SecondPoint) << shape << int(Left) << 0 << 0 << true << 1;
            QTest::newRow("second point right, shape " + s)
                << int(SecondPoint) << shape << int(Right) << 0 << 1 << false << 1;
            QTest::newRow("second point space, shape " + s)
                << int(SecondPoint) << shape << int(Space) << 0 << 1 << false << 1;
            QTest::newRow("second point esc, shape " + s)
                << int(SecondPoint) << shape << int(Esc) << 0 << -1 << false << -1;
        }
        QTest::newRow("stretch left") << int(Stretch) << 0 << int(Left) << 0 << 0 << true << 1;
        QTest::newRow("stretch right") << int(Stretch) << 0 << int(Right) << 0 << 1 << false << 1;
        QTest::newRow("stretch enter") << int(Stretch) << 0 << int(Enter) << 0 << 1 << false << 1;
        QTest::newRow("stretch esc") << int(Stretch) << 0 << int(Esc) << 0 << -1 << false << -1;
    }
    void stateTable() {
        QFETCH(int, input);
        QFETCH(int, shape);
        QFETCH(int, action);
        QFETCH(int, typeAfter);
        QFETCH(int, cancelAfter);
        QFETCH(bool, result);
        QFETCH(int, cancelAtEnd);
        ViewFixture f;
        int windows = 0;
        ViewConnection onWindow = f.view->Events().MouseDownWindow.Subscribe(
            [&](int, int, float, float, float, float) { ++windows; });
        int type = -99;
        long cancel = -99;
        f.Soon([&] {
            if (input == WindowInSelection) f.Click(4, 4);
            if (input == SecondPoint) f.Click(1, 1);
            Act(f, action);
            type = f.view->InputType();
            cancel = f.view->CancelMode();
            const bool goesOn = IsSelection(input) ? cancel == 0 : type != 0;
            if (goesOn) f.Key(Qt::Key_Escape);
        });
        QCOMPARE(Start(f, input, shape), result);
        QCOMPARE(type, typeAfter);
        QCOMPARE(cancel, long(cancelAfter));
        QCOMPARE(f.view->CancelMode(), long(cancelAtEnd));
        QCOMPARE(f.view->InputType(), 0);
        QCOMPARE(windows, input == WindowInSelection && action == Left ? 1 : 0);
    }

    void idleClicksAndKeys() {
        ViewFixture f;
        int cancels = 0;
        ViewConnection onCancel = f.view->Events().Cancel.Subscribe([&] { ++cancels; });
        f.Click(2, 2); // empty space: a selection window opens
        QCOMPARE(f.view->InputType(), 9);
        QCOMPARE(f.commandLine.prompt, std::string("Втора точка:"));
        f.Click(2, 2, Qt::RightButton); // abandoned: the view stays idle
        QCOMPARE(f.view->InputType(), 0);
        QCOMPARE(f.view->CancelMode(), 1L);
        f.Click(2, 2, Qt::RightButton, Qt::ControlModifier); // repeats the last command
        QCOMPARE(f.commandLine.typed, std::vector<std::string>{" "});
        f.Key(Qt::Key_Return); // also reaches the command line
        QCOMPARE(f.commandLine.typed.back(), std::string("\r"));
        f.Key(Qt::Key_Escape);
        QCOMPARE(cancels, 1);
        QVERIFY(f.messages.Has("*Отказ*"));
        f.Click(2, 2);
        f.Key(Qt::Key_Escape); // an open window is cancelled, no Cancel event
        QCOMPARE(f.view->InputType(), 0);
        QCOMPARE(f.view->CancelMode(), -1L);
        QCOMPARE(cancels, 1);
        // Typing in the view types into the command line; "*" and below do not.
        QTest::keyClicks(f.view.get(), "L*");
        QCOMPARE(f.commandLine.typed.back(), std::string("L"));
    }

    void gridSnapDuringPointInputOnly() {
        ViewFixture f;
        f.view->SnapOn = true;
        f.view->SnapStepX = 0.5;
        f.view->SnapStepY = 0.5;
        const std::pair<QPointF, QPointF> cases[] = {
            {{0.75, 0.25}, {1.0, 0.0}}, // halves to the even multiple
            {{0.25, 0.75}, {0.0, 1.0}},
            {{1.25, 1.40}, {1.0, 1.5}},
        };
        for (const auto& [click, expected] : cases) {
            float x = -9, y = -9;
            f.Soon([&] { f.Click(float(click.x()), float(click.y())); });
            QVERIFY(f.view->GetPoint(x, y, "Точка"));
            QCOMPARE(x, float(expected.x()));
            QCOMPARE(y, float(expected.y()));
        }
        f.Click(0.75f, 0.25f); // idle: no grid snap
        QCOMPARE(f.view->OLDX(), 0.75f);
        QCOMPARE(f.view->OLDY(), 0.25f);
    }

    void snapStepOfZeroLeavesThatCoordinate() {
        ViewFixture f;
        f.view->SnapOn = true;
        f.view->SnapStepX = 0;
        f.view->SnapStepY = 0.5;
        float x = 0, y = 0;
        f.Soon([&] { f.Click(0.75f, 0.8f); });
        QVERIFY(f.view->GetPoint(x, y, "Точка"));
        QCOMPARE(x, 0.75f);
        QCOMPARE(y, 1.0f);
        QVERIFY(f.messages.boxes.empty());
    }

    void badShapeIsReportedAndLeavesTheViewIdle() {
        ViewFixture f;
        float x1, y1, x2, y2;
        QVERIFY(!f.view->GetLine(x1, y1, x2, y2, "Линия", 3));
        QCOMPARE(f.messages.boxes.size(), std::size_t{1});
        QVERIFY(f.messages.boxes[0].rfind("5: ", 0) == 0);
        QVERIFY(f.messages.Has(" in class 'View'."));
        QVERIFY(!f.view->InputWaiting());
        QVERIFY(f.view->CancelMode() != 0);
        f.view->MouseDown(1, 2, 999); // an unknown typed mode likewise
        QCOMPARE(f.messages.boxes.size(), std::size_t{2});
        QCOMPARE(f.view->InputType(), 0);
    }

    void drawablesBandLeavesNoTrace() {
        ViewFixture f;
        f.view->SetBackColor(Rgb(0, 0, 0));
        f.view->Regen();
        bool shown = false;
        auto lit = [&](float x, float y) {
            return (f.view->grab().toImage().pixel(f.At(x, y)) & 0xFFFFFF) == 0xFFFFFF;
        };
        ViewConnection grip =
            f.view->Events().MouseDownReady.Subscribe([&](bool& cancel, float x, float y) {
                cancel = true;
                // A grip drag: the band from the grip to the pointer.
                ViewConnection band =
                    f.view->Events().MouseMoveReady.Subscribe([&, x, y](int, float px, float py) {
                        f.view->SetOverlayPolyline({{x, y}, {px, py}});
                    });
                float tx = x, ty = y;
                f.Soon([&] {
                    f.Move(5, 3);
                    shown = lit(4, 2);
                    f.Key(Qt::Key_Escape);
                });
                QVERIFY(!f.view->GetLine2(tx, ty, true, "Разтегляне", -1));
            });
        f.view->IsOverSelected = 1;
        f.Click(3, 1);
        QVERIFY(shown);
        QVERIFY(!lit(4, 2)); // the input's end removed the band
    }

    void orthoMakesSecondPointStraight() {
        ViewFixture f;
        f.view->OrthoOn = true;
        const std::pair<QPointF, QPointF> cases[] = {
            {{3, 3}, {3, 0}}, // a tie is horizontal
            {{2, 3}, {0, 3}},
            {{3, -0.5}, {3, 0}},
        };
        for (const auto& [pointer, expected] : cases) {
            float x1, y1, x2, y2;
            f.Soon([&] {
                f.Click(0, 0);
                f.Move(float(pointer.x()), float(pointer.y()));
                QCOMPARE(f.view->TrackedPoint().x, float(expected.x()));
                QCOMPARE(f.view->TrackedPoint().y, float(expected.y()));
                f.Click(float(pointer.x()), float(pointer.y()));
            });
            QVERIFY(f.view->GetLine(x1, y1, x2, y2, "Линия", 0));
            QCOMPARE(x1, 0.0f);
            QCOMPARE(y1, 0.0f);
            QCOMPARE(x2, float(expected.x()));
            QCOMPARE(y2, float(expected.y()));
        }
        // Rectangles are not made orthogonal.
        float x1, y1, x2, y2;
        f.Soon([&] {
            f.Click(0, 0);
            f.Click(2, 3);
        });
        QVERIFY(f.view->GetLine(x1, y1, x2, y2, "Правоъгълник", 1));
        QCOMPARE(x2, 2.0f);
        QCOMPARE(y2, 3.0f);
    }

    void typedCoordinates() {
        ViewFixture f;
        f.view->SnapOn = true;
        f.view->SnapStepX = 2;
        f.view->SnapStepY = 2;
        // A typed relative point of a line is taken as typed, without snap.
        float x1, y1, x2, y2;
        f.Soon([&] {
            f.view->MouseDown(5, 5, 1000);
            QCOMPARE(f.view->InputType(), 3);
            f.view->MouseDown(1, 2, 1001);
        });
        QVERIFY(f.view->GetLine(x1, y1, x2, y2, "Линия", 0));
        QCOMPARE(x1, 5.0f);
        QCOMPARE(y1, 5.0f);
        QCOMPARE(x2, 6.0f);
        QCOMPARE(y2, 7.0f);

        // Polar 90 degrees, 2 from (1, 1).
        f.view->SnapOn = false;
        f.view->SetOLDX(1);
        f.view->SetOLDY(1);
        float x = 0, y = 0;
        f.Soon([&] { f.view->MouseDown(90, 2, 1002); });
        QVERIFY(f.view->GetPoint(x, y, "Точка"));
        QVERIFY(Close(x, 1) && Close(y, 3));

        // A length along the direction to the pointer, made horizontal in
        // ortho mode: the pointer lies to the left, so the point does too.
        f.view->OrthoOn = true;
        x = 2;
        y = 2;
        f.Soon([&] {
            f.Move(0, 2.5f);
            f.view->MouseDown(0, 2, 1003);
        });
        QVERIFY(f.view->GetLine2(x, y, false, "Следваща", 0));
        QVERIFY(Close(x, 0) && Close(y, 2));

        // A typed point while idle is a left click at that point: it opens a
        // selection window, and the next one closes it.
        float corner[4] = {};
        ViewConnection onWindow = f.view->Events().MouseDownWindow.Subscribe(
            [&](int, int, float a, float b, float c, float d) {
                corner[0] = a, corner[1] = b, corner[2] = c, corner[3] = d;
            });
        f.view->MouseDown(1, 1, 1000);
        QCOMPARE(f.view->InputType(), 9);
        f.view->MouseDown(3, 2, 1000);
        QCOMPARE(f.view->InputType(), 0);
        QCOMPARE(corner[0], 1.0f);
        QCOMPARE(corner[3], 2.0f);
    }

    void windowRightToLeftIsDottedAndKeepsItsCorners() {
        ViewFixture f;
        f.view->SetBackColor(Rgb(0, 0, 0));
        f.view->Regen();
        float xOld = 0, xPos = 0;
        ViewConnection onWindow = f.view->Events().MouseDownWindow.Subscribe(
            [&](int button, int, float a, float, float c, float) {
                QCOMPARE(button, 1);
                xOld = a;
                xPos = c;
            });
        // Counts inverted pixels along the band's top edge, from x 2 to 4.
        auto litOnTopEdge = [&](float top) {
            const QImage shot = f.view->grab().toImage();
            int lit = 0;
            const int row = f.At(0, top).y();
            for (int x = f.At(2.2f, 0).x(); x < f.At(3.8f, 0).x(); ++x)
                lit += (shot.pixel(x, row) & 0xFFFFFF) == 0xFFFFFF;
            return lit;
        };
        f.Click(2, 1);
        f.Move(4, 3); // left to right: solid
        QCOMPARE(litOnTopEdge(3), 160);
        f.Key(Qt::Key_Escape);
        f.Click(4, 1);
        f.Move(2, 3); // right to left: dotted
        const int dotted = litOnTopEdge(3);
        QVERIFY(dotted > 40 && dotted < 120);
        f.Click(2, 3);
        QCOMPARE(xOld, 4.0f);
        QCOMPARE(xPos, 2.0f);
        QCOMPARE(f.commandLine.prompt, std::string("Команда:"));
    }

    void secondInputIsRefused() {
        ViewFixture f;
        bool nested = true;
        bool selection = true;
        float px = 7, py = 8;
        f.Soon([&] {
            nested = f.view->GetPoint(px, py, "Точка");
            selection = f.view->GetSelection("Избери");
            f.Key(Qt::Key_Escape);
        });
        float x1, y1, x2, y2;
        QVERIFY(!f.view->GetLine(x1, y1, x2, y2, "Линия", 0));
        QVERIFY(!nested);
        QVERIFY(!selection); // a refused selection is no selection
        QCOMPARE(px, 7.0f);
        QCOMPARE(py, 8.0f);
        QVERIFY(f.messages.Has("Стоп!Има активна команда.Натиснете ESC"));
        QCOMPARE(f.view->InputType(), 0);
    }

    void inputCannotStartBeforeTheWaitingOneHasReturned() {
        ViewFixture f;
        bool nested = true;
        f.Soon([&] {
            // ESC ends the waiting input, but it has not returned yet.
            f.Key(Qt::Key_Escape);
            float x, y;
            nested = f.view->GetPoint(x, y, "Точка");
        });
        float x, y;
        QVERIFY(!f.view->GetPoint(x, y, "Точка"));
        QVERIFY(!nested);
        QVERIFY(f.messages.Has("Стоп!Има активна команда.Натиснете ESC"));
        QVERIFY(!f.view->InputWaiting());
    }

    void escRestoresEveryState() {
        ViewFixture f;
        f.Soon([&] { f.view->MouseDown(1, 1, 1000); });
        f.Later([&] {
            QVERIFY(f.view->LineMode());
            QVERIFY(f.commandLine.numeric);
            QCOMPARE(f.commandLine.prompt, std::string("Линия втора точка:"));
            QVERIFY(f.view->InputWaiting());
            QTest::mousePress(f.view.get(), Qt::MiddleButton, {}, f.At(2, 2));
            QVERIFY(f.view->PanMode());
            f.Key(Qt::Key_Escape);
        });
        float x1, y1, x2, y2;
        QVERIFY(!f.view->GetLine(x1, y1, x2, y2, "Линия", 0));
        QCOMPARE(f.view->InputType(), 0);
        QCOMPARE(f.view->CancelMode(), -1L);
        QVERIFY(!f.view->LineMode());
        QVERIFY(!f.view->PanMode());
        QVERIFY(!f.view->InputWaiting());
        QVERIFY(!f.commandLine.numeric);
        QCOMPARE(f.commandLine.prompt, std::string("Команда:"));
        QVERIFY(f.messages.Has("*Отказ*"));
        // The next input starts as usual.
        float x, y;
        f.Soon([&] { f.Click(2, 2); });
        QVERIFY(f.view->GetPoint(x, y, "Точка"));
        QCOMPARE(x, 2.0f);
    }

    void closingTheWindowIsRefusedWhileAnInputWaits() {
        ViewFixture f;
        bool closed = true;
        f.Soon([&] {
            closed = f.view->close();
            f.Key(Qt::Key_Escape);
        });
        QVERIFY(!f.view->GetSelection("Избери"));
        QVERIFY(!closed);
        QVERIFY(f.view->isVisible());
        QVERIFY(f.messages.Has("Стоп! Има активна команда. Натиснете ESC."));
        QVERIFY(f.view->close()); // idle: closes
    }

    void viewGoingAwayEndsTheInput() {
        ViewFixture f;
        QTimer::singleShot(0, [&] { f.view.reset(); });
        float x = 3, y = 4;
        clsView* view = f.view.get();
        QVERIFY(!view->GetPoint(x, y, "Точка"));
        QVERIFY(!f.view);
        QCOMPARE(x, 3.0f);
    }

    void nearestSnapCandidateWins() {
        for (bool nearFirst : {true, false}) {
            ViewFixture f;
            f.view->OSnapOn = true;
            // Candidates 5 and 3 pixels from the pointer.
            auto candidate = [&](float pixels, const char* text) {
                return f.view->Events().Osnap.Subscribe(
                    [&, pixels, text](float x, float y, OsnapModes& mode, float& dist) {
                        QVERIFY(mode[1] && !mode[3] &&
                                !mode[5]); // idle: no midpoint or perpendicular snap
                        const float d = pixels / f.view->ZoomFactor();
                        if (f.view->Osnap(x + d, y - d, dist)) f.view->Snapped(x + d, y - d, text);
                    });
            };
            ViewConnection a = candidate(nearFirst ? 3 : 5, nearFirst ? "близо" : "далеч");
            ViewConnection b = candidate(nearFirst ? 5 : 3, nearFirst ? "далеч" : "близо");
            f.Move(2, 2);
            QCOMPARE(f.view->SnapText(), std::string("близо"));
            QVERIFY(Close(f.view->TrackedPoint().x, 2.03f));
            QVERIFY(Close(f.view->TrackedPoint().y, 1.97f));
            f.view->OSnapOn = false; // the tracked point follows the pointer again
            f.Move(2, 2);
            QCOMPARE(f.view->TrackedPoint().x, 2.0f);
            QCOMPARE(f.view->SnapText(), std::string());
        }
    }

    void intersectionSnap() {
        ViewFixture f;
        f.view->OSnapOn = true;
        std::vector<bool> hits;
        ViewConnection lines =
            f.view->Events().Osnap.Subscribe([&](float, float, OsnapModes& mode, float& dist) {
                if (!mode[4]) return;
                hits = {f.view->NearTo(1, 0, false, dist),   // y = x, kept
                        f.view->NearTo(7, 0, true, dist),    // x = 7 crosses far away
                        f.view->NearTo(-1, 4, false, dist)}; // y = 4 - x crosses at (2, 2)
            });
        f.Soon([&] {
            f.Move(2.02f, 1.99f);
            QCOMPARE(hits, (std::vector<bool>{false, false, true}));
            QCOMPARE(f.view->SnapText(), std::string("Пресичане"));
            f.Click(2.02f, 1.99f);
        });
        float x = 0, y = 0;
        QVERIFY(f.view->GetLine2(x, y, false, "Следваща", 0));
        QVERIFY(Close(x, 2) && Close(y, 2));
    }

    void gripAndSinglePointPick() {
        ViewFixture f;
        f.view->OSnapOn = true;
        int grips = 0, selects = 0;
        ViewConnection over =
            f.view->Events().Osnap.Subscribe([&](float x, float, OsnapModes&, float&) {
                if (x > 3) f.view->IsOverSelected = 1;
            });
        ViewConnection grip =
            f.view->Events().MouseDownReady.Subscribe([&](bool& cancel, float, float) {
                ++grips;
                cancel = true;
            });
        ViewConnection pick = f.view->Events().MouseDownSelect.Subscribe(
            [&](bool& success, int, int, float x, float) {
                ++selects;
                success = x < 1;
            });
        f.Click(4, 1); // over a selected object: the grip takes the click
        QCOMPARE(grips, 1);
        QCOMPARE(selects, 0);
        f.view->SelectPoint = true;
        f.Soon([&] {
            f.Move(2, 2);  // away from the selected object
            f.Click(2, 2); // nothing there: reported, the selection goes on
            QVERIFY(f.messages.Has("В тази точка няма обект или е заключен."));
            QCOMPARE(f.view->CancelMode(), 0L);
            f.Click(0.5f, 2); // a pick ends it
        });
        QVERIFY(f.view->GetSelection("Избери"));
        QCOMPARE(selects, 2);
    }

    void middleButtonPans() {
        ViewFixture f;
        QTest::mousePress(f.view.get(), Qt::MiddleButton, {}, f.At(2, 2));
        f.Move(3, 1.5f, Qt::MiddleButton);
        QVERIFY(f.view->PanMode());
        QTest::mouseRelease(f.view.get(), Qt::MiddleButton, {}, f.At(3, 1.5f));
        QVERIFY(!f.view->PanMode());
        QCOMPARE(f.At(0, 0), QPoint(200, 550));
    }

    void coordinatesShowTheOffsetDuringABand() {
        struct Display : ViewCoordinatesDisplay {
            void Coordinates(float x, float y, float dx, float dy, const std::string&) override {
                shown = {x, y, dx, dy};
            }
            std::array<float, 4> shown{};
        } display;
        ViewFixture f;
        f.view->SetCoordinatesDisplay(&display);
        f.Move(2, 1);
        QCOMPARE(display.shown, (std::array<float, 4>{2, 1, 0, 0}));
        f.Soon([&] {
            f.Click(1, 1);
            f.Move(4, 3);
            f.Key(Qt::Key_Escape);
        });
        float x1, y1, x2, y2;
        QVERIFY(!f.view->GetLine(x1, y1, x2, y2, "Линия", 0));
        QCOMPARE(display.shown, (std::array<float, 4>{4, 3, 3, 2}));
    }

    // Last: once the application has been told to exit, no event loop runs
    // any more in this process.
    void applicationExitEndsTheInput() {
        ViewFixture f;
        f.Soon([&] {
            f.view->MouseDown(1, 1, 1000);
            QCoreApplication::exit(0);
        });
        float x1, y1, x2, y2;
        QVERIFY(!f.view->GetLine(x1, y1, x2, y2, "Линия", 0));
        QCOMPARE(f.view->InputType(), 0);
        QCOMPARE(f.view->CancelMode(), -1L);
        QVERIFY(!f.view->InputWaiting());
        QVERIFY(!f.commandLine.numeric);
    }
};

QTEST_MAIN(ViewInputTest)
#include "view_input_test.moc"
