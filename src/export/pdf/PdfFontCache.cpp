/*
 * Gives fonts their PDF resource numbers and records, per installed face, which glyphs were drawn,
 * under which codes and for what text. A font is looked up first by its log-font key and then by
 * the face file it resolves to, so several keys can lead to one entry. registerGlyph fills the
 * entry that registerFont and entry give out, while glyphTextsAgree and mergeGlyphs compare and
 * join entries of the same face. The glyph list, code map and text map of an entry must stay in
 * step.
 */
#include "export/pdf/PdfFontCache.h"

#include <algorithm>

#include "core/Exception.h"
#include "core/FontResolver.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "model/common/TextUtilities.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

namespace {

// The face name's first units that the hash reads.
constexpr size_t kHashedFaceUnits = 10;

// The installed face that shows the font, by its file and index.
std::pair<std::string, int32_t> faceKey(const core::Font& font)
{
    core::FontFace face = core::resolve_font_face(font.logFont());
    return {std::move(face.file), face.index};
}

}  // namespace

// Packs the style flags and weight below the face part. Regular Arial at weight 400 gives style 4
// * 256 = 1024; each of its five letters shifts down to 1, so face runs 1, 6, 31, 156, 781 and the
// hash is (781 << 14) ^ 1024 = 12796928. Height is left out because FontKeyEqual ignores it, and
// equal keys must hash equally. Other fields left out, such as charSet, can only cause collisions.
size_t FontKeyHash::operator()(const core::Y4LogFont& key) const noexcept
{
    uint32_t style = (((((uint32_t(key.strikeOut) * 2) ^ key.underline) * 2) ^ key.italic) * 8) ^
                     static_cast<uint32_t>(key.weight / 100);
    style *= 256;
    uint32_t face = 0;
    const std::u16string& name = key.faceName();
    for (size_t i = 0; i < name.size() && i < kHashedFaceUnits && name[i] != u'\0'; ++i) face = face * 5 + (name[i] >> 6);
    return (size_t(face) << 14) ^ style;
}

bool FontKeyEqual::operator()(const core::Y4LogFont& a, const core::Y4LogFont& b) const noexcept
{
    return !fontKeyDiffers(a, b);
}

size_t fontCacheBucket(const core::Y4LogFont& key, size_t bucketCount) noexcept
{
    // The mask equals a remainder only when bucketCount is a power of two: with 2048 buckets, hash
    // 12796928 falls into bucket 1024.
    return FontKeyHash{}(key) & (bucketCount - 1);
}

bool fontKeyDiffers(const core::Y4LogFont& a, const core::Y4LogFont& b) noexcept
{
    return a.width != b.width || a.escapement != b.escapement || a.orientation != b.orientation ||
           a.weight != b.weight || a.italic != b.italic || a.underline != b.underline || a.strikeOut != b.strikeOut ||
           a.charSet != b.charSet || a.outPrecision != b.outPrecision || a.clipPrecision != b.clipPrecision ||
           a.quality != b.quality || a.pitchAndFamily != b.pitchAndFamily ||
           compareCStrings(a.faceName().c_str(), b.faceName().c_str()) != 0;
}

std::optional<int32_t> PdfFontCache::find(const core::Font& font) const
{
    if (auto found = fontNumbers_.find(font.logFont()); found != fontNumbers_.end()) return found->second;
    // A match by face is not remembered here, so find resolves the face again next time;
    // registerFont stores the key.
    if (auto found = faceNumbers_.find(faceKey(font)); found != faceNumbers_.end()) return found->second;
    return std::nullopt;
}

int32_t PdfFontCache::registerFont(const core::Font& font)
{
    if (auto found = fontNumbers_.find(font.logFont()); found != fontNumbers_.end()) return found->second;
    std::pair<std::string, int32_t> face = faceKey(font);
    if (auto found = faceNumbers_.find(face); found != faceNumbers_.end()) {
        // Storing this key under the existing number spares the next lookup the face resolution.
        fontNumbers_.emplace(font.logFont(), found->second);
        return found->second;
    }
    const int32_t number = fontCount_ + 1;
    FontCacheEntry entry;
    entry.font = font;
    entry.name = resourceNamePrefix_ + u"F" + core::string_ito(number);
    entry.escapedName = escapeNameW(entry.name);
    // Later documents that use the same face do not change this index, and writeFonts decides by
    // it whether the font is written.
    entry.documentIndex = documentIndex_;
    fontsByNumber_.emplace(number, std::move(entry));
    fontNumbers_.emplace(font.logFont(), number);
    faceNumbers_.emplace(std::move(face), number);
    fontCount_ = number;
    return number;
}

FontCacheEntry& PdfFontCache::entry(int32_t number)
{
    auto found = fontsByNumber_.find(number);
    if (found == fontsByNumber_.end())
        throw core::Exception(u"no PDF font has the resource number " + core::string_ito(number));
    // The entry lives in a std::map, so this reference stays valid while further fonts are
    // registered.
    return found->second;
}

bool registerGlyph(FontCacheEntry& entry, uint16_t glyph, GlyphCodeRule rule, std::u16string_view text)
{
    const auto [code, added] = entry.codes.try_emplace(glyph);
    // A known glyph keeps its first text. If glyph 36 was registered for "A" and now comes for
    // another character, the answer is false; if it had no text, only an empty text agrees.
    if (!added) {
        const auto known = entry.unicode.find(glyph);
        return known == entry.unicode.end() ? text.empty() : known->second == text;
    }
    entry.glyphs.push_back(glyph);
    // The glyph is appended first so that the size is its 1-based position: the third glyph, with
    // identifier 57, gets code 3 by position and 57 by identity.
    code->second = rule == GlyphCodeRule::position ? core::narrow<int32_t>(entry.glyphs.size()) : glyph;
    if (text.empty()) return true;
    // The glyph stays registered with its code, but without text, so later calls agree only when
    // they bring no text either.
    if (text.size() > kMaxGlyphTextUnits) return false;
    entry.unicode.emplace(glyph, text);
    return true;
}

void mergeGlyphs(FontCacheEntry& entry, const FontCacheEntry& from)
{
    std::vector<uint16_t> added;  // ascending, as the map gives them
    // This pass only finds the new glyphs, and the next one adds them in drawing order. If the
    // entry has 5 and the other drew 9, 5, 7, then added is 7, 9 and the list gains 9, 7. Codes
    // are copied, not recomputed.
    for (const auto& [glyph, code] : from.codes)
        if (entry.codes.emplace(glyph, code).second) added.push_back(glyph);
    for (uint16_t glyph : from.glyphs) {
        if (!std::binary_search(added.begin(), added.end(), glyph)) continue;
        entry.glyphs.push_back(glyph);
        if (auto character = from.unicode.find(glyph); character != from.unicode.end())
            entry.unicode.emplace(glyph, character->second);
    }
}

bool glyphTextsAgree(const FontCacheEntry& entry, const FontCacheEntry& from)
{
    for (const auto& [glyph, code] : from.codes) {
        // Glyphs missing from this entry cannot conflict, since a merge would bring their text
        // along.
        if (!entry.codes.contains(glyph)) continue;
        const auto mine = entry.unicode.find(glyph);
        const auto theirs = from.unicode.find(glyph);
        const bool mineKnown = mine != entry.unicode.end(), theirsKnown = theirs != from.unicode.end();
        if (mineKnown != theirsKnown || (mineKnown && mine->second != theirs->second)) return false;
    }
    return true;
}

}  // namespace tabra::pdf
