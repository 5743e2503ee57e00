#pragma once

// The generators of the project window: the storey masses, the VNK frame
// documents from the floor plates, the generator sequence of the Floors page
// and the straight shear walls from the VNK table, with the window's texts
// and check boxes as their options and its pages shown again afterwards.

#include "project/BuildingCommands.h"
#include "project/GeneratorPages.h"
#include "project/MesherPlateLayers.h"

#include <optional>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::shell {
class frmMain;
}

namespace quarnel::project {

class frmPirun;

class BuildingGenerators final : public GeneratorCommands, public GeneratorPages {
public:
    // `main` may be null: the straight walls then leave the main window as it is.
    BuildingGenerators(frmPirun& window, shell::frmMain* main, platform::Prompter& prompter);

    void ReadMasses() override;
    void GenerateVLS() override;
    void RunGenerator() override;
    void GenerateStraightWalls() override;

    void FillFloorsPage() override;
    void FillVLSPages(bool groups) override;

private:
    bool Masses();
    bool Models(float tolerance);
    // The tolerance of txtTol; none, after the message, when it is not a
    // positive number.
    std::optional<float> Tolerance() const;
    // A project of more plates than the generators take gets the box.
    bool TooManyPlates();

    frmPirun& window_;
    shell::frmMain* main_;
    platform::Prompter& prompter_;
    MesherPlateLayers layers_;
};

} // namespace quarnel::project
