/*
 * Drives a RunWait from a repeating timer, one turn a tick, until a turn says the wait is over or
 * fails. ForProject makes such a wait with a test that ties it to the project now open in the
 * window.
 */
#include "project/windows/TimerWait.h"

#include "model/ErrorMessageText.h"
#include "project/windows/frmPirun.h"

#include <QPointer>

namespace quarnel::project {

TimerWait::TimerWait(std::unique_ptr<RunWait> wait, QObject* parent)
    : QObject(parent), wait_(std::move(wait)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
        const bool waiting = Guard([&] { return wait_->Turn(); }, Boundary::InClass("TimerWait"));
        if (!waiting) {
            // A turn that failed ends the wait too, with its error reported.
            wait_->GiveUp();
            timer_.stop();
        }
    });
    // A wait that is already over when it is handed in never starts the timer.
    if (wait_->Waiting()) timer_.start(kTickMs);
}

std::unique_ptr<TimerWait> TimerWait::ForProject(frmPirun& window, std::string run,
                                                 const StagedJob& job, files::RunFiles files,
                                                 std::vector<RunWait::Step> steps,
                                                 std::int64_t limit) {
    // The guarded pointer turns null when the window is destroyed, so the test can still be asked
    // after that.
    const QPointer<frmPirun> open(&window);
    const std::string project = window.Data().FileName;
    auto wait = std::make_unique<RunWait>(
        std::move(run), job, std::move(files), std::move(steps), [open, project] {
            return open && frmPirun::Current() == open.data() && open->Data().FileName == project;
        });
    wait->Limit = limit;
    return std::make_unique<TimerWait>(std::move(wait));
}

} // namespace quarnel::project
