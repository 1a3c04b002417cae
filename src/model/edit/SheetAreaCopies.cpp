// An area of the document copied into another document, the target, which is emptied first: the
// area's first row and column become the target's row 0 and column 0. The content step gives the
// target this document's pools, the column sets, rows and cells; the whole copy adds drawings,
// named items, merged areas and, for the whole document, page breaks, groups and header and
// footer. A selection of drawings goes out the same way, placed by their rectangles in a view.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "model/common/Saturate.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingChange.h"
#include "model/edit/SheetAreaCopies.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraLayouter.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/FormatTranslation.h"
#include "model/print/PrintSetup.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/CellAccessor.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

namespace {

// Relies on the order of AreaKind: the kinds of cell areas come no later than Rectangle.
void requireCellArea(const AreaRef& area, const char16_t* operation)
{
    if (area.kind() > AreaKind::Rectangle)
        throw core::IllegalArgumentException(u"area", u"tabra", operation, u"an area of cells is required");
}

// The target's column set of the same identifier, else its default set; null stays null (the
// default set).
core::ComPtr<ColumnSet> targetSetOf(AreaEditHost& target, const core::ComPtr<ColumnSet>& set)
{
    // A column set object belongs to one document, so the identifier is what links the two. This
    // finds the right set only after the content step has made the target's sets.
    return set ? target.editText().getColumnSetByIdOrDefault(set->getUuid()) : nullptr;
}

// The page breaks with the target's column sets in place of this document's.
PageBreakList pageBreaksIn(AreaEditHost& target, const PageBreakList& breaks)
{
    // The list is copied before the sets are exchanged, so this document's own breaks keep theirs.
    PageBreakList copies = breaks;
    for (PageBreak& copy : copies) copy.columnSet = targetSetOf(target, copy.columnSet);
    return copies;
}

// A side of a merge moves unless it stands for all lines.
void moveMergeSide(int32_t& side, int32_t by)
{
    // Subtracting from the all-lines mark would turn it into an ordinary line number. An ordinary
    // side 5 moved by 3 becomes 2.
    if (side != MergeEntry::kAllLines) side -= by;
}

}  // namespace

AreaEditHost& SheetAreaCopies::requireTarget(ITabraDocument* target, const char16_t* operation)
{
    // The edit host, not the interface pointer, is what identifies the document, so the comparison
    // with host_ below detects a copy into itself.
    AreaEditHost* edits = host_.copyTargetOf(target);
    if (!edits) throw core::IllegalArgumentException(u"target", u"tabra", operation, u"a target document is required");
    // The target is emptied first: copying into the source itself would lose the source.
    if (edits == &host_)
        throw core::IllegalArgumentException(u"target", u"tabra", operation, u"the target must be another document");
    return *edits;
}

ColumnSet& SheetAreaCopies::copiedAreaColumnSet(const AreaRef& area)
{
    // The rows of a rows area may use different sets, so none of them stands for the area;
    // copyRowColumnSets brings those sets over row by row.
    if (area.kind() == AreaKind::Rows) return *doc().getDefaultColumnSet();
    return setOrDefault(ColumnSet::from(area.getOwner().get()).get());
}

core::Rect SheetAreaCopies::copiedAreaBounds(const AreaRef& area)
{
    core::Rect bounds, after, fromStart;
    doc().getAreaBounds(area, false, bounds, after, fromStart);
    if (area.kind() == AreaKind::Columns || area.kind() == AreaKind::Rectangle) {
        // Every cell of these areas is made in the target.
        const uint64_t cells = static_cast<uint64_t>(std::max(0, bounds.right - bounds.left)) *
                               static_cast<uint64_t>(std::max(0, bounds.bottom - bounds.top));
        // Both sides are raised to at least 0 and widened before multiplying, so 100000 by 100000
        // gives 10000000000 and is refused instead of wrapping to a small number.
        if (cells > static_cast<uint64_t>(kMaxCellsPerEdit))
            throw TabraException(TabraException::kFailure, u"the area has too many cells to be copied");
    }
    return bounds;
}

void SheetAreaCopies::copyAreaContentToDocument(ITabraDocument* targetDocument, const AreaRef& area)
{
    constexpr const char16_t* operation = u"SheetDocument::copyAreaContentToDocument";
    // True asks for effective cells: in a columns area or rectangle each cell of the area's rows
    // is made with the format it shows.
    copyAreaContent(requireTarget(targetDocument, operation), area, true, operation);
}

