#pragma once

#include "drawing/windows/LayerView.h"
#include "shell/CommandProtocol.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "shell/ShellServices.h"
#include "mesher/windows/clsMesherView.h"
#include "model/Global.h"
#include "support/ScriptedPrompter.h"
#include "view/clsView.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnel::testing {

// A main window over a scripted prompter, with the program's drawing layers;
// the message list of its command window receives every message meanwhile.
// Its documents have the program's construction layer, unless the services
// bring another.
struct ShellFixture {
    ScriptedPrompter prompter;
    std::unique_ptr<shell::frmMain> main;

    explicit ShellFixture(shell::ShellServices services = {}) {
        services.prompter = &prompter;
        if (!services.newConstructionLayer)
            services.newConstructionLayer = [this] {
                return std::make_unique<mesher::clsMesherView>(prompter);
            };
        drawing::InstallDrawingLayers(services);
        main = std::make_unique<shell::frmMain>(std::move(services));
    }

    // The lines that reached a command handler or a fixed route's tool, as
    // word(argument) and route(line), once RecordAllCommands has run.
    std::vector<std::string> calls;

    // Gives every command word and every fixed route a handler that records
    // its call, so that the whole command table is available: the menus and
    // toolbars then follow their stage and lock rules alone.
    void RecordAllCommands() {
        shell::frmDocument& document = main->Document();
        for (const shell::CommandSpec& command : shell::Commands()) {
            const std::string word(command.word);
            document.RegisterCommand(word, [this, word](const std::string& argument) {
                calls.push_back(word + "(" + argument + ")");
            });
        }
        for (const auto route : {shell::FixedRoute::Transform, shell::FixedRoute::DrawObject,
                                 shell::FixedRoute::DrawStructure})
            document.RegisterRoute(
                route, [this](const std::string& line) { calls.push_back("route(" + line + ")"); });
    }

    // The message list empties itself at every thousandth message of the
    // program-wide count: empty messages up to that emptying, so that the
    // list keeps what the test reports from here on, however many messages
    // the tests before it gave.
    void RoomInTheMessageList() {
        while (Global::MessageCount() % 1000 != 0)
            Global::Message("");
    }

    // Types the text into the command line, key by key (a Cyrillic letter
    // as a key that carries its text), and presses Enter.
    void Type(const QString& text) {
        QLineEdit* line = main->Output().CommandLine()->lineEdit();
        line->clear();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(line, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(line, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(line, &release);
        }
        QTest::keyClick(line, Qt::Key_Return);
    }

    // Runs the steps one after another while the line typed first waits in
    // an input of the view; ESC ends the input should a step not do so.
    void TypeWhileWaiting(const QString& first, std::vector<std::function<void()>> steps) {
        steps_ = std::move(steps);
        view::clsView& view = main->Document().View();
        QTimer::singleShot(0, &view, [this] { RunNextStep(); });
        QTimer::singleShot(5000, &view, [&view] { view.Cancel(); });
        Type(first);
    }

    // A new grillage document whose construction layer holds one plate,
    // 0.2 m thick, from the origin `width` along X and `depth` along Y.
    void NewDocumentWithPlate(float width, float depth) {
        shell::frmDocument& document = main->Document();
        document.NewDocument(2);
        shell::ConstructionLayer& layer = *document.Mesher;
        const std::int32_t plate = layer.AddPlate(0, 0, 0.2f);
        layer.AddPointToElement(plate, width, 0, 0);
        layer.AddPointToElement(plate, width, depth, 0);
        layer.AddPointToElement(plate, 0, depth, 0);
        layer.CloseElement(plate);
    }

    // The messages reported so far, oldest first, without their numbers.
    QStringList Messages() const {
        QStringList texts;
        const QStringList lines = main->Output().MessageLines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            texts << line->section(" - ", 1);
        return texts;
    }

private:
    void RunNextStep() {
        if (steps_.empty()) return;
        const std::function<void()> step = steps_.front();
        steps_.erase(steps_.begin());
        step();
        QTimer::singleShot(0, &main->Document().View(), [this] { RunNextStep(); });
    }

    std::vector<std::function<void()>> steps_;
};

} // namespace quarnel::testing
