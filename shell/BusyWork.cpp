#include "shell/BusyWork.h"

#include "model/Global.h"
#include "shell/frmDocument.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace quarnel::shell {

namespace {

int depth = 0;
bool pumping = false;

// The events of the pump run here, never inside another pump: a message
// written by a routine the pump serves must not pump again.
void PumpEvents() {
    if (pumping) return;
    pumping = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    pumping = false;
}

bool UserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

// Holds back the user's input that could start a command or change the model
// under the work (the main window refuses to close meanwhile on its own). A
// box the work shows (a question, an error) has the ordinary pointer while it
// is open.
class BusyWork::InputGate final : public QObject {
public:
    InputGate() { qApp->installEventFilter(this); }
    ~InputGate() override {
        qApp->removeEventFilter(this);
        for (std::size_t k = 0; k < boxes_.size(); ++k)
            QApplication::restoreOverrideCursor();
    }
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (const auto* box = ModalWindow(watched); box && !Holds(box)) {
                boxes_.emplace_back(box);
                QApplication::setOverrideCursor(Qt::ArrowCursor);
            }
            return false;
        case QEvent::Hide:
            if (const auto* box = ModalWindow(watched); box && Holds(box)) {
                std::erase(boxes_, box);
                QApplication::restoreOverrideCursor();
            }
            return false;
        default:
            return UserInput(*event) && !StillServed(watched);
        }
    }

private:
    // What the user may still reach: the menu bar and its menus, and a box
    // the work itself shows (an error, a question) with everything inside it;
    // not a dialog that was open before, whose buttons began the work. The
    // window system's input reaches a window before its widgets: it passes
    // there and is judged at the widget it goes on to. A shortcut goes to
    // its action, which is held back.
    bool StillServed(const QObject* watched) const {
        if (qobject_cast<const QWindow*>(watched) != nullptr) return true;
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr) return false;
        if (qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget))
            return true;
        return std::any_of(boxes_.begin(), boxes_.end(), [widget](const QWidget* box) {
            return widget == box || box->isAncestorOf(widget);
        });
    }
    static const QWidget* ModalWindow(const QObject* watched) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget != nullptr && widget->isWindow() && widget->isModal() ? widget : nullptr;
    }
    bool Holds(const QWidget* box) const {
        return std::find(boxes_.begin(), boxes_.end(), box) != boxes_.end();
    }

    std::vector<const QWidget*> boxes_;
};

BusyWork::BusyWork(frmDocument& document) : document_(document) {
    outermost_ = depth++ == 0;
    if (!outermost_) return;
    froze_ = !document.CommandsFrozen();
    if (froze_) document.CommandRunning(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gate_ = std::make_unique<InputGate>();
    previousKeepAlive_ = Global::SetKeepAlive(PumpEvents);
    // The frozen menus and the pointer show before the first step.
    PumpEvents();
}

BusyWork::~BusyWork() {
    --depth;
    if (!outermost_) return;
    // The last messages show at once, and what the command draws next (the
    // new model, often) does not add to the work since the last hand-over.
    PumpEvents();
    Global::SetKeepAlive(std::move(previousKeepAlive_));
    gate_.reset();
    QApplication::restoreOverrideCursor();
    if (froze_) document_.CommandRunning(false);
}

bool BusyWork::Running() {
    return depth > 0;
}

} // namespace quarnel::shell