void SheetAreaCopies::copyAreaCellsToDocument(ITabraDocument* targetDocument, const AreaRef& area)
{
    constexpr const char16_t* operation = u"SheetDocument::copyAreaCellsToDocument";
    // False asks for stored cells: in a columns area or rectangle only existing records go over,
    // and missing cells stay missing.
    copyAreaContent(requireTarget(targetDocument, operation), area, false, operation);
}

void SheetAreaCopies::copyAreaContent(AreaEditHost& targetEdits, const AreaRef& area, bool effectiveCells,
                                      const char16_t* operation)
{
    ITabraDocument& target = targetEdits.editDocument();
    requireCellArea(area, operation);
    // The kind and the cell limit are checked before the target is emptied, so a refused area
    // leaves the target's content in place.
    const core::Rect bounds = copiedAreaBounds(area);
    target.clearContent();
    // The pools go first because the column entries, rows and cells copied below carry plain
    // indexes into them.
    copyPoolsToDocument(target);
    ColumnSet& areaSet = copiedAreaColumnSet(area);
    ColumnSet& targetDefault = *target.getDefaultColumnSet();
    // A set's own default format goes with its entries: its columns without an entry show it.
    targetDefault.setDefaultFormat(areaSet.getDefaultFormat());
    // Entries move to the target's column numbering: with a left bound of 3, the entry of column 5
    // becomes that of column 2.
    for (auto it = areaSet.lowerBound(bounds.left); it != areaSet.end() && it->first < bounds.right; ++it)
        targetDefault.formatOf(it->first - bounds.left) = it->second;
    if (area.kind() == AreaKind::Columns) {
        // A columns area has one column set, which becomes the target's default. Taking over its
        // identifier lets targetSetOf find it later for merged areas.
        targetDefault.setUuid(areaSet.getUuid());
        targetEdits.ensureColumnCount(targetDefault, bounds.right - bounds.left);
    } else {
        copyRowColumnSets(target, bounds, area.kind() == AreaKind::Rectangle);
    }
    // The whole table and rows areas copy their stored rows with any column set; the other kinds
    // copy only rows that use the area's set.
    if (area.kind() == AreaKind::Table || area.kind() == AreaKind::Rows) {
        copyRowsAndCells(target, bounds);
    } else if (effectiveCells) {
        copyEffectiveCells(target, bounds, areaSet);
    } else {
        copyCellsOfSet(target, bounds, areaSet);
    }
    // Set from the bounds and not from the last row copied, so rows 10 up to 20 give 10 used rows
    // even if the final ones are empty.
    target.setUsedRowCount(bounds.bottom - bounds.top);
}

void SheetAreaCopies::copyPoolsToDocument(ITabraDocument& target)
{
    target.setDefaultFormatIndex(areaFormats_.defaultIndex());
    target.setFonts(doc().getFonts());
    target.setLines(doc().getLines());
    target.setFormatStringIndex(doc().getFormatStringIndex());
    target.setFormatStrings(doc().getFormatStrings());
    target.setMaskStringIndex(doc().getMaskStringIndex());
    target.setMaskStrings(doc().getMaskStrings());
    target.setTypePatterns(doc().getTypePatterns());
    target.setControlTypeIds(doc().getControlTypeIds());
    target.setColors(doc().getColors());
    target.setColorIndex(doc().getColorIndex());
    target.setGroupsBackColor(settings_.groupsBackColor);
    target.setGroupsColor(settings_.groupsColor);
    target.setHeadersBackColor(settings_.headersBackColor);
    target.setHeadersColor(settings_.headersColor);
    // Without pictures no record needs translating, so the format list and its lookup go over as
    // they are.
    if (pools_.pictures().size() == 0) {
        target.setFormats(formats_.items());
        target.setFormatIndex(formats_.lookup());
        return;
    }
    // The records that show a picture index this document's picture pool: they get copies that
    // index the target's; every other record is shared.
    FormatList formats;
    // The new list keeps the order of this document's pool, since the indexes stored in rows,
    // columns and cells must still point to the same formats.
    formats.reserve(formats_.size());
    for (const RefPtr<CellFormatHolder>& holder : formats_.items()) {
        if (!holder->format().hasProperty(kPropPicIndex)) {
            formats.push_back(holder);
            continue;
        }
        CellFormat copy = holder->format();
        // The mask limits the import to the picture index; the other properties refer to pools the
        // target has just been given unchanged.
        target.importFormatFromDocument(copy, &doc(), holder->format(), false, propertyBit(kPropPicIndex));
        formats.push_back(makeRef<CellFormatHolder>(copy));
    }
    // The lookup is built anew because the list now holds copies the old lookup does not know.
    // Each record is entered with its position, which is its index.
    FormatSet lookup;
    for (size_t i = 0; i < formats.size(); ++i) lookup.emplace(formats[i], core::narrow<int32_t>(i));
    target.setFormats(formats);
    target.setFormatIndex(lookup);
}

