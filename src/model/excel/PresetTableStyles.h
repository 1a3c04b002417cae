#pragma once
// Preset table styles in the form of the XLSX style model: for every style name, the style's
// differential formats ("dxfs") and its table-style record ("tableStyle"), as an XLSX style part
// keeps them. readPresetTableStyles reads one style of a preset-styles document.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"

namespace xml2 {
struct IXmlReader;
}

namespace tabra::excel {

// One element of a table style: the part of the table it formats ("wholeTable", "headerRow"), its
// differential format (an index into the style's dxfs, counted from 0; none when absent) and its
// stripe size.
struct TableStyleElement {
    std::u16string type;
    std::optional<uint32_t> dxfId;
    uint32_t size = 1;
};

struct TableStyle {
    std::u16string name;
    bool pivot = true;
    bool table = true;
    std::vector<TableStyleElement> elements;
};

struct PresetTableStyle {
    std::vector<DifferentialFormat> dxfs;
    TableStyle tableStyle;
};

// The preset styles by name, in ordinary string order.
class PresetTableStyles {
public:
    using Map = std::map<std::u16string, PresetTableStyle, std::less<>>;

    const Map& styles() const noexcept { return styles_; }
    // The style of the name; null when there is none.
    const PresetTableStyle* find(std::u16string_view name) const;
    // Inserts the style under the name or replaces the content of the style of that name.
    void put(std::u16string name, PresetTableStyle style);

private:
    Map styles_;
};

// The most differential formats and table-style elements one style keeps; a style with more is
// refused (core::IllegalArgumentException).
inline constexpr size_t kMaxPresetStyleParts = 1024;

// Reads a "tableStyle" element into style, the reader standing on its start element and then on
// its end element: its name (styleName when it has none), flags and elements. Errors of the
// reader pass.
void readTableStyle(xml2::IXmlReader& reader, TableStyle& style, std::u16string_view styleName);

// Reads the "dxfs" and "tableStyles" children of a style element into style, the reader standing
// on the style's start element; the reader then stands on the style's end element. Children of
// other names, and attributes that do not parse, are passed over. Errors of the reader pass.
void readPresetTableStyles(PresetTableStyle& style, std::u16string_view styleName, xml2::IXmlReader& reader);

// Reads a preset-styles document (root "presetTableStyles", each child element one style named
// by the element) into styles, from the reader before the root to the root's end; a repeated
// name replaces the earlier style. Errors of the reader pass.
void readPresetTableStyleDocument(xml2::IXmlReader& reader, PresetTableStyles& styles);

}  // namespace tabra::excel
