#pragma once

#include <functional>
#include <memory>

namespace quarnel::shell {

class frmDocument;

// The long work of one command of the document window (a mesh, a save, a
// design run, a report), for the lifetime of the object:
// - the busy pointer shows over every window of the program;
// - the commands are frozen as while an interactive command runs, and no
//   second command starts: the command line, the toolbars and the menu items
//   refuse, and the user's clicks and keys reach only the menu bar and its
//   menus (which open and close as always) and the boxes the work itself
//   shows; the main window does not close meanwhile;
// - whenever the work calls Global::KeepAlive between its steps (and after
//   every message it writes) and about 40 ms have passed, the events are
//   pumped: the windows repaint, the message list shows the messages as they
//   are written and the menu bar is served; and once more as the work ends.
// Everything stays on the one user-interface thread. A work begun inside
// another is part of it.
class BusyWork {
public:
    explicit BusyWork(frmDocument& document);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // Whether a long work runs: no command may start meanwhile.
    static bool Running();

private:
    class InputGate;
    frmDocument& document_;
    bool outermost_ = false;
    bool froze_ = false; // the menus and toolbars were set here
    std::unique_ptr<InputGate> gate_;
    std::function<void()> previousKeepAlive_;
};

} // namespace quarnel::shell
