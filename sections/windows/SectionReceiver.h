// The window the section editor and the section library work for (the
// section list): it takes a section over and is locked while one of them is
// open.
#pragma once

#include <string>
#include <vector>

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
    // The lines of the list, in order, as it shows them.
    virtual std::vector<std::string> SectionLines() const = 0;
};

} // namespace quarnel::sections
