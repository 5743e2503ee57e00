#include "solvers/common/ExchangeWriter.h"

#include <bit>

namespace quarnel::solvers {

void ExchangeWriter::Bytes(std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        out_.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void ExchangeWriter::Byte(std::uint8_t value) {
    Bytes(value, 1);
}

void ExchangeWriter::Real(double value) {
    Bytes(std::bit_cast<std::uint64_t>(value), 8);
}

} // namespace quarnel::solvers
