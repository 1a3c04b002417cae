/*
 * Prepares a font face for embedding: a subset of its file with the chosen glyphs, plus the
 * metrics, widths and glyph set that describe it. FreeType opens the face, decides whether it
 * qualifies and supplies the numbers, while HarfBuzz reads the same file again and cuts the
 * subset. Measures are converted from font units to thousandths of the em. A separate function
 * returns one raw table of a face. Failures are reported as an empty optional, and FreeType's
 * handles are released by a guard on each return path.
 */
#include "core/FontEmbedding.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "core/Utf.h"

namespace core {

namespace {

constexpr int32_t kThousandths = 1000;
// Font descriptor flags.
constexpr int32_t kFixedPitchFlag = 1;
constexpr int32_t kNonsymbolicFlag = 32;
constexpr int32_t kItalicFlag = 64;
// The licence bits of the OS/2 table: "restricted licence embedding" forbids embedding.
constexpr FT_UShort kEmbeddingLicenceMask = 0x000F;
constexpr FT_UShort kRestrictedLicence = 0x0002;
// FreeType marks a face without a usable OS/2 table with this version, so a non-null table pointer
// alone is not enough.
constexpr FT_UShort kMissingOs2Version = 0xFFFF;
// Stem width estimated from the weight class, as readers do for faces that give none.
constexpr double kThinStem = 10.0;
constexpr double kStemRange = 220.0;
constexpr double kLightestWeight = 50.0;
constexpr double kWeightRange = 900.0;

// Owns both handles and accepts null ones, so a failed open can simply return. The face must go
// first: FT_Done_FreeType also frees the library's faces, and a later FT_Done_Face would touch
// freed memory.
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeFace()
    {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Needs a nonzero unitsPerEm, which make_embeddable_font checks beforehand. Example: 1434 units of
// 2048 give 700.2, rounded to 700.
int32_t thousandths(FT_Long units, FT_UShort unitsPerEm)
{
    return static_cast<int32_t>(std::lround(static_cast<double>(units) * kThousandths / unitsPerEm));
}

void readMetrics(FT_Face face, EmbeddableFont& font)
{
    const FT_UShort em = face->units_per_EM;
    const char* name = FT_Get_Postscript_Name(face);
    font.postScriptName = utf8_to_utf16(name ? name : "");
    font.flags = kNonsymbolicFlag | (FT_IS_FIXED_WIDTH(face) ? kFixedPitchFlag : 0) |
                 ((face->style_flags & FT_STYLE_FLAG_ITALIC) ? kItalicFlag : 0);
    font.ascent = thousandths(face->ascender, em);
    // FreeType's descender is negative below the baseline; the result is positive there.
    font.descent = thousandths(-face->descender, em);
    font.bbox = {thousandths(face->bbox.xMin, em), thousandths(face->bbox.yMax, em), thousandths(face->bbox.xMax, em),
                 thousandths(face->bbox.yMin, em)};
    // The ascent stands in unless the OS/2 table has a cap height, a field that exists from
    // version 2 on.
    font.capHeight = font.ascent;
    double weight = 400;
    if (auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != kMissingOs2Version) {
        if (os2->version >= 2 && os2->sCapHeight > 0) font.capHeight = thousandths(os2->sCapHeight, em);
        weight = os2->usWeightClass;
    }
    // Grows with the square of the weight: 400 gives 10 + 220 * (350 / 900)² = 43, and 700 gives
    // 125. Weights below 50 stay at the thinnest stem, 10.
    const double stem = std::max(0.0, weight - kLightestWeight) / kWeightRange;
    font.stemV = static_cast<int32_t>(std::lround(kThinStem + kStemRange * stem * stem));
    if (auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST)))
        font.italicAngle = static_cast<int32_t>(post->italicAngle >> 16);
}

bool embeddingAllowed(FT_Face face)
{
    auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Only the value 2 in the low four bits refuses: 0x0102 is refused, 0x0004 passes. A face
    // without an OS/2 table passes too.
    return !os2 || os2->version == kMissingOs2Version || (os2->fsType & kEmbeddingLicenceMask) != kRestrictedLicence;
}

std::optional<std::vector<uint8_t>> subsetFile(const FontFace& face, std::span<const uint16_t> glyphs)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(face.file.c_str());
    if (!blob) return std::nullopt;
    // Fontconfig keeps the named instance of a variable face in the upper half of its index.
    hb_face_t* source = hb_face_create(blob, static_cast<unsigned>(face.index) & 0xFFFFu);
    // The face holds its own reference to the blob, so this one can go at once.
    hb_blob_destroy(blob);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    std::optional<std::vector<uint8_t>> bytes;
    if (input) {
        // The set belongs to the input and is released with it.
        hb_set_t* set = hb_subset_input_glyph_set(input);
        hb_set_add(set, 0);
        for (uint16_t glyph : glyphs) hb_set_add(set, glyph);
        // Glyphs keep their numbers in the subset, which the glyph set and widths rely on, being
        // indexed by the original numbers.
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
        if (hb_face_t* subset = hb_subset_or_fail(source, input)) {
            hb_blob_t* out = hb_face_reference_blob(subset);
            unsigned length = 0;
            const char* data = hb_blob_get_data(out, &length);
            // Copied because the data belongs to the blob released next; an empty result counts as
            // failure.
            if (length > 0) bytes.emplace(data, data + length);
            hb_blob_destroy(out);
            hb_face_destroy(subset);
        }
        hb_subset_input_destroy(input);
    }
    hb_face_destroy(source);
    return bytes;
}

}  // namespace

