#include "dialogs/TableDialogs.h"

#include "dialogs/frmBeams.h"
#include "dialogs/frmCases.h"
#include "dialogs/frmCombos.h"
#include "dialogs/frmJoints.h"
#include "dialogs/frmPlates.h"
#include "dialogs/frmProperties.h"
#include "shell/frmDocument.h"
#include "shell/ShellServices.h"

#include <QPointer>

#include <memory>

namespace quarnel::dialogs {

void InstallTableDialogs(shell::ShellServices& services) {
    // Created on first use, owned by the main window, reused after.
    auto properties = std::make_shared<QPointer<frmProperties>>();
    services.propertyTables = [properties](shell::frmDocument& document, std::int32_t kind) {
        if (!*properties) *properties = new frmProperties(document);
        (*properties)->ShowPropertiesFor(*document.Frame, kind);
    };
    services.jointTable = [](shell::frmDocument& document) {
        (new frmJoints(document))->show();
    };
    services.loadCases = [](shell::frmDocument& document) { frmCases::Show(document); };
    services.loadCasesModal = [](shell::frmDocument& document, QWidget& owner) {
        frmCases::ShowModal(document, owner);
    };
    services.combinations = [](shell::frmDocument& document) { frmCombos::Show(document); };
    services.plateTypes = [](shell::frmDocument& document) { frmPlates::Show(document); };
    services.beamTypes = [](shell::frmDocument& document) { frmBeams::DisplayFrame(document); };
    services.preliminarySections = [](shell::frmDocument& document, bool modal) {
        frmBeams::DisplayMesher(document, modal);
    };
}

} // namespace quarnel::dialogs
