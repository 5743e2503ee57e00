#pragma once

// The start-up half of the program-wide module Global: the start routine and
// the folder of temporary files. (Its other half, the message reporter, is
// model/Global.h.)

#include "platform/TempFolder.h"
#include "shell/ShellServices.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quarnel::shell {
class frmMain;
}

namespace quarnel::Global {

// The folder of temporary files found at start-up, as the environment names
// it; empty when none was found.
extern std::string TempDir;

// The number format of the coordinates shown in the status bar.
extern std::string PrecisionFormat;

// The template documents of new documents: a plane frame, a grillage or
// plate, a frame of a building project, a building project; empty where
// there is none. Read from the settings at start-up, written back at the end.
extern std::string TemplateFrame;
extern std::string TemplatePlate;
extern std::string TemplateVLS;
extern std::string TemplateProject;

// The template of a new document of the kind, as File > New takes it: 1 a
// plane frame, 2 a grillage or plate, any other a frame of a building
// project; empty where the settings name none.
std::string TemplateDocument(std::int32_t kind);

// The folder of temporary files: TMP, TEMP, TMPDIR, then the system's own
// folder; reports "Грешка при определяне на директория за временни файлове."
// and gives an empty text when none exists.
std::string GetTempDir();
std::string GetTempDir(const platform::EnvironmentReader& environment,
                       const std::string& systemFolder);

// The start routine: finds the temporary folder, loads the main window (which
// shows itself and runs the start dialog) and shows the command and message
// window, as the command window when a document is open. Returns the main
// window; the program lives as long as it does.
std::unique_ptr<shell::frmMain> Main(shell::ShellServices services);

} // namespace quarnel::Global
