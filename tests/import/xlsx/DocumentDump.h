#pragma once
// An imported document written out as lines of tab-separated fields, for comparison with what
// openpyxl reads of the same workbook (tests/import/xlsx/xlsx_document_compare.py):
//   cell ROW COLUMN n|d|t VALUE       a number, a date (YYYY-MM-DDTHH:MM:SS) or a text
//   format ROW COLUMN bold italic underline strike size face text-colour back-colour horizontal wrap protected
//   row ROW height hidden             rows with a height or hidden
//   column SET COLUMN width hidden    the column formats of each column set (SET 0 the default one)
//   group rows|columns BEGIN END LEVEL collapsed
//   merge TOP LEFT BOTTOM RIGHT
//   area NAME TOP BOTTOM              the named area of each sheet
//   break ROW                         a row that ends a page
//   fixed ROWS COLUMNS
// Rows and columns are zero-based document indexes; colours RRGGBB or "-"; texts have "\\", tab,
// line feed and carriage return escaped as \\, \t, \n and \r.
#include <cstdio>
#include <map>
#include <string>

#include "core/Color.h"
#include "core/Date.h"
#include "core/Font.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/RowStorage.h"

namespace tabra::xlsx::test {

inline std::string escapedField(const std::u16string& text)
{
    std::string out;
    for (char c : core::utf16_to_utf8(text)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

inline std::string isoText(const core::Date& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.getYear(), date.getMonth(), date.getMonthDay(),
                  date.getHour(), date.getMinute(), date.getSecond());
    return text;
}

class DocumentDump {
public:
    explicit DocumentDump(ITabraDocument& document) : document_(document) {}

    std::string cells(bool withFormats)
    {
        std::string out;
        for (const auto& [row, format] : document_.getRowMap()) {
            const int32_t columns = document_.getColumnSetOfRow(row)->getColumnCount();
            for (int32_t column = 0; column < columns; ++column) {
                FormatPairView view;
                if (!document_.findCell(row, column, view)) continue;
                const std::string position = std::to_string(row) + "\t" + std::to_string(column);
                const std::string value = valueOf(view);
                if (!value.empty()) out += "cell\t" + position + "\t" + value + "\n";
                if (withFormats && view.second()) out += "format\t" + position + "\t" + formatOf(row, column, *view.second()) + "\n";
            }
        }
        return out;
    }

    std::string areas()
    {
        std::string out;
        for (const auto& [name, area] : document_.getNamedAreas())
            out += "area\t" + escapedField(name) + "\t" + std::to_string(area.area.top()) + "\t" + std::to_string(area.area.bottom()) + "\n";
        return out;
    }

    // Everything but the cells, the areas included.
    std::string layout()
    {
        std::string out;
        for (const auto& [row, entry] : document_.getRowMap()) {
            const CellFormat* format = document_.getFormat(static_cast<uint64_t>(entry.formatIndex));
            uint32_t height = 0, hidden = 0;
            // A height of 0 is none of the row's own: the row is as high as its content.
            const bool hasHeight = format->getProperty(kPropHeight, height) && height != 0;
            const bool hasHidden = format->getProperty(kPropHidden, hidden);
            if (hasHeight || (hasHidden && hidden))
                out += "row\t" + std::to_string(row) + "\t" + (hasHeight ? std::to_string(height) : "-") + "\t" +
                       std::to_string(hidden) + "\n";
        }
        std::map<ColumnSet*, int> sets;
        for (const auto& [row, index] : document_.getRowMap()) {
            core::ComPtr<ColumnSet> set = document_.getColumnSetOfRow(row);
            if (!sets.emplace(set.get(), static_cast<int>(sets.size())).second) continue;
            for (int32_t column = 0; column < set->getColumnCount(); ++column) {
                const CellFormat* format = nullptr;
                if (!document_.findColumnFormatOfRow(row, column, format) || !format) continue;
                uint32_t width = 0, hidden = 0;
                const bool hasWidth = format->getProperty(kPropWidth, width);
                format->getProperty(kPropHidden, hidden);
                out += "column\t" + std::to_string(sets[set.get()]) + "\t" + std::to_string(column) + "\t" +
                       (hasWidth ? std::to_string(width) : "-") + "\t" + std::to_string(hidden) + "\n";
            }
        }
        for (const bool columns : {false, true}) {
            const GroupTree& groups = columns ? document_.getColumnGroupsAlias() : document_.getRowGroupsAlias();
            for (size_t i = 0; i < groups.size(); ++i) {
                const GroupNode& node = groups.at(static_cast<int64_t>(i));
                out += std::string("group\t") + (columns ? "columns" : "rows") + "\t" + std::to_string(node.begin) + "\t" +
                       std::to_string(node.end) + "\t" + std::to_string(node.level) + "\t" + (node.collapsed ? "1" : "0") + "\n";
            }
        }
        for (const auto& [top, line] : document_.getMergedCells())
            for (const auto& [left, entry] : line) {
                const core::Rect& r = entry.rect;
                out += "merge\t" + std::to_string(r.top) + "\t" + std::to_string(r.left) + "\t" + std::to_string(r.bottom) + "\t" +
                       std::to_string(r.right) + "\n";
            }
        out += areas();
        for (const auto& [name, area] : document_.getNamedAreas())
            for (int32_t row = area.area.top(); row <= area.area.bottom(); ++row)
                if (document_.getPageBottom(AreaRef(row, row, area.area.getOwner())) == kAllRows)
                    out += "break\t" + std::to_string(row) + "\n";
        ViewSettings settings;
        document_.getViewSettings(settings);
        out += "fixed\t" + std::to_string(settings.fixedRow) + "\t" + std::to_string(settings.fixedColumn) + "\n";
        return out;
    }

private:
    // Of getPageBottom: every row of the area ends a page.
    static constexpr uint32_t kAllRows = 1;

    std::string valueOf(const FormatPairView& view)
    {
        core::TypedValue value;
        if (view.second() && view.second()->hasProperty(kPropContainsValue) && document_.getCellValue(view, value)) {
            const core::Value& v = value.value();
            if (value.domain().pattern() == core::TypeDomainPattern(core::kNumberTypeId)) return "n\t" + core::utf16_to_utf8(v.getNumeric().toString());
            if (value.domain().pattern() == core::TypeDomainPattern(core::kDateTypeId)) return "d\t" + isoText(v.getDate());
        }
        const std::u16string text = view.first() ? view.first()->getTextString() : std::u16string();
        return text.empty() ? std::string() : "t\t" + escapedField(text);
    }

    std::string colorOf(const CellFormat& format, int property)
    {
        uint32_t index = 0;
        if (!format.getProperty(property, index)) return "-";
        const core::Color& color = document_.getColor(static_cast<int32_t>(index));
        if (!color.isRgb()) return "-";
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
        return text;
    }

    // The cell's own format, with the font it shows in.
    std::string formatOf(int32_t row, int32_t column, const CellFormat& format)
    {
        uint32_t horizontal = 0, placement = 0, protection = 1;
        core::Font effective;
        document_.getEffectiveCellFont(row, column, effective);
        const core::Y4LogFont& f = effective.logFont();
        const std::string font = std::string(f.weight >= 700 ? "1" : "0") + "\t" + (f.italic ? "1" : "0") + "\t" + (f.underline ? "1" : "0") +
                                 "\t" + (f.strikeOut ? "1" : "0") + "\t" + std::to_string(f.height) + "\t" + escapedField(f.faceName());
        const bool hasHorizontal = format.getProperty(kPropHorizontalAlignment, horizontal);
        format.getProperty(kPropTextPlacement, placement);
        const bool hasProtection = format.getProperty(kPropProtection, protection);
        return font + "\t" + colorOf(format, kPropTextColor) + "\t" + colorOf(format, kPropBackColor) + "\t" +
               (hasHorizontal ? std::to_string(horizontal) : "-") + "\t" + (placement == 3 ? "1" : "0") + "\t" +
               (hasProtection ? (protection == 0 ? "1" : "0") : "-");
    }

    ITabraDocument& document_;
};

}  // namespace tabra::xlsx::test
