#pragma once
// The fonts a PDF painter draws text with. Each installed face that text is drawn with gets a
// resource number from 1 in order of first use, a resource name (prefix, "F", number) and an entry
// that collects the glyphs drawn with it, the code written for each glyph and the text it shows;
// after painting the font writer embeds each entry's glyphs. Fonts (face name and style, any
// size) that resolve to the same installed face share its entry, so that each face is embedded
// once.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Font.h"

namespace tabra::pdf {

// The longest text a glyph is known to show, in UTF-16 units: what a ToUnicode CMap maps one code
// to (512 bytes).
inline constexpr size_t kMaxGlyphTextUnits = 256;

// How a glyph's code in the content stream is chosen: its 1-based position among the font's
// glyphs, or the glyph identifier itself.
enum class GlyphCodeRule { position, identity };

struct FontCacheEntry {
    core::Font font;  // the prepared font that made the entry (its height is that of the first use)
    std::u16string name;
    std::string escapedName;  // the name as content streams write it
    std::vector<uint16_t> glyphs;          // each once, in order of first use
    std::map<uint16_t, int32_t> codes;     // glyph to the code written for it
    // Glyph to the text it shows, where known: one character, or those a ligature joins.
    std::map<uint16_t, std::u16string> unicode;
    int32_t documentIndex = 0;             // of the document painted when the entry was made
};

// Hash and equality of font keys: every log-font field but the height; face names compared
// exactly. The hash spreads keys over power-of-two bucket counts.
struct FontKeyHash {
    size_t operator()(const core::Y4LogFont& key) const noexcept;
};
struct FontKeyEqual {
    bool operator()(const core::Y4LogFont& a, const core::Y4LogFont& b) const noexcept;
};

// The bucket of a key among bucketCount buckets (a power of two).
size_t fontCacheBucket(const core::Y4LogFont& key, size_t bucketCount) noexcept;
bool fontKeyDiffers(const core::Y4LogFont& a, const core::Y4LogFont& b) noexcept;

class PdfFontCache {
public:
    void setResourceNamePrefix(std::u16string prefix) { resourceNamePrefix_ = std::move(prefix); }
    void setDocumentIndex(int32_t index) noexcept { documentIndex_ = index; }

    // The resource number of the font's key, making its entry on first use of its face.
    int32_t registerFont(const core::Font& font);
    // The resource number registerFont gives the font without making an entry; none when it would
    // make one.
    std::optional<int32_t> find(const core::Font& font) const;
    // The entry of a number registerFont gave; raises core::Exception for any other number.
    FontCacheEntry& entry(int32_t number);
    const std::map<int32_t, FontCacheEntry>& entries() const noexcept { return fontsByNumber_; }

private:
    std::map<int32_t, FontCacheEntry> fontsByNumber_;
    std::unordered_map<core::Y4LogFont, int32_t, FontKeyHash, FontKeyEqual> fontNumbers_;
    std::map<std::pair<std::string, int32_t>, int32_t> faceNumbers_;  // by file and index
    int32_t fontCount_ = 0;
    std::u16string resourceNamePrefix_;
    int32_t documentIndex_ = 0;
};

// Adds a glyph drawn for the text (empty when not known) to the entry; the first registration of a
// glyph decides its code and text (none for a text longer than kMaxGlyphTextUnits). Answers
// whether the entry's text of the glyph is this text, so that the glyph's code stands for it in
// the text layer.
bool registerGlyph(FontCacheEntry& entry, uint16_t glyph, GlyphCodeRule rule, std::u16string_view text);
// Adds the glyphs of another entry of the same face as if what entered them had entered them into
// this one afterwards: glyphs it has already keep their code and text, the others come in the
// other entry's order.
void mergeGlyphs(FontCacheEntry& entry, const FontCacheEntry& from);
// Whether every glyph of the other entry that the entry has already shows the same text in both
// (or none in both), so that what the other entry's registrations answered holds for this one.
bool glyphTextsAgree(const FontCacheEntry& entry, const FontCacheEntry& from);

}  // namespace tabra::pdf
