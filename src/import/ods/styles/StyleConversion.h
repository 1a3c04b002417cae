#pragma once
// What the property converters of the styles convert into: the document, whose pools take the
// colours and lines of a style when it is read, and the unit scale of a 96-dpi import measuring
// context, which turns lengths into column widths and indents.
#include <cstdint>
#include <string_view>

#include "core/Guid.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::ods {

inline constexpr int32_t kNoIndex = -1;  // a colour or line a style does not give

class StyleConversion {
public:
    explicit StyleConversion(ITabraDocument& document);

    ITabraDocument& document() noexcept { return document_; }
    const ZoomScale& unitScale() const noexcept { return unitScale_; }

    // The pool index of the RGB colour 0x00BBGGRR.
    int32_t addColor(uint32_t rgb);
    // The pool index of the colour a text names; kNoIndex for a text that is no colour.
    int32_t addColor(std::u16string_view text);
    // The pool index of a line of that kind and width in points, in the family of line styles.
    int32_t addLine(uint32_t kind, uint32_t width, const GUID& styleClass);

private:
    ITabraDocument& document_;
    ZoomScale unitScale_;
};

}  // namespace tabra::ods
