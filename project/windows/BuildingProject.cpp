#include "project/windows/BuildingProject.h"

#include "project/windows/frmPirun.h"
#include "project/windows/ProjectLinks.h"

namespace quarnel::project {

BuildingProject::BuildingProject(frmPirun& window, shell::frmMain& main,
                                 platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter),
      links_(std::make_unique<ProjectLinks>(window, main, prompter)) {}

BuildingProject::~BuildingProject() = default;

BuildingCommands BuildingProject::Commands() const {
    BuildingCommands commands;
    commands.Links = &links_->Links;
    return commands;
}

} // namespace quarnel::project
