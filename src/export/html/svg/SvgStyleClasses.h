#pragma once
// The style classes of one SVG document: a pen, a brush or both, each distinct combination named
// once ("S<id text>_<n>") with its CSS rule in the document's style sheet, and the font styles
// of texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Font.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra::svg {

// What of a brush its fill depends on.
struct BrushKey {
    int32_t kind = kSolidBrush;
    uint32_t color = 0;
    int32_t hatchCode = 0;
    uint32_t hatchColor = 0;
    friend bool operator==(const BrushKey&, const BrushKey&) = default;
};
BrushKey brushKeyOf(IGraphicsBrush& brush);

bool samePen(const GraphicsPen& a, const GraphicsPen& b) noexcept;

struct StyleClassKey {
    std::optional<GraphicsPen> pen;
    std::optional<BrushKey> brush;
    friend bool operator==(const StyleClassKey& a, const StyleClassKey& b) noexcept;
};
struct StyleClassKeyHash {
    size_t operator()(const StyleClassKey& key) const noexcept;
};

struct FontStyleKey {
    core::Y4LogFont font;
    uint32_t color = 0;
    friend bool operator==(const FontStyleKey&, const FontStyleKey&) = default;
};
struct FontStyleKeyHash {
    size_t operator()(const FontStyleKey& key) const noexcept { return key.font.hash() ^ (size_t(key.color) << 24); }
};

class StyleClasses {
public:
    explicit StyleClasses(const std::u16string& idText) : idText_(&idText) {}

    // The class text ("class=\"name\"") of the key; none when it has no class yet.
    std::optional<std::u16string> find(const StyleClassKey& key) const;
    // A new class of the declarations for the key: its rule goes into the style sheet, its class
    // text is answered.
    std::u16string add(const StyleClassKey& key, const std::u16string& declarations);
    // A new class of the declarations that no key names (font styles).
    std::u16string addUnkeyed(const std::u16string& declarations);

    const std::u16string& styleSheet() const noexcept { return styleSheet_; }
    std::unordered_map<FontStyleKey, std::u16string, FontStyleKeyHash>& fontStyles() noexcept { return fontStyles_; }

private:
    const std::u16string* idText_;
    int32_t counter_ = 0;
    std::u16string styleSheet_;
    std::unordered_map<StyleClassKey, std::u16string, StyleClassKeyHash> classes_;
    std::unordered_map<FontStyleKey, std::u16string, FontStyleKeyHash> fontStyles_;
};

}  // namespace tabra::svg
