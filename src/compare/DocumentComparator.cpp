/*
 * Compares document A with reference B in one pass over their rows and answers later questions
 * from the tables that pass leaves behind. attach fixes the pair and sets ready_, without which
 * compare does nothing. compare takes the head rows, the body by its named areas and the tail
 * rows, with compareRowBands matching the rows inside each section, and treats merged areas last
 * because that step reads masks found before. Rows that pair column by column are kept as a single
 * entry, so their cell masks are computed on request from the documents. Cell and row results are
 * keyed by positions in A; what exists only in B leaves no entry.
 */
#include "compare/DocumentComparator.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdio>

#include "compare/align/SequenceAlignment.h"
#include "compare/content/ContentComparison.h"
#include "compare/items/ItemMatching.h"
#include "compare/items/RowAlignment.h"
#include "compare/items/RowTexts.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentLink.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

AreaOwner ownerOf(core::ComPtr<ColumnSet> set) { return AreaOwner(std::move(set)); }

}  // namespace

// Takes the given document as A and the document it links to as B.
void DocumentComparator::attachDocuments(IUnknown* document)
{
    if (!document) return;
    a_ = core::query<ITabraDocument>(document);
    auto link = core::query<IDocumentLink>(document);
    core::ComPtr<ITabraDocument> linked = link && link->isLinked() ? core::query<ITabraDocument>(link->getLinkedObject()) : nullptr;
    // A document that is not linked to another one leaves nothing to compare.
    ready_ = false;
    // a_ is passed as a copy of the pointer, because attach assigns the member again from its own
    // parameter.
    if (a_ && linked) attach(std::move(linked), a_);
}

// The reference comes first here, as in attach. If either object is no document, ready_ stays
// false and the members keep the pair they had.
void DocumentComparator::attachDocumentPair(IUnknown* reference, IUnknown* compared)
{
    auto b = core::query<ITabraDocument>(reference);
    auto a = core::query<ITabraDocument>(compared);
    ready_ = false;
    if (a && b) attach(std::move(b), std::move(a));
}

void DocumentComparator::attach(core::ComPtr<ITabraDocument> reference, core::ComPtr<ITabraDocument> compared)
{
    // The context has to be made before the two pointers are moved into the members below.
    context_ = std::make_unique<ComparisonContext>(compared, reference, languages_);
    // These masks are keyed by format indexes, which have a meaning only within the two documents
    // they were taken from.
    formatPairMasks_.clear();
    b_ = std::move(reference);
    a_ = std::move(compared);
    namedRowAreasA_ = collectNamedAreas(*a_, AreaKind::Rows);
    namedRowAreasB_ = collectNamedAreas(*b_, AreaKind::Rows);
    ready_ = true;
}

// Empties the tables but keeps the pair attached. Until compare runs again, cells answer
// NotCovered and row and column format masks answer 0, since both depend on the counterparts;
// drawing and default format masks are still found on request.
void DocumentComparator::clearResults()
{
    if (!ready_) return;
    cellMasks_.clear();
    formatPairMasks_.clear();
    cellCounterparts_.clear();
    pairedRows_.clear();
    cellsOnlyInA_.clear();
    rowCounterparts_.clear();
    columnFormatMasks_.clear();
    rowFormatMasks_.clear();
    drawingMasks_.clear();
}

void DocumentComparator::compare()
{
    if (!ready_) return;
    clearResults();
    // The areas are collected again although attach did so, so that names changed since then are
    // taken into account; the three bands below are cut from these lists.
    namedRowAreasA_ = collectNamedAreas(*a_, AreaKind::Rows);
    namedRowAreasB_ = collectNamedAreas(*b_, AreaKind::Rows);
    compareRowBands(headBand(*b_, namedRowAreasB_), headBand(*a_, namedRowAreasA_));
    compareStructures();
    compareRowBands(tailBand(*b_, namedRowAreasB_), tailBand(*a_, namedRowAreasA_));
    // Must follow all three sections: it copies the results of each merged area's corner cell,
    // which may lie in any of them.
    spreadOverMergedAreas();
}

