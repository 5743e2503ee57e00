#include "sections/SectionEngine.h"

#include <memory>

#include "files/SteelSectionHtml.h"
#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "sections/clsSection.h"

namespace quarnel::sections {

void InstallSectionEngine() {
    clsFrame::SectionTableFactory = [] { return std::make_unique<clsSection>(); };
    files::SteelSectionValues::Engine = [](SectionRecord& row) { clsSection::Properties(row); };
    files::SteelSectionHtml::ShapeText = [](const SectionRecord& row) {
        return clsSection::ShapeName(row.Shape);
    };
}

} // namespace quarnel::sections
