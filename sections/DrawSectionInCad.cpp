#include "sections/DrawSectionInCad.h"

#include "model/CadProcedure.h"

namespace quarnel::sections {

void DrawSectionInCad(const std::string& name, const SectionDrawing& draw, bool quitAtEnd) {
    DrawInCad(
        name,
        [&](platform::CadDocument& document) {
            document.AddLayer("STEEL");
            document.SetActiveLayer("STEEL");
            draw(document, name);
        },
        quitAtEnd);
}

} // namespace quarnel::sections
