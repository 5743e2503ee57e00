#include "files/SteelSectionValues.h"

#include "model/ErrorMessageText.h"

namespace quarnel::files {

SteelSectionValues::EngineFunction SteelSectionValues::Engine;

SectionRecord SteelSectionValues::Of(const SectionRecord& row) {
    if (!Engine) RaiseError(ErrorNumber::ObjectNotSet);
    SectionRecord computed = row;
    Engine(computed);
    return computed;
}

} // namespace quarnel::files
