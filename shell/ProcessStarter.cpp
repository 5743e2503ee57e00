#include "shell/ProcessStarter.h"

#include "model/Global.h"

#include <QProcess>
#include <QStringList>

#include <memory>

namespace quarnel::shell {

namespace {

// What the background run has written and not yet reported, and the last
// stop message of the solver.
struct ConsoleState {
    QByteArray pending;
    std::string stopLine;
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
        if (line.empty()) continue;
        if (files::IsStopLine(line)) console.stopLine = line;
        Global::Message("> " + line);
    }
}

} // namespace

bool ProcessStarter::Start(const files::ScriptCommand& command) {
    if (command.arguments.empty()) return false;
    const QString program = QString::fromStdString(command.arguments.front());
    QStringList arguments;
    for (auto argument = command.arguments.begin() + 1; argument != command.arguments.end();
         ++argument)
        arguments << QString::fromStdString(*argument);
    if (command.inTerminal) return QProcess::startDetached(program, arguments);

    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    auto console = std::make_shared<ConsoleState>();
    connect(process, &QProcess::readyRead, process,
            [process, console] { ReportLines(*process, *console); });
    connect(process, &QProcess::finished, process,
            [process, console](int exitCode, QProcess::ExitStatus status) {
                ReportLines(*process, *console);
                console->pending.append('\n');
                ReportLines(*process, *console);
                Global::Message(status == QProcess::NormalExit
                                    ? files::RunEndMessage(exitCode, console->stopLine)
                                    : std::string("Анализът прекъсна. Резултатите не са обновени."));
                process->deleteLater();
            });
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    // The script's wait for Enter ends at once: no one types in the background.
    process->closeWriteChannel();
    return true;
}

} // namespace quarnel::shell
