#pragma once
// The fonts a PDF painter draws text with. Each distinct font (face and style, any size) gets a
// resource number from 1 in order of first use, a resource name (prefix, "F", number) and an entry
// that collects the glyphs drawn with it, the code written for each glyph and the character it
// shows; after painting the font writer embeds each entry's glyphs.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Font.h"

namespace tabra::pdf {

// How a glyph's code in the content stream is chosen: its 1-based position among the font's
// glyphs, or the glyph identifier itself.
enum class GlyphCodeRule { position, identity };

struct FontCacheEntry {
    core::Font font;  // the prepared font that made the entry (its height is that of the first use)
    std::u16string name;
    std::string escapedName;  // the name as content streams write it
    std::vector<uint16_t> glyphs;          // each once, in order of first use
    std::map<uint16_t, int32_t> codes;     // glyph to the code written for it
    std::map<uint16_t, char16_t> unicode;  // glyph to the character it shows, where known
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

    // The resource number of the font's key, making its entry on first use.
    int32_t registerFont(const core::Font& font);
    // The entry of a number registerFont gave; raises core::Exception for any other number.
    FontCacheEntry& entry(int32_t number);
    const std::map<int32_t, FontCacheEntry>& entries() const noexcept { return fontsByNumber_; }

private:
    std::map<int32_t, FontCacheEntry> fontsByNumber_;
    std::unordered_map<core::Y4LogFont, int32_t, FontKeyHash, FontKeyEqual> fontNumbers_;
    int32_t fontCount_ = 0;
    std::u16string resourceNamePrefix_;
    int32_t documentIndex_ = 0;
};

// Adds a glyph to the entry; the first registration of a glyph decides its code and character.
void registerGlyph(FontCacheEntry& entry, uint16_t glyph, GlyphCodeRule rule, std::optional<char16_t> character);
// Adds the glyphs of another entry of the same font as if what entered them had entered them into
// this one afterwards: glyphs it has already keep their code and character, the others come in
// the other entry's order.
void mergeGlyphs(FontCacheEntry& entry, const FontCacheEntry& from);

}  // namespace tabra::pdf
