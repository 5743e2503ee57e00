// Builds bitmap files byte by byte for tests, and reads PNG files back with
// zlib alone, so that picture code is checked against the file formats
// themselves.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnel::testing {

struct BmpSpec {
    int width = 0;
    int height = 0; // rows; written negative for a top-down file
    int bitsPerPixel = 24;
    bool topDown = false;
    std::uint32_t compression = 0;      // 0 plain, 3 bit fields
    int headerSize = 40;                // 12 core, 40 info, 108 V4, 124 V5
    std::vector<std::uint32_t> palette; // 0xRRGGBB
    std::vector<std::uint32_t> masks;   // red, green, blue for bit fields
    // Rows from the top: a palette index, 0xRRGGBB for 24 bits, the packed
    // pixel for 16 and 32 bits.
    std::vector<std::vector<std::uint32_t>> rows;
};

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string MakeBmp(const BmpSpec& spec) {
    std::string header;
    const bool core = spec.headerSize == 12;
    if (core) {
        PutLe(header, 12, 4);
        PutLe(header, spec.width, 2);
        PutLe(header, spec.height, 2);
        PutLe(header, 1, 2);
        PutLe(header, spec.bitsPerPixel, 2);
    } else {
        PutLe(header, spec.headerSize, 4);
        PutLe(header, spec.width, 4);
        PutLe(header, static_cast<std::uint32_t>(spec.topDown ? -spec.height : spec.height), 4);
        PutLe(header, 1, 2);
        PutLe(header, spec.bitsPerPixel, 2);
        PutLe(header, spec.compression, 4);
        PutLe(header, 0, 4);    // image size
        PutLe(header, 2835, 4); // 72 dpi
        PutLe(header, 2835, 4);
        PutLe(header, static_cast<std::uint32_t>(spec.palette.size()), 4);
        PutLe(header, 0, 4);
        std::string extra;
        for (const std::uint32_t mask : spec.masks)
            PutLe(extra, mask, 4);
        if (spec.headerSize > 40) {
            extra.resize(spec.headerSize - 40, '\0');
            header += extra;
        } else {
            header += extra; // masks follow a 40-byte header
        }
    }
    std::string palette;
    for (const std::uint32_t colour : spec.palette) {
        PutLe(palette, colour & 0xFF, 1);
        PutLe(palette, (colour >> 8) & 0xFF, 1);
        PutLe(palette, (colour >> 16) & 0xFF, 1);
        if (!core) PutLe(palette, 0, 1);
    }
    const std::size_t stride = (spec.width * spec.bitsPerPixel + 31) / 32 * 4;
    std::string pixels;
    for (int r = 0; r < spec.height; ++r) {
        const auto& row = spec.rows[spec.topDown ? r : spec.height - 1 - r];
        std::string line(stride, '\0');
        for (int x = 0; x < spec.width; ++x) {
            const std::uint32_t value = row[x];
            const int bpp = spec.bitsPerPixel;
            if (bpp <= 8) {
                const int bit = x * bpp;
                line[bit / 8] = static_cast<char>(line[bit / 8] | (value << (8 - bpp - bit % 8)));
            } else {
                std::string packed;
                PutLe(packed, value, bpp / 8);
                line.replace(x * (bpp / 8), bpp / 8, packed);
            }
        }
        pixels += line;
    }
    std::string file = "BM";
    const std::size_t offset = 14 + header.size() + palette.size();
    PutLe(file, static_cast<std::uint32_t>(offset + pixels.size()), 4);
    PutLe(file, 0, 4);
    PutLe(file, static_cast<std::uint32_t>(offset), 4);
    return file + header + palette + pixels;
}

struct DecodedPng {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, rows from the top
};

inline std::uint32_t GetBe(const std::string& data, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data.at(at))) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data.at(at + 1))) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data.at(at + 2))) << 8 |
           static_cast<unsigned char>(data.at(at + 3));
}

// Reads an 8-bit RGB PNG without filters; throws on any fault of the file.
inline DecodedPng DecodePng(const std::string& png) {
    if (png.compare(0, 8, std::string("\x89PNG\r\n\x1A\n", 8)) != 0)
        throw std::runtime_error("signature");
    DecodedPng out;
    std::string idat;
    bool ended = false;
    for (std::size_t at = 8; at < png.size() && !ended;) {
        const std::uint32_t length = GetBe(png, at);
        const std::string type = png.substr(at + 4, 4);
        const std::string data = png.substr(at + 8, length);
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
        if (crc != GetBe(png, at + 8 + length)) throw std::runtime_error("crc of " + type);
        if (type == "IHDR") {
            out.width = GetBe(data, 0);
            out.height = GetBe(data, 4);
            out.bitDepth = static_cast<unsigned char>(data[8]);
            out.colourType = static_cast<unsigned char>(data[9]);
        } else if (type == "IDAT") {
            idat += data;
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended) throw std::runtime_error("no IEND");
    uLongf size = (out.width * 3 + 1) * out.height;
    std::string raw(size, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
        size != raw.size())
        throw std::runtime_error("pixel data");
    for (std::uint32_t y = 0; y < out.height; ++y) {
        const std::size_t line = y * (out.width * 3 + 1);
        if (raw[line] != 0) throw std::runtime_error("filter");
        for (std::uint32_t x = 0; x < out.width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(&raw[line + 1 + x * 3]);
            out.pixels.push_back(p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    return out;
}

} // namespace quarnel::testing
