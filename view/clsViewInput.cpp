// The input side of the view: pointer tracking with object snap, grid snap
// and orthogonal mode, the window's mouse and key events, typed coordinates
// and the blocking inputs.
#include "view/clsView.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "view/ViewCommandLine.h"
#include "view/ViewCoordinatesDisplay.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace quarnel::view {

namespace {

// The points computed with it are narrowed to float, so fifteen digits are ample.
constexpr double Pi = 3.14159265358979;
constexpr const char* CommandPrompt = "Команда:";
constexpr const char* InputRefused = "Стоп!Има активна команда.Натиснете ESC";
constexpr const char* CloseRefused = "Стоп! Има активна команда. Натиснете ESC.";

// Packs buttons into bits: left 1, right 2, middle 4. A move with left and right held gives 3,
// while a press carries a single button. Other buttons, such as the side ones, give 0, which
// mousePressEvent takes as nothing to do.
int ButtonCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Packs the modifiers the same way: Shift 1, Ctrl 2, Alt 4, so Ctrl with Alt gives 6.
// HandleMouseDown tests bit 2 for Ctrl.
int ShiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The two-point inputs come in pairs of types, 2 and 3, 4 and 5, 6 and 7. The even one waits for
// the first point, and adding one gives the type that waits for the second.
bool IsFirstPoint(int type) {
    return type == 2 || type == 4 || type == 6;
}

} // namespace

// Holds a blocking input's claim on the view and gives back, on every way
// out (a pick, ESC, an error, the view going away), what the input changed:
// the input type and CancelMode when the input did not end normally, the
// line mode, the command line's coordinate entry and prompt, and the
// refusal of closing the window.
class clsView::InputSession {
public:
    // Starts an input of the type; a point input switches the command line
    // to coordinate entry.
    InputSession(clsView& view, int type, bool pointInput)
        : view_(&view), window_(view.window()), pointInput_(pointInput) {
        // From here RefuseSecondInput turns further inputs away until the destructor clears the
        // flag.
        view.inputWaiting_ = true;
        window_->installEventFilter(&view);
        view.type_ = type;
        // 0 means the input is still running, 1 that it ended normally and -1 that it was
        // cancelled. WaitUntil conditions and EndPointInput read this, so it must be reset before
        // the wait begins.
        view.cancelMode_ = 0;
        if (pointInput) view.SetNumericInput(true);
        view.update();
    }
    // A copy would undo the same input twice.
    InputSession(const InputSession&) = delete;
    InputSession& operator=(const InputSession&) = delete;
    ~InputSession() {
        // The view may have been deleted inside the nested event loop. Its members are gone then,
        // so there is nothing to give back.
        if (!view_) return;
        clsView& v = *view_;
        if (window_) window_->removeEventFilter(&v);
        // An open type, or a CancelMode still at 0, means the input was left early, for instance
        // by an error. It is then marked as cancelled. A finished input has type 0 and CancelMode
        // 1 and keeps both.
        if (v.type_ != 0 || v.cancelMode_ == 0) {
            v.type_ = 0;
            v.cancelMode_ = -1;
        }
        v.lineMode_ = false;
        v.overlay_.clear();
        v.inputWaiting_ = false;
        if (pointInput_) v.SetNumericInput(false);
        // GetSelection put its own command here, so the idle prompt has to be stored as well as
        // shown.
        v.currentPrompt_ = CommandPrompt;
        v.ShowPrompt(CommandPrompt);
        v.update();
    }

    bool Alive() const { return !view_.isNull(); }

private:
    // Both pointers turn null by themselves when the widget is deleted, which is what Alive and
    // the destructor rely on.
    QPointer<clsView> view_;
    QPointer<QWidget> window_;
    bool pointInput_;
};

