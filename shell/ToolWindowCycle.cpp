#include "shell/ToolWindowCycle.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace quarnel::shell {

namespace {

// Clears the selection of the kinds once the change is made.
void DeSelect(frmDocument& document, const SelectionKinds& kinds) {
    if (document.Frame && (kinds.lJoint || kinds.lElement || kinds.lPlate))
        document.Frame->DeSelectAll();
    if (kinds.lLayer)
        for (const auto& layer : document.Layers)
            layer->DeSelectAll();
    if (kinds.lMesher && document.Mesher) document.Mesher->SelectAll(false);
}

} // namespace

bool ChangeSelected(frmDocument& document, QWidget& window, const SelectionKinds& kinds,
                    const std::function<void()>& backUp, const std::function<void()>& set) {
    return ChangeSelected(document, window, kinds, [] { return true; }, backUp, set);
}

bool ChangeSelected(frmDocument& document, QWidget& window, const SelectionKinds& kinds,
                    const std::function<bool()>& accept, const std::function<void()>& backUp,
                    const std::function<void()>& set) {
    // The window may be closed while the pick waits; it comes back only if
    // it is still there.
    const QPointer<QWidget> tool(&window);
    const QPoint place = window.pos();
    window.hide();
    bool changed = false;
    {
        const FreezeScope freeze(document);
        Guard([&] {
            if (document.SelectObjects(kinds) == 0 || !accept()) return;
            backUp();
            set();
            changed = true;
            DeSelect(document, kinds);
        });
    }
    if (tool) {
        tool->move(place);
        tool->show();
    }
    return changed;
}

} // namespace quarnel::shell
