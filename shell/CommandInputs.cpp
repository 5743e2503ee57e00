/*
 * Turns the text of an answer into a 32-bit whole number.
 */
#include "shell/CommandInputs.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <cmath>
#include <limits>

namespace quarnel::shell {

std::int32_t WholeNumber(const std::string& answer) {
    const double value = std::nearbyint(Functions::NumVal(answer));
    // NaN fails the first test; the limit is the same both ways, so -2147483648 overflows too.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<std::int32_t>::max())
        RaiseError(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(value);
}

} // namespace quarnel::shell
