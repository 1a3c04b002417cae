#include "TextMeasure.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FontFaceCache.h"
#include "PlainShaping.h"
#include "TextWidthCache.h"
#include "core/Exception.h"
#include "core/FontResolver.h"
#include "core/TextMetrics.h"

namespace core::detail {

namespace {

// Text is shaped in pieces of at most this many UTF-16 units, so that the shaping buffer stays
// small whatever the text's length; kerning across the cut is lost.
constexpr size_t kMaxShapedLength = 4096;
// Log-font heights are points at this resolution.
constexpr int32_t kLogFontDpi = 96;
constexpr int32_t kPointsPerInch = 72;

class Buffer {
public:
    Buffer() : buffer_(hb_buffer_create())
    {
        if (!hb_buffer_allocation_successful(buffer_)) {
            hb_buffer_destroy(buffer_);
            throw Exception(u"out of memory for shaping text");
        }
    }
    ~Buffer() { hb_buffer_destroy(buffer_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    hb_buffer_t* get() const noexcept { return buffer_; }

private:
    hb_buffer_t* buffer_;
};

// The advance width of text[start, end) in the face; the whole text gives the shaping context.
// Plain text needs no shaping (PlainShaping.h).
int64_t shapedWidth(std::u16string_view text, size_t start, size_t end, const SizedFace& face, bool kerning)
{
    if (int64_t plain = 0; plain_width(face.font(), text.substr(start, end - start), kerning, plain)) return plain;
    Buffer buffer;
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(end - start));
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face.font(), buffer.get(), kerning ? nullptr : &noKerning, kerning ? 0 : 1);
    if (!hb_buffer_allocation_successful(buffer.get())) throw Exception(u"out of memory for shaping text");
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    int64_t width = 0;
    for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
    return width;
}

char32_t codePointAt(std::u16string_view text, size_t at, size_t& length)
{
    char16_t unit = text[at];
    if (unit >= 0xD800 && unit < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
        length = 2;
        return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00);
    }
    length = 1;
    return unit;
}

// Characters that go with the face of the text before them: controls, marks and format characters.
bool followsPrevious(char32_t character)
{
    if (character < 0x20) return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
    default: return false;
    }
}

// The face a log font shows and that face at the font's em size.
struct MeasuredFace {
    FontFace face;
    std::shared_ptr<const SizedFace> sized;
};

// The measured faces of the fonts asked for last on this thread, by what chooses them (face name,
// weight, slant, pitch and family, em size): cells are measured and drawn with a handful of fonts
// in turn. A font without a face name stands for the settings' default face and is not kept.
constexpr size_t kKeptMeasuredFaces = 8;

std::shared_ptr<const MeasuredFace> measuredFace(const Y4LogFont& font)
{
    const int32_t pixels = em_pixels(font);
    auto make = [&font, pixels] {
        FontFace face = resolve_font_face(font);
        auto sized = sized_face(face, pixels);
        return std::make_shared<const MeasuredFace>(MeasuredFace{std::move(face), std::move(sized)});
    };
    if (font.faceName().empty()) return make();
    struct Kept {
        std::u16string faceName;
        int32_t weight, pixels;
        uint8_t italic, pitchAndFamily;
        std::shared_ptr<const MeasuredFace> face;
        bool keeps(const Y4LogFont& f, int32_t px) const
        {
            return pixels == px && weight == f.weight && italic == f.italic && pitchAndFamily == f.pitchAndFamily &&
                   faceName == f.faceName();
        }
    };
    thread_local std::vector<Kept> kept;  // the latest last
    auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.keeps(font, pixels); });
    if (found == kept.end()) {
        auto face = make();
        if (kept.size() >= kKeptMeasuredFaces) kept.erase(kept.begin());
        kept.push_back({font.faceName(), font.weight, pixels, font.italic, font.pitchAndFamily, std::move(face)});
    } else if (found + 1 != kept.end()) {
        std::rotate(found, found + 1, kept.end());
    }
    return kept.back().face;
}

