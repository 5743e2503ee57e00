// The document's one-level undo over the model, the construction layer and
// the drawing layers: after any edit A and any later edit B, UNDO gives the
// document as A left it and REDO as B left it, compared through the blocks
// the document file writes; and the commands whose undo copies missed what
// they change (OFFSET, INSERT, a drag in the construction layer).
#include "drawing/clsLayer.h"
#include "files/DeckText.h"
#include "files/ModelBlockWriter.h"
#include "files/ResultModels.h"
#include "model/clsFrame.h"
#include "shell/FixtureFiles.h"
#include "shell/frmDocument.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

constexpr int32_t FixedSupport = 7;

// A portal frame with a joint load, a point in the first drawing layer and a
// column and a beam in the construction layer.
struct Document {
    ShellFixture& shell;
    frmDocument& document = shell.main->Document();

    explicit Document(ShellFixture& fixture) : shell(fixture) {
        // The document before goes without the question to save it.
        document.SetSaved(true);
        document.NewDocument(1);
        clsFrame& f = Frame();
        files_test::SetCasesAndCombos(f, {"g"}, {{1.35f}});
        files_test::AddPortal(f, FixedSupport);
        f.QuickSelect("2", 2);
        f.SetJLoad(1, 1, -10, true, false);
        f.DeSelectAll();
        document.Layers[0]->PointObjects().Add("", 1, 1, 0, false);
        document.Mesher->AddColumn(2, 2, 0, 0);
        document.Mesher->AddBeam(0, 3, 6, 3, 0, 0);
    }

    clsFrame& Frame() const { return *document.Frame; }
    quarnel::shell::ConstructionLayer& Mesher() const { return *document.Mesher; }

    // The document as its file holds it, and what the file leaves to the
    // design data files and the view: the selection, the design data of
    // the elements, the layers' switches and the label codes.
    std::string Blocks() const {
        quarnel::files::DeckWriter out;
        clsFrame& f = Frame();
        quarnel::files::ModelBlockWriter::Save(out, f);
        out.Line("MESHER");
        out.Line(quarnel::files::PrintBool(Mesher().Visible));
        out.Line(quarnel::files::PrintBool(Mesher().Locked));
        Mesher().Save(out);
        out.Line("IHAR " + std::to_string(document.Layers.size()));
        for (const auto& layer : document.Layers)
            layer->Save(out);
        std::string rest = "selected joints";
        for (int32_t j = 1; j <= Rows(f.SelJoints); ++j)
            rest += " " + std::to_string(f.SelJoints[j]);
        rest += "; elements";
        for (int32_t e = 1; e <= Rows(f.SelElements); ++e)
            rest += " " + std::to_string(f.SelElements[e]);
        for (int32_t e = 1; e <= Rows(f.ElementTable); ++e)
            rest += "; nw " + std::to_string(f.ElementTable[e].nw) + " LeffY " +
                    std::to_string(f.ElementTable[e].LeffY);
        rest += "; labels " + std::to_string(f.JointLabels) + " " +
                std::to_string(f.ElementLabels);
        out.Line(rest);
        return out.Bytes();
    }
};

// One edit, with the undo copy it takes; each changes something the blocks show.
struct Edit {
    const char* name;
    std::function<void(Document&)> run;
};

// The document-wide copy of the kind, then a change of what the kind holds.
Edit OfKind(const char* name, std::int32_t kind, std::function<void(clsFrame&)> change) {
    return {name, [kind, change](Document& d) {
                d.document.BackUp(kind);
                change(d.Frame());
            }};
}

