#include "model/Functions.h"

#include "model/Global.h"
#include "model/NumberMask.h"
#include "platform/BmpReader.h"
#include "platform/CodePage.h"
#include "platform/CompanionName.h"
#include "platform/PngWriter.h"
#include "platform/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quarnel::Functions {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr platform::CodePage Windows1251 = platform::CodePage::Windows1251;
constexpr double kHalfPi = 1.570796326794895;

int Sign(double value) {
    return (value > 0) - (value < 0);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "&H..." or "&O..." after the ampersand: the whole number of the digits that
// follow, up to the first one that is not of the base.
double ReadRadix(std::string_view digits, int base) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        if (digit >= base) break;
        value = value * base + digit;
        if (value > 0xFFFFFFFFu) RaiseError(ErrorNumber::Overflow);
    }
    return static_cast<double>(value);
}

// The decimal exponent of the leading digit of "<integer>.<fraction>E<power>",
// for telling an overflow from an underflow.
long Magnitude(std::string_view integer, std::string_view fraction, long power) {
    const std::size_t first = integer.find_first_not_of('0');
    if (first != std::string_view::npos) return static_cast<long>(integer.size() - first) + power;
    const std::size_t lead = fraction.find_first_not_of('0');
    return -static_cast<long>(lead == std::string_view::npos ? fraction.size() : lead) + power;
}

template <class T> std::string FixedWidth(T value, long width, long decimals) {
    return Guard(
        [&] {
            if (width < 0) RaiseError(ErrorNumber::InvalidCall);
            const auto columns = static_cast<std::size_t>(width);
            if (!std::isfinite(value)) return std::string(columns, '#');
            const std::string mask = decimals > 0 ? "#0." + std::string(decimals, '0') : "0.";
            std::string text = FormatDot(value, mask);
            if (text.size() > columns) {
                // The sign and the integer digits as written: cutting within
                // them would change the number.
                const std::size_t integerPart = text.find('.');
                text = integerPart <= columns ? text.substr(0, columns)
                                              : FormatDot(value, "0.0#E+0##");
            }
            return text.size() > columns ? std::string(columns, '#')
                                         : platform::PadLeft(text, columns);
        },
        Boundary::NumberHelper("FormatFixed"));
}

} // namespace

double NumVal(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        s += c == ',' ? '.' : c;
    }
    if (s.size() >= 2 && s[0] == '&') {
        const char radix = s[1];
        if (radix == 'H' || radix == 'h') return ReadRadix(std::string_view(s).substr(2), 16);
        if (radix == 'O' || radix == 'o') return ReadRadix(std::string_view(s).substr(2), 8);
        return 0;
    }
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::string integer, fraction;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        integer += s[i];
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
            fraction += s[i];
    if (integer.empty() && fraction.empty()) return 0;

    std::string power;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string sign;
        if (j < s.size() && (s[j] == '-' || s[j] == '+')) sign = s[j++] == '-' ? "-" : "";
        std::string digits;
        for (; j < s.size() && IsDigit(s[j]); ++j)
            digits += s[j];
        if (!digits.empty()) power = sign + digits;
    }

    const std::string number = (negative ? "-" : "") + (integer.empty() ? "0" : integer) + "." +
                               fraction + (power.empty() ? "" : "e" + power);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const long exponent = power.empty()      ? 0
                              : power.size() > 9 ? (power[0] == '-' ? -999999999L : 999999999L)
                                                 : std::atol(power.c_str());
        if (Magnitude(integer, fraction, exponent) > 0) RaiseError(ErrorNumber::Overflow);
        return 0;
    }
    return value == 0 ? 0.0 : value;
}

FieldValue NumValMid(std::string_view text, long start, long length) {
    if (start <= 0 || static_cast<long>(platform::Len(text)) + 1 < start + length) return {};
    if (length < 0) RaiseError(ErrorNumber::InvalidCall);
    return FieldValue(NumVal(platform::Mid(text, start, length)));
}

std::string FL(std::int64_t value, long width) {
    std::string text = std::to_string(value);
    Guard(
        [&] {
            if (width < 0) RaiseError(ErrorNumber::InvalidCall);
            text = platform::PadLeft(text, width);
        },
        Boundary::NumberHelper("FL"));
    return text;
}

std::string FormatDot(double value, std::string_view mask) {
    return NumberMask(mask).Format(value);
}
std::string FormatDot(float value, std::string_view mask) {
    return NumberMask(mask).Format(value);
}

std::string FormatFixed(double value, long width, long decimals) {
    return FixedWidth(value, width, decimals);
}
std::string FormatFixed(float value, long width, long decimals) {
    return FixedWidth(value, width, decimals);
}

std::string SingleText(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";
    // Seven significant digits, rounded once, then trimmed.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                   std::chars_format::scientific, 6).ptr;
    const std::string scientific(buffer, end);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= 7 || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const std::string power = std::to_string(std::abs(exponent));
        return text + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    }
    if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string FormatNZ(double value, long width, long decimals) {
    return value == 0 ? std::string() : FormatFixed(value, width, decimals);
}
std::string FormatNZ(float value, long width, long decimals) {
    return value == 0 ? std::string() : FormatFixed(value, width, decimals);
}

std::string PadRight(std::string_view text, long width) {
    return Guard(
        [&] {
            if (width < 0) RaiseError(ErrorNumber::InvalidCall);
            return platform::PadRight(text, width);
        },
        Boundary::NumberHelper("PadRight"));
}

