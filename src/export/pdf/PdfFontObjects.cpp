/*
 * Turns the collected font entries into PDF objects. writeFonts picks the entries,
 * embeddableFontFor or substituteFontFor supplies the font file, and writeEmbeddedFont writes the
 * objects from the inside out, because each dictionary refers to its parts by object numbers that
 * exist only once the parts are written. The codes already present in the content streams act as
 * CIDs throughout: cidLayout ties them to glyphs, and widths, CID set, glyph map and ToUnicode
 * CMap are all derived from those same codes.
 */
#include "export/pdf/PdfFontObjects.h"

#include <algorithm>
#include <array>

#include "core/Exception.h"
#include "core/String.h"
#include "core/TextShaping.h"
#include "core/Utf.h"

namespace tabra::pdf {

namespace {

constexpr size_t kCMapGroupSize = 100;
constexpr size_t kWidthsPerLine = 16;
constexpr int32_t kHighestCode = 0xFFFF;
constexpr int32_t kHighestPdfaLevel = 3;
constexpr uint16_t kCodeByteMask = 0xFF;

// PDF syntax is 8-bit text; everything formatted here is ASCII.
template <typename... Args>
std::string pdfText(const char* format, const Args&... args)
{
    return core::utf16_to_utf8(core::string_printf(format, args...));
}

// A view, not a copy: the string must outlive its use. A temporary passed within a single call
// expression does, since it lives until that expression ends.
std::span<const uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Admits printable ASCII except the blank, the PDF delimiters and "#", which starts an escape in a
// PDF name.
bool isPdfNameCharacter(char16_t c)
{
    return c > u' ' && c < 0x7F && std::u16string_view(u"()<>[]{}/%#").find(c) == std::u16string_view::npos;
}

// The codes as CIDs of the subset, which keeps the face's glyph identifiers.
struct CidLayout {
    std::vector<uint16_t> glyphOfCid;  // CID to glyph
    core::GlyphBitSet cids;            // the CIDs in use, 0 always
    bool identity = true;              // every code is its glyph's identifier
};

// Works in two passes: the first checks the range and finds the highest code, which sizes the
// arrays, and the second fills them. Codes 36 and 68 give 69 CIDs and (69 + 31) / 32 = 3 words,
// with code 68 at bit 4 of word 2. Unused CIDs map to glyph 0. An entry without codes still yields
// one CID, 0.
CidLayout cidLayout(const std::map<uint16_t, int32_t>& codes, const std::map<int32_t, uint16_t>& glyphOfCode)
{
    CidLayout layout;
    int32_t highest = 0;
    for (const auto& [entryGlyph, code] : codes) {
        const auto substitute = glyphOfCode.find(code);
        const uint16_t glyph = substitute == glyphOfCode.end() ? entryGlyph : substitute->second;
        // Codes are written as two bytes and index the arrays below, so anything outside that
        // range has to stop here.
        if (code < 0 || code > kHighestCode)
            throw core::Exception(u"a PDF font code must lie between 0 and 65535: " + core::string_ito(code));
        highest = std::max(highest, code);
        layout.identity = layout.identity && code == glyph;
    }
    layout.glyphOfCid.assign(size_t(highest) + 1, 0);
    layout.cids.count = uint32_t(highest) + 1;
    layout.cids.words.assign((layout.cids.count + 31) / 32, 0);
    // CID 0 is marked even if no text uses it, because glyph 0 is the one shown for missing
    // characters.
    layout.cids.words[0] = 1;
    for (const auto& [entryGlyph, code] : codes) {
        const auto substitute = glyphOfCode.find(code);
        layout.glyphOfCid[size_t(code)] = substitute == glyphOfCode.end() ? entryGlyph : substitute->second;
        layout.cids.words[size_t(code) / 32] |= 1u << (code % 32);
    }
    return layout;
}

// Goes from CID to glyph to width, as font.widths is indexed by glyph. Unused CIDs keep width 0
// instead of being dropped, since widthsArray writes one unbroken run in which position is the
// CID.
std::vector<int32_t> cidWidths(const CidLayout& layout, const core::EmbeddableFont& font)
{
    std::vector<int32_t> widths(layout.glyphOfCid.size(), 0);
    for (uint32_t cid = 0; cid < layout.cids.count; ++cid) {
        const uint16_t glyph = layout.glyphOfCid[cid];
        if (layout.cids.test(cid) && glyph < font.widths.size()) widths[cid] = font.widths[glyph];
    }
    return widths;
}

// Two bytes per CID, high byte first, as the PDF format reads them: glyph 0x0123 becomes 01 23.
std::vector<uint8_t> cidToGidMap(const CidLayout& layout)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(layout.glyphOfCid.size() * 2);
    for (uint16_t glyph : layout.glyphOfCid) {
        bytes.push_back(static_cast<uint8_t>(glyph >> 8));
        bytes.push_back(static_cast<uint8_t>(glyph & kCodeByteMask));
    }
    return bytes;
}

// Writes the font file, CID set, descriptor, CMap, glyph map if needed, descendant font and
// finally the Type0 font, whose number is the result. The font file kind decides several keys that
// must agree: OpenType CFF takes FontFile3 and CIDFontType0, everything else FontFile2 with its
// Length1 and CIDFontType2.
int32_t writeEmbeddedFont(PdfObjectSink& sink, const FontCacheEntry& entry, const EmbeddedFontFile& embedded,
                          const std::string& fontName, int32_t pdfaLevel)
{
    const core::EmbeddableFont& font = embedded.font;
    const bool cff = font.fileKind == core::FontFileKind::OpenTypeCff;
    const int32_t file = sink.writeStream(
        cff ? std::string("/Subtype /OpenType\n")
            : pdfText("/Length1 %u\n/Length2 0\n/Length3 0\n", static_cast<unsigned>(font.fontData.size())),
        font.fontData);
    const CidLayout layout = cidLayout(entry.codes, embedded.glyphOfCode);
    const int32_t cidSet = sink.writeStream("", cidSetBytes(layout.cids, pdfaLevel));
    const int32_t descriptor = sink.writeDictionary(
        "FontDescriptor",
        pdfText("/Ascent %d\n/Descent %d\n/Flags %d\n/FontBBox [%d %d %d %d]\n/FontName /%s\n"
                            "/ItalicAngle %d\n/StemV %d\n/CapHeight %d\n/%s %d 0 R\n/CIDSet %d 0 R\n",
                            font.ascent, -font.descent, font.flags, font.bbox.left, font.bbox.bottom, font.bbox.right,
                            font.bbox.top, fontName.c_str(), font.italicAngle, font.stemV, font.capHeight,
                            cff ? "FontFile3" : "FontFile2", file, cidSet));
    const int32_t cmap = sink.writeStream("", bytesOf(toUnicodeCMap(entry)));
    std::string cidToGid = "/CIDToGIDMap /Identity\n";
    if (!layout.identity)
        cidToGid = pdfText("/CIDToGIDMap %d 0 R\n", sink.writeStream("", cidToGidMap(layout)));
    const int32_t descendant = sink.writeDictionary(
        "Font", pdfText("/BaseFont /%s\n/Subtype /%s\n"
                                    "/CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>>\n"
                                    "%s/FontDescriptor %d 0 R\n",
                                    fontName.c_str(), cff ? "CIDFontType0" : "CIDFontType2", cidToGid.c_str(),
                                    descriptor) +
                    widthsArray(cidWidths(layout, font)));
    return sink.writeDictionary("Font", pdfText("/BaseFont /%s\n/Subtype /Type0\n/DescendantFonts [%d 0 R]\n"
                                                            "/Encoding /Identity-H\n/ToUnicode %d 0 R\n",
                                                            fontName.c_str(), descendant, cmap));
}

}  // namespace

