#pragma once
// A page painted apart from the export's page painter, on one of its workers: the page record,
// the fonts of that page alone (numbered from 1 in order of first use, their names markers that
// the adopting painter replaces with its own names) and the text state the page ends with, which
// the adopting painter takes over as if it had painted the page itself.
#include <cstdint>

#include "core/Font.h"
#include "export/pdf/PdfFontCache.h"
#include "export/pdf/PdfPageRecord.h"

namespace tabra::pdf {

struct DetachedTextState {
    // The font the page last selected; fontNumber -1 when it selected none.
    core::Font font;
    core::Font fontKey;
    int32_t fontNumber = -1;
    int32_t angle = 0;
    int32_t height = 0;
    double size = 0;
    bool simulatedBold = false;
    // The justification the page last set, when it set one.
    bool justified = false;
    int32_t justifyExtra = 0;
    int32_t justifyBreaks = 0;
};

struct DetachedPage {
    PDFPageResources page;
    PdfFontCache fonts;
    DetachedTextState end;
};

// The name a font of a page painted apart has until it is adopted: a marker no other name in a
// content stream starts with.
inline constexpr char16_t kDetachedFontNamePrefix[] = u"\u0001";

}  // namespace tabra::pdf
