#include "project/windows/BuildingProject.h"

#include "project/windows/ProjectResults.h"
#include "project/windows/frmPirun.h"

namespace quarnel::project {

BuildingProject::BuildingProject(frmPirun& window, shell::frmMain& main,
                                 platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter),
      results_(std::make_unique<ProjectResults>(window, main)) {}

BuildingProject::~BuildingProject() = default;

BuildingCommands BuildingProject::Commands() const {
    BuildingCommands commands;
    commands.Results = results_.get();
    return commands;
}

} // namespace quarnel::project