std::optional<EmbeddedFontFile> embeddableFontFor(const FontCacheEntry& entry)
{
    auto font = core::make_embeddable_font(core::resolve_font_face(entry.font.logFont()), entry.glyphs);
    if (!font || font->fontData.empty()) return std::nullopt;
    return EmbeddedFontFile{std::move(*font), {}};
}

EmbeddedFontFile substituteFontFor(const FontCacheEntry& entry)
{
    core::Y4LogFont key = entry.font.logFont();
    key.setFaceName(kSubstituteFace);
    const core::FontFace face = core::resolve_font_face(key);
    EmbeddedFontFile file;
    std::vector<uint16_t> glyphs;
    for (const auto& [glyph, code] : entry.codes) {
        // A code stands for one glyph of the stand-in: that of the first unit of its text.
        const auto text = entry.unicode.find(glyph);
        // The text can be read with front() because registerGlyph stores no empty text.
        const uint16_t substitute = text == entry.unicode.end() ? 0 : core::nominal_glyph(face, text->second.front());
        // Glyph 0 is recorded too. Without it cidLayout would fall back to the entry's own glyph
        // identifier, which belongs to a different face.
        file.glyphOfCode[code] = substitute;
        if (substitute != 0) glyphs.push_back(substitute);
    }
    auto font = core::make_embeddable_font(face, glyphs);
    if (!font || font->fontData.empty())
        throw core::Exception(u"the font " + entry.font.logFont().faceName() + u" cannot be embedded, nor its stand-in " +
                              kSubstituteFace);
    file.font = std::move(*font);
    return file;
}

