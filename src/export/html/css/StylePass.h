#pragma once
// The style pass over the exported rows: row formats become row classes, and each cell gets a
// class carrying only what it must say beyond its row's class. The table layout's cells of a tall
// sheet are drafted range by range on the layout worker threads and registered in row order
// (StylePassRanges.cpp): the classes are named as one pass names them.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "export/html/css/CellSpans.h"
#include "export/html/css/CellStyleRegistry.h"
#include "export/html/css/FormatFontCache.h"
#include "export/html/css/RecentLooks.h"
#include "model/area/CellSpanMap.h"

namespace tabra {
class ContentRecord;
struct ITabraDocument;
struct ITabraLayouter;
}

namespace tabra::html {

struct StylePassOptions {
    int32_t mode = kTableLayout;
    bool rightToLeft = false;
    bool showGridLines = false;
    bool blackAndWhite = false;
    // The host's interface variant (8, 16 and 32 lighten the grid) and its font scaling.
    int32_t interfaceVariant = 0;
    bool noFontScaling = false;
    int32_t zoomPercent = 100;
    // Device units per inch and the effective zoom of the layout.
    int32_t horizontalResolution = 96;
    int32_t verticalResolution = 96;
    int32_t effectiveZoomPercent = 100;
    // Rows first to end, both included.
    ExportArea area;
};

class StylePass {
public:
    // fonts: the write's, for the cells' fonts and the text paddings of the layered layouts.
    StylePass(ITabraDocument& document, ITabraLayouter& layouter, const StylePassOptions& options,
              const CellSpanMap& spans, CellStyleRegistry& registry, FormatFontCache& fonts);

    // Registers the sheet default, every row's style and every cell's.
    void collect();
    // Page layout: the rows whose height was raised by a pixel to stay on the pixel grid.
    const std::set<int32_t>& rowsRoundedUp() const noexcept { return rowsRoundedUp_; }

private:
    struct RowClass {
        HtmlCellStyle style;
        std::u16string prefix;
    };

    void collectBase();
    void collectRow(int32_t row);
    // The cells of rows first to end - 1, on workers where the sheet is tall.
    void collectCellsOfRows(int32_t first, int32_t end);
    void collectCells(int32_t row);
    struct CellDraft;
    struct RangeLooks;
    // The looks of the cells of rows first to end - 1 (the table layout's; a worker may draft them).
    void draftRange(int32_t first, int32_t end, RangeLooks& out);
    void registerRange(const RangeLooks& looks);
    // Layered layouts: whether the cell is drafted on the calling thread at its turn, its look
    // depending on the classes registered before it (a missing cell) or on the font cache (an
    // indented one).
    bool draftedInOrder(int32_t row, int32_t column) const;

    // rowFormat: the row's own format, null without one.
    void collectCell(int32_t row, int32_t column, const RowClass& rowClass, const CellFormat* rowFormat);
    const CellFormat* rowFormatOf(int32_t row) const;
    // The look of a cell into style and the position whose class it is (the owner of a span of
    // the layered layouts); false when the cell needs no class. In the table layout it only
    // reads, so workers draft cells at once.
    bool draftCell(int32_t row, int32_t column, const RowClass& rowClass, const CellFormat* rowFormat,
                   HtmlCellStyle& style, int32_t& ownerRow, int32_t& ownerColumn);
    // The class of a row's cells.
    RowClass rowClassOf(int32_t row) const;
    // A cell the sheet does not store: whether the layered layouts show it, and the owner of its
    // span, whose class it takes.
    bool showsMissingCell(int32_t row, int32_t column, const CellFormat* columnFormat, int32_t& ownerRow,
                          int32_t& ownerColumn) const;
    // The steps of a cell's style, in this order. draftFont: whether the cell states its font.
    bool draftFont(CellDraft& draft) const;
    void draftColors(CellDraft& draft) const;
    void draftAlignment(CellDraft& draft);
    // The text orientation, tenths of a degree.
    int32_t draftOrientation(CellDraft& draft, bool fontSet) const;
    void draftPlacement(CellDraft& draft) const;
    void draftIndent(CellDraft& draft, int32_t row, int32_t orientation);
    // Whether a format defines any border of the cell.
    bool draftBorders(CellDraft& draft) const;
    void draftPattern(CellDraft& draft) const;
    void collectDefaultCell(int32_t row);
    // The left padding an indented format gives: the layered layouts' text padding, the table
    // layout's indent.
    int32_t indentPadding(const CellFormat& format, int32_t row);
    double enlargement() const noexcept;
    // A font of the document's pool as the styles take it: made absolute and, in the layered
    // layouts, in pixels at the writer's zoom.
    struct PoolFont {
        core::Font font;
        // The pixel size of the layered layouts.
        std::optional<double> size;
        // Whether it is the platform default font, which no cell states.
        bool isDefault = false;
        void applyTo(HtmlCellStyle& style) const;
    };
    PoolFont makePoolFont(uint64_t index) const;
    // The fonts a format can name are made once; another index is made into spare.
    const PoolFont& poolFont(uint64_t index, std::optional<PoolFont>& spare) const;
    const CellFormat* definingFormat(const CellFormat* own, const CellFormat* column, int property) const;
    uint32_t automaticAlignment(const ContentRecord* content, const CellFormat* own, const CellFormat* column,
                                const RowClass& rowClass);
    void addGridLine(HtmlCellStyle& style, int side) const;
    uint32_t mirrored(uint32_t alignment) const noexcept;
    bool layered() const noexcept { return options_.mode != kTableLayout; }

    ITabraDocument& document_;
    ITabraLayouter& layouter_;
    StylePassOptions options_;
    const CellSpanMap& spans_;
    CellStyleRegistry& registry_;
    FormatFontCache& fonts_;
    HtmlCellStyle base_;
    // The record collectCell builds each cell's style in.
    HtmlCellStyle cellStyle_;
    // The entries of the looks collectCell last registered, by column.
    std::vector<RecentLooks<const HtmlStyleEntry*>> recentLooksOfColumn_;
    std::map<int32_t, RowClass> rows_;
    std::set<int32_t> rowsRoundedUp_;
    // The style fonts of the pool's fonts, by index.
    std::vector<PoolFont> poolFonts_;
};

// The recent looks of a column, made on first use.
template <class Look>
RecentLooks<Look>& recentLooksOf(std::vector<RecentLooks<Look>>& columns, int32_t column)
{
    const auto slot = static_cast<size_t>(column);
    if (slot >= columns.size()) columns.resize(slot + 1);
    return columns[slot];
}

// A text that reads as a negative number: a minus sign after leading blanks, and more than blanks
// after it.
bool isNegativeText(std::u16string_view text) noexcept;

// Whether a line is drawn apart from the cell borders: the dashed kinds 4 and 5, kind 6 of width
// 1 or 2, and any style line.
bool isLineDrawnApart(const core::Y4Border& line) noexcept;

}  // namespace tabra::html
