#include "dialogs/SelectionDialogs.h"

#include "dialogs/frmMatchProp.h"
#include "dialogs/frmSelect.h"
#include "dialogs/frmSelList.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"

namespace quarnel::dialogs {

void InstallSelectionDialogs(shell::ShellServices& services) {
    services.candidatePicker = [](shell::frmDocument& document,
                                  std::vector<std::int32_t>& candidates,
                                  const std::string& label) {
        frmSelect::SelectWhat(&document.Main(), candidates, label);
    };
    services.selectionList = [](shell::frmDocument& document, const std::string& key) {
        frmSelList::Init(document, key);
    };
    services.matchProperties = [](shell::frmDocument& document, std::int32_t source) {
        frmMatchProp::ShowModal(document, source);
    };
}

} // namespace quarnel::dialogs
