#include "project/windows/BuildingProject.h"

#include "project/windows/FoundationAnalysis.h"
#include "project/windows/frmPirun.h"

namespace quarnel::project {

BuildingProject::BuildingProject(frmPirun& window, shell::frmMain& main,
                                 platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter),
      foundation_(std::make_unique<FoundationAnalysis>(window, main, prompter)) {}

BuildingProject::~BuildingProject() = default;

BuildingCommands BuildingProject::Commands() const {
    BuildingCommands commands;
    commands.Foundation = foundation_.get();
    return commands;
}

} // namespace quarnel::project
