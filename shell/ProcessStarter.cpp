#include "shell/ProcessStarter.h"

#include "model/Global.h"

#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace quarnel::shell {

namespace {

constexpr int kStatusPollMs = 250;

// What the background run has written and not yet reported.
struct ConsoleState {
    QByteArray pending;
};

// Each complete line the process has written so far, as the console would
// show it (the progress counter at its last value); a line that has not ended
// yet waits for the next read. The lines are marked so that a solver line
// that begins with a number is not taken for an error.
void ReportLines(QProcess& process, ConsoleState& console) {
    console.pending += process.readAll();
    for (qsizetype end; (end = console.pending.indexOf('\n')) >= 0;
         console.pending.remove(0, end + 1)) {
        const std::string line =
            files::ConsoleLine(std::string_view(console.pending.constData(), std::size_t(end)));
        if (!line.empty()) Global::Message("> " + line);
    }
}

QStringList Arguments(const files::ScriptCommand& command) {
    QStringList arguments;
    for (auto argument = command.arguments.begin() + 1; argument != command.arguments.end();
         ++argument)
        arguments << QString::fromStdString(*argument);
    return arguments;
}

} // namespace

bool ProcessStarter::Start(const files::ScriptCommand& command, Ended ended) {
    if (command.arguments.empty()) return false;
    return command.inTerminal ? StartInTerminal(command, std::move(ended))
                              : StartInBackground(command, std::move(ended));
}

bool ProcessStarter::StartInTerminal(const files::ScriptCommand& command, Ended ended) {
    if (!QProcess::startDetached(QString::fromStdString(command.arguments.front()),
                                 Arguments(command)))
        return false;
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, watch, [watch, run = command.files, ended] {
        const std::optional<files::RunOutcome> outcome = files::ReadRunOutcome(run);
        if (!outcome) return;
        watch->stop();
        watch->deleteLater();
        ended(*outcome);
    });
    watch->start(kStatusPollMs);
    return true;
}

bool ProcessStarter::StartInBackground(const files::ScriptCommand& command, Ended ended) {
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    auto console = std::make_shared<ConsoleState>();
    connect(process, &QProcess::readyRead, process,
            [process, console] { ReportLines(*process, *console); });
    connect(process, &QProcess::finished, process,
            [process, console, run = command.files, ended](int exitCode,
                                                             QProcess::ExitStatus status) {
                ReportLines(*process, *console);
                console->pending.append('\n');
                ReportLines(*process, *console);
                // The script's own account; a script that could not give it
                // (it was ended itself) by how the process ended.
                std::optional<files::RunOutcome> outcome = files::ReadRunOutcome(run);
                if (!outcome)
                    outcome = files::RunOutcome{status == QProcess::NormalExit ? exitCode : -1, {}};
                process->deleteLater();
                ended(*outcome);
            });
    process->start(QString::fromStdString(command.arguments.front()), Arguments(command));
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    // The script's wait for Enter ends at once: no one types in the background.
    process->closeWriteChannel();
    return true;
}

} // namespace quarnel::shell
