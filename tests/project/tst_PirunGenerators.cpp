// The generators in the project window: their buttons and items switched
// on by the group, what each reads of the Floors page, and the pages shown
// again from what a run found.

#include "apps/startup/DocumentClasses.h"
#include "dialogs/FlexGrid.h"
#include "files/DeckText.h"
#include "files/SafeFile.h"
#include "mesher/clsMesher.h"
#include "project/GeneratorSequence.h"
#include "project/ProjectDocumentNames.h"
#include "project/windows/BuildingGenerators.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "PirunFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

using namespace quarnel;
using namespace quarnel::project;
using Answer = platform::Prompter::Answer;

namespace {

// The construction layer of a plate, written without a view.
class PlateLayer final : public mesher::clsMesher {
public:
    using clsMesher::clsMesher;
    void Viewer(view::clsView&) override {}
};

// A window over a copy of house.dvk (three storeys, four VNK) with the
// generators of this build.
struct Fixture : project::testing::PirunFixture {
    Fixture() : PirunFixture("house.dvk") {
        BuildingCommands commands;
        commands.Generators = &generators;
        w().SetBuildingCommands(commands);
    }
    // Every storey on plate 1, whose document holds a wall of VNK 1 from
    // (0, 0) to (6, 0) and one of VNK 2 from (10, 0) to (10, 4).
    void DrawPlate() {
        PlateLayer layer(prompter);
        auto number = [&layer](std::int32_t row, std::int32_t vnk) {
            layer.SelectAll(false);
            layer.SelectElementRow(row, true);
            layer.SetVLS(vnk);
            layer.SelectAll(false);
        };
        number(layer.AddWall(0, 0, 6, 0, 0, 0.25f), 1);
        number(layer.AddWall(10, 0, 10, 4, 0, 0.3f), 2);
        files::DeckWriter out;
        out.Line("V6.6");
        out.Line("MESHER");
        out.Line("True");
        out.Line("False");
        layer.Save(out);
        files::WriteWhole(ProjectDocumentName(file, ProjectDocument::Plate, 1), out.Bytes());
        p().txtNPlates->setText("1");
        for (int k = 1; k <= 3; ++k)
            p().TableFloors->SetTextMatrix(k, 1, "1");
    }
    BuildingGenerators generators{w(), nullptr, prompter};
};

} // namespace

class tst_PirunGenerators : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The construction layer of the documents read and written, as the
    // program installs it.
    void initTestCase() { startup::InstallDocumentClasses(prompter_); }

    void TheGroupSwitchesOnItsControls() {
        Fixture f;
        for (const char* key : {"RunIhar", "RunVLS"})
            QVERIFY2(f.w().ToolbarButton(key)->isEnabled(), key);
        for (const char* item : {"mnuRunReadMasses", "mnuRunVLS"})
            QVERIFY2(f.w().MenuItem(item)->isEnabled(), item);
        QVERIFY(f.p().cmdRunGenerator->isEnabled());
        QVERIFY(f.p().cmdGenVLS->isEnabled());
        QVERIFY(!f.w().ToolbarButton("RunLinks")->isEnabled());
    }

    // The frames of the plate's two walls replace the four VNK of the
    // table; the Floors page and the VNK table show them.
    void AFrameRunFillsTheVNKTable() {
        Fixture f;
        f.DrawPlate();
        f.prompter.answers = {Answer::Yes};
        f.w().ButtonClick("RunVLS");
        QCOMPARE(f.prompter.questions.size(), std::size_t(1));
        QCOMPARE(f.prompter.questions[0], std::string(kOverwriteAllVLS));
        QCOMPARE(f.d().NVLS, 2);
        QCOMPARE(f.p().txtNVLS->text(), QString("2"));
        const dialogs::FlexGrid& table = *f.p().TableVLS;
        QCOMPARE(table.Rows(), 3);
        QCOMPARE(table.TextMatrix(1, 1), std::string("3.000"));
        QCOMPARE(table.TextMatrix(2, 3), std::string("90.000"));
        QCOMPARE(table.TextMatrix(2, 4), std::string("3"));
        QVERIFY(std::filesystem::is_regular_file(ProjectDocumentName(f.file, ProjectDocument::Vls, 2)));
        // Their walls cross nowhere: no groups.
        QCOMPARE(f.d().NGroups, 0);
        QVERIFY(f.w().Outlines.Stored(2));
        // The pages read back keep what the run found.
        f.w().CommitTables();
        QCOMPARE(f.d().NVLS, 2);
        QCOMPARE(f.d().VLS[2].LastStorey, 3);
    }

    void NoToTheQuestionWritesNothing() {
        Fixture f;
        f.DrawPlate();
        f.prompter.answers = {Answer::No};
        f.w().ButtonClick("RunVLS");
        QCOMPARE(f.d().NVLS, 4);
        QVERIFY(!std::filesystem::exists(ProjectDocumentName(f.file, ProjectDocument::Vls, 1)));
    }

    void AToleranceThatIsNotPositiveRunsNothing() {
        Fixture f;
        f.DrawPlate();
        f.p().txtTol->setText("0");
        f.prompter.answers = {Answer::Yes, Answer::Yes};
        f.w().ButtonClick("RunVLS");
        f.w().ButtonClick("cmdRunGenerator");
        QVERIFY(f.Said("Допускът за размери трябва да е положително число"));
        QVERIFY(!std::filesystem::exists(ProjectDocumentName(f.file, ProjectDocument::Vls, 1)));
    }

    // The masses alone: without the mass file the step fails, the links of
    // a build without them are skipped, and the box tells of the failure.
    void TheSequenceRunsTheTickedStepsAndTellsOfAFailure() {
        Fixture f;
        f.DrawPlate();
        f.p().chkGenVLS->setChecked(false);
        f.w().ButtonClick("cmdRunGenerator");
        QVERIFY(f.prompter.questions.empty());
        QVERIFY(f.Said("Не е намерен файл "));
        QVERIFY(f.Said("Генераторът на връзки не е наличен"));
        QCOMPARE(f.prompter.criticals,
                 std::vector<std::string>{"Грешка при генериране на модела. Прегледай 'Съобщения'."});
    }

    // The window's pages take at most 15; the commands refuse more from a
    // project read with them.
    void SixteenPlatesAreRefused() {
        Fixture f;
        f.d().Storeys[1].Q = 77;
        f.d().NPlates = 16;
        f.generators.ReadMasses();
        f.generators.GenerateVLS();
        QCOMPARE(f.prompter.notices, (std::vector<std::string>{kTooManyPlates, kTooManyPlates}));
        QVERIFY(f.prompter.questions.empty());
        QCOMPARE(f.d().Storeys[1].Q, 77.0f);
        QVERIFY(!f.Said("Генериране на маси..."));
    }

private:
    quarnel::testing::ScriptedPrompter prompter_;
};

QTEST_MAIN(tst_PirunGenerators)
#include "tst_PirunGenerators.moc"