int32_t writeFont(PdfObjectSink& sink, const FontCacheEntry& entry, const std::optional<EmbeddedFontFile>& font,
                  int32_t pdfaLevel)
{
    const std::string tag = sink.nextSubsetTag();
    const EmbeddedFontFile file = font ? *font : substituteFontFor(entry);
    return writeEmbeddedFont(sink, entry, file, subsetFontName(tag, file.font.postScriptName), pdfaLevel);
}

std::map<int32_t, int32_t> writeFonts(PdfObjectSink& sink, const PdfFontCache& cache, int32_t documentCount,
                                      int32_t pdfaLevel)
{
    std::map<int32_t, int32_t> fontObjects;
    for (const auto& [number, entry] : cache.entries()) {
        // Skipped entries use no subset tag and get no key in the result. With a document count of
        // 2, entries made by documents 0 and 1 are written.
        if (entry.documentIndex < 0 || entry.documentIndex >= documentCount) continue;
        fontObjects[number] = writeFont(sink, entry, embeddableFontFor(entry), pdfaLevel);
    }
    return fontObjects;
}

// Maps each code to the text its glyph shows, so that text can be searched and copied. Codes take
// four hex digits to match the two-byte codes of Identity-H.
std::string toUnicodeCMap(const FontCacheEntry& entry)
{
    std::string text =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\n"
        "endcodespacerange\n";
    // A CMap block may hold at most 100 mappings, so 250 glyphs are spread over blocks of 100, 100
    // and 50.
    for (size_t start = 0; start < entry.glyphs.size(); start += kCMapGroupSize) {
        const size_t end = std::min(entry.glyphs.size(), start + kCMapGroupSize);
        std::string lines;
        size_t count = 0;
        for (size_t i = start; i < end; ++i) {
            const uint16_t glyph = entry.glyphs[i];
            auto shown = entry.unicode.find(glyph);
            auto code = entry.codes.find(glyph);
            // Glyphs without known text are left out. The count stands ahead of the lines in the
            // block, so the lines are gathered first.
            if (shown == entry.unicode.end() || code == entry.codes.end()) continue;
            lines += pdfText("<%04x> <", static_cast<unsigned>(code->second));
            // Each UTF-16 unit becomes four digits: code 3 showing the two letters "fi" gives
            // <0003> <00660069>, and a surrogate pair gives eight digits in the same way.
            for (char16_t unit : shown->second)
                lines += pdfText("%04x", static_cast<unsigned>(unit));
            lines += ">\n";
            ++count;
        }
        text += pdfText("%d beginbfchar\n", static_cast<int>(count)) + lines + "endbfchar\n";
    }
    return text + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
}

// The leading 0 is the first CID of the run, so widths[i] must belong to CID i: widths 0 and 500
// give "/W [ 0 [0 500] ]". Line breaks after every 16 numbers only keep lines short.
std::string widthsArray(std::span<const int32_t> widths)
{
    std::string text = "/W [ 0 [";
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) text += i % kWidthsPerLine == 0 ? "\n" : " ";
        text += pdfText("%d", widths[i]);
    }
    return text + "] ]\n";
}

std::vector<uint8_t> cidSetBytes(const core::GlyphBitSet& set, int32_t pdfaLevel)
{
    const bool all = pdfaLevel >= 1 && pdfaLevel <= kHighestPdfaLevel;
    std::vector<uint8_t> bytes((set.count + 7) / 8, 0);
    // Bits run from the high end of each byte, unlike the words cidLayout fills from the low end.
    // With 69 CIDs there are (69 + 7) / 8 = 9 bytes, and CID 68 sets bit 7 - 4 = 3 of byte 8, the
    // value 0x08. Bits past the count stay 0.
    for (uint32_t bit = 0; bit < set.count; ++bit)
        if (all || set.test(bit)) bytes[bit / 8] |= static_cast<uint8_t>(1u << (7 - bit % 8));
    return bytes;
}

std::string subsetFontName(const std::string& tag, const std::u16string& postScriptName)
{
    std::string name = tag + "+";
    for (char16_t c : core::replace_all(postScriptName, u", ", u""))
        if (isPdfNameCharacter(c)) name.push_back(static_cast<char>(c));
    return name;
}

}  // namespace tabra::pdf
