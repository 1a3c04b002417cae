#pragma once
// Small picture files written byte by byte after their format descriptions, for the picture
// service tests: PNG with stored (uncompressed) deflate blocks, GIF with literal-only LZW codes,
// BMP with 24-bit and palette pixels.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<uint8_t>;

inline void put16le(Bytes& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void put32le(Bytes& out, uint32_t v)
{
    put16le(out, v & 0xFFFF);
    put16le(out, v >> 16);
}
inline void put32be(Bytes& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}
inline void append(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

inline uint32_t crc32(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

inline void pngChunk(Bytes& out, const std::string& type, const Bytes& data)
{
    put32be(out, uint32_t(data.size()));
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, crc32(body.data(), body.size()));
}

// A PNG of RGBA pixels (rows from the top, four bytes a pixel); width and height as written in
// the header, which may claim another size than the pixels have.
inline Bytes png(uint32_t width, uint32_t height, const Bytes& rgba)
{
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32be(header, width);
    put32be(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    pngChunk(out, "IHDR", header);
    Bytes raw;
    size_t rowBytes = size_t(width) * 4;
    for (size_t row = 0; rowBytes > 0 && row * rowBytes < rgba.size(); ++row) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgba.begin() + long(row * rowBytes), rgba.begin() + long(row * rowBytes + rowBytes));
    }
    Bytes zlib = {0x78, 0x01};
    size_t at = 0;
    do {  // stored blocks of at most 65535 bytes
        size_t length = std::min<size_t>(raw.size() - at, 65535);
        zlib.push_back(at + length == raw.size() ? 1 : 0);
        put16le(zlib, uint32_t(length));
        put16le(zlib, uint32_t(~length & 0xFFFF));
        zlib.insert(zlib.end(), raw.begin() + long(at), raw.begin() + long(at + length));
        at += length;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    put32be(zlib, b << 16 | a);
    pngChunk(out, "IDAT", zlib);
    pngChunk(out, "IEND", {});
    return out;
}

struct GifFrame {
    uint16_t left = 0, top = 0, width = 0, height = 0;
    Bytes indexes;  // width * height palette indexes, rows from the top
    int transparent = -1;
};

// A GIF with a global palette of RGB triples (a power of two, 2 to 256 entries).
inline Bytes gif(uint16_t screenWidth, uint16_t screenHeight, const Bytes& palette, const std::vector<GifFrame>& frames)
{
    Bytes out;
    append(out, "GIF89a");
    put16le(out, screenWidth);
    put16le(out, screenHeight);
    int bits = 1;
    while ((2u << (bits - 1)) * 3 < palette.size()) ++bits;
    out.push_back(uint8_t(0x80 | (bits - 1)));  // global colour table
    out.push_back(0);
    out.push_back(0);
    out.insert(out.end(), palette.begin(), palette.end());
    for (const GifFrame& frame : frames) {
        if (frame.transparent >= 0) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, uint8_t(frame.transparent), 0});
        out.push_back(0x2C);
        put16le(out, frame.left);
        put16le(out, frame.top);
        put16le(out, frame.width);
        put16le(out, frame.height);
        out.push_back(0);
        // LZW with a minimum code size of 8: 9-bit codes, a clear code before every 200 literals so
        // that the code width never grows.
        out.push_back(8);
        Bytes packed;
        uint32_t buffer = 0;
        int filled = 0;
        auto code = [&](uint32_t value) {
            buffer |= value << filled;
            filled += 9;
            while (filled >= 8) {
                packed.push_back(uint8_t(buffer));
                buffer >>= 8;
                filled -= 8;
            }
        };
        for (size_t i = 0; i < frame.indexes.size(); ++i) {
            if (i % 200 == 0) code(256);
            code(frame.indexes[i]);
        }
        code(257);
        if (filled > 0) packed.push_back(uint8_t(buffer));
        for (size_t at = 0; at < packed.size(); at += 255) {
            size_t length = std::min<size_t>(255, packed.size() - at);
            out.push_back(uint8_t(length));
            out.insert(out.end(), packed.begin() + long(at), packed.begin() + long(at + length));
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

// A BMP with a 40-byte header. bitCount 24: pixels are BGR triples; 8: palette indexes with the
// palette's BGR triples. Rows from the top are written bottom-up (or top-down for a negative
// height claim); without pixels no pixel data is written, whatever the size claims.
inline Bytes bmp(int32_t width, int32_t height, uint16_t bitCount, const Bytes& pixels, const Bytes& palette = {})
{
    size_t rowBytes = (size_t(width < 0 ? 0 : width) * bitCount + 31) / 32 * 4;
    size_t rows = pixels.empty() ? 0 : size_t(height < 0 ? -int64_t(height) : height);
    uint32_t paletteBytes = uint32_t(palette.size() / 3 * 4);
    uint32_t offset = 14 + 40 + paletteBytes;
    Bytes out;
    append(out, "BM");
    put32le(out, uint32_t(offset + rowBytes * rows));
    put32le(out, 0);
    put32le(out, offset);
    put32le(out, 40);
    put32le(out, uint32_t(width));
    put32le(out, uint32_t(height));
    put16le(out, 1);
    put16le(out, bitCount);
    put32le(out, 0);
    put32le(out, uint32_t(rowBytes * rows));
    put32le(out, 2835);
    put32le(out, 2835);
    put32le(out, uint32_t(palette.size() / 3));
    put32le(out, 0);
    for (size_t i = 0; i + 2 < palette.size(); i += 3)
        out.insert(out.end(), {palette[i], palette[i + 1], palette[i + 2], 0});
    size_t pixelBytes = size_t(bitCount / 8);
    for (size_t r = 0; r < rows; ++r) {
        size_t row = height < 0 ? r : rows - 1 - r;
        Bytes line(rowBytes, 0);
        for (size_t i = 0; i < size_t(width) * pixelBytes && row * size_t(width) * pixelBytes + i < pixels.size(); ++i)
            line[i] = pixels[row * size_t(width) * pixelBytes + i];
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

}  // namespace fixtures
