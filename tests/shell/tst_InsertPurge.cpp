// Inserting parts of another document file (FILEIN and the insert items)
// and purging the unused rows of the model's tables (PURGE and the purge
// items), in a real document window over the fixtures of tests/data/files.
#include "dialogs/LoadWindowSteps.h"
#include "files/ResultModels.h"
#include "model/ModelInvariantCheck.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/FixtureFiles.h"
#include "shell/ShellFixture.h"
#include "view/clsView.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;

namespace {

using quarnel::testing::DocumentFixture;
using quarnel::testing::FileLines;

std::string Fixture(const char* name) {
    return DocumentFixture(name);
}

void Write(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << '\n';
}

// The file's bytes up to the line "MESHER": the model.
std::string ModelPart(const std::string& path) {
    std::string text;
    for (const std::string& line : FileLines(path)) {
        if (line.rfind("MESHER", 0) == 0) break;
        text += line + '\n';
    }
    return text;
}

QString Failures(clsFrame& frame) {
    QStringList failures;
    for (const std::string& failure : model_test::CheckModelInvariants(frame))
        failures << QString::fromStdString(failure);
    return failures.join("; ");
}

struct Scenario {
    QTemporaryDir folder;
    ShellFixture shell;
    frmDocument& document = shell.main->Document();

    explicit Scenario(int kind = 1) { document.NewDocument(kind); }
    clsFrame& Frame() const { return *document.Frame; }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    void Trigger(const char* item, const std::string& file = {}) {
        if (!file.empty()) shell.prompter.fileNames = {file};
        QAction* action = document.MenuItem(item);
        QVERIFY2(action && action->isEnabled(), item);
        action->trigger();
    }
    void SaveAs(const std::string& file) {
        shell.prompter.fileNames = {file};
        document.Command("SAVEAS");
    }
    // A frame of n joints along x at spacing dx, each joint to the next by an
    // element, saved as the file.
    std::string SavedRow(const char* name, int n, float dx) {
        for (int j = 0; j < n; ++j)
            files_test::AddJoint(Frame(), dx * float(j), 1);
        for (int j = 1; j < n; ++j)
            files_test::AddElement(Frame(), j, j + 1);
        const std::string file = Path(name);
        SaveAs(file);
        return file;
    }
    int ObjectsOf(int layer) const {
        document.Layers[std::size_t(layer)]->SelectAll();
        const int n = document.Layers[std::size_t(layer)]->SelCount();
        document.Layers[std::size_t(layer)]->DeSelectAll();
        return n;
    }
};

} // namespace

class InsertPurgeTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cancelReadsNothing() {
        Scenario s;
        files_test::AddJoint(s.Frame(), 1, 2);
        s.document.BackUp(ekSelection);
        s.shell.main->Output().ClearList();
        s.Trigger("mnuFileInsertAll");
        QCOMPARE(s.shell.prompter.dialogs.size(), std::size_t(1));
        QCOMPARE(s.shell.prompter.dialogs[0].title, std::string("Open"));
        QCOMPARE(s.shell.prompter.dialogs[0].filter,
                 std::string("Рамка (*.dra)|*.dra|ВНК (*.d?" "?)|*.d?" "?"));
        QCOMPARE(s.shell.Messages(), QStringList{"Команда: FILEIN"});
        QCOMPARE(s.Frame().UndoKind(), int(ekSelection));
        QCOMPARE(s.Frame().JointCount(), 1);
    }

    void grillageFilterInAGrillage() {
        Scenario s(2);
        s.Trigger("mnuFileInsertModel");
        QCOMPARE(s.shell.prompter.dialogs.back().filter, std::string("Плоча/Скара (*.ds?)|*.ds?"));
    }

    // Version 66: the layers come after the document's own, the current
    // layer is the document's first, the view settings are the file's; the
    // model and the construction layer stay.
    void drawingPartOfVersion66() {
        Scenario s;
        std::vector<std::string> lines = FileLines(Fixture("portal.dra"));
        // The eighteen view lines stand before the section lock and the rounding step.
        const std::vector<std::string> view = {
            "False", "True", " 255 ", " -5 ", " 40 ", " 30 ", " -2 ", "False", " 2 ", " 3 ",
            "False", " .25 ", " .5 ", "True", "False", " 65280 ", " 8421504 ", " 12 "};
        std::transform(view.begin(), view.end(), lines.end() - 20,
                       [](const std::string& line) { return line + "\r"; });
        const std::string file = s.Path("drawing.dra");
        Write(file, lines);
        s.document.Layers[0]->Name = "Свой";
        const int mesherSections = s.document.Mesher->SectionCount();
        s.Trigger("mnuFileInsertDrawing", file);
        QCOMPARE(s.document.Layers.size(), std::size_t(2));
        QCOMPARE(s.document.Layers[1]->Name, std::string("Слой 0"));
        QCOMPARE(s.document.Layer, s.document.Layers[0].get());
        QCOMPARE(s.ObjectsOf(1), 5);
        const quarnel::view::clsView& v = s.document.View();
        QVERIFY(!v.WCSOn && v.WCSFollow && !v.GridOn && !v.SnapOn && v.OrthoOn && !v.OSnapOn);
        QCOMPARE(v.LimitLeft, -5.f);
        QCOMPARE(v.LimitRight, 40.f);
        QCOMPARE(v.LimitTop, 30.f);
        QCOMPARE(v.LimitBottom, -2.f);
        QCOMPARE(v.GridStepX, 2.f);
        QCOMPARE(v.GridStepY, 3.f);
        QCOMPARE(v.SnapStepX, 0.25);
        QCOMPARE(v.SnapStepY, 0.5);
        QCOMPARE(v.GridColor(), quarnel::view::Colour(65280));
        QCOMPARE(v.FontSize(), 12.f);
        QCOMPARE(s.Frame().JointCount(), 0);
        QCOMPARE(s.document.Mesher->SectionCount(), mesherSections);
        QVERIFY(s.shell.Messages().contains(QString::fromStdString("Файл " + file +
                                                                   " прочетен успешно!")));
    }

    // Up to version 60 no Visible and Locked lines stand before the block
    // (the file's markers in lower case); from 61 on they do.
    void constructionLayerOfVersions_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("sections");
        QTest::newRow("5.5") << "v55.dra" << true << false << 1;
        QTest::newRow("6.2") << "v62.dra" << false << true << 1;
    }
    void constructionLayerOfVersions() {
        QFETCH(QString, file);
        Scenario s;
        s.Trigger("mnuFileInsertStructure", Fixture(file.toUtf8().constData()));
        QTEST(s.document.Mesher->Visible, "visible");
        QTEST(s.document.Mesher->Locked, "locked");
        QTEST(s.document.Mesher->SectionCount(), "sections");
        // The layer's cases are the open model's.
        QCOMPARE(s.document.Mesher->GetCases(), s.Frame().CaseNames);
        QCOMPARE(s.Frame().JointCount(), 0);
        QCOMPARE(s.document.Layers.size(), std::size_t(1));
    }

    void grillageIntoAFrameIsRefused() {
        Scenario s;
        files_test::AddJoint(s.Frame(), 1, 2);
        s.document.BackUp(ekSelection);
        s.Trigger("mnuFileInsertAll", Fixture("grillage.dsk"));
        QVERIFY(s.shell.Messages().contains("Не може да вмъкнете гредоскара или плоча в този файл."));
        QCOMPARE(s.Frame().JointCount(), 1);
        QCOMPARE(s.document.Layers.size(), std::size_t(1));
        QCOMPARE(s.Frame().UndoKind(), int(ekSelection));
    }

    void tenJointsIntoFifteen() {
        Scenario s;
        const std::string file = s.SavedRow("ten.dra", 10, 1);
        s.document.NewDocument(1);
        for (int j = 0; j < 15; ++j)
            files_test::AddJoint(s.Frame(), 0, 100.f + float(j));
        s.Trigger("mnuFileInsertModel", file);
        QCOMPARE(s.Frame().JointCount(), 15);
        for (int j = 1; j <= 10; ++j) {
            QCOMPARE(s.Frame().JointTable[j].X, float(j - 1));
            QCOMPARE(s.Frame().JointTable[j].Y, 1.f);
        }
        for (int j = 11; j <= 15; ++j)
            QCOMPARE(s.Frame().JointTable[j].Y, 100.f + float(j - 1));
        QCOMPARE(s.Frame().ElementCount(), 9);
        QCOMPARE(Failures(s.Frame()), QString());
    }

    // A file whose drawing part is missing: all three parts asked, nothing
    // of the document changes.
    void aMissingPartChangesNothing() {
        Scenario s;
        std::vector<std::string> lines = FileLines(Fixture("portal.dra"));
        lines.erase(std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("IHAR", 0) == 0; }),
                    lines.end());
        const std::string file = s.Path("cut.dra");
        Write(file, lines);
        files_test::AddJoint(s.Frame(), 1, 2);
        s.document.BackUp(ekSelection);
        const int sections = s.document.Mesher->SectionCount();
        s.Trigger("mnuFileInsertAll", file);
        QCOMPARE(s.shell.Messages().last(),
                 QString::fromStdString("62: Грешка при отваряне на файл " + file));
        QCOMPARE(s.Frame().JointCount(), 1);
        QCOMPARE(s.Frame().ElementCount(), 0);
        QCOMPARE(s.document.Mesher->SectionCount(), sections);
        QCOMPARE(s.document.Layers.size(), std::size_t(1));
        QCOMPARE(s.Frame().UndoKind(), int(ekSelection));
    }

    // The open model's own rigid zone, library section and spring stay where
    // they are; the file's elements and joints name the rows added for them.
    void insertedRowsNameTheirOwnRows() {
        Scenario s;
        clsFrame& f = s.Frame();
        f.AddOffset(9, 9, 9, 9, 0, 0, 0, false);
        f.SSections().Add();
        f.SSections().Row().Caption = "Свое";
        f.AddSpring(7, 7, 7, 0, 0, 0, 0);
        const int zones = Rows(f.OffsetTable), springs = Rows(f.SpringTable),
                  library = f.SSections().Count();
        s.Trigger("mnuFileInsertModel", Fixture("portal.dra"));
        QCOMPARE(Rows(f.OffsetTable), zones + 1);
        QCOMPARE(f.ElementTable[2].Offset, zones + 1);
        QCOMPARE(f.OffsetTable[zones + 1].DY1, -0.25f);
        QCOMPARE(f.ElementTable[2].SecType, uint8_t(1));
        QCOMPARE(f.SSections().Count(), library + 1);
        QCOMPARE(f.SSections().Row(library + 1).Caption, std::string("Плоска шина 100x200"));
        QCOMPARE(f.SSections().Row(library + 1).ID, f.ElementTable[2].Section);
        QCOMPARE(Rows(f.SpringTable), springs + 1);
        QCOMPARE(f.JointTable[5].Support, springs + 1);
        QCOMPARE(f.SpringTable[springs + 1].Km, 1500.f);
        QCOMPARE(f.JointTable[1].Support, 7);
        QCOMPARE(Failures(f), QString());
    }

    // UNDO after an insert of all parts gives back the model and the
    // construction layer as they were.
    void undoRestoresModelPart() {
        Scenario s(2);
        files_test::AddJoint(s.Frame(), 1, 2);
        files_test::AddJoint(s.Frame(), 4, 2);
        files_test::AddElement(s.Frame(), 1, 2);
        files_test::SetCasesAndCombos(s.Frame(), {"g", "p", "w"}, {{1, 1, 0}});
        s.document.Mesher->SetCases(s.Frame().CaseNames);
        s.document.Mesher->SetCombos(s.Frame().ComboMatrix);
        // The layer's flags are the file's after the insert, also after
        // UNDO: the inserted file's from the start here.
        s.document.Mesher->Visible = true;
        s.document.Mesher->Locked = false;
        const std::string before = s.Path("before.dsk"), inserted = s.Path("inserted.dsk"),
                          undone = s.Path("undone.dsk"), redone = s.Path("redone.dsk");
        s.SaveAs(before);
        const int sections = s.document.Mesher->SectionCount();
        s.Trigger("mnuFileInsertAll", Fixture("portal.dra")); // refused: a grillage
        s.Trigger("mnuFileInsertAll", Fixture("grillage.dsk"));
        s.SaveAs(inserted);
        QVERIFY(!ModelPart(before).empty());
        QVERIFY(ModelPart(inserted) != ModelPart(before));
        s.document.Command("UNDO");
        QCOMPARE(Failures(s.Frame()), QString());
        s.SaveAs(undone);
        QCOMPARE(ModelPart(undone), ModelPart(before));
        // The construction layer's plan comes back (its case texts stay the
        // inserted file's: the layer's copy holds none).
        QCOMPARE(s.document.Mesher->SectionCount(), sections);
        s.document.Command("REDO");
        QCOMPARE(Failures(s.Frame()), QString());
        // The automatic plate loads are made again, as RUN does after an undo.
        s.Frame().AutoLoadsSections(s.document.Round);
        s.SaveAs(redone);
        QCOMPARE(ModelPart(redone), ModelPart(inserted));
    }

    // A grillage's joint names come from the inserted file's companion.
    void jointNamesOfAGrillage() {
        Scenario s(2);
        const std::string file = s.Path("plate.dsk");
        std::filesystem::copy_file(Fixture("grillage.dsk"), file);
        {
            std::ofstream names(quarnel::Functions::CompanionFile(file, 'n'), std::ios::binary);
            names << "    2 K2\r\n";
        }
        s.Trigger("mnuFileInsertModel", file);
        QCOMPARE(s.Frame().JointTable[2].Name, std::string("K2"));
        QCOMPARE(Failures(s.Frame()), QString());
        s.document.Command("UNDO");
        QCOMPARE(s.Frame().JointCount(), 0);
        QCOMPARE(Failures(s.Frame()), QString());
    }

    // ---- Purge ----

    // Each item: the rows it removes, the undo kind it takes; one UNDO
    // afterwards brings the model back whole.
    void purgeItems_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        QTest::newRow("joints") << "mnuFilePurgeJoints" << 10;
        QTest::newRow("materials") << "mnuFilePurgeMaterials" << 3;
        QTest::newRow("sections") << "mnuFilePurgeSections" << 10;
        QTest::newRow("zones") << "mnuFilePurgeOffsets" << 2;
        QTest::newRow("springs") << "mnuFilePurgeSprings" << 6;
        QTest::newRow("beams") << "mnuFilePurgeBeams" << 10;
        QTest::newRow("plate types") << "mnuFilePurgePlates" << 10;
        QTest::newRow("all") << "mnuFilePurgeAll" << 10;
    }
    void purgeItems() {
        QFETCH(QString, item);
        Scenario s(2);
        QVERIFY(s.document.Files().FileOpen(Fixture("grillage.dsk")));
        clsFrame& f = s.Frame();
        // Rows nothing uses, in every table.
        files_test::AddJoint(f, 50, 50);
        f.AddMaterial(1, 0.2f, 0, 0, 0);
        f.AddSection(1, 1, 1, 1, 1, 0.5f, 0);
        f.AddTsection(0.2f, 0.2f, 0, 0, 0, 0, 0);
        f.AddOffset(1, 0, 0, 0, 0, 0, 0, false);
        f.AddSpring(5, 5, 5, 0, 0, 0, 0);
        f.SetBeamsCount(Rows(f.BeamTable) + 1);
        f.AddBeam(Rows(f.BeamTable), 0.3f, 0.6f, 0, 0);
        f.SetAreaSectionsCount(Rows(f.AreaSectionTable) + 1);
        f.AddAreaSection(Rows(f.AreaSectionTable), 0.3f, 0, 0);
        f.SSections().Add();
        const int joints = f.JointCount(), materials = Rows(f.MaterialTable),
                  sections = Rows(f.SectionTable), rc = Rows(f.TSectionTable),
                  zones = Rows(f.OffsetTable), springs = Rows(f.SpringTable),
                  beams = Rows(f.BeamTable), plates = Rows(f.AreaSectionTable),
                  library = f.SSections().Count();
        QCOMPARE(Failures(f), QString());
        s.Trigger(item.toUtf8().constData());
        QTEST(f.UndoKind(), "kind");
        QVERIFY(s.document.UndoAvailable());
        const bool all = item == "mnuFilePurgeAll";
        QCOMPARE(f.JointCount() < joints, all || item == "mnuFilePurgeJoints");
        QCOMPARE(Rows(f.MaterialTable) < materials, all || item == "mnuFilePurgeMaterials");
        QCOMPARE(Rows(f.SectionTable) < sections, all || item == "mnuFilePurgeSections");
        QCOMPARE(Rows(f.TSectionTable) < rc, all || item == "mnuFilePurgeSections");
        QCOMPARE(f.SSections().Count() < library, all || item == "mnuFilePurgeSections");
        QCOMPARE(Rows(f.OffsetTable) < zones, all || item == "mnuFilePurgeOffsets");
        QCOMPARE(Rows(f.SpringTable) < springs, all || item == "mnuFilePurgeSprings");
        QCOMPARE(Rows(f.BeamTable) < beams, all || item == "mnuFilePurgeBeams");
        QCOMPARE(Rows(f.AreaSectionTable) < plates, all || item == "mnuFilePurgePlates");
        QCOMPARE(Failures(f), QString());
        s.document.Command("UNDO");
        QCOMPARE(Failures(f), QString());
        QCOMPARE(f.JointCount(), joints);
        QCOMPARE(Rows(f.MaterialTable), materials);
        QCOMPARE(Rows(f.SpringTable), springs);
        QCOMPARE(Rows(f.BeamTable), beams);
        QCOMPARE(Rows(f.AreaSectionTable), plates);
        QCOMPARE(f.SSections().Count(), library);
    }

    // What stays: the seven built-in supports, material 1 and one regular
    // section, also when nothing uses them; a model that uses everything
    // is left as it is, yet PURGE takes its copy.
    void purgeKeepsTheRowsThatMustStay() {
        Scenario s;
        clsFrame& f = s.Frame();
        f.AddMaterial(1, 0.2f, 0, 0, 0);
        f.AddTsection(0.2f, 0.2f, 0, 0, 0, 0, 0);
        s.Trigger("mnuFilePurgeSprings");
        QCOMPARE(Rows(f.SpringTable), 7);
        s.Trigger("mnuFilePurgeMaterials");
        QCOMPARE(Rows(f.MaterialTable), 1);
        s.Trigger("mnuFilePurgeSections");
        QCOMPARE(Rows(f.TSectionTable), 1);
        s.document.Command("PURGE");
        QCOMPARE(f.UndoKind(), 10);
        QCOMPARE(Failures(f), QString());
    }

    // A fixed-fixed beam of L = 6 m in two elements under q = 10 kN/m, with
    // rows nothing uses, solved by kif before and after PURGE: both times
    // the end moment qL²/12 = 30 kNm and the reactions qL/2 = 30 kN.
    void solvedFrameKeepsItsResults() {
        const quarnel::testing::RunFolder run;
        ShellFixture shell;
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        clsFrame& f = *document.Frame;
        files_test::AddJoint(f, 0, 0, 7);
        files_test::AddJoint(f, 3, 0);
        files_test::AddJoint(f, 6, 0, 7);
        files_test::AddElement(f, 1, 2);
        files_test::AddElement(f, 2, 3);
        files_test::SetCasesAndCombos(f, {"q"}, {});
        f.SelectAll();
        f.SetDLoad(1, 2, -10, -10, 0, 0, true, false);
        f.DeSelectAll();
        f.AddMaterial(1, 0.2f, 0, 0, 0);
        f.AddSection(1, 1, 1, 1, 1, 0.5f, 0);
        f.AddOffset(1, 0, 0, 0, 0, 0, 0, false);
        f.AddSpring(5, 5, 5, 0, 0, 0, 0);
        const auto check = [&f] {
            QCOMPARE(Rows(f.Reactions), 2);
            for (int r = 1; r <= 2; ++r) {
                QVERIFY(std::fabs(std::fabs(f.Reactions[r].Values[1][1]) - 30) < 2e-3);
                QVERIFY(std::fabs(std::fabs(f.Reactions[r].Values[1][2]) - 30) < 2e-3);
            }
            QVERIFY(std::fabs(std::fabs(f.ElementTable[1].EndM[1][0]) - 30) < 2e-3);
        };
        quarnel::testing::SolveWithKif(shell, run, "before.dra");
        check();
        const auto moment = f.ElementTable[1].EndM[1][0];
        f.SetJob(0);
        document.Command("PURGE");
        QCOMPARE(Rows(f.MaterialTable), 1);
        QCOMPARE(Rows(f.OffsetTable), 0);
        QCOMPARE(Rows(f.SpringTable), 7);
        // The end of the first run is no longer in the list.
        shell.main->Output().ClearList();
        quarnel::testing::SolveWithKif(shell, run, "after.dra");
        check();
        QCOMPARE(f.ElementTable[1].EndM[1][0], moment);
    }
};

QTEST_MAIN(InsertPurgeTests)
#include "tst_InsertPurge.moc"
