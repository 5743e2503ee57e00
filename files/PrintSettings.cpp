#include "files/PrintSettings.h"

namespace quarnel::files {

PrintSettings& ProgramPrintSettings() {
    static PrintSettings settings;
    return settings;
}

} // namespace quarnel::files
