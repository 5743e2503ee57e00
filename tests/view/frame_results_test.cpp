// Results drawn on the model, by pixel probes: the deformed shape with its
// displacement values and their colour scale, force diagrams on their side
// of the element with their values, design results at the element ends.
#include "files/DeformedShape.h"
#include "files/ResultDiagrams.h"
#include "FrameDrawingFixture.h"
#include "view/ResultColorScale.h"

using namespace quarnel;
using namespace quarnel::view;
using namespace quarnel::view::test;

namespace {

constexpr Colour DiagramFill = view::Rgb(128, 0, 0);
constexpr Colour ScaleRed = view::Rgb(255, 0, 0);
constexpr Colour ScaleYellowGreen = view::Rgb(189, 255, 34); // entry 5

} // namespace

class FrameResultsTest : public QObject {
    Q_OBJECT

private slots:
    void colourScaleLevels() {
        clsFrame f;
        ResultColorScale scale(f.ScaleColors);
        scale.SetRange(0, 10);
        QCOMPARE(scale.ColourOf(-1), view::Rgb(0, 0, 255)); // below the range: entry 0
        QCOMPARE(scale.ColourOf(0.5f), view::Rgb(0, 0, 255));
        QCOMPARE(scale.ColourOf(5), ScaleYellowGreen); // the first level above 5 is 6
        QCOMPARE(scale.ColourOf(10), ScaleRed);        // no level above: entry 9
        scale.SetRange(0.1f, 1.1f);                    // the steel check
        QCOMPARE(scale.ColourOf(1.1f), ScaleRed);
        QCOMPARE(scale.ColourOf(0.05f), view::Rgb(0, 0, 255));
    }

    void deformedShapeWithDisplacementValues() {
        // Joint 2 moves by (10, 5) mm, joint 3 by (10, 0): resultants 11.18
        // and 10, the largest red on the scale from 0 to 11.18; the fixed
        // joints have no value and keep their symbols.
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddPortalResults(f, 0.005f, 0);
        });
        clsFrame& f = *fx.frame;
        f.ShowDisplacement = 4;
        f.DisplayMode = 1;
        f.MaxOrdinate = 0.5f;
        files::DeformedShape(f);
        fx.Render();
        // Largest displacement: the resultant at joint 2, drawn 0.5 long.
        const float s = 0.5f / std::hypot(0.01f, 0.005f);
        const float x2 = 0 + s * 0.01f, y2 = 3 - s * 0.005f;
        QVERIFY(std::fabs(f.JointTable[2].DefX - x2) < 1e-5f);
        QVERIFY(fx.CountLike(x2, y2, 8, ScaleRed) > 10); // "11.180" in red
        QCOMPARE(fx.Count(x2, y2, 8, Green), 0);         // in place of the joint point
        QVERIFY(fx.Count(0, 0, 8, White) > 10);          // the fixed joint's symbol
        // The deformed column runs solid from the base to the moved top, the
        // undeformed one dotted.
        QVERIFY(fx.Count(x2 / 2, 1.5f, 3, Yellow) > 0);
        int lit = 0, dark = 0;
        for (float y = 0.5f; y < 2.5f; y += 0.01f)
            (fx.At(0, y) == Yellow ? lit : dark)++;
        QVERIFY(lit > 20 && dark > 20);

        // Without the colour scale: the joint colour, red for a selected joint.
        f.ShowColorScale = false;
        f.SelJoints = {0, 2};
        f.UnselJoints = {0, 1, 3, 4};
        fx.Render();
        QVERIFY(fx.CountLike(x2, y2, 8, Red) > 10);
        const float x3 = 4 + s * 0.01f;
        QVERIFY(fx.CountLike(x3, 3, 8, Green) > 10);
    }

    void momentDiagramOnTheTensionSide() {
        FrameDrawingFixture fx(1, [](clsFrame& f) {
            BuildPortal(f);
            AddPortalResults(f);
        });
        clsFrame& f = *fx.frame;
        f.JointLabels = 0;
        files::Diagrams(f, 1);
        f.DisplayMode = 3;
        files::DiagramPoints(f);
        fx.Render();
        // Sagging at midspan (qL^2/24 = 3.75 of the largest 7.5, drawn half a
        // unit) below the beam, hogging at the ends (1 unit) above it.
        QCOMPARE(fx.At(2, 2.75f), DiagramFill);
        QCOMPARE(fx.At(2, 3.25f), Black);
        QCOMPARE(fx.At(0.6f, 3.5f), DiagramFill);
        QCOMPARE(fx.At(0.6f, 2.5f), Black);
        QCOMPARE(fx.At(2, 3), Yellow); // the element over its diagram
        // The values: an outline, the end moments written beside it.
        auto valuePixels = [&] { return fx.CountLike(0.5f, 4.3f, 8, Yellow, 8, 0); };
        QCOMPARE(valuePixels(), 0);
        f.DiagramValues = true;
        fx.Render();
        QCOMPARE(fx.At(2, 2.75f), Black);
        QVERIFY(fx.Count(2, 2.5f, 3, Red) > 0);
        QVERIFY(valuePixels() > 5);
    }

    void designResultsAtTheEnds() {
        FrameDrawingFixture fx(1, BuildPortal);
        clsFrame& f = *fx.frame;
        f.JointLabels = 0;
        f.SetJob(2);
        ElementRecord& beam = f.ElementTable[2];
        beam.MaxReinforcement[1] = {2, 4};
        beam.GoverningError[1] = {0, 5};
        files::AsLabels(f, 1);
        fx.Render();
        // The value at the first end (2 on the scale 0..4: entry 5) above the
        // beam after the end; the failed second end, "4.00 (5)", in white
        // below the beam before its end.
        QVERIFY(fx.CountLike(0.5f, 3, 6, ScaleYellowGreen, 16, -8) > 5);
        QVERIFY(fx.CountLike(3.5f, 3, 6, White, -16, 8) > 5);
        // The trapezoid of the values, its largest 0.5 off the axis.
        QVERIFY(fx.Count(3.5f, 2.75f, 2, Red) > 0);
        f.ShowColorScale = false;
        fx.Render();
        QVERIFY(fx.CountLike(0.5f, 3, 6, Cyan, 16, -8) > 5);
        files::AsLabels(f, 0);
        fx.Render();
        QCOMPARE(fx.CountLike(0.5f, 3, 6, Cyan, 16, -8), 0);
    }

    void steelEndWithAFailedCheckIsMarkedRed() {
        // The second end's passing checks give 0.20, blue on the steel
        // scale; a failed check there turns its label red and marks it.
        FrameDrawingFixture fx(1, BuildPortal);
        clsFrame& f = *fx.frame;
        f.JointLabels = 0;
        f.SetJob(3);
        ElementRecord& beam = f.ElementTable[2];
        beam.MaxRatio = {0.2f, 0.2f};
        files::AsLabels(f, 1);
        auto secondEnd = [&](Colour c) { return fx.CountLike(3.5f, 3, 6, c, -16, 8); };
        auto firstEnd = [&](Colour c) { return fx.CountLike(0.5f, 3, 6, c, 16, -8); };
        for (bool scale : {true, false}) {
            f.ShowColorScale = scale;
            beam.SteelFailed = {false, false};
            fx.Render();
            const int redBefore = secondEnd(ScaleRed);
            beam.SteelFailed = {false, true};
            fx.Render();
            QVERIFY2(secondEnd(ScaleRed) > redBefore + 5, scale ? "scale" : "plain");
            QCOMPARE(firstEnd(ScaleRed), 0);
        }
    }
};

QTEST_MAIN(FrameResultsTest)
#include "frame_results_test.moc"
