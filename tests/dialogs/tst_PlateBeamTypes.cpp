// The hatch palette, the plate-type table and the beam-type and
// preliminary-section table over a real document window.

#include "dialogs/FlexGrid.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/TypeColours.h"
#include "dialogs/frmBeams.h"
#include "dialogs/frmPlates.h"
#include "drawing/windows/frmHatch.h"
#include "mesher/clsMesher.h"
#include "model/clsFrame.h"
#include "shell/frmDocument.h"
#include "shell/ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <random>

using quarnel::dialogs::FlexGrid;
using quarnel::dialogs::frmBeams;
using quarnel::dialogs::frmPlates;
using quarnel::drawing::frmHatch;
using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;

namespace {

// Exercises the hatch palette, the plate-type table and the table shared by beam types and
// preliminary sections, and checks what reaches the frame or the construction layer. The tables
// work on their own grid rows and write them on saving, while Attach, All and Detach act on the
// model or layer directly. Answers to questions are queued in the shell's prompter before the
// action that asks them. Windows that block are driven by a step queued beforehand, which must
// also close them. The colour generator is reseeded before each test, so the colours of new types
// can be computed independently.
ShellServices TypeTables() {
    ShellServices services;
    quarnel::dialogs::InstallTableDialogs(services);
    quarnel::drawing::InstallHatchPalette(services);
    return services;
}

// Runs `step` on the modal window once it is up.
void WhenModal(std::function<void(QWidget&)> step) {
    // The zero timer fires inside the event loop of the modal window, so this is called before the
    // blocking call. The step has to end by closing the window, or that call does not return.
    QTimer::singleShot(0, [step = std::move(step)] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        step(*modal);
    });
}

// The palette preset with `code`, the keys pressed in turn; Enter closes it
// should the keys not have done so. The code handed back.
std::int32_t PaletteAfter(std::int32_t code, std::vector<Qt::Key> keys) {
    // The code is preset on the object itself, without the palette service and what that remembers
    // between showings.
    frmHatch palette(nullptr);
    palette.Hatch = code;
    // The palette can be captured by reference because Choose blocks until it is closed; the keys
    // are copied.
    QTimer::singleShot(0, [&palette, keys] {
        // Escape or Return may close the palette early, so visibility is tested again before each
        // key and the keys left over are skipped.
        for (const Qt::Key key : keys)
            if (palette.isVisible()) QTest::keyClick(&palette, key);
        if (palette.isVisible()) QTest::keyClick(&palette, Qt::Key_Return);
    });
    return palette.Choose(QPoint(100, 100));
}

// A grillage document with the type tables in the build.
struct Grillage {
    // Has to come before the document reference, which is initialised from it.
    quarnel::testing::ShellFixture shell{TypeTables()};
    frmDocument& document = shell.main->Document();

    Grillage() {
        shell.main->show();
        document.NewDocument(2);
        // Index 0 is a placeholder and the cases count from 1, so this makes the one case "g" that
        // the area loads refer to.
        Frame().SetCases({"", "g"});
    }
    clsFrame& Frame() const { return *document.Frame; }
    quarnel::shell::ConstructionLayer& Layer() const { return *document.Mesher; }
    // The window of the kind that is open (closed ones wait for deletion).
    template <class Window> Window* Open() const {
        // After a close and a reopening in the same test two windows of the class can be children
        // of the main window, and the visible one is the one in use.
        for (Window* window : shell.main->findChildren<Window*>(QString(), Qt::FindDirectChildrenOnly))
            if (window->isVisible()) return window;
        return nullptr;
    }
    // A square plate area of side 2 with its lower left corner at (x, y),
    // type `type`, area load q in case 1.
    void Square(float x, float y, std::int32_t type, float q) {
        // The corners run counter-clockwise from the lower left: for (2, 0) they are (2,0), (4,0),
        // (4,2), (2,2).
        LongList joints;
        for (const auto& [dx, dy] : {std::pair{0.f, 0.f}, {2.f, 0.f}, {2.f, 2.f}, {0.f, 2.f}})
            joints.push_back(Frame().AddJoint(0, x + dx, y + dy, 0.001f));
        // The load list is indexed by case, so q stands at index 1 behind an unused 0.
        Frame().SetArea(0, joints, type, SingleList{0, q}, false);
    }
    void PlateTypes(int n) {
        // The count is set first, then the rows 1 to n are filled, all solid and 0.2 thick.
        Frame().SetAreaSectionsCount(n);
        for (int i = 1; i <= n; ++i)
            Frame().AddAreaSection(i, 0.2f, 0, 0);
    }
    frmPlates& OpenPlates() {
        document.Command("PLATETHICKNESS");
        frmPlates* window = Open<frmPlates>();
        // QVERIFY leaves through a plain return, which a function returning a reference cannot do,
        // so a missing window ends the run here.
        if (!window) qFatal("no plate-type table");
        return *window;
    }
    frmBeams& OpenBeams() {
        // Opened through the service directly, without a document command.
        document.Main().Services().beamTypes(document);
        return *Open<frmBeams>();
    }
    frmBeams& OpenSections() {
        // The false asks for the window that does not block, so it can be looked up afterwards;
        // the modal use passes true and needs WhenModal.
        document.Main().Services().preliminarySections(document, false);
        return *Open<frmBeams>();
    }
    // The sum over the edge elements of the automatic line load of case 1
    // times the element's length.
    double TotalAutoLoad() const {
        // Load per length times length gives a force, so the result can be compared with area load
        // times area whichever bars carry it.
        double total = 0;
        const std::int32_t ne = Frame().ElementCount();
        for (std::int32_t e = 1; e <= ne; ++e)
            total += Frame().ALoadTable[std::size_t(e)].Q1 * Frame().ElementTable[std::size_t(e)].Length;
        return total;
    }
};

