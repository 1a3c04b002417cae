// The legacy font and line tables (LegacyFormatTables.h). Each font becomes a reference to a shared
// LOGFONTA record (the face and its rendering) plus the height, weight, italic and underline that
// the record leaves out.
#include "model/pool/LegacyFormatTables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/Geometry.h"
#include "core/Narrow.h"
#include "core/String.h"

namespace tabra {

namespace {

// Legacy heights: a logical-font height h > 0 becomes MulDiv(-h, 27648, 69120).
constexpr int32_t kLegacyHeightNumerator = 27648;
constexpr int32_t kLegacyHeightDenominator = 69120;
// What a font that leaves attributes unset takes for them.
constexpr int32_t kUnsetFontHeight = 80;
constexpr char16_t kUnsetFontFace[] = u"Arial";
// Cyrillic: the character set of a font that has none.
constexpr uint8_t kLegacyCharSet = 204;

// The factor comes to 2/5 and the sign flips, so 100 gives -40 and the unset height of 80 gives
// -32; MulDiv rounds to the nearest integer.
int32_t legacyHeight(int32_t height) { return MulDiv(-height, kLegacyHeightNumerator, kLegacyHeightDenominator); }

bool sameRecord(const LOGFONTA& a, const LOGFONTA& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// The index of the record equal to record in table, appending it when there is none.
int32_t findOrAppend(LegacyFontTable& table, const LOGFONTA& record)
{
    // The search is linear and the first match wins. Records are only ever appended, so indexes
    // already written into references stay right.
    for (size_t i = 0; i < table.size(); ++i)
        if (sameRecord(table[i], record)) return core::narrow<int32_t>(i);
    table.push_back(record);
    return core::narrow<int32_t>(table.size() - 1);
}

}  // namespace

// Fills refs in step with fonts, so refs[i] belongs to pool font i, while several references may
// name one record in table. Lookup later takes two steps: fontReference turns a pool index into a
// reference, and font turns that reference's fontIndex into the record.
void LegacyFormatTables::buildFontTable(LegacyFontTable& table, LegacyFontRefs& refs,
                                        const std::vector<core::Font>& fonts)
{
    table.clear();
    refs.assign(fonts.size(), LegacyFontRef{});
    for (size_t i = 0; i < refs.size(); ++i) {
        const core::Font& font = fonts[i];
        const core::Y4LogFont& logFont = font.logFont();

        int32_t height = logFont.height > 0 ? legacyHeight(logFont.height) : logFont.height;
        std::u16string face = logFont.faceName();
        uint8_t charSet = logFont.charSet;
        // A font of another kind may not have set these fields, so the attribute mask decides
        // which values are replaced. The default height is converted here too, to match the
        // positive heights converted above.
        if (font.kind() != core::kLogicalFont) {
            const uint32_t present = font.attributeMask();
            if (!(present & core::kFontHeight)) height = legacyHeight(kUnsetFontHeight);
            if (!(present & core::kFontFaceName)) face = kUnsetFontFace;
            if (!(present & core::kFontCharSet)) charSet = kLegacyCharSet;
        }
        // A character set of 0 is replaced for logical fonts too, so no record is written with it.
        if (charSet == 0) charSet = kLegacyCharSet;

        LegacyFontRef& ref = refs[i];
        ref.height = height;
        // Integer division drops the rest: 700 is stored as 7 and 450 as 4.
        ref.weightHundreds = logFont.weight / 100;
        ref.italic = logFont.italic != 0 ? 1 : 0;
        ref.underline = logFont.underline != 0 ? 1 : 0;

        LOGFONTA record;
        record.lfWidth = logFont.width;
        record.lfEscapement = logFont.escapement;
        record.lfOrientation = logFont.orientation;
        record.lfStrikeOut = logFont.strikeOut;
        record.lfCharSet = charSet;
        record.lfOutPrecision = logFont.outPrecision;
        record.lfClipPrecision = logFont.clipPrecision;
        record.lfQuality = logFont.quality;
        record.lfPitchAndFamily = logFont.pitchAndFamily;
        const std::string narrowFace = core::narrow(face);
        std::memcpy(record.lfFaceName, narrowFace.data(), std::min(narrowFace.size(), LF_FACESIZE - 1));
        ref.fontIndex = findOrAppend(table, record);
    }
}

LegacyFontReference LegacyFormatTables::fontReference(int32_t fontIndex) const
{
    if (fontIndex < 0 || static_cast<size_t>(fontIndex) >= fontRefs_.size()) return {};
    const LegacyFontRef& ref = fontRefs_[static_cast<size_t>(fontIndex)];
    // The height loses its sign in the cast: -32 is handed out as 65504, and a reader must convert
    // back to int16_t to see -32.
    return {static_cast<uint16_t>(ref.fontIndex), static_cast<uint16_t>(ref.height),
            static_cast<uint8_t>(ref.weightHundreds), ref.italic, ref.underline};
}

uint8_t LegacyFormatTables::borderCode(int32_t lineIndex) const
{
    if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= lines_.size()) return 0;
    // Only the low eight bits of the kind survive. A kind of 0 gives the same answer as an index
    // outside the table.
    return static_cast<uint8_t>(lines_[static_cast<size_t>(lineIndex)].kind);
}

const LOGFONTA& LegacyFormatTables::font(size_t faceIndex) const
{
    // Static, so the reference outlives the call. faceIndex counts records in the shared table,
    // not pool fonts, and a reference into fonts_ lasts only until that table changes.
    static const LOGFONTA kEmpty{};
    return faceIndex < fonts_.size() ? fonts_[faceIndex] : kEmpty;
}

}  // namespace tabra
