#include "platform/NumberLocale.h"

#include <clocale>

namespace quarnel::platform {

void KeepDecimalPoint() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace quarnel::platform
