// The model drawing by pixel probes: joints, supports, elements, rigid zones,
// selection, a locked model, the selection-only display, the dotted
// undeformed model, plate areas and beams of a grillage.
#include "FrameDrawingFixture.h"

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

// Selects the listed joints and elements, the others not.
void Select(clsFrame& f, std::initializer_list<int32_t> joints,
            std::initializer_list<int32_t> elements) {
    auto split = [](int32_t count, std::initializer_list<int32_t> chosen, LongList& sel,
                    LongList& unsel) {
        sel = {0};
        unsel = {0};
        for (int32_t i = 1; i <= count; ++i)
            AppendToArray(std::find(chosen.begin(), chosen.end(), i) != chosen.end() ? sel : unsel,
                          i);
    };
    split(f.JointCount(), joints, f.SelJoints, f.UnselJoints);
    split(f.ElementCount(), elements, f.SelElements, f.UnselElements);
}

} // namespace

class FrameDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void elementsZonesAndJointPoints() {
        FrameDrawingFixture fx(1, BuildPortal);
        fx.frame->JointLabels = 1;
        fx.Render();
        QCOMPARE(fx.At(0, 1.5f), Yellow);   // column
        QCOMPARE(fx.At(2, 3), Yellow);      // flexible part of the beam
        QCOMPARE(fx.At(0.25f, 3), Magenta); // rigid zone at end 1
        QCOMPARE(fx.At(3.75f, 3), Magenta); // rigid zone at end 2
        QCOMPARE(fx.At(0, 0), Green);       // joint point over the element
        QCOMPARE(fx.At(4, 3), Green);
        QCOMPARE(fx.At(2, 1.5f), Black); // nothing inside the frame
        // The point's radius is 4 pixels at scale 1, 8 at scale 2.
        QCOMPARE(fx.At(0, 1.5f, 3, 0), Black);
        QCOMPARE(fx.At(4, 3, 3, 0), Green);
        QCOMPARE(fx.At(4, 3, 6, 0), Black);
        fx.frame->PictureScale = 2;
        fx.Render();
        QCOMPARE(fx.At(4, 3, 6, 0), Green);
    }

    void selectedInRedLockedBlended() {
        FrameDrawingFixture fx(1, BuildPortal);
        fx.frame->JointLabels = 1;
        Select(*fx.frame, {3}, {3});
        fx.Render();
        QCOMPARE(fx.At(4, 1.5f), Red);
        QCOMPARE(fx.At(4, 3), Red);
        QCOMPARE(fx.At(0, 1.5f), Yellow);
        QCOMPARE(fx.At(0, 0), Green);

        fx.frame->Locked = true;
        fx.Render();
        QCOMPARE(fx.At(0, 1.5f), view::Rgb(128, 128, 0));
        QCOMPARE(fx.At(0.25f, 3), view::Rgb(128, 0, 128));
        QCOMPARE(fx.At(0, 0), view::Rgb(0, 128, 0));
        QCOMPARE(fx.At(4, 1.5f), Red); // selected stays pure red
        QCOMPARE(fx.At(4, 3), Red);

        // Only the selected objects, in their normal colours.
        fx.frame->Locked = false;
        fx.frame->ShowSelection = true;
        fx.Render();
        QCOMPARE(fx.At(0, 1.5f), Black);
        QCOMPARE(fx.At(0, 0), Black);
        QCOMPARE(fx.At(4, 1.5f), Yellow);
        QCOMPARE(fx.At(4, 3), Green);

        fx.frame->Visible = false;
        fx.Render();
        QCOMPARE(fx.At(4, 1.5f), Black);
    }

    void supportSymbolsFromTheSymbolFile() {
        FrameDrawingFixture fx(1, BuildPortal);
        QCOMPARE(fx.frame->JointLabels, uint8_t{3});
        // The first segment of kind 1's symbol, at its middle.
        const SupportShape& shape = fx.frame->SupportShapes().at(1);
        QVERIFY(shape.Points.size() >= 2 && !shape.Counts.empty() && shape.Counts[0] >= 2);
        const auto& a = shape.Points[0];
        const auto& b = shape.Points[1];
        const QPoint joint = fx.Pixel(0, 0);
        auto mid = [&](double scale) {
            return QPoint(joint.x() + static_cast<int>(Nearest(scale * (a[0] + b[0]) / 2.0)),
                          joint.y() + static_cast<int>(Nearest(scale * (a[1] + b[1]) / 2.0)));
        };
        const QImage& buffer = fx.view.view->Buffer();
        QCOMPARE(ColourOf(buffer.pixelColor(mid(1))), White);
        QCOMPARE(fx.At(0, 3), Green);                  // a free joint keeps its point
        QCOMPARE(fx.Count(4, 0, 8, White) > 10, true); // kind 3 around joint 4
        QCOMPARE(fx.Count(4, 0, 8, Green), 0);

        // Symbols follow the picture scale, not the zoom.
        fx.frame->PictureScale = 2;
        fx.Render();
        QCOMPARE(ColourOf(buffer.pixelColor(mid(2))), White);

        // A named joint shows its name in place of the symbol; a spring row
        // shows the spring symbol of the file and its number counted from 8
        // beside it. The shipped symbol stands on a ground line 18 pixels
        // below the joint (at scale 1) from 8 pixels left to 8 right of it.
        fx.frame->PictureScale = 1;
        fx.frame->JointTable[1].Name = "A";
        fx.frame->JointTable[4].Support = 9;
        fx.Render();
        QCOMPARE(ColourOf(buffer.pixelColor(mid(1))), Black);
        QVERIFY(fx.Count(0, 0, 6, White) > 20); // the name's box in the support colour
        const SupportShape& spring = fx.frame->SupportShapes().at(clsFrame::SpringSymbol);
        QVERIFY(spring.Points.size() > 10);
        const QPoint springJoint = fx.Pixel(4, 0);
        for (const int dx : {-6, 0, 6})
            QCOMPARE(ColourOf(buffer.pixelColor(springJoint + QPoint(dx, 18))), White);
        QVERIFY(fx.Count(4, 0, 8, White) > 3);
    }

    void jointNumbersOnBoxes() {
        FrameDrawingFixture fx(1, BuildPortal);
        fx.frame->JointLabels = 2;
        Select(*fx.frame, {3}, {});
        fx.Render();
        // Support colour behind a supported joint, joint colour behind a
        // free one, red behind a selected one.
        QVERIFY(fx.Count(0, 0, 4, White) > 20);
        QVERIFY(fx.Count(0, 3, 4, Green) > 20);
        QVERIFY(fx.Count(4, 3, 4, Red) > 20);
        QCOMPARE(fx.Count(0, 3, 4, White), 0);
        fx.frame->ShowSelection = true;
        fx.Render();
        QVERIFY(fx.Count(4, 3, 4, Red) > 20); // the box of a selected joint stays red
        QCOMPARE(fx.Count(0, 3, 4, Green), 0);
    }

    void buildingFrameNamesFromStoreyLinks() {
        FrameDrawingFixture fx(3, [](clsFrame& f) {
            BuildPortal(f);
            f.JointTable[1].Name = "X"; // replaced by the storey-link names
            f.AddFloor({0, 2, 3});
        });
        fx.frame->JointLabels = 3;
        fx.Render();
        QCOMPARE(fx.frame->JointTable[1].Name, std::string());
        QCOMPARE(fx.frame->JointTable[2].Name, std::string("E1"));
        QCOMPARE(fx.frame->JointTable[3].Name, std::string("E1"));
        QVERIFY(fx.Count(0, 3, 5, Green) > 20); // the name's box in the joint colour
    }

    void deformedShapeOverTheDottedModel() {
        FrameDrawingFixture fx(1, BuildPortal);
        fx.frame->JointLabels = 0;
        for (JointRecord& j : fx.frame->JointTable) {
            j.DefX = j.X + 0.5f;
            j.DefY = j.Y;
        }
        ElementRecord& column = fx.frame->ElementTable[1];
        column.DeformedPoints = {{}, {0.5f, 0}, {0.5f, 1.5f}, {0.5f, 3}};
        fx.frame->DisplayMode = 1;
        fx.Render();
        // The undeformed column is dotted: some of its pixels are lit, some not.
        int lit = 0, dark = 0;
        for (float y = 0.5f; y < 2.5f; y += 0.01f)
            (fx.At(0, y) == Yellow ? lit : dark)++;
        QVERIFY(lit > 20);
        QVERIFY(dark > 20);
        // The deformed line is solid, in the element colour.
        for (float y = 0.5f; y < 2.5f; y += 0.25f)
            QCOMPARE(fx.At(0.5f, y), Yellow);
    }

    void grillagePlateAreasAndBeams() {
        FrameDrawingFixture fx(2, [](clsFrame& f) {
            BuildPlate(f, SingleList{0});
            f.SetBeamsCount(1);
            f.AddBeam(1, 0.3f, 0.6f, 0, view::Rgb(0, 0, 255));
            f.BeamTable[1].Elements = {0, 1};
        });
        fx.frame->JointLabels = 0;
        fx.frame->ElementLabels = 6;
        fx.Render();
        QCOMPARE(fx.At(2, 1.5f), view::Rgb(150, 150, 150)); // row 0 in the plate colour
        QCOMPARE(fx.At(2, 0), view::Rgb(0, 0, 255));        // the beam over the outline
        QCOMPARE(fx.At(4, 1.5f), Yellow);                   // outline in the element colour
        fx.frame->AreaTable[1].Selected = 1;
        fx.Render();
        QCOMPARE(fx.At(2, 1.5f), view::Rgb(128, 0, 0));
        QCOMPARE(fx.At(4, 1.5f), Red);
        // Labels 0: the elements, no areas.
        fx.frame->ElementLabels = 0;
        fx.Render();
        QCOMPARE(fx.At(2, 1.5f), Black);
        QCOMPARE(fx.At(2, 0), Yellow);
    }
};

QTEST_MAIN(FrameDrawingTest)
#include "frame_drawing_test.moc"
