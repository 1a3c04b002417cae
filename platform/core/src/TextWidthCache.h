#pragma once
// The last widths measured on this thread, each under its text, log font, kerning flag and the
// settings' default face (which an empty face name stands for): a cell's text is measured several
// times while it is laid out and painted. A fixed number of slots, each keeping the width measured
// last for the texts that fall into it; long texts are not kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Font.h"

namespace core::detail {

// The longest text kept, in UTF-16 units.
inline constexpr size_t kMaxWidthCachedTextLength = 256;

std::optional<int32_t> cached_text_width(std::u16string_view text, const Y4LogFont& font, bool kerning);
void cache_text_width(std::u16string_view text, const Y4LogFont& font, bool kerning, int32_t width);

}  // namespace core::detail
