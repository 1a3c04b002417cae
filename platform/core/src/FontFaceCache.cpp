/*
 * Supplies font faces at a pixel size, ready for shaping and with metrics in pixels, from a cache
 * with two levels. A request goes through sized_face to the one FaceCache, which looks for the
 * sized face and, failing that, builds it from the file's entry, opening the file only if that is
 * not cached either. FreeType reads the metrics in font units and HarfBuzz provides the face that
 * the sizes share. One mutex guards both maps and the FreeType library. Sized faces share
 * ownership of their file entry, so emptying a map does not pull it from under them.
 */
#include "FontFaceCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core::detail {

namespace {

// Bounds of the caches; a full cache is emptied (faces still held stay valid).
constexpr size_t kMaxCachedFaceFiles = 64;
constexpr size_t kMaxCachedSizedFaces = 512;

// OS/2 tables of this version carry no Windows metrics.
constexpr FT_UShort kMissingOs2Version = 0xFFFF;

// The classic average character width: the lowercase letters and the space weighted by their
// frequency in English text (per thousand). Since version 3 of the OS/2 table its average covers
// every glyph, so faces that are metric-compatible in their advances differ there; this weighting
// gives them the same average again.
struct LetterWeight {
    char32_t character;
    int32_t weight;
};
constexpr LetterWeight kLetterWeights[] = {
    {U'a', 64}, {U'b', 14}, {U'c', 27}, {U'd', 35}, {U'e', 100}, {U'f', 20}, {U'g', 14}, {U'h', 42}, {U'i', 63},
    {U'j', 3},  {U'k', 6},  {U'l', 35}, {U'm', 20}, {U'n', 56},  {U'o', 56}, {U'p', 17}, {U'q', 4},  {U'r', 49},
    {U's', 56}, {U't', 71}, {U'u', 31}, {U'v', 10}, {U'w', 18},  {U'x', 3},  {U'y', 18}, {U'z', 2},  {U' ', 166},
};
// The weights above add up to exactly this; changing one without the other would skew the average.
constexpr int32_t kLetterWeightTotal = 1000;

std::u16string fileName(const FontFace& face) { return utf8_to_utf16(face.file); }

// The weighted average, or 0 when the face lacks one of the characters.
int32_t weightedAverageWidth(FT_Face face)
{
    int64_t sum = 0;
    for (const LetterWeight& letter : kLetterWeights) {
        FT_UInt glyph = FT_Get_Char_Index(face, letter.character);
        FT_Fixed advance = 0;
        // One missing character voids the whole average, as a partial sum would come out too
        // narrow; unitsOf takes 0 as "none".
        if (glyph == 0 || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
        sum += int64_t(advance) * letter.weight;
    }
    // If every advance is 600, the sum is 600 * 1000 and the average 600, so a fixed-width face
    // gets its own advance.
    return static_cast<int32_t>(sum / kLetterWeightTotal);
}

FaceUnits unitsOf(FT_Face face)
{
    FaceUnits units;
    units.unitsPerEm = face->units_per_EM;
    units.ascent = face->ascender;
    units.descent = -face->descender;
    // First estimate from FreeType's line height, replaced below when the face has a horizontal
    // header.
    int32_t lineGap = std::max(0, face->height - (face->ascender - face->descender));
    auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea) lineGap = hhea->Line_Gap;
    // Windows metrics that are both zero count as absent, leaving the header's values in place.
    if (os2 && os2->version != kMissingOs2Version && os2->usWinAscent + os2->usWinDescent > 0) {
        units.ascent = os2->usWinAscent;
        units.descent = os2->usWinDescent;
        if (hhea) {
            // The line gap less what the Windows metrics already add beyond the header's.
            int32_t extra = (units.ascent + units.descent) - (hhea->Ascender - hhea->Descender);
            // Keeps the total line spacing: with a header of 1900 and -500, gap 200, and Windows
            // metrics of 2000 and 500, extra is 100 and the gap 100, so 2500 + 100 equals 2400 +
            // 200.
            lineGap = hhea->Line_Gap - extra;
        }
    }
    // Windows metrics larger than the header's whole line would make the gap negative.
    units.externalLeading = std::max(0, lineGap);
    units.underlinePosition = face->underline_position;
    units.underlineThickness = face->underline_thickness;
    units.averageCharWidth = weightedAverageWidth(face);
    if (units.averageCharWidth == 0 && os2 && os2->version != kMissingOs2Version)
        units.averageCharWidth = os2->xAvgCharWidth;
    // Last resort of half an em; the test includes negative values because the OS/2 average is a
    // signed field.
    if (units.averageCharWidth <= 0) units.averageCharWidth = units.unitsPerEm / 2;
    return units;
}

struct FreeTypeLibrary {
    FreeTypeLibrary()
    {
        // A throw here also abandons the construction of the cache, which is then tried again at
        // the next request.
        if (FT_Init_FreeType(&library) != 0) throw Exception(u"FreeType cannot start");
    }
    ~FreeTypeLibrary() { FT_Done_FreeType(library); }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library library = nullptr;
};

// The face's metrics through FreeType; the FreeType face is closed again at once.
FaceUnits readUnits(FT_Library library, const FontFace& face)
{
    FT_Face ft = nullptr;
    if (FT_New_Face(library, face.file.c_str(), face.index, &ft) != 0)
        throw Exception(u"cannot read the font file " + fileName(face));
    // Closes the face on every way out, including the exception below and any raised while the
    // units are read.
    struct Closer {
        FT_Face face;
        ~Closer() { FT_Done_Face(face); }
    } closer{ft};
    // A zero em size must not get past this point, since toPixels divides by it.
    if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0)
        throw Exception(u"the font file " + fileName(face) + u" holds no scalable face");
    return unitsOf(ft);
}

}  // namespace

