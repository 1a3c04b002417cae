#pragma once
// The fonts that the measurement of one row meets, each with its line height: the row's own
// format, its column formats and its cells share a few fonts, and each is resolved and measured
// once per row instead of once per column and cell. A format's font is the one its font property
// names, the default font without it; nothing changes the document's fonts or the measuring
// context while a row is measured, so the heights hold for the row (and for a range of rows
// measured ahead, while nothing changes the document). At most kMaxFonts are kept.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Font.h"

namespace tabra {

class CellFormat;
struct IMeasureContext;
struct ITabraDocument;

class RowFontHeights {
public:
    struct Entry {
        // The font property's value; none for the default font.
        std::optional<uint32_t> fontIndex;
        core::Font font;
        int32_t lineHeight = 0;
    };

    RowFontHeights(ITabraDocument& document, IMeasureContext& context) noexcept : document_(document), context_(context) {}

    static constexpr size_t kMaxFonts = 64;

    // The font of the format and its line height; the reference holds until the next call.
    const Entry& of(const CellFormat& format);

private:
    ITabraDocument& document_;
    IMeasureContext& context_;
    std::vector<Entry> entries_;
};

}  // namespace tabra
