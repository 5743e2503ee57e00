// The results commands of a real project window over a real main window
// with its 3-D window, offscreen: the building drawn from the options
// dialog's "Старт", and the results report shown in the preview window.
#include "../view3d/Window3D.h"
#include "files/ResultsHtml.h"
#include "files/windows/frmPreview.h"
#include "model/Global.h"
#include "project/BuildingCommands.h"
#include "project/windows/frmPirun.h"
#include "shell/Global.h"
#include "shell/Neighbours.h"
#include "shell/ThreeDPanel.h"
#include "support/TestPaths.h"
#include "view3d/cls3D.h"
#include "view3d/windows/frm3DOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <utility>

using quarnel::project::frmPirun;
using quarnel::testing::Window3D;
using quarnel::view3d::frm3DOptions;

namespace {

// The project house.dvk of two storeys of 3 m on plate 1, with three VNK,
// its documents beside it, open in the project window.
struct ProjectView : Window3D {
    QTemporaryDir folder;
    frmPirun* project = nullptr;

    explicit ProjectView(std::function<frm3D*(frmMain&)> make =
                             [](frmMain& main) { return new frm3D(main); })
        : Window3D(std::move(make)) {
        quarnel::Global::TempDir = folder.path().toStdString();
        const QString fixtures =
            QString::fromStdString(quarnel::testing::TestData() + "/building-report/view/");
        for (const QString& name : QDir(fixtures).entryList(QDir::Files)) {
            QFile::copy(fixtures + name, folder.filePath(name));
            QFile(folder.filePath(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        project = &frmPirun::Open(shell->prompter, Main());
        QVERIFY(project->Store().FileOpen(folder.filePath("house.dvk").toStdString()));
    }
    QStringList Groups() const {
        QStringList names;
        for (int i = 0; i < Panel().lstSelect->count(); ++i) names << Panel().lstSelect->item(i)->text();
        return names;
    }
};

// A 3-D window that counts the drawings of each new view, its tree built
// from a fixed seed (two windows build the same tree); one by one, it runs
// the steps given to DrawOnce as they come, each drawing what it changes.
class Counted3D : public quarnel::view3d::frm3D {
public:
    Counted3D(quarnel::shell::frmMain& main, bool oneByOne) : frm3D(main), oneByOne_(oneByOne) {}

    void Init3D() override {
        frm3D::Init3D();
        Solid().Seed(7);
        drawings = 0;
        counting_ = View().Events().Redraw.Subscribe([this] { ++drawings; });
    }
    void DrawOnce(const std::function<void()>& steps) override {
        if (oneByOne_)
            steps();
        else
            frm3D::DrawOnce(steps);
    }

    int drawings = 0;

private:
    bool oneByOne_;
    quarnel::view::ViewConnection counting_;
};

} // namespace

class tst_ProjectResults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void TheBuildingIsDrawnFromTheOptionsDialog();
    void TheBuildingIsDrawnOnceAsItsStepsDrawItOneByOne();
    void TheReportIsShownInThePreview();
};

void tst_ProjectResults::TheBuildingIsDrawnFromTheOptionsDialog() {
    ProjectView view;
    QAction* button = view.project->ToolbarButton("3D");
    QVERIFY(button->isEnabled());
    QVERIFY(view.project->MenuItem("mnu3D")->isEnabled());
    button->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<frm3DOptions*> dialogs = view.Main().findChildren<frm3DOptions*>();
    QCOMPARE(dialogs.size(), 1);
    frm3DOptions& dialog = *dialogs.front();
    // The building's choices are offered.
    QVERIFY(dialog.chkPlates->isVisibleTo(&dialog));
    QVERIFY(dialog.chkThick[0]->isVisibleTo(&dialog));
    dialog.chkBeams->setChecked(false);
    dialog.OKButton->click();
    QVERIFY(QTest::qWaitForWindowExposed(view.window));
    QCoreApplication::processEvents();

    const QStringList expected = {"ВНК - 1",      "ВНК - 2",      "ВНК - 3",
                                  "Плоча +3.00",  "Колони +3.00", "Плоча +6.00",
                                  "Колони +6.00"};
    QCOMPARE(view.Groups(), expected);
    QVERIFY(!view.window->Solid().BoundSolidsOnly);
    QVERIFY(view.window->Solid().Count() > 0);
    QVERIFY(view.Panel().chkShade->isChecked());
    QVERIFY(!view.Panel().chkOutline->isChecked());
    QVERIFY(!view.Panel().chkLines->isChecked());
    QVERIFY(view.shell->Messages().contains("Край генериране на 3D."));
    QVERIFY(!view.shell->Messages().contains("Не е намерен"));
    // The first picture fits the window as it stands.
    view.ExpectPictureFitted();
}

// The building's switches, turns, documents and limits are drawn once, into
// the picture that the same steps draw one by one.
void tst_ProjectResults::TheBuildingIsDrawnOnceAsItsStepsDrawItOneByOne() {
    struct Drawn {
        int drawings = 0;
        QImage picture;
        QStringList groups;
    };
    // One main window at a time: the messages go to the last one made.
    const auto draw = [](bool oneByOne, Drawn& drawn) {
        Counted3D* window = nullptr;
        ProjectView view(
            [&](quarnel::shell::frmMain& main) { return window = new Counted3D(main, oneByOne); });
        auto* builder =
            dynamic_cast<quarnel::shell::ThreeDBuilder*>(view.project->Building().Results);
        QVERIFY(builder != nullptr);
        builder->Get3D(-1E+20f, 1E+20f, 0.1f, true, true, true, true, true);
        QVERIFY(view.shell->Messages().contains("Край генериране на 3D."));
        QVERIFY(window->Solid().Count() > 0);
        drawn = {window->drawings, view.View().Buffer(), view.Groups()};
    };
    Drawn once, oneByOne;
    draw(false, once);
    draw(true, oneByOne);
    QCOMPARE(once.drawings, 1);
    QVERIFY(oneByOne.drawings > 2);
    QCOMPARE(once.groups, oneByOne.groups);
    QCOMPARE(once.picture.size(), oneByOne.picture.size());
    QVERIFY(once.picture == oneByOne.picture);
}

void tst_ProjectResults::TheReportIsShownInThePreview() {
    ProjectView view;
    quarnel::files::ResultsHtml::StyleFolder = quarnel::testing::ProgramDir() + "/report";
    QFile::copy(QString::fromStdString(quarnel::testing::TestData() +
                                       "/building-report/five-forms.pvk"),
                view.folder.filePath("house.pvk"));
    QAction* item = view.project->MenuItem("mnuRunSolutionFile");
    QVERIFY(item->isEnabled());
    item->trigger();
    const std::string page = view.folder.filePath("house.pvk.html").toStdString();
    QCOMPARE(view.Main().Document().Preview().FileShown(), page);
    QVERIFY(view.Main().Document().Preview().Browser()->toPlainText().contains("β 2 ="));
    QVERIFY(QFile::exists(QString::fromStdString(page + "_files/report_print.css")));
    QVERIFY(view.shell->prompter.errors.empty());
}

QTEST_MAIN(tst_ProjectResults)
#include "tst_ProjectResults.moc"
