#include "dialogs/LoadDialogs.h"

#include "dialogs/frmLoadJoint.h"
#include "dialogs/frmLoadLine.h"
#include "dialogs/frmLoadPlate.h"
#include "dialogs/frmLoadPoint.h"
#include "dialogs/frmLoadTemp.h"
#include "shell/ShellServices.h"

namespace quarnel::dialogs {

void InstallLoadDialogs(shell::ShellServices& services) {
    services.jointLoads = [](shell::frmDocument& document) { frmLoadJoint::Show(document); };
    services.pointLoads = [](shell::frmDocument& document) { frmLoadPoint::Show(document); };
    services.lineLoads = [](shell::frmDocument& document) { frmLoadLine::Show(document); };
    services.temperatureLoads = [](shell::frmDocument& document) {
        frmLoadTemp::Show(document);
    };
    services.plateLoads = [](shell::frmDocument& document, bool mesher) {
        frmLoadPlate::Show(document, mesher);
    };
}

} // namespace quarnel::dialogs
