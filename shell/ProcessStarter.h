#pragma once

#include "files/AnalysisJob.h"

#include <QObject>

namespace quarnel::shell {

// Starts the program line of job.bat with QProcess, as a program and its
// argument list, never through a shell string. A line for a terminal window
// runs detached: the user watches the solver there. Any other runs in the
// background with its input closed; each line of its output and its end go
// to the message list, a stop of the solver as a stop.
class ProcessStarter final : public QObject, public files::ProgramStarter {
    Q_OBJECT

public:
    explicit ProcessStarter(QObject* parent = nullptr) : QObject(parent) {}

    bool Start(const files::ScriptCommand& command) override;
};

} // namespace quarnel::shell
