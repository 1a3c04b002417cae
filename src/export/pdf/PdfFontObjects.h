#pragma once
// The PDF objects of the fonts a painter used. An embedded font is a Type0 font (Identity-H) with
// one CIDFont descendant over a subset of its face that keeps the glyph identifiers, its font
// file, descriptor, CID set and ToUnicode CMap; the codes the content streams hold are its CIDs.
// A face that cannot be embedded is stood in for by the subset of Liberation Sans in the font's
// style that shows the same characters: each code maps to the stand-in's glyph of its character.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/FontEmbedding.h"
#include "export/pdf/PdfFontCache.h"
#include "pdf/PdfObjectSink.h"

namespace tabra::pdf {

inline constexpr char16_t kSubstituteFace[] = u"Liberation Sans";

// The font file embedded for an entry, and the glyph each code maps to where that is not the
// code's own glyph of the entry.
struct EmbeddedFontFile {
    core::EmbeddableFont font;
    std::map<int32_t, uint16_t> glyphOfCode;
};

// The subset of the entry's face (resolved from its font) with the entry's glyphs; none when the
// face cannot be embedded.
std::optional<EmbeddedFontFile> embeddableFontFor(const FontCacheEntry& entry);
// The stand-in for an entry whose face cannot be embedded: Liberation Sans in the entry's style,
// each code mapped to its glyph of the code's character (glyph 0 for a code without one). Raises
// core::Exception when the stand-in cannot be embedded either.
EmbeddedFontFile substituteFontFor(const FontCacheEntry& entry);

// Writes the objects of one font and answers the number of the font dictionary the pages refer
// to. Without an embeddable font the stand-in is embedded.
int32_t writeFont(PdfObjectSink& sink, const FontCacheEntry& entry, const std::optional<EmbeddedFontFile>& font,
                  int32_t pdfaLevel);

// Writes every font of the cache whose document index is below the document count, in ascending
// resource number; answers the font dictionary of each resource number written.
std::map<int32_t, int32_t> writeFonts(PdfObjectSink& sink, const PdfFontCache& cache, int32_t documentCount,
                                      int32_t pdfaLevel);

// The pieces of the objects.
std::string toUnicodeCMap(const FontCacheEntry& entry);
std::string widthsArray(std::span<const int32_t> widths);
// The CID set's bytes, CID 0 in the high bit of the first byte; every CID up to the count under
// PDF/A (levels 1 to 3).
std::vector<uint8_t> cidSetBytes(const core::GlyphBitSet& set, int32_t pdfaLevel);
// The subset's name: tag, "+", the PostScript name without blanks and without the characters a
// PDF name cannot hold unescaped.
std::string subsetFontName(const std::string& tag, const std::u16string& postScriptName);

}  // namespace tabra::pdf
