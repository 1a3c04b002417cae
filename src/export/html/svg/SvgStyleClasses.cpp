/*
 * Turns pens and brushes into comparable keys and hands out one CSS class for each key. A drawing
 * asks find first and calls add with the declarations when nothing comes back. Both kinds of class
 * are made in addUnkeyed, which grows the style sheet that the drawing writes out later.
 */
#include "export/html/svg/SvgStyleClasses.h"

#include "export/html/svg/SvgNumbers.h"

namespace tabra::svg {

BrushKey brushKeyOf(IGraphicsBrush& brush)
{
    BrushKey key;
    key.kind = brush.getKind();
    key.color = brush.getColor();
    // Other kinds keep the default hatch fields, so two solid brushes of one colour give equal
    // keys.
    if (key.kind == kHatchBrush) {
        key.hatchCode = brush.getHatchCode();
        key.hatchColor = brush.getHatchColor();
    }
    return key;
}

bool samePen(const GraphicsPen& a, const GraphicsPen& b) noexcept
{
    return a.color == b.color && a.width == b.width && a.dashStyle == b.dashStyle && a.lineCap == b.lineCap &&
           a.lineJoin == b.lineJoin && a.customDashes == b.customDashes && a.dashOffset == b.dashOffset;
}

bool operator==(const StyleClassKey& a, const StyleClassKey& b) noexcept
{
    if (a.pen.has_value() != b.pen.has_value() || a.brush.has_value() != b.brush.has_value()) return false;
    if (a.pen && !samePen(*a.pen, *b.pen)) return false;
    return !a.brush || *a.brush == *b.brush;
}

// Equal keys have equal colours and so equal hashes; pens that differ only in width collide and
// are told apart by operator==.
size_t StyleClassKeyHash::operator()(const StyleClassKey& key) const noexcept
{
    const size_t pen = key.pen ? key.pen->color : 0;
    const size_t brush = key.brush ? key.brush->color : 0;
    return pen * 31 + brush;
}

std::optional<std::u16string> StyleClasses::find(const StyleClassKey& key) const
{
    const auto it = classes_.find(key);
    if (it == classes_.end()) return std::nullopt;
    return it->second;
}

std::u16string StyleClasses::add(const StyleClassKey& key, const std::u16string& declarations)
{
    std::u16string text = addUnkeyed(declarations);
    // An entry already there is kept, so a second add of a key would leave an extra rule in the
    // sheet.
    classes_.emplace(key, text);
    return text;
}

std::u16string StyleClasses::addUnkeyed(const std::u16string& declarations)
{
    // Keyed and unkeyed classes share the counter, so no name repeats: id text "7" gives S7_1,
    // then S7_2.
    const std::u16string name = u"S" + *idText_ + u"_" + integerText(++counter_);
    styleSheet_ += u"." + name + u" { " + declarations + u" }\n";
    return u"class=\"" + name + u"\"";
}

}  // namespace tabra::svg
