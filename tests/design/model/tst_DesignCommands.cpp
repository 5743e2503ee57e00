// The commands and menu items of the two design stages on the document window
// of the program, run as the user runs them, through the command line, the
// menus and the design toolbar, over a saved frame of two elements: the
// design data given to the selected elements, the questions and their
// echoes, the gates of the stage tags, the undo copy of every design edit,
// the reinforcement diagrams and the selected-only drawing, the windows the
// items open, and the enabling of every design menu item by stage for the
// three document kinds.
#include "design/model/ElementDesignData.h"
#include "design/model/windows/frmBuckling.h"
#include "design/model/windows/frmHoles.h"
#include "design/model/windows/frmSRF.h"
#include "DesignStageFixture.h"
#include "dialogs/TableDialogs.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "sections/SectionEngine.h"
#include "shell/MenuTags.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

using quarnel::design::frmBuckling;
using quarnel::design::frmHoles;
using quarnel::design::frmSRF;
using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::testing::SavedFrame;
using quarnel::testing::ShellFixture;

namespace fs = std::filesystem;

namespace {

// The program's property tables window and a DXF export that only counts,
// beside the design stages.
void TablesAndDxf(quarnel::shell::ShellServices& services) {
    // Takes the services by reference and adds to them in place, so it can serve as the hook that
    // SavedFrame gets from Stage and as a plain call in the last test, which builds its own
    // services.
    quarnel::dialogs::InstallTableDialogs(services);
    services.dxfExport = [](frmDocument&) {};
}

// The saved frame with the property tables, in the RC stage unless told.
struct Stage : SavedFrame {
    // The hook goes to the base constructor because the services have to be complete before the
    // window is built on them; only then can the body send a command. "STEEL" enters the steel
    // stage, and a null pointer sends nothing, which leaves the document in the pre-processor.
    explicit Stage(const char* enter = "DESIGN") : SavedFrame(TablesAndDxf) {
        if (enter != nullptr) document.Command(enter);
    }

    // A const helper that still hands out a changeable prompter, since the tests queue their
    // scripted answers through it.
    quarnel::testing::ScriptedPrompter& Prompter() const { return shell.prompter; }
    // The key of a design button is the command line it stands for, argument included, such as
    // "COVER BOTTOM" or "DRAWAS 3".
    QAction* Button(const char* key) const { return shell.main->Button("Design", key); }
    QAction* Item(const char* name) const { return document.MenuItem(name); }
    // The visible tool window of the name, else null.
    QWidget* Shown(const char* name) const {
        // findChildren also returns hidden windows, so a tool window that was opened and closed
        // before may still be found by its name. Only the visibility test tells an open one from
        // such a leftover.
        for (QWidget* window : shell.main->findChildren<QWidget*>(name))
            if (window->isVisible()) return window;
        return nullptr;
    }
    // Taken before a command as a mark for AskedSince, so the prompter's growing list need not be
    // emptied between steps.
    std::size_t Asked() const { return Prompter().asked.size(); }
    // The questions and prompts since `from`.
    std::vector<std::string> AskedSince(std::size_t from) const {
        // Copies the tail of the list. The mark must not exceed the present count; when the two
        // are equal nothing was asked and the result is empty.
        return {Prompter().asked.begin() + static_cast<std::ptrdiff_t>(from),
                Prompter().asked.end()};
    }
    void Select(const char* elements) const { Frame().QuickSelect(elements, 1); }
    int Selected() const { return Rows(Frame().SelElements); }
    // The design toolbar and the menus answer again: no command holds them.
    bool Released() const {
        // Two buttons and one menu item stand for the rest. The answer is meaningful in the RC
        // stage only, because the mnuDesign item is disabled in the others whether a command runs
        // or not.
        return Button("COVER BOTTOM")->isEnabled() && Button("SHEARNW")->isEnabled() &&
               Item("mnuDesignShearNW")->isEnabled();
    }
};

// The prompts are compared as whole strings, so the trailing space and the line break inside some
// of them count.
constexpr const char* CoverPrompt = "Въведете страна [ Bottom | Top ]: ";
constexpr const char* BottomPrompt =
    "Разстояние от долен ръб на елемента до центъра на долната армировка:";
constexpr const char* TopPrompt =
    "Разстояние от горен ръб на елемента до центъра на горната армировка:";
// The question breaks its line before the bracket, but its echo in the message list runs on one
// line. That is why the checks of the echo spell the text out instead of using this constant.
constexpr const char* SymmetryPrompt = "Въведете опция\n [ Yes | No ]: ";
constexpr const char* DrawPrompt = "Въведете опция\n [ 0 - 5 ]: ";
constexpr const char* Cancelled = "Прекъсване от потребителя.";

} // namespace

