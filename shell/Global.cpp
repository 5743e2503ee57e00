#include "shell/Global.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmOutput.h"
#include "platform/QtTranslation.h"

#include <QCoreApplication>

namespace quarnel::Global {

std::string TempDir;
std::string PrecisionFormat = "0.000";
std::string TemplateFrame;
std::string TemplatePlate;
std::string TemplateVLS;
std::string TemplateProject;

std::string TemplateDocument(std::int32_t kind) {
    return kind == 1 ? TemplateFrame : kind == 2 ? TemplatePlate : TemplateVLS;
}

std::string GetTempDir(const platform::EnvironmentReader& environment,
                       const std::string& systemFolder) {
    return Guard(
        [&] {
            std::string folder = platform::FindTempFolder(environment, systemFolder);
            if (folder.empty()) Message("Грешка при определяне на директория за временни файлове.");
            return folder;
        },
        Boundary::InSub("GetTempDir"));
}

std::string GetTempDir() {
    return GetTempDir(platform::ProcessEnvironment(), platform::SystemTempFolder());
}

std::unique_ptr<shell::frmMain> Main(shell::ShellServices services) {
    std::unique_ptr<shell::frmMain> main;
    Guard(
        [&] {
            TempDir = GetTempDir();
            platform::LoadQtTranslation();
            main = std::make_unique<shell::frmMain>(std::move(services));
            main->Initialize();
            shell::frmOutput& output = main->Output();
            output.SetCommandMode(main->Document().isVisible());
            output.show();
            output.raise();
        },
        Boundary::InSub("Main"));
    return main;
}

} // namespace quarnel::Global
