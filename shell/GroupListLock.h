#pragma once

#include "shell/frmMain.h"

namespace quarnel::shell {

// Locks the 3-D panel's group list (frmMain::SelectLock) for as long as it
// lives, so that checking its entries in bulk does not redraw each time.
class GroupListLock {
public:
    explicit GroupListLock(frmMain& main) : main_(main) { main_.SelectLock = true; }
    ~GroupListLock() { main_.SelectLock = false; }
    GroupListLock(const GroupListLock&) = delete;
    GroupListLock& operator=(const GroupListLock&) = delete;

private:
    frmMain& main_;
};

} // namespace quarnel::shell