// Picks the face for each character: the log font's own face, else the face that has it.
class FaceChooser {
public:
    explicit FaceChooser(const Y4LogFont& font)
        : font_(font), pixels_(em_pixels(font)), measured_(measuredFace(font)), primary_(measured_->sized)
    {
    }

    const std::shared_ptr<const SizedFace>& primary() const noexcept { return primary_; }

    std::shared_ptr<const SizedFace> faceFor(char32_t character, const std::shared_ptr<const SizedFace>& current)
    {
        if (followsPrevious(character)) return current;
        if (primary_->hasGlyph(character)) return primary_;
        if (fallback_ && fallback_->hasGlyph(character)) return fallback_;
        FontFace face = find_fallback_face(font_, character);
        if (face == measured_->face) return primary_;
        auto sized = sized_face(face, pixels_);
        if (!sized->hasGlyph(character)) return primary_;
        fallback_ = sized;
        return fallback_;
    }

private:
    const Y4LogFont& font_;
    int32_t pixels_;
    std::shared_ptr<const MeasuredFace> measured_;
    std::shared_ptr<const SizedFace> primary_;
    std::shared_ptr<const SizedFace> fallback_;
};

int32_t clampedWidth(int64_t width) { return static_cast<int32_t>(std::min<int64_t>(width, std::numeric_limits<int32_t>::max())); }

int32_t shapedTextWidth(std::u16string_view text, const Y4LogFont& font, bool kerning)
{
    FaceChooser chooser(font);
    // Plain text has a glyph for every character in the log font's own face, so that it is shaped
    // in one piece when it is short enough: its width is read without choosing faces.
    if (int64_t plain = 0; text.size() <= kMaxShapedLength && plain_width(chooser.primary()->font(), text, kerning, plain))
        return clampedWidth(plain);
    std::shared_ptr<const SizedFace> runFace = chooser.primary();
    int64_t width = 0;
    size_t runStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t length = 0;
        char32_t character = codePointAt(text, at, length);
        auto face = chooser.faceFor(character, runFace);
        if (face != runFace || at - runStart + length > kMaxShapedLength) {
            if (at > runStart) width += shapedWidth(text, runStart, at, *runFace, kerning);
            runStart = at;
            runFace = face;
        }
        at += length;
    }
    if (at > runStart) width += shapedWidth(text, runStart, at, *runFace, kerning);
    return clampedWidth(width);
}

}  // namespace

double points_of_height(int32_t height)
{
    if (height == 0) return kDefaultFontSize / 10.0;
    return height > 0 ? height / 10.0 : -double(height) * kPointsPerInch / kLogFontDpi;
}

int32_t pixels_of_points(double points, int32_t resolution, int32_t percent)
{
    double pixels = points * resolution / kPointsPerInch * percent / 100.0;
    if (!(pixels >= 1)) return 1;  // also NaN
    return pixels >= kMaxFontPixelSize ? kMaxFontPixelSize : static_cast<int32_t>(std::lround(pixels));
}

int32_t em_pixels(const Y4LogFont& font)
{
    if (font.height < 0) return static_cast<int32_t>(std::min<int64_t>(-int64_t(font.height), kMaxFontPixelSize));
    return pixels_of_points(points_of_height(font.height), kLogFontDpi, 100);
}

FontMetrics measure_font_metrics(const Y4LogFont& font) { return measuredFace(font)->sized->metrics(); }

int32_t measure_text_width(std::u16string_view text, const Y4LogFont& font, bool kerning)
{
    if (const std::optional<int32_t> cached = cached_text_width(text, font, kerning)) return *cached;
    const int32_t width = shapedTextWidth(text, font, kerning);
    cache_text_width(text, font, kerning, width);
    return width;
}

}  // namespace core::detail

namespace core {

TextMetrics measure_text_metrics(const Y4LogFont& font)
{
    const auto face = detail::measuredFace(font)->sized;
    const int32_t height = face->metrics().height;
    return {height, face->ascent(), height - face->ascent()};
}

}  // namespace core