// Lines up two bands and records the outcome for the rows of A. Called once or more per compare,
// it adds to the tables and never clears them.
void DocumentComparator::compareRowBands(RowBand inB, RowBand inA)
{
    const RowTexts textsB(*b_, inB);
    const RowTexts textsA(*a_, inA);
    // Most rows find counterparts, and most pair their cells column by column.
    const size_t matched = std::min(textsA.size(), textsB.size());
    rowCounterparts_.reserve(rowCounterparts_.size() + matched);
    pairedRows_.reserve(pairedRows_.size() + matched);
    // B is the first sequence and A the second, so entry.first indexes textsB and entry.second
    // textsA. These are indexes into the bands, which row() turns into document rows. Rows found
    // only in B fall through both branches.
    for (const auto& entry : alignRows(textsB, textsA)) {
        if (entry.side == AlignSide::Both) {
            rowCounterparts_.insertOrAssign(textsA.row(entry.second), textsB.row(entry.first));
            compareCellsOfRows(textsB, entry.first, textsA, entry.second);
        } else if (entry.side == AlignSide::SecondOnly) {
            const int32_t row = textsA.row(entry.second);
            markRowsOnlyInA({row, row});
        }
    }
}

// Records how the cells of two matched rows correspond, either as one PairedRow or cell by cell
// through an alignment.
void DocumentComparator::compareCellsOfRows(const RowTexts& inB, size_t i, const RowTexts& inA, size_t j)
{
    const int32_t rowB = inB.row(i);
    const int32_t rowA = inA.row(j);
    // Most matched rows pair their cells column by column: kept as one entry, their masks found
    // when asked.
    if (inB.pairsByColumn(i, inA, j)) {
        pairedRows_.insertOrAssign(rowA, {rowB, inA.placesOf(j)});
        return;
    }
    const std::vector<CellItem> cellsB = cellsOfRow(b_, rowB);
    const std::vector<CellItem> cellsA = cellsOfRow(a_, rowA);
    // Cells can shift sideways here. If B holds x, y in columns 0 and 1 and A holds x, n, y in
    // columns 0 to 2, with n unmatched, A's column 2 gets B's column 1 as its counterpart and A's
    // column 1 goes to cellsOnlyInA_.
    for (const auto& entry : alignSequences(cellsB, cellsA, equalCells)) {
        const ComparedPosition positionA{entry.second.row, entry.second.column};
        if (entry.side == AlignSide::Both) {
            cellCounterparts_.insertOrAssign(positionA, {entry.first.row, entry.first.column});
            // Matched cells may still differ in some property, so the mask is computed for them
            // too. A mask already recorded for the position stays.
            if (!cellMasks_.contains(positionA)) cellMasks_.insertOrAssign(positionA, cellMask(entry.second.content, entry.first.content));
        } else if (entry.side == AlignSide::SecondOnly) {
            cellsOnlyInA_.insert(positionA);
        }
    }
}

// An individually recorded counterpart goes before the paired row. With row 5 of A paired to row 7
// of B at width 3, (5, 2) gives (7, 2), while (5, 3) lies outside the width and gives none.
std::optional<ComparedPosition> DocumentComparator::counterpartOf(ComparedPosition inA) const
{
    if (const ComparedPosition* counterpart = cellCounterparts_.find(inA)) return *counterpart;
    const PairedRow* paired = pairedRows_.find(inA.row);
    if (!paired || inA.column < 0 || inA.column >= paired->width) return std::nullopt;
    return ComparedPosition{paired->rowB, inA.column};
}

// Does not store what it computes, so asking about a paired row leaves cellMasks_ unchanged.
std::optional<uint64_t> DocumentComparator::maskOf(ComparedPosition inA)
{
    if (const uint64_t* mask = cellMasks_.find(inA)) {
        // The search ends at kNoMask: falling through to the paired row would bring back a mask
        // that a merged area took away.
        if (*mask == kNoMask) return std::nullopt;
        return *mask;
    }
    if (!pairedRows_.contains(inA.row)) return std::nullopt;
    const std::optional<ComparedPosition> inB = counterpartOf(inA);
    if (!inB) return std::nullopt;
    return cellMask(inA, *inB);
}

void DocumentComparator::markRowsOnlyInA(RowBand band)
{
    // The counter is wider than the band's rows, so a bottom of INT32_MAX cannot overflow it. A
    // band whose bottom lies above its top marks nothing.
    for (int64_t row = band.top; row <= band.bottom; ++row)
        for (const CellItem& cell : cellsOfRow(a_, static_cast<int32_t>(row))) cellsOnlyInA_.insert({cell.row, cell.column});
}

