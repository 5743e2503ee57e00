#include "sections/SectionEngine.h"

#include <memory>

#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "sections/clsSection.h"

namespace quarnel::sections {

void InstallSectionEngine() {
    clsFrame::SectionTableFactory = [] { return std::make_unique<clsSection>(); };
    files::SteelSectionValues::Engine = [](SectionRecord& row) { clsSection::Properties(row); };
}

} // namespace quarnel::sections
