#pragma once

// The turns of a run's wait (RunWait) from the program's event loop: one
// every tick of 10 ms, the window in use meanwhile. The timer stops when the
// wait has ended; a wait destroyed while it waits (its project's window has
// gone) is given up with its message.

#include "project/RunWait.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace quarnel::project {

class frmPirun;

class TimerWait final : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 10;

    explicit TimerWait(std::unique_ptr<RunWait> wait, QObject* parent = nullptr);

    // The wait of a run for the project open in the window now: it ends,
    // as for a project that is gone, once the window is no longer the open
    // project window or holds another project. `limit` is the most turns.
    static std::unique_ptr<TimerWait> ForProject(frmPirun& window, std::string run,
                                                 const StagedJob& job, files::RunFiles files,
                                                 std::vector<RunWait::Step> steps,
                                                 std::int64_t limit = RunWait::kTurnLimit);

    RunWait& Wait() const { return *wait_; }
    bool Waiting() const { return wait_->Waiting(); }

private:
    std::unique_ptr<RunWait> wait_;
    QTimer timer_;
};

} // namespace quarnel::project
