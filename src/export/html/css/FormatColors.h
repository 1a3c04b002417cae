#pragma once
// The colours of a cell format as the CSS writer writes them: the document's colour of the
// format's index, a platform style colour where the format has none, and in black and white the
// platform's text and background colours.
#include <cstdint>

#include "core/Color.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::html {

// The platform style colour of the number.
core::Color styleColor(int32_t number) noexcept;

class FormatColors {
public:
    FormatColors(ITabraDocument& document, bool blackAndWhite) : document_(document), blackAndWhite_(blackAndWhite) {}

    // format may be null: the default style colour then.
    core::Color textColor(const CellFormat* format, int32_t defaultStyleColor) const;
    core::Color backColor(const CellFormat* format, int32_t defaultStyleColor) const;
    core::Color borderColor(const CellFormat* format, int32_t defaultStyleColor) const;
    // The colour of the format's fill pattern; the text colour where it names none.
    core::Color patternColor(const CellFormat* format) const;

private:
    core::Color documentColor(const CellFormat* format, int property, int32_t defaultStyleColor) const;
    // The black-and-white colour of texts, lines and patterns, by compatibility version.
    static core::Color monochromeInk();

    ITabraDocument& document_;
    bool blackAndWhite_;
};

}  // namespace tabra::html