// Each slot builds its own window and documents, so a slot can be run alone or moved without
// upsetting the others. The one thing they share is the section engine installed at the start.
class TstDesignCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the engine is in place before any frame is
    // opened.
    void initTestCase() { quarnel::sections::InstallSectionEngine(); }

    void coverBottomFromTheToolbarAsksNoSide() {
        Stage s;
        s.Select("1");
        // The two neighbours of the value to be set: the other side of the same element and the
        // same side of the other element. Both must come through the command unchanged.
        const float top = s.E(1).a2, other = s.E(2).A1;
        s.Prompter().inputs = {"0.035"};
        const std::size_t from = s.Asked();
        s.Button("COVER BOTTOM")->trigger();
        // The single prompt is the one for the value. The side comes with the button's key, so the
        // side question is skipped.
        QCOMPARE(s.AskedSince(from), std::vector<std::string>{BottomPrompt});
        QCOMPARE(s.Prompter().inputBoxes.back().title, std::string("Оразмеряване"));
        QCOMPARE(s.Prompter().inputBoxes.back().preset, std::string("0.02"));
        QCOMPARE(s.E(1).A1, 0.035f);
        QCOMPARE(s.E(1).a2, top);
        QCOMPARE(s.E(2).A1, other);
        // The value commands switch the element labels to the value they set, so the user sees the
        // result: 5 for the bottom cover, 6 for the top one, 7 for symmetry, 8 for SHEARC and 9
        // for SHEARNW.
        QCOMPARE(int(s.Frame().ElementLabels), 5);
        QCOMPARE(s.Selected(), 0);
        QVERIFY(s.Released());

        // Typed and by its short form, the side needs no question either;
        // nothing selected: the pick comes first.
        s.Prompter().inputs = {"0,04"};
        const std::size_t typed = s.Asked();
        // With nothing selected the command stops in the pick, and the step given here runs while
        // it waits: it selects element 2, and Return in the view ends the pick. Only then is the
        // value asked for. Without the step the command would have nothing to end its wait.
        s.shell.TypeWhileWaiting("COVTOP", {[&] {
                                     s.Select("2");
                                     QTest::keyClick(&s.document.View(), Qt::Key_Return);
                                 }});
        QCOMPARE(s.AskedSince(typed), std::vector<std::string>{TopPrompt});
        // The answer was "0,04": a decimal comma is read like a point.
        QCOMPARE(s.E(2).a2, 0.04f);
        QCOMPARE(int(s.Frame().ElementLabels), 6);
    }

    void coverWithAnyOtherArgumentAsksTheSide() {
        Stage s;
        // No argument, a wrong letter, a shortened word and a number all fail to name a side. BOT
        // is refused as an argument although the question itself takes the single letter "t".
        for (const char* line : {"COVER", "COVER X", "COVER BOT", "COVER 1"}) {
            s.Select("1,2");
            // A wrong side is asked again; the answer is upper-cased.
            s.Prompter().inputs = {"left", "t", "0.05"};
            const std::size_t from = s.Asked();
            s.document.Command(line);
            // Three answers make three questions: "left" is refused and the side is asked again,
            // "t" settles it as Top, and "0.05" goes to the value box.
            QCOMPARE(s.AskedSince(from),
                     (std::vector<std::string>{CoverPrompt, CoverPrompt, TopPrompt}));
            // The last box is the one for the value, so the side question is the one before it. It
            // carries the name of the command in its title, unlike the value box.
            QCOMPARE(s.Prompter().inputBoxes[s.Prompter().inputBoxes.size() - 2].title,
                     std::string("Quarnel: Команда COVER: "));
            QVERIFY(s.Reported("Комманда COVER: Въведете страна [ Bottom | Top ]: LEFT"));
            QVERIFY(s.Reported("Комманда COVER: Въведете страна [ Bottom | Top ]: T"));
            QCOMPARE(s.E(1).a2, 0.05f);
            QCOMPARE(s.E(2).a2, 0.05f);
            // Back to zero, so that the next line has to set 0.05 itself and cannot pass on the
            // value left by this one.
            s.E(1).a2 = s.E(2).a2 = 0;
        }
        // An empty side ends the command: no pick, no value.
        s.document.SetSaved(true);
        s.Select("1");
        s.Prompter().inputs = {""};
        const std::size_t from = s.Asked();
        s.document.Command("COVER");
        QCOMPARE(s.AskedSince(from), std::vector<std::string>{CoverPrompt});
        // An empty side ends the command silently, while an empty value reports the cancellation.
        // The selection also stays, because the command stopped before it came to the elements.
        QVERIFY(!s.Reported(Cancelled));
        QCOMPARE(s.Selected(), 1);
        QVERIFY(s.document.Saved());
    }

    void anEmptyValueOrACancelledPickSetsNothing() {
        Stage s;
        // An empty text and an absent answer have to end the command in the same way.
        for (const std::optional<std::string>& answer :
             {std::optional<std::string>(""), std::optional<std::string>()}) {
            s.Select("1");
            s.Prompter().inputs = {answer};
            // The message list keeps growing, so the count before the command is noted and exactly
            // one more is expected after it.
            const qsizetype said = s.shell.Messages().count(Cancelled);
            s.document.Command("COVER BOTTOM");
            QCOMPARE(s.shell.Messages().count(Cancelled), said + 1);
            QVERIFY(s.document.Saved());
            QVERIFY(s.Released());
        }
        // Esc in the pick: nothing asked, no message of the command's own.
        s.Frame().DeSelectAll();
        const std::size_t from = s.Asked();
        s.shell.TypeWhileWaiting("SHEARC",
                                 {[&] { QTest::keyClick(&s.document.View(), Qt::Key_Escape); }});
        QVERIFY(s.AskedSince(from).empty());
        QVERIFY(s.Reported("Отказ от маркираното"));
        // Still the two from the loop above. The pick reports its own refusal, and the command
        // adds no second message to it.
        QCOMPARE(s.shell.Messages().count(Cancelled), 2);
        QVERIFY(s.document.Saved());
        QVERIFY(s.Released());
    }

    void shearCWithASelectionAsksAtOnceAndEmptiesIt() {
        Stage s;
        s.Select("1,2");
        s.Prompter().inputs = {"0.45"};
        const std::size_t from = s.Asked();
        // SHC is the short form of SHEARC. One answer is enough for both selected elements: the
        // value is asked for once and given to the whole selection.
        s.document.Command("SHC");
        QCOMPARE(s.AskedSince(from), std::vector<std::string>{"Проекция на опасното сечение:"});
        QCOMPARE(s.Prompter().inputBoxes.back().preset, std::string("0.00"));
        QCOMPARE(s.E(1).c, 0.45f);
        QCOMPARE(s.E(2).c, 0.45f);
        QCOMPARE(s.Selected(), 0);
        QCOMPARE(int(s.Frame().ElementLabels), 8);
    }

    void shearNwRoundsHalvesToEvenAndRefusesWhatNoByteHolds() {
        Stage s;
        struct Case {
            const char* answer;
            int legs;
        };
        // 2.5 and 3.5 lie halfway between two integers and go to the even one, 2 and 4; rounding
        // halves up would make 3 of the first. "4,4" is 4.4 with a decimal comma and rounds to 4.
        // 0 and 255 are the two ends of what a byte holds.
        for (const Case& c :
             {Case{"2.5", 2}, Case{"3.5", 4}, Case{"4,4", 4}, Case{"0", 0}, Case{"255", 255}}) {
            s.Select("2");
            s.Prompter().inputs = {c.answer};
            s.document.Command("SHEARNW");
            QCOMPARE(int(s.E(2).nw), c.legs);
            QCOMPARE(int(s.Frame().ElementLabels), 9);
        }
        // When the last question was asked the element held 0 from the case before, yet the box
        // offered 2. The preset is therefore not simply the element's present value.
        QCOMPARE(s.Prompter().inputBoxes.back().preset, std::string("2"));
        // Brought down from 255 so that a wrapped value would show. Cut to a byte, 300 would
        // become 44, 256 would become 0 and -1 would become 255, and the last could not be told
        // from what the element held.
        s.E(2).nw = 2;
        s.document.SetSaved(true);
        for (const char* wrong : {"300", "256", "-1"}) {
            s.Select("2");
            s.Prompter().inputs = {wrong};
            s.document.Command("SHNW");
            QCOMPARE(int(s.E(2).nw), 2);
            // The overflow ends up as a line in the message list and does not escape from Command,
            // so the window goes on working and the loop can try the next value.
            QVERIFY2(s.shell.Messages().filter("6: Overflow").size() > 0, wrong);
            QVERIFY(s.document.Saved());
            // The error path has to free the toolbar and menus just as a normal end does, or the
            // user could start no further command.
            QVERIFY(s.Released());
        }
        // The toolbar still works after the error.
        s.Select("2");
        s.Prompter().inputs = {"3"};
        s.Button("SHEARNW")->trigger();
        QCOMPARE(int(s.E(2).nw), 3);
    }

    // A value refused or the value box left empty ends the command with the
    // selection cleared, as a value given does: the next command asks for a
    // pick and the text typed for it reaches no value box.
    void aFailedValueLeavesNoSelectionForTheNextCommand() {
        Stage s;
        for (const std::optional<std::string>& answer :
             {std::optional<std::string>("300"), std::optional<std::string>()}) {
            // Selected anew in each pass, since the failed command before has already emptied the
            // selection.
            s.Select("1,2");
            s.Prompter().inputs = {answer};
            s.document.Command("SHEARNW");
            QCOMPARE(s.Selected(), 0);
            QVERIFY(s.Released());
        }
        // A known number other than the 0 queued below, so that a value reaching the elements by
        // mistake would be seen.
        s.E(1).nw = 2;
        s.E(2).nw = 2;
        // This answer must stay unused. Had the failed command left its selection behind, SHEARNW
        // would skip the pick, take the 0 at once and write it to both elements.
        s.Prompter().inputs = {"0"};
        std::string prompt;
        // The prompt is read while the command waits, because it is gone once the pick ends.
        // Cancel then ends the pick without a selection.
        s.shell.TypeWhileWaiting("SHEARNW", {[&] {
                                     prompt = s.document.View().CurrentPrompt();
                                     s.document.View().Cancel();
                                 }});
        QCOMPARE(prompt, std::string("Маркирайте елементи:"));
        // Answers are taken off the queue as they are used, so one left means that no value box
        // was opened.
        QCOMPARE(s.Prompter().inputs.size(), std::size_t(1));
        QCOMPARE(int(s.E(1).nw), 2);
        QCOMPARE(int(s.E(2).nw), 2);
        QVERIFY(s.Released());
    }

    void symmetryByItsOptionsAndItsQuestion() {
        Stage s;
        struct Case {
            const char* line;
            std::vector<std::optional<std::string>> answers;
            std::int16_t symmetry;
        };
        // Yes is stored as -1 and no as 0. SYM alone means yes, AS and ASYM mean no, while SY and
        // SYMMETRY without an option ask. The expected values alternate, so from the second case
        // on a command that did nothing would be caught by the value left from the case before.
        const Case cases[] = {
            {"SYMMETRY YES", {}, -1},
            {"SYMMETRY NO", {}, 0},
            {"SYM", {}, -1},
            {"AS", {}, 0},
            {"SYMMETRY Y", {}, -1},
            {"ASYM", {}, 0},
            {"SYMMETRY", {"maybe", "y"}, -1},
            {"SY", {"n"}, 0},
            {"SYMMETRY 1", {"yes"}, -1},
        };
        for (const Case& c : cases) {
            s.Select("1");
            s.Prompter().inputs = {c.answers.begin(), c.answers.end()};
            const std::size_t from = s.Asked();
            s.document.Command(c.line);
            QVERIFY2(s.E(1).Symmetry == c.symmetry, c.line);
            // One question for each scripted answer: none where the line already decides, two for
            // "maybe" followed by "y", because the refused answer brings the question back.
            QCOMPARE(s.AskedSince(from).size(), c.answers.size());
            for (const std::string& prompt : s.AskedSince(from))
                QCOMPARE(prompt, std::string(SymmetryPrompt));
            QCOMPARE(int(s.Frame().ElementLabels), 7);
            QCOMPARE(s.Selected(), 0);
        }
        QVERIFY(s.Reported("Комманда SYMMETRY: Въведете опция [ Yes | No ]: MAYBE"));
        QCOMPARE(s.Prompter().inputBoxes.back().title, std::string("Quarnel: Команда SYMMETRY: "));
        // The toolbar's two buttons.
        s.Select("2");
        // The two buttons set opposite values on the same element, so the second shows that a yes
        // can be taken back from the toolbar too.
        s.Button("SYMMETRY YES")->trigger();
        QCOMPARE(s.E(2).Symmetry, std::int16_t(-1));
        s.Select("2");
        s.Button("SYMMETRY NO")->trigger();
        QCOMPARE(s.E(2).Symmetry, std::int16_t(0));
    }

    void drawAsDrawsTheDiagramAndPressesItsButton() {
        Stage s;
        // Stirrups of 2 and 4 cm²/m at the ends of element 1, 1 and 0 at
        // those of element 2: the largest ordinate lies 0.5 model units off
        // the axis, below it, the others in proportion.
        s.E(1).MaxReinforcement[3] = {2, 4};
        s.E(2).MaxReinforcement[3] = {1, 0};
        // The case and the labels start away from zero so that their reset by DRAWAS can be seen:
        // the diagram replaces the result case and the element labels in the drawing.
        s.Frame().VisibleCase = 1;
        s.Frame().ElementLabels = 5;
        s.document.Command("DRAWAS 3");
        QCOMPARE(int(s.Frame().AsLabels), 3);
        QVERIFY(s.Button("DRAWAS 3")->isChecked());
        // The DRAWAS buttons act as a group: pressing one has to release the one for no diagram.
        QVERIFY(!s.Button("DRAWAS 0")->isChecked());
        QCOMPARE(s.Frame().VisibleCase, 0);
        QCOMPARE(int(s.Frame().ElementLabels), 0);
        QCOMPARE(int(s.Frame().JointLabels), 3);
        // Points 2 and 3 of the deformed line carry the ordinates for the first and the second end
        // of the element. The diagram is stored in the same points that draw a deformed shape.
        const auto ordinate = [&](int element, int point) {
            return s.E(element).DeformedPoints[static_cast<std::size_t>(point)].Y;
        };
        // The largest value, 4, gets 0.5 units, which makes 0.125 units for 1 cm²/m. So 2 gives
        // 0.25 and the 1 on element 2 gives 0.125. One scale serves both elements; scaled by
        // itself, element 2 would reach 0.5.
        QVERIFY(std::abs(ordinate(1, 3) - -0.5f) < 1e-6f);
        QVERIFY(std::abs(ordinate(1, 2) - -0.25f) < 1e-6f);
        QVERIFY(std::abs(ordinate(2, 2) - -0.125f) < 1e-6f);
        QVERIFY(std::abs(ordinate(2, 3)) < 1e-6f);

        // 6, 34 and 3X are no option: asked until one is, or until an empty
        // answer ends the command.
        struct Case {
            const char* line;
            std::vector<std::optional<std::string>> answers;
            int drawn;
        };
        // The cases build on each other. DRAWAS 6 is refused, then 7, and 1 is drawn. DRAWAS 34
        // ends on the empty answer, so diagram 1 stays as it was. 3X is refused as a whole, not
        // read as 3. The 0 at the end turns the diagrams off.
        for (const Case& c : {Case{"DRAWAS 6", {"7", "1"}, 1}, Case{"DRAWAS 34", {""}, 1},
                              Case{"DRAWAS 3X", {"2"}, 2}, Case{"DRAWAS", {"0"}, 0}}) {
            s.Prompter().inputs = {c.answers.begin(), c.answers.end()};
            const std::size_t from = s.Asked();
            s.document.Command(c.line);
            QCOMPARE(s.AskedSince(from), std::vector<std::string>(c.answers.size(), DrawPrompt));
            QCOMPARE(int(s.Frame().AsLabels), c.drawn);
            // The pressed button must agree with the diagram drawn even after a command that ended
            // without a choice.
            QVERIFY(s.Button(("DRAWAS " + std::to_string(c.drawn)).c_str())->isChecked());
        }
        QCOMPARE(s.Prompter().inputBoxes.back().title, std::string("Quarnel: Команда DRAWAS: "));
        QVERIFY(s.Reported("Комманда DRAWAS: Въведете опция [ 0 - 5 ]: 7"));
        // The menu items send their option.
        s.Item("mnuDesignDrawAs(2)")->trigger();
        QCOMPARE(int(s.Frame().AsLabels), 2);
        QVERIFY(s.Button("DRAWAS 2")->isChecked());
    }

    void theGatesOfTheStageTags() {
        // In the pre-processor no design command does anything.
        Stage s(nullptr);
        // With an element selected, a command that slipped past its gate would show at once, as a
        // question, an edit or a lost selection, instead of waiting in a pick.
        s.Select("1");
        const std::size_t from = s.Asked();
        for (const char* line :
             {"GAMA", "G", "COVER", "COVER BOTTOM", "SYMMETRY", "SYMMETRY YES", "SHEARC", "SHEARNW",
              "DRAWAS", "DRAWAS 3", "CONCRETE", "BAR", "STIRRUP"})
            s.document.Command(line);
        QVERIFY(s.AskedSince(from).empty());
        QCOMPARE(int(s.Frame().ElementLabels), 0);
        QCOMPARE(int(s.Frame().AsLabels), 0);
        QVERIFY(s.Shown("frmSRF") == nullptr && s.Shown("frmProperties") == nullptr);
        QCOMPARE(s.Selected(), 1);
        QVERIFY(s.document.Saved());
        // The commands are known but have no effect in this stage, which differs from a word the
        // program does not know.
        QVERIFY(!s.Reported("Невалидна команда."));

        // Nor the RC ones in the steel stage; typed, DESIGN enters the RC
        // stage from there.
        s.document.Command("STEEL");
        // The stage numbers used throughout: 0 is the pre-processor, 2 the RC stage and 3 the
        // steel stage.
        QCOMPARE(s.Frame().Job(), 3);
        s.document.Command("GAMA");
        s.document.Command("COVER TOP");
        // The mark from the start of the test still serves, so this covers the pre-processor and
        // the steel stage together.
        QVERIFY(s.AskedSince(from).empty());
        QVERIFY(s.Shown("frmSRF") == nullptr);
        s.document.Command("DESIGN");
        QCOMPARE(s.Frame().Job(), 2);
    }

    void gamaOpensTheFactorsInRcModeOnTheFirstCombination() {
        Stage s;
        s.Frame().ShowSelection = true;
        // Setting the field directly does not reach the button, so it is pressed by hand.
        // setChecked emits no triggered() signal, unlike trigger().
        s.Button("SELECTION")->setChecked(true);
        s.Frame().VisibleCombo = 2;
        s.document.Command("G");
        // The combination was set to 2 above, so the 1 here is the work of the command.
        QCOMPARE(s.Frame().VisibleCombo, 1);
        QCOMPARE(int(s.Frame().ElementLabels), 10);
        QVERIFY(!s.Frame().ShowSelection);
        QVERIFY(!s.Button("SELECTION")->isChecked());
        QWidget* factors = s.Shown("frmSRF");
        QVERIFY(factors != nullptr);
        // The same window serves both stages. Here its fraGama part has to be seen; in the steel
        // stage it is hidden.
        QVERIFY(factors->findChild<QWidget*>("fraGama")->isVisible());
        factors->close();
    }

    void theMaterialTablesOpenWithTheirLabels() {
        Stage s;
        struct Case {
            const char* line;
            const char* title;
            int label;
        };
        for (const Case& c :
             {Case{"CONC", "Бетони", 2}, Case{"BAR", "Стомани - надлъжна армировка", 3},
              Case{"STR", "Стомани - напречна армировка", 4}}) {
            // Turned on again in each pass, because the command before has switched it off.
            s.Frame().ShowSelection = true;
            s.document.Command(c.line);
            QWidget* table = s.Shown("frmProperties");
            QVERIFY2(table != nullptr, c.line);
            // The three tables share one window name, so only the title tells that the right one
            // is open.
            QVERIFY2(table->windowTitle().startsWith(QString::fromUtf8(c.title) + " - "),
                     qPrintable(table->windowTitle()));
            QCOMPARE(int(s.Frame().ElementLabels), c.label);
            QVERIFY(!s.Frame().ShowSelection);
        }
        s.Shown("frmProperties")->close();
    }

    void theSteelItemsTurnTheResultsDrawingOffFirst() {
        Stage s("STEEL");
        QAction* results = s.Item("mnuSteelResultsDraw");
        struct Case {
            const char* item;
            const char* window;
            int label;
        };
        for (const Case& c :
             {Case{"mnuSteelMaterial", "frmProperties", 3}, Case{"mnuSteelCoeff", "frmSRF", 4},
              Case{"mnuSteelBuckling", "frmBuckling", 5}, Case{"mnuSteelHoles", "frmHoles", 7}}) {
            // "&Резултати на екран": on, with its check mark.
            results->trigger();
            // The item toggles, so getting 1 here also proves that the window item of the pass
            // before had really left the drawing off.
            QCOMPARE(int(s.Frame().AsLabels), 1);
            QVERIFY(results->isChecked());
            s.Item(c.item)->trigger();
            QCOMPARE(int(s.Frame().AsLabels), 0);
            QVERIFY2(!results->isChecked(), c.item);
            QVERIFY2(s.Shown(c.window) != nullptr, c.item);
            // The label codes belong to the stage: 5 means the buckling lengths here but the
            // bottom cover in the RC stage, and 3 and 4 also differ in meaning between the two.
            QCOMPARE(int(s.Frame().ElementLabels), c.label);
        }
        QVERIFY(s.Shown("frmProperties") == nullptr); // the tool windows were closed
        QCOMPARE(s.Frame().VisibleCombo, 1);
        // The factors window has stayed open through the two items after it, while the property
        // tables were closed.
        QVERIFY(s.Shown("frmSRF")->findChild<QWidget*>("fraGama")->isHidden());
        QVERIFY(s.Shown("frmProperties") == nullptr);
        // The steel buckling lengths of a plane frame: in the frame's plane,
        // scheme "натиск".
        s.Item("mnuSteelBuckling")->trigger();
        QWidget* buckling = s.Shown("frmBuckling");
        QVERIFY(buckling->findChild<QCheckBox*>("chkPlane(0)")->isChecked());
        QVERIFY(buckling->findChild<QCheckBox*>("chkPlane(0)")->isEnabled());
        QVERIFY(!buckling->findChild<QCheckBox*>("chkPlane(2)")->isChecked());
        QVERIFY(buckling->findChild<QRadioButton*>("optLabels(0)")->isChecked());
        // Twice the results drawing: where it was, check mark included.
        results->trigger();
        results->trigger();
        QCOMPARE(int(s.Frame().AsLabels), 0);
        QVERIFY(!results->isChecked());
        // The factors window is not among those that HideTools puts away, so it is closed by
        // itself on the next line.
        s.shell.main->HideTools();
        s.Shown("frmSRF")->close();
    }

    void theRcBucklingLengthsOpenShort() {
        Stage s;
        s.Frame().ShowSelection = true;
        s.Item("mnuDesignBuckling")->trigger();
        QWidget* buckling = s.Shown("frmBuckling");
        QVERIFY(buckling != nullptr);
        // The plane choice that the steel stage offers is left out here, so the window opens
        // without that part.
        QVERIFY(!buckling->findChild<QCheckBox*>("chkPlane(2)")->isVisible());
        QCOMPARE(int(s.Frame().ElementLabels), 15);
        QVERIFY(!s.Frame().ShowSelection);
        buckling->close();
        // The automatic lengths of a plane frame ask nothing.
        const std::size_t from = s.Asked();
        // The frame is plane, so the lengths can be worked out without the user; a question here
        // would go unanswered by the script.
        s.Item("mnuDesignAutoBuckling")->trigger();
        QVERIFY(s.AskedSince(from).empty());
    }

    void selectionInTheRcStageAndOutsideIt() {
        Stage s;
        QAction* item = s.Item("mnuDesignDrawSelection");
        QAction* button = s.Button("SELECTION");
        s.Select("2");
        // In the RC stage the display turns, the selection stays.
        for (const bool on : {true, false}) {
            // SEL turns the display on in the first pass and off in the second. The field, the
            // menu item and the button are three separate states that must agree after either
            // turn.
            s.document.Command("SEL");
            QCOMPARE(s.Frame().ShowSelection, on);
            QCOMPARE(item->isChecked(), on);
            QCOMPARE(button->isChecked(), on);
            QCOMPARE(s.Selected(), 1);
        }
        button->trigger();
        // The display is left on here on purpose, so that PREP below has something to turn off.
        QVERIFY(s.Frame().ShowSelection);
        QVERIFY(item->isChecked());

        // Outside it: only with elements selected, and turned off it empties
        // the selection.
        s.document.Command("PREP");
        QVERIFY(!s.Frame().ShowSelection);
        s.Frame().DeSelectAll();
        s.document.Command("SE");
        QVERIFY(!s.Frame().ShowSelection);
        // With nothing selected a selected-only drawing would be empty, so the command refuses and
        // says why.
        QCOMPARE(s.shell.Messages().last(), QString("Няма маркирани елементи."));
        s.Select("1");
        s.document.Command("SELECTION");
        QVERIFY(s.Frame().ShowSelection);
        QCOMPARE(s.Selected(), 1);
        s.document.Command("SELECTION");
        QVERIFY(!s.Frame().ShowSelection);
        // The same command that kept the selection in the RC stage clears it here when the display
        // goes off.
        QCOMPARE(s.Selected(), 0);
        QVERIFY(!item->isChecked());
    }

    void colourTogglesWithItsCheckMark() {
        Stage s;
        QAction* colour = s.Item("mnuDesignDrawColor");
        const bool before = s.Frame().ShowColorScale;
        // The check mark has to match the setting before anyone clicks, since the first toggle
        // starts from it. The starting value is read, not assumed.
        QCOMPARE(colour->isChecked(), before);
        colour->trigger();
        QCOMPARE(s.Frame().ShowColorScale, !before);
        QCOMPARE(colour->isChecked(), !before);
        colour->trigger();
        QCOMPARE(s.Frame().ShowColorScale, before);
        QCOMPARE(colour->isChecked(), before);
    }

    void everyDesignEditMarksTheDocumentAndUndoTakesItBack() {
        Stage s;
        struct Case {
            const char* line;
            const char* value;
        };
        for (const Case& c :
             {Case{"COVER BOTTOM", "0.07"}, Case{"COVER TOP", "0.06"},
              Case{"SYMMETRY YES", nullptr}, Case{"SHEARC", "0.3"}, Case{"SHEARNW", "4"}}) {
            s.document.SetSaved(true);
            // A copy, not a reference: UNDO puts another table in place, and a reference into the
            // old one could no longer be relied on for the comparison.
            const ElementRecord before = s.E(1);
            s.Select("1");
            // SYMMETRY YES has its answer in the line, so nothing is queued for it.
            if (c.value != nullptr) s.Prompter().inputs = {c.value};
            s.document.Command(c.line);
            QVERIFY2(!s.document.Saved(), c.line);
            QCOMPARE(s.Frame().Job(), 2);
            const ElementRecord* e = &s.E(1);
            QVERIFY2(e->A1 != before.A1 || e->a2 != before.a2 || e->Symmetry != before.Symmetry ||
                         e->c != before.c || e->nw != before.nw,
                     c.line);
            s.document.Command("UNDO");
            e = &s.E(1); // the undo copy took the table's place
            QVERIFY2(e->A1 == before.A1 && e->a2 == before.a2 && e->Symmetry == before.Symmetry &&
                         e->c == before.c && e->nw == before.nw,
                     c.line);
            // Taking an edit back must not take the user out of the stage in which it was made.
            QCOMPARE(s.Frame().Job(), 2);
        }
    }

    void theHolesMarkTheDocumentAndUndoTakesThemBack() {
        Stage s("STEEL");
        s.Item("mnuSteelHoles")->trigger();
        auto* holes = qobject_cast<frmHoles*>(s.Shown("frmHoles"));
        QVERIFY(holes != nullptr);
        // Cleared after the window is open, so that a mark found later comes from the OK button
        // and not from opening it.
        s.document.SetSaved(true);
        s.Select("1");
        holes->findChild<QLineEdit*>("txtNw")->setText("2");
        const std::int32_t before = s.E(1).Holes[0].Count;
        // The click gives the typed number to the selected element; typing it into the box alone
        // changes no element.
        holes->findChild<QToolButton*>("cmdOK")->click();
        QVERIFY(!s.document.Saved());
        QCOMPARE(s.E(1).Holes[0].Count, 2);
        s.document.Command("UNDO");
        QCOMPARE(s.E(1).Holes[0].Count, before);
        holes->close();
    }

    void afterCoverClosingAsksAndYesWritesTheDesignData() {
        Stage s;
        const float before = s.E(1).A1;
        s.Select("1");
        s.Prompter().inputs = {"0.05"};
        s.document.Command("COVER BOTTOM");
        // UNDO brings the cover back, REDO the edit.
        s.document.Command("UNDO");
        QCOMPARE(s.E(1).A1, before);
        s.document.Command("REDO");
        QCOMPARE(s.E(1).A1, 0.05f);
        const std::string data = s.Path("frame.mra");
        // Neither entering the stage nor the edit, undo and redo have written the data file, so
        // its presence later is due to the Yes on closing.
        QVERIFY(!fs::exists(data));
        s.Prompter().questions.clear();
        s.Prompter().answers = {Prompter::Answer::Yes};
        const bool closed = s.document.CloseDocument();
        QVERIFY2(closed, qPrintable(s.shell.Messages().join("\n")));
        // One question, naming the model file and not the design data file, although it is the
        // latter that Yes writes here.
        QCOMPARE(s.Prompter().questions, std::vector<std::string>{"Запис на " + s.file + " ?"});
        QVERIFY(fs::is_regular_file(data));
        // Opened again, the RC stage reads the cover from the file.
        s.Prompter().fileNames = {s.file};
        s.document.Command("OPEN");
        s.document.Command("DESIGN");
        QCOMPARE(s.E(1).A1, 0.05f);
        // Element 2 was not selected, so its cover has to come back from the file with the old
        // value: the data are kept per element.
        QCOMPARE(s.E(2).A1, before);
    }

    void aModelChangedBeforeTheStageIsNotLeftUnsaved() {
        // SAVE in the stage writes the design data: the document is saved.
        Stage s;
        s.Select("1");
        s.Prompter().inputs = {"0.05"};
        s.document.Command("COVER TOP");
        QVERIFY(!s.document.Saved());
        s.document.Command("SAVE");
        QVERIFY(s.document.Saved());

        // A model edited before the stage stays unsaved after the design
        // data are written, and the document stays open on Yes.
        Stage edited(nullptr);
        // BackUp comes before the change, so the undo copy holds the old Type1. It is also done
        // before DESIGN, as the test needs a model change older than the stage.
        edited.document.BackUp(ekElements);
        edited.E(2).Type1 = 1;
        edited.document.Command("DESIGN");
        edited.Prompter().answers = {Prompter::Answer::Yes};
        // Closing is refused even though the user said Yes: the design data are written, but the
        // model is not, and closing now would lose its change.
        QVERIFY(!edited.document.CloseDocument());
        QVERIFY(fs::is_regular_file(edited.Path("frame.mra")));
        QVERIFY(edited.Reported("Промените в модела не са записани: излезте от оразмеряването "
                                "(PREP) и запишете файла."));
        // Back in the editing stage Yes saves the model and closes.
        edited.document.Command("PREP");
        // Leaving the stage does not clear the mark, so the model change is still known as unsaved
        // and the next Yes can write it.
        QVERIFY(!edited.document.Saved());
        edited.Prompter().answers = {Prompter::Answer::Yes};
        QVERIFY(edited.document.CloseDocument());
    }

    void everyDesignMenuItemFollowsItsStageForEachKind() {
        // Declared before the shell, and so destroyed after it, because the services built over it
        // are in use as long as the window lives.
        quarnel::design::DesignDataFiles files;
        quarnel::shell::ShellServices services = quarnel::testing::DesignServices(files);
        TablesAndDxf(services);
        ShellFixture shell(std::move(services));
        frmDocument& document = shell.main->Document();
        std::set<std::string> design;
        for (const quarnel::shell::MenuItemSpec& item : quarnel::shell::MenuItems())
            if (item.parent.starts_with("mnuDesign") || item.parent.starts_with("mnuSteel"))
                design.emplace(item.name);
        // Guards the loops below: if the names were changed and the set came out empty, they would
        // run over nothing and pass.
        QVERIFY(design.size() > 40);
        for (const int kind : {1, 2, 3}) {
            document.NewDocument(kind);
            const bool plate = kind == 2;
            for (const int job : {0, 1, 2, 3}) {
                // Sets the stage directly, without the stage commands and their files, so that
                // only the enabling rule is tested.
                document.Frame->SetJob(job);
                for (const std::string& name : design) {
                    bool expected;
                    // The stage decides first: the two Read items belong to the pre-processor, the
                    // other steel items to stage 3 and the rest to stage 2. Stage 1 enables none
                    // of them.
                    if (name == "mnuDesignRead" || name == "mnuSteelRead")
                        expected = job == 0;
                    else if (name.starts_with("mnuSteel"))
                        expected = job == 3;
                    else
                        expected = job == 2;
                    // The exceptions by kind come after the stage and can only turn an item off. A
                    // plate has no buckling items, and the fifth diagram of a plate still needs
                    // stage 2.
                    if (plate && (name == "mnuDesignBuckling" || name == "mnuDesignAutoBuckling"))
                        expected = false;
                    if (!plate && name == "mnuDesignDrawAs(5)") expected = false;
                    QVERIFY2(document.MenuItemEnabled(name) == expected,
                             qPrintable(QString("%1 kind %2 stage %3")
                                            .arg(QString::fromStdString(name))
                                            .arg(kind)
                                            .arg(job)));
                }
                // The toolbar is looked at in the RC stage only, where the buttons are expected to
                // be enabled.
                if (job != 2) continue;
                // The design toolbar: every button, "DRAWAS 5" for grillages
                // and plates only.
                for (QAction* button : shell.main->Toolbar("Design")->actions()) {
                    if (button->isSeparator()) continue;
                    const bool expected = button->property("Key").toString() != "DRAWAS 5" || plate;
                    QVERIFY2(button->isEnabled() == expected, qPrintable(button->text()));
                }
            }
        }
    }
};

// Makes a main with a QApplication, which the windows need. The moc file is included below it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TstDesignCommands)
#include "tst_DesignCommands.moc"