// Matches the body in two steps: first the sequence of named areas and the stretches between them,
// then the rows within each matched pair. Rows are therefore never matched across two sections
// that were not paired.
void DocumentComparator::compareStructures()
{
    std::vector<ComparisonItem> inB;
    std::vector<ComparisonItem> inA;
    if (!buildStructureSequence(*b_, inB) || !buildStructureSequence(*a_, inA)) {
        // Overlapping named row areas: the body is compared row by row.
        compareRowBands(bodyBand(*b_, namedRowAreasB_), bodyBand(*a_, namedRowAreasA_));
        return;
    }
    // An area item carries one name and yields that area's rows; any other item is the stretch
    // between the two names it carries.
    auto bandOf = [](ITabraDocument& document, const ComparisonItem& item) -> RowBand {
        if (!item.isArea) return bandBetweenNamedAreas(document, item.firstName, item.secondName);
        const core::Rect rect = namedAreaRect(document, item.firstName);
        return {rect.top, rect.bottom};
    };
    // B is again the first sequence. A section only in A has its cells marked without any row
    // matching, and one only in B is passed over.
    for (const auto& entry : alignSequences(inB, inA, equalComparisonItems)) {
        if (entry.side == AlignSide::Both)
            compareRowBands(bandOf(*b_, entry.first), bandOf(*a_, entry.second));
        else if (entry.side == AlignSide::SecondOnly)
            markRowsOnlyInA(bandOf(*a_, entry.second));
    }
}

// Gives every position of a merged area the result of its top left cell, so that the area reports
// one change as a whole.
void DocumentComparator::spreadOverMergedAreas()
{
    MergeList merges;
    a_->getMergedRectangles(merges);
    for (const MergeEntry& merge : merges) {
        const core::Rect& rect = merge.rect;
        // An edge of -1 gives no corner cell to read from, so such an entry is left out.
        if (rect.top == -1 || rect.left == -1) continue;
        const ComparedPosition corner{rect.top, rect.left};
        // Read before the loops, whose first step overwrites the corner itself. For an area from
        // (2, 1) to (3, 2) whose corner has mask 0x10, all four positions end with 0x10.
        const std::optional<uint64_t> mask = maskOf(corner);
        const bool hasMask = mask.has_value();
        const uint64_t value = mask.value_or(0);
        const bool onlyInA = cellsOnlyInA_.contains(corner);
        for (int64_t row = rect.top; row <= rect.bottom; ++row) {
            for (int64_t column = rect.left; column <= rect.right; ++column) {
                const ComparedPosition p{static_cast<int32_t>(row), static_cast<int32_t>(column)};
                // A corner without a mask must be written as kNoMask and not as 0, which would
                // mean equal. Leaving the entry out would let a covered cell answer with its
                // paired row's mask.
                cellMasks_.insertOrAssign(p, hasMask ? value : kNoMask);
                // Membership is set both ways: a covered cell marked as A's own loses the mark
                // when the corner does not have it.
                if (onlyInA)
                    cellsOnlyInA_.insert(p);
                else
                    cellsOnlyInA_.erase(p);
            }
        }
    }
}

// Looks both cells up in their documents; a position without a cell is handed on as null.
uint64_t DocumentComparator::cellMask(ComparedPosition inA, ComparedPosition inB)
{
    FormatPairView cellA;
    FormatPairView cellB;
    return cellMask(a_->findCell(inA.row, inA.column, cellA) ? cellA.first() : nullptr,
                    b_->findCell(inB.row, inB.column, cellB) ? cellB.first() : nullptr);
}

uint64_t DocumentComparator::cellMask(const ContentRecord* inA, const ContentRecord* inB)
{
    // A position without a cell compares as the empty cell a lookup would add there.
    const ContentRecord empty;
    const ContentRecord& contentA = inA ? *inA : empty;
    const ContentRecord& contentB = inB ? *inB : empty;
    // Content and format differences share one 64-bit mask, so 0 means that neither comparison
    // found any.
    return compareCellContents(*context_, contentA, contentB, kPropertyMask) | formatMask(contentA.getFormatIndex(), contentB.getFormatIndex());
}

