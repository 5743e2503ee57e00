/*
 * Checks which menu items, toolbar buttons and typed commands work in which situation, and that
 * those which work reach the right handler. The rules are tested twice: as a plain function of a
 * MenuState, and in a real document window whose stage, locks and running command change. Scenario
 * puts a recorder behind the commands, so shell.calls lists what got through as "WORD(argument)",
 * or "route(WORD)" for those sent by a fixed route. An empty list therefore means that a command
 * was refused, and the fixture's messages show what the user was told.
 */
#include "model/clsFrame.h"
#include "shell/CommandProtocol.h"
#include "shell/frmDocument.h"
#include "shell/MenuTags.h"
#include "ShellFixture.h"
#include "ShellTests.h"
#include "view/clsView.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using quarnel::shell::frmDocument;
using quarnel::shell::frmMain;
using quarnel::shell::MenuState;
using quarnel::testing::ShellFixture;

namespace {

// A document of the kind with every command present.
struct Scenario {
    // The order of the members matters: main refers into shell and document into main, and members
    // are initialised in the order they are declared.
    ShellFixture shell;
    frmMain& main = *shell.main;
    frmDocument& document = main.Document();

    explicit Scenario(int kind = 1) {
        // Comes before the document is opened, since items whose command has no handler are
        // disabled and would hide the rule under test.
        shell.RecordAllCommands();
        document.NewDocument(kind);
    }
    // Asks the document and not the table, so stage, locks, a running command and missing handlers
    // all have their say.
    bool Enabled(const char* item) const { return document.MenuItemEnabled(item); }
    bool Button(const char* toolbar, const char* key) const {
        return main.Button(toolbar, key)->isEnabled();
    }
};

// The states of the truth table, by a short name.
MenuState StateNamed(const QString& name) {
    // A name made of several words sets several fields: "post model locked" gives job 2 and a
    // frame that cannot be used. "pre" matches nothing and leaves the defaults.
    MenuState state;
    // These numbers count from 1 as the digits in the menu tags do, while Frame->SetJob counts
    // from 0: the post-processor is 2 here and SetJob(1) in the window tests.
    if (name.startsWith("post")) state.job = 2;
    if (name.startsWith("rc")) state.job = 3;
    if (name.startsWith("steel")) state.job = 4;
    if (name.contains("command")) state.command = true;
    if (name.contains("model locked")) state.frameUsable = false;
    if (name.contains("mesher locked")) state.mesherUsable = false;
    if (name.contains("layer locked")) state.layerUsable = false;
    // Without either word the structure keeps its default type, which the rows call a frame.
    if (name.contains("grillage")) state.structureType = 2;
    if (name.contains("building")) state.structureType = 3;
    if (name.contains("project")) state.project = true;
    return state;
}


// The items of the menu table that send a command text, with their texts.
constexpr std::pair<const char*, const char*> SentTexts[] = {
    {"mnuFileNew", "NEW"}, {"mnuFileOpen", "OPEN"}, {"mnuFileSave", "SAVE"},
    {"mnuFilePrint", "PRINT"}, {"mnuFilePurgeAll", "PURGE"}, {"mnuFileInsertAll", "FILEIN"},
    {"mnuFileInsertDXF", "DXFIN"}, {"mnuEditLayers", "LAYER"}, {"mnuEditUndo", "UNDO"},
    {"mnuEditRedo", "REDO"}, {"mnuEditMatch", "MATCHPROP"}, {"mnuEditDelete", "DELETE"},
    {"mnuEditCopyBitmap", "COPYIMAGE BITMAP"}, {"mnuEditCopyMetafile", "COPYIMAGE METAFILE"},
    {"mnuEditReplicate", "REPLICATE"}, {"mnuEditOffset", "OFFSET"},
    {"mnuEditGetDist", "DISTANCE"}, {"mnuSelectAll", "SELECTALL"},
    {"mnuDeselectAll", "DESELECTALL"}, {"mnuMeshAuto(0)", "MESH"},
    {"mnuMeshAuto(1)", "MESH S"}, {"mnuMeshOptimize", "NUM"}, {"mnuDrawJoints", "JOINT"},
    {"mnuDrawElements", "ELEMENT"}, {"mnuDrawArea", "AREA"}, {"mnuModifyType", "TYPE"},
    {"mnuModifyISZ", "ZONES"}, {"mnuModifyMaterials", "MATERIAL"},
    {"mnuModifySectionsRegular", "SECTION CONC"}, {"mnuModifySectionsSteel", "SECTION STEEL"},
    {"mnuModifySectionsGeneral", "SECTION GENERAL"}, {"mnuModifyWinkler", "WINKLER"},
    {"mnuSupportRestraints", "SUPPORT"}, {"mnuSupportSprings", "SPRING"},
    {"mnuLoadCases", "CASE"}, {"mnuLoadJoint", "LOAD JOINT"}, {"mnuLoadPoint", "LOAD POINT"},
    {"mnuLoadLine", "LOAD LINE"}, {"mnuLoadTemperature", "LOAD TEMP"},
    {"mnuLoadCombos", "COMB"}, {"mnuModifySwap", "SWAP"}, {"mnuModifyDivide", "DIVIDE"},
    {"mnuModifyVLSLabels", "VLSLABELS"}, {"mnuModifySectionsPre", "SECTION PRE"},
    {"mnuModifyWeight", "WEIGHT"}, {"mnuPlateThickness", "PLATETHICKNESS"},
    {"mnuPlateBeams", "SECTION BEAM"}, {"mnuPlateLoads", "LOAD AREA"},
    {"mnuPlateColumns", "COLLABELS"}, {"mnuRun", "RUN"}, {"mnuPost", "POST"},
    {"mnuDesignRead", "DESIGN"}, {"mnuDesignConcrete", "CONCRETE"}, {"mnuDesignBars", "BAR"},
    {"mnuDesignStirrups", "STIRRUP"}, {"mnuDesignSteelCovering(1)", "COVER BOTTOM"},
    {"mnuDesignSteelCovering(2)", "COVER TOP"}, {"mnuDesignSymmetry(0)", "SYMMETRY NO"},
    {"mnuDesignSymmetry(1)", "SYMMETRY YES"}, {"mnuDesignShearC", "SHEARC"},
    {"mnuDesignShearNW", "SHEARNW"}, {"mnuDesignGAMA", "GAMA"},
    {"mnuDesignCheck", "DESIGNSTART"}, {"mnuDesignDrawAs(0)", "DRAWAS 0"},
    {"mnuDesignDrawAs(1)", "DRAWAS 1"}, {"mnuDesignDrawAs(2)", "DRAWAS 2"},
    {"mnuDesignDrawAs(3)", "DRAWAS 3"}, {"mnuDesignDrawAs(4)", "DRAWAS 4"},
    {"mnuDesignDrawAs(5)", "DRAWAS 5"}, {"mnuDesignDrawSelection", "SELECTION"},
    {"mnuDesignCAD", "DXFOUT"}, {"mnuDesignExit", "PREP"}, {"mnuSteelRead", "STEEL"},
    {"mnuSteelExit", "PREP"}, {"mnuViewZoomIn", "ZOOM IN"}, {"mnuViewZoomOut", "ZOOM OUT"},
    {"mnuViewZoomWindow", "ZOOM WINDOW"}, {"mnuViewZoomLimits", "ZOOM LIMITS"},
    {"mnuViewRTPan", "RTPAN"}, {"mnuViewRedraw", "REDRAW"}, {"mnuViewLabes", "VIEWLABELS"},
    {"mnuViewOptions", "OPTIONS"}, {"mnuView3D", "VIEW3D"}, {"mnuHelp", "HELP"},
};

// The stage (Frame.Job) in which an item of that tag is enabled: its first digit.
int StageOf(std::string_view tag) {
    // A tag whose first digit is 2 gives 2 - 1 = 1, the post-processor. A tag without a digit from
    // 1 to 4 gives 0, the stage in which a new document starts.
    return tag.find_first_of("1234") == std::string_view::npos
               ? 0
               : tag[tag.find_first_of("1234")] - '1';
}

} // namespace

