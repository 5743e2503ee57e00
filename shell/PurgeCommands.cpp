#include "shell/PurgeCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/frmDocument.h"
#include "view/clsView.h"

#include <string>

namespace quarnel::shell {

PurgeCommands::PurgeCommands(frmDocument& document) : document_(document) {
    document.RegisterCommand("PURGE", [this](const std::string&) { Command_PURGE(); });
    const auto bind = [&](const char* item, std::int32_t undoKind,
                          std::vector<std::int32_t> kinds, bool regen) {
        document.BindMenuItem(item, [this, undoKind, kinds, regen] {
            Purge(undoKind, kinds, regen);
        });
    };
    // The joints go with their elements, areas and links; the beams and
    // plate types with the elements and areas that name them: everything.
    bind("mnuFilePurgeJoints", ekEverything, {pkJoints}, true);
    bind("mnuFilePurgeMaterials", ekMaterials, {pkMaterials}, true);
    bind("mnuFilePurgeSections", ekEverything, {pkTSections, pkSections, pkLibrarySections}, true);
    bind("mnuFilePurgeOffsets", ekRigidZones, {pkOffsets}, true);
    bind("mnuFilePurgeSprings", ekSupports, {pkSprings}, true);
    bind("mnuFilePurgeBeams", ekEverything, {pkBeams}, false);
    bind("mnuFilePurgePlates", ekEverything, {pkAreaSections}, true);
}

void PurgeCommands::Purge(std::int32_t undoKind, const std::vector<std::int32_t>& kinds,
                          bool regen) {
    Guard([&] {
        if (!document_.Frame) return;
        document_.BackUp(undoKind);
        for (const std::int32_t kind : kinds)
            document_.Frame->Purge(kind);
        if (regen) document_.View().Regen();
    });
}

void PurgeCommands::Command_PURGE() {
    Purge(ekEverything,
          {pkJoints, pkMaterials, pkAreaSections, pkOffsets, pkBeams, pkTSections, pkSections,
           pkLibrarySections, pkSprings},
          true);
}

} // namespace quarnel::shell
