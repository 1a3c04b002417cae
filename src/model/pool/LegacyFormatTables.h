#pragma once
// The legacy font and line tables of the native file form: the writer builds them from the pools
// (one reference per pool font into a table of shared LOGFONTA records, one line record per pool
// line), the reader fills the font table from the file; the legacy cell-format layout looks its
// entries up, an index outside them giving an empty entry.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Font.h"
#include "model/content/LegacyCellFormat.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/stream/LegacyTables.h"

namespace tabra {

class LegacyFormatTables {
public:
    LegacyFontTable& fonts() noexcept { return fonts_; }
    LegacyFontRefs& fontRefs() noexcept { return fontRefs_; }
    LegacyLineTable& lines() noexcept { return lines_; }

    // table gets one record per distinct face of the fonts (each resolved as it is to be written,
    // a font whose kind leaves attributes unset taking the legacy defaults), refs one reference
    // per font.
    static void buildFontTable(LegacyFontTable& table, LegacyFontRefs& refs, const std::vector<core::Font>& fonts);

    LegacyFontReference fontReference(int32_t fontIndex) const;
    uint8_t borderCode(int32_t lineIndex) const;
    const LOGFONTA& font(size_t faceIndex) const;

private:
    LegacyFontTable fonts_;
    LegacyFontRefs fontRefs_;
    LegacyLineTable lines_;
};

}  // namespace tabra