void SheetAreaCopies::copyRowColumnSets(ITabraDocument& target, const core::Rect& bounds, bool rectangle)
{
    for (auto it = sheetSets_.rowMap().lower_bound(bounds.top);
         it != sheetSets_.rowMap().end() && it->first < bounds.bottom; ++it) {
        ColumnSet& set = *it->second;
        // Rows sharing a set must share its copy too: the first such row makes it, and later rows
        // find it by its identifier.
        core::ComPtr<ColumnSet> copy = target.findColumnSetById(set.getUuid());
        if (!copy) {
            copy = ColumnSet::create();
            copy->setUuid(set.getUuid());
            copy->setDefaultFormat(set.getDefaultFormat());
            for (auto entry = set.lowerBound(bounds.left); entry != set.end() && entry->first < bounds.right; ++entry)
                copy->formatOf(entry->first - bounds.left) = entry->second;
            // A rectangle fixes the number of columns at once; for the other kinds the count is
            // left to the step that copies the cells.
            if (rectangle) copy->setColumnCount(bounds.right - bounds.left);
        }
        // Rows are renumbered from the top of the area, so with a top of 10 the set of row 12 goes
        // to row 2.
        target.setColumnSetOfRow(it->first - bounds.top, copy);
    }
}

void SheetAreaCopies::copyRowsAndCells(ITabraDocument& target, const core::Rect& bounds)
{
    for (auto it = rows_.rowMap().lower_bound(bounds.top); it != rows_.rowMap().end() && it->first < bounds.bottom;
         ++it) {
        const int32_t row = it->first;
        const int32_t targetRow = row - bounds.top;
        *target.getOrAddRow(targetRow) = it->second.formatIndex;
        CellVector* cells = nullptr;
        // The row's format has been copied by now, so a row without cells still keeps its look in
        // the target.
        if (!doc().getRowCells(row, cells) || !cells || cells->empty()) continue;
        const int64_t columnCount = doc().getColumnCountOfRow(row);
        CellVector& targetCells = target.getOrAddRowCells(targetRow);
        int32_t lastColumn = -1;
        for (const CellRecord& cell : cells->records()) {
            // Records are in column order, so the first cell outside the row's column count ends
            // the row.
            if (cell.column >= columnCount) break;
            // The copy has a note object of its own: one shared with this document would change
            // with the target's.
            ContentRecord& record = targetCells.getOrAdd(cell.column).properties;
            ContentRecord::assign(cell.properties, record, ContentRecord::kAllProperties, false, true);
            // The index is valid in the target as it stands, because the format pool was copied in
            // the same order.
            record.setFormatIndex(cell.properties.getFormatIndex());
            lastColumn = cell.column;
        }
        // The columns are made to reach the last copied cell: a last column of 4 asks for 5. A row
        // with no copied cell asks for nothing.
        if (lastColumn >= 0) target.ensureColumnCountOfRow(targetRow, lastColumn + 1);
    }
}

