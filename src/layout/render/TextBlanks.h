#pragma once
// The characters that the two drawing text layouts (drawing texts on a graphics context, cell
// texts on a paint target) treat as blanks; the rest of their rules are those of measuring
// (model/measure/TextLayout.h).

namespace tabra::text_lines {

constexpr char16_t kBlank = u' ';
constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kLineFeed = u'\n';

// A blank, where a line may break and a justified line stretches.
constexpr bool isBlank(char16_t c) noexcept { return c == kBlank || c == kNoBreakSpace; }

}  // namespace tabra::text_lines