std::vector<Edit> Edits() {
    return {
        OfKind("loads", ekLoads,
               [](clsFrame& f) {
                   f.QuickSelect("3", 2);
                   f.SetJLoad(1, 2, 7, true, false);
                   f.DeSelectAll();
               }),
        OfKind("rigid zones", ekRigidZones,
               [](clsFrame& f) { f.OffsetTable.push_back({0.1f, 0, 0.2f, 0, 0.3f, 0.4f, 0}); }),
        OfKind("materials", ekMaterials, [](clsFrame& f) { f.MaterialTable[1].E = 3.0e7f; }),
        OfKind("sections", ekSections,
               [](clsFrame& f) {
                   ArbitrarySectionRecord section;
                   section.I = 0.002f;
                   section.A = 0.1f;
                   f.SectionTable.push_back(section);
               }),
        OfKind("regular sections", ekTSections,
               [](clsFrame& f) { f.TSectionTable[1].H = 0.6f; }),
        OfKind("supports", ekSupports, [](clsFrame& f) { f.JointTable[2].Support = 1; }),
        OfKind("elements", ekElements, [](clsFrame& f) { f.ElementTable[2].Type1 = 1; }),
        OfKind("joints and elements", ekJointsElements,
               [](clsFrame& f) {
                   f.SetJoint(0, 9, 3);
                   f.SetElement(0, 3, 5, 3, 1, 1, 0, 0);
               }),
        OfKind("selection", ekSelection, [](clsFrame& f) { f.QuickSelect("1,3", 1); }),
        OfKind("everything", ekEverything,
               [](clsFrame& f) {
                   f.Obect = "Склад";
                   f.SetJoint(3, 6.5f, 3);
               }),
        OfKind("design data", ekDesignMaterials,
               [](clsFrame& f) {
                   f.ElementTable[1].nw = 4;
                   f.ElementTable[3].LeffY = 2.5f;
               }),
        // What the drawing tools take: the whole document, the model's
        // elements only.
        {"a point drawn",
         [](Document& d) {
             d.document.BackUp(0);
             d.document.Layers[0]->PointObjects().Add("", 4, 4, 0, false);
         }},
        {"a beam drawn in the construction layer",
         [](Document& d) {
             d.document.BackUp(ekEverything);
             d.Mesher().AddBeam(0, 0, 6, 0, 0, 0);
         }},
        // The copies one part takes by itself.
        {"a pick in the model",
         [](Document& d) {
             d.Frame().BackUp(ekSelection);
             d.Frame().QuickSelect("2", 1);
         }},
        {"a load given by the model's own copy",
         [](Document& d) {
             d.Frame().BackUp(ekLoads);
             d.Frame().QuickSelect("4", 2);
             d.Frame().SetJLoad(1, 1, 3, true, false);
             d.Frame().DeSelectAll();
         }},
        // As a grip moved in the view: the collection tells the layer, which
        // takes its copy.
        {"a drawing layer's own copy",
         [](Document& d) {
             auto& layer = dynamic_cast<quarnel::drawing::clsLayer&>(*d.document.Layers[0]);
             layer.Circles.Editing.Raise();
             layer.Circles.Add("", 3, 3, 0.5f, false);
         }},
        {"a construction layer's own copy",
         [](Document& d) {
             d.Mesher().BackUp();
             d.Mesher().AddColumn(5, 5, 0, 0);
         }},
    };
}

} // namespace

class OneLevelUndoTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One main window for every case: each starts a new document.
    void initTestCase() { shell_ = std::make_unique<ShellFixture>(); }
    void cleanupTestCase() { shell_.reset(); }

    void undoGivesTheStateAfterTheEditBefore_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        const std::vector<Edit> edits = Edits();
        for (int a = 0; a < int(edits.size()); ++a)
            for (int b = 0; b < int(edits.size()); ++b)
                if (a != b)
                    QTest::addRow("%s, then %s", edits[std::size_t(a)].name,
                                  edits[std::size_t(b)].name)
                        << a << b;
    }

    void undoGivesTheStateAfterTheEditBefore() {
        QFETCH(int, first);
        QFETCH(int, second);
        const std::vector<Edit> edits = Edits();
        Document d(*shell_);
        edits[std::size_t(first)].run(d);
        const std::string afterFirst = d.Blocks();
        edits[std::size_t(second)].run(d);
        const std::string afterSecond = d.Blocks();
        QVERIFY(afterSecond != afterFirst);
        QVERIFY(d.document.UndoAvailable());
        d.document.Command("UNDO");
        QCOMPARE(d.Blocks(), afterFirst);
        QVERIFY(d.document.RedoAvailable());
        d.document.Command("REDO");
        QCOMPARE(d.Blocks(), afterSecond);
        d.document.Command("UNDO");
        QCOMPARE(d.Blocks(), afterFirst);
    }

    // Every copy that precedes an edit marks the document changed; a pick
    // does not.
    void anEditMarksTheDocumentChangedAPickDoesNot() {
        for (const Edit& edit : Edits()) {
            Document d(*shell_);
            d.document.SetSaved(true);
            edit.run(d);
            const bool pick = std::string(edit.name) == "a pick in the model";
            QVERIFY2(d.document.Saved() == pick, edit.name);
        }
    }

    // OFFSET of an element begun with a selection: the selection's copy
    // that clearing it takes is not what UNDO restores; the model, the view
    // and the copy agree, and SAVE writes the frame without the offset.
    void undoOfAnOffsetTakesTheCopiesOutOfTheModel() {
        Document d(*shell_);
        const std::string before = d.Blocks();
        d.Frame().QuickSelect("2", 1);
        d.shell.prompter.inputs = {std::string("1")};
        // OFFSET clears the selection first: the beam is picked again.
        d.shell.TypeWhileWaiting("OFFSET", {[&] {
                                     d.Frame().QuickSelect("2", 1);
                                     QTest::keyClick(&d.document.View(), Qt::Key_Return);
                                 },
                                 [&] { d.shell.Type("3;2"); }});
        QVERIFY2(Rows(d.Frame().ElementTable) > 3, "no offset made");
        d.document.Command("UNDO");
        QCOMPARE(Rows(d.Frame().ElementTable), 3);
        QCOMPARE(Rows(d.Frame().UnselElements) + Rows(d.Frame().SelElements), 3);
        d.Frame().DeSelectAll();
        QCOMPARE(d.Blocks(), before);
    }

    // INSERT of a whole document: its UNDO gives the construction layer its
    // switches and load cases back with its contents and takes the inserted
    // drawing layer out of the document; REDO brings it back.
    void undoOfAnInsertGivesTheLayerItsSwitchesAndCases() {
        QTemporaryDir folder;
        Document d(*shell_);
        const std::string file = folder.filePath("portal.dra").toStdString();
        d.shell.prompter.fileNames = {file};
        d.document.Command("SAVEAS");
        d.document.NewDocument(1);
        d.Mesher().Locked = true;
        const std::vector<std::string> cases = d.Mesher().GetCases();
        const std::string before = d.Blocks();
        d.shell.prompter.fileNames = {file};
        d.document.Command("FILEIN");
        QVERIFY2(d.Frame().JointCount() == 4, "nothing inserted");
        QVERIFY(d.Mesher().GetCases() != cases);
        const std::size_t ownLayers = 1;
        QCOMPARE(d.document.Layers.size(), ownLayers + 1);
        const std::string after = d.Blocks();
        d.document.Command("UNDO");
        QCOMPARE(d.Mesher().GetCases(), cases);
        QVERIFY(d.Mesher().Locked);
        QCOMPARE(d.document.Layers.size(), ownLayers);
        QCOMPARE(d.Blocks(), before);
        d.document.Command("REDO");
        QCOMPARE(d.document.Layers.size(), ownLayers + 1);
        QCOMPARE(d.Blocks(), after);
        d.document.Command("UNDO");
        QCOMPARE(d.Blocks(), before);
    }

    // A drag of a construction-layer point takes the layer's copy by itself:
    // the document's undo follows it, and UNDO takes back the drag alone.
    void aDragInTheConstructionLayerIsWhatUndoTakesBack() {
        Document d(*shell_);
        d.document.BackUp(ekSelection);
        d.document.Layers[0]->PointObjects().Add("", 7, 7, 0, false);
        d.document.Command("UNDO");
        const std::string beforeDrag = d.Blocks();
        d.document.SetSaved(true);
        d.Mesher().BackUp();
        d.Mesher().AddColumn(8, 8, 0, 0);
        QVERIFY(d.document.UndoAvailable());
        QVERIFY(!d.document.RedoAvailable());
        QVERIFY(!d.document.Saved());
        d.document.Command("UNDO");
        QCOMPARE(d.Blocks(), beforeDrag);
    }

private:
    std::unique_ptr<ShellFixture> shell_;
};

QTEST_MAIN(OneLevelUndoTests)
#include "tst_OneLevelUndo.moc"