void SheetAreaCopies::copyEffectiveCells(ITabraDocument& target, const core::Rect& bounds, ColumnSet& areaSet)
{
    // Walks all row numbers of the bounds and not just stored rows, since a row without an entry
    // still shows cells that must be made. The cell limit in copiedAreaBounds keeps this walk
    // bounded.
    for (int32_t row = bounds.top; row < bounds.bottom; ++row) {
        // A row on another column set does not belong to the area, even when its number lies
        // within the bounds.
        if (doc().getColumnSetOfRow(row).get() != &areaSet) continue;
        const int32_t targetRow = row - bounds.top;
        if (const int64_t* rowFormat = rows_.findRow(row)) {
            *target.getOrAddRow(targetRow) = *rowFormat;
        } else {
            // A row without an entry has no index to copy, so its reported format is added to the
            // target's pool and that index is stored.
            CellFormat reported;
            *target.getOrAddRow(targetRow) = target.addFormat(doc().getRowFormat(row, reported));
        }
        CellVector& targetCells = target.getOrAddRowCells(targetRow);
        for (int32_t column = bounds.left; column < bounds.right; ++column) {
            CellAccessor cell;
            doc().getEffectiveCell(row, column, cell, false, true, false);
            ContentRecord& record = targetCells.getOrAdd(column - bounds.left).properties;
            // Takes the content first; the format follows through the handle, which works on this
            // same record.
            record = cell.content;
            CellFormatRef handle(&record, &cell.format);
            // The effective format still holds a picture index of this document, which would point
            // to another picture or none in the target until it is imported.
            if (cell.format.hasProperty(kPropPicIndex))
                target.importFormatFromDocument(handle.format(), &doc(), cell.format, false,
                                                propertyBit(kPropPicIndex));
            target.applyRecordFormat(handle);
        }
        // The width comes from the bounds and not from the content, so columns 2 up to 6 give 4
        // columns.
        target.ensureColumnCountOfRow(targetRow, bounds.right - bounds.left);
    }
}

// Copies stored records without touching row formats, unlike the other two cell steps.
void SheetAreaCopies::copyCellsOfSet(ITabraDocument& target, const core::Rect& bounds, ColumnSet& areaSet)
{
    for (auto it = rows_.rowMap().lower_bound(bounds.top); it != rows_.rowMap().end() && it->first < bounds.bottom;
         ++it) {
        const int32_t row = it->first;
        CellVector* cells = nullptr;
        // The row's column set is tested first, so cells are fetched only for rows that belong to
        // the area.
        if (doc().getColumnSetOfRow(row).get() != &areaSet || !doc().getRowCells(row, cells) || !cells) continue;
        const int32_t targetRow = row - bounds.top;
        for (const CellRecord& cell : cells->records()) {
            if (cell.column < bounds.left || cell.column >= bounds.right) continue;
            // The target's row cells are requested per copied cell, so a row with nothing inside
            // the bounds gets no cell storage here. With a left bound of 2, column 2 becomes
            // column 0.
            ContentRecord& record = target.getOrAddRowCells(targetRow).getOrAdd(cell.column - bounds.left).properties;
            ContentRecord::assign(cell.properties, record, ContentRecord::kAllProperties, false, true);
            record.setFormatIndex(cell.properties.getFormatIndex());
        }
        target.ensureColumnCountOfRow(targetRow, bounds.right - bounds.left);
    }
}

void SheetAreaCopies::copyAreaToDocument(ITabraDocument* targetDocument, const AreaRef& area)
{
    constexpr const char16_t* operation = u"SheetDocument::copyAreaToDocument";
    // The target and the area are checked here as well, so that an error names this operation and
    // not the content step it calls.
    AreaEditHost& targetEdits = requireTarget(targetDocument, operation);
    ITabraDocument& target = targetEdits.editDocument();
    requireCellArea(area, operation);
    // Must be first, because it empties the target. It also makes the column sets and pools that
    // drawings, page breaks, groups and merged areas refer to.
    doc().copyAreaContentToDocument(&target, area);
    const core::Rect bounds = copiedAreaBounds(area);
    copyDrawingsOfArea(targetEdits, area, bounds);
    // Page breaks and groups are copied only with the whole table, where line numbers do not
    // shift.
    if (area.kind() == AreaKind::Table) {
        target.setVerticalPageBreaks(pageBreaksIn(targetEdits, doc().getVerticalPageBreaks()));
        target.setHorizontalPageBreaks(pageBreaksIn(targetEdits, doc().getHorizontalPageBreaks()));
        for (bool columns : {false, true}) copyGroups(targetEdits, columns);
        // Linked once both the row groups and the column groups are in place.
        target.linkGroupHierarchy();
        for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
            // The parts go over unchanged, their format indexes being valid in the copied pool.
            target.setHeaderPart(doc().getHeaderPart(part), part);
            target.setFooterPart(doc().getFooterPart(part), part);
        }
    } else {
        for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
            // For a part of the document, each header and footer part gets a format imported into
            // the target and an index from the target's own pool.
            target.setHeaderPart(partWithTargetFormat(target, doc().getHeaderPart(part)), part);
            target.setFooterPart(partWithTargetFormat(target, doc().getFooterPart(part)), part);
        }
    }
    copyNamedItems(target, area, bounds);
    copyMergedAreas(targetEdits, area, bounds);
    // Set again at the end, so the drawings and merged areas added since the content step cannot
    // leave another row count behind.
    target.setUsedRowCount(bounds.bottom - bounds.top);
}

