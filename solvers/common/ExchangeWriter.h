#pragma once

#include <cstdint>
#include <ostream>

namespace quarnel::solvers {

// Writes the fields of a binary exchange file between the solvers, the
// counterpart of ExchangeReader: no record marks, little-endian, every real an
// 8-byte IEEE double. Fields are written byte by byte, so the layout never
// depends on the host.
class ExchangeWriter {
public:
    explicit ExchangeWriter(std::ostream& out) : out_(out) {}

    void Byte(std::uint8_t value);
    void Real(double value);

private:
    void Bytes(std::uint64_t value, int count);

    std::ostream& out_;
};

} // namespace quarnel::solvers
