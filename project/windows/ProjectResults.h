#pragma once

// What the project window makes of the results of an analysis, and the
// building in 3-D: the results report of the building solver's listing
// shown in the preview window, the column loads file after the frames'
// final forces, and the 3-D options dialog whose "Старт" draws every VNK,
// the floor plates and the mass centres in the 3-D window.

#include "project/BuildingCommands.h"
#include "shell/Neighbours.h"

namespace quarnel::shell {
class frmMain;
}

namespace quarnel::project {

class frmPirun;
struct BuildingViewOptions;

class ProjectResults : public ResultsCommands, public shell::ThreeDBuilder {
public:
    ProjectResults(frmPirun& window, shell::frmMain& main);

    void ReadResultsFile() override;
    void WriteColumnLoadsFile() override;
    // The options dialog with the building's choices; nothing without a
    // 3-D window.
    void Show3D() override;
    void Get3D(float hMin, float hMax, float offset, bool areas, bool beams, bool columns,
               bool vThick, bool pThick) override;

private:
    // The panel's switches and turns, then the building and its limits
    // (drawn once when run inside the window's DrawOnce); false for a
    // project without a name, whose window stays empty.
    bool Fill(shell::ThreeDWindow& window, const BuildingViewOptions& options);

    frmPirun& window_;
    shell::frmMain& main_;
};

} // namespace quarnel::project
