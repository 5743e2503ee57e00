#include "shell/ProcessStarter.h"

#include "model/Global.h"

#include <QProcess>
#include <QStringList>

#include <memory>

namespace quarnel::shell {

namespace {

// Each complete line the process has written so far, as UTF-8 text; a line
// that has not ended yet waits for the next read. The lines are marked so
// that a solver line that begins with a number is not taken for an error.
void ReportLines(QProcess& process, QByteArray& pending) {
    pending += process.readAll();
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
        const QByteArray line = pending.left(end).trimmed();
        if (!line.isEmpty()) Global::Message("> " + line.toStdString());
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
    auto pending = std::make_shared<QByteArray>();
    connect(process, &QProcess::readyRead, process,
            [process, pending] { ReportLines(*process, *pending); });
    connect(process, &QProcess::finished, process,
            [process, pending](int exitCode, QProcess::ExitStatus status) {
                ReportLines(*process, *pending);
                pending->append('\n');
                ReportLines(*process, *pending);
                Global::Message(status == QProcess::NormalExit
                                    ? "Край на анализа (код " + std::to_string(exitCode) + ")."
                                    : std::string("Анализът прекъсна."));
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
