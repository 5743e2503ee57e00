// The section editor, walked through its boxes, buttons and rules, and the
// section pictures of the reports.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <set>

#include "files/SteelSectionHtml.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/NumberLocale.h"
#include "sections/windows/SectionImage.h"
#include "sections/windows/SectionPictures.h"
#include "sections/windows/SectionReceiver.h"
#include "sections/windows/frmSection.h"
#include "support/RecordingMessageSink.h"

using namespace quarnel;
using quarnel::sections::frmSection;

namespace {

class Receiver : public sections::SectionReceiver {
public:
    std::vector<SectionRecord> updates;
    std::vector<bool> enabled;
    void Update(clsSection& section) override { updates.push_back(section.Row()); }
    void SetListEnabled(bool on) override { enabled.push_back(on); }
    QPoint ListPosition() const override { return {40, 50}; }
    std::vector<std::string> SectionLines() const override { return {}; }
};

QLineEdit* Box(frmSection& editor, int i) {
    return editor.findChild<QLineEdit*>(QString("txtDim%1").arg(i));
}
QString Label(frmSection& editor, const char* name) {
    return editor.findChild<QLabel*>(name)->text();
}
bool Red(frmSection& editor, int i) {
    return Box(editor, i)->palette().color(QPalette::Text) == QColor(Qt::red);
}
std::set<int> RedBoxes(frmSection& editor) {
    std::set<int> red;
    for (int i = 0; i < frmSection::kBoxes; ++i)
        if (Red(editor, i)) red.insert(i);
    return red;
}
// Typing done: the turn option runs the check.
void Check(frmSection& editor) {
    editor.findChild<QRadioButton*>("opt0deg")->click();
}
void Type(frmSection& editor, const std::vector<const char*>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) Box(editor, static_cast<int>(i))->setText(texts[i]);
}
void Press(frmSection& editor, const char* key) {
    editor.findChild<QAction*>(key)->trigger();
}
QString Decimal(const char* whole, const char* fraction) {
    return QString("%1%2%3").arg(whole).arg(platform::UserDecimalSeparator()).arg(fraction);
}

// The value a property label shows: the 7 characters after its prefix.
double Shown(frmSection& editor, const char* name) {
    return Label(editor, name).mid(5, 7).trimmed().toDouble();
}

} // namespace

class FrmSectionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rules of the shapes; boxes h s b t b' t' ri ro.
    void rulesTurnTheirBoxesRed() {
        struct Case {
            const char* shape;
            std::vector<const char*> boxes;
            std::set<int> red;
        };
        const Case cases[] = {
            // b / 2 = 50 is not above s = 60: rules 1 and 3.
            {"I", {"200", "60", "100", "10", "100", "10", "0", "0"}, {1, 2, 4}},
            // ro − 2 = 8 is not below t = 8: rule 6; with ro 9.9 it passes.
            {"L", {"200", "10", "100", "8", "100", "10", "0", "10"}, {3, 7}},
            {"L", {"200", "10", "100", "8", "100", "10", "0", "9.9"}, {}},
            // A T's b and t are hidden (0): rule 3 alone compares b' with s.
            {"T", {"200", "60", "100", "10", "100", "10", "0", "0"}, {1, 4}},
            {"T", {"200", "40", "10", "90", "100", "10", "0", "0"}, {}},
            // A box's hidden b', t' are b and t: rules 1 and 3 fail, the hidden b' stays.
            {"B", {"200", "60", "100", "10", "30", "10", "0", "0"}, {1, 2}},
            // t = t' = 100 of a channel: rules 2, 4 and 8 on h and t.
            {"C", {"200", "10", "100", "100", "1", "1", "0", "0"}, {0, 3}},
            // t + t' + 2·ri = 102 is not below h = 100: rule 8 with ri.
            {"I", {"100", "10", "100", "20", "100", "20", "31", "0"}, {0, 3, 5, 6}},
            // ri = b = b' = 100: rules 9 and 10 (10 + 10 + 200 is below h = 300).
            {"I", {"300", "10", "100", "10", "100", "10", "100", "0"}, {2, 4, 6}},
            // A tube only needs its boxes non-zero: t ≥ d / 2 passes.
            {"P", {"1", "1", "100", "60", "1", "1", "0", "0"}, {}},
            {"R", {"0", "1", "100", "60", "1", "1", "0", "0"}, {0}},
        };
        for (const Case& c : cases) {
            testing::RecordingMessageSink sink;
            Global::ScopedMessageSink scope(sink);
            frmSection editor(nullptr);
            editor.SetShape(c.shape);
            Type(editor, c.boxes);
            Check(editor);
            QString red;
            for (int i : RedBoxes(editor)) red += QString::number(i);
            QVERIFY2(RedBoxes(editor) == c.red, qPrintable(QString(c.shape) + " red " + red));
            QCOMPARE(sink.Listed("Невалидни размери на сечение!"), !c.red.empty());
            QCOMPARE(Label(editor, "lblA").isEmpty(), !c.red.empty());
        }
    }

    void hiddenBoxesStoreZero() {
        frmSection editor(nullptr);
        editor.SetShape("T");
        Type(editor, {"200", "40", "10", "90", "100", "10", "0", "0"});
        Check(editor);
        QCOMPARE(editor.EditedSection().B1(), 0.0);
        QCOMPARE(editor.EditedSection().T1(), 0.0);
        QCOMPARE(editor.EditedSection().b2(), 100.0);
        QCOMPARE(Box(editor, 2)->focusPolicy(), Qt::NoFocus);
        QVERIFY(Box(editor, 2)->isReadOnly());
        QVERIFY(Label(editor, "lblDim2").isEmpty());
        QCOMPARE(Label(editor, "lblDim4"), QString(" b' ="));
        editor.SetShape("B");
        Type(editor, {"200", "8", "120", "10", "1", "1", "0", "0"});
        Check(editor);
        QCOMPARE(editor.EditedSection().b2(), 120.0);
        QCOMPARE(editor.EditedSection().T2(), 10.0);
        editor.SetShape("O");
        QCOMPARE(Label(editor, "lblDim2"), QString("  d ="));
        QVERIFY(Label(editor, "lblDim0").isEmpty());
    }

    // Only the first zero box turns red; those after it keep their texts.
    void firstZeroBoxStopsTheCheck() {
        frmSection editor(nullptr);
        editor.SetShape("I");
        const double before = editor.EditedSection().S();
        Type(editor, {"200", "0", "100", "0"});
        Check(editor);
        QCOMPARE(RedBoxes(editor), (std::set<int>{1}));
        QCOMPARE(Box(editor, 0)->text(), Decimal("200", "0"));
        QCOMPARE(Box(editor, 2)->text(), QString("100"));
        QCOMPARE(Box(editor, 3)->text(), QString("0"));
        QCOMPARE(editor.EditedSection().S(), before);
    }

    // Boxes 0 to 5 keep 0.1 mm, the radii their full value; a radius that
    // a tenth holds reads with one decimal like the others.
    void dimensionsRoundToATenthButRadiiDoNot() {
        frmSection editor(nullptr);
        editor.SetShape("I");
        Type(editor, {"200", "7.14", "100", "10", "100", "10", "7.14", "12"});
        Check(editor);
        QCOMPARE(Box(editor, 1)->text(), Decimal("7", "1"));
        QCOMPARE(editor.EditedSection().S(), 7.1);
        QCOMPARE(Box(editor, 6)->text(), QString("7.14"));
        QCOMPARE(editor.EditedSection().ri(), 7.14);
        QCOMPARE(Box(editor, 7)->text(), Decimal("12", "0"));
        QCOMPARE(editor.EditedSection().ro(), 12.0);
        QVERIFY(editor.EditedSection().Rolled());
    }

    // Wrong dimensions leave the picture empty but for the message saying
    // so, in red.
    void wrongDimensionsAreNamedInThePicture() {
        frmSection editor(nullptr);
        editor.SetShape("I");
        Type(editor, {"200", "0"});
        Check(editor);
        const QImage picture = editor.findChild<QLabel*>("pcrDraw")->pixmap().toImage();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100) ++red;
            }
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
        // Mended, the section is drawn again instead.
        Type(editor, {"200", "6"});
        Check(editor);
        QVERIFY(editor.findChild<QLabel*>("pcrDraw")->pixmap().toImage() != picture);
    }

    void shapeButtonsKeepValuesAndFillZeros() {
        frmSection editor(nullptr);
        editor.SetShape("I");
        Type(editor, {"0", "8", "55", "0", "0", "12"});
        Press(editor, "C");
        const clsSection& s = editor.EditedSection();
        QCOMPARE(s.Shape(), std::string("C"));
        QCOMPARE(s.H(), 200.0);
        QCOMPARE(s.S(), 8.0);
        QCOMPARE(s.B1(), 55.0);
        QCOMPARE(s.T1(), 10.0);
        QCOMPARE(s.b2(), 55.0);
        QCOMPARE(Box(editor, 5)->text(), Decimal("12", "0"));
        QVERIFY(editor.findChild<QAction*>("C")->isChecked());
        QVERIFY(!editor.findChild<QAction*>("I")->isChecked());
    }

    void editThenSaveReturnsTheSectionWithItsIdentity() {
        clsSection table;
        table.Add();
        table.Add();
        table.SetID(7);
        table.SetUse(3);
        table.SetCaption("HEB 100");
        table.SetShape("I");
        table.SetH(100);
        table.SetS(6);
        table.SetB1(100);
        table.SetT1(10);
        table.Setb2(100);
        table.SetT2(10);
        table.Setri(12);
        table.SetRotate(true);
        Receiver receiver;
        {
            frmSection editor(&receiver);
            editor.Edit(table);
            QCOMPARE(editor.pos(), QPoint(40, 50));
            QCOMPARE(Box(editor, 0)->text(), Decimal("100", "0"));
            QCOMPARE(Box(editor, 6)->text(), Decimal("12", "0"));
            QCOMPARE(editor.findChild<QLineEdit*>("txtCaption")->text(), QString("HEB 100"));
            QVERIFY(editor.findChild<QRadioButton*>("opt90deg")->isChecked());
            QVERIFY(editor.findChild<QAction*>("I")->isChecked());
            Box(editor, 1)->setText("6.5");
            Press(editor, "Save");
        }
        QCOMPARE(receiver.updates.size(), std::size_t{1});
        const SectionRecord& saved = receiver.updates[0];
        QCOMPARE(saved.ID, 7);
        QCOMPARE(saved.Use, 3);
        QCOMPARE(saved.S, 6.5);
        QCOMPARE(saved.Caption, std::string("HEB 100"));
        QVERIFY(saved.Rotate);
        QCOMPARE(receiver.enabled.back(), true);
        // A new section after the same template: the next identifier, no use.
        {
            frmSection editor(&receiver);
            editor.Edit(table);
            editor.SetShape(table.Shape());
            editor.Init(12);
            Press(editor, "Save");
        }
        QCOMPARE(receiver.updates.size(), std::size_t{2});
        QCOMPARE(receiver.updates[1].ID, 13);
        QCOMPARE(receiver.updates[1].Use, 0);
        QCOMPARE(receiver.updates[1].Shape, 'I');
        QCOMPARE(receiver.updates[1].H, 100.0);
        // Quit hands nothing over.
        {
            frmSection editor(&receiver);
            editor.Edit(table);
            Press(editor, "Quit");
        }
        QCOMPARE(receiver.updates.size(), std::size_t{2});
    }

    // IPE 200 (h 200, b 100, tw 5.6, tf 8.5, r 12), published in EN 10365 and
    // the mills' tables: A 28.48 cm², Iy 1943 cm⁴, Wel,y 194.3 cm³, iy 8.26 cm,
    // Iz 142.4 cm⁴, iz 2.24 cm. The panel shows one decimal.
    void propertyPanelOfAnIpe200() {
        frmSection editor(nullptr);
        editor.SetShape("I");
        Type(editor, {"200", "5.6", "100", "8.5", "100", "8.5", "12", "0"});
        Check(editor);
        struct Row {
            const char* label;
            double published;
        };
        for (const Row& row : {Row{"lblA", 28.48}, Row{"lblIy", 1943}, Row{"lblWy", 194.3},
                               Row{"lblry", 8.26}, Row{"lblIz", 142.4}, Row{"lblrz", 2.24}}) {
            const double shown = Shown(editor, row.label);
            QVERIFY2(std::abs(shown - row.published) <= 0.05 + 0.002 * row.published, row.label);
        }
        QCOMPARE(Label(editor, "lblA").left(5), QString(" A  ="));
        QCOMPARE(Label(editor, "lblA").right(3), QString("cm2"));
        // The unit stands apart from its number.
        QCOMPARE(Label(editor, "lblA").size(), 16);
        // Cz = 100 mm of a symmetric I: "   10.0".
        QCOMPARE(Label(editor, "lblCz"), QString(" Cz =   10.0 cm"));
        // A solid square 10 × 10: Iy = 10⁴ / 12 mm⁴ = 0.083 cm⁴, Cz = 0.50 cm,
        // with the digits that tell them from 0.
        editor.SetShape("R");
        Type(editor, {"10", nullptr, "10"});
        Check(editor);
        QCOMPARE(Label(editor, "lblIy"), QString(" Iy =  0.083 cm4"));
        QCOMPARE(Label(editor, "lblCz"), QString(" Cz =   0.50 cm"));
        QCOMPARE(Label(editor, "lblA"), QString(" A  =    1.0 cm2"));
    }

    // While active the editor locks the list; a box turned red keeps the focus.
    void activeEditorLocksTheListAndKeepsARedBox() {
        testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scope(sink);
        Receiver receiver;
        frmSection editor(&receiver);
        editor.SetShape("I");
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QVERIFY(!receiver.enabled.empty());
        QCOMPARE(receiver.enabled.back(), false);
        QLineEdit* s = Box(editor, 1);
        s->setFocus();
        s->setText("0");
        QTest::keyClick(s, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), s);
        QVERIFY(Red(editor, 1));
        // Reported once: the focus coming back is no second check.
        QCOMPARE(std::count_if(sink.list.begin(), sink.list.end(),
                               [](const std::string& line) {
                                   return line.find("Невалидни размери на сечение!") != std::string::npos;
                               }),
                 1);
        s->setText("8");
        QTest::keyClick(s, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), Box(editor, 2));
        editor.close();
        QCOMPARE(receiver.enabled.back(), true);
    }

    // A dimension line's arrowhead, 10 pixels long and 2 to each side,
    // reads as a triangle: its ink grows column by column from the tip to
    // the base, and the line beside it stays one sharp pixel.
    void anArrowheadReadsAsATriangle() {
        sections::SectionImage picture(60, 20);
        picture.Clear();
        picture.SetPen({view::Rgb(0, 0, 0), 1, view::PenStyle::Solid});
        picture.SetFill({view::Rgb(0, 0, 0), view::BrushStyle::Solid});
        // The line from (10, 10) to (50, 10) with its two heads.
        picture.Polygon({{10, 10}, {20, 8}, {20, 12}, {10, 10}, {50, 10}, {40, 8}, {40, 12}, {50, 10}});
        const QImage& image = picture.Image();
        const auto ink = [&](int x) {
            double sum = 0;
            for (int y = 0; y < image.height(); ++y) sum += 255 - qGray(image.pixel(x, y));
            return sum;
        };
        int growing = 0;
        for (int x = 11; x <= 19; ++x) growing += ink(x) > ink(x - 1) + 20 ? 1 : 0;
        QVERIFY2(growing >= 6, qPrintable(QString::number(growing)));
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(qGray(image.pixel(30, y)) < 128, y == 10);
    }

    // The reports' picture: 2500 × 3000 twips at the screen's resolution, the
    // section drawn in it. A rectangle 100 × 200 fills its middle.
    void reportPictureIsDrawnWithoutTheWindow() {
        QTemporaryDir folder;
        const std::string path = folder.filePath("S1.bmp").toStdString();
        sections::InstallSectionPictures();
        SectionRecord row;
        row.Shape = 'R';
        row.B1 = 100;
        row.H = 200;
        QVERIFY(files::SteelSectionHtml::Picture(row, path));
        files::SteelSectionHtml::Picture = nullptr;
        const QImage image(QString::fromStdString(path));
        const double dpi = sections::SectionImage::ScreenDpi();
        QCOMPARE(image.width(), static_cast<int>(std::lround(2500 * dpi / 1440)));
        QCOMPARE(image.height(), static_cast<int>(std::lround(3000 * dpi / 1440)));
        QCOMPARE(image.pixelColor(image.width() / 2 + 20, image.height() / 2 + 40),
                 QColor(150, 175, 200));
        // The results page turns it into its PNG.
        std::string png = path;
        QVERIFY(Functions::BmpToPng(png));
        QCOMPARE(QImage(QString::fromStdString(png)).size(), image.size());
    }
};

QTEST_MAIN(FrmSectionTest)
#include "frmSection_test.moc"
