#pragma once
// The codes of BIFF8 cell styles: border line styles and fill patterns by the names of the Excel
// style model, alignments and text rotation as the document's.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tabra::xls {

// The line style of a BIFF border code ("thin", "double"); empty past the codes.
std::u16string_view biffLineStyle(uint32_t code) noexcept;
// The pattern type of a BIFF fill pattern code ("solid", "gray125"); empty past the codes.
std::u16string_view biffFillPattern(uint32_t code) noexcept;

// The document's horizontal alignment of a BIFF one; general gives generalAlignment, and centring
// across the selection sets bySelection.
uint32_t biffHorizontalAlignment(uint32_t biff, uint32_t generalAlignment, bool& bySelection) noexcept;
uint32_t biffVerticalAlignment(uint32_t biff) noexcept;
// The document's text orientation (tenths of a degree) of a BIFF rotation byte; none for text
// turned downward (91 to 180), which the document cannot show, and for no rotation.
std::optional<uint32_t> biffTextOrientation(uint8_t rotation) noexcept;

}  // namespace tabra::xls
