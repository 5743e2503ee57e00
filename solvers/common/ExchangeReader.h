#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace quarnel::solvers {

// A binary exchange file between the solvers, read from the front: a stream
// of fields without record marks, little-endian, every real an 8-byte IEEE
// double. Fields are put together byte by byte, so the layout never depends
// on the host. A file that ends inside a field stops the run (SolverStop) with
// the message given at opening; a real that is not finite (no solver writes
// one) stops it with a message naming the file.
class ExchangeReader {
public:
    // False from IsOpen() when the file cannot be opened.
    ExchangeReader(const std::filesystem::path& file, std::string endMessage);

    bool IsOpen() const { return in_.is_open(); }

    std::uint8_t Byte();
    std::int16_t Int16();
    double Real();
    // Passes over `count` reals.
    void SkipReals(long long count);

private:
    std::uint64_t Bytes(int count);

    std::ifstream in_;
    std::string file_;
    std::string endMessage_;
};

} // namespace quarnel::solvers
