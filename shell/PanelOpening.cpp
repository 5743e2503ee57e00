#include "shell/PanelOpening.h"

namespace quarnel::shell {

namespace {

constexpr int MovesToOpen = 10;
constexpr int TicksOpen = 10;
// More ticks than the panel stays open.
constexpr int TicksToClose = 20;

} // namespace

void PanelOpening::ClickHideFiles() {
    fixedOpen_ = !fixedOpen_;
    open_ = fixedOpen_;
    timerRunning_ = false;
}

void PanelOpening::MouseMove() {
    if (fixedOpen_) return;
    if (++moves_ < MovesToOpen) return;
    open_ = true;
    ticks_ = 0;
    timerRunning_ = true;
    moves_ = 0;
}

void PanelOpening::Tick() {
    ++ticks_;
    if (ticks_ >= TicksOpen && !fixedOpen_) {
        open_ = false;
        timerRunning_ = false;
        ticks_ = 0;
    }
}

void PanelOpening::CloseNow() {
    ticks_ = TicksToClose;
    Tick();
}

} // namespace quarnel::shell