std::optional<EmbeddableFont> make_embeddable_font(const FontFace& face, std::span<const uint16_t> glyphs)
{
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.library) != 0 ||
        FT_New_Face(ft.library, face.file.c_str(), static_cast<FT_Long>(face.index), &ft.face) != 0)
        return std::nullopt;
    if (!FT_IS_SCALABLE(ft.face) || !FT_IS_SFNT(ft.face) || ft.face->units_per_EM == 0 || !embeddingAllowed(ft.face))
        return std::nullopt;
    const uint16_t highest = glyphs.empty() ? 0 : *std::max_element(glyphs.begin(), glyphs.end());
    // Checking the highest glyph covers the others. An empty list gives 0 here and leads to a
    // subset asked for glyph 0 alone.
    if (highest >= ft.face->num_glyphs) return std::nullopt;

    EmbeddableFont font;
    auto data = subsetFile(face, glyphs);
    if (!data) return std::nullopt;
    font.fontData = std::move(*data);
    readMetrics(ft.face, font);
    FT_ULong glyfLength = 0;
    // With a null buffer and length 0 this only asks for the table's size; success means the face
    // has TrueType outlines.
    font.fileKind = FT_Load_Sfnt_Table(ft.face, TTAG_glyf, 0, nullptr, &glyfLength) == 0 ? FontFileKind::TrueType
                                                                                         : FontFileKind::OpenTypeCff;
    font.glyphSet.count = uint32_t(highest) + 1;
    // One bit per glyph, rounded up to whole words: highest glyph 40 gives count 41 and two words,
    // and glyph 40 is bit 8 of word 1.
    font.glyphSet.words.assign((font.glyphSet.count + 31) / 32, 0);
    font.widths.assign(font.glyphSet.count, 0);
    auto keep = [&](uint16_t glyph) {
        font.glyphSet.words[glyph / 32] |= 1u << (glyph % 32);
        // Stays 0 if the advance cannot be read, as do the widths of glyphs that were not asked
        // for.
        FT_Fixed advance = 0;
        if (FT_Get_Advance(ft.face, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
            font.widths[glyph] = thousandths(advance, ft.face->units_per_EM);
    };
    // Glyph 0 is in every subset, so it is recorded even when not listed; a repeated glyph just
    // sets the same bit and width again.
    keep(0);
    for (uint16_t glyph : glyphs) keep(glyph);
    return font;
}

}  // namespace core

namespace core {

std::optional<std::vector<uint8_t>> font_table(const FontFace& face, std::string_view tag)
{
    if (tag.size() != 4) return std::nullopt;
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.library) != 0 ||
        FT_New_Face(ft.library, face.file.c_str(), static_cast<FT_Long>(face.index), &ft.face) != 0)
        return std::nullopt;
    const FT_ULong sfntTag = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    FT_ULong length = 0;
    // The first call fetches only the length, the second fills a buffer of that size. An empty
    // table is reported like an absent one.
    if (FT_Load_Sfnt_Table(ft.face, sfntTag, 0, nullptr, &length) != 0 || length == 0) return std::nullopt;
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(ft.face, sfntTag, 0, table.data(), &length) != 0) return std::nullopt;
    return table;
}

}  // namespace core
