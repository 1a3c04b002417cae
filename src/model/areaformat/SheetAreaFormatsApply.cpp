// Formats, fonts and border frames applied to areas: the whole document (default format, every
// column entry, every row and existing cell), rows, columns of a column set, or a rectangle. Each
// target's record is changed as a copy and pooled once.
#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/Font.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// The size properties: rows and columns keep them, cells never take them.
constexpr uint64_t kSizeProperties = propertyBit(kPropHeight) | propertyBit(kPropWidth);
// The fill type that makes a cell's text a template parameter.
constexpr uint32_t kParameterFillType = 1;
// In a combined mask: the content record's control data, which a changed control type keeps.
constexpr uint64_t kKeepControlBit = uint64_t{1} << kContentMaskShift;

// The rows or columns of an area, ordered.
struct Span {
    int32_t first;
    int32_t last;
    int64_t count() const noexcept { return int64_t{last} - first + 1; }
};

// What an edit of an area covers: its rows, its columns and the column set it is of (the
// default set for none).
struct AreaTargets {
    AreaKind kind;
    Span rows;
    Span columns;
    core::ComPtr<ColumnSet> owner;
};

AreaTargets targetsOf(const AreaRef& area, const SheetColumnSets& sets)
{
    return {area.kind(),
            {std::min(area.top(), area.bottom()), std::max(area.top(), area.bottom())},
            {std::min(area.left(), area.right()), std::max(area.left(), area.right())},
            core::ComPtr<ColumnSet>(&sets.orDefault(ColumnSet::from(area.getOwner().get()).get()))};
}

// What an edit of an area creates is checked before anything changes: the rows of a rows area,
// the column entries of a columns area, the cells of a rectangle or of a columns area's rows.
void checkAreaEdit(ITabraDocument& document, const AreaTargets& targets)
{
    const AreaKind kind = targets.kind;
    if (kind == AreaKind::Rows || kind == AreaKind::Rectangle)
        checkLinesToCreate(targets.rows.first, targets.rows.last, kMaxCellRow, u"row", u"rows");
    if (kind == AreaKind::Columns || kind == AreaKind::Rectangle)
        checkLinesToCreate(targets.columns.first, targets.columns.last, kMaxCellColumn, u"column", u"columns");
    if (kind == AreaKind::Rectangle) checkCellsPerEdit(targets.rows.count() * targets.columns.count());
    if (kind == AreaKind::Columns) {
        int64_t rowsOfSet = 0;
        for (const auto& entry : document.getRowMap())
            if (document.getColumnSetOfRow(entry.first) == targets.owner) ++rowsOfSet;
        checkCellsPerEdit(rowsOfSet * targets.columns.count());
    }
}

// The texts of cells turned between their plain and multilingual forms in the document's language.
class DocumentTextConverter final : public TextConverter {
public:
    explicit DocumentTextConverter(IDocumentText& text) : text_(text) {}

    std::u16string toPlainText(const ContentRecord& record) override
    {
        std::u16string out;
        return text_.getText(out, record);
    }
    core::LocalWString toLocalText(std::u16string_view plainText) override
    {
        core::LocalWString out;
        text_.setLocalText(out, plainText);
        return out;
    }

private:
    IDocumentText& text_;
};

// The rows that exist, ascending (taken before the walk, which may load rows).
std::vector<int32_t> existingRows(const RowMap& rows)
{
    std::vector<int32_t> out;
    out.reserve(rows.size());
    for (const auto& entry : rows) out.push_back(entry.first);
    return out;
}

// The format index of a row that exists.
int64_t& existingRowIndex(ITabraDocument& document, int32_t row)
{
    int64_t* index = nullptr;
    document.findRow(row, index);
    return *index;
}

// One source applied to the targets of an area.
class FormatApplication {
public:
    FormatApplication(SheetAreaFormats& formats, ITabraDocument& document, IDocumentText& text,
                      const FormatPairView& source, uint64_t mask, bool fillOnly)
        : formats_(formats), document_(document), text_(text), source_(source), mask_(mask), fillOnly_(fillOnly)
    {
        if (source.second()) format_ = *source.second();
    }

