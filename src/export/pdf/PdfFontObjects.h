#pragma once
// The PDF objects of the fonts a painter used. An embedded font is a Type0 font (Identity-H) with
// one CIDFont descendant over a subset of its face that keeps the glyph identifiers, its font
// file, descriptor, CID set and ToUnicode CMap; the codes the content streams hold are its CIDs.
// A face that cannot be embedded is written as one of the four standard Helvetica faces with a
// /Differences encoding of the low byte of each code.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/FontEmbedding.h"
#include "export/pdf/PdfFontCache.h"
#include "export/pdf/PdfObjectSink.h"

namespace tabra::pdf {

// The subset of the entry's face (resolved from its font) with the entry's glyphs; none when the
// face cannot be embedded.
std::optional<core::EmbeddableFont> embeddableFontFor(const FontCacheEntry& entry);

// Writes the objects of one font and answers the number of the font dictionary the pages refer
// to. Without an embeddable font the standard-font fallback is written.
int32_t writeFont(PdfObjectSink& sink, const FontCacheEntry& entry, const std::optional<core::EmbeddableFont>& font,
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
std::string differencesArray(const FontCacheEntry& entry);
std::string standardFontName(const core::Y4LogFont& font);
// The subset's name: tag, "+", the PostScript name without blanks and without the characters a
// PDF name cannot hold unescaped.
std::string subsetFontName(const std::string& tag, const std::u16string& postScriptName);

}  // namespace tabra::pdf
