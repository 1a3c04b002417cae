#pragma once
// The style sheet of an XLSX workbook: its number formats (built-in ids, custom ones from 164 on),
// fonts, fills, borders and cell formats, each kept once and referred to by its index, and the
// workbook's shared strings. The sheets' planning asks it through sheetStyles, one per sheet,
// since a document decides what its format's numbers mean.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Narrow.h"
#include "export/excel/ExcelStringTable.h"
#include "export/excel/cellformats/CellStyleFacts.h"
#include "export/excel/formats/XlsNumberFormats.h"
#include "export/excel/workbook/SheetPlanStyles.h"
#include "ext/Zip.h"

namespace tabra {
class CellFormat;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::xlsx {

// RGB values are 0x00BBGGRR; none is the automatic colour.
struct XlsxFont {
    std::u16string name;
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    std::optional<uint32_t> rgb;
    friend bool operator==(const XlsxFont&, const XlsxFont&) = default;
};

struct XlsxFill {
    uint8_t pattern = 0;  // the pattern codes of CellStyleFacts; 0 none
    std::optional<uint32_t> foreground;
    std::optional<uint32_t> background;
    // The system colour index written for an absent colour.
    uint16_t foregroundIndex = 64;
    uint16_t backgroundIndex = 65;
    friend bool operator==(const XlsxFill&, const XlsxFill&) = default;
};

struct XlsxBorder {
    std::array<uint8_t, 4> styles{};  // left, right, top, bottom
    std::optional<uint32_t> rgb;
    friend bool operator==(const XlsxBorder&, const XlsxBorder&) = default;
};

struct XlsxCellFormat {
    uint16_t numberFormat = 0;
    uint32_t font = 0;
    uint32_t fill = 0;
    uint32_t border = 0;
    uint8_t horizontal = kCellGeneral;
    uint8_t vertical = kCellBottom;
    bool wrap = false;
    uint8_t rotation = 0;
    uint8_t indent = 0;
    bool applyNumberFormat = false;
    bool applyFont = false;
    bool applyFill = false;
    bool applyBorder = false;
    bool applyAlignment = false;
    friend bool operator==(const XlsxCellFormat&, const XlsxCellFormat&) = default;
};

// Entries kept once each, in the order first added. A workbook has few of them, and every cell
// format is asked for once per sheet (the sheet's cache keeps the answer), so a search serves.
template <typename Entry>
class XlsxStyleTable {
public:
    uint32_t add(const Entry& entry)
    {
        const auto found = std::find(entries_.begin(), entries_.end(), entry);
        if (found != entries_.end()) return core::narrow<uint32_t>(found - entries_.begin());
        entries_.push_back(entry);
        return core::narrow<uint32_t>(entries_.size() - 1);
    }
    const std::vector<Entry>& entries() const noexcept { return entries_; }

private:
    std::vector<Entry> entries_;
};

class XlsxStyleSheet {
public:
    XlsxStyleSheet();

    // The planning styles of one sheet of the document; valid while the style sheet lives.
    std::unique_ptr<SheetPlanStyles> sheetStyles(ITabraDocument& document);
    // The cell format of the document's default format, that of columns without a format.
    uint32_t defaultCellFormat(ITabraDocument& document);

    uint32_t cellFormatOf(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                          const XfOptions& options);

    XlsNumberFormats& numberFormats() noexcept { return numberFormats_; }
    const XlsNumberFormats& numberFormats() const noexcept { return numberFormats_; }
    ExcelStringTable& sharedStrings() noexcept { return sharedStrings_; }
    const ExcelStringTable& sharedStrings() const noexcept { return sharedStrings_; }
    // References to shared strings so far.
    uint64_t sharedStringReferences() const noexcept { return references_; }
    void countReferences(uint64_t count) noexcept { references_ += count; }

    const std::vector<XlsxFont>& fonts() const noexcept { return fonts_.entries(); }
    const std::vector<XlsxFill>& fills() const noexcept { return fills_.entries(); }
    const std::vector<XlsxBorder>& borders() const noexcept { return borders_.entries(); }
    const std::vector<XlsxCellFormat>& cellFormats() const noexcept { return cellFormats_.entries(); }

private:
    XlsxFont fontOf(ITabraDocument& document, const CellFormat& format) const;

    XlsNumberFormats numberFormats_{XlsNumberFormats::kMaxXlsxCustomFormats};
    ExcelStringTable sharedStrings_;
    uint64_t references_ = 0;
    XlsxStyleTable<XlsxFont> fonts_;
    XlsxStyleTable<XlsxFill> fills_;
    XlsxStyleTable<XlsxBorder> borders_;
    XlsxStyleTable<XlsxCellFormat> cellFormats_;
};

// The style sheet's part, xl/styles.xml.
std::vector<uint8_t> writeStylesPart(const XlsxStyleSheet& styles);
// The shared strings' part, xl/sharedStrings.xml, deflated at the level as it is written.
ext::ZipDeflatedEntry writeSharedStringsPart(const XlsxStyleSheet& styles, int32_t deflateLevel);

}  // namespace tabra::xlsx