// The order of the arguments matters: each index is looked up in its own document, so (3, 8) and
// (8, 3) are different pairs.
uint64_t DocumentComparator::formatMask(uint64_t inA, uint64_t inB)
{
    // Most cells share a few formats: each pair is compared once.
    const bool keyed = inA <= INT32_MAX && inB <= INT32_MAX;
    const ComparedPosition key{static_cast<int32_t>(inA), static_cast<int32_t>(inB)};
    if (keyed)
        if (const uint64_t* known = formatPairMasks_.find(key)) return *known;
    const uint64_t mask = compareFormats(*context_, *a_->getFormat(inA), *b_->getFormat(inB), kPropertyMask);
    if (keyed) formatPairMasks_.insertOrAssign(key, mask);
    return mask;
}

// The order of the tests decides: a mask of 0 answers Equal first, and the mark as A's own goes
// before Different. A cell holding kNoMask is either A's own or NotCovered.
uint32_t DocumentComparator::cellChange(const ComparedPosition* position)
{
    if (!position) return static_cast<uint32_t>(CellChange::NotCovered);
    const std::optional<uint64_t> mask = maskOf(*position);
    if (mask && *mask == 0) return static_cast<uint32_t>(CellChange::Equal);
    if (cellsOnlyInA_.contains(*position)) return static_cast<uint32_t>(CellChange::OnlyInCompared);
    if (mask) return static_cast<uint32_t>(CellChange::Different);
    return static_cast<uint32_t>(CellChange::NotCovered);
}

// Answers 0 both for equal cells and for cells without a counterpart; cellChange tells the two
// apart.
uint64_t DocumentComparator::cellChangeMask(const ComparedPosition* position)
{
    if (!ready_ || !position) return 0;
    const uint64_t* known = cellMasks_.find(*position);
    // A recorded kNoMask is not an answer here: the cell is compared with its own counterpart, if
    // it has one.
    if (known && *known != kNoMask) return *known;
    const std::optional<ComparedPosition> counterpart = counterpartOf(*position);
    if (!counterpart) return 0;
    const uint64_t mask = cellMask(*position, *counterpart);
    // A paired row's mask is found again when asked; a cell that had none keeps the one found.
    if (known || !pairedRows_.contains(position->row)) cellMasks_.insertOrAssign(*position, mask);
    return mask;
}

// The row is translated to its counterpart in B, but the column number is used unchanged in both
// documents.
uint64_t DocumentComparator::columnFormatChangeMask(int32_t row, int32_t column)
{
    if (!ready_) return 0;
    const ComparedPosition key{row, column};
    if (const uint64_t* cached = columnFormatMasks_.find(key)) return *cached;
    // A row without a counterpart has nothing to be compared with.
    const int32_t* counterpart = rowCounterparts_.find(row);
    if (!counterpart) return 0;
    CellFormat inA;
    CellFormat inB;
    a_->getColumnFormatOfRow(row, column, inA);
    b_->getColumnFormatOfRow(*counterpart, column, inB);
    // kPropertyMask leaves the width out, so its bit is added for columns.
    const uint64_t mask = compareFormats(*context_, inA, inB, kPropertyMask | propertyBit(kPropWidth));
    columnFormatMasks_.insertOrAssign(key, mask);
    return mask;
}

// Works as columnFormatChangeMask does, for a whole row. The 0 for a row without a counterpart is
// not stored, so a later compare that matches the row is not hidden by it.
uint64_t DocumentComparator::rowFormatChangeMask(int32_t row)
{
    if (!ready_) return 0;
    if (const uint64_t* cached = rowFormatMasks_.find(row)) return *cached;
    const int32_t* counterpart = rowCounterparts_.find(row);
    if (!counterpart) return 0;
    CellFormat inA;
    CellFormat inB;
    a_->getRowFormat(row, inA);
    b_->getRowFormat(*counterpart, inB);
    // Height is outside kPropertyMask as well and counts only here.
    const uint64_t mask = compareFormats(*context_, inA, inB, kPropertyMask | propertyBit(kPropHeight));
    rowFormatMasks_.insertOrAssign(row, mask);
    return mask;
}

// Computed afresh at each call, with neither width nor height taken into account.
uint64_t DocumentComparator::defaultFormatChangeMask()
{
    if (!ready_) return 0;
    CellFormat inA;
    CellFormat inB;
    a_->getDefaultFormat(inA);
    b_->getDefaultFormat(inB);
    return compareFormats(*context_, inA, inB, kPropertyMask);
}