std::string CompanionFile(std::string_view path, char letter) {
    std::optional<std::string> name = platform::CompanionName(path, letter);
    if (!name) RaiseError(ErrorNumber::InvalidCall);
    return std::move(*name);
}

void OEM2ANSI(std::string& text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 128 && byte <= 191) c = static_cast<char>(byte + 64);
    }
    text = platform::DecodeText(text, Windows1251);
}

std::string OldPageText(std::string_view raw) {
    const bool windows =
        std::ranges::any_of(raw, [](char c) { return static_cast<unsigned char>(c) >= 192; });
    if (windows) return platform::DecodeText(raw, Windows1251);
    std::string text(raw);
    OEM2ANSI(text);
    return text;
}

void Utf8ToAnsi(std::string& text) {
    Guard(
        [&] {
            std::string out;
            out.reserve(text.size());
            for (std::size_t i = 0; i < text.size();) {
                const auto lead = static_cast<unsigned char>(text[i]);
                if (lead == 208 || lead == 209) {
                    if (i + 1 == text.size()) RaiseError(ErrorNumber::InvalidCall);
                    const auto next = static_cast<unsigned char>(text[i + 1]);
                    const int code = next + (lead == 208 ? 48 : 112);
                    if (code > 255) RaiseError(ErrorNumber::InvalidCall);
                    if ((next & 0xC0) == 0x80)
                        out.append(text, i, 2); // a well-formed letter stays as it is
                    else
                        platform::AppendUtf8(out, platform::ByteToChar(code, Windows1251));
                    i += 2;
                    continue;
                }
                const std::size_t size = platform::CharSize(text, i);
                if (size > 1)
                    out.append(text, i, size);
                else
                    platform::AppendUtf8(out, platform::ByteToChar(lead, Windows1251));
                i += size;
            }
            text = std::move(out);
        },
        Boundary::ConverterHelper("Utf8ToAnsi"));
}

double Angle(double x1, double y1, double x2, double y2) {
    if (x1 != x2) {
        const double angle = std::atan((y2 - y1) / (x2 - x1));
        return x1 > x2 ? angle + kPi : angle;
    }
    return Sign(y2 - y1) * kPi / 2;
}

double Dist(double x1, double y1, double x2, double y2, double x, double y) {
    constexpr double kZero = 1e-6;
    const double dx = x2 - x1;
    const double dy = y1 - y2;
    const bool noDx = std::fabs(dx) < kZero;
    const bool noDy = std::fabs(dy) < kZero;
    if (noDx && noDy) return std::sqrt((x - x1) * (x - x1) + (y1 - y) * (y1 - y));
    if (noDy) return Sign(dx) * (y - y1);
    if (noDx) return (x - x1) * Sign(dy);
    return (dy * x + dx * y + (y2 * x1 - y1 * x2)) / std::sqrt(dy * dy + dx * dx);
}

double AbsDist(double x1, double y1, double x2, double y2, double x, double y) {
    return std::fabs(Dist(x1, y1, x2, y2, x, y));
}

void PerpendicularFoot(double x1, double y1, double x2, double y2, double& x, double& y) {
    if (std::fabs(x1 - x2) < 0.0001) {
        x = x1;
        return;
    }
    const double k = (y2 - y1) / (x2 - x1);
    const double footY = (y1 + k * k * y + k * (x - x1)) / (k * k + 1);
    x = k * (y - footY) + x;
    y = footY;
}

void PerpendicularFoot(double x1, double y1, double x2, double y2, float& x, float& y) {
    double footX = x, footY = y;
    PerpendicularFoot(x1, y1, x2, y2, footX, footY);
    x = static_cast<float>(footX);
    y = static_cast<float>(footY);
}

double ArcSin(double x) {
    if (x >= 1) return kHalfPi;
    if (x <= -1) return -kHalfPi;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) {
    return kHalfPi - ArcSin(x);
}

bool BmpToPng(std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) return false;
    const std::size_t length = platform::Len(path);
    if (length < 3) RaiseError(ErrorNumber::InvalidCall);
    const std::string pngPath = platform::Left(path, length - 3) + "png";

    const auto fail = [&] {
        Global::PlainBox("Неуспешно компресиране на " + path);
        return false;
    };
    std::string png;
    try {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        platform::RgbImage image;
        std::string reason;
        if (!in || !platform::ReadBmp(bytes, image, reason)) return fail();
        png = platform::EncodePng(image, [] { Global::KeepAlive(); });
    } catch (const std::exception&) {
        return fail();
    }
    fs::remove(pngPath, error);
    {
        std::ofstream out(pngPath, std::ios::binary | std::ios::trunc);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            fs::remove(pngPath, error);
            return fail();
        }
    }
    if (pngPath != path) fs::remove(path, error);
    path = pngPath;
    return true;
}

std::int32_t BlendColor(std::int32_t c1, std::int32_t c2) {
    std::int32_t blend = 0;
    for (const int shift : {0, 8, 16}) {
        const int sum = ((c1 >> shift) & 0xFF) + ((c2 >> shift) & 0xFF);
        int mean = sum / 2;
        if (sum % 2 == 1 && mean % 2 == 1) ++mean; // a half goes to the even neighbour
        blend |= mean << shift;
    }
    return blend;
}

} // namespace quarnel::Functions
