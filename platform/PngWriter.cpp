#include "platform/PngWriter.h"

#include <zlib.h>

#include <algorithm>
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

// The zlib stream of the bytes at the best compression, in one call.
std::string Pack(const std::string& raw) {
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    packed.resize(packedSize);
    return packed;
}

// The same stream, the bytes given to zlib a part at a time (without a
// flush, which leaves the stream as in one call) and `meanwhile` called
// after each part.
std::string PackInParts(const std::string& raw, const std::function<void()>& meanwhile) {
    constexpr std::size_t kPart = 64 * 1024;
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    std::size_t given = 0;
    int result = Z_OK;
    try {
        do {
            const std::size_t part = std::min(kPart, raw.size() - given);
            stream.next_in =
                reinterpret_cast<Bytef*>(const_cast<char*>(raw.data() + given));
            stream.avail_in = static_cast<uInt>(part);
            given += part;
            result = deflate(&stream, given == raw.size() ? Z_FINISH : Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END) break;
            if (result != Z_STREAM_END) meanwhile();
        } while (result != Z_STREAM_END && stream.avail_in == 0);
    } catch (...) {
        deflateEnd(&stream);
        throw;
    }
    const std::size_t packedSize = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("compression failed");
    packed.resize(packedSize);
    return packed;
}

} // namespace

std::string EncodePng(const RgbImage& image, const std::function<void()>& meanwhile) {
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
    const std::string packed = meanwhile ? PackInParts(raw, meanwhile) : Pack(raw);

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
