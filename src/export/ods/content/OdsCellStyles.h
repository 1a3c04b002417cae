#pragma once
// The cell styles of a package: each distinct look of a cell (font, borders, fill, alignment,
// wrapping, rotation, indent and data style), resolved against its document's pools, is one
// automatic style "ce" + number, written once however many cells of whichever sheet use it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tabra {
class CellFormat;
struct ITabraDocument;
struct ZoomScale;
}  // namespace tabra

namespace tabra::ods {

struct XmlWriterSlot;

class OdsCellStyles {
public:
    // The style of a cell of the document in the format, shown by the data style (empty for
    // none); wrap forces wrapping (a text of several lines).
    const std::u16string& styleOf(ITabraDocument& document, const ZoomScale& metrics, const CellFormat& format,
                                  const std::u16string& dataStyle, bool wrap);

    // The raw property values styleOf tells formats of one document apart by, with wrap.
    static std::u16string lookKeyOf(const CellFormat& format, bool wrap);

    // Every style named so far; inside office:automatic-styles.
    void write(XmlWriterSlot& slot) const;

private:
    // Attributes by the element they go on: 0 table-cell-properties, 1 paragraph-properties,
    // 2 text-properties.
    struct Style {
        std::u16string name;
        std::u16string dataStyle;
        std::vector<std::pair<std::u16string, std::u16string>> properties[3];
    };
    static Style resolve(ITabraDocument& document, const ZoomScale& metrics, const CellFormat& format, bool wrap);
    static std::u16string keyOf(const Style& style);

    // The look of a format as its raw property values, for the formats of one document.
    struct FormatKey {
        const ITabraDocument* document;
        std::u16string properties;
        bool operator==(const FormatKey&) const = default;
    };
    struct FormatKeyHash {
        size_t operator()(const FormatKey& key) const noexcept;
    };
    std::unordered_map<FormatKey, size_t, FormatKeyHash> byFormat_;
    std::unordered_map<std::u16string, size_t> byKey_;
    std::vector<Style> styles_;
};

}  // namespace tabra::ods
