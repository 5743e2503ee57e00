// The contents of the element inspector with its two design pages: in the
// RC design stage an element on a regular RC section fills and saves the
// RC page, in the steel design stage one on a library steel section the
// steel page (design/model/ElementDesignPages). A save takes the undo copy
// of the design data, which keeps the stage.
#pragma once

#include "design/model/ElementDesignPages.h"
#include "dialogs/ElementInspector.h"

namespace quarnel::design {

class DesignInspector final : public dialogs::ElementInspector {
public:
    ElementDesignPages Design;

    // The end buttons of the steel page: false, reported, when a hole
    // field cannot be read (the end shown stays).
    bool ChooseEnd(int32_t end);
    // The hole check box, and every change of a hole field: the holes of
    // the fields on the section, when the steel page shows.
    void ApplyHoles();

protected:
    bool FillDesignPage(int32_t job) override;
    SaveOutcome SaveDesignPage() override;

private:
    // The user's decimal separator and locale reader of the dialog.
    void TakeLocale();
};

} // namespace quarnel::design
