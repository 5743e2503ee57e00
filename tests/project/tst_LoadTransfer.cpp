// The load transfer commands of the project window, offscreen: the
// coefficients dialog, the tolerance it gives the transfer, and the column
// reactions file shown in the text window.

#include "support/TitleFits.h"
#include "dialogs/FlexGrid.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "platform/NumberLocale.h"
#include "project/VLSLoadWriter.h"
#include "project/windows/frmPirun.h"
#include "project/windows/frmVLSLoad.h"
#include "project/windows/LoadTransfer.h"
#include "project/windows/PirunPages.h"
#include "shell/frmTextView.h"
#include "SolvedPlate.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

using namespace quarnel;
using namespace quarnel::project;

namespace {

QString Shown(const char* number) {
    return QString::fromUtf8(number).replace('.', platform::UserDecimalSeparator());
}

// Runs `act` on the coefficients dialog once it is shown modally.
void WhenShown(std::function<void(frmVLSLoad&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<frmVLSLoad*>(QApplication::activeModalWidget());
        if (!dialog) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<frmVLSLoad*>(top); found && found->isVisible())
                    dialog = found;
        }
        QVERIFY(dialog);
        act(*dialog);
    });
}

// The project window over the solved plate's project, its transfer group
// handing the frames to a recording writer.
struct Fixture {
    explicit Fixture(const std::string& project = "house.dvk") : plate(project) {
        window.Data() = plate.Project();
        window.Data().NPlates = 1;
        window.FillFloorsPage();
        files::WriteWhole(plate.File("dvk"), ""); // saved: only its name is read
    }
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    quarnel::testing::ScriptedPrompter prompter;
    project::testing::SolvedPlate plate;
    QWidget owner;
    frmPirun window{prompter};
    std::map<std::int32_t, FrameGeometry> written;
    // The frames recorded, and written into their documents with `documents`.
    bool documents = false;
    LoadTransfer transfer{window, owner, prompter,
                          [this](std::int32_t vnk, const FrameGeometry& frame) {
                              written[vnk] = frame;
                              return !documents || VLSLoadWriter(window.Data()).Write(vnk, frame);
                          }};
    bool Said(const std::string& text) const { return sink.Listed(text); }
};

} // namespace

class tst_LoadTransfer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void TheDialogShowsEveryPlateAndNoRowComesOrGoes();
    void OkPassesTheEditedCoefficients();
    void CancelStopsTheTransferWithItsMessage();
    void TheToleranceComesFromTheBoxOrTheCaller();
    void TheColumnFileIsShownUnderTheProjectsOwnName();
    void TheMenuItemsComeWithTheGroup();
    void TheLoadsGoIntoTheVNKDocuments();
};

void tst_LoadTransfer::TheDialogShowsEveryPlateAndNoRowComesOrGoes() {
    quarnel::testing::ScriptedPrompter prompter;
    frmVLSLoad dialog(prompter, nullptr);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Коеф. за корекция на верт. товар"));
    std::vector<float> coefficients = {0, 0, 1.5f, 2.125f};
    dialog.Start(coefficients);
    // A coefficient of 0 is shown, and kept, as 1.
    QCOMPARE(coefficients, (std::vector<float>{0, 1, 1.5f, 2.125f}));
    QCOMPARE(dialog.Table->Rows(), 4);
    QCOMPARE(dialog.Table->TextMatrix(0, 0), std::string("Плоча"));
    QCOMPARE(dialog.Table->TextMatrix(0, 1), std::string("Коеф."));
    QCOMPARE(QString::fromStdString(dialog.Table->TextMatrix(1, 1)), Shown("1.00"));
    QCOMPARE(QString::fromStdString(dialog.Table->TextMatrix(3, 1)), Shown("2.13"));
    QCOMPARE(dialog.Table->TextMatrix(3, 0), std::string("3"));
    QCOMPARE(dialog.txtTol->text(), QString("0.1"));
    QVERIFY(!dialog.txtTol->toolTip().isEmpty());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(quarnel::testing::TitleFits(dialog));
    dialog.TableMan.Add();
    QCOMPARE(dialog.Table->Rows(), 4);
    dialog.TableMan.Remove();
    QCOMPARE(dialog.Table->Rows(), 4);
    // Moving down from the last row appends none either.
    dialog.Table->setFocus();
    dialog.Table->SetCurrent(3, 1);
    QTest::keyClick(dialog.Table, Qt::Key_Down);
    QTest::keyClick(dialog.Table, Qt::Key_Return);
    QCOMPARE(dialog.Table->Rows(), 4);
}

