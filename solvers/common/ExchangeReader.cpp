#include "solvers/common/ExchangeReader.h"

#include "solvers/common/SolverStop.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quarnel::solvers {

namespace {

constexpr std::size_t kBlockBytes = 4096;

} // namespace

ExchangeReader::ExchangeReader(const std::filesystem::path& file, std::string endMessage,
                               BadRealMessage badReal)
    : buffer_(kBlockBytes), endMessage_(std::move(endMessage)), badReal_(std::move(badReal)) {
    file_.pubsetbuf(nullptr, 0);
    if (!file_.open(file, std::ios::in | std::ios::binary)) return;
    unread_ = file_.pubseekoff(0, std::ios::end, std::ios::in);
    if (unread_ < 0 || file_.pubseekoff(0, std::ios::beg, std::ios::in) != 0) unread_ = 0;
}

void ExchangeReader::Need(int count) {
    const std::size_t held = end_ - next_;
    if (held >= static_cast<std::size_t>(count)) return;
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(next_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
    next_ = 0;
    end_ = held;
    const auto wanted =
        static_cast<std::streamsize>(std::min<std::streamoff>(unread_, buffer_.size() - held));
    const std::streamsize got =
        wanted > 0 ? file_.sgetn(reinterpret_cast<char*>(buffer_.data() + held), wanted) : 0;
    end_ += static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    unread_ -= std::max<std::streamsize>(got, 0);
    if (got != wanted) unread_ = 0;
    if (end_ < static_cast<std::size_t>(count)) throw SolverStop(endMessage_);
}

std::uint64_t ExchangeReader::Bytes(int count) {
    Need(count);
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint64_t>(buffer_[next_ + static_cast<std::size_t>(i)]) << (8 * i);
    next_ += static_cast<std::size_t>(count);
    return value;
}

void ExchangeReader::SkipReals(long long count) {
    if (count <= 0) return;
    const std::streamoff bytes = 8 * static_cast<std::streamoff>(count);
    const auto held = static_cast<std::streamoff>(end_ - next_);
    if (bytes <= held) {
        next_ += static_cast<std::size_t>(bytes);
    } else {
        const std::streamoff beyond = bytes - held;
        if (beyond > unread_ || file_.pubseekoff(beyond, std::ios::cur, std::ios::in) < 0)
            throw SolverStop(endMessage_);
        unread_ -= beyond;
        next_ = end_ = 0;
    }
    reals_ += count;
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