// One font file's face: its metrics and the HarfBuzz face the sizes are made from.
struct FaceFile {
    // Takes over the caller's reference to the HarfBuzz face and releases it in the destructor,
    // hence no copying.
    FaceFile(hb_face_t* hbFace, const FaceUnits& faceUnits) : face(hbFace), units(faceUnits) {}
    ~FaceFile() { hb_face_destroy(face); }
    FaceFile(const FaceFile&) = delete;
    FaceFile& operator=(const FaceFile&) = delete;
    hb_face_t* face;
    FaceUnits units;
};

namespace {

std::shared_ptr<FaceFile> openFace(FT_Library library, const FontFace& face)
{
    // Comes first because it throws for an unreadable file, at a time when no HarfBuzz object
    // needs releasing.
    FaceUnits units = readUnits(library, face);
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(face.file.c_str());
    if (!blob) throw Exception(u"cannot read the font file " + fileName(face));
    // Fontconfig keeps the named instance of a variable face in the upper half of its index.
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(face.index) & 0xFFFFu);
    hb_blob_destroy(blob);
    // hb_face_create does not return null for bad data but a face without glyphs, so the count is
    // what reveals the failure.
    if (hb_face_get_glyph_count(hbFace) == 0) {
        // No FaceFile owns the face yet, so it is released by hand before the throw.
        hb_face_destroy(hbFace);
        throw Exception(u"the font file " + fileName(face) + u" holds no glyphs");
    }
    // The face is shared by all its sizes, possibly on several threads, and must not change from
    // here on.
    hb_face_make_immutable(hbFace);
    return std::make_shared<FaceFile>(hbFace, units);
}