// Runs the window's events until `ended` holds. Every event that can end an
// input wakes the loop (WakeInput); a loop that ends without being woken was
// ended by the application's exit, which ends the input too.
template <class Ended> bool clsView::WaitUntil(const InputSession& session, Ended&& ended) {
    // The condition is tested again after each wake, because an event may change the state without
    // ending the input, such as the first corner of a selection window.
    while (session.Alive() && !ended()) {
        QEventLoop loop;
        // WakeInput reaches the running loop through this pointer. The loop lives on this stack
        // frame, so the pointer is cleared as soon as exec returns.
        waitLoop_ = &loop;
        woken_ = false;
        loop.exec();
        // This test must come before the members are touched: if the view died in the loop,
        // waitLoop_ and woken_ died with it.
        if (!session.Alive()) return false;
        waitLoop_ = nullptr;
        if (!woken_) return false;
    }
    return session.Alive();
}

// Sets the flag before quitting, so that WaitUntil can tell a wake from the application's exit.
// Without a waiting loop only the flag changes, and WaitUntil resets it before its next loop.
void clsView::WakeInput() {
    woken_ = true;
    if (waitLoop_) waitLoop_->quit();
}

// ---- Blocking inputs -------------------------------------------------------

bool clsView::RefuseSecondInput() {
    // Returns true when the new input must not start. CancelMode 0 counts as a running input too,
    // even if no session holds the view.
    if (!inputWaiting_ && cancelMode_ != 0) return false;
    Global::Message(InputRefused);
    return true;
}

// Turns a point input whose type has come to 0 into a normal end, but only if nothing else ended
// it. Enter, Space, the right button and ESC also set the type to 0, but they set CancelMode to 1
// or -1 as well, so the point input then reports false.
bool clsView::EndPointInput() {
    if (cancelMode_ != 0) return false;
    cancelMode_ = 1;
    return true;
}

bool clsView::RefuseWhileInput() {
    if (!inputWaiting_) return false;
    Global::Message(CloseRefused);
    return true;
}

// Waits on CancelMode instead of the type, since the type moves between 0 and 9 while objects are
// picked and windows are drawn. Enter, Space, a right click or a pick with SelectPoint set gives 1
// and so true; ESC gives -1 and so false.
bool clsView::GetSelection(const std::string& command) {
    return Guard(
        [&] {
            if (RefuseSecondInput()) return false;
            InputSession session(*this, 0, false);
            // Kept so that the prompt can return after a window selection has asked for its second
            // point.
            currentPrompt_ = command;
            ShowPrompt(command);
            if (!WaitUntil(session, [this] { return cancelMode_ != 0; })) return false;
            return cancelMode_ == 1;
        },
        ErrorBoundary());
}

// Type 1 takes a single point: TakePoint stores it in last_ and sets the type to 0. x and y are
// written before EndPointInput decides, so they hold a picked point only when the result is true.
bool clsView::GetPoint(float& x, float& y, const std::string& command) {
    return Guard(
        [&] {
            if (RefuseSecondInput()) return false;
            InputSession session(*this, 1, true);
            ShowPrompt(command);
            if (!WaitUntil(session, [this] { return type_ == 0; })) return false;
            x = last_.x;
            y = last_.y;
            return EndPointInput();
        },
        ErrorBoundary());
}

bool clsView::GetLine(float& x1, float& y1, float& x2, float& y2, const std::string& command,
                      int shape) {
    return Guard(
        [&] {
            if (RefuseSecondInput()) return false;
            // Checked before the session starts, so a wrong shape leaves the view's state alone.
            if (shape < 0 || shape > 2) RaiseError(ErrorNumber::InvalidCall);
            // Shapes 0, 1 and 2 give the first-point types 2, 4 and 6; their second points use 3,
            // 5 and 7.
            const int first = 2 * shape + 2;
            firstTaken_ = false;
            InputSession session(*this, first, true);
            ShowPrompt(command + " първа точка:");
            lineMode_ = false;
            if (!WaitUntil(session, [&] { return type_ != first; })) return false;
            // A cancel during the first wait sets the type to 0, skips this block and leaves
            // firstTaken_ false, so the method returns false below.
            if (type_ == first + 1 && cancelMode_ == 0) {
                lineMode_ = true;
                Redraw();
                ShowPrompt(command + " втора точка:");
                if (!WaitUntil(session, [this] { return type_ == 0; })) return false;
            }
            // Both points may have come before the loop looked: the first is
            // kept when it is taken.
            if (!firstTaken_) return false;
            x1 = firstPoint_.x;
            y1 = firstPoint_.y;
            x2 = last_.x;
            y2 = last_.y;
            lineMode_ = false;
            return type_ == 0 && EndPointInput();
        },
        ErrorBoundary());
}

