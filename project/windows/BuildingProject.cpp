#include "project/windows/BuildingProject.h"

#include "project/windows/AnalysisGroup.h"
#include "project/windows/frmPirun.h"

namespace quarnel::project {

BuildingProject::BuildingProject(frmPirun& window, shell::frmMain& main,
                                 platform::Prompter& prompter)
    : window_(window), main_(main), prompter_(prompter),
      analysis_(std::make_unique<AnalysisGroup>(window, &main, prompter)) {}

BuildingProject::~BuildingProject() = default;

BuildingCommands BuildingProject::Commands() const {
    BuildingCommands commands;
    commands.Analysis = analysis_.get();
    return commands;
}

} // namespace quarnel::project
