#pragma once
// SVG that comes with a document (nested pictures, inline drawings, charts) rebuilt from what an
// allow-list of SVG 1.1 elements and attributes keeps, before it goes into a page or another SVG
// document: no script, foreignObject, style sheet, animation or link, no event attribute, no
// javascript: or external reference (only "#id" references, and raster data URLs on images);
// comments and processing instructions dropped. A text that is not well-formed XML, has a DOCTYPE,
// an entity other than XML's own, no svg root element, or nests deeper than kMaxSvgDepth, is not
// kept at all: such a picture goes into a page as an IMG with a data URL, where no script runs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabra::svg {

inline constexpr size_t kMaxSvgDepth = 256;

// The kept document, its markup well formed and escaped anew; none when it cannot be kept.
std::optional<std::u16string> sanitizeSvg(std::u16string_view document);
// The same for the UTF-8 bytes of an SVG file (with or without a byte order mark); none for
// bytes that are not UTF-8.
std::optional<std::u16string> sanitizeSvgBytes(const std::vector<uint8_t>& bytes);

}  // namespace tabra::svg