// Continues from a known point, so it starts directly at the second-point type, 3, 5 or 7, or at
// 11 for a stretch, where the shape is not used. On return x and y hold the new point.
bool clsView::GetLine2(float& x, float& y, bool stretch, const std::string& command, int shape) {
    return Guard(
        [&] {
            if (RefuseSecondInput()) return false;
            if (!stretch && (shape < 0 || shape > 2)) RaiseError(ErrorNumber::InvalidCall);
            InputSession session(*this, stretch ? 11 : 2 * shape + 3, true);
            // The given point becomes the base for relative coordinates, the orthogonal mode and
            // the displayed distances.
            last_ = {x, y};
            ShowPrompt(command + " следваща точка:");
            lineMode_ = true;
            // Replays the last tracked position under the new type, so tracking and the rubber
            // band are up to date before the mouse really moves. It must follow the setting of
            // last_.
            MouseMove(-1, 0, bandEnd_.x, bandEnd_.y);
            if (!WaitUntil(session, [this] { return type_ == 0; })) return false;
            x = last_.x;
            y = last_.y;
            lineMode_ = false;
            return EndPointInput();
        },
        ErrorBoundary());
}

// With an input or a selection window open, this ends it as cancelled; otherwise it passes the
// cancel on through the event. Either way a running pan is dropped, so the later button release no
// longer moves the picture.
void clsView::Cancel() {
    Guard(
        [&] {
            if (type_ != 0 || cancelMode_ == 0) {
                // A window selection begun by a click gives its prompt back.
                if (type_ == 9) ShowPrompt(currentPrompt_);
                type_ = 0;
                cancelMode_ = -1;
            } else {
                events_.Cancel.Raise();
                Redraw();
            }
            panMode_ = false;
            update();
            WakeInput();
            Global::Message("*Отказ*");
        },
        ErrorBoundary());
}

// Ends whatever is open with CancelMode 1. For GetSelection that is success; for a point input it
// means no point was given.
void clsView::EndByKey() {
    type_ = 0;
    cancelMode_ = 1;
    update();
    WakeInput();
}

// Lets a caller finish a waiting input as Enter would. The result tells whether there was one;
// without one nothing is changed.
bool clsView::EndInput() {
    if (!inputWaiting_) return false;
    EndByKey();
    return true;
}

bool clsView::CancelInput() {
    if (!inputWaiting_) return false;
    Cancel();
    return true;
}

