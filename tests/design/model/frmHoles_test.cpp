// The bolt-hole window on a real model: the preview of the clicked element,
// the spacing that follows the diameter, the holes stored at one end of the
// selected elements, and the boxes the stored values cannot hold.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

#include "I200.h"
#include "design/model/windows/frmHoles.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/NumberLocale.h"
#include "sections/SectionEngine.h"
#include "sections/clsSection.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

using namespace quarnel;
using quarnel::design::frmHoles;

namespace {

// A plane frame of 12 elements in a row; element 12 on library section 1,
// an I 200 (h 200, flanges 100 × 10, web 6, no fillets), element 3 on an
// RC section. Element 12 carries the holes {3, 20, 50} (web) and {4, 18, 45}
// (flanges) at both ends and is selected.
struct Model {
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scope{sink};
    testing::ScriptedPrompter prompter;
    std::unique_ptr<clsFrame> frame;

    Model() {
        sections::InstallSectionEngine();
        frame = std::make_unique<clsFrame>();
        frame->SetStructureType(1);
        SteelSectionTable& sections = frame->SSections();
        sections.Add();
        sections.Row() = design_test::I200();
        sections.Row().ID = 1;
        clsSection::Properties(sections.Row());
        for (int j = 0; j <= 12; ++j) frame->SetJoint(0, static_cast<float>(j), 0);
        for (int i = 1; i <= 12; ++i) {
            int32_t n = 0;
            frame->AddElement(n, i, i + 1, 0, 0, 0, 0, false);
        }
        ElementRecord& steel = frame->ElementTable[12];
        steel.SecType = 1;
        steel.Section = 1;
        for (int end = 0; end < 2; ++end) {
            steel.Holes[end] = {3, 20, 50};
            steel.Holes[2 + end] = {4, 18, 45};
        }
        frame->ElementTable[3].SecType = 0;
        frame->ElementTable[3].Section = 1;
        frame->SelElements = {0, 12};
    }
    clsSection& Sections() { return dynamic_cast<clsSection&>(frame->SSections()); }
    const ElementRecord& Element(int i) const { return frame->ElementTable[static_cast<std::size_t>(i)]; }
};

QLineEdit* Box(frmHoles& window, const char* name) {
    return window.findChild<QLineEdit*>(name);
}
QString Hint(frmHoles& window) {
    return window.findChild<QLabel*>("lblDraw")->text();
}
void Ok(frmHoles& window) {
    window.findChild<QToolButton*>("cmdOK")->click();
}
// The picture shows the cross: its centre and a point on a diagonal inked.
bool ShowsCross(frmHoles& window) {
    const QImage image = window.findChild<QLabel*>("pcrDraw")->pixmap().toImage();
    const int w = image.width(), h = image.height();
    return image.pixelColor(w / 2, h / 2) == Qt::black && image.pixelColor(w / 4, h / 4) == Qt::black;
}
bool Same(const HoleRow& row, int32_t count, float diameter, float spacing) {
    return row.Count == count && row.Diameter == diameter && row.Spacing == spacing;
}
// The pixels of `image` far from the paper colour: the text drawn on it.
int Ink(const QImage& image, const QColor& paper) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                    std::abs(c.blue() - paper.blue()) > 300)
                ++ink;
        }
    return ink;
}
QString Decimal(double value) {
    return QString::number(value).replace('.', platform::UserDecimalSeparator());
}

} // namespace

class FrmHolesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheCrossAndTheHint() {
        Model model;
        frmHoles window(*model.frame, model.prompter);
        QCOMPARE(window.windowTitle(), QString("Отвори в сечението - mm"));
        QCOMPARE(Hint(window), QString("Кликнете елемент за преглед"));
        QVERIFY(ShowsCross(window));
        QCOMPARE(Box(window, "txtDw")->text(), QString("10"));
        QCOMPARE(Box(window, "txtNw")->text(), QString("0"));
        QCOMPARE(Box(window, "txtSf")->text(), QString("20"));
        QVERIFY(window.findChild<QRadioButton*>("optEnd0")->isChecked());
    }

    void clickedElementsArePreviewed() {
        Model model;
        frmHoles window(*model.frame, model.prompter);
        model.frame->Click.Raise(1, 0, 12);
        QCOMPARE(Hint(window), QString("Елемент 12 - I 200"));
        QCOMPARE(model.Sections().Current(), 1);
        model.frame->Click.Raise(1, 0, 3); // an RC element: the hint again
        QCOMPARE(Hint(window), QString("Кликнете елемент за преглед"));
        QVERIFY(ShowsCross(window));
        model.frame->Click.Raise(1, 4, 0); // a joint
        QCOMPARE(Hint(window), QString("Кликнете елемент за преглед"));
        QVERIFY(model.sink.errorBoxes.empty());
    }

    // A section name longer than the picture is wide is read whole, on as
    // many lines as it takes: broken at its blanks, and inside a word that
    // alone is longer than a line. Read whole means the caption inks as much
    // as the same text drawn on one line where nothing can cut it.
    void aLongSectionNameIsReadWhole_data() {
        QTest::addColumn<QString>("section");
        QTest::newRow("words") << QString("Плоска шина 100x2(S235) от склада");
        QTest::newRow("one word") << QString("Плоска_шина_100x2(S235)_от_склада_на_завода");
    }
    void aLongSectionNameIsReadWhole() {
        QFETCH(QString, section);
        Model model;
        model.frame->SSections().Row().Caption = section.toStdString();
        frmHoles window(*model.frame, model.prompter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        model.frame->Click.Raise(1, 0, 12);
        QCoreApplication::processEvents();
        auto* label = window.findChild<QLabel*>("lblDraw");
        const QString text = label->text();
        QCOMPARE(text, "Елемент 12 - " + section);
        const QFontMetrics metrics(label->font());
        QVERIFY(metrics.horizontalAdvance(text) > label->contentsRect().width());

        const QColor paper = label->palette().color(label->backgroundRole());
        const QColor pen = label->palette().color(label->foregroundRole());
        QImage line(metrics.horizontalAdvance(text) + 20, metrics.height() + 10, QImage::Format_RGB32);
        line.fill(paper);
        {
            QPainter painter(&line);
            painter.setFont(label->font());
            painter.setPen(pen);
            painter.drawText(QPoint(10, 5 + metrics.ascent()), text);
        }
        const int whole = Ink(line, paper);
        const int shown = Ink(label->grab().toImage(), paper);
        QVERIFY2(shown >= whole * 9 / 10, qPrintable(QString("%1 of %2 ink pixels").arg(shown).arg(whole)));
    }

    // Diameter 10 at the default spacing 20 is below 2.5 · 10 = 25: yellow
    // holes. Typing 16 sets the spacing to 2.5 · 16 = 40, and two web holes
    // then lie 40 apart.
    void theSpacingFollowsTheDiameter() {
        Model model;
        frmHoles window(*model.frame, model.prompter);
        model.frame->Click.Raise(1, 0, 12);
        Box(window, "txtNw")->setText("2");
        const auto& holes = model.Sections().Holes();
        QCOMPARE(holes.size(), std::size_t(3));
        QCOMPARE(holes[1].Color, clsSection::kHoleYellow);
        QCOMPARE(holes[2].Color, clsSection::kHoleYellow);
        Box(window, "txtDw")->setText("16");
        QCOMPARE(Box(window, "txtSw")->text(), QString("40"));
        QCOMPARE(holes.size(), std::size_t(3));
        QCOMPARE(std::hypot(holes[1].Y - holes[2].Y, holes[1].Z - holes[2].Z), 40.0);
        Box(window, "txtDf")->setText(Decimal(12.5));
        QCOMPARE(Box(window, "txtSf")->text(), Decimal(31.25));
    }

    void stepButtonsStepWithinTheirRange() {
        Model model;
        frmHoles window(*model.frame, model.prompter);
        QToolButton* up = window.findChild<QToolButton*>("txtDwUp");
        QToolButton* down = window.findChild<QToolButton*>("txtDwDown");
        up->click();
        QCOMPARE(Box(window, "txtDw")->text(), QString("12"));
        QCOMPARE(Box(window, "txtSw")->text(), QString("30"));
        Box(window, "txtDw")->setText("29");
        up->click();
        QCOMPARE(Box(window, "txtDw")->text(), QString("30"));
        Box(window, "txtDw")->setText("7");
        down->click();
        QCOMPARE(Box(window, "txtDw")->text(), QString("6"));
        Box(window, "txtDw")->setText("50"); // typed values are not limited
        QCOMPARE(Box(window, "txtDw")->text(), QString("50"));
        window.findChild<QToolButton*>("txtNfUp")->click();
        QCOMPARE(Box(window, "txtNf")->text(), QString("1"));
    }

    // A count of 0 stores 0, 0, 0 for its kind; only the chosen end changes;
    // the selection is cleared. Enter in a box is OK.
    void okStoresTheChosenEndOnly() {
        Model model;
        frmHoles window(*model.frame, model.prompter);
        window.findChild<QRadioButton*>("optEnd1")->click();
        QCOMPARE(int(model.frame->ElementLabels), 8);
        Box(window, "txtDw")->setText("16");
        Box(window, "txtNf")->setText("2");
        QTest::keyClick(Box(window, "txtNf"), Qt::Key_Return); // Enter is OK
        const ElementRecord& e = model.Element(12);
        QVERIFY(Same(e.Holes[1], 0, 0, 0));
        QVERIFY(Same(e.Holes[3], 2, 10, 20));
        QVERIFY(Same(e.Holes[0], 3, 20, 50));
        QVERIFY(Same(e.Holes[2], 4, 18, 45));
        QCOMPARE(model.frame->SelElements, LongList{0});
        window.findChild<QRadioButton*>("optEnd0")->click();
        QCOMPARE(int(model.frame->ElementLabels), 7);
        QVERIFY(model.prompter.notices.empty());
    }

    // Boxes the stored values cannot hold: refused with a message, nothing
    // stored, no holes of that kind in the preview.
    void numbersBeyondTheStoredValuesAreRefused() {
        const char* const cases[][2] = {
            {"txtNw", "3000000000"}, // beyond a 32-bit count
            {"txtSw", "1e39"},       // beyond single precision
            {"txtDf", "1e400"},      // beyond any number
        };
        for (const auto& c : cases) {
            Model model;
            frmHoles window(*model.frame, model.prompter);
            model.frame->Click.Raise(1, 0, 12);
            Box(window, "txtNw")->setText("2");
            Box(window, "txtNf")->setText("2");
            Box(window, c[0])->setText(c[1]);
            if (std::string(c[0]) == "txtDf") Box(window, "txtSf")->setText("20");
            const bool web = std::string(c[0]).back() == 'w';
            const std::size_t left = model.Sections().Holes().size() - 1;
            QCOMPARE(left, std::size_t(web ? 4 : 2)); // two per flange, or the web's two
            Ok(window);
            QCOMPARE(model.prompter.notices.size(), std::size_t(1));
            QVERIFY(Same(model.Element(12).Holes[0], 3, 20, 50));
            QVERIFY(Same(model.Element(12).Holes[2], 4, 18, 45));
            QCOMPARE(model.frame->SelElements, (LongList{0, 12}));
        }
    }

    // Opened as the steel design menu does: the design results along the
    // elements switched off first (only while shown), then the other tool
    // windows closed; the window modeless over the main window, the elements
    // labelled with the holes of their first end.
    void opensAsTheSteelDesignMenuAsks() {
        sections::InstallSectionEngine();
        testing::ShellFixture shell;
        shell.main->show();
        shell::frmDocument& document = shell.main->Document();
        document.NewDocument(1);
        for (const uint8_t results : {uint8_t(0), uint8_t(1)}) {
            auto* other = new QDialog(shell.main.get(), Qt::Tool);
            other->setProperty("Tag", "Tool");
            other->show();
            document.Frame->AsLabels = results;
            document.Frame->ElementLabels = 4;
            std::vector<bool> otherShownWhenResultsWentOff;
            frmHoles* holes = frmHoles::Open(document, shell.prompter, [&] {
                otherShownWhenResultsWentOff.push_back(other->isVisible());
            });
            QVERIFY(holes != nullptr);
            QCOMPARE(otherShownWhenResultsWentOff, std::vector<bool>(results, true));
            QVERIFY(!other->isVisible());
            QVERIFY(holes->isVisible());
            QVERIFY(!holes->isModal());
            QCOMPARE(holes->parentWidget(), static_cast<QWidget*>(shell.main.get()));
            QCOMPARE(int(document.Frame->ElementLabels), 7);
            QVERIFY(holes->testAttribute(Qt::WA_DeleteOnClose));
            holes->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // One left open goes before the model when the program ends.
        QPointer<frmHoles> open = frmHoles::Open(document, shell.prompter, {});
        QVERIFY(open);
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
        QVERIFY(!open);
    }

    void closingEmptiesTheHoleList() {
        Model model;
        frmHoles window(*model.frame, model.prompter);
        window.show();
        model.frame->Click.Raise(1, 0, 12);
        Box(window, "txtNw")->setText("2");
        QCOMPARE(model.Sections().Holes().size(), std::size_t(3));
        window.close();
        QCOMPARE(model.Sections().Holes().size(), std::size_t(1)); // the blank slot only
        // Esc closes it the same way.
        window.show();
        Box(window, "txtNw")->setText("3");
        QCOMPARE(model.Sections().Holes().size(), std::size_t(4));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(model.Sections().Holes().size(), std::size_t(1));
    }
};

QTEST_MAIN(FrmHolesTest)
#include "frmHoles_test.moc"
