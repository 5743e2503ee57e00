#include "platform/BmpReader.h"

#include <array>
#include <bit>

namespace quarnel::platform {

namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// Little-endian fields at checked offsets: reading past the end gives false.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}

    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= data_.size() && count <= data_.size() - offset;
    }
    std::uint8_t U8(std::size_t offset) const { return static_cast<std::uint8_t>(data_[offset]); }
    std::uint32_t U16(std::size_t offset) const { return U8(offset) | U8(offset + 1) << 8; }
    std::uint32_t U32(std::size_t offset) const { return U16(offset) | U16(offset + 2) << 16; }
    std::size_t Size() const { return data_.size(); }

private:
    std::string_view data_;
};

// One colour component of a packed pixel, scaled to 0..255.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0),
          max_(mask ? (mask >> shift_) : 0) {}

    std::uint8_t Of(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<std::uint8_t>((value * 255 + max_ / 2) / max_);
    }
    // A mask must be one run of bits.
    bool Valid() const { return mask_ == 0 || ((max_ + 1) & max_) == 0; }

private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    std::uint32_t max_ = 0;
};

struct Layout {
    std::size_t width = 0;
    std::size_t height = 0;
    bool topDown = false;
    unsigned bitsPerPixel = 0;
    std::uint32_t compression = kRgb;
    std::size_t paletteOffset = 0;
    std::size_t paletteEntrySize = 4;
    std::size_t paletteCount = 0;
    std::array<Channel, 3> channels; // red, green, blue of 16 and 32 bits per pixel
};

bool Fail(std::string& reason, const char* text) {
    reason = text;
    return false;
}

bool ReadLayout(const Bytes& bytes, Layout& layout, std::string& reason) {
    if (!bytes.Has(0, 18) || bytes.U8(0) != 'B' || bytes.U8(1) != 'M')
        return Fail(reason, "not a bitmap file");
    const std::size_t headerSize = bytes.U32(14);
    if (headerSize == 12) {
        if (!bytes.Has(14, 12)) return Fail(reason, "truncated header");
        layout.width = bytes.U16(18);
        layout.height = bytes.U16(20);
        layout.bitsPerPixel = bytes.U16(24);
        layout.paletteEntrySize = 3;
    } else if (headerSize >= 40) {
        if (!bytes.Has(14, headerSize)) return Fail(reason, "truncated header");
        const auto width = static_cast<std::int32_t>(bytes.U32(18));
        const auto height = static_cast<std::int32_t>(bytes.U32(22));
        if (width <= 0 || height == 0 || height == INT32_MIN) return Fail(reason, "bad size");
        layout.width = static_cast<std::size_t>(width);
        layout.topDown = height < 0;
        layout.height =
            static_cast<std::size_t>(height < 0 ? -static_cast<std::int64_t>(height) : height);
        layout.bitsPerPixel = bytes.U16(28);
        layout.compression = bytes.U32(30);
        layout.paletteCount = bytes.U32(46);
    } else {
        return Fail(reason, "unknown header");
    }
    if (layout.width == 0 || layout.height == 0 || layout.width > kMaxBmpPixels / layout.height)
        return Fail(reason, "bad size");

    std::size_t afterHeader = 14 + headerSize;
    switch (layout.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
        if (layout.compression != kRgb) return Fail(reason, "compressed bitmap");
        if (layout.paletteCount == 0) layout.paletteCount = std::size_t{1} << layout.bitsPerPixel;
        if (layout.paletteCount > 256) return Fail(reason, "bad colour table");
        layout.paletteOffset = afterHeader;
        if (!bytes.Has(afterHeader, layout.paletteCount * layout.paletteEntrySize))
            return Fail(reason, "truncated colour table");
        return true;
    case 24:
        if (layout.compression != kRgb) return Fail(reason, "compressed bitmap");
        return true;
    case 16:
    case 32: {
        std::array<std::uint32_t, 3> masks =
            layout.bitsPerPixel == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                      : std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
        if (layout.compression == kBitFields || layout.compression == kAlphaBitFields) {
            // The masks follow a 40-byte header; longer headers hold them.
            const std::size_t at = 14 + 40;
            if (!bytes.Has(at, 12)) return Fail(reason, "truncated colour masks");
            for (std::size_t i = 0; i < 3; ++i)
                masks[i] = bytes.U32(at + 4 * i);
        } else if (layout.compression != kRgb) {
            return Fail(reason, "compressed bitmap");
        }
        for (std::size_t i = 0; i < 3; ++i) {
            layout.channels[i] = Channel(masks[i]);
            if (!layout.channels[i].Valid()) return Fail(reason, "bad colour masks");
        }
        return true;
    }
    default:
        return Fail(reason, "unsupported bits per pixel");
    }
}

} // namespace

bool ReadBmp(std::string_view data, RgbImage& image, std::string& reason) {
    const Bytes bytes(data);
    Layout layout;
    if (!ReadLayout(bytes, layout, reason)) return false;

    const std::size_t stride = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    const std::size_t offset = bytes.U32(10);
    if (stride > (bytes.Size() / layout.height) || !bytes.Has(offset, stride * layout.height))
        return Fail(reason, "truncated pixel data");

    RgbImage out;
    out.width = layout.width;
    out.height = layout.height;
    out.pixels.resize(layout.width * layout.height * 3);
    for (std::size_t row = 0; row < layout.height; ++row) {
        const std::size_t line = offset + stride * (layout.topDown ? row : layout.height - 1 - row);
        std::uint8_t* target = &out.pixels[row * layout.width * 3];
        for (std::size_t x = 0; x < layout.width; ++x, target += 3) {
            const unsigned bpp = layout.bitsPerPixel;
            if (bpp <= 8) {
                const std::size_t bit = x * bpp;
                const unsigned byte = bytes.U8(line + bit / 8);
                const unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                if (index >= layout.paletteCount)
                    return Fail(reason, "colour index outside the table");
                const std::size_t entry = layout.paletteOffset + index * layout.paletteEntrySize;
                target[0] = bytes.U8(entry + 2);
                target[1] = bytes.U8(entry + 1);
                target[2] = bytes.U8(entry);
            } else if (bpp == 24) {
                const std::size_t at = line + x * 3;
                target[0] = bytes.U8(at + 2);
                target[1] = bytes.U8(at + 1);
                target[2] = bytes.U8(at);
            } else {
                const std::size_t at = line + x * (bpp / 8);
                const std::uint32_t pixel = bpp == 16 ? bytes.U16(at) : bytes.U32(at);
                for (std::size_t i = 0; i < 3; ++i)
                    target[i] = layout.channels[i].Of(pixel);
            }
        }
    }
    image = std::move(out);
    return true;
}

} // namespace quarnel::platform
