// Pictures of the document: COPYIMAGE copies the window's view as a bitmap
// or a vector picture with texts 1.2 times the view's; a whole-model picture
// takes its rectangle from the model and the construction layer (the drawing
// layers only when those give no box) with the symbol or diagram margin; the
// model's colours, the construction layer's pen and the text size come back
// however the picture ends.
#include "drawing/clsLayer.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "mesher/clsMesher.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <array>
#include <memory>
#include <utility>
#include <vector>

using quarnel::drawing::clsLayer;
using quarnel::shell::ConstructionLayer;
using quarnel::shell::DrawingLayer;
using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

// A layer whose objects span a given rectangle, recording its pen colour at
// every binding.
quarnel::testing::ScriptedPrompter layerPrompter;

struct BoxLayer final : quarnel::mesher::clsMesher {
    explicit BoxLayer(std::array<float, 4> box) : clsMesher(layerPrompter), box(box) {}
    void Viewer(quarnel::view::clsView&) override { blackAtBinding.push_back(Black); }
    void Extents(float& left, float& bottom, float& right, float& top) const override {
        if (box[0] > box[2]) return;
        left = std::min(left, box[0]);
        bottom = std::min(bottom, box[1]);
        right = std::max(right, box[2]);
        top = std::max(top, box[3]);
    }
    std::array<float, 4> box;
    std::vector<bool> blackAtBinding;
};

// A drawing layer whose one polygon covers 100 .. 102 × 100 .. 101.
std::unique_ptr<clsLayer> FarLayer() {
    auto layer = std::make_unique<clsLayer>();
    layer->Polygons.Add("", 100, 100);
    for (const auto& [x, y] : {std::pair{102.f, 100.f}, {102.f, 101.f}, {100.f, 101.f}})
        layer->Polygons.AddPoint(x, y);
    return layer;
}

// A portal frame 6 wide and 3 high with its joints at (0, 0) .. (6, 3), a
// construction layer (empty unless given) and a far drawing layer.
struct PictureScenario {
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    clsFrame* frame = nullptr;
    BoxLayer* mesher = nullptr;
    std::vector<float> fontWhileCapturing;
    quarnel::view::ViewConnection probe;

    explicit PictureScenario(bool joints = true, std::array<float, 4> layerBox = {1, 0, -1, 0}) {
        shell.main->resize(1000, 700);
        shell.main->show();
        document.NewDocument(1);
        frame = document.Frame.get();
        if (joints) {
            for (const auto& [x, y] : {std::pair{0.f, 0.f}, {0.f, 3.f}, {6.f, 3.f}, {6.f, 0.f}})
                frame->SetJoint(0, x, y);
            for (int32_t j = 1; j <= 3; ++j) {
                int32_t element = 0;
                frame->AddElement(element, j, j + 1, 0, 0, 0, 0, false);
            }
        }
        frame->JointColor = 0x0000FF;
        frame->ElementColor = 0x00FFFF;
        auto box = std::make_unique<BoxLayer>(layerBox);
        mesher = box.get();
        document.Mesher = std::move(box);
        document.Layers.push_back(FarLayer());
        document.SetViewers();
        probe = document.View().Events().Redraw.Subscribe([this] {
            if (document.View().Capturing())
                fontWhileCapturing.push_back(document.View().FontSize());
        });
    }

    // The world rectangle the window shows.
    QRectF Shown() const {
        const auto& t = document.View().Transform();
        return QRectF(QPointF(t.ScaleLeft(), t.ScaleTop() + t.ScaleHeight()),
                      QPointF(t.ScaleLeft() + t.ScaleWidth(), t.ScaleTop()));
    }
};

// The rectangle fitted into the window: it lies inside what the window shows
// and touches two of its opposite sides.
bool FittedTo(const QRectF& shown, double left, double bottom, double right, double top) {
    const double e = 1e-3 * std::max(right - left, top - bottom);
    const bool inside = shown.left() <= left + e && shown.right() >= right - e &&
                        shown.top() <= bottom + e && shown.bottom() >= top - e;
    const bool acrossX = std::abs(shown.left() - left) < e && std::abs(shown.right() - right) < e;
    const bool acrossY = std::abs(shown.top() - bottom) < e && std::abs(shown.bottom() - top) < e;
    return inside && (acrossX || acrossY);
}

} // namespace

class PictureExportTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyImageCopiesTheWindowAsABitmap() {
        PictureScenario scenario;
        quarnel::view::clsView& view = scenario.document.View();
        view.SetFontSize(10);
        scenario.document.Command("COPYIMAGE");