    // The content properties (formatPart: the format properties of them) on each kind of area.
    void contentToTable(uint64_t formatPart);
    void contentToRows(const AreaTargets& targets, uint64_t formatPart);
    void contentToColumns(const AreaTargets& targets, uint64_t formatPart);
    void contentToRectangle(const AreaTargets& targets, bool mergedEdge);
    // The heights and widths of sizeMask on the rows and columns of the area.
    void sizesTo(const AreaTargets& targets, uint64_t sizeMask);

private:
    // A stored format index takes the selected format properties (bits 0 to 47 of mask).
    void toIndex(int64_t& index, uint64_t mask) const
    {
        const uint64_t selected = mask & kAllCellFormatProperties;
        if (selected == 0) return;
        CellFormat record = *document_.getFormat(static_cast<uint64_t>(index));
        CellFormat::copyTo(format_, record, selected, fillOnly_);
        index = document_.addFormat(record);
    }
    void toIndex(uint64_t& index, uint64_t mask) const
    {
        auto stored = static_cast<int64_t>(index);
        toIndex(stored, mask);
        index = static_cast<uint64_t>(stored);
    }
    void toDefaultFormat(uint64_t mask) const
    {
        if ((mask & kAllCellFormatProperties) == 0) return;
        CellFormat record = formats_.defaultRecord();
        CellFormat::copyTo(format_, record, mask & kAllCellFormatProperties, fillOnly_);
        formats_.setDefaultFormat(record);
    }
    void toColumnEntries(ColumnSet* set, const Span& columns, uint64_t mask) const
    {
        for (int32_t column = columns.first; column <= columns.last; ++column)
            toIndex(*formats_.addColumnEntry(set, column), mask);
    }
    void toRows(const Span& rows, uint64_t mask) const
    {
        for (int32_t row = rows.first; row <= rows.last; ++row) toIndex(*document_.getOrAddRow(row), mask);
    }

    // One cell takes mask (never sizes): its text follows a change into or out of the parameter
    // fill type, a changed control type drops its control, then the properties are copied. With
    // formatOnly the content record stays.
    void toCell(int32_t row, int32_t column, CellFormatRef& cell, bool formatOnly)
    {
        document_.markCellChanged(row, column);
        ContentRecord& content = *cell.owner();
        if (selects(kPropFillType) &&
            (cell.format().fillType() == kParameterFillType) != (format_.fillType() == kParameterFillType)) {
            DocumentTextConverter converter(text_);
            ContentRecord::convertText(format_.fillType() == kParameterFillType ? 1 : 0, converter, content);
        }
        uint32_t controlType = 0;
        if (selects(kPropControlType) && (mask_ & kKeepControlBit) == 0 &&
            format_.getProperty(kPropControlType, controlType) &&
            cell.format().storedValue(kPropControlType) != format_.storedValue(kPropControlType))
            content.reset(ContentRecord::kControl);
        const uint64_t mask = (formatOnly ? mask_ & kFormatPartOfCombinedMask : mask_) & ~kSizeProperties;
        if (mask != 0) applyCellProperties(source_, cell, mask, fillOnly_);
        document_.applyRecordFormat(cell);
    }
    void toExistingCell(int32_t row, CellRecord& record, bool formatOnly)
    {
        CellFormatRef cell(&record.properties, document_.getFormat(record.properties.getFormatIndex()));
        toCell(row, record.column, cell, formatOnly);
    }
    void toNewOrExistingCell(int32_t row, int32_t column, bool formatOnly)
    {
        CellFormatRef cell(nullptr, nullptr);
        document_.getOrAddCell(cell, row, column);
        toCell(row, column, cell, formatOnly);
    }
    // Every cell the row has in memory, in column order.
    void toCellsOfRow(int32_t row)
    {
        CellVector* cells = nullptr;
        if (!document_.getRowCells(row, cells)) return;
        for (CellRecord& record : cells->records()) toExistingCell(row, record, false);
    }
    bool isTopLeft(int32_t row, int32_t column)
    {
        const core::Rect cell = formats_.cellAreaAt(row, column);
        return cell.top == row && cell.left == column;
    }

    bool selects(int property) const noexcept { return (mask_ & propertyBit(property)) != 0; }

    SheetAreaFormats& formats_;
    ITabraDocument& document_;
    IDocumentText& text_;
    const FormatPairView& source_;
    CellFormat format_;
    uint64_t mask_;
    bool fillOnly_;
};