bool clsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && inputWaiting_ && watched == window()) {
        // Ignoring the event tells Qt that the close was refused, and returning true keeps the
        // window from handling it itself.
        event->ignore();
        RefuseWhileInput();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void clsView::ShowPrompt(const std::string& text) {
    if (commandLine_) commandLine_->Prompt(text);
}

void clsView::SetNumericInput(bool on) {
    if (commandLine_) commandLine_->NumericInput(on);
}

// ---- Typed coordinates -----------------------------------------------------

void clsView::MouseDown(float x, float y, long mode) {
    // The mode says how x and y are read: 1000 absolute, 1001 relative to the last point, 1002 an
    // angle in degrees and a distance, 1003 a distance y towards the pointer.
    Guard(
        [&] {
            WorldPoint p;
            switch (mode) {
            case 1000:
                p = {x, y};
                break;
            case 1001:
                p = {last_.x + x, last_.y + y};
                break;
            case 1002: {
                // With the last point at (10, 5), an angle of 90 and a distance of 3 the result is
                // (10, 8).
                const double a = x * Pi / 180;
                p = {static_cast<float>(last_.x + y * std::cos(a)),
                     static_cast<float>(last_.y + y * std::sin(a))};
                break;
            }
            case 1003: {
                // Here x is not used. The direction comes from the last point to the tracked one,
                // turned by Orthogonal first when that mode is on.
                const WorldPoint towards = OrthoOn ? Orthogonal(last_, tracked_) : tracked_;
                const double a = Functions::Angle(last_.x, last_.y, towards.x, towards.y);
                p = {static_cast<float>(last_.x + y * std::cos(a)),
                     static_cast<float>(last_.y + y * std::sin(a))};
                break;
            }
            default:
                RaiseError(ErrorNumber::InvalidCall);
            }
            if (type_ >= 2 && type_ <= 7) {
                // A typed point of a line, rectangle or circle is taken as
                // typed, without snaps.
                TakePoint(p);
                // TakePoint does not redraw, unlike the click path below.
                Redraw();
            } else {
                // Other types go through the same path as a left click without modifiers, so a
                // point typed while nothing is asked for can select an object.
                HandleMouseDown(1, 0, p.x, p.y);
            }
            WakeInput();
        },
        ErrorBoundary());
}

// ---- Pointer tracking and object snap --------------------------------------

bool clsView::OsnapMode(int index) const {
    // Modes are numbered from 1 to 8; an index outside that reads as off, and SetOsnapMode ignores
    // it.
    return index >= 1 && index <= 8 && osnapModes_[index];
}

void clsView::SetOsnapMode(int index, bool on) {
    if (index >= 1 && index <= 8) osnapModes_[index] = on;
}

// Tests a candidate against the pointer by the larger of its two axis distances, a square reach
// instead of a round one. A hit shrinks osDist, so later candidates must be at least as near. With
// the pointer at (10, 10) and a reach of 3, (12, 11) is accepted and leaves 2; a point 2.5 away is
// then refused.
bool clsView::Osnap(float x, float y, float& osDist) {
    const float dx = std::abs(x - pointer_.x);
    const float dy = std::abs(y - pointer_.y);
    if (dx > osDist || dy > osDist) return false;
    osDist = std::max(dx, dy);
    return true;
}

// The hit flag stops TrackPointer from replacing this point by the raw or grid position. A later
// call overwrites an earlier one.
void clsView::Snapped(float x, float y, const std::string& text) {
    tracked_ = {x, y};
    snapHit_ = true;
    snapText_ = text;
}

bool clsView::NearTo(float a, float b, bool vertical, float& osDist) {
    return Guard(
        [&] {
            // A crossing out of reach leaves intersection_ as it is; only an accepted one clears
            // it.
            const std::optional<WorldPoint> crossing = intersection_.Intersect(a, b, vertical);
            if (!crossing || !Osnap(crossing->x, crossing->y, osDist)) return false;
            intersection_.Clear();
            Snapped(crossing->x, crossing->y, "Пресичане");
            return true;
        },
        ErrorBoundary());
}

void clsView::snap(float& x, float& y) const {
    x = static_cast<float>(SnapToStep(x, SnapStepX));
    y = static_cast<float>(SnapToStep(y, SnapStepY));
}

void clsView::QueryOsnap() {
    // Reset even when object snap is off, so no hit or crossing survives from an earlier position.
    snapHit_ = false;
    intersection_.Clear();
    if (!OSnapOn) return;
    // The reach is 6 pixels turned into drawing units: 3 units at a zoom factor of 2, 12 at 0.5.
    float osDist = 6 / ZoomFactor();
    if (type_ == 9) return;
    // The modes that do not apply to the current type are masked in a copy, so the user's settings
    // stay.
    OsnapModes mode = osnapModes_;
    mode[0] = false;
    if (type_ == 0) mode[3] = mode[4] = mode[5] = false;
    if (type_ == 1 || type_ == 2) mode[5] = false;
    // TrackPointer reads the hit flag right after this returns, so handlers must report their snap
    // while the event is being raised.
    events_.Osnap.Raise(pointer_.x, pointer_.y, mode, osDist);
}

void clsView::TrackPointer(bool force) {
    QueryOsnap();
    // Object snap wins over the other two. Without a hit the grid is applied first, to the pointer
    // itself, and then the orthogonal mode to the result, for types 3 and 11.
    if (!snapHit_) {
        snapText_.clear();
        if (type_ != 0 && type_ != 9 && SnapOn) snap(pointer_.x, pointer_.y);
        tracked_ = pointer_;
        if (OrthoOn && (type_ == 3 || type_ == 11)) tracked_ = Orthogonal(last_, tracked_);
    }
    if (pointer_.y != cross_.y || (force && pointer_.x != cross_.x)) cross_ = pointer_;
}

// ---- The window's events ---------------------------------------------------

void clsView::TakePoint(WorldPoint p) {
    // Takes one point of the current input. A first point moves the type on, 2 to 3 for example;
    // any other type goes to 0, which ends the wait. The first point needs its own copy because
    // the second overwrites last_.
    last_ = p;
    if (IsFirstPoint(type_)) {
        ++type_;
        firstPoint_ = p;
        firstTaken_ = true;
    } else {
        type_ = 0;
    }
}

void clsView::HandleMouseDown(int button, int shift, float x, float y) {
    const WorldPoint click{x, y};
    // MouseMove and HandleMouseUp measure the pan from here.
    panStart_ = click;
    // Panning returns before tracking and picking, so it can be used in the middle of an input
    // without changing the last point.
    if (button == 4) {
        panMode_ = true;
        panOffset_ = {};
        update();
        return;
    }
    pointer_ = click;
    TrackPointer(false);
    // The branches below go by the type at the moment of the press, since event handlers and this
    // method itself change type_ on the way.
    const int startType = type_;
    bool taken = false;
    if (startType == 0) {
        if (button == 1 && IsOverSelected != 0)
            events_.MouseDownReady.Raise(taken, tracked_.x, tracked_.y);
        // The select event is skipped when the ready event has taken the click. It gets the raw
        // click position, not the snapped one.
        bool picked = false;
        if (!taken) events_.MouseDownSelect.Raise(picked, button, shift, x, y);
        taken = taken || picked;
        if (taken) {
            // Ends a waiting single-object selection; without SelectPoint the selection goes on.
            if (SelectPoint) cancelMode_ = 1;
        } else if (button == 1) {
            if (SelectPoint) {
                Global::Message("В тази точка няма обект или е заключен.");
            } else {
                ShowPrompt("Втора точка:");
                // A left click that hit nothing becomes the first corner of a selection window.
                // The corner is stored in last_ at the end of this method.
                type_ = 9;
            }
        }
    } else if (button == 1) {
        if (startType == 9) {
            // last_ still holds the first corner here, so it must not be updated earlier.
            events_.MouseDownWindow.Raise(1, shift, last_.x, last_.y, x, y);
            ShowPrompt(currentPrompt_);
            type_ = 0;
        } else {
            TakePoint(tracked_);
        }
    }
    // The right button closes an open type, or a waiting selection of type 0, with CancelMode 1,
    // as Enter does. With Ctrl and nothing waiting, outside 3D, it sends a space to the command
    // line.
    if (button == 2 && !taken) {
        if (startType != 0) {
            if (startType == 9) ShowPrompt(currentPrompt_);
            type_ = 0;
            cancelMode_ = 1;
        } else if (cancelMode_ == 0) {
            cancelMode_ = 1;
        } else if ((shift & 2) && !Mode3D && commandLine_) {
            commandLine_->StartInput(" ");
        }
    }
    last_ = tracked_;
    bandEnd_ = tracked_;
    Redraw();
}

void clsView::MouseMove(int button, int, float x, float y) {
    Guard(
        [&] {
            pointer_ = {x, y};
            IsOverSelected = 0;
            if (panMode_) {
                const float zoom = ZoomFactor();
                // The margins limit the shift in pixels. With a zoom factor of 2 and a margin of
                // 4, a drag of 3 units would be 6 pixels and is held at 4.
                const long mx = Nearest(transform_.MarginX());
                const long my = Nearest(transform_.MarginY());
                const long dx = std::clamp(Nearest((x - panStart_.x) * zoom), -mx, mx);
                // The difference is reversed because screen y grows downwards.
                const long dy = std::clamp(Nearest((panStart_.y - y) * zoom), -my, my);
                // While dragging only this offset changes; the view itself is panned on release.
                panOffset_ = QPoint(static_cast<int>(dx), static_cast<int>(dy));
                cross_ = pointer_;
            } else {
                TrackPointer(true);
                if (!Mode3D && coordinates_) {
                    // The distances from the last point are shown for second points and the
                    // selection window, otherwise zero.
                    const bool band = type_ == 3 || type_ == 5 || type_ == 7 || type_ == 9;
                    coordinates_->Coordinates(tracked_.x, tracked_.y,
                                              band ? tracked_.x - last_.x : 0,
                                              band ? tracked_.y - last_.y : 0, snapText_);
                }
                if (type_ == 11) events_.MouseMoveReady.Raise(button, tracked_.x, tracked_.y);
            }
            bandEnd_ = tracked_;
            update();
        },
        ErrorBoundary());
}

// Completes a pan with the margins converted to drawing units, the same limit that MouseMove
// applied in pixels. After Cancel has cleared panMode_ the release does nothing.
void clsView::HandleMouseUp(float x, float y) {
    if (!panMode_) return;
    const float zoom = ZoomFactor();
    const float mx = transform_.MarginX() / zoom;
    const float my = transform_.MarginY() / zoom;
    pan(std::clamp(x - panStart_.x, -mx, mx), std::clamp(y - panStart_.y, -my, my));
    panMode_ = false;
    Change();
    Regen();
}

void clsView::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonCode(event->button());
    if (button == 0) return;
    const QPointF p = event->position();
    Guard(
        [&] {
            HandleMouseDown(button, ShiftCode(event->modifiers()),
                            static_cast<float>(transform_.WorldX(p.x())),
                            static_cast<float>(transform_.WorldY(p.y())));
            // Comes after the state has changed, so the waiting input sees the result of the
            // click.
            WakeInput();
        },
        ErrorBoundary());
}