void Press(QWidget& window, const char* key) {
    QAction* button = window.findChild<QAction*>(key);
    // A failed check returns from this helper alone; the calling test records the failure and goes
    // on.
    QVERIFY(button != nullptr);
    button->trigger();
}

// The colour of a new type by the rule, from the generator seeded as the
// table's is: each base less 80 times the next uniform number, to the
// nearest whole number, halves to even.
std::int32_t SeededColour(std::uint32_t seed, int red, int green, int blue) {
    // Must repeat the table's way of drawing: same generator, same distribution, same seed.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Red, green and blue are drawn in separate statements because the order in which function
    // arguments are evaluated is not fixed, and another order would swap the channels. A draw of
    // 0.25 on a base of 165 gives 165 - 20 = 145; the result stays between 85 and 165.
    const int r = int(std::nearbyint(red - 80 * uniform(generator)));
    const int g = int(std::nearbyint(green - 80 * uniform(generator)));
    const int b = int(std::nearbyint(blue - 80 * uniform(generator)));
    return Rgb(r, g, b);
}

} // namespace

class PlateBeamTypesTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so the first new type of a test takes the first
    // three numbers of seed 7, as SeededColour(7, ...) does.
    void init() { quarnel::dialogs::TypeColours::Seed(7); }

    void paletteKeys_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen");
        // The arrows go round the codes 1 to 7: one step right from 7 is 1, one step left from 1
        // is 7.
        QTest::newRow("7 Right") << 7 << QList<int>{Qt::Key_Right} << 1;
        QTest::newRow("1 Left") << 1 << QList<int>{Qt::Key_Left} << 7;
        // Code 0 lies outside that ring. Left and Up enter it at 7, Right and Down at 1.
        QTest::newRow("0 Left") << 0 << QList<int>{Qt::Key_Left} << 7;
        QTest::newRow("0 Up") << 0 << QList<int>{Qt::Key_Up} << 7;
        QTest::newRow("0 Right") << 0 << QList<int>{Qt::Key_Right} << 1;
        QTest::newRow("0 Down") << 0 << QList<int>{Qt::Key_Down} << 1;
        QTest::newRow("0 Enter") << 0 << QList<int>{Qt::Key_Return} << 0;
        QTest::newRow("0 Esc") << 0 << QList<int>{Qt::Key_Escape} << 0;
        // 3 goes to 4, 5 and back to 4. Escape hands back the code reached, not the preset 3.
        QTest::newRow("arrows then Esc") << 3 << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Escape} << 4;
        // A code outside the pictures also enters the ring at 1 on the first arrow.
        QTest::newRow("a preset without a picture") << 9 << QList<int>{Qt::Key_Right} << 1;
    }
    void paletteKeys() {
        QFETCH(int, preset);
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        std::vector<Qt::Key> pressed;
        for (int key : keys)
            pressed.push_back(Qt::Key(key));
        QCOMPARE(PaletteAfter(preset, pressed), chosen);
    }

    void paletteClicksAndShowings() {
        Grillage grillage;
        const ShellServices& services = grillage.shell.main->Services();
        QWidget& owner = *grillage.shell.main;
        // The frame stands on the preset code; a click on picture 0 gives 0.
        WhenModal([](QWidget& modal) {
            auto& palette = static_cast<frmHatch&>(modal);
            // Tests that the preset moved the selection frame before anything was clicked.
            QCOMPARE(palette.SelectionFrame().pos(), palette.Picture(5)->pos());
            QTest::mouseClick(palette.Picture(0), Qt::LeftButton);
        });
        // A click reaches picture 0, which the arrows pass over, and the 0 handed back is a real
        // choice, distinct from no preset.
        QCOMPARE(services.hatchPalette(owner, QPoint(50, 50), 5), 0);
        WhenModal([](QWidget& modal) {
            QTest::mouseClick(static_cast<frmHatch&>(modal).Picture(4), Qt::LeftButton);
        });
        QCOMPARE(services.hatchPalette(owner, QPoint(50, 50), std::nullopt), 4);
        // Without a preset the second showing opens on the first one's choice.
        WhenModal([](QWidget& modal) {
            auto& palette = static_cast<frmHatch&>(modal);
            QCOMPARE(palette.Hatch, 4);
            QTest::keyClick(&palette, Qt::Key_Return);
        });
        QCOMPARE(services.hatchPalette(owner, QPoint(50, 50), std::nullopt), 4);
        // A preset without a picture is reported; the first Enter brings it
        // among the codes, the second closes the palette.
        WhenModal([](QWidget& modal) {
            QTest::keyClick(&modal, Qt::Key_Return);
            QVERIFY(modal.isVisible());
            QTest::keyClick(&modal, Qt::Key_Return);
        });
        QCOMPARE(services.hatchPalette(owner, QPoint(50, 50), 8), 1);
        // The unusable preset is reported as a message and the palette still opens and returns a
        // code.
        QVERIFY(grillage.shell.Messages().join("\n").contains("9: Subscript out of range in class 'frmHatch'."));
    }

    void aGrillageWithoutTypesOpensOnOneNewRow() {
        Grillage grillage;
        frmPlates& plates = grillage.OpenPlates();
        // The header counts as a row, so 2 means one type, which is not in the model yet and
        // leaves the table unsaved.
        QCOMPARE(plates.Grid().Rows(), 2);
        QVERIFY(!plates.Saved());
        QCOMPARE(plates.FillCode(1), 0);
        QVERIFY(plates.Grid().HasCellPicture(1, 3));
        QCOMPARE(plates.Colour(1), SeededColour(7, 165, 140, 140));
        QCOMPARE(plates.Grid().CellBackColor(1, 2), SeededColour(7, 165, 140, 140));
        QCOMPARE(plates.windowTitle(), QString("Типове плоча - 1"));
        // While the table is open areas can be picked and joints cannot; closing lifts the
        // restriction, as checked at the end.
        QVERIFY(!grillage.Frame().FilterJoints && grillage.Frame().FilterAreas);
        // Closing: save, then the reminder that no area has the type.
        grillage.shell.prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::No};
        plates.Grid().SetTextMatrix(1, 1, "0.25");
        QVERIFY(plates.close());
        QCOMPARE(grillage.shell.prompter.questions,
                 (std::vector<std::string>{"Запис на данни?",
                                           "Тип плоча 1 не е зададена на площи. Искате ли да зададете?"}));
        QCOMPARE(*grillage.Frame().Count(pkAreaSections), 1);
        QCOMPARE(grillage.Frame().AreaSectionTable[1].H, 0.25f);
        QCOMPARE(grillage.Frame().AreaSectionTable[1].Hatch, 0);
        // Every kind can be picked again.
        QVERIFY(grillage.Frame().FilterJoints && grillage.Frame().FilterElements &&
                grillage.Frame().FilterAreas);
    }

    void newRowsTakeTheFillsInOrder() {
        Grillage grillage;
        frmPlates& plates = grillage.OpenPlates();
        // The table opened with one new row, so seven more make eight types and, with the header,
        // nine rows.
        for (int i = 0; i < 7; ++i)
            Press(plates, "Add");
        QCOMPARE(plates.Grid().Rows(), 9);
        // The fills for new rows run out after seven: solid and the hatches 2 to 7. The eighth row
        // therefore has no picture.
        QVERIFY(!plates.Grid().HasCellPicture(8, 3));
        QVERIFY(plates.SaveTypes());
        QVERIFY(plates.Saved());
        // Solid, the six hatches, and solid for the row without a picture.
        const int written[] = {0, 2, 3, 4, 5, 6, 7, 0};
        // The model's table counts from 1 and the expected list from 0. Hollow, code 1, is absent
        // because new rows do not take it.
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(grillage.Frame().AreaSectionTable[std::size_t(i)].Hatch, written[i - 1]);
        QVERIFY(grillage.shell.Messages().contains("Данни за типове плоча записани."));
        QVERIFY(plates.close());
        frmPlates& again = grillage.OpenPlates();
        QVERIFY(again.Saved());
        // The missing picture was saved as solid, so the reopened table draws one for that row.
        QVERIFY(again.Grid().HasCellPicture(8, 3));
        QCOMPARE(again.FillCode(8), 0);
    }

    void aHollowTypeStaysHollow() {
        Grillage grillage;
        grillage.PlateTypes(2);
        // Replaces the solid type 1 made above with a hollow one of a known colour.
        grillage.Frame().AddAreaSection(1, 0.2f, 1, Rgb(10, 20, 30));
        frmPlates& plates = grillage.OpenPlates();
        // Code 1 has to survive loading and saving unchanged, since no new row would produce it.
        QCOMPARE(plates.FillCode(1), 1);
        QVERIFY(plates.SaveTypes());
        QCOMPARE(grillage.Frame().AreaSectionTable[1].Hatch, 1);
        QCOMPARE(grillage.Frame().AreaSectionTable[1].Color, Rgb(10, 20, 30));
        // Hollow chosen in the palette for row 2, solid (a click on 0) for row 1.
        plates.Grid().SetCurrent(2, 3);
        WhenModal([](QWidget& modal) {
            QTest::mouseClick(static_cast<frmHatch&>(modal).Picture(1), Qt::LeftButton);
        });
        // What this opens depends on the current cell: the palette in column 3 and the colour
        // dialog in column 2. The palette step is queued first because the call blocks.
        plates.ChooseForCell();
        QCOMPARE(plates.FillCode(2), 1);
        QVERIFY(!plates.Saved());
        plates.Grid().SetCurrent(1, 3);
        WhenModal([](QWidget& modal) {
            QTest::mouseClick(static_cast<frmHatch&>(modal).Picture(0), Qt::LeftButton);
        });
        plates.ChooseForCell();
        QCOMPARE(plates.FillCode(1), 0);
        QVERIFY(plates.SaveTypes());
        // The two rows have exchanged their fills, 1 and 0 becoming 0 and 1, which shows that each
        // choice went to the current row.
        QCOMPARE(grillage.Frame().AreaSectionTable[1].Hatch, 0);
        QCOMPARE(grillage.Frame().AreaSectionTable[2].Hatch, 1);
    }

    void changesWithoutTypingClearTheSavedFlag() {
        Grillage grillage;
        grillage.PlateTypes(1);
        frmPlates& plates = grillage.OpenPlates();
        QVERIFY(plates.Saved());
        // A cancelled colour dialog changes nothing.
        plates.Grid().SetCurrent(1, 2);
        // No colour is queued in the prompter, which stands for a cancelled dialog.
        plates.ChooseForCell();
        QVERIFY(plates.Saved());
        // With a colour queued the same call changes the cell, and the saved flag falls although
        // nothing was typed.
        grillage.shell.prompter.colours = {Rgb(1, 2, 3)};
        plates.ChooseForCell();
        QCOMPARE(plates.Colour(1), Rgb(1, 2, 3));
        QVERIFY(!plates.Saved());
        QVERIFY(plates.SaveTypes());
        QCOMPARE(grillage.Frame().AreaSectionTable[1].Color, Rgb(1, 2, 3));
        // The Delete key empties the thickness.
        plates.Grid().SetCurrent(1, 1);
        // Sent to the grid and not to the edit box, so the cell is emptied without an edit being
        // opened.
        QTest::keyClick(&plates.Grid(), Qt::Key_Delete);
        QVERIFY(!plates.Saved());
    }

    void aDecimalCommaIsRead() {
        Grillage grillage;
        frmPlates& plates = grillage.OpenPlates();
        plates.Grid().SetCurrent(1, 1);
        // The first character goes to the grid, which opens the edit box with it; the rest is
        // typed into the box. The text 2,5 is then stored as 2.5.
        QTest::keyClicks(&plates.Grid(), "2");
        auto* box = plates.findChild<QLineEdit*>("txtEdit");
        QVERIFY(box->isVisible());
        QTest::keyClicks(box, ",5");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(plates.Grid().TextMatrix(1, 1), std::string("2.5"));
        QVERIFY(plates.SaveTypes());
        QCOMPARE(grillage.Frame().AreaSectionTable[1].H, 2.5f);
    }

    void aUsedLastTypeStays() {
        Grillage grillage;
        grillage.PlateTypes(2);
        for (float x : {0.f, 2.f, 4.f})
            grillage.Square(x, 0, 2, 0);
        frmPlates& plates = grillage.OpenPlates();
        // Three squares were made with type 2, and the use count is read from the areas.
        QCOMPARE(plates.Use(2), 3);
        plates.Grid().SetCurrent(2, 1);
        // Noted so the refusal can be shown to be silent here, unlike that of the beam table.
        const auto messages = grillage.shell.Messages().size();
        grillage.shell.prompter.answers = {Prompter::Answer::Ok};
        Press(plates, "Delete");
        // Header and both types are still there even with the answer Ok, because areas use type 2.
        QCOMPARE(plates.Grid().Rows(), 3);
        QCOMPARE(grillage.shell.Messages().size(), messages);
        // Unused, with the cursor on it: the cursor goes up, the row goes.
        grillage.Frame().SelectAllAreas();
        // Moves all three areas to type 1, which leaves type 2 free. The table is then closed and
        // opened again to start from the changed model.
        grillage.Frame().SetAreaSections(1);
        plates.close();
        frmPlates& again = grillage.OpenPlates();
        again.Grid().SetCurrent(2, 1);
        grillage.shell.prompter.answers = {Prompter::Answer::Ok};
        Press(again, "Delete");
        QCOMPARE(again.Grid().Rows(), 2);
        // The deleted row was the current one, so the cursor has to move from 2 to a row that
        // still exists.
        QCOMPARE(again.Grid().Row(), 1);
    }

    void allAreasTakeTheType() {
        Grillage grillage;
        grillage.PlateTypes(2);
        for (float x : {0.f, 2.f})
            grillage.Square(x, 0, 1, 0);
        frmPlates& plates = grillage.OpenPlates();
        plates.Grid().SetCurrent(2, 1);
        // No comes first, while both areas still have type 1, so an assignment made before the
        // answer would be seen.
        grillage.shell.prompter.answers = {Prompter::Answer::No};
        Press(plates, "All");
        QCOMPARE(grillage.shell.prompter.questions.back(),
                 std::string("Задаване на плоча тип 2 на всички площи?"));
        QCOMPARE(grillage.Frame().AreaTable[1].Section, 1);
        QCOMPARE(grillage.Frame().AreaTable[2].Section, 1);
        grillage.shell.prompter.answers = {Prompter::Answer::Yes};
        Press(plates, "All");
        QCOMPARE(grillage.Frame().AreaTable[1].Section, 2);
        QCOMPARE(grillage.Frame().AreaTable[2].Section, 2);
        // The use counts move with the areas: type 2 gains both and type 1 drops to 0.
        QCOMPARE(plates.Use(2), 2);
        QCOMPARE(plates.Use(1), 0);
        QVERIFY(plates.isVisible());
        // The assignment goes straight to the model and leaves no unsaved edit in the grid.
        QVERIFY(plates.Saved());
    }

    void theBarsOfAnLShapedPlateCarryItsWholeLoad() {
        // Three 2 m squares in an L, 5 kN/m2: 3 · 4 m2 · 5 = 60 kN.
        Grillage grillage;
        grillage.PlateTypes(1);
        grillage.Square(0, 0, 0, 5);
        grillage.Square(2, 0, 0, 5);
        grillage.Square(0, 2, 0, 5);
        // The bars are made before the type is assigned, because the total below is summed over
        // elements and would be 0 without them.
        grillage.Frame().MakeElements(false);
        frmPlates& plates = grillage.OpenPlates();
        grillage.shell.prompter.answers = {Prompter::Answer::Yes};
        Press(plates, "All");
        for (std::size_t a = 1; a <= 3; ++a)
            QCOMPARE(grillage.Frame().AreaTable[a].Section, 1);
        // The total is checked, not single bars, so the way the load is shared among them stays
        // free. The tolerance covers the rounding of single-precision loads and lengths.
        QVERIFY(std::abs(grillage.TotalAutoLoad() - 60.0) < 1e-3);
    }

    // ---- The beam types ----

    void openingKeepsTheSelectionsBeamTypes() {
        Grillage grillage;
        clsFrame& frame = grillage.Frame();
        // Three joints in a row at x = 0, 4 and 8, joined below into the elements 1-2 and 2-3.
        for (const auto& [x, y] : {std::pair{0.f, 0.f}, {4.f, 0.f}, {8.f, 0.f}})
            frame.SetJoint(0, x, y);
        for (std::int32_t j = 1; j <= 2; ++j) {
            std::int32_t element = 0;
            frame.AddElement(element, j, j + 1, 0, 0, 0, 0, false);
        }
        frame.SetBeamsCount(2);
        frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
        frame.AddBeam(2, 0.25f, 0.5f, 1, 0);
        frame.QuickSelect("1-2", 1);
        // Both elements get type 2 and stay selected. Opening the table must neither give them
        // another type nor lose the selection, because Attach works on it later.
        frame.SetBeams(2);
        frmBeams& beams = grillage.OpenBeams();
        QCOMPARE(frame.ElementTable[1].Beam, 2);
        QCOMPARE(frame.ElementTable[2].Beam, 2);
        QCOMPARE(beams.Use(2), 2);
        // The stored value 1 is shown as Обратна and 0 as Права.
        QCOMPARE(beams.Grid().TextMatrix(2, 3), std::string("Обратна"));
        QCOMPARE(beams.Grid().TextMatrix(1, 3), std::string("Права"));
        // Attach finds the selection and gives it the current row.
        beams.Grid().SetCurrent(1, 1);
        Press(beams, "Attach");
        QCOMPARE(frame.ElementTable[1].Beam, 1);
        QCOMPARE(frame.ElementTable[2].Beam, 1);
        QCOMPARE(beams.Use(1), 2);
        // The use counts follow the assignment at once, without reopening the table.
        QCOMPARE(beams.Use(2), 0);
        QCOMPARE(Rows(frame.SelElements), 0);
        // All with No changes nothing.
        grillage.shell.prompter.answers = {Prompter::Answer::No};
        beams.Grid().SetCurrent(2, 1);
        Press(beams, "All");
        QCOMPARE(grillage.shell.prompter.questions.back(),
                 std::string("Задаване на тип сечение 2 на всички  елементи?"));
        QCOMPARE(frame.ElementTable[1].Beam, 1);
        // Detach gives none.
        frame.QuickSelect("2", 1);
        Press(beams, "Detach");
        // Detach writes type 0 to the selected element 2; element 1 keeps type 1.
        QCOMPARE(frame.ElementTable[2].Beam, 0);
        QCOMPARE(frame.ElementTable[1].Beam, 1);
        QVERIFY(grillage.shell.Messages().contains("Задаване на тип греда 0"));
    }

    void aNewBeamTypeHasTheSeededColour() {
        Grillage grillage;
        frmBeams& beams = grillage.OpenBeams();
        QCOMPARE(beams.Grid().Rows(), 2);
        QVERIFY(!beams.Saved());
        QCOMPARE(beams.Grid().TextMatrix(1, 3), std::string("Права"));
        // The base differs from that of the plate table, so the same seed gives beams other
        // colours than plates.
        QCOMPARE(beams.Grid().CellBackColor(1, 4), SeededColour(7, 165, 195, 165));
        QCOMPARE(beams.windowTitle(), QString("Типове греди - 1"));
    }

    void aColumnTypeComesBackStraightInTheFrameUse() {
        Grillage grillage;
        frmBeams& beams = grillage.OpenBeams();
        beams.Grid().SetTextMatrix(1, 1, "0.3");
        beams.Grid().SetTextMatrix(1, 2, "0.6");
        beams.Grid().SetCurrent(1, 3);
        // In column 3 each call steps the type on; two steps lead from Права to Колона.
        beams.ChooseForCell();
        beams.ChooseForCell();
        QCOMPARE(beams.Grid().TextMatrix(1, 3), std::string("Колона"));
        Press(beams, "Save");
        // The frame receives 0 for a column type, the same value as for a straight one. The
        // difference is lost on saving, and the reopened table shows Права.
        QCOMPARE(grillage.Frame().BeamTable[1].Up, 0);
        QCOMPARE(grillage.Frame().BeamTable[1].B, 0.3f);
        QVERIFY(beams.close());
        frmBeams& again = grillage.OpenBeams();
        QCOMPARE(again.Grid().TextMatrix(1, 3), std::string("Права"));
    }

    void aBadRowWritesNothing() {
        Grillage grillage;
        frmBeams& beams = grillage.OpenBeams();
        // With the row the table opened on, two additions make three types.
        Press(beams, "Add");
        Press(beams, "Add");
        for (int i = 1; i <= 3; ++i) {
            // The faulty row stands in the middle, so a save that wrote rows while checking them
            // would already have stored the first.
            beams.Grid().SetTextMatrix(i, 1, i == 2 ? "0" : "0.3");
            beams.Grid().SetTextMatrix(i, 2, "0.5");
        }
        Press(beams, "Save");
        QVERIFY(grillage.shell.Messages().contains("Размери на греда 2 на се положителни."));
        // All or nothing: the valid rows 1 and 3 are not written either.
        QCOMPARE(*grillage.Frame().Count(pkBeams), 0);
        QVERIFY(!beams.Saved());
        QVERIFY(beams.isVisible());
        // Closing asks; Yes with the bad row keeps the window open.
        grillage.shell.prompter.answers = {Prompter::Answer::Yes};
        // Yes starts a save, the save fails on row 2, and the failure stops the closing, so the
        // entries are not lost.
        QVERIFY(!beams.close());
        QCOMPARE(*grillage.Frame().Count(pkBeams), 0);
    }

    void aUsedLastBeamTypeIsRefusedWithItsMessage() {
        Grillage grillage;
        clsFrame& frame = grillage.Frame();
        frame.SetJoint(0, 0, 0);
        frame.SetJoint(0, 4, 0);
        std::int32_t element = 0;
        frame.AddElement(element, 1, 2, 0, 0, 0, 0, false);
        frame.SetBeamsCount(1);
        frame.AddBeam(1, 0.3f, 0.6f, 0, 0);
        frame.QuickSelect("1", 1);
        // Element 1 now uses type 1, which is what blocks its deletion later.
        frame.SetBeams(1);
        frame.DeSelectAll();
        frmBeams& beams = grillage.OpenBeams();
        Press(beams, "Add");
        // The new row holds its type: the table class asks first.
        grillage.shell.prompter.answers = {Prompter::Answer::Ok};
        // Row 2 is used by no element and goes after the Ok, leaving the header and type 1.
        Press(beams, "Delete");
        QCOMPARE(beams.Grid().Rows(), 2);
        Press(beams, "Delete");
        // Type 1 is in use and stays. This table says so in a message, where the plate table
        // refuses silently.
        QCOMPARE(beams.Grid().Rows(), 2);
        QVERIFY(grillage.shell.Messages().contains("Греда 1 не е свободна за да бъде изтрита."));
    }

    // ---- The preliminary sections ----

    void theModalUseAddsOneRow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("type");
        QTest::newRow("drawing beams") << "BEAM" << "Права";
        QTest::newRow("drawing columns") << "COLUMN" << "Колона";
    }
    void theModalUseAddsOneRow() {
        QFETCH(QString, command);
        QFETCH(QString, type);
        Grillage grillage;
        grillage.Layer().SetSectionCount(3);
        // Gives the widths 0.2, 0.4 and 0.6, so the sections can be told apart afterwards.
        for (int i = 1; i <= 3; ++i)
            grillage.Layer().AddSection(i, 0.2f * i, 0.4f, 0);
        // The new row takes its type from the command in progress, so the name is set without
        // starting to draw.
        grillage.document.CurrentCommand = command.toStdString();
        // Set near the end of the step; a check that fails earlier leaves just the lambda, and
        // this shows that the rest did not run.
        bool checked = false;
        WhenModal([&](QWidget& modal) {
            auto& sections = static_cast<frmBeams&>(modal);
            // Header, three existing sections and one new row, with the cursor already on the new
            // one.
            QCOMPARE(sections.Grid().Rows(), 5);
            // Columns 0 to 3: the colour column that beam types have is missing here.
            QCOMPARE(sections.Grid().Cols(), 4);
            QCOMPARE(sections.Grid().Row(), 4);
            QCOMPARE(QString::fromStdString(sections.Grid().TextMatrix(4, 3)), type);
            // Nothing can be assigned while a drawing command waits for the section, so these
            // buttons are hidden.
            for (const char* key : {"Attach", "All", "Detach"})
                QVERIFY(!sections.findChild<QAction*>(key)->isVisible());
            sections.Grid().SetTextMatrix(4, 1, "0.25");
            sections.Grid().SetTextMatrix(4, 2, "0.5");
            checked = true;
            // Last action of the step, and it also has to close the window for the blocking call
            // to return.
            Press(sections, "Save");
        });
        grillage.document.Main().Services().preliminarySections(grillage.document, true);
        QVERIFY(checked);
        QCOMPARE(grillage.Layer().SectionCount(), 4);
        float b = 0, h = 0;
        // A value that none of the sections has, so the comparison fails if GetSection leaves it
        // unwritten.
        std::uint8_t kind = 9;
        std::int32_t use = 0;
        grillage.Layer().GetSection(4, b, h, kind, use);
        QCOMPARE(b, 0.25f);
        QCOMPARE(h, 0.5f);
        // Columns are stored as 2 and straight beams as 0; unlike the frame, the layer keeps the
        // column kind.
        QCOMPARE(int(kind), type == "Колона" ? 2 : 0);
        grillage.Layer().GetSection(2, b, h, kind, use);
        // An existing section keeps its width, 0.2 · 2 = 0.4.
        QCOMPARE(b, 0.4f);
    }

    void aSectionOfAnotherKindShowsNoType() {
        Grillage grillage;
        grillage.Layer().SetSectionCount(1);
        // Kind 7 has no name in the table.
        grillage.Layer().AddSection(1, 0.3f, 0.6f, 7);
        frmBeams& sections = grillage.OpenSections();
        QCOMPARE(sections.Grid().TextMatrix(1, 3), std::string());
        sections.Grid().SetCurrent(1, 3);
        // A cell without a type has no place in the cycle, so choosing leaves it empty.
        sections.ChooseForCell();
        QCOMPARE(sections.Grid().TextMatrix(1, 3), std::string());
        QVERIFY(sections.SaveTypes());
        float b = 0, h = 0;
        std::uint8_t kind = 9;
        std::int32_t use = 0;
        grillage.Layer().GetSection(1, b, h, kind, use);
        // The empty type is saved as 0, which replaces the 7 in the layer.
        QCOMPARE(int(kind), 0);
        QVERIFY(grillage.shell.Messages().contains("Данни за типове сечения записани."));
    }

    void detachReachesBeamsOnly() {
        Grillage grillage;
        quarnel::shell::ConstructionLayer& layer = grillage.Layer();
        layer.SetSectionCount(2);
        layer.AddSection(1, 0.3f, 0.6f, 0);
        layer.AddSection(2, 0.4f, 0.4f, 2);
        // The beam gets section 1 and the column section 2, so it is clear afterwards which of
        // them was detached.
        const std::int32_t beam = layer.AddBeam(0, 0, 4, 0, 0, 1);
        const std::int32_t column = layer.AddColumn(0, 0, 0, 2);
        frmBeams& sections = grillage.OpenSections();
        sections.Grid().SetCurrent(2, 1);
        // Selects the beam and the column together; that the column is left alone must come from
        // Detach and not from the selection.
        layer.SelectAll(true);
        Press(sections, "Detach");
        QCOMPARE(layer.GetBeamSection(beam), 0);
        // The column's section is read from the concrete mesher's element list. The cast is to a
        // reference, so a layer of another class would throw instead of giving null.
        const auto& elements = dynamic_cast<quarnel::mesher::clsMesher&>(layer).Elements();
        QCOMPARE(elements[std::size_t(column)].Section, 2);
        QVERIFY(grillage.shell.Messages().contains("Задаване на предварително сечение 0"));
        // All with No: nothing changes.
        grillage.shell.prompter.answers = {Prompter::Answer::No};
        Press(sections, "All");
        QCOMPARE(grillage.shell.prompter.questions.back(),
                 std::string("Задаване на тип сечение 2 на всички  греди?"));
        // Still 0 from the Detach: the No kept section 2 from the beam.
        QCOMPARE(layer.GetBeamSection(beam), 0);
        // Closing switches the section labels off.
        QVERIFY(sections.close());
        QVERIFY(!layer.DrawSections());
    }
};

// Supplies main with the application object. The class is declared in a source file with Q_OBJECT,
// so its generated moc code has to be included after it.
QTEST_MAIN(PlateBeamTypesTests)
#include "tst_PlateBeamTypes.moc"
