// The project window alone (no main window) over a copy of a hand-made
// project, p.dvk in a folder of its own, for the window's QTest suites.
#pragma once

#include "files/SafeFile.h"
#include "model/Global.h"
#include "project/ProjectFixtures.h"
#include "project/windows/frmPirun.h"
#include "project/windows/PirunPages.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace quarnel::project::testing {

struct PirunFixture {
    QTemporaryDir folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    quarnel::testing::ScriptedPrompter prompter;
    std::unique_ptr<frmPirun> window = std::make_unique<frmPirun>(prompter);
    // The project's file; written and opened only for a golden project.
    std::string file = folder.filePath("p.dvk").toStdString();

    explicit PirunFixture(const std::string& golden = "") {
        if (golden.empty()) return;
        files::WriteWhole(file, Golden(golden));
        QVERIFY(window->Store().FileOpen(file));
        QVERIFY(window->Data().Saved && !window->Data().CasesChanged);
    }
    frmPirun& w() { return *window; }
    PirunPages& p() { return window->Pages(); }
    ProjectData& d() { return window->Data(); }
    // The saves the message list tells of.
    int Saves() const {
        int saves = 0;
        for (const std::string& line : sink.list)
            if (line.find("Запис на файл ") != std::string::npos) ++saves;
        return saves;
    }
    // True when a message holds the text.
    bool Said(const std::string& text) const {
        for (const std::string& line : sink.list)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The window shown and active, as the user has it.
    void Activate() {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

// The place of the tab with the key on the strip, -1 when it is not there.
inline int TabOf(const QTabBar& tabs, const char* key) {
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabData(i).toString() == QString::fromUtf8(key)) return i;
    return -1;
}

} // namespace quarnel::project::testing