void clsView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Passes all the buttons held during the move, while a press passes the one that caused it.
    MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()),
              static_cast<float>(transform_.WorldX(p.x())),
              static_cast<float>(transform_.WorldY(p.y())));
}

void clsView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    Guard(
        [&] {
            HandleMouseUp(static_cast<float>(transform_.WorldX(p.x())),
                          static_cast<float>(transform_.WorldY(p.y())));
        },
        ErrorBoundary());
}

void clsView::keyPressEvent(QKeyEvent* event) {
    Guard(
        [&] {
            switch (event->key()) {
            case Qt::Key_Escape:
                // In 3D mode ESC does not cancel here.
                if (!Mode3D) Cancel();
                break;
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EndByKey();
                break;
            case Qt::Key_Shift:
                shiftMode_ = true;
                break;
            default:
                break;
            }
            // Typing in the view types into the command line.
            const QString text = event->text();
            if (!text.isEmpty() && commandLine_) {
                const char16_t c = text.front().unicode();
                // Lets through characters above code 42, such as digits, letters, plus, comma and
                // minus, and also Enter (13) and space (32). ESC, Tab, Backspace and the signs up
                // to the asterisk stay out. Enter and Space have already ended the input above by
                // then.
                if (c > 42 || c == 13 || c == 32) commandLine_->StartInput(text.toStdString());
            }
        },
        ErrorBoundary());
}

void clsView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift) shiftMode_ = false;
}

} // namespace quarnel::view
