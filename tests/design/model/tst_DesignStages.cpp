// The design stages on the document window of the program: DESIGN, STEEL,
// DESIGNSTART and PREP, the design run over a saved frame with the canned
// listing frame.pra (the fixed-fixed beam of two elements and two
// combinations; no solver runs) through the program's own engines, its
// results page with the media folder and the "c" file, the page in the
// preview, the loading of the design data for a report, and the material
// quantities in the message list.
#include "design/engines/clsDesign.h"
#include "design/model/DesignDataFiles.h"
#include "design/model/windows/DesignSectionPictures.h"
#include "design/model/windows/DesignStageCommands.h"
#include "design/model/windows/frmSteelDesign.h"
#include "dialogs/frmElement.h"
#include "files/ResultModels.h"
#include "files/windows/frmPreview.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "sections/SectionEngine.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"
#include "DesignStageFixture.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using quarnel::design::DesignStageCommands;
using quarnel::shell::frmDocument;
using quarnel::testing::DesignServices;
using quarnel::testing::SavedFrame;
using quarnel::testing::ShellFixture;

namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A page of the program, decoded from its code page.
std::string PageText(const std::string& path) {
    return quarnel::platform::DecodeText(Slurp(path), quarnel::platform::CodePage::Windows1251);
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Whether the process holds the file open.
bool HeldOpen(const std::string& path) {
    std::error_code error;
    const fs::path wanted = fs::canonical(path, error);
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", error))
        if (fs::read_symlink(fd.path(), error) == wanted) return true;
    return false;
}

// Answers the next modal dialog by clicking its button of the name, and
// notes that it came.
void AnswerOptions(const char* button, bool& shown) {
    QTimer::singleShot(0, [button, &shown] {
        auto* dialog = qobject_cast<quarnel::design::frmSteelDesign*>(
            QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = true;
        dialog->findChild<QPushButton*>(button)->click();
    });
}

} // namespace

class TstDesignStages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quarnel::testing::InstallDesignEngines(); }

    void anRcRunWritesTheWholePageBesideTheDocument() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        QCOMPARE(frame.Frame().Job(), 2);
        frame.Stages().DesignCheck(false, false, false, false);
        QVERIFY(frame.Reported("Край на оразмеряване!"));
        const std::string page = PageText(frame.page);
        QVERIFY(page.starts_with("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>"
                                 "\r\n<HTML>\r\n<HEAD>\r\n"));
        QVERIFY(page.find("<title>Quarnel. Оразмеряване на елементите</title>\r\n"
                          "<link rel='StyleSheet' href='frame.ara.html_files/steel_print.css' "
                          "type='text/css' media='print'>\r\n"
                          "<link rel='StyleSheet' href='frame.ara.html_files/steel_screen.css' "
                          "type='text/css' media='screen'>\r\n</HEAD>\r\n<BODY>\r\n"
                          "<div class= 'menu'>\r\n<br>\r\n<h5>МЕНЮ</h5>\r\n"
                          "<TABLE width='100%'>\r\n") != std::string::npos);
        // One menu row per element, the number as a print item; the anchor
        // word with the Cyrillic Л (U+041B) among Latin capitals.
        const std::string anchor = "E\u041BEMEHT";
        for (const int n : {1, 2}) {
            const std::string id = anchor + std::to_string(n);
            QVERIFY(page.find("<TR><TD><A HREF='#" + id + "'>" + anchor + "  " +
                              std::to_string(n) + " </a></TD></TR>\r\n") != std::string::npos);
            QCOMPARE(Occurrences(page, "<A NAME='" + id + "'>"), 1);
        }
        QCOMPARE(Occurrences(page, "<TR><TD><A HREF='#"), 2);
        QVERIFY(page.find("</TABLE>\r\n</div>\r\n<DIV class='pagebody'>\r\n") !=
                std::string::npos);
        QVERIFY(page.find("<h1>Оразмеряване на стоманобетонни елементи</h1>") != std::string::npos);
        QVERIFY(page.ends_with("</DIV>\r\n</BODY>\r\n</HTML>\r\n"));
        // The style sheets and the picture of the one section in the media
        // folder.
        for (const char* name : {"steel_print.css", "steel_screen.css", "s1.png"})
            QVERIFY2(fs::is_regular_file(frame.media + "/" + name), name);
        QCOMPARE(Slurp(frame.media + "/steel_screen.css"),
                 Slurp(quarnel::testing::ProgramDir() + "/report/steel_screen.css"));
        // The data file before the run, the maxima after it.
        QVERIFY(fs::is_regular_file(frame.Path("frame.mra")));
        QVERIFY(fs::is_regular_file(frame.Path("frame.cra")));
        QVERIFY(!HeldOpen(frame.listing) && !HeldOpen(frame.page));
    }

    void theMenuListsEveryElementAndTheBlocksOnlyTheDesignedOnes() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        // Element 1 of an arbitrary section has nothing to design.
        frame.E(1).SecType = 2;
        frame.E(1).Section = 1;
        frame.Stages().DesignCheck(false, false, false, false);
        std::string page = PageText(frame.page);
        QVERIFY(page.find("<A HREF='#E\u041BEMEHT1'>") != std::string::npos);
        QCOMPARE(Occurrences(page, "<A NAME='E\u041BEMEHT1'>"), 0);
        QCOMPARE(Occurrences(page, "<A NAME='E\u041BEMEHT2'>"), 1);

        // Only the selected: element 1 again designable, element 2 selected.
        frame.E(1).SecType = 0;
        frame.E(1).Section = 1;
        frame.Frame().QuickSelect("2", 1);
        frame.Stages().DesignCheck(false, true, false, false);
        page = PageText(frame.page);
        QCOMPARE(Occurrences(page, "<TR><TD><A HREF='#"), 2);
        QCOMPARE(Occurrences(page, "<A NAME='E\u041BEMEHT1'>"), 0);
        QCOMPARE(Occurrences(page, "<A NAME='E\u041BEMEHT2'>"), 1);
    }

    void withoutAListingTheMediaFolderIsMadeAndNoPageWritten() {
        SavedFrame frame;
        fs::remove(frame.listing);
        frame.document.Command("DESIGN");
        frame.Stages().DesignCheck(false, false, true, false);
        QVERIFY(frame.Reported(QString::fromStdString(
            "Не съществува файл '" + frame.listing + "'. Стартирайте анализ на конструкцията.")));
        QVERIFY(fs::is_directory(frame.media));
        QVERIFY(!fs::exists(frame.page));
        QVERIFY(!frame.Reported("Край на оразмеряване!"));
    }

    void aListingTheReaderRejectsWritesNoPageAndIsClosed() {
        SavedFrame frame;
        std::ofstream(frame.listing, std::ios::trunc) << "no results here\r\n";
        frame.document.Command("DESIGN");
        frame.Stages().DesignCheck(false, false, true, false);
        QVERIFY(frame.Reported(QString::fromStdString("Чете се файл с резултати '" +
                                                      frame.listing + "'...")));
        QVERIFY(!fs::exists(frame.page));
        QVERIFY(fs::is_directory(frame.media));
        QVERIFY(!HeldOpen(frame.listing));
        QVERIFY(!frame.Reported("Край на оразмеряване!"));
    }

    void aSteelRunDrawsTheSteelResultsAndChecksItsMenuItem() {
        SavedFrame frame;
        frame.document.Command("STEEL");
        QCOMPARE(frame.Frame().Job(), 3);
        QAction* draw = frame.document.MenuItem("mnuSteelResultsDraw");
        for (const bool before : {false, true}) {
            // Whatever the drawing was before, the run turns it on.
            frame.Frame().AsLabels = before ? 1 : 0;
            draw->setChecked(before);
            frame.Stages().DesignCheck(false, false, false, true);
            QCOMPARE(int(frame.Frame().AsLabels), 1);
            QVERIFY(draw->isChecked());
        }
        QVERIFY(fs::is_regular_file(frame.Path("frame.ora.html")));
        QVERIFY(fs::is_regular_file(frame.Path("frame.yra")));
        QVERIFY(!fs::exists(frame.Path("frame.cra")));
        // "&Резултати на екран" twice: back where it was.
        draw->trigger();
        QCOMPARE(int(frame.Frame().AsLabels), 0);
        QVERIFY(!draw->isChecked());
        draw->trigger();
        QCOMPARE(int(frame.Frame().AsLabels), 1);
        QVERIFY(draw->isChecked());
    }

    void thePageOpensInThePreviewAtAnElement() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        frame.Stages().DesignViewResults(12);
        QVERIFY(frame.Reported("Файл с резултати от оразмеряване не е намерен."));
        frame.Stages().DesignCheck(false, false, true, false);
        // "Покажи записката": the page at its top.
        QCOMPARE(frame.document.Preview().FileShown(), frame.page);
        // Under Xvfb (QT_QPA_PLATFORM=xcb), DESIGN_PAGE_PICTURE names a file
        // for the picture of the page in the preview window.
        if (const char* picture = std::getenv("DESIGN_PAGE_PICTURE")) {
            QTest::qWait(500);
            frame.document.Preview().grab().save(picture);
        }
        frame.Stages().DesignViewResults(12);
        QCOMPARE(frame.document.Preview().FileShown(), frame.page + "#E\u041BEMEHT12");
        frame.document.MenuItem("mnuDesignView")->trigger();
        QCOMPARE(frame.document.Preview().FileShown(), frame.page);
    }

    void aPickWithTheDesignValuesDrawnOpensThePageAtTheElement() {
        SavedFrame frame(true);
        frame.document.Command("DESIGN");
        frame.Stages().DesignCheck(false, false, false, false);
        // The right button on element 2 with the bottom bars drawn.
        frame.Frame().AsLabels = 1;
        frame.Frame().Click.Raise(2, 0, 2);
        QCOMPARE(frame.document.Preview().FileShown(), frame.page + "#E\u041BEMEHT2");
        auto* inspector = frame.shell.main->findChild<QWidget*>("frmElement");
        QVERIFY(inspector == nullptr || !inspector->isVisible());
        // Without the drawing the pick is the inspector's again.
        frame.document.Preview().close();
        frame.Frame().AsLabels = 0;
        frame.Frame().Click.Raise(2, 0, 1);
        QCOMPARE(frame.document.Preview().FileShown(), frame.page + "#E\u041BEMEHT2");
        inspector = frame.shell.main->findChild<QWidget*>("frmElement");
        QVERIFY(inspector != nullptr && inspector->isVisible());
        inspector->hide();
    }

    void anUntitledDocumentHasNoPage() {
        quarnel::design::DesignDataFiles files;
        ShellFixture shell(DesignServices(files));
        frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        document.Command("DESIGN");
        QCOMPARE(document.Frame->Job(), 2);
        DesignStageCommands::Of(document)->DesignViewResults(0);
        QVERIFY(shell.Messages().contains("'Document' не е записан. Запишете и стартирайте анализ."));
        DesignStageCommands::Of(document)->DesignCheck(false, false, true, false);
        QVERIFY(shell.Messages().last().startsWith("Не съществува файл '"));
    }

    void loadingTheDesignDataReadsTheMaximaOrRunsAgain() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        frame.Stages().DesignCheck(false, false, false, false);
        // The top bars over the fixed end.
        const float kept = frame.E(1).MaxReinforcement[2][0];
        QVERIFY(kept > 0);
        frame.document.Command("PREP");

        // "m" and a "c" not older than the document: both read, no run.
        frame.Frame().SetJob(2);
        frame.E(1).MaxReinforcement[2][0] = 0;
        bool shown = false;
        AnswerOptions("CancelButton", shown);
        QVERIFY(frame.document.LoadDesignData());
        // The file keeps two decimals.
        QVERIFY(std::abs(frame.E(1).MaxReinforcement[2][0] - kept) <= 0.005f);
        QTest::qWait(10);
        QVERIFY(!shown);

        // "m" without "c": true, no run.
        fs::remove(frame.Path("frame.cra"));
        shown = false;
        AnswerOptions("CancelButton", shown);
        QVERIFY(frame.document.LoadDesignData());
        QTest::qWait(10);
        QVERIFY(!shown);

        // A "c" older than the document: the options dialog of a new run.
        frame.document.Command("PREP");
        frame.document.Command("DESIGN");
        frame.Stages().DesignCheck(false, false, false, false);
        fs::last_write_time(frame.Path("frame.cra"),
                            fs::last_write_time(frame.file) - std::chrono::hours(1));
        shown = false;
        AnswerOptions("CancelButton", shown);
        QVERIFY(frame.document.LoadDesignData());
        QVERIFY(shown);
        QVERIFY(frame.Reported("Резултати от оразмеряване по-стари от входни данни. Оразмерява се..."));

        // Nothing saved beside the document: false.
        fs::remove(frame.Path("frame.mra"));
        fs::remove(frame.Path("frame.cra"));
        QVERIFY(!frame.document.LoadDesignData());
    }

    void aUserConcreteRowSurvivesTheStageAndItsExit() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        const std::size_t builtIn = frame.Frame().ConcreteTypes.size();
        frame.Frame().AddDesignMaterial(pkConcrete, "UserC", 30, 14.5f, 1.05f, 18.5f, 1.6f,
                                        0.0035f, 0);
        frame.document.Command("PREP");
        QVERIFY(Slurp(frame.Path("frame.mra")).find("UserC") != std::string::npos);
        // Entering again reads the file: the row is there; a change and PREP
        // write it again.
        frame.document.Command("DESIGN");
        QCOMPARE(frame.Frame().ConcreteTypes.size(), builtIn + 1);
        QCOMPARE(frame.Frame().ConcreteTypes.back().Name, std::string("UserC"));
        frame.E(2).Concrete = static_cast<int32_t>(builtIn);
        frame.document.Command("PREP");
        QVERIFY(Slurp(frame.Path("frame.mra")).find("UserC") != std::string::npos);
        QCOMPARE(frame.Frame().Job(), 0);
    }

    void prepSavesTheStageFileAndReturnsToThePreprocessor() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        frame.Frame().ShowSelection = true;
        frame.Frame().AsLabels = 3;
        frame.document.Command("PREP");
        QCOMPARE(frame.Frame().Job(), 0);
        QVERIFY(!frame.Frame().ShowSelection);
        QCOMPARE(int(frame.Frame().AsLabels), 0);
        QCOMPARE(frame.shell.Messages().last(), QString("Изход в препроцесор."));
        QVERIFY(fs::is_regular_file(frame.Path("frame.mra")));
        frame.document.Command("STEEL");
        frame.document.MenuItem("mnuSteelResultsDraw")->trigger();
        frame.document.Command("PREP");
        QVERIFY(fs::is_regular_file(frame.Path("frame.yra")));
        QVERIFY(!frame.document.MenuItem("mnuSteelResultsDraw")->isChecked());
    }

    void designStartRunsOnlyInTheDesignStages() {
        SavedFrame frame;
        bool shown = false;
        AnswerOptions("CancelButton", shown);
        frame.document.Command("DESIGNSTART");
        QTest::qWait(10);
        QVERIFY(!shown);
        frame.document.Command("DS");
        QTest::qWait(10);
        QVERIFY(!shown);
        QVERIFY(!fs::exists(frame.Path("frame.yra")) && !fs::exists(frame.Path("frame.mra")));
        QVERIFY(!fs::exists(frame.Path("frame.ora.html")));

        // In the RC stage "Старт" runs with the options of the dialog.
        frame.document.Command("DESIGN");
        AnswerOptions("OKButton", shown);
        frame.document.Command("DS");
        QVERIFY(shown);
        QVERIFY(fs::is_regular_file(frame.page));
    }

    void designEntersItsStageFromAnyStageAndSteelOnlyFromTheFirst() {
        SavedFrame frame;
        frame.document.Command("STEEL");
        frame.document.Command("DESIGN");
        QCOMPARE(frame.Frame().Job(), 2);
        QCOMPARE(int(frame.Frame().JointLabels), 3);
        QCOMPARE(int(frame.Frame().ElementLabels), 0);
        QVERIFY(frame.document.MenuItem("mnuDesignDrawColor")->isChecked() ==
                frame.Frame().ShowColorScale);
        frame.document.Command("STEEL"); // its menu item is disabled in stage 2
        QCOMPARE(frame.Frame().Job(), 2);
    }

    void theAutomaticBucklingLengthsAskWhetherABuildingFrameIsBraced() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        const std::size_t asked = frame.shell.prompter.asked.size();
        frame.document.MenuItem("mnuDesignAutoBuckling")->trigger();
        // A plane frame: not braced, no question.
        QCOMPARE(frame.shell.prompter.asked.size(), asked);
        QCOMPARE(int(frame.Frame().ElementLabels), 15);

        // A frame of a building project is asked; in the steel stage the
        // lengths are labelled with code 5.
        frame.Frame().SetStructureType(3);
        frame.document.Command("PREP");
        frame.document.Command("STEEL");
        frame.shell.prompter.questions.clear();
        frame.shell.prompter.answers = {quarnel::platform::Prompter::Answer::Yes};
        frame.document.MenuItem("mnuSteelAutoBuckling")->trigger();
        QCOMPARE(frame.shell.prompter.questions,
                 (std::vector<std::string>{"Рамката укрепена ли е?\n(с напречни връзки, стени или "
                                           "др. корави конструкции\nдиректно или чрез етажите)"}));
        QCOMPARE(int(frame.Frame().ElementLabels), 5);
    }

    void theQuantitiesAreReportedWithTheProgramsNumberFormat() {
        SavedFrame frame;
        frame.document.Command("DESIGN");
        // The default section 0.25 by 0.5 over 3 m and 2.7 m (the rigid zone
        // 0.3 m): 0.125 (3 + 2.7) = 0.7125 m³; no design run: 0 kg.
        frame.document.MenuItem("mnuDesignQuantities")->trigger();
        const QStringList messages = frame.shell.Messages().mid(frame.shell.Messages().size() - 5);
        QCOMPARE(messages.mid(0, 3), (QStringList{"", "Количества ", ""}));
        QVERIFY2(messages[3].startsWith("  - бетон: 0.71") && messages[3].endsWith(" m3"),
                 qPrintable(messages[3]));
        QCOMPARE(messages[4], QString("  - армировка: 0.000 kg"));
        quarnel::Global::PrecisionFormat = "0.0";
        frame.document.MenuItem("mnuDesignQuantities")->trigger();
        QCOMPARE(frame.shell.Messages().last(), QString("  - армировка: 0.0 kg"));
        quarnel::Global::PrecisionFormat = "0.000";
    }
};

QTEST_MAIN(TstDesignStages)
#include "tst_DesignStages.moc"