void SheetAreaCopies::copyDrawingsOfArea(AreaEditHost& targetEdits, const AreaRef& area, const core::Rect& bounds)
{
    ITabraDocument& target = targetEdits.editDocument();
    DrawingList drawings;
    doc().getDrawingsInArea(area, drawings);
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        // Controls are not copied, neither here nor in a selection of drawings.
        if (drawing->getDrawingType() == kControlDrawing) continue;
        const core::ComPtr<DrawingItem> copy = DrawingItem::create();
        if (!copy) throw TabraException(TabraException::kFailure, u"no drawing item can be made");
        copy->assignFrom(*drawing);
        // The anchor is taken from the original and moved at both corners. With the area starting
        // at row 10 and column 2, a corner at row 12 and column 3 goes to row 2 and column 1.
        CellArea anchor = drawing->getAnchor();
        for (CellCorner* corner : {&anchor.first, &anchor.second}) {
            corner->column -= bounds.left;
            corner->row -= bounds.top;
        }
        copy->setAnchor(anchor);
        // Pictures of the drawing and of its members at every level go into the target's pool.
        targetEdits.editText().importDrawingFromDocument(&doc(), copy.get(), false, 0);
        // The copy must be in the target before it can be given services or a name there.
        target.insertDrawing(copy.get(), nullptr, true);
        // Only a drawing with an embedded object, or a target with a view, has services to take.
        if (copy->getDataSource() || target.getAttachedView()) target.attachServicesToDrawing(copy.get());
        // A name bound to the drawing itself follows it. copyNamedItems passes such names over,
        // because they do not refer to an area of cells.
        const auto named = namedAreas_.items().findByArea(NamedAreaRef(*drawing));
        if (named != namedAreas_.items().index().end())
            target.getNamedAreas().set(named->second, NamedAreaRef(*copy), NamePolicy::Replace, nullptr);
    }
}

core::ComPtr<DrawingItem> SheetAreaCopies::copyDrawingInto(ITabraDocument& target, DrawingItem& drawing,
                                                           const core::Rect* offsets)
{
    DrawingChange change;
    target.importDrawingFormatFromDocument(change, &doc(), &drawing, false, kTranslateAllProperties);
    // The import fills the change with a drawing for the target, and this pointer holds it until
    // it is inserted.
    const core::ComPtr<DrawingItem> copy(change.drawing());
    // Null offsets leave the place the import brought along, which is what a single comment needs.
    if (offsets) copy->setOffsetRect(*offsets);
    target.applyDrawingFormat(change);
    target.insertDrawing(copy.get(), nullptr, true);
    return copy;
}

