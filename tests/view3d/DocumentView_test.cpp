// The document in 3-D, offscreen: the options dialog and what its "Старт"
// hands on, VIEW3D with its menu guard, and the picture of a grillage and of
// a plane frame in the 3-D window with the panel as a new picture has it,
// and the document window given back by every way out of the 3-D window.
#include "support/TestPaths.h"
#include "Window3D.h"
#include "model/clsFrame.h"
#include "shell/Global.h"
#include "shell/Neighbours.h"
#include "shell/ThreeDPanel.h"
#include "shell/frmDocument.h"
#include "sections/SectionEngine.h"
#include "view/clsView.h"
#include "view3d/windows/frm3D.h"
#include "view3d/windows/frm3DOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPolygonF>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using quarnel::shell::ThreeDBuilder;
using quarnel::shell::ThreeDPanel;
using quarnel::shell::frmDocument;
using quarnel::shell::frmMain;
using quarnel::testing::Degree;
using quarnel::testing::Window3D;
using quarnel::view::clsView;
using quarnel::view3d::frm3D;
using quarnel::view3d::frm3DOptions;

namespace {

// What "Старт" handed on, and whether the dialog still showed then.
struct Recorder : ThreeDBuilder {
    struct Call {
        float hMin, hMax, offset;
        bool areas, beams, columns, vThick, pThick;
        bool dialogShown;
    };
    std::vector<Call> calls;
    QPointer<frm3DOptions> dialog;

    void Get3D(float hMin, float hMax, float offset, bool areas, bool beams, bool columns,
               bool vThick, bool pThick) override {
        calls.push_back({hMin, hMax, offset, areas, beams, columns, vThick, pThick,
                         dialog && dialog->isVisible()});
    }
};

// The ways out of the 3-D window.
enum class WayOut { ExitItem, Close, CtrlF4, Minimise, NextWindow };

// The convex hull of points, counter-clockwise (Andrew's monotone chain).
QPolygonF ConvexHull(std::vector<QPointF> points) {
    std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    const auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

// The distance of a point from the nearest edge of a closed outline.
double DistanceToOutline(const QPolygonF& outline, const QPointF& p) {
    double nearest = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
        const QPointF foot = a + t * ab;
        nearest = std::min(nearest, std::hypot(p.x() - foot.x(), p.y() - foot.y()));
    }
    return nearest;
}

void DeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window with its 3-D window and a document opened from a copy of
// a fixture.
struct DocumentView : Window3D {
    QTemporaryDir folder;

    DocumentView() { quarnel::Global::TempDir = folder.path().toStdString(); }

    frmDocument& Document() const { return Main().Document(); }
    clsFrame& Frame() const { return *Document().Frame; }

    void Open(const char* fixture) {
        const QString copy = folder.filePath(fixture);
        QFile::copy(QString::fromStdString(quarnel::testing::TestData() + "/files/") + fixture, copy);
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Document().NewDocument(1);
        shell->prompter.fileNames = {copy.toStdString()};
        Document().Command("OPEN");
        QCoreApplication::processEvents();
    }
    std::vector<frm3DOptions*> Dialogs() const {
        DeleteLater();
        const QList<frm3DOptions*> dialogs = Main().findChildren<frm3DOptions*>();
        return {dialogs.begin(), dialogs.end()};
    }
    // VIEW3D, the heights typed into the dialog, "Старт".
    void View3D(const char* hMin = "-1E+20", const char* hMax = "1E+20") {
        Document().Command("VIEW3D");
        const std::vector<frm3DOptions*> dialogs = Dialogs();
        QCOMPARE(dialogs.size(), std::size_t(1));
        dialogs[0]->txtHmin->setText(hMin);
        dialogs[0]->txtHmax->setText(hMax);
        dialogs[0]->OKButton->click();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
    }
    QStringList Groups() const {
        QStringList names;
        for (int i = 0; i < Panel().lstSelect->count(); ++i) {
            const QListWidgetItem* entry = Panel().lstSelect->item(i);
            if (entry->checkState() == Qt::Checked) names << entry->text();
        }
        return names;
    }
    // The view angles, degrees, as the view tells its scene.
    std::pair<double, double> Angles() const {
        std::pair<double, double> angles{-1, -1};
        const auto connection = View().Events().Change3D.Subscribe(
            [&](float, float, float, float alpha, float beta) {
                angles = {alpha / Degree, beta / Degree};
            });
        View().Change();
        return angles;
    }
    // A new picture's display: outlines and shading on, lines, points and
    // labels off, in the panel's boxes and in the scene alike.
    void ExpectNewPictureDisplay() const {
        const ThreeDPanel& panel = Panel();
        QVERIFY(!panel.chkLines->isChecked() && !window->DrawLines());
        QVERIFY(!panel.chkPoints->isChecked() && !window->DrawPoints());
        QVERIFY(!panel.chkLabels->isChecked() && !window->DrawLabels());
        QVERIFY(panel.chkOutline->isChecked() && window->Outline());
        QVERIFY(panel.chkShade->isChecked() && window->Shade());
    }
    void ExpectAngles(double alpha, double beta) const {
        QCOMPARE(Panel().txtAlpha->text(), QString::number(alpha));
        QCOMPARE(Panel().txtBeta->text(), QString::number(beta));
        const auto [a, b] = Angles();
        QVERIFY2(std::abs(a - alpha) < 1e-3 && std::abs(b - beta) < 1e-3,
                 qPrintable(QString("%1, %2").arg(a).arg(b)));
    }
};

} // namespace

class DocumentViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The library sections of the documents are worked out as in the program.
    void initTestCase() { quarnel::sections::InstallSectionEngine(); }

    // "Старт" reads the heights and the shrink with NumVal (per cent to a
    // fraction), hides the dialog, hands them on once and unloads it.
    void startHandsOnTheBoxes_data() {
        QTest::addColumn<QString>("hMin");
        QTest::addColumn<QString>("hMax");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<float>("hMinPassed");
        QTest::addColumn<float>("hMaxPassed");
        QTest::addColumn<float>("offsetPassed");
        QTest::newRow("defaults") << "-1E+20" << "1E+20" << "0" << -1e20f << 1e20f << 0.0f;
        QTest::newRow("shrink 25 %") << "0" << "3" << "25" << 0.0f << 3.0f << 0.25f;
        QTest::newRow("empty boxes") << "" << "" << "" << 0.0f << 0.0f << 0.0f;
        QTest::newRow("decimal comma") << "-1,5" << "2,25" << "12,5" << -1.5f << 2.25f << 0.125f;
    }
    void startHandsOnTheBoxes() {
        QFETCH(QString, hMin);
        QFETCH(QString, hMax);
        QFETCH(QString, offset);
        QFETCH(float, hMinPassed);
        QFETCH(float, hMaxPassed);
        QFETCH(float, offsetPassed);
        DocumentView w;
        Recorder sender;
        w.window->Options(sender, true);
        sender.dialog = w.Dialogs().at(0);
        QVERIFY(sender.dialog->isVisible());
        QCOMPARE(sender.dialog->txtHmin->text(), QString("-1E+20"));
        QCOMPARE(sender.dialog->txtHmax->text(), QString("1E+20"));
        QCOMPARE(sender.dialog->txtOffset->text(), QString("0"));
        sender.dialog->txtHmin->setText(hMin);
        sender.dialog->txtHmax->setText(hMax);
        sender.dialog->txtOffset->setText(offset);
        sender.dialog->OKButton->click();
        QCOMPARE(sender.calls.size(), std::size_t(1));
        const Recorder::Call& call = sender.calls[0];
        QCOMPARE(call.hMin, hMinPassed);
        QCOMPARE(call.hMax, hMaxPassed);
        QCOMPARE(call.offset, offsetPassed);
        QVERIFY(!call.dialogShown);
        DeleteLater();
        QVERIFY(sender.dialog.isNull());
    }

    // The building's choices start as plates, beams and columns without
    // thickness, and are handed on as checked.
    void buildingChoices() {
        DocumentView w;
        Recorder sender;
        w.window->Options(sender, true);
        frm3DOptions& dialog = *w.Dialogs().at(0);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 dialog.lblDraw, dialog.chkPlates, dialog.chkBeams, dialog.chkColumns,
                 dialog.chkThick[0], dialog.chkThick[1]})
            QVERIFY(control->isVisible());
        dialog.chkBeams->click();
        dialog.chkThick[1]->click();
        dialog.OKButton->click();
        const Recorder::Call& call = sender.calls.at(0);
        QVERIFY(call.areas && !call.beams && call.columns && !call.vThick && call.pThick);
    }

    // "Отказ" unloads the dialog without a picture; the next opening starts
    // from the defaults. The dialog is a tool window of the main window,
    // not modal.
    void cancelAndReopen() {
        DocumentView w;
        Recorder sender;
        w.window->Options(sender, true);
        QPointer<frm3DOptions> dialog = w.Dialogs().at(0);
        QCOMPARE(dialog->windowTitle(), QString("3D  Опции"));
        QCOMPARE(dialog->property("Tag").toString(), QString("Tool"));
        QCOMPARE(dialog->parentWidget(), &w.Main());
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->OKButton->isDefault());
        dialog->txtHmin->setText("1");
        dialog->txtOffset->setText("10");
        dialog->chkPlates->click();
        dialog->CancelButton->click();
        DeleteLater();
        QVERIFY(dialog.isNull());
        QVERIFY(sender.calls.empty());
        w.window->Options(sender, true);
        frm3DOptions& again = *w.Dialogs().at(0);
        QCOMPARE(again.txtHmin->text(), QString("-1E+20"));
        QCOMPARE(again.txtOffset->text(), QString("0"));
        QVERIFY(again.chkPlates->isChecked());
    }

    // VIEW3D shows the dialog without the building's choices, and does
    // nothing while "&3D" is disabled.
    void view3dCommand() {
        DocumentView w;
        w.Open("portal.dra");
        QAction* item = w.Document().MenuItem("mnuView3D");
        QVERIFY(item->isEnabled());
        item->setEnabled(false);
        w.Document().Command("VIEW3D");
        QVERIFY(w.Dialogs().empty());
        item->setEnabled(true);
        w.Document().Command("VIEW3D");
        const std::vector<frm3DOptions*> dialogs = w.Dialogs();
        QCOMPARE(dialogs.size(), std::size_t(1));
        frm3DOptions& dialog = *dialogs[0];
        QVERIFY(dialog.isVisible() && dialog.txtHmin->isVisible() && dialog.txtOffset->isVisible());
        for (QWidget* control : std::initializer_list<QWidget*>{
                 dialog.lblDraw, dialog.chkPlates, dialog.chkBeams, dialog.chkColumns,
                 dialog.chkThick[0], dialog.chkThick[1]})
            QVERIFY(!control->isVisible());
    }

    // A grillage is seen from below, alpha 30 and beta 330, with a column
    // 3.0 long under each named supported joint; its groups are listed.
    void grillage() {
        DocumentView w;
        w.Open("grillage.dsk");
        clsFrame& frame = w.Frame();
        QCOMPARE(frame.StructureType(), 2);
        int supported = 0;
        for (int j = 1; j <= frame.JointCount() && supported == 0; ++j)
            if (frame.JointTable[j].Support > 0) supported = j;
        QVERIFY(supported > 0);
        frame.SetJointName("K1", supported);
        w.View3D();
        w.ExpectAngles(30, 330);
        w.ExpectNewPictureDisplay();
        QVERIFY(w.window->BoundSolidsOnly());
        QCOMPARE(w.window->LineColor(), frame.ElementColor);
        QCOMPARE(w.window->PointColor(), frame.JointColor);
        QCOMPARE(w.window->LineWidth(), 2);
        QCOMPARE(w.window->PointWidth(), 6);
        QVERIFY(w.Groups().contains("Колони "));
        QVERIFY(w.Groups().contains("Плоча "));
        QCOMPARE(w.Panel().lstSelect->count(), w.Groups().size());
        // The lowest points are the column's foot, 3.0 below the plate's
        // level 0, around the joint.
        const auto& vertices = w.window->Solid().Vertices();
        float lowest = std::numeric_limits<float>::max();
        for (const auto& v : vertices) lowest = std::min(lowest, v.Z);
        QCOMPARE(lowest, -3.0f);
        const auto& joint = frame.JointTable[supported];
        int feet = 0;
        for (const auto& v : vertices)
            if (v.Z == -3.0f && std::abs(std::abs(v.X - joint.X) - 0.125) < 1e-5 &&
                std::abs(std::abs(v.Y - joint.Y) - 0.125) < 1e-5)
                ++feet;
        QCOMPARE(feet, 4);
    }

    // The grillage's first picture fits the window with a margin.
    void theFirstPictureIsFittedWithAMargin() {
        DocumentView w;
        w.Open("grillage.dsk");
        w.View3D();
        // The first picture fitted with a margin: inside the window, clear of
        // its edges, filling it one way.
        const quarnel::view3d::cls3D& scene = w.window->Solid();
        const auto& transform = w.View().Transform();
        const QPointF margin(std::round(transform.MarginX()), std::round(transform.MarginY()));
        QRectF picked;
        for (std::size_t v = 0; v < scene.Vertices().size(); ++v)
            if (!scene.Vertices()[v].Skip)
                picked |= QRectF(QPointF(scene.Screen()[v].x, scene.Screen()[v].y) - margin, QSizeF(1, 1));
        const QRectF window(QPointF(0, 0), QSizeF(w.View().size()));
        QVERIFY2(window.adjusted(4, 4, -4, -4).contains(picked),
                 qPrintable(QString("%1,%2 %3x%4 in %5x%6").arg(picked.x()).arg(picked.y()).arg(picked.width())
                                .arg(picked.height()).arg(window.width()).arg(window.height())));
        QVERIFY(picked.width() > 0.7 * window.width() || picked.height() > 0.7 * window.height());
    }

    // The grillage turned to alpha 240 (beta 330, as the panel's box turns
    // it): seen from below, every pixel inside the outline of its floor
    // shows a face of the model, none the background: the plates and the
    // walls between plates of different thickness close it.
    void theGrillageFloorShowsNoBackgroundAtAlpha240() {
        DocumentView w;
        w.Open("grillage.dsk");
        w.View3D();
        w.Panel().txtAlpha->setText("240");
        QTest::keyClick(w.Panel().txtAlpha, Qt::Key_Return);
        QCoreApplication::processEvents();
        w.ExpectAngles(240, 330);
        // The floor's outline: the convex hull of the picture points of the
        // vertices at the floor's level 0, where every plate piece has its
        // underside (they rise to their thickness, the beams and columns
        // hang below), in the view's picture.
        const quarnel::view3d::cls3D& scene = w.window->Solid();
        std::vector<QPointF> points;
        for (std::size_t v = 0; v < scene.Vertices().size(); ++v)
            if (!scene.Vertices()[v].Skip && scene.Vertices()[v].Z == 0)
                points.emplace_back(scene.Screen()[v].x, scene.Screen()[v].y);
        QVERIFY(points.size() >= 4);
        const QPolygonF floor = ConvexHull(points);
        const QImage& picture = w.View().Buffer();
        const std::int32_t b = w.View().BackColor();
        const QRgb back = qRgb(b & 0xFF, (b >> 8) & 0xFF, (b >> 16) & 0xFF);
        const QRect box = floor.boundingRect().toAlignedRect().intersected(picture.rect());
        QVERIFY(box.width() > 100 && box.height() > 50);
        int probed = 0, holes = 0;
        for (int y = box.top(); y <= box.bottom(); y += 2)
            for (int x = box.left(); x <= box.right(); x += 2) {
                const QPointF at(x, y);
                if (!floor.containsPoint(at, Qt::OddEvenFill) || DistanceToOutline(floor, at) < 3) continue;
                ++probed;
                if (picture.pixel(x, y) == back) ++holes;
            }
        QVERIFY(probed > 1000);
        QVERIFY2(holes == 0, qPrintable(QString("%1 of %2 probes show the background").arg(holes).arg(probed)));
    }

    // A plane frame from alpha 30, beta 30, a group per element; a second
    // build gives the same display and angles whatever the user changed.
    void planeFrameTwice() {
        DocumentView w;
        w.Open("portal.dra");
        w.View3D();
        w.ExpectAngles(30, 30);
        w.ExpectNewPictureDisplay();
        QCOMPARE(w.Groups(), QStringList({"Eлемент 1", "Eлемент 2", "Eлемент 3", "Eлемент 4"}));
        ThreeDPanel& panel = w.Panel();
        panel.chkLines->click();
        panel.chkOutline->click();
        panel.chkShade->click();
        panel.chkLabels->click();
        panel.txtAlpha->setText("100");
        QTest::keyClick(panel.txtAlpha, Qt::Key_Return);
        panel.lstSelect->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(w.window->DrawLines() && !w.window->Outline() && !w.window->Shade());
        w.View3D();
        w.ExpectAngles(30, 30);
        w.ExpectNewPictureDisplay();
        QCOMPARE(w.Groups().size(), 4);
    }

    // Only the elements whose ends both lie within the heights (0.1 spare)
    // are drawn, and only their groups are listed.
    void heightLimits_data() {
        QTest::addColumn<QString>("hMin");
        QTest::addColumn<QString>("hMax");
        QTest::addColumn<QStringList>("groups");
        // Columns 1 and 4 from 0 to 3, rafters 2 and 3 from 3 up to 4.5;
        // rafter 2 lies 0.25 lower by its rigid end zones (2.75 to 4.25).
        QTest::newRow("all") << "-1E+20" << "1E+20"
                             << QStringList{"Eлемент 1", "Eлемент 2", "Eлемент 3", "Eлемент 4"};
        QTest::newRow("0 to 3") << "0" << "3" << QStringList{"Eлемент 1", "Eлемент 4"};
        QTest::newRow("2.5 to 4.5") << "2.5" << "4.5" << QStringList{"Eлемент 2", "Eлемент 3"};
        QTest::newRow("3 to 4.5") << "3" << "4.5" << QStringList{"Eлемент 3"};
        QTest::newRow("1 to 4") << "1" << "4" << QStringList{};
    }
    void heightLimits() {
        QFETCH(QString, hMin);
        QFETCH(QString, hMax);
        QFETCH(QStringList, groups);
        DocumentView w;
        w.Open("portal.dra");
        clsFrame& frame = w.Frame();
        frame.SetJoint(2, 0, 3);
        frame.SetJoint(4, 6, 3);
        for (int e = 1; e <= frame.ElementCount(); ++e) frame.CalcElementGeometry(e);
        w.View3D(hMin.toUtf8().constData(), hMax.toUtf8().constData());
        QCOMPARE(w.Groups(), groups);
        QCOMPARE(w.Panel().lstSelect->count(), groups.size());
        // Every solid drawn belongs to a listed group.
        for (const auto& solid : w.window->Solid().Solids())
            QVERIFY(solid.Key >= 1 && solid.Key <= groups.size());
    }

    // Every way out of the 3-D window gives the document window back as it
    // was: maximised in its place, active, with its menus, the main toolbar
    // and the command line, and a command typed there acts on the model.
    void everyWayOutGivesTheDocumentBack_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("\"Изход\"") << int(WayOut::ExitItem);
        QTest::newRow("the close box") << int(WayOut::Close);
        QTest::newRow("Ctrl+F4") << int(WayOut::CtrlF4);
        QTest::newRow("minimised") << int(WayOut::Minimise);
        QTest::newRow("the document taken up") << int(WayOut::NextWindow);
    }
    void everyWayOutGivesTheDocumentBack() {
        QFETCH(int, way);
        DocumentView w;
        w.Open("portal.dra");
        frmDocument& document = w.Document();
        QVERIFY(document.isMaximized());
        const QRect place = document.geometry();
        const std::vector<QAction*> menus = document.MenuBarItems();
        w.View3D();
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.Main().WindowState(), int(frmMain::ThreeDState));
        switch (WayOut(way)) {
        case WayOut::ExitItem: w.window->MenuBarItems().back()->trigger(); break;
        case WayOut::Close: w.window->close(); break;
        case WayOut::CtrlF4: QTest::keyClick(w.window, Qt::Key_F4, Qt::ControlModifier); break;
        case WayOut::Minimise: w.window->showMinimized(); break;
        case WayOut::NextWindow: w.Main().MdiArea()->activateNextSubWindow(); break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!w.window->isVisible());
        QCOMPARE(w.Main().WindowState(), int(frmMain::DocumentState));
        QVERIFY(document.isVisible() && document.isMaximized());
        QCOMPARE(document.geometry(), place);
        QCOMPARE(w.Main().MdiArea()->activeSubWindow(), &document);
        QVERIFY(document.IsActive());
        const QList<QAction*> bar = w.Main().menuBar()->actions();
        QCOMPARE(std::vector<QAction*>(bar.begin(), bar.end()), menus);
        QVERIFY(w.Main().Toolbar("Main")->isVisible());
        QVERIFY(w.Main().Output().CommandLine()->isVisible());
        // Zoomed in, then the extents typed: the portal with 5 % room on each
        // side is whole in the view again, clear of the command window over it.
        document.Command("ZI");
        w.shell->Type("ZOOM Е");
        float left = 1e20f, bottom = 1e20f, right = -1e20f, top = -1e20f;
        w.Frame().Extents(left, bottom, right, top);
        const clsView& view = document.View();
        const float dx = 0.05f * (right - left), dy = 0.05f * (top - bottom);
        const QRect portal(view.WindowPixel(left - dx, top + dy), view.WindowPixel(right + dx, bottom - dy));
        QVERIFY(QRect(-1, -1, view.width() + 2, view.height() + 2).contains(portal));
        const quarnel::shell::PixelRect over = w.Main().CommandWindowOver(view);
        const QRect command(over.left, over.top, over.width, over.height);
        QVERIFY(!portal.adjusted(1, 1, -1, -1).intersects(command));
        QVERIFY(portal.width() >= view.width() / 3 || portal.height() >= view.height() / 3);
    }
};

QTEST_MAIN(DocumentViewTest)
#include "DocumentView_test.moc"
