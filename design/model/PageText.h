// The small text pieces shared by the writers of the design results pages.
#pragma once

#include <cstdint>
#include <string>

#include "model/Functions.h"

namespace quarnel::design {

// A number as the numeric print writes it: one blank before it (the minus
// sign instead when negative) and one after it: " 7 ", "-7 ", " 2.5 ".
inline std::string Printed(int32_t n) {
    return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}
inline std::string Printed(float v) {
    return (v < 0 ? "" : " ") + Functions::SingleText(v) + " ";
}

inline void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace quarnel::design
