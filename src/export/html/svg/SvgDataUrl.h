#pragma once
// Data URLs of pictures and SVG documents for pages and SVG images: base64 of the bytes, SVG
// documents as their UTF-8 bytes with the charset named.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabra::svg {

// Base64 of the bytes (RFC 4648 alphabet, padded, no line breaks).
std::u16string base64Text(const uint8_t* bytes, size_t size);
inline std::u16string base64Text(const std::vector<uint8_t>& bytes) { return base64Text(bytes.data(), bytes.size()); }

// "data:image/svg+xml;charset=utf-8;base64," and the base64 of the document's UTF-8 bytes.
std::u16string svgDataUrl(std::u16string_view document);
// "data:image/png;base64," and the base64 of the PNG file's bytes.
std::u16string pngDataUrl(const std::vector<uint8_t>& png);

}  // namespace tabra::svg
