#include "dialogs/TableDialogs.h"

#include "dialogs/frmJoints.h"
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
}

} // namespace quarnel::dialogs
