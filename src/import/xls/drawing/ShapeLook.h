#pragma once
// The look of an OfficeArt shape as a drawing's format: fill, fill colours and pattern, line
// kind, width and colour, from the drawing group's default properties and the shape's own.
#include <cstdint>
#include <optional>
#include <span>

#include "core/Line.h"
#include "import/xls/drawing/DrawingGroup.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class WorkbookColors;
}

namespace tabra::xls {

// The drawing format's pattern that fills nothing.
inline constexpr uint32_t kNoFillPattern = 255;

// 0x00RRGGBB of an OfficeArt colour: its bytes, or with the scheme flag a palette index (the
// system colours as black and white).
uint32_t officeArtColor(uint32_t value, const excel::WorkbookColors& colors);

class ShapeLook {
public:
    ShapeLook(ITabraDocument& document, const excel::WorkbookColors& colors, const DrawingGroup* group);

    // The pattern the kind of object starts with (text boxes and pictures fill nothing).
    void setPattern(uint32_t pattern) { pattern_ = pattern; }
    // The drawing group's default properties first, then the shape's own; later ones win.
    void applyDefaults(std::span<const ShapeProperty> properties);
    void applyOwn(std::span<const ShapeProperty> properties);

    // The format with the line and colours added to the document's pools.
    CellFormat format() const;

private:
    void apply(const ShapeProperty& property, bool defaults);
    void applyLineDashing(uint32_t dashing, bool defaults);
    int32_t colorIndex(uint32_t value) const;
    uint32_t storePattern(uint32_t reference) const;

    ITabraDocument& document_;
    const excel::WorkbookColors& colors_;
    const DrawingGroup* group_;
    std::optional<uint32_t> pattern_;
    std::optional<int32_t> fillColor_, fillBackColor_, lineColor_;
    uint32_t lineKind_;
    uint32_t lineWidth_ = 1;  // points
    bool patternFillSeen_ = false;
};

}  // namespace tabra::xls
