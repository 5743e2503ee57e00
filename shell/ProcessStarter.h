#pragma once

#include "files/AnalysisJob.h"

#include <QObject>

namespace quarnel::shell {

// Starts the program line of job.bat with QProcess, as a program and its
// argument list, never through a shell string, and learns how the run ended
// from the status file that job.bat writes when the solver has ended. A line
// for a terminal window runs detached (the user watches the solver there and
// closes the window); the status file is looked for every few tenths of a
// second. Any other runs in the background with its input closed; each line
// of its output goes to the message list, and its end is taken when the
// process ends.
class ProcessStarter final : public QObject, public files::ProgramStarter {
    Q_OBJECT

public:
    explicit ProcessStarter(QObject* parent = nullptr) : QObject(parent) {}

    bool Start(const files::ScriptCommand& command, Ended ended) override;

private:
    bool StartInTerminal(const files::ScriptCommand& command, Ended ended);
    bool StartInBackground(const files::ScriptCommand& command, Ended ended);
};

} // namespace quarnel::shell