        const QImage picture = QApplication::clipboard()->image();
        QCOMPARE(picture.size(), scenario.document.size());
        int black = 0, white = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                black += picture.pixel(x, y) == qRgb(0, 0, 0);
                white += picture.pixel(x, y) == qRgb(255, 255, 255);
            }
        QVERIFY(black > 100); // the frame, in black
        QVERIFY(white > picture.width() * picture.height() / 2);
        QVERIFY(!scenario.fontWhileCapturing.empty());
        QCOMPARE(scenario.fontWhileCapturing.back(), 12.f); // 10 × 2 × 0.6
        QCOMPARE(scenario.shell.Messages().back(),
                 QString("Екранът копиран в буфер като Bitmap. Използвайте Ctrl+V за вмъкване."));

        // Everything the picture changed is back.
        QCOMPARE(view.FontSize(), 10.f);
        QCOMPARE(scenario.frame->JointColor, 0x0000FF);
        QCOMPARE(scenario.frame->ElementColor, 0x00FFFF);
        QVERIFY(!scenario.document.Mesher->Black);
        QCOMPARE(scenario.mesher->blackAtBinding.back(), false);
        QVERIFY(std::find(scenario.mesher->blackAtBinding.begin(),
                          scenario.mesher->blackAtBinding.end(),
                          true) != scenario.mesher->blackAtBinding.end());
        QVERIFY(!view.Capturing());
    }

    void copyImageMetafilePutsBothFormats() {
        PictureScenario scenario;
        scenario.document.Command("COPYIMAGE METAFILE");
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat("image/svg+xml"));
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), scenario.document.size());
        QCOMPARE(scenario.shell.Messages().back(),
                 QString("Екранът копиран в буфер като Metafile. Използвайте Ctrl+V за вмъкване."));
    }

    // Typed on the command line, the blank goes on with the listed form: the
    // argument arrives and the clipboard holds the vector picture.
    void copyImageMetafileTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("capitals") << "COPYIMAGE METAFILE";
        QTest::newRow("small letters") << "copyimage metafile";
        QTest::newRow("abbreviation") << "CM";
    }
    void copyImageMetafileTyped() {
        QFETCH(QString, typed);
        PictureScenario scenario;
        QApplication::clipboard()->clear();
        scenario.shell.Type(typed);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr && data->hasFormat("image/svg+xml"));
        QVERIFY(scenario.shell.Messages().contains("Команда: COPYIMAGE METAFILE"));
        QVERIFY(!scenario.shell.Messages().filter("Невалидна команда.").size());
        QCOMPARE(scenario.shell.Messages().filter("Екранът копиран").size(), 1);
    }

    void aWholeModelPictureLeavesAFarDrawingLayerOut() {
        // Model 0..6 × 0..3, construction layer -2..1 × -1..4: the far layer
        // at 100..102 is left out. PictureScale 1: margin 1.5 + 0.15.
        PictureScenario scenario(true, {-2, -1, 1, 4});
        QVERIFY(scenario.document.ExportPicture("", "BITMAP", 400, 300, 1, true));
        const double m = 1.65;
        QVERIFY(FittedTo(scenario.Shown(), -2 - m, -1 - m, 6 + m, 4 + m));
    }

    void withoutJointsOrLayerObjectsTheDrawingLayersGiveTheRectangle() {
        PictureScenario scenario(false);
        QVERIFY(scenario.document.ExportPicture("", "BITMAP", 400, 300, 1, true));
        const double m = 1.65;
        QVERIFY(FittedTo(scenario.Shown(), 100 - m, 100 - m, 102 + m, 101 + m));
    }

    void withResultsTheDiagramScaleSetsTheMargin() {
        PictureScenario scenario;
        scenario.frame->PictureScale = 1;
        scenario.frame->MaxOrdinate = 3;
        scenario.frame->SetJob(1);
        QVERIFY(scenario.document.ExportPicture("", "BITMAP", 400, 300, 1, true));
        const double m = 3 + 0.15; // 1.5 × 1 is below the diagram scale 3
        QVERIFY(FittedTo(scenario.Shown(), 0 - m, 0 - m, 6 + m, 3 + m));
    }

    void theSmallestTextSizeStaysTwo() {
        PictureScenario scenario;
        scenario.document.View().SetFontSize(2);
        QVERIFY(scenario.document.ExportPicture("", "BITMAP", 300, 200, 1, true));
        QCOMPARE(scenario.fontWhileCapturing.back(), 2.f); // 2 × 0.6 raised to 2
        QCOMPARE(scenario.document.View().FontSize(), 2.f);
    }

    void aFailedPictureStillPutsTheColoursBack() {
        PictureScenario scenario;
        scenario.document.View().SetFontSize(8);
        QVERIFY(!scenario.document.ExportPicture("/nonexistent-folder/IMAGE1.bmp", "BITMAP", 300,
                                                 200, 1, true));
        QCOMPARE(scenario.frame->JointColor, 0x0000FF);
        QCOMPARE(scenario.frame->ElementColor, 0x00FFFF);
        QCOMPARE(scenario.document.View().FontSize(), 8.f);
        QVERIFY(!scenario.document.Mesher->Black);
        QVERIFY(!scenario.document.View().Capturing());
    }
};

int RunPictureExportTests(int argc, char** argv) {
    PictureExportTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_PictureExport.moc"
