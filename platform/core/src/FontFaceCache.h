#pragma once
// The faces text is measured with: each font file is read once (FreeType for the metrics in its
// tables, HarfBuzz for shaping), and each face is kept per pixel size. Thread-safe; a face handed
// out stays valid while it is held, also after the cache let go of it.
#include <hb.h>

#include <cstdint>
#include <memory>

#include "core/FontResolver.h"
#include "core/Graphics.h"

namespace core::detail {

// The metrics of a face in font units, read once from its tables.
struct FaceUnits {
    int32_t unitsPerEm = 0;
    int32_t ascent = 0;   // Windows ascent (OS/2), else the horizontal header's
    int32_t descent = 0;  // Windows descent, positive below the baseline
    int32_t externalLeading = 0;
    int32_t underlinePosition = 0;  // negative below the baseline
    int32_t underlineThickness = 0;
    int32_t averageCharWidth = 0;
};

struct FaceFile;

// A face at one pixel size. Its HarfBuzz font has one unit per pixel, so shaping gives advances
// and kerning rounded to whole pixels glyph by glyph. Immutable; shaping needs no lock.
class SizedFace {
public:
    SizedFace(std::shared_ptr<const FaceFile> file, int32_t pixelSize);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    hb_font_t* font() const noexcept { return font_; }
    const FontMetrics& metrics() const noexcept { return metrics_; }
    // The part of metrics().height above the baseline.
    int32_t ascent() const noexcept { return ascent_; }
    bool hasGlyph(char32_t character) const noexcept;

private:
    std::shared_ptr<const FaceFile> file_;  // the HarfBuzz face font_ is made from
    hb_font_t* font_;
    FontMetrics metrics_;
    int32_t ascent_ = 0;
};

// The face at the pixel size (1 to kMaxFontPixelSize). Raises core::Exception when the font file
// cannot be read as a scalable face.
std::shared_ptr<const SizedFace> sized_face(const FontFace& face, int32_t pixelSize);

}  // namespace core::detail
