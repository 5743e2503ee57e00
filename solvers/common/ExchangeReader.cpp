#include "solvers/common/ExchangeReader.h"

#include "solvers/common/SolverStop.h"

#include <bit>
#include <cmath>

namespace quarnel::solvers {

ExchangeReader::ExchangeReader(const std::filesystem::path& file, std::string endMessage,
                               BadRealMessage badReal)
    : in_(file, std::ios::binary), endMessage_(std::move(endMessage)),
      badReal_(std::move(badReal)) {}

std::uint64_t ExchangeReader::Bytes(int count) {
    unsigned char bytes[8];
    if (!in_.read(reinterpret_cast<char*>(bytes), count)) throw SolverStop(endMessage_);
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

void ExchangeReader::SkipReals(long long count) {
    const std::streamsize bytes = static_cast<std::streamsize>(8 * count);
    if (count > 0 && in_.ignore(bytes).gcount() != bytes) throw SolverStop(endMessage_);
    if (count > 0) reals_ += count;
}

std::uint8_t ExchangeReader::Byte() {
    return static_cast<std::uint8_t>(Bytes(1));
}

std::int16_t ExchangeReader::Int16() {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Bytes(2)));
}

double ExchangeReader::Real() {
    const double value = std::bit_cast<double>(Bytes(8));
    ++reals_;
    if (!std::isfinite(value))
        throw SolverStop(badReal_(std::isnan(value) ? "NaN" : value > 0 ? "+Inf" : "-Inf", reals_));
    return value;
}

ExchangeReader::BadRealMessage StarredBadReal(const std::string& file) {
    return [file](const std::string& value, long long place) {
        return "***** Файлът " + file + " е повреден: стойността " + value + " (реално число " +
               std::to_string(place) + ") не е число!";
    };
}

} // namespace quarnel::solvers
