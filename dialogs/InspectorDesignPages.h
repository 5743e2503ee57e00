// The inspector's design pages, which the member design puts in: the
// contents that fill and save them (an ElementInspector whose design hooks
// are its own) and their widgets in the dialog. Without them the inspector
// shows only the section picture of an element in a design stage.
#pragma once

#include "dialogs/ElementInspector.h"

class QBoxLayout;

namespace quarnel::dialogs {

class FlexGrid;

class InspectorDesignPages {
public:
    virtual ~InspectorDesignPages() = default;

    // The inspector's contents, design pages included.
    virtual ElementInspector& Contents() = 0;
    // Puts the pages into the dialog's column of pages, and what goes with
    // the section picture below it.
    virtual void Build(QBoxLayout& pages, QBoxLayout& picture) = 0;
    // Shows the pages that the contents' Pages name, their controls filled
    // from the contents, and hides the others; the grid of the page shown,
    // for the table manager, or null.
    virtual FlexGrid* Show() = 0;
    // The controls of the page shown back into the contents, before a save.
    virtual void ReadBack() = 0;
};

} // namespace quarnel::dialogs
