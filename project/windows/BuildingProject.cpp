#include "project/windows/BuildingProject.h"

#include "project/windows/BuildingGenerators.h"
#include "project/windows/frmPirun.h"

namespace quarnel::project {

BuildingProject::BuildingProject(frmPirun& window, shell::frmMain& main,
                                 platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter),
      generators_(std::make_unique<BuildingGenerators>(window, &main, prompter)) {}

BuildingProject::~BuildingProject() = default;

BuildingCommands BuildingProject::Commands() const {
    BuildingCommands commands;
    commands.Generators = generators_.get();
    return commands;
}

} // namespace quarnel::project
