#pragma once
// The compact document: a new document holding the source's rows band by band (a band is a run
// of rows of one column set), where every band wider than the target width is rearranged into
// lines of column groups stacked under each other, as the partition search chose. Bands that fit
// are copied as they are. The source is read and the result written only through the document's
// interface.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "layout/compact/CompactColumnHues.h"
#include "layout/compact/OptimalPartitionBuilder.h"
#include "model/common/RefCounted.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"

namespace tabra {

class CompactDocumentBuilder {
public:
    // The reduction modes of UseSpreadsheetDocumentWidthReduction; 0 (automatic) arrives as 2.
    static constexpr int32_t kReduceAlways = 1;
    static constexpr int32_t kReduceToMinimumOnExcess = 2;
    static constexpr int32_t kDoNotReduceOnExcess = 3;
    // The separator rows below the blocks of rearranged bands.
    static constexpr uint32_t kSeparatorColor = 0xA0A0A0;
    static constexpr uint32_t kSeparatorHeight = 5;
    // A band of more columns is not rearranged: the search and the placing grow with them.
    static constexpr int32_t kMaxRearrangedColumns = 4096;
    // The text placement of every placed cell.
    static constexpr uint32_t kPlacedTextPlacement = 3;
    // The contrast a coloured text keeps with its cell's background.
    static constexpr double kTextContrast = 6.0;

    // A null source gives a null result. A width below 0 or a mode outside 0 to 3 raises
    // core::IllegalArgumentException, as does building a band too wide to rearrange
    // (kMaxRearrangedColumns) or too large (kMaxCellsPerEdit cells).
    CompactDocumentBuilder(ITabraDocument* source, int32_t width, int32_t mode);

    core::ComPtr<ITabraDocument> build();

private:
    struct Band {
        int32_t first = 0;
        int32_t last = 0;
    };
    // An area placed in the result (inclusive bounds) and whether it ends a line of a split group.
    struct PlacedArea {
        core::Rect rect;
        bool endsLine = false;
    };
    // An indent that placed cells of one horizontal alignment receive.
    struct Indent {
        uint32_t value = 0;
        uint32_t alignment = 0;
    };
    // The indents of one group in one block: the row's, for a group that starts a line after the
    // first, and the group's own, for the first cell of each of its continued lines.
    struct GroupIndents {
        std::optional<Indent> row;
        std::optional<Indent> continued;
    };
    // What the groups of a line used.
    struct PlacedGroup {
        std::vector<PlacedArea> areas;
        int32_t usedRows = 0;
        bool split = false;
        int32_t widestTarget = 0;
    };

    void collectRowGroups();
    std::vector<Band> findBands();
    int32_t bandWidth(const Band& band);
    void checkRearrangeable(const Band& band);
    void copyWholeSource();
    void copyBand(const Band& band);
    void copyBandColumnGroups(ColumnSet* sourceSet, ColumnSet* resultSet);
    // The source's column groups of the set (groups without a set belong to the default set).
    std::vector<RefPtr<GroupNode>> columnGroupsOf(ColumnSet* sourceSet);
    void rearrangeBand(const Band& band, const OptimalPartitionBuilder::Groups& groups);
    // The column groups of the band's column set on the lines their columns went to.
    void placeBandColumnGroups(ColumnSet* sourceSet, const OptimalPartitionBuilder::Groups& groups,
                               const std::vector<core::ComPtr<ColumnSet>>& lineSets);

    std::vector<int32_t> mapTargetColumns(const OptimalPartitionBuilder::Groups& groups, int32_t columns);
    std::vector<int32_t> collectColumnMinWidths(const OptimalPartitionBuilder::Groups& groups, int32_t columns);
    // The widths of the target columns of a line: per target column the widest minimal width.
    std::vector<int32_t> lineTargetWidths(const std::vector<const ColumnsTreeItem*>& line);
    void setLineColumnWidths(const std::vector<const ColumnsTreeItem*>& line, int32_t row, int32_t widest);

    // The rows a block starting at the row needs over the columns, at most up to lastRow.
    int32_t rowBlockHeight(int32_t row, int32_t firstColumn, int32_t lastColumn, int32_t lastRow);
    PlacedGroup placeGroupCells(const ColumnsTreeItem& group, int32_t row, int32_t height, int32_t outRow,
                                const GroupIndents& indents);
    // The indent of the cell's own format with the cell's effective horizontal alignment.
    std::optional<Indent> ownIndent(int32_t row, int32_t column);
    uint32_t effectiveAlignment(int32_t row, int32_t column);
    void applyIndents(const GroupIndents& indents, bool continuedLineStart, int32_t sourceRow, int32_t sourceColumn,
                      const core::Rect& placed, ColumnSet* set);
    PlacedGroup placeGroupBlock(const ColumnsTreeItem& group, int32_t row, int32_t height, int32_t outRow);
    // Copies source cells (inclusive rectangle) into the result with their top-left cell at
    // (column, row), and gives them the placed text placement.
    void placeArea(const core::Rect& cells, int32_t column, int32_t row, ColumnSet* set);
    void mergeInResult(const core::Rect& rect, ColumnSet* set);
    // In a rearranged band, the cells of a placed area (inclusive rectangle in the result) from
    // the source columns first to last that have no text colour of their own get the area's
    // colour, kept readable on their background.
    void colorTexts(const core::Rect& placed, int32_t firstColumn, int32_t lastColumn, ColumnSet* set);
    // The hues of the band's source columns, chosen when first needed in the band.
    const CompactColumnHues& columnHues();
    // The RGB value of a colour of the document's pools resolved against its style design.
    static std::optional<uint32_t> resolvedRgb(ITabraDocument& document, core::Color color);
    // Pictures beside their cell's text go above or below it: text left of a picture goes above a
    // picture at the bottom, text right of it below a picture at the top.
    void stackPictureText(const core::Rect& placed);
    void claimRows(int32_t first, int32_t count, ColumnSet* set);
    void stretchMergesToLine(const PlacedGroup& group, int32_t lineBottom, ColumnSet* set);
    void alignSplitLineEnds(const PlacedGroup& group, ColumnSet* set);
    void addSeparatorRow(int32_t widest);
    void startRowGroups(int32_t sourceRow, int32_t outRow);
    void endRowGroups(int32_t sourceRow, int32_t outRow);
    void finishGroups();

    core::ComPtr<ColumnSet> freshColumnSet(int32_t columns);
    // A plain document for cells on their way, and the result document.
    core::ComPtr<ITabraDocument> newDocument();
    core::ComPtr<ITabraDocument> newResultDocument();

    ITabraDocument* source_;
    core::ComPtr<ITabraDocument> result_;
    int32_t width_;
    int32_t mode_;
    core::ComPtr<ColumnSet> separatorColumnSet_;
    OptimalPartitionBuilder partition_;

    int32_t frozenRows_ = 0;
    int32_t frozenOut_ = -1;
    int32_t outRow_ = 0;
    // The band being placed: whether its texts are coloured, its rows, and its column hues.
    bool colorBand_ = false;
    Band band_;
    std::optional<CompactColumnHues> hues_;
    std::vector<int32_t> targets_;
    std::vector<int32_t> minWidths_;
    // The source's row groups copied, with the rows they get in the result (-1 until known).
    std::vector<RefPtr<GroupNode>> rowGroups_;
    std::multimap<int32_t, size_t> rowGroupsByFirst_;
    std::multimap<int32_t, size_t> rowGroupsByLast_;
    std::vector<RefPtr<GroupNode>> columnGroups_;
};

}  // namespace tabra
