/*
 * Passes the element dialog's design pages on to Design, giving it the dialog's decimal separator
 * and locale reader before a page is filled, saved or switched to another end.
 */
#include "design/model/windows/DesignInspector.h"

#include "model/ErrorMessageText.h"
#include "model/clsFrame.h"

namespace quarnel::design {

void DesignInspector::TakeLocale() {
    Design.DecimalSeparator = DecimalSeparator;
    Design.ReadLocaleNumber = ReadLocaleNumber;
}

bool DesignInspector::FillDesignPage(int32_t job) {
    TakeLocale();
    if (job == 2) {
        Design.FillRc(*Frame, CurrentElement);
    } else {
        // The library sections follow the regular ones in the section list.
        Design.FillSteel(*Frame, CurrentElement, Element.Section + 1 - RegularCount());
    }
    return true;
}

DesignInspector::SaveOutcome DesignInspector::SaveDesignPage() {
    return Guard([&] {
        TakeLocale();
        // Design gets the undo copy as a callable, so nothing is copied at this point and the
        // moment is left to the save itself. Pages.Design picks the RC page.
        const auto backUp = [this] { TakeBackUp(ekDesignMaterials); };
        if (Pages.Design)
            Design.SaveRc(*Frame, CurrentElement, backUp);
        else
            Design.SaveSteel(*Frame, CurrentElement, backUp);
        return SaveOutcome::Saved;
    });
}

bool DesignInspector::ChooseEnd(int32_t end) {
    return Guard([&] {
        TakeLocale();
        Design.ChooseEnd(*Frame, end);
        return true;
    });
}

void DesignInspector::ApplyHoles() {
    Guard([&] {
        if (Frame != nullptr && Pages.Steel) Design.ApplyHoles(*Frame);
    });
}

} // namespace quarnel::design
