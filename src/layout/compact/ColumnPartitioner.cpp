/*
 * Measures how narrow the column groups of a band can get, in two stages. computeMinWidths walks a
 * group tree over the band's rows and fills absent widths from the cell texts, each measured by
 * its longest word and limited by the cap; it needs init to have run. recomputeSplitWidths works
 * from the own widths alone: it copies the tree with marked groups moved back, nests the copies
 * anew and takes over the two widths of the new root.
 */
#include "layout/compact/ColumnPartitioner.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/Environment.h"
#include "core/Narrow.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Texts are measured at screen resolution.
constexpr DeviceResolution kMeasureResolution{96, 96};
// The cap: at most this many average characters, and at most this part of the target width.
constexpr int32_t kCapCharacters = 13;
constexpr int32_t kCapWidthDivisor = 4;
// The characters between which a text may break.
constexpr std::u16string_view kBreakCharacters = u" \n\t-.,_";

// The longest word of the text between break characters (the first of equally long ones).
std::u16string_view longestWord(std::u16string_view text) noexcept
{
    std::u16string_view longest;
    size_t start = 0;
    // The bound includes text.size(), so a text ending in a break character finishes with an empty
    // last word. The text "net-total 2024" gives words of 3, 5 and 4 characters, and "total" wins.
    while (start <= text.size()) {
        size_t end = text.find_first_of(kBreakCharacters, start);
        if (end == std::u16string_view::npos) end = text.size();
        if (end - start > longest.size()) longest = text.substr(start, end - start);
        start = end + 1;
    }
    return longest;
}

// The group's subtree copied depth first with the running shift; copies keep only their own width.
void collectShifted(const ColumnsTreeItem& node, int32_t& shift, std::vector<ColumnsTreeItem::Ptr>& out)
{
    auto copy = std::make_shared<ColumnsTreeItem>();
    copy->first = node.first - shift;
    copy->last = node.last - shift;
    copy->ownWidth = node.ownWidth;
    out.push_back(std::move(copy));
    for (const ColumnsTreeItem::Ptr& child : node.children) {
        // The shift is shared by the whole walk, so it also moves the groups that follow. In a
        // group 0..5 whose second child 3..5 is marked, it grows by 3 and that child is copied as
        // 0..2.
        if (child->newLine) shift += child->first - node.first;
        collectShifted(*child, shift, out);
    }
}

// The children's widths wherever they are absent, from the own widths alone.
void completeChildrenWidths(ColumnsTreeItem& group)
{
    if (group.childrenWidth) return;
    int32_t sum = 0;
    for (const ColumnsTreeItem::Ptr& child : group.children) {
        completeChildrenWidths(*child);
        sum = saturatedWidthSum(sum, child->width());
    }
    group.childrenWidth = sum;
}

}  // namespace

void ColumnPartitioner::init(ITabraDocument* document, int32_t width)
{
    if (!document) throw core::IllegalArgumentException(u"document", u"tabra", u"ColumnPartitioner::init", u"no document");
    measureContext_ = createInitializedMeasureContext(document->getStyleDesign().get(), kMeasureResolution);
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        if (isOneOf8_16_32(static_cast<uint32_t>(environment->getInterfaceVariant())))
            measureContext_->setEnlargedScale(true);
    // With 7 units per character, a width of 400 gives min(100, 91) = 91 and one of 300 gives 75;
    // a negative width gives 0.
    cap_ = std::max(0, std::min(width / kCapWidthDivisor, kCapCharacters * measureContext_->getZoomScale().charWidth));
    // Set last, so that a throw above leaves a new partitioner uninitialized. The pointer is not
    // owned: the document has to outlive its use here.
    document_ = document;
}

int32_t ColumnPartitioner::minimalTextWidth(int32_t row, int32_t column)
{
    FormatPairView cell;
    if (!document_->findCell(row, column, cell)) return 0;
    const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(static_cast<IUnknown*>(document_));
    if (!texts) return 0;
    std::u16string text;
    texts->getText(text, *cell.first());
    const std::u16string_view word = longestWord(text);
    if (word.empty()) return 0;

    core::Font font;
    document_->getEffectiveCellFont(row, column, font);
    CellFormat format;
    document_->getEffectiveCellFormat(row, column, format, false, false);
    uint32_t angle = 0;
    format.getProperty(kPropTextOrientation, angle);
    const int32_t indent = core::narrow<int32_t>(document_->getEffectiveIndent(format, row));
    const core::Rect laid = measureContext_->layoutText(word, core::Rect{0, 0, 0, 0}, font, kAlignLeft,
                                                        static_cast<int32_t>(angle), true, indent);
    return std::clamp(laid.right - laid.left, 0, cap_);
}

