#pragma once
// The colours of a workbook: the indexed table (its defaults, or the styles part's own), the
// theme's twelve colour slots and the tint rule, resolving a style colour into an index of the
// document's colour pool: 0 or more a pool index, kNoColor or kAutomaticColor.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {

class XmlPartReader;


// The default indexed colours, 0xRRGGBB: the eight basic colours, the BIFF8 default palette of
// indexes 8 to 63, and 64 and 65 (the system foreground and background) taken as black.
const std::array<uint32_t, kIndexedColorCount>& defaultIndexedColors();

inline constexpr int32_t kNoColor = -1;
inline constexpr int32_t kAutomaticColor = -2;

class WorkbookColors {
public:
    WorkbookColors();

    // The rgbColor entries of an indexedColors element replace the table's from index 0 on.
    void setIndexedColor(uint32_t index, uint32_t argb);
    // A theme slot's colour, 0xRRGGBB, until a theme part gives its own.
    void setThemeColor(uint32_t slot, uint32_t rgb);
    // Reads the theme part's colour scheme (the reader before the part's first node).
    void readTheme(XmlPartReader& part);

    // 0xRRGGBB of a colour, or none for the automatic colour, no colour or an empty theme slot.
    std::optional<uint32_t> rgbOf(const StyleColor& color) const;
    // The colour registered in the document's pool; kAutomaticColor or kNoColor.
    int32_t resolve(ITabraDocument& document, const std::optional<StyleColor>& color) const;

private:
    std::array<uint32_t, kIndexedColorCount> indexed_{};
    std::array<std::optional<uint32_t>, kThemeColorCount> theme_{};
};

// The tint rule of SpreadsheetML on 0xRRGGBB: the luminance darkened toward black (tint below 0)
// or lightened toward white (above 0), tint from -1 to 1 (clamped).
uint32_t applyTint(uint32_t rgb, double tint);

}  // namespace tabra::excel
