// The construction layer in the document window: every document gets its
// own, bound to the window's view, and the document's one-level undo takes
// it back and forth with the model.
#include "mesher/windows/clsMesherView.h"
#include "model/ErrLog.h"
#include "model/clsFrame.h"
#include "model/clsFrameCheck.h"
#include "shell/MeshCommands.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QTest>

using quarnel::mesher::clsMesher;
using quarnel::testing::ShellFixture;

namespace {

quarnel::shell::ShellServices WithTheLayer(quarnel::platform::Prompter& prompter) {
    quarnel::shell::ShellServices services;
    services.newConstructionLayer = [&prompter] {
        return std::make_unique<quarnel::mesher::clsMesherView>(prompter);
    };
    return services;
}

// A shown main window with a new grillage document.
struct LayerDocument {
    quarnel::testing::ScriptedPrompter layerPrompter;
    ShellFixture shell{WithTheLayer(layerPrompter)};
    quarnel::shell::frmDocument& document = shell.main->Document();

    LayerDocument() {
        shell.main->resize(1000, 700);
        shell.main->show();
        if (!QTest::qWaitForWindowExposed(shell.main.get())) qWarning("main window not exposed");
        document.NewDocument(2);
    }
    clsMesher& Layer() const { return dynamic_cast<clsMesher&>(*document.Mesher); }
    // A closed a × b plate from the origin, 0.2 m thick.
    void AddRectangle(float a, float b) const {
        clsMesher& layer = Layer();
        const std::int32_t row = layer.AddPlate(0, 0, 0.2f);
        layer.AddPointToElement(row, a, 0, 0);
        layer.AddPointToElement(row, a, b, 0);
        layer.AddPointToElement(row, 0, b, 0);
        layer.CloseElement(row);
    }
};

} // namespace

class MesherDocumentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNewDocumentHasAnEmptyLayerOnItsView() {
        LayerDocument doc;
        clsMesher& layer = doc.Layer();
        QCOMPARE(layer.ElementCount(), 0);
        QCOMPARE(layer.PointCount(), 0);
        const float zoom = doc.document.View().ZoomFactor();
        QVERIFY(std::fabs(layer.PickTolerance() - 6 / zoom) < 1e-6f);
        // The next new document starts with a new, empty layer.
        layer.AddColumn(1, 1, 0, 0);
        doc.document.NewDocument(2);
        QCOMPARE(doc.Layer().ElementCount(), 0);
    }

    void undoAndRedoTakeTheLayerWithTheDocument() {
        LayerDocument doc;
        clsMesher& layer = doc.Layer();
        layer.AddBeam(0, 0, 4, 0, 0, 0);
        doc.document.BackUp(ekSelection);
        layer.SelectAll(true);
        layer.Transform(false, 0, 1, 1, 0, -1, 1); // up by 1 m
        QCOMPARE(layer.Points()[1].Y, 1.f);
        doc.document.Command("UNDO");
        QCOMPARE(layer.Points()[1].Y, 0.f);
        QCOMPARE(layer.SelCount(), 0);
        doc.document.Command("REDO");
        QCOMPARE(layer.Points()[1].Y, 1.f);

        // SELECTALL and DESELECTALL reach the layer too.
        doc.document.Command("DESELECTALL");
        QCOMPARE(layer.SelCount(), 0);
        doc.document.Command("SELECTALL");
        QCOMPARE(layer.SelCount(), 1);
    }

    // A picture binds every object to the view again; the layer's colours
    // are built anew then, and its undo copy is left as the last edit took it.
    void undoAfterAPictureTakesBackTheLayersLastEdit() {
        LayerDocument doc;
        clsMesher& layer = doc.Layer();
        layer.AddBeam(0, 0, 4, 0, 0, 0);
        doc.document.BackUp(ekSelection);
        layer.AddColumn(2, 2, 0, 0);
        QTemporaryDir folder;
        QVERIFY(doc.document.ExportPicture(folder.filePath("plan.bmp").toStdString(), "BITMAP",
                                           200, 100, 1, true));
        QCOMPARE(layer.ElementCount(), 2);
        doc.document.Command("UNDO");
        QCOMPARE(layer.ElementCount(), 1);
        doc.document.Command("REDO");
        QCOMPARE(layer.ElementCount(), 2);
    }

    void theSizeAnswerGivesTheSizeAndTheAngle() {
        const struct {
            const char* answer;
            float size, degrees;
        } cases[] = {{"1", 1, 0},      {"0.1", 0.2f, 0}, {"1<30", 1, 30},   {"1,5", 1.5f, 0},
                     {"<45", 0.2f, 45}, {"0,5<30", 0.5f, 30}, {"x", 0.2f, 0}, {"-2", 0.2f, 0}};
        for (const auto& test : cases) {
            float size = 0, angle = 0;
            quarnel::shell::MeshCommands::ReadSizeAnswer(test.answer, size, angle);
            QVERIFY2(std::fabs(size - test.size) < 1e-6f, test.answer);
            QVERIFY2(std::fabs(angle - test.degrees * std::numbers::pi_v<float> / 180) < 1e-6f,
                     test.answer);
        }
    }

    void meshReplacesTheModelAndOneUndoTakesItBack() {
        // A 6 m × 4 m plate at 1 m: 7 × 5 joints, 6 × 4 areas and the
        // 7 · 4 + 5 · 6 grillage elements on their edges.
        LayerDocument doc;
        doc.AddRectangle(6, 4);
        clsFrame& frame = *doc.document.Frame;
        const std::size_t thicknessRows = frame.AreaSectionTable.size();
        const std::size_t beamRows = frame.BeamTable.size();
        frame.JointLabels = 1;
        frame.ElementLabels = 2;
        doc.shell.prompter.inputs.push_back("1");
        doc.document.Command("MESH");
        QCOMPARE(frame.AreaSectionTable.size(), std::size_t(2)); // row 0 and the plate's
        QCOMPARE(frame.JointCount(), 35);
        QCOMPARE(frame.AreaCount(), 24);
        QCOMPARE(frame.ElementCount(), 58);
        QVERIFY(doc.Layer().Locked);
        QCOMPARE(doc.Layer().SelCount(), 0);
        QVERIFY(!doc.shell.prompter.asked.empty());
        QCOMPARE(doc.shell.prompter.asked.back(),
                 std::string("Размер [m] или размер<ъгъл [m,deg]:"));
        // One undo: the empty model and the layer as it was.
        doc.document.Command("UNDO");
        QCOMPARE(frame.JointCount(), 0);
        QCOMPARE(frame.AreaCount(), 0);
        QCOMPARE(frame.AreaSectionTable.size(), thicknessRows);
        QCOMPARE(frame.BeamTable.size(), beamRows);
        QCOMPARE(doc.Layer().ElementCount(), 1);
        // The layer unlocked as MESH found it, the labels as they were.
        QVERIFY(!doc.Layer().Locked);
        QCOMPARE(int(frame.JointLabels), 1);
        QCOMPARE(int(frame.ElementLabels), 2);
        doc.document.Command("REDO");
        QVERIFY(doc.Layer().Locked);
        QCOMPARE(frame.JointCount(), 35);
        QCOMPARE(int(frame.ElementLabels), 6);
        doc.document.Command("UNDO");
        // Meshing again replaces the mesh rather than adding to it.
        doc.shell.prompter.inputs.push_back("2");
        doc.document.Command("MESH");
        doc.shell.prompter.inputs.push_back("1");
        doc.document.Command("MESH");
        QCOMPARE(frame.JointCount(), 35);
        QCOMPARE(frame.AreaCount(), 24);
    }

    void aCancelledSizeLeavesTheModelAndShowsTheLayer() {
        LayerDocument doc;
        doc.AddRectangle(6, 4);
        doc.Layer().Locked = true;
        doc.Layer().Visible = false;
        doc.document.Command("MESH"); // no answer: Cancel
        doc.shell.prompter.inputs.push_back("");
        doc.document.Command("MESH");
        QCOMPARE(doc.document.Frame->JointCount(), 0);
        QVERIFY(!doc.Layer().Locked);
        QVERIFY(doc.Layer().Visible);
    }

    // A 4 m × 3 m plate meshed whole at 1 m (5 × 4 joints, 4 · 3 areas),
    // then a 2 m × 3 m plate beside it meshed alone with "MESH S": the
    // 6 × 3 m whole has 7 × 4 joints, the edge x = 4 shared, 6 · 3 areas and
    // 7 · 3 + 4 · 6 grillage elements; one UNDO gives back the first mesh.
    void meshOfTheSelectionJoinsTheModelAtItsJoints() {
        LayerDocument doc;
        clsFrame& frame = *doc.document.Frame;
        clsMesher& layer = doc.Layer();
        doc.AddRectangle(4, 3);
        doc.shell.prompter.inputs.push_back("1");
        doc.document.Command("MESH");
        QCOMPARE(frame.JointCount(), 20);
        QCOMPARE(frame.AreaCount(), 12);
        const std::vector<std::vector<std::pair<float, float>>> firstAreas = AreaCorners(frame);
        layer.Locked = false;
        const std::int32_t second = layer.AddPlate(4, 0, 0.3f);
        layer.AddPointToElement(second, 6, 0, 0);
        layer.AddPointToElement(second, 6, 3, 0);
        layer.AddPointToElement(second, 4, 3, 0);
        layer.CloseElement(second);
        layer.SelectAll(false);
        layer.SelectElementRow(second, true);
        doc.shell.prompter.inputs.push_back("1");
        doc.document.Command("MESH S");
        QCOMPARE(frame.JointCount(), 28);
        QCOMPARE(frame.AreaCount(), 18);
        QCOMPARE(frame.ElementCount(), 45);
        // The old areas first, as they were; the new ones after them on a
        // thickness row of their own.
        const auto areas = AreaCorners(frame);
        for (std::size_t a = 1; a < firstAreas.size(); ++a)
            QVERIFY(areas.at(a) == firstAreas[a]);
        QCOMPARE(frame.AreaSectionTable.size(), std::size_t(3));
        QCOMPARE(frame.AreaSectionTable[2].H, 0.3f);
        for (std::int32_t a = 13; a <= 18; ++a)
            QCOMPARE(frame.AreaTable[a].Section, 2);
        // Every joint used, none two within a millimetre.
        std::vector<int> uses(frame.JointCount() + 1, 0);
        for (std::int32_t a = 1; a <= frame.AreaCount(); ++a)
            for (const std::int32_t joint : frame.AreaTable[a].Joints)
                ++uses.at(joint);
        for (std::int32_t j = 1; j <= frame.JointCount(); ++j) {
            QVERIFY(uses[j] > 0);
            for (std::int32_t i = 1; i < j; ++i)
                QVERIFY(std::hypot(frame.JointTable[i].X - frame.JointTable[j].X,
                                   frame.JointTable[i].Y - frame.JointTable[j].Y) > 0.001f);
        }
        QVERIFY(layer.Locked);
        doc.document.Command("UNDO");
        QCOMPARE(frame.JointCount(), 20);
        QVERIFY(AreaCorners(frame) == firstAreas);
        QCOMPARE(frame.AreaSectionTable.size(), std::size_t(2));
        QCOMPARE(layer.ElementCount(), 2);
    }

    // A hidden and locked model would take no undo copy: the mesh shows and
    // unlocks it first, so that UNDO brings back the model it replaced.
    void aLockedModelIsReplacedUnderItsUndoCopy() {
        LayerDocument doc;
        clsFrame& frame = *doc.document.Frame;
        doc.AddRectangle(2, 2);
        frame.SetJoint(0, 10, 10);
        frame.Locked = true;
        frame.Visible = false;
        doc.shell.prompter.inputs.push_back("1");
        doc.document.Command("MESH");
        QCOMPARE(frame.JointCount(), 9);
        doc.document.Command("UNDO");
        QCOMPARE(frame.JointCount(), 1);
        QCOMPARE(frame.JointTable[1].X, 10.f);
    }

    // Plates, a beam on the plate's edge, columns and a wall: the model the
    // mesh builds passes the model check, with a support at each column
    // named by its label and the beam's load on its bars.
    void theMeshedPlanPassesTheModelCheck() {
        LayerDocument doc;
        clsFrame& frame = *doc.document.Frame;
        clsMesher& layer = doc.Layer();
        layer.SetCases({"", "g\t1.1"});
        layer.SetSectionCount(2);
        layer.AddSection(1, 0.25f, 0.5f, 0);
        layer.AddSection(2, 0.3f, 0.3f, 2);
        doc.AddRectangle(6, 4);
        const std::int32_t beam = layer.AddBeam(0, 0, 6, 0, 0, 1);
        layer.SelectAll(false);
        layer.SelectElementRow(beam, true);
        layer.SetQ(-10, 1, true);
        layer.AddColumn(0, 4, 7, 2);
        layer.AddColumn(6, 4, 12, 2);
        layer.AddWall(0, 0, 0, 2, 0, 0.25f);
        doc.shell.prompter.inputs.push_back("1");
        doc.document.Command("MESH");
        QCOMPARE(frame.JointCount(), 35);
        quarnel::ErrLog::LogStart();
        quarnel::ErrorCheck(frame);
        QCOMPARE(*quarnel::ErrLog::LogCount(3), 0);
        std::vector<std::string> names;
        std::int32_t supports = 0;
        for (std::int32_t j = 1; j <= frame.JointCount(); ++j) {
            if (frame.JointTable[j].Support != 0) ++supports;
            if (!frame.JointTable[j].Name.empty()) names.push_back(frame.JointTable[j].Name);
        }
        std::sort(names.begin(), names.end());
        QVERIFY(names == std::vector<std::string>({"K07", "K12"}));
        QCOMPARE(supports, 5); // the two columns and the wall's three joints
        std::int32_t loaded = 0;
        for (std::int32_t e = 1; e <= frame.ElementCount(); ++e)
            if (frame.ElementTable[e].Beam > 0) {
                ++loaded;
                QCOMPARE(static_cast<int>(frame.ElementTable[e].DistLoads.size()), 2);
            }
        QCOMPARE(loaded, 6);
    }

private:
    // The corner points of every area 1..n (entry 0 empty).
    static std::vector<std::vector<std::pair<float, float>>> AreaCorners(const clsFrame& frame) {
        std::vector<std::vector<std::pair<float, float>>> areas(1);
        for (std::int32_t a = 1; a <= frame.AreaCount(); ++a) {
            std::vector<std::pair<float, float>> corners;
            for (const std::int32_t corner : frame.AreaTable[a].Joints)
                corners.emplace_back(frame.JointTable[corner].X, frame.JointTable[corner].Y);
            areas.push_back(corners);
        }
        return areas;
    }
};

QTEST_MAIN(MesherDocumentTest)
#include "clsMesherDocument_test.moc"