int32_t ColumnPartitioner::widthWhenSpanning(int32_t row, int32_t column, int32_t first, int32_t last)
{
    core::Rect area;
    document_->getCellArea(area, row, column);
    // The -1 sets a cell of another extent apart from one without text, which gives 0. Callers
    // drop both, as they add positive widths alone or take a maximum that starts at 0 or 1.
    if (area.left != first || area.right != last) return -1;
    return minimalTextWidth(row, column);
}

void ColumnPartitioner::computeMinWidths(ColumnsTreeItem& group, int32_t firstRow, int32_t lastRow)
{
    if (!group.ownWidth) {
        if (group.columnCount() > 1 && group.isSubdividable()) {
            // A heading over exactly the group's columns sits in its first column.
            int32_t widest = 0;
            // The rows end early once the cap is reached, as no text counts for more.
            for (int32_t row = firstRow; row <= lastRow && widest < cap_; ++row)
                widest = std::max(widest, widthWhenSpanning(row, group.first, group.first, group.last));
            group.ownWidth = std::max(widest, 1);
        } else {
            computeLeafMinWidth(group, firstRow, lastRow);
        }
    }
    if (!group.childrenWidth) {
        for (const ColumnsTreeItem::Ptr& child : group.children) computeMinWidths(*child, firstRow, lastRow);
        completeChildrenWidths(group);
    }
}

void ColumnPartitioner::computeLeafMinWidth(ColumnsTreeItem& group, int32_t firstRow, int32_t lastRow)
{
    // A subdividable group arrives here with a single column, and a cell reaching beyond that
    // column is not counted. Other groups stay whole, so the texts of a row add up: rows of 30 +
    // 20 and 45 + 0 need 50.
    const bool singleColumnCellsOnly = group.isSubdividable();
    int32_t widestRow = 0;
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        int32_t sum = 0;
        for (int32_t column = group.first; column <= group.last; ++column) {
            const int32_t width = singleColumnCellsOnly ? widthWhenSpanning(row, column, column, column)
                                                        : minimalTextWidth(row, column);
            if (width > 0) sum = saturatedWidthSum(sum, width);
        }
        widestRow = std::max(widestRow, sum);
    }
    group.ownWidth = std::max(widestRow, 1);
    if (singleColumnCellsOnly) return;
    // Cells spanning several columns cannot be assigned to one of them; they report -1, which
    // leaves the starting 1 in place.
    std::vector<int32_t> widths(static_cast<size_t>(group.columnCount()), 1);
    for (int32_t column = group.first; column <= group.last; ++column)
        for (int32_t row = firstRow; row <= lastRow; ++row) {
            int32_t& widest = widths[static_cast<size_t>(column - group.first)];
            widest = std::max(widest, widthWhenSpanning(row, column, column, column));
        }
    group.columnWidths = std::move(widths);
}

ColumnsTreeItem::Ptr ColumnPartitioner::buildShiftedLayout(const ColumnsTreeItem& group)
{
    std::vector<ColumnsTreeItem::Ptr> copies;
    int32_t shift = 0;
    collectShifted(group, shift, copies);
    // Of ranges with the same start the wider comes first, ahead of those it covers; of equal
    // ranges the largest own width leads, so that unique below keeps that one.
    std::stable_sort(copies.begin(), copies.end(), [](const ColumnsTreeItem::Ptr& a, const ColumnsTreeItem::Ptr& b) {
        if (a->first != b->first) return a->first < b->first;
        if (a->last != b->last) return a->last > b->last;
        if (a->ownWidth.has_value() != b->ownWidth.has_value()) return a->ownWidth.has_value();
        return a->ownWidth.value_or(0) > b->ownWidth.value_or(0);
    });
    copies.erase(std::unique(copies.begin(), copies.end(),
                             [](const ColumnsTreeItem::Ptr& a, const ColumnsTreeItem::Ptr& b) {
                                 return a->first == b->first && a->last == b->last;
                             }),
                 copies.end());
    const ColumnsTreeItem::Ptr& root = copies.front();
    for (size_t i = 1; i < copies.size(); ++i) {
        ColumnsTreeItem* container = root.get();
        // Searching backwards finds the nearest earlier copy that covers this one; index 0 is left
        // out because the root is already the fallback.
        for (size_t j = i; j-- > 1;)
            if (copies[j]->first <= copies[i]->first && copies[i]->last <= copies[j]->last) {
                container = copies[j].get();
                break;
            }
        copies[i]->parent = container;
        container->children.push_back(copies[i]);
    }
    return root;
}

void ColumnPartitioner::recomputeSplitWidths(ColumnsTreeItem& group)
{
    const ColumnsTreeItem::Ptr layout = buildShiftedLayout(group);
    // The copies come without children's widths, so the sums are formed afresh. A group 0..5 with
    // children 0..2 of width 40 and 3..5 of width 55, the second marked, gets 55 instead of 95.
    completeChildrenWidths(*layout);
    group.ownWidth = layout->ownWidth;
    group.childrenWidth = layout->childrenWidth;
}

}  // namespace tabra
