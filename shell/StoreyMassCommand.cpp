#include "shell/StoreyMassCommand.h"

#include "files/DocumentStore.h"
#include "files/WeightedPropertyReport.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmTextView.h"
#include "shell/StoreyMassFile.h"

namespace quarnel::shell {

StoreyMassCommand::StoreyMassCommand(frmDocument& document) : document_(document) {
    document.RegisterCommand("MASSPROP", [this](const std::string&) { Command_MASSPROP(); });
}

void StoreyMassCommand::Command_MASSPROP() {
    Guard([&] {
        if (!document_.Mesher || !document_.Frame) return;
        if (document_.FileName == files::DocumentStore::kUntitled) {
            Global::Message("Стоп! Запишете документа преди изчисляването на инерционните "
                            "характеристики на етажа.");
            return;
        }
        ConstructionLayer& layer = *document_.Mesher;
        // The unit weight of material 1.
        const auto& materials = document_.Frame->MaterialTable;
        layer.G = materials.size() > 1 ? materials[1].G : 0.f;
        if (!layer.Visible) {
            Global::Message("Стоп! Слой конструкция е невидим - инерционните характеристики на "
                            "етажа не са записани.");
            return;
        }
        if (!layer.Calculate()) {
            Global::Message("Стоп! Инерционните характеристики на етажа не са изчислени и не са "
                            "записани.");
            return;
        }
        const std::string file = Functions::CompanionFile(document_.FileName, 'i');
        const StoreySums sums{layer.Area, layer.Sx, layer.Sy, layer.Ix, layer.Iy, layer.Ixy};
        if (!files::WriteWeightedReport(file,
                                 StoreyMassLines(document_.FileName, sums, layer.MassCombo)))
            RaiseError(ErrorNumber::PathFileAccessError,
                       "Файлът " + file + " не може да бъде записан.");
        frmTextView::Display(document_.Main(), file);
    });
}

} // namespace quarnel::shell
