#pragma once

#include "view/clsView.h"

#include <cstdint>
#include <string>

namespace quarnel::shell {

// A typed answer as a whole number (halves to even); an empty answer or a
// text that is no number is 0, one beyond a Long is error 6.
std::int32_t WholeNumber(const std::string& answer);

// While it lives, a click that selects an object also ends the selection
// input.
class SinglePointPick {
public:
    explicit SinglePointPick(view::clsView& view) : view_(view) { view_.SelectPoint = true; }
    ~SinglePointPick() { Off(); }
    SinglePointPick(const SinglePointPick&) = delete;
    SinglePointPick& operator=(const SinglePointPick&) = delete;
    void Off() { view_.SelectPoint = false; }

private:
    view::clsView& view_;
};

} // namespace quarnel::shell