void tst_LoadTransfer::OkPassesTheEditedCoefficients() {
    quarnel::testing::ScriptedPrompter prompter;
    frmVLSLoad dialog(prompter, nullptr);
    std::vector<float> coefficients = {0, 1, 1};
    std::vector<float> passed;
    dialog.SetPlateCoefficients = [&](const std::vector<float>& c) { passed = c; };
    dialog.Start(coefficients);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The second plate's cell typed over, as the user does.
    dialog.Table->setFocus();
    dialog.Table->SetCurrent(2, 1);
    QTest::keyClick(dialog.Table, Qt::Key_1);
    QTest::keyClicks(dialog.txtEdit, ",35");
    QTest::keyClick(dialog.txtEdit, Qt::Key_Return);
    dialog.cmdOK->click();
    QCOMPARE(passed, (std::vector<float>{0, 1, 1.35f}));
    QVERIFY(!dialog.Cancelled);
    QVERIFY(!dialog.isVisible());
}

void tst_LoadTransfer::CancelStopsTheTransferWithItsMessage() {
    Fixture f;
    f.window.Data().PlateFactors = {0, 2};
    WhenShown([](frmVLSLoad& dialog) { dialog.cmdCancel->click(); });
    QVERIFY(f.transfer.LoadVLSFromPlates(0));
    QVERIFY(f.Said("Автоматично натоварване отказано от потребителя."));
    QVERIFY(!f.Said("Автоматично натоварване на ВНК..."));
    QVERIFY(f.written.empty());
    QCOMPARE(f.window.Data().PlateFactors, (std::vector<float>{0, 2}));
    // Esc is the same as "Отказ".
    f.sink.list.clear();
    WhenShown([](frmVLSLoad& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QVERIFY(f.transfer.LoadVLSFromPlates(0));
    QVERIFY(f.Said("Автоматично натоварване отказано от потребителя."));
    QVERIFY(f.written.empty());
}

void tst_LoadTransfer::TheToleranceComesFromTheBoxOrTheCaller() {
    // VNK 1 moved 0.05 off the plate's supports: they reach it only with a
    // tolerance above 0.05. J3 at (6, 0) lies in VNK 2's plane either way.
    struct Case {
        float given;
        const char* box;
        const char* shown; // the box as the dialog showed it
        bool reached;
    };
    const Case cases[] = {
        {0, "0", "0.1", false},  // a box left at 0 gives 0.001
        {0, "0,1", "0.1", true}, // the user's decimal comma
        {0, "0.04", "0.1", false},
        {0.1f, "0", "0.10", true}, // the caller's tolerance, shown and used as given
    };
    for (const Case& c : cases) {
        Fixture f;
        f.window.Data().VLS[1].Y = 0.05f;
        QString shown;
        WhenShown([&](frmVLSLoad& dialog) {
            shown = dialog.txtTol->text();
            dialog.txtTol->setText(QString::fromUtf8(c.box));
            dialog.cmdOK->click();
        });
        QVERIFY(!f.transfer.LoadVLSFromPlates(c.given));
        QCOMPARE(shown, c.given > 0 ? Shown(c.shown) : QString::fromUtf8(c.shown));
        QVERIFY(f.Said("Автоматично натоварване на ВНК..."));
        QVERIFY(f.Said("Товарите от плочи прехвърлени успешно на ВНК."));
        QCOMPARE(f.Said("Реакцията във възел 1 на плоча 1"), !c.reached);
        QCOMPARE(f.written.size(), std::size_t{2});
    }
}

void tst_LoadTransfer::TheColumnFileIsShownUnderTheProjectsOwnName() {
    for (const char* project : {"house.dvk", "HOUSE.DVK"}) {
        Fixture f(project);
        files::WriteWhole(f.plate.File("ns1"), "    1 K1\r\n");
        f.transfer.ShowColumnFile();
        QVERIFY(f.Said("Не са намерени усилия в колони. Стартирай 'Свали товари в/у ВНК'."));

        WhenShown([](frmVLSLoad& dialog) { dialog.cmdOK->click(); });
        QVERIFY(!f.transfer.LoadVLSFromPlates(0));
        QVERIFY(QFile::exists(QString::fromStdString(f.plate.File("k"))));
        QCOMPARE(f.window.Pages().txtNColumns->text(), QString("1"));
        f.transfer.ShowColumnFile();
        auto* view = f.owner.findChild<shell::frmTextView*>();
        QVERIFY(view);
        QCOMPARE(view->Path(), f.plate.File("k"));
        QVERIFY(view->Text().contains(QString::fromUtf8("K1")));
        // Maximised over the whole working area, also where no window
        // manager maximises it.
        QVERIFY(view->isMaximized());
        QCOMPARE(view->size(), view->screen()->availableGeometry().size());
    }
    // A project never saved has no column file to show.
    Fixture f;
    f.window.Data().FileName = "Document";
    f.window.Data().Saved = false;
    f.transfer.ShowColumnFile();
    QVERIFY(f.Said("'Document' не е записан. Запишете и стартирайте анализ."));
    QVERIFY(!f.owner.findChild<shell::frmTextView*>());
}

void tst_LoadTransfer::TheMenuItemsComeWithTheGroup() {
    Fixture f;
    QVERIFY(!f.window.MenuItem("mnuRunColumnFile")->isEnabled());
    BuildingCommands commands;
    commands.LoadTransfer = &f.transfer;
    f.window.SetBuildingCommands(commands);
    for (const char* item : {"mnuRunLoadVLS", "mnuRunColumnFile"})
        QVERIFY2(f.window.MenuItem(item)->isEnabled(), item);
    for (const char* key : {"RunLoadVLS", "RunColumns"})
        QVERIFY2(f.window.ToolbarButton(key)->isEnabled(), key);
    f.window.MenuItem("mnuRunColumnFile")->trigger();
    QVERIFY(f.Said("Не са намерени усилия в колони."));
}

void tst_LoadTransfer::TheLoadsGoIntoTheVNKDocuments() {
    // A frame that cannot be read whole stops the transfer with no VNK
    // document touched; a sound one gets the plate's loads as " VL" loads
    // beside the one entered by hand, its old text kept as the backup.
    Fixture f;
    f.documents = true;
    const std::string d01 = files::ReadWhole(f.plate.File("d01"));
    const std::string d02 = files::ReadWhole(f.plate.File("d02"));
    std::string bad = d02;
    bad.replace(bad.find("    4    4    6    3"), 20, "    4    4    9    3");
    files::WriteWhole(f.plate.File("d02"), bad);
    WhenShown([](frmVLSLoad& dialog) { dialog.cmdOK->click(); });
    QVERIFY(f.transfer.LoadVLSFromPlates(0));
    QVERIFY(f.Said("Несъществуващ възел зададен на елемент 4"));
    QCOMPARE(files::ReadWhole(f.plate.File("d01")), d01);
    QVERIFY(!QFile::exists(QString::fromStdString(f.plate.File("b01"))));

    files::WriteWhole(f.plate.File("d02"), d02);
    WhenShown([](frmVLSLoad& dialog) { dialog.cmdOK->click(); });
    QVERIFY(!f.transfer.LoadVLSFromPlates(0));
    QVERIFY(f.Said("Товарите от плочи прехвърлени успешно на ВНК."));
    QCOMPARE(files::ReadWhole(f.plate.File("b01")), d01);
    const std::string loaded = files::ReadWhole(f.plate.File("d01"));
    QVERIFY(loaded.find(" VL\r\n") != std::string::npos);
    QVERIFY(loaded.find("     0.000   -10.000     0.000\r\n") != std::string::npos);
}

QTEST_MAIN(tst_LoadTransfer)
#include "tst_LoadTransfer.moc"