uint64_t DocumentComparator::documentPropertyChanges()
{
    if (!ready_) return 0;
    // The reference goes first here, unlike in compareFormats and compareDrawings, which take A
    // first.
    return compareDocumentSettings(*b_, *a_);
}

// Drawings are paired by id alone, independently of the row matching, so this works without
// compare having run.
uint64_t DocumentComparator::drawingChangeMask(int32_t drawingId)
{
    if (!ready_) return 0;
    if (const uint64_t* cached = drawingMasks_.find(drawingId)) return *cached;
    DrawingItem* inA = a_->findDrawingById(static_cast<uint32_t>(drawingId));
    DrawingItem* inB = b_->findDrawingById(static_cast<uint32_t>(drawingId));
    // A drawing missing from either document also answers 0, and that answer is not stored.
    if (!inA || !inB) return 0;
    const uint64_t mask = compareDrawings(*context_, *inA, *inB);
    drawingMasks_.insertOrAssign(drawingId, mask);
    return mask;
}

bool DocumentComparator::translateArea(const AreaRef& area, AreaRef& result)
{
    if (!ready_) return false;
    if (area.kind() == AreaKind::Table) {
        result.setOwner(ownerOf(b_->getDefaultColumnSet()));
        return true;
    }
    if (area.kind() == AreaKind::Columns) {
        result = AreaRef::makeColumns(area.left(), area.right(), ownerOf(b_->getDefaultColumnSet()));
        return false;
    }
    if (area.kind() != AreaKind::Rows && area.kind() != AreaKind::Rectangle) return false;
    // An area may be given with its rows reversed; the search below needs them in order.
    const int32_t top = std::min(area.top(), area.bottom());
    const int32_t bottom = std::max(area.top(), area.bottom());
    // Starting values that any counterpart within B's used rows replaces. If none is found, lowest
    // stays above highest, which is how the test after the search recognises an empty result.
    int32_t lowest = b_->getUsedRowCount();
    int32_t highest = -1;
    auto take = [&](int32_t counterpart) {
        lowest = std::min(lowest, counterpart);
        highest = std::max(highest, counterpart);
    };
    // The rows of the area, or the matched rows when there are fewer of those.
    if (static_cast<uint64_t>(int64_t(bottom) - top) < rowCounterparts_.size()) {
        for (int64_t row = top; row <= bottom; ++row)
            if (const int32_t* found = rowCounterparts_.find(static_cast<int32_t>(row))) take(*found);
    } else {
        rowCounterparts_.forEach([&](int32_t row, int32_t counterpart) {
            if (row >= top && row <= bottom) take(counterpart);
        });
    }
    if (lowest > highest) return false;
    // The result spans from the lowest to the highest counterpart: if rows 4 and 6 of A match rows
    // 9 and 7 of B, it is 7 to 9, with row 8 included even if unmatched. A rectangle keeps its
    // columns.
    const AreaOwner owner = ownerOf(b_->getColumnSetOfRow(lowest));
    if (area.kind() == AreaKind::Rows)
        result = AreaRef(lowest, highest, owner);
    else
        result = AreaRef::makeRect(lowest, area.left(), highest, area.right(), owner);
    return true;
}

// Writes one line for each cell record of A, by ascending row: row, column and change in decimal,
// then the mask in hexadecimal, separated by tabs.
void DocumentComparator::writeCellChanges(const LineSink& sink)
{
    if (!a_) return;
    const int32_t height = a_->getUsedRowCount();
    for (int32_t row = 0; row < height; ++row) {
        CellVector* cells = nullptr;
        if (!a_->getRowCells(row, cells)) continue;
        for (const CellRecord& cell : cells->records()) {
            const ComparedPosition p{row, cell.column};
            // The longest line has 52 characters: 11 for each signed number, 10 for the change, 16
            // for the mask, three tabs and the line end.
            char line[96];
            const int length = std::snprintf(line, sizeof line, "%" PRId32 "\t%" PRId32 "\t%" PRIu32 "\t%" PRIx64 "\n", row,
                                             cell.column, cellChange(&p), cellChangeMask(&p));
            // The view points into the local buffer, so a sink that keeps the text has to copy it.
            sink(std::string_view(line, static_cast<size_t>(length)));
        }
    }
}

}  // namespace tabra