void FormatApplication::contentToTable(uint64_t formatPart)
{
    if (formatPart != 0) {
        toDefaultFormat(formatPart);
        for (ColumnSet* set : document_.getColumnSetSummary().sets)
            for (auto& entry : *set) toIndex(entry.second, formatPart);
    }
    for (int32_t row : existingRows(document_.getRowMap())) {
        if (formatPart != 0) toIndex(existingRowIndex(document_, row), formatPart);
        toCellsOfRow(row);
    }
}

void FormatApplication::contentToRows(const AreaTargets& targets, uint64_t formatPart)
{
    for (int32_t row = targets.rows.first; row <= targets.rows.last; ++row) {
        document_.getOrAddRowCells(row);
        if (formatPart != 0) toIndex(*document_.getOrAddRow(row), formatPart);
        toCellsOfRow(row);
    }
}

void FormatApplication::contentToColumns(const AreaTargets& targets, uint64_t formatPart)
{
    if (formatPart != 0) toColumnEntries(targets.owner.get(), targets.columns, formatPart);
    for (int32_t row : existingRows(document_.getRowMap())) {
        if (document_.getColumnSetOfRow(row) != targets.owner) continue;
        for (int32_t column = targets.columns.first; column <= targets.columns.last; ++column)
            if (isTopLeft(row, column)) toNewOrExistingCell(row, column, true);
    }
}

void FormatApplication::contentToRectangle(const AreaTargets& targets, bool mergedEdge)
{
    const Span& rows = targets.rows;
    const Span& columns = targets.columns;
    const core::Rect rectangle{columns.first, rows.first, columns.last, rows.last};
    bool done = false;
    for (int32_t row = rows.first; row <= rows.last && !done; ++row) {
        if (document_.getColumnSetOfRow(row) != targets.owner) continue;
        for (int32_t column = columns.first; column <= columns.last && !done; ++column) {
            const core::Rect cell = formats_.cellAreaAt(row, column);
            // With the merged edge a merged area that reaches into the rectangle from above or
            // from the left counts too.
            const bool processed = mergedEdge
                                       ? (row == cell.top || (row == cell.bottom && row == rows.first)) &&
                                             (column == cell.left || (column == cell.right && column == columns.first))
                                       : row == cell.top && column == cell.left;
            if (!processed) continue;
            toNewOrExistingCell(cell.top, cell.left, false);
            done = cell == rectangle;
        }
    }
}

void FormatApplication::sizesTo(const AreaTargets& targets, uint64_t sizeMask)
{
    const uint64_t height = sizeMask & propertyBit(kPropHeight);
    const uint64_t width = sizeMask & propertyBit(kPropWidth);
    switch (targets.kind) {
    case AreaKind::Table:
        toDefaultFormat(sizeMask);
        if (width != 0)
            for (ColumnSet* set : document_.getColumnSetSummary().sets)
                for (auto& entry : *set) toIndex(entry.second, width);
        if (height != 0)
            for (auto& entry : document_.getRowMap()) toIndex(entry.second.formatIndex, sizeMask);
        break;
    case AreaKind::Rows:
        if (height != 0) toRows(targets.rows, height);
        break;
    case AreaKind::Columns:
        if (width != 0) toColumnEntries(targets.owner.get(), targets.columns, width);
        break;
    case AreaKind::Rectangle:
        if (height != 0) toRows(targets.rows, height);
        if (width != 0) toColumnEntries(targets.owner.get(), targets.columns, width);
        break;
    }
}

// The font of a target: the default font, the default format's font, the target's own font
// (a cell's effective font stands for the first three), then the selected attributes of font.
int32_t mergedFont(ITabraDocument& document, const core::Font& base, const core::Font& font, uint32_t attributeMask)
{
    core::Font merged = base;
    core::Font::copyAttributes(merged, font, attributeMask);
    return document.addFont(merged);
}

}  // namespace

core::Rect SheetAreaFormats::cellAreaAt(int32_t row, int32_t column)
{
    core::Rect cell{column, row, column, row};
    if (host_.hasMergedAreas()) document().getCellArea(cell, row, column);
    return cell;
}