void SheetAreaCopies::copyDrawingsToDocument(ITabraDocument* targetDocument, IMeasureContext* measureContext,
                                             ITabraLayouter* layouter, ITabraLayouter* viewLayouter,
                                             const DrawingList& drawings, core::Point point, core::Size& outSize,
                                             core::Point& outOffset)
{
    constexpr const char16_t* operation = u"SheetDocument::copyDrawingsToDocument";
    ITabraDocument& target = requireTarget(targetDocument, operation).editDocument();
    // All drawings are checked before the target is emptied, so one that is null or belongs
    // elsewhere stops the copy without loss.
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (!drawing) throw core::IllegalArgumentException(u"drawings", u"tabra", operation, u"a drawing is required");
        drawings_.requireOwn(*drawing, operation);
    }
    const core::ComPtr<ITabraLayouter> own = drawings_.layouterOrOwn(layouter);
    // Without a view layouter both names stand for the same one, and converting between view and
    // own coordinates changes nothing in principle.
    const core::ComPtr<ITabraLayouter> view = viewLayouter ? drawings_.layouterOrOwn(viewLayouter) : own;
    IMeasureContext& context = PlacedDrawings::measureContextOf(measureContext, *own);
    // Only the pair -1, -1 means that no point was given; -1, 5 is a real point.
    const bool pointGiven = !(point.x == -1 && point.y == -1);
    target.clearContent();

    core::Rect bounds;
    if (drawings.size() == 1 && drawings.front()->getDrawingType() == kCommentDrawing) {
        // A comment keeps its area: its place is its distance from its cell.
        bounds = drawings_.viewRect(context, *view, *drawings.front(), true);
        // With the comment's own corner as the point, the offset returned at the end is 0, 0.
        if (!pointGiven) point = {bounds.left, bounds.top};
        copyDrawingInto(target, *drawings.front(), nullptr);
    } else {
        // The given point is in the view's coordinates, while the rectangles below are measured
        // with the own layouter. Going through the anchor brings both to one measure before they
        // are subtracted.
        if (pointGiven) point = own->anchorToViewPoint(view->viewPointToAnchor(point), false);
        std::vector<core::Rect> rects;
        CellArea boundingArea;
        for (const core::ComPtr<DrawingItem>& drawing : drawings) {
            CellArea area = drawing->getAnchor();
            CellArea::normalize(area);
            const core::Rect rect = own->anchorRectToViewRect(anchorsOf(area), false);
            // Each drawing adds a rectangle, controls included, so an index means the same drawing
            // in both lists.
            rects.push_back(rect);
            // An all-zero rectangle stands for no bounds yet, and the drawing met then starts both
            // the rectangle and the area.
            if (bounds == core::Rect{}) {
                bounds = rect;
                boundingArea = area;
                continue;
            }
            bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top),
                      std::max(bounds.right, rect.right), std::max(bounds.bottom, rect.bottom)};
            // The area is united next to the rectangle, because the place of the selection is
            // later asked from its first corner when no point was given.
            CellArea::unite(boundingArea, area, boundingArea);
        }
        // A second pass is needed: the offsets are measured from the bounding rectangle, which is
        // complete only now.
        for (size_t i = 0; i < drawings.size(); ++i) {
            DrawingItem& drawing = *drawings[i];
            // A control is not copied, yet its rectangle has counted towards the bounds, so the
            // other drawings keep their distance from where it stood.
            if (drawing.getDrawingType() == kControlDrawing) continue;
            // The copy's offsets hold its rectangle from the bounding rectangle's top-left.
            core::Rect rect = rects[i];
            // A left side of 120 with bounds starting at 100 gives 20. The bound is widened before
            // it is negated, as the lowest 32-bit number has no positive counterpart.
            rect = {saturatingAdd(rect.left, -int64_t{bounds.left}), saturatingAdd(rect.top, -int64_t{bounds.top}),
                    saturatingAdd(rect.right, -int64_t{bounds.left}), saturatingAdd(rect.bottom, -int64_t{bounds.top})};
            const core::ComPtr<DrawingItem> copy = copyDrawingInto(target, drawing, &rect);
            // A name the target already has is kept here, whereas the area copy replaces it.
            const auto named = namedAreas_.items().findByArea(NamedAreaRef(drawing));
            if (named != namedAreas_.items().index().end())
                target.addNamedArea(named->second, NamedAreaRef(*copy), static_cast<int32_t>(NamePolicy::KeepExisting),
                                    nullptr);
        }
        // The view is told after the copies are in the target, and it gets the full selection,
        // controls included.
        if (IAttachedView* host = host_.editView()) host->drawingsCopied(&target, drawings, bounds);
        if (!pointGiven) point = view->anchorToViewPoint(anchorsOf(boundingArea).first, false);
    }
    // The offset is the distance from the bounding rectangle's top-left to the point: 130, 90
    // against 100, 80 gives 30, 10.
    outOffset = {saturatingAdd(point.x, -int64_t{bounds.left}), saturatingAdd(point.y, -int64_t{bounds.top})};
    outSize = {saturatingAdd(bounds.right, -int64_t{bounds.left}), saturatingAdd(bounds.bottom, -int64_t{bounds.top})};
}

void SheetAreaCopies::copyGroups(AreaEditHost& targetEdits, bool columns)
{
    ITabraDocument& target = targetEdits.editDocument();
    // The copies are collected in a tree of their own, and the target receives them in one call.
    GroupTree copies;
    for (const RefPtr<GroupNode>& node : groups_.of(columns).nodes()) {
        RefPtr<GroupNode> copy = node->copyFields();
        // A node without a column set gets the target's default set explicitly, since targetSetOf
        // would hand the null on.
        copy->columnSet = node->columnSet ? targetSetOf(targetEdits, node->columnSet) : target.getDefaultColumnSet();
        copies.insert(std::move(copy));
    }
    target.setGroupNodes(columns, copies);
}

