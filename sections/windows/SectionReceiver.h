// The window a section editor works for (the section list): it takes the
// edited section over and is locked while the editor is active.
#pragma once

#include <QPoint>

class clsSection;

namespace quarnel::sections {

class SectionReceiver {
public:
    virtual ~SectionReceiver() = default;
    // Takes over the table's current record.
    virtual void Update(clsSection& section) = 0;
    // False while the editor is the active window, true again when it closes.
    virtual void SetListEnabled(bool enabled) = 0;
    // The top left corner the editor takes when it opens on a section.
    virtual QPoint ListPosition() const = 0;
};

} // namespace quarnel::sections
