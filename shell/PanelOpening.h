#pragma once

namespace quarnel::shell {

// The opening rule of the project file panel, apart from its widgets. The
// panel is fixed open (the state at load), or narrowed to a strip that opens
// by itself on the tenth pointer move over it and narrows again once the
// timer has ticked ten times since.
class PanelOpening {
public:
    // The button between the two modes; either way the timer stops.
    void ClickHideFiles();
    // A pointer move over the list: counted only while narrowed.
    void MouseMove();
    // One tick of the timer.
    void Tick();
    // A narrowed panel closed at once (a click on an entry).
    void CloseNow();

    // The panel is fixed open; otherwise narrowed with automatic opening.
    bool FixedOpen() const { return fixedOpen_; }
    // The panel shows at its open width.
    bool Open() const { return open_; }
    bool TimerRunning() const { return timerRunning_; }
    // The caption of the mode button: ">" fixed open, "<" narrowed.
    const char* Caption() const { return fixedOpen_ ? ">" : "<"; }

private:
    bool fixedOpen_ = true;
    bool open_ = true;
    bool timerRunning_ = false;
    int moves_ = 0; // 0 to 9
    int ticks_ = 0;
};

} // namespace quarnel::shell
