// Recording stand-ins for what the view talks to, and a view set up on a
// known transform: an 800 x 600 window showing x -1 .. 7, y -1 .. 5 at 100
// pixels per unit, so that a world point has a whole window pixel.
#pragma once

#include "model/Global.h"
#include "model/MessageSink.h"
#include "view/clsView.h"
#include "view/ViewCommandLine.h"
#include "view/ViewCoordinatesDisplay.h"

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace quarnel::view::test {

class RecordingCommandLine : public ViewCommandLine {
public:
    void Prompt(const std::string& text) override { prompt = text; }
    void NumericInput(bool on) override { numeric = on; }
    void StartInput(const std::string& character) override { typed.push_back(character); }

    std::string prompt;
    bool numeric = false;
    std::vector<std::string> typed;
};

class RecordingMessages : public MessageSink {
public:
    void InsertLine(const std::string& line) override { lines.push_back(line); }
    void ClearList() override {}
    void RevealList() override {}
    void ErrorBox(const std::string& text) override { boxes.push_back(text); }
    void PlainBox(const std::string& text) override { boxes.push_back(text); }

    // True when some message line ends with the text.
    bool Has(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.size() >= text.size() &&
                line.compare(line.size() - text.size(), text.size(), text) == 0)
                return true;
        return false;
    }

    std::vector<std::string> lines;
    std::vector<std::string> boxes;
};

// A shown view on the known transform, with recording command line and
// message sink.
struct ViewFixture {
    ViewFixture() : sink(messages) {
        view = std::make_unique<clsView>();
        view->resize(800, 600);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get())) qWarning("view window not exposed");
        view->SetCommandLine(&commandLine);
        view->ZoomWindow(-1, -1, 7, 5, true);
    }

    // Window pixel of a world point.
    QPoint At(float x, float y) const { return view->WindowPixel(x, y); }
    void Click(float x, float y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.get(), button, modifiers, At(x, y));
    }
    // Sent straight to the view: the window system drops a move to where the
    // pointer already is.
    void Move(float x, float y, Qt::MouseButtons buttons = {}) {
        const QPointF p = At(x, y);
        QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, buttons, {});
        QApplication::sendEvent(view.get(), &move);
    }
    void Key(Qt::Key key) { QTest::keyClick(view.get(), key); }
    // Runs `action` from the event loop once a blocking input has started.
    template <class Action> void Soon(Action action) { QTimer::singleShot(0, view.get(), action); }
    // The same, once the input has seen what Soon did.
    template <class Action> void Later(Action action) {
        QTimer::singleShot(20, view.get(), action);
    }

    RecordingMessages messages;
    Global::ScopedMessageSink sink;
    RecordingCommandLine commandLine;
    std::unique_ptr<clsView> view;
};

} // namespace quarnel::view::test
