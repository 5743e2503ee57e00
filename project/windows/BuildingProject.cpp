/*
 * Makes the six command groups of one project window and owns them. Commands hands out plain
 * pointers to them, so whoever holds the returned table must not use it after this object is gone.
 */
#include "project/windows/BuildingProject.h"

#include "project/VLSLoadWriter.h"
#include "project/windows/AnalysisGroup.h"
#include "project/windows/BuildingGenerators.h"
#include "project/windows/FoundationAnalysis.h"
#include "project/windows/frmPirun.h"
#include "project/windows/LoadTransfer.h"
#include "project/windows/ProjectLinks.h"
#include "project/windows/ProjectResults.h"
#include "shell/frmMain.h"

namespace quarnel::project {

BuildingProject::BuildingProject(frmPirun& window, shell::frmMain& main,
                                 platform::Prompter& prompter)
    : generators_(std::make_unique<BuildingGenerators>(window, &main, prompter)),
      loadTransfer_(std::make_unique<LoadTransfer>(
          window, main, prompter, [&window](std::int32_t vnk, const FrameGeometry& frame) {
              // A writer is made for each VNK, from the window's data at the time of the call; the
              // window is held by reference and must outlive the load transfer.
              return VLSLoadWriter(window.Data()).Write(vnk, frame);
          })),
      links_(std::make_unique<ProjectLinks>(window, main, prompter)),
      results_(std::make_unique<ProjectResults>(window, main)),
      analysis_(std::make_unique<AnalysisGroup>(window, &main, prompter)),
      foundation_(std::make_unique<FoundationAnalysis>(window, main, prompter)) {}

// Defined here because the header only forward-declares the groups, and unique_ptr needs their
// full types to delete them.
BuildingProject::~BuildingProject() = default;

BuildingCommands BuildingProject::Commands() const {
    BuildingCommands commands;
    commands.Generators = generators_.get();
    commands.LoadTransfer = loadTransfer_.get();
    // Unlike the other entries this points to a member inside the group, not to the group itself.
    commands.Links = &links_->Links;
    commands.Results = results_.get();
    commands.Analysis = analysis_.get();
    commands.Foundation = foundation_.get();
    return commands;
}

} // namespace quarnel::project
