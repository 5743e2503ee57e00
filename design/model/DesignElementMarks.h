// The working marks of a design run: the elements to design carry their
// row number in Id, the others -1; every element's Id is its row number
// again when the run ends, however it ends.
#pragma once

#include <cstdint>

class clsFrame;

namespace quarnel::design {

// Marks the elements of section kind `secType`: with `selected` the selected
// ones only, and with `selected` but nothing selected the marks stay as they
// are; without `selected` every element of the kind.
void MarkElements(clsFrame& frame, bool selected, uint8_t secType);

class IdsRestored {
public:
    explicit IdsRestored(clsFrame& frame) : frame_(frame) {}
    ~IdsRestored();
    IdsRestored(const IdsRestored&) = delete;
    IdsRestored& operator=(const IdsRestored&) = delete;

private:
    clsFrame& frame_;
};

} // namespace quarnel::design
