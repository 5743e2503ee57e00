// The failure boundary of the section table's members: a failure inside is
// reported as "<number> : <description>" through Global::Message and the
// member returns its result type's default (what it had done stays done).
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "model/ErrorMessageText.h"
#include "model/Global.h"

namespace quarnel::sections {

template <class Body> auto Reported(Body&& body) -> std::invoke_result_t<Body> {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        try {
            const ProgramError error = CurrentError();
            Global::Message(std::to_string(error.Number()) + " : " + error.Description());
        } catch (...) {
            // Out of memory while building the text: nothing more can be shown.
        }
        if constexpr (!std::is_void_v<std::invoke_result_t<Body>>) return {};
    }
}

} // namespace quarnel::sections