void SheetAreaFormats::applyFormat(const AreaRef& area, const FormatPairView& source, uint64_t mask, bool fillOnly,
                                   bool mergedEdge)
{
    if (area.kind() > AreaKind::Rectangle) return;
    ITabraDocument& doc = document();
    const AreaTargets targets = targetsOf(area, sets_);
    checkAreaEdit(doc, targets);

    FormatApplication apply(*this, doc, host_.areaFormatText(), source, mask, fillOnly);
    const uint64_t contentMask = mask & ~kSizeProperties;
    const uint64_t formatPart = contentMask & kFormatPartOfCombinedMask;
    if (contentMask != 0) {
        switch (targets.kind) {
        case AreaKind::Table:
            host_.markAreaFormatsChanged();
            apply.contentToTable(formatPart);
            break;
        case AreaKind::Rows:
            host_.markAreaFormatsChanged();
            apply.contentToRows(targets, formatPart);
            break;
        case AreaKind::Columns:
            host_.markAreaFormatsChanged();
            apply.contentToColumns(targets, formatPart);
            break;
        case AreaKind::Rectangle: apply.contentToRectangle(targets, mergedEdge); break;
        }
    }

    const uint64_t sizeMask = mask & kSizeProperties;
    if (sizeMask == 0) return;
    host_.markAreaFormatsChanged();
    apply.sizesTo(targets, sizeMask);
}

void SheetAreaFormats::applyFont(const AreaRef& area, const core::Font& font, uint32_t attributeMask)
{
    if (attributeMask == 0 || area.kind() > AreaKind::Rectangle) return;
    ITabraDocument& doc = document();
    const AreaTargets targets = targetsOf(area, sets_);
    const Span& rows = targets.rows;
    const Span& columns = targets.columns;
    checkAreaEdit(doc, targets);

    // The default font with the default format's font applied.
    const auto documentFont = [this] {
        core::Font base;
        resolveFont(defaultRecord(), base);
        return base;
    };
    const auto toIndex = [&](auto& index) {
        CellFormat record = format(static_cast<uint64_t>(index));
        core::Font base = documentFont();
        resolveFont(record, base);
        record.setProperty(kPropFont, static_cast<uint32_t>(mergedFont(doc, base, font, attributeMask)));
        index = static_cast<std::remove_reference_t<decltype(index)>>(doc.addFormat(record));
    };
    const auto toCell = [&](int32_t row, int32_t column, CellFormatRef& cell) {
        doc.markCellChanged(row, column);
        core::Font base;
        effectiveFont(row, column, base);
        cell.format().setProperty(kPropFont, static_cast<uint32_t>(mergedFont(doc, base, font, attributeMask)));
        doc.applyRecordFormat(cell);
    };
    const auto toCellsOfRow = [&](int32_t row) {
        CellVector* cells = nullptr;
        if (!doc.getRowCells(row, cells)) return;
        for (CellRecord& record : cells->records()) {
            CellFormatRef cell(&record.properties, doc.getFormat(record.properties.getFormatIndex()));
            toCell(row, record.column, cell);
        }
    };
    const auto toTopLeftCells = [&](int32_t row) {
        for (int32_t column = columns.first; column <= columns.last; ++column) {
            const core::Rect merged = cellAreaAt(row, column);
            if (merged.top != row || merged.left != column) continue;
            CellFormatRef cell(nullptr, nullptr);
            doc.getOrAddCell(cell, row, column);
            toCell(row, column, cell);
        }
    };

    switch (targets.kind) {
    case AreaKind::Table: {
        host_.markAreaFormatsChanged();
        CellFormat defaults = defaultRecord();
        defaults.setProperty(kPropFont, static_cast<uint32_t>(mergedFont(doc, documentFont(), font, attributeMask)));
        setDefaultFormat(defaults);
        for (ColumnSet* set : doc.getColumnSetSummary().sets)
            for (auto& entry : *set) toIndex(entry.second);
        for (int32_t row : existingRows(doc.getRowMap())) {
            toIndex(existingRowIndex(doc, row));
            toCellsOfRow(row);
        }
        break;
    }
    case AreaKind::Rows:
        host_.markAreaFormatsChanged();
        for (int32_t row = rows.first; row <= rows.last; ++row) {
            toIndex(*doc.getOrAddRow(row));
            toCellsOfRow(row);
        }
        break;
    case AreaKind::Columns:
        host_.markAreaFormatsChanged();
        for (int32_t column = columns.first; column <= columns.last; ++column)
            toIndex(*addColumnEntry(targets.owner.get(), column));
        for (int32_t row : existingRows(doc.getRowMap()))
            if (doc.getColumnSetOfRow(row) == targets.owner) toTopLeftCells(row);
        break;
    case AreaKind::Rectangle:
        for (int32_t row = rows.first; row <= rows.last; ++row)
            if (doc.getColumnSetOfRow(row) == targets.owner) toTopLeftCells(row);
        break;
    }
}

