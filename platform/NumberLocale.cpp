#include "platform/NumberLocale.h"

#include <clocale>
#include <string>

namespace quarnel::platform {

void KeepDecimalPoint() {
    std::setlocale(LC_NUMERIC, "C");
}

char UserDecimalSeparator() {
    // The numbers of the C library are the user's for a moment and then the
    // program's again (the program has one thread).
    static const char separator = [] {
        const std::string program = std::setlocale(LC_NUMERIC, nullptr);
        char result = '.';
        if (std::setlocale(LC_NUMERIC, "") != nullptr) {
            const char* point = std::localeconv()->decimal_point;
            if (point != nullptr && point[0] != '\0' && point[1] == '\0') result = point[0];
        }
        std::setlocale(LC_NUMERIC, program.c_str());
        return result;
    }();
    return separator;
}

} // namespace quarnel::platform
