#include "platform/PngWriter.h"

#include <zlib.h>

#include <stdexcept>

namespace quarnel::platform {

namespace {

void AppendU32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// A chunk: length, type, data, CRC of type and data.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
    AppendU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.data() + start);
    AppendU32(
        out, static_cast<std::uint32_t>(crc32(0, crcStart, static_cast<uInt>(out.size() - start))));
}

} // namespace

std::string EncodePng(const RgbImage& image) {
    if (image.width == 0 || image.height == 0 ||
        image.pixels.size() != image.width * image.height * 3)
        throw std::invalid_argument("picture without pixels");

    // Each row: filter type 0 (none) and its pixels.
    const std::size_t rowSize = image.width * 3;
    std::string raw;
    raw.reserve((rowSize + 1) * image.height);
    for (std::size_t y = 0; y < image.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(&image.pixels[y * rowSize]), rowSize);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    packed.resize(packedSize);

    std::string header;
    AppendU32(header, static_cast<std::uint32_t>(image.width));
    AppendU32(header, static_cast<std::uint32_t>(image.height));
    header +=
        std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter set, no interlace

    std::string png("\x89PNG\r\n\x1A\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

} // namespace quarnel::platform
