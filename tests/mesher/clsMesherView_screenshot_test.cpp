// A floor plan on the construction layer as the document window shows it:
// two plates with their beams, columns and walls, labels and sections on,
// one beam selected, on a dark and on a light background. With
// QUARNEL_MESHER_SCREENSHOT set to a file name the two views are saved there
// side by side as PNG, with a four times enlarged detail beside it (run under
// Xvfb, see screenshot.sh); the checks below hold on every platform.
#include "mesher/windows/clsMesherView.h"
#include "support/ScriptedPrompter.h"
#include "view/clsView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QtTest>

using namespace quarnel;
using view::Rgb;

namespace {

void DrawPlan(mesher::clsMesher& plan) {
    plan.SetSectionCount(2);
    plan.AddSection(1, 0.25f, 0.5f, 0);
    plan.AddSection(2, 0.4f, 0.4f, 2);
    const auto plate = [&](std::vector<std::pair<float, float>> corners, float thickness) {
        const std::int32_t row = plan.AddPlate(corners[0].first, corners[0].second, thickness);
        for (std::size_t i = 1; i < corners.size(); ++i)
            plan.AddPointToElement(row, corners[i].first, corners[i].second, 0);
        plan.CloseElement(row);
        return row;
    };
    const std::int32_t left = plate({{0, 0}, {5, 0}, {5, 5}, {0, 5}}, 0.2f);
    const std::int32_t right = plate({{5, 0}, {9, 0}, {9, 5}, {5, 5}}, 0.18f);
    plan.AddBeam(0, 5, 5, 5, 1, 1);
    const std::int32_t selected = plan.AddBeam(5, 5, 9, 5, 2, 1);
    plan.AddBeam(0, 0, 5, 0, 3, 1);
    plan.AddBeam(5, 0, 5, 5, 4, 0);
    const std::int32_t wall = plan.AddWall(9, 0, 9, 5, 1, 0.25f);
    plan.AddWall(0, 0, 0, 5, 2, 0.25f);
    for (const auto& [x, y] :
         {std::pair{0.f, 0.f}, {5.f, 0.f}, {9.f, 0.f}, {0.f, 5.f}, {5.f, 5.f}, {9.f, 5.f}})
        plan.AddColumn(x, y, 0, 2);
    plan.AutoNumber();
    for (const std::int32_t row : {left, right}) {
        plan.SelectElementRow(row, true);
        plan.SetLabel(row);
        plan.SelectElementRow(row, false);
    }
    plan.SelectElementRow(wall, true);
    plan.SetVLS(1);
    plan.SelectElementRow(wall, false);
    plan.SetFilter(2);
    plan.InvertFilter();
    plan.SelectPoint(1, 7, 5.125f); // the beam's upper side
    plan.SetFilter(0);
    QVERIFY(plan.Elements()[selected].Selected);
    plan.SetDrawLabels(true);
    plan.SetDrawSections(true);
}

} // namespace

class MesherScreenshotTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPlanOnDarkAndLight() {
        QWidget window;
        window.setWindowTitle("Quarnel");
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        std::vector<view::clsView*> views;
        for (int i = 0; i < 2; ++i) {
            views.push_back(new view::clsView(&window));
            layout->addWidget(views.back());
        }
        window.resize(1240, 520);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        testing::ScriptedPrompter prompter;
        std::vector<std::unique_ptr<mesher::clsMesherView>> plans;
        const view::Colour backgrounds[] = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
        for (int i = 0; i < 2; ++i) {
            view::clsView& view = *views[i];
            view.SetBackColor(backgrounds[i]);
            view.ZoomWindow(-1, -1.5f, 12.5f, 7, false);
            view.SetFontSize(8.25f);
            plans.push_back(std::make_unique<mesher::clsMesherView>(prompter));
            plans.back()->Viewer(view);
            DrawPlan(*plans.back());
            view.Change();
            view.Regen();
            // The pointer in the lower right corner, clear of the plan.
            const QPointF pointer = view.WindowPixel(12.3f, -1.3f);
            QMouseEvent move(QEvent::MouseMove, pointer, view.mapToGlobal(pointer),
                             Qt::NoButton, {}, {});
            QApplication::sendEvent(&view, &move);
        }
        QTest::qWait(50);

        // The selected beam keeps its fill inside a red outline; the wall's
        // fill by the background. (The plates' dashed edges run along the
        // beams' centre lines, drawn over them.)
        const auto probe = [&](int i, float x, float y) {
            const view::ViewTransform& t = views[i]->Transform();
            const QColor c =
                views[i]->Buffer().pixelColor(static_cast<int>(view::Nearest(t.BufferX(x))),
                                              static_cast<int>(view::Nearest(t.BufferY(y))));
            return Rgb(c.red(), c.green(), c.blue());
        };
        QCOMPARE(probe(0, 7, 5.06f), Rgb(0, 128, 0));  // the selected beam's fill
        QCOMPARE(probe(0, 7, 5.125f), Rgb(255, 0, 0)); // and its red outline
        QCOMPARE(probe(1, 7, 5.125f), Rgb(192, 0, 0));
        QCOMPARE(probe(0, 9.1f, 2.5f), Rgb(0, 128, 128)); // the wall's fill (T, F, F)
        QCOMPARE(probe(1, 9.1f, 2.5f), Rgb(192, 255, 255));

        const QString file = qEnvironmentVariable("QUARNEL_MESHER_SCREENSHOT");
        if (file.isEmpty()) return;
        const QImage shot = window.grab().toImage();
        QVERIFY(shot.save(file, "PNG"));
        // The middle column with its labels, both backgrounds, four times.
        QImage detail(2 * 4 * 160, 4 * 110, QImage::Format_RGB32);
        QPainter painter(&detail);
        for (int i = 0; i < 2; ++i) {
            const QPoint corner = views[i]->mapTo(&window, views[i]->WindowPixel(4, 6));
            painter.drawImage(QRect(i * 4 * 160, 0, 4 * 160, 4 * 110),
                              shot.copy(QRect(corner, QSize(160, 110))));
        }
        painter.end();
        QVERIFY(detail.save(QString(file).replace(".png", "-detail.png"), "PNG"));
    }
};

QTEST_MAIN(MesherScreenshotTest)
#include "clsMesherView_screenshot_test.moc"
