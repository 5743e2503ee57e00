// What the tests of the load windows do with them: the menu commands, the
// value boxes, the case list, and a document saved, solved by kif in the
// background and read back.
#pragma once

#include "model/clsFrame.h"
#include "model/ErrLog.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace quarnel::testing {

// "&Добави" (1), "&Изтрий" (2) or "&Замени" (3).
inline void Press(QWidget& window, int command) {
    QAction* action = window.findChild<QAction*>(QString("mnuSet%1").arg(command));
    QVERIFY(action);
    action->trigger();
}

// Types the text into the value box named `box` in place of its text.
inline void Type(QWidget& window, const char* box, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(box);
    QVERIFY2(edit, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The entries of the case list.
inline QStringList Listed(QWidget& window) {
    auto* list = window.findChild<QComboBox*>("cmbCase");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    return names;
}

// A temporary folder that is also the folder of temporary files and of the
// model-check log while it lives.
struct RunFolder {
    QTemporaryDir folder;
    RunFolder() {
        Global::TempDir = folder.path().toStdString();
        ErrLog::SetLogFolder(Global::TempDir);
    }
    ~RunFolder() { ErrLog::SetLogFolder(""); }
};

// Saves the document as `name` in the folder, runs kif on it in the
// background (no desktop: no terminal window; the model check's questions
// answered OK) and reads the results in.
inline void SolveWithKif(ShellFixture& shell, const RunFolder& run, const char* name) {
    shell::frmDocument& document = shell.main->Document();
    shell.prompter.fileNames = {run.folder.filePath(name).toStdString()};
    document.Command("SAVEAS");
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    shell.prompter.answers = {platform::Prompter::Answer::Ok, platform::Prompter::Answer::Ok};
    document.Command("RUN");
    QTRY_VERIFY_WITH_TIMEOUT(shell.Messages().contains("Край на анализа (код 0)."), 60000);
    if (!display.isEmpty()) qputenv("DISPLAY", display);
    if (!wayland.isEmpty()) qputenv("WAYLAND_DISPLAY", wayland);
    document.Command("POST");
    QCOMPARE(document.Frame->Job(), 1);
}

} // namespace quarnel::testing