class FaceCache {
public:
    std::shared_ptr<const SizedFace> get(const FontFace& face, int32_t pixelSize)
    {
        std::lock_guard lock(mutex_);
        auto key = std::make_tuple(face.file, face.index, pixelSize);
        if (auto found = sized_.find(key); found != sized_.end()) return found->second;
        // Built before the map is touched: if the file cannot be opened, nothing is stored and a
        // later request tries again.
        auto sized = std::make_shared<const SizedFace>(fileOf(face), pixelSize);
        if (sized_.size() >= kMaxCachedSizedFaces) sized_.clear();
        sized_.emplace(key, sized);
        return sized;
    }

private:
    // Expects the caller to hold mutex_; locking it here again would be an error, as std::mutex is
    // not recursive.
    std::shared_ptr<FaceFile> fileOf(const FontFace& face)
    {
        auto key = std::make_tuple(face.file, face.index);
        if (auto found = files_.find(key); found != files_.end()) return found->second;
        auto file = openFace(freeType_.library, face);
        if (files_.size() >= kMaxCachedFaceFiles) files_.clear();
        files_.emplace(key, file);
        return file;
    }

    std::mutex mutex_;
    FreeTypeLibrary freeType_;
    std::map<std::tuple<std::string, int32_t>, std::shared_ptr<FaceFile>> files_;
    // Keyed like files_ plus the pixel size: one face at 12 and 13 pixels has two entries here but
    // shares one in files_.
    std::map<std::tuple<std::string, int32_t, int32_t>, std::shared_ptr<const SizedFace>> sized_;
};

FaceCache& cache()
{
    static FaceCache instance;
    return instance;
}

int32_t toPixels(int32_t units, int32_t pixelSize, int32_t unitsPerEm) { return MulDiv(units, pixelSize, unitsPerEm); }

}  // namespace

// The font is created from file_, not from the moved-from parameter, so file_ must stay declared
// before font_. Example with 2048 units per em at 16 pixels: ascent 1920 and descent 512 become 15
// and 4, giving height 19 and internal leading 3.
SizedFace::SizedFace(std::shared_ptr<const FaceFile> file, int32_t pixelSize)
    : file_(std::move(file)), font_(hb_font_create(file_->face))
{
    const FaceUnits& units = file_->units;
    hb_font_set_scale(font_, pixelSize, pixelSize);
    hb_font_set_ppem(font_, static_cast<unsigned>(pixelSize), static_cast<unsigned>(pixelSize));
    hb_font_make_immutable(font_);
    int32_t ascent = toPixels(units.ascent, pixelSize, units.unitsPerEm);
    int32_t descent = toPixels(units.descent, pixelSize, units.unitsPerEm);
    ascent_ = ascent;
    // Added up from the converted parts, so that ascent_ and the descent fill the height exactly,
    // without a stray pixel from rounding.
    metrics_.height = ascent + descent;
    metrics_.internalLeading = metrics_.height - pixelSize;
    metrics_.averageCharWidth = std::max(1, toPixels(units.averageCharWidth, pixelSize, units.unitsPerEm));
    metrics_.externalLeading = toPixels(units.externalLeading, pixelSize, units.unitsPerEm);
    // The sign flips: a position of -256 units in a 2048 em at 16 pixels becomes an offset of 2
    // below the baseline.
    metrics_.underlineOffset = toPixels(-units.underlinePosition, pixelSize, units.unitsPerEm);
    // At small sizes a thin line could shrink to zero pixels and vanish.
    metrics_.underlineThickness = std::max(1, toPixels(units.underlineThickness, pixelSize, units.unitsPerEm));
}

SizedFace::~SizedFace() { hb_font_destroy(font_); }

bool SizedFace::hasGlyph(char32_t character) const noexcept
{
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the placeholder for missing characters, so a mapping to it does not count.
    return hb_font_get_nominal_glyph(font_, character, &glyph) && glyph != 0;
}

std::shared_ptr<const SizedFace> sized_face(const FontFace& face, int32_t pixelSize)
{
    // Clamped before the lookup, so sizes of 0 or less share the entry for 1 pixel and the scale
    // is always positive.
    return cache().get(face, std::clamp(pixelSize, 1, kMaxFontPixelSize));
}

}  // namespace core::detail
