// The DXF export options driven by keys and clicks offscreen: the typing
// filter, Enter from entry to entry, the evaluation on leaving an entry, the
// buttons, the start scale and every way of closing.
#include "drawing/windows/frmDXFOut.h"

#include "model/Global.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace quarnel;
using quarnel::drawing::frmDXFOut;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

QPushButton* ButtonOf(QWidget* dialog, const QString& caption) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

} // namespace

class tst_frmDXFOut : public QObject {
    Q_OBJECT

private:
    testing::ScriptedPrompter prompter;
    testing::RecordingMessageSink messages;
    std::unique_ptr<Global::ScopedMessageSink> scopedSink;
    std::filesystem::path folder;
    std::unique_ptr<frmDXFOut> dialog;

    std::string UserScale() const { return (folder / "user" / "default.clr").string(); }
    std::string ShippedScale() const { return (folder / "shipped.clr").string(); }

    void Open(char separator = '.') {
        dialog = std::make_unique<frmDXFOut>(prompter, UserScale(), ShippedScale(), separator);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void Type(int step, const QString& text) {
        dialog->Entry(step)->setFocus();
        QTest::keyClicks(dialog->Entry(step), text);
    }

private Q_SLOTS:
    void init() {
        prompter = {};
        messages = {};
        scopedSink = std::make_unique<Global::ScopedMessageSink>(messages);
        folder = std::filesystem::path(QDir::tempPath().toStdString()) /
                 ("dxfout-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void cleanup() {
        dialog.reset();
        scopedSink.reset();
        std::filesystem::remove_all(folder);
    }

    // Without a start scale the entries are empty and the labels "0"; the
    // text height starts at 0.15 and the CAD option off.
    void startsEmptyWithoutAStartScale() {
        Open();
        for (int step = 1; step <= 10; ++step) {
            QCOMPARE(dialog->Entry(step)->text(), QString());
            QCOMPARE(dialog->Area(step)->text(), QString("0"));
        }
        QCOMPARE(dialog->TextSize()->text(), QString("0.15"));
        QCOMPARE(dialog->TextHeight(), 0.15);
        QVERIFY(!dialog->OpenWithCad());
        QVERIFY(!dialog->OK);
        QCOMPARE(dialog->windowTitle(), QString("Запис на DXF файл"));
    }

    // The shipped scale serves until the user saves one of his own.
    void startScales() {
        WriteFile(ShippedScale(), "5d12\r\nd10/20\r\n");
        Open(',');
        QCOMPARE(dialog->Entry(1)->text(), QString("5d12"));
        QCOMPARE(dialog->Area(1)->text(), QString("5,65"));
        QCOMPARE(dialog->Area(2)->text(), QString("3,93"));
        QCOMPARE(dialog->Area(3)->text(), QString("0"));
        dialog->Entry(3)->setText("12");
        dialog->SaveStartScale();
        QCOMPARE(ReadFile(UserScale()),
                 std::string("5d12\r\nd10/20\r\n12\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
        Open();
        QCOMPARE(dialog->Entry(3)->text(), QString("12"));
        QCOMPARE(dialog->Area(3)->text(), QString("12.00"));
    }

    // Each step's entry and area read on their dark grey: the text in the
    // step's hue, light enough for a contrast of at least 4.5 (the WCAG
    // ratio of body text); the pure blue of step 1 on that grey is 1.2.
    void theStepTextsReadOnTheirGrey() {
        Open();
        const auto luminance = [](const QColor& c) {
            const auto linear = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const auto contrast = [&](const QColor& a, const QColor& b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        QVERIFY(contrast(QColor(0, 0, 255), QColor(64, 64, 64)) < 1.3);
        for (int step = 1; step <= 10; ++step) {
            const QPalette entry = dialog->Entry(step)->palette();
            const QPalette area = dialog->Area(step)->palette();
            QCOMPARE(entry.color(QPalette::Base), QColor(64, 64, 64));
            QCOMPARE(area.color(QPalette::Window), QColor(64, 64, 64));
            QVERIFY(dialog->Area(step)->autoFillBackground());
            const QColor text = entry.color(QPalette::Text);
            QCOMPARE(area.color(QPalette::WindowText), text);
            QVERIFY2(contrast(text, QColor(64, 64, 64)) >= 4.5, qPrintable(text.name()));
            // The step's own colour, as its square shows it.
            const QString square = dialog->findChild<QFrame*>(QString("shpColor%1").arg(step))->styleSheet();
            const QColor own(square.section(':', 1).remove(';').trimmed());
            QVERIFY(own.isValid());
            QVERIFY2(std::abs(text.hslHue() - own.hslHue()) <= 6 || own.hslSaturation() == 0,
                     qPrintable(text.name() + " for " + own.name()));
        }
    }

    // Only ".", "/", digits, "+" and "d" reach an entry.
    void typingFilter() {
        Open();
        Type(1, "5D1,2d12+d10/20x");
        QKeyEvent cyrillic(QEvent::KeyPress, 0, Qt::NoModifier, "й");
        QApplication::sendEvent(dialog->Entry(1), &cyrillic);
        QCOMPARE(dialog->Entry(1)->text(), QString("512d12+d10/20"));
        QTest::keyClick(dialog->Entry(1), Qt::Key_Backspace);
        QCOMPARE(dialog->Entry(1)->text(), QString("512d12+d10/2"));
    }

    // Enter goes to the next entry, from the tenth to "Продължи..."; an
    // entry is evaluated when it loses the focus.
    void enterMovesAndLeavingEvaluates() {
        Open();
        Type(1, "5d12");
        QTest::keyClick(dialog->Entry(1), Qt::Key_Return);
        QVERIFY(dialog->Entry(2)->hasFocus());
        QCOMPARE(dialog->Area(1)->text(), QString("5.65"));
        QVERIFY(dialog->isVisible()); // Enter is no default button
        for (int step = 2; step < 10; ++step)
            QTest::keyClick(dialog->Entry(step), Qt::Key_Return);
        QVERIFY(dialog->Entry(10)->hasFocus());
        QCOMPARE(dialog->Area(2)->text(), QString("0.00"));
        QTest::keyClick(dialog->Entry(10), Qt::Key_Enter);
        QVERIFY(dialog->OkButton()->hasFocus());
    }

    // The entry being typed is evaluated before "Продължи..." takes effect;
    // the export reads the labels, "Грешка!" as 0.
    void continueTakesTheLastEntry() {
        Open(',');
        Type(1, "d10/0");
        Type(2, "5.65+d10/20");
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        QVERIFY(dialog->OK);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->Area(1)->text(), QString("Грешка!"));
        QCOMPARE(dialog->Area(2)->text(), QString("9,58"));
        const auto thresholds = dialog->Thresholds();
        QCOMPARE(thresholds[0], 0.0f);
        QCOMPARE(thresholds[1], 9.58f);
        QCOMPARE(thresholds[2], 0.0f);
    }

    void warningsAndFailures() {
        Open();
        Type(1, "1+1+1+1+1+1+1+1+1+1+1");
        Type(2, "");
        QCOMPARE(prompter.notices, std::vector<std::string>{"Повече от 10 събираеми."});
        QCOMPARE(dialog->Area(1)->text(), QString("Грешка!"));
        dialog->Entry(2)->setText("1.5E39"); // a file could hold it
        Type(3, "");
        QCOMPARE(messages.plainBoxes, std::vector<std::string>{"Overflow"});
        QCOMPARE(dialog->Area(2)->text(), QString("Грешка!"));
    }

    void clearEmptiesTheScale() {
        WriteFile(ShippedScale(), "5d12\r\nd10/20\r\n");
        Open();
        QTest::mouseClick(ButtonOf(dialog.get(), "Изчисти"), Qt::LeftButton);
        for (int step = 1; step <= 10; ++step) {
            QCOMPARE(dialog->Entry(step)->text(), QString());
            QCOMPARE(dialog->Area(step)->text(), QString("0"));
        }
        QVERIFY(std::filesystem::exists(ShippedScale()));
    }

    // "Към файл..." and "От файл..." through the file dialogs; cancelling
    // does nothing.
    void scaleFiles() {
        Open();
        dialog->Entry(1)->setText("d8/20");
        dialog->Entry(10)->setText("d16/10");
        const std::string saved = (folder / "mine.clr").string();
        prompter.fileNames = {saved};
        QTest::mouseClick(ButtonOf(dialog.get(), "Към файл..."), Qt::LeftButton);
        QCOMPARE(prompter.asked.back().rfind("Запис скала", 0), std::size_t(0));
        QCOMPARE(ReadFile(saved),
                 std::string("d8/20\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nd16/10\r\n"));

        QTest::mouseClick(ButtonOf(dialog.get(), "Изчисти"), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(dialog.get(), "От файл..."), Qt::LeftButton); // cancelled
        QCOMPARE(dialog->Entry(1)->text(), QString());
        prompter.fileNames = {saved};
        QTest::mouseClick(ButtonOf(dialog.get(), "От файл..."), Qt::LeftButton);
        QCOMPARE(prompter.asked.back(), std::string("Четене скала"));
        QCOMPARE(dialog->Entry(10)->text(), QString("d16/10"));
        QCOMPARE(dialog->Area(10)->text(), QString("20.11")); // 10 · 0.007853982 · 256 = 20.106
        QCOMPARE(dialog->Area(1)->text(), QString("2.51"));   // 5 · 0.007853982 · 64 = 2.513
    }

    // Esc, "Отказ" and the close box are all a cancel, even after an
    // earlier "Продължи...".
    void everyOtherCloseIsACancel() {
        for (int way = 0; way < 3; ++way) {
            Open();
            dialog->OK = true; // as after an earlier "Продължи..."
            if (way == 0) QTest::keyClick(dialog.get(), Qt::Key_Escape);
            if (way == 1) QTest::mouseClick(ButtonOf(dialog.get(), "Отказ"), Qt::LeftButton);
            if (way == 2) dialog->close();
            QVERIFY2(!dialog->OK, std::to_string(way).c_str());
            QVERIFY(!dialog->isVisible());
        }
    }
};

QTEST_MAIN(tst_frmDXFOut)
#include "frmDXFOut_test.moc"
