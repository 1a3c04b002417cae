#pragma once
// Default values of cell-format attributes and the agreement of two formats. An attribute that
// one format has with its default value agrees with the other format's not having it; pool
// attributes (font, borders, colours) are compared through the pool entry they index.
#include <cstdint>
#include <functional>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "model/format/CellFormat.h"

namespace tabra {

// The pools that the default test looks into. The signatures are those of the main document
// interface, so that the document class implements both at once.
class FormatAttributePools {
public:
    virtual const core::Font& getFont(uint64_t index) = 0;
    virtual core::Y4Line getLine(int32_t index) = 0;
    virtual const core::Color& getColor(int32_t index) = 0;

protected:
    ~FormatAttributePools() = default;
};

// Whether value is the default of the attribute. The font is default when its pool entry equals
// defaultFont (the component environment's default font), a border when its line is the plain
// cell line of type 0 and width 0, a colour when it is the automatic colour. Height, width and
// the attributes that index other pools are never default, nor is an attribute above 41.
bool isDefaultAttributeValue(FormatAttributePools& pools, const core::Font& defaultFont, uint32_t attribute, uint32_t value);

// The attributes on which a and b agree: present in both with equal values, present in one with
// its default value (isDefault, the document's own test), or present in neither; bits 42 to 63
// are always set.
using DefaultAttributeTest = std::function<bool(uint32_t attribute, uint32_t value)>;
uint64_t compareCellFormat(const CellFormat& a, const CellFormat& b, const DefaultAttributeTest& isDefault);

}  // namespace tabra