ContentRecord SheetAreaCopies::partWithTargetFormat(ITabraDocument& target, const ContentRecord& part)
{
    const CellFormat& record = *doc().getFormat(part.getFormatIndex());
    // Starts as a plain copy, and the import then translates the properties for the target.
    CellFormat imported = record;
    target.importFormatFromDocument(imported, &doc(), record, false, kTranslateAllProperties);
    // The part belongs to this document, so the new index goes into a copy of it.
    ContentRecord copy = part;
    copy.setFormatIndex(static_cast<uint64_t>(target.addFormat(imported)));
    return copy;
}

void SheetAreaCopies::copyNamedItems(ITabraDocument& target, const AreaRef& area, const core::Rect& bounds)
{
    for (const auto& [name, item] : namedAreas_.items()) {
        if (item.kind != NamedAreaRef::kArea) continue;
        // Areas with other flags are not carried over.
        if (item.flag != NamedAreaRef::kOrdinaryArea && item.flag != NamedAreaRef::kEmbeddedTableArea) continue;
        AreaRef moved = item.area;
        if (area.kind() != AreaKind::Table) {
            AreaRef common;
            // A name goes along only if its whole area lies inside the copied one. Rows 2 to 8
            // against a copied area of rows 0 to 5 have just 2 to 5 in common, so that name is
            // left out.
            if (!doc().intersectAreas(common, item.area, area) ||
                !AreaRef::equals(common.normalized(), item.area.normalized()))
                continue;
            // Moves the area by the same distance as the cells; for the whole table no shift is
            // made.
            doc().offsetArea(moved, -bounds.left, -bounds.top);
        }
        // The area still belongs to this document, so it is bound to the target before it is
        // stored under a name or used to place a table.
        target.bindAreaToDocument(moved);
        if (item.flag == NamedAreaRef::kEmbeddedTableArea) copyEmbeddedTableTo(target, item, moved);
        else target.getNamedAreas().set(name, NamedAreaRef(moved.normalized()), NamePolicy::Replace, nullptr);
    }
}

void SheetAreaCopies::copyEmbeddedTableTo(ITabraDocument& target, const NamedAreaRef& item, const AreaRef& area)
{
    // A table this document lacks or cannot copy is left out with its name.
    core::ComPtr<EmbeddedTable> copy;
    const core::ComPtr<EmbeddedTable> table = doc().getEmbeddedTable(item.id);
    if (!table || !doc().copyEmbeddedTable(table.get(), copy)) return;
    // The placement keeps the item's other fields and changes just the area to the moved one.
    NamedAreaRef placement = item;
    placement.area = area.normalized();
    target.addEmbeddedTable(placement, copy.get());
}

void SheetAreaCopies::copyMergedAreas(AreaEditHost& targetEdits, const AreaRef& area, const core::Rect& bounds)
{
    ITabraDocument& target = targetEdits.editDocument();
    MergeList merges;
    doc().getMergedAreasInArea(merges, area, true, false);
    // Rows are shifted only for kinds that have a first row, and columns only for kinds that have
    // a first column; merges of the whole table stay where they are.
    const bool moveRows = area.kind() == AreaKind::Rows || area.kind() == AreaKind::Rectangle;
    const bool moveColumns = area.kind() == AreaKind::Columns || area.kind() == AreaKind::Rectangle;
    for (MergeEntry& merge : merges) {
        if (moveRows) {
            moveMergeSide(merge.rect.top, bounds.top);
            moveMergeSide(merge.rect.bottom, bounds.top);
        }
        if (moveColumns) {
            moveMergeSide(merge.rect.left, bounds.left);
            moveMergeSide(merge.rect.right, bounds.left);
        }
        // The entry's column set is this document's: it takes the target's of the same identifier.
        merge.columnSet = targetSetOf(targetEdits, merge.columnSet);
        // A merge of whole columns names no single row to widen. For the others, the top row is
        // given the columns up to the merge's right side before the merge is made.
        if (merge.shape() != MergeEntry::Shape::WholeColumns)
            target.ensureColumnCountOfRow(merge.rect.top, merge.rect.right + 1);
        target.mergeArea(merge);
    }
}

}  // namespace tabra