void SheetAreaFormats::outline(const AreaRef& area, const CellFormat& borders, bool givenSidesOnly, bool mergedEdge)
{
    const AreaKind kind = area.kind();
    if (kind == AreaKind::Table || kind > AreaKind::Rectangle) return;
    ITabraDocument& doc = document();
    const AreaOwner owner = area.getOwner();
    const AreaTargets targets = targetsOf(area, sets_);
    const core::ComPtr<ColumnSet>& set = targets.owner;
    const Span& rows = targets.rows;
    const Span& columns = targets.columns;
    // A side holds the borders' line, or nothing (which removes the border) unless only the
    // given sides are drawn.
    const auto side = [&](const AreaRef& strip, int property) {
        CellFormat line;
        if (borders.hasProperty(property)) line.setProperty(property, borders.storedValue(property));
        else if (givenSidesOnly) return;
        applyFormat(strip, FormatPairView(nullptr, &line), propertyBit(property), false, mergedEdge);
    };
    // A merged area that ends on the last row (column) of the frame but starts above (left of) it
    // has its top-left cell outside the strip: that cell takes the side.
    const auto bottomOfMergedAreas = [&](int32_t row, int32_t firstColumn, int64_t endColumn) {
        if (!host_.hasMergedAreas()) return;
        for (int64_t column = firstColumn; column < endColumn;) {
            const core::Rect cell = cellAreaAt(row, static_cast<int32_t>(column));
            if (cell.bottom > cell.top && cell.bottom == row)
                side(AreaRef::makeRect(cell.top, cell.left, cell.top, cell.left, doc.getColumnSetOfRow(cell.top)),
                     kPropBottomBorder);
            column = int64_t{cell.right} + 1;
        }
    };
    const auto rightOfMergedAreas = [&](int32_t column, int32_t firstRow, int64_t endRow) {
        if (!host_.hasMergedAreas()) return;
        for (int64_t row = firstRow; row < endRow;) {
            const auto r = static_cast<int32_t>(row);
            if (doc.getColumnSetOfRow(r) != set) {
                ++row;
                continue;
            }
            const core::Rect cell = cellAreaAt(r, column);
            if (cell.right > cell.left && cell.right == column)
                side(AreaRef::makeRect(cell.top, cell.left, cell.top, cell.left, owner), kPropRightBorder);
            row = int64_t{cell.bottom} + 1;
        }
    };

    const AreaOwner defaultSet = doc.getDefaultColumnSet();
    switch (kind) {
    case AreaKind::Rows:
        side(AreaRef(rows.first, rows.first, defaultSet), kPropTopBorder);
        side(AreaRef(rows.last, rows.last, defaultSet), kPropBottomBorder);
        bottomOfMergedAreas(rows.last, 0, host_.getMaxColumnCount());
        break;
    case AreaKind::Columns:
        side(AreaRef::makeColumns(columns.first, columns.first, owner), kPropLeftBorder);
        side(AreaRef::makeColumns(columns.last, columns.last, owner), kPropRightBorder);
        rightOfMergedAreas(columns.last, 0, doc.getUsedRowCount());
        break;
    default:
        side(AreaRef::makeRect(rows.first, columns.first, rows.first, columns.last, owner), kPropTopBorder);
        side(AreaRef::makeRect(rows.last, columns.first, rows.last, columns.last, owner), kPropBottomBorder);
        bottomOfMergedAreas(rows.last, columns.first, int64_t{columns.last} + 1);
        side(AreaRef::makeRect(rows.first, columns.first, rows.last, columns.first, owner), kPropLeftBorder);
        side(AreaRef::makeRect(rows.first, columns.last, rows.last, columns.last, owner), kPropRightBorder);
        rightOfMergedAreas(columns.last, rows.first, int64_t{rows.last} + 1);
        break;
    }
}

}  // namespace tabra
