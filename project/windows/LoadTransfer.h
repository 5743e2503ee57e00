#pragma once

// The load transfer commands of a project window: "На&товарване плочи ->
// ВНК" (the plates' reactions onto the columns and the VNK frames, after
// the coefficients dialog) and "Чети усилия в колони" (the column reactions
// file in the text window).

#include "project/BuildingCommands.h"
#include "project/PlateLoadTransfer.h"

#include <vector>

class QWidget;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class frmPirun;

class LoadTransfer final : public LoadTransferCommands {
public:
    // Over the window's project, the owner of its dialogs and text windows
    // (the main window), and the writer of the VNK documents' loads.
    LoadTransfer(frmPirun& window, QWidget& owner, platform::Prompter& prompter,
                 PlateLoadTransfer::LoadWriter writer);

    // The coefficients dialog, then the transfer; `tolerance` above 0 is
    // used as given (the dialog shows it), 0 takes the dialog's box (at
    // least 0.001). True when cancelled or failed.
    bool LoadVLSFromPlates(float tolerance) override;
    // The column reactions file p.K of the saved project in the text window,
    // or the message that there is none.
    void ShowColumnFile() override;

    // Replaces the project's per-plate coefficients (plates 0 .. the count).
    void SetPlateCoefficients(const std::vector<float>& coefficients);

private:
    frmPirun& window_;
    QWidget& owner_;
    platform::Prompter& prompter_;
    PlateLoadTransfer::LoadWriter writer_;
};

} // namespace quarnel::project
