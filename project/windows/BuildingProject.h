#pragma once

// The building commands of one project window: every group of them that this
// build has, made for the window and handed to it when it opens. Each group
// is a class of its own over the window's project data, its prompter and the
// main window's services.

#include "project/BuildingCommands.h"

#include <memory>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::shell {
class frmMain;
}

namespace quarnel::project {

class BuildingGenerators;
class AnalysisGroup;
class FoundationAnalysis;
class frmPirun;
class LoadTransfer;
class ProjectLinks;
class ProjectResults;

class BuildingProject {
public:
    BuildingProject(frmPirun& window, shell::frmMain& main, platform::Prompter& prompter);
    ~BuildingProject();
    BuildingProject(const BuildingProject&) = delete;
    BuildingProject& operator=(const BuildingProject&) = delete;

    // The groups this build has, for frmPirun::SetBuildingCommands.
    BuildingCommands Commands() const;

private:
    std::unique_ptr<BuildingGenerators> generators_;
    std::unique_ptr<LoadTransfer> loadTransfer_;
    std::unique_ptr<ProjectLinks> links_;
    std::unique_ptr<ProjectResults> results_;
    std::unique_ptr<AnalysisGroup> analysis_;
    std::unique_ptr<FoundationAnalysis> foundation_;
};

} // namespace quarnel::project