// Tests that go through several items build a new Scenario for each, so the calls, questions or
// undo copy of one item cannot pass for those of the next.
class MenuStateTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every item sends a command of the table (or of a fixed route) as it
    // stands, no abbreviation, and the items it names exist.
    void menuCommandsReachTheirHandlers() {
        for (const auto& item : quarnel::shell::MenuItems()) {
            // Items without a command text have nothing to look up; some of them call a routine,
            // which routineItemsCallTheirRoutines covers.
            if (item.command.empty()) continue;
            const std::string command(item.command);
            // A text that changes on expansion would be an abbreviation, and the echo would then
            // differ from what the table says.
            QCOMPARE(quarnel::shell::ExpandAlias(command), command);
            const bool routed =
                quarnel::shell::RouteOf(command) != quarnel::shell::FixedRoute::None;
            // Only the first word is looked up: "MESH S" needs a command MESH, and S is its
            // argument. Commands with a fixed route need no entry in the command table.
            QVERIFY2(routed || quarnel::shell::FindCommand(
                                   quarnel::shell::SplitLine(command).word) != nullptr,
                     command.c_str());
            if (!item.parent.empty()) QVERIFY(quarnel::shell::FindMenuItem(item.parent) != nullptr);
        }
        // Each route names a menu item as its guard. A guard that is not in the table would leave
        // the route without an item to ask.
        for (const auto route :
             {quarnel::shell::FixedRoute::Transform, quarnel::shell::FixedRoute::DrawObject,
              quarnel::shell::FixedRoute::DrawStructure})
            QVERIFY(quarnel::shell::FindMenuItem(quarnel::shell::GuardOf(route)) != nullptr);
    }

    // The state column is a name that StateNamed takes apart, so its wording counts: a misspelt
    // word sets nothing and the row quietly tests the default state.
    void enabling_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("pre: analysis") << "pre"
                                       << "mnuAnalyse" << true;
        QTest::newRow("post: analysis") << "post"
                                        << "mnuAnalyse" << false;
        QTest::newRow("post: results item") << "post"
                                            << "mnuPost" << false;
        QTest::newRow("post: report preview") << "post"
                                              << "mnuReportPreview" << true;
        QTest::newRow("post: select joints") << "post"
                                             << "mnuSelectJoints" << true;
        // Saving is off in the post-processor but on again in the concrete design, as the next row
        // shows. Later stages do not simply lose more items.
        QTest::newRow("post: save") << "post"
                                    << "mnuFileSave" << false;
        QTest::newRow("rc: save") << "rc"
                                  << "mnuFileSave" << true;
        QTest::newRow("steel: report") << "steel"
                                       << "mnuReportGenerate" << false;
        // Load cases stay available with the results, whereas the loads themselves do not, as the
        // next row shows.
        QTest::newRow("post: load cases") << "post"
                                          << "mnuLoadCases" << true;
        QTest::newRow("post: load joint") << "post"
                                          << "mnuLoadJoint" << false;
        // In the post-processor a locked model does not disable the combinations.
        QTest::newRow("post, model locked: combinations") << "post model locked"
                                                          << "mnuLoadCombos" << true;
        // In the preprocessor it takes both locks to disable the load cases; with only the mesher
        // locked the model still takes them, as layerLocks shows on the toolbar.
        QTest::newRow("both locked: load cases") << "pre model locked mesher locked"
                                                 << "mnuLoadCases" << false;
        QTest::newRow("model locked: joints") << "pre model locked"
                                              << "mnuDrawJoints" << false;
        QTest::newRow("mesher locked: plate") << "pre mesher locked"
                                              << "mnuDrawPlate" << false;
        QTest::newRow("mesher locked: select columns") << "pre mesher locked"
                                                       << "mnuSelectColumns" << false;
        QTest::newRow("layer locked: point") << "pre layer locked"
                                             << "mnuDrawPoint" << false;
        // The layer lock stops the drawing of points but not of plates, which depend on the
        // mesher.
        QTest::newRow("layer locked: plate") << "pre layer locked"
                                             << "mnuDrawPlate" << true;
        // While a command runs, zooming by a window and panning are off, but zooming in, which the
        // row after next checks, stays on.
        QTest::newRow("command: zoom window") << "pre command"
                                              << "mnuViewZoomWindow" << false;
        QTest::newRow("command: pan") << "pre command"
                                      << "mnuViewRTPan" << false;
        QTest::newRow("command: zoom in") << "pre command"
                                          << "mnuViewZoomIn" << true;
        QTest::newRow("command: select all") << "pre command"
                                             << "mnuSelectAll" << true;
        QTest::newRow("command: help") << "steel command"
                                       << "mnuHelp" << true;
        QTest::newRow("command: options") << "pre command"
                                          << "mnuViewOptions" << false;
        QTest::newRow("command: column numbers") << "pre command"
                                                 << "mnuPlateColumns" << false;
        QTest::newRow("command: load cases") << "pre command"
                                             << "mnuLoadCases" << false;
        // Grillage and frame are opposites here: the grillage has torsion stirrups and no
        // buckling, the frame has buckling and no torsion stirrups. The four rows hold both sides
        // of the rule.
        QTest::newRow("rc grillage: buckling") << "rc grillage"
                                               << "mnuDesignBuckling" << false;
        QTest::newRow("rc frame: buckling") << "rc"
                                            << "mnuDesignBuckling" << true;
        QTest::newRow("rc frame: torsion stirrups") << "rc"
                                                    << "mnuDesignDrawAs(5)" << false;
        QTest::newRow("rc grillage: torsion stirrups") << "rc grillage"
                                                       << "mnuDesignDrawAs(5)" << true;
        // Saving under another name is off as long as a project is open, even in the stage that
        // otherwise allows it.
        QTest::newRow("project: save as") << "pre project"
                                          << "mnuFileSaveAs" << false;
        QTest::newRow("no project: save as") << "pre"
                                             << "mnuFileSaveAs" << true;
        QTest::newRow("steel: exit") << "steel"
                                     << "mnuSteelExit" << true;
        QTest::newRow("rc: steel exit") << "rc"
                                        << "mnuSteelExit" << false;
    }

    void enabling() {
        QFETCH(QString, state);
        QFETCH(QString, item);
        const auto* spec = quarnel::shell::FindMenuItem(item.toStdString());
        QVERIFY(spec != nullptr);
        // Calls the rule directly, without a document window, so a failure here points to the
        // table or the rule and not to the updating of the menus.
        QTEST(quarnel::shell::MenuItemEnabled(*spec, StateNamed(state)), "enabled");
    }

    // Kind 2 shows the plate menu and the area item, kind 3 the connection menu, and kind 1 none
    // of the three. Comparing with the kind also checks that an item is hidden where it does not
    // belong.
    void menusOfTheDocumentKind() {
        for (const int kind : {1, 2, 3}) {
            Scenario scenario(kind);
            const auto shown = [&](const char* item) {
                return scenario.document.MenuItem(item)->isVisible();
            };
            QCOMPARE(shown("mnuPlate"), kind == 2);
            QCOMPARE(shown("mnuDrawArea"), kind == 2);
            QCOMPARE(shown("mnuConnect"), kind == 3);
        }
    }

    // The window's own items follow the stage: a stage change sets them.
    void stageChangeSetsTheMenus() {
        Scenario scenario;
        QVERIFY(scenario.Enabled("mnuRun") && scenario.Enabled("mnuEditMove"));
        // Nothing else is called after the change of stage, so SetJob alone has to bring the menus
        // up to date.
        scenario.document.Frame->SetJob(1);
        QVERIFY(!scenario.Enabled("mnuRun") && !scenario.Enabled("mnuEditMove"));
        QVERIFY(scenario.Enabled("mnuViewZoomWindow"));
        // "MOVE" is echoed and remembered in the post-processor but does nothing.
        scenario.document.Command("M");
        // The abbreviation M is expanded before it is remembered, so LastCommand holds MOVE
        // although no handler ran.
        QVERIFY(scenario.shell.calls.empty());
        QCOMPARE(scenario.document.LastCommand, std::string("MOVE"));
        // A typed command does nothing while the item that sends it is disabled.
        scenario.document.Command("RUN");
        QVERIFY(scenario.shell.calls.empty());
        QCOMPARE(scenario.document.LastCommand, std::string("RUN"));
        // Back in the first stage the same text gets through. The list holds one call only, which
        // also shows that the refused RUN was not kept and sent later.
        scenario.document.Frame->SetJob(0);
        scenario.document.Command("RUN");
        QCOMPARE(scenario.shell.calls, std::vector<std::string>{"RUN()"});
    }

    // The job column counts from 0 as Frame.Job does. It matters for PREP, which two different
    // items send, each from its own design stage.
    void itemsSendTheirCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("call");
        QTest::newRow("torsion stirrups") << "mnuDesignDrawAs(5)" << 2 << "DRAWAS(5)";
        QTest::newRow("mesh of the selection") << "mnuMeshAuto(1)" << 0 << "MESH(S)";
        QTest::newRow("mesh") << "mnuMeshAuto(0)" << 0 << "MESH()";
        QTest::newRow("RC design exit") << "mnuDesignExit" << 2 << "PREP()";
        QTest::newRow("steel design exit") << "mnuSteelExit" << 3 << "PREP()";
        QTest::newRow("insert all") << "mnuFileInsertAll" << 0 << "FILEIN()";
        QTest::newRow("purge all") << "mnuFilePurgeAll" << 0 << "PURGE()";
        QTest::newRow("general section") << "mnuModifySectionsGeneral" << 0 << "SECTION(GENERAL)";
        // Rotate and the wall below reach their code by a fixed route and not by a handler from
        // the command table, which the recorded text shows.
        QTest::newRow("rotate") << "mnuEditRotate" << 0 << "route(ROTATE)";
        QTest::newRow("wall") << "mnuDrawWall" << 0 << "route(WALL)";
    }

    void itemsSendTheirCommands() {
        QFETCH(QString, item);
        QFETCH(int, job);
        // A document of kind 2 has the plate menu and the area item.
        Scenario scenario(2);
        scenario.document.Frame->SetJob(job);
        QAction* action = scenario.document.MenuItem(item.toStdString());
        // Checked first because Qt ignores trigger() on a disabled action; the missing call would
        // then look like a wrong command.
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(scenario.shell.calls.size(), std::size_t(1));
        QTEST(QString::fromStdString(scenario.shell.calls[0]), "call");
    }

    // Every item of the menu table that sends a text, triggered in a stage
    // where it is enabled, passes exactly that text to Command (its echo)
    // and reaches the command's handler once, with the rest of the line.
    void everyItemSendsExactlyItsText() {
        for (const auto& [item, text] : SentTexts) {
            const auto* spec = quarnel::shell::FindMenuItem(item);
            // Guards the access to spec in the next line and names the item in the failure
            // message.
            QVERIFY2(spec != nullptr, item);
            QCOMPARE(std::string(spec->command), std::string(text));
            Scenario scenario(2);
            // The stage comes from the item's own tag, so design items are tried in their design
            // stage and the others where they belong.
            scenario.document.Frame->SetJob(StageOf(spec->tag));
            QAction* action = scenario.document.MenuItem(item);
            QVERIFY2(action->isEnabled(), item);
            // Clears the lines written while the document was opened, so the echo found below can
            // only come from this item.
            scenario.shell.main->Output().ClearList();
            action->trigger();
            // "LOAD JOINT" splits into LOAD and JOINT and must be recorded as "LOAD(JOINT)"; "RUN"
            // has no argument and becomes "RUN()".
            const auto line = quarnel::shell::SplitLine(text);
            const std::string call =
                std::string(line.word) + "(" + std::string(line.argument) + ")";
            QCOMPARE(scenario.shell.calls, std::vector<std::string>{call});
            // The list of messages is searched for a whole line, so an echo with text added or
            // missing does not count.
            QVERIFY2(scenario.shell.Messages().contains(QString("Команда: ") + text), item);
        }
    }

    // A control array's handler gets the index: one without a command is
    // refused with a message and sends nothing; the mesh array sends
    // "MESH S" for every index but 0.
    void controlArraysRefuseAnIndexWithoutCommand_data() {
        // An empty call column stands for a refusal.
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("call");
        // The valid indexes of the covering are 1 and 2, so 0 is refused as well as 3. The
        // symmetry and drawing arrays start at 0.
        QTest::newRow("covering 0") << "mnuDesignSteelCovering" << 0 << 2 << "";
        QTest::newRow("covering 2") << "mnuDesignSteelCovering" << 2 << 2 << "COVER(TOP)";
        QTest::newRow("covering 3") << "mnuDesignSteelCovering" << 3 << 2 << "";
        QTest::newRow("symmetry 1") << "mnuDesignSymmetry" << 1 << 2 << "SYMMETRY(YES)";
        QTest::newRow("symmetry 2") << "mnuDesignSymmetry" << 2 << 2 << "";
        QTest::newRow("draw as 5") << "mnuDesignDrawAs" << 5 << 2 << "DRAWAS(5)";
        QTest::newRow("draw as 6") << "mnuDesignDrawAs" << 6 << 2 << "";
        QTest::newRow("mesh 0") << "mnuMeshAuto" << 0 << 0 << "MESH()";
        QTest::newRow("mesh 7") << "mnuMeshAuto" << 7 << 0 << "MESH(S)";
    }
    void controlArraysRefuseAnIndexWithoutCommand() {
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(int, job);
        QFETCH(QString, call);
        Scenario scenario(2);
        scenario.document.Frame->SetJob(job);
        // Calls the handler directly, which allows indexes that have no item in the menu.
        scenario.document.MenuArrayClick(array.toStdString(), index);
        if (call.isEmpty()) {
            QVERIFY(scenario.shell.calls.empty());
            QCOMPARE(scenario.shell.Messages().last(), QString("Невалидна опция."));
        } else {
            QCOMPARE(scenario.shell.calls, std::vector<std::string>{call.toStdString()});
        }
    }

    // The items that call a routine: the inserts open the file dialog, the
    // purges take their undo copy, the exit asks the save question; the
    // connection tables are not part of the build and stay disabled.
    void routineItemsCallTheirRoutines() {
        // Each insert must open exactly one file dialog and must not pass through the command
        // line, so no call is recorded.
        for (const char* item : {"mnuFileInsertModel", "mnuFileInsertStructure",
                                 "mnuFileInsertDrawing"}) {
            Scenario scenario;
            scenario.document.MenuItem(item)->trigger();
            QCOMPARE(scenario.shell.prompter.dialogs.size(), std::size_t(1));
            QVERIFY(scenario.shell.calls.empty());
        }
        for (const char* item :
             {"mnuFilePurgeJoints", "mnuFilePurgeMaterials", "mnuFilePurgeSections",
              "mnuFilePurgeOffsets", "mnuFilePurgeSprings", "mnuFilePurgeBeams",
              "mnuFilePurgePlates"}) {
            Scenario scenario(2);
            // Leaves an undo copy of a known kind. A purge that takes its own copy replaces it,
            // and the different kind below proves that.
            scenario.document.BackUp(ekSelection);
            scenario.document.MenuItem(item)->trigger();
            QVERIFY2(scenario.document.Frame->UndoKind() != ekSelection, item);
            QVERIFY(scenario.shell.calls.empty());
        }
        Scenario scenario(3);
        // Disabled although the Scenario has a handler behind every command and kind 3 shows the
        // connection menu.
        QVERIFY(!scenario.Enabled("mnuConnectFloors") && !scenario.Enabled("mnuConnectVLS"));
        // Makes the exit ask. The comparison with a list of one question also shows that nothing
        // else is asked.
        scenario.document.SetSaved(false);
        scenario.document.MenuItem("mnuExit")->trigger();
        QCOMPARE(scenario.shell.prompter.questions,
                 std::vector<std::string>{"Запис на " + scenario.document.FileName + " ?"});
    }

    // The main window shows the document's menu bar while the document is
    // active and its own File menu otherwise.
    void menuBarFollowsTheWindow() {
        ShellFixture shell;
        // Reads the menu bar anew at each call, since its items change with the active window.
        const auto captions = [&] {
            QStringList texts;
            for (const QAction* item : shell.main->menuBar()->actions())
                texts << item->text();
            return texts;
        };
        QCOMPARE(captions(), QStringList{"&Файл"});
        // Opening the document is enough to bring its menus into the main window; the test does
        // not activate it by hand.
        shell.main->Document().NewDocument(1);
        const QStringList document = captions();
        QCOMPARE(document.first(), QString("&Файл"));
        QVERIFY(document.contains("Ст.&Б.") && document.contains("&Екран") &&
                document.contains("Помощ"));
        QCOMPARE(shell.main->Document().MenuItem("mnuEditRedo")->shortcut(),
                 QKeySequence("Alt+Backspace"));
        // Closing the document must take its menus away again and leave only the main window's own
        // File menu.
        shell.main->Document().close();
        QCOMPARE(captions(), QStringList{"&Файл"});
    }

    // A command whose subsystem is not part of the program is listed but
    // disabled: its items and buttons in every stage, and typing it says so.
    void missingCommandsAreDisabled() {
        // Made without Scenario, which would put a handler behind each command and leave none
        // missing.
        ShellFixture shell; // without the options dialog
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        QVERIFY(!document.HasCommand("OPTIONS"));
        QVERIFY(!document.MenuItemEnabled("mnuViewOptions"));
        QVERIFY(!shell.main->Button("Main", "OPTIONS")->isEnabled());
        QVERIFY(!shell.main->Button("Modify", "MOVE")->isEnabled());
        QVERIFY(!document.MenuItemEnabled("mnuSelectJoints")); // no selection-by-list window
        QVERIFY(document.MenuItemEnabled("mnuViewZoomWindow"));
        QVERIFY(shell.main->Button("View", "ZOOM WINDOW")->isEnabled());
        // A known value to compare with: a command that is not available is not remembered, unlike
        // RUN in stageChangeSetsTheMenus, which exists but is disabled.
        document.LastCommand = "GRID";
        document.Command("OPTIONS");
        QCOMPARE(shell.Messages().last(), QString("Командата OPTIONS не е налична."));
        QCOMPARE(document.LastCommand, std::string("GRID"));
        // Releasing the commands enables buttons again. This pair makes sure that it leaves out
        // those without a handler.
        document.FreezeCommands(true);
        document.FreezeCommands(false);
        QVERIFY(!shell.main->Button("Main", "OPTIONS")->isEnabled());
    }

    void freezeInThePreprocessor() {
        Scenario scenario;
        frmDocument& document = scenario.document;
        // What the test expects to stay on are commands that need no further input, such as ZOOM
        // IN or REDRAW, and LAYER.
        document.FreezeCommands(true);
        QVERIFY(scenario.Button("Structure", "LAYER"));
        QVERIFY(!scenario.Button("Structure", "PLATE") && !scenario.Button("Model", "JOINT") &&
                !scenario.Button("Drawing", "WEIGHT"));
        QVERIFY(!scenario.Button("View", "ZOOM WINDOW") && !scenario.Button("View", "RTPAN"));
        for (const char* key : {"ZOOM IN", "ZOOM OUT", "ZOOM LIMITS", "REDRAW"})
            QVERIFY2(scenario.Button("View", key), key);
        // Buttons of one toolbar can differ: SELECTALL stays usable while NEW does not.
        QVERIFY(scenario.Button("Main", "SELECTALL") && !scenario.Button("Main", "NEW"));
        QVERIFY(!scenario.Button("Modify", "DELETE"));
        QVERIFY(!scenario.Enabled("mnuViewZoomWindow") && scenario.Enabled("mnuViewZoomIn"));

        document.FreezeCommands(false);
        QVERIFY(scenario.Button("Structure", "PLATE") && scenario.Button("View", "RTPAN"));
        // The release must not simply enable everything: the rule of the document kind still
        // holds.
        QVERIFY(!scenario.Button("Model", "AREA")); // a plane frame has no areas
        QVERIFY(scenario.Enabled("mnuViewZoomWindow"));
        // The release also puts the prompt back to the one that waits for a command.
        QCOMPARE(QString::fromStdString(scenario.main.Output().PromptText()), QString("Команда:"));
    }

    // The release does not restore the stage rule of the main and modify
    // toolbars; the commands' own items still follow the stage.
    void releaseInThePostprocessor() {
        Scenario scenario;
        scenario.document.Frame->SetJob(1);
        QVERIFY(!scenario.Button("Main", "RUN") && !scenario.Button("Modify", "MOVE"));
        // A freeze followed by its release, with no change of stage between them, is what enables
        // the two buttons again.
        scenario.document.FreezeCommands(true);
        scenario.document.FreezeCommands(false);
        QVERIFY(scenario.Button("Main", "RUN") && scenario.Button("Modify", "MOVE"));
        // The button can be pressed, but its command passes the same check as a typed one: the
        // menu item for RUN is disabled in this stage, so nothing is recorded.
        scenario.main.Button("Main", "RUN")->trigger();
        QVERIFY(scenario.shell.calls.empty());
        // Activating the document window applies the stage rule to the toolbars once more.
        scenario.document.Form_Activate();
        QVERIFY(!scenario.Button("Main", "RUN"));
    }

    void layerLocks() {
        Scenario scenario;
        frmDocument& document = scenario.document;
        // The conditions add up from here on: first the layer is locked, then the mesher hidden
        // too, and last the model locked. SetLayerLock follows each change because it is what
        // brings the buttons into line.
        document.Layer->SetLocked(true);
        document.SetLayerLock();
        QVERIFY(!scenario.Button("Drawing", "POINT") && scenario.Button("Drawing", "WEIGHT"));
        // A hidden mesher counts like a locked one for these buttons. WEIGHT, which the layer lock
        // alone left on, now goes off too.
        document.Mesher->Visible = false;
        document.SetLayerLock();
        QVERIFY(!scenario.Button("Drawing", "WEIGHT"));
        QVERIFY(!scenario.Button("Structure", "BEAM") && scenario.Button("Structure", "LAYER"));
        QVERIFY(scenario.Button("Structure", "CASE")); // the model still takes load cases
        // With the mesher out of use already, the locked model takes the last reason away to keep
        // load cases enabled.
        document.Frame->Locked = true;
        document.SetLayerLock();
        QVERIFY(!scenario.Button("Structure", "CASE") && !scenario.Button("Model", "SUPPORT"));
    }

    // While a command waits for an input, only the view commands run.
    void inputWaitRefusesOtherCommands() {
        Scenario scenario;
        frmDocument& document = scenario.document;
        QStringList reached;
        // Puts a handler behind DISTANCE that really waits for a point, so the other commands
        // arrive in the middle of an input. The coordinates are not used.
        document.RegisterCommand("DISTANCE", [&](const std::string&) {
            float x = 0, y = 0;
            document.View().GetPoint(x, y, "Точка:");
        });
        // Queued before DISTANCE is sent. The timer can fire only once events are handled, which
        // happens inside GetPoint, so these lines run while the input is pending.
        QTimer::singleShot(0, [&] {
            for (const char* line :
                 {"MASSPROP", "COLLABELS", "OPTIONS", "ACAD", "ZWCAD", "ZOOM WINDOW", "ZOOM IN",
                  "ZE", "REDRAW", "SELECTALL", "CB", "VIEWLABELS", "OSNAP"}) {
                // Cleared for each line, so a call by an earlier command is not counted for this
                // one.
                scenario.shell.calls.clear();
                document.Command(line);
                // A line counts as let through if a handler ran or if the last message is
                // something other than the refusal. OSNAP or ZE may thus count without a recorded
                // call.
                if (!scenario.shell.calls.empty() ||
                    !scenario.shell.Messages().endsWith(
                        QString::fromUtf8(quarnel::shell::InputWaitingRefusal.data())))
                    reached << line;
            }
            // Ends the wait; without it GetPoint would go on waiting and the Command call below
            // would not return.
            document.View().Cancel();
        });
        document.Command("DISTANCE");
        // Seven of the thirteen lines get through, in the order they were sent. ZOOM IN is among
        // them and ZOOM WINDOW is not, so the decision looks at the argument and not just at the
        // first word.
        QCOMPARE(reached, (QStringList{"ZOOM IN", "ZE", "REDRAW", "SELECTALL", "CB", "VIEWLABELS",
                                       "OSNAP"}));
        // Neither the refused commands nor those let through during the wait replace the running
        // one as the last command.
        QCOMPARE(document.LastCommand, std::string("DISTANCE"));
    }
};

// Hands the arguments on to Qt Test, so single tests can be chosen by name. A result other than 0
// means a failure.
int RunMenuStateTests(int argc, char** argv) {
    MenuStateTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_MenuStates.moc"
