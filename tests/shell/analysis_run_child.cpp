// One program with its document window, for the test of two programs of one
// user that run at once:
//   analysis_run_child DOCUMENT SOLVER-FOLDER
// opens the document, gives RUN (the model check's questions answered OK),
// waits up to a minute for the run's end, prints the message list, oldest
// first, and ends with 0 when the run ended. The temporary folder and the
// road of job.bat are those of the environment.
#include "files/DocumentFile.h"
#include "mesher/windows/clsMesherView.h"
#include "model/ErrLog.h"
#include "platform/ProgramSettings.h"
#include "sections/SectionEngine.h"
#include "shell/Global.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: analysis_run_child DOCUMENT SOLVER-FOLDER\n");
        return 2;
    }
    quarnel::sections::InstallSectionEngine();
    const QTemporaryDir settings;
    quarnel::platform::ProgramSettings::UseFolder(settings.path().toStdString());
    quarnel::testing::ScriptedPrompter layerPrompter;
    quarnel::files::DocumentFile::MesherFactory = [&layerPrompter] {
        return std::make_unique<quarnel::mesher::clsMesherView>(layerPrompter);
    };
    const std::string document = argv[1];
    quarnel::shell::ShellServices services;
    services.solverFolder = argv[2];
    quarnel::testing::ShellFixture shell(std::move(services));
    quarnel::Global::TempDir = quarnel::Global::GetTempDir();
    quarnel::ErrLog::SetLogFolder(QFileInfo(argv[1]).absolutePath().toStdString());

    quarnel::shell::frmDocument& window = shell.main->Document();
    window.NewDocument(1);
    shell.prompter.fileNames = {document};
    window.Command("OPEN");
    shell.prompter.answers = {quarnel::platform::Prompter::Answer::Ok,
                              quarnel::platform::Prompter::Answer::Ok};
    window.Command("RUN");

    const auto ended = [&] {
        for (const QString& message : shell.Messages())
            if (message.startsWith("Край на анализа") || message.startsWith("Анализът спря") ||
                message.startsWith("Анализът прекъсна"))
                return true;
        return false;
    };
    const QDeadlineTimer deadline(60000);
    while (!ended() && !deadline.hasExpired())
        QTest::qWait(100);
    for (const QString& message : shell.Messages())
        std::printf("%s\n", message.toUtf8().constData());
    quarnel::ErrLog::SetLogFolder("");
    return ended() ? 0 : 1;
}
