/*
 * Keeps one entry per distinct look and lets positions and comment boxes refer to it. A look is
 * searched by hash first; only a new one is named and inserted into the ordered set, whose nodes
 * the hash index and the row slots then point into. Entries are never erased, which keeps those
 * pointers valid. The name index is a separate set of copies: it has to be built before a look can
 * be found by class, and width changes touch only it.
 */
#include "export/html/css/CellStyleRegistry.h"

#include <algorithm>

#include "core/String.h"

namespace tabra::html {

namespace {

// The prefix "tr." of a table-layout cell rule and the row class's first characters are left out
// of the rule key.
constexpr size_t kPrefixKeyStart = 3;

// The default-cell column -2 counts as a cell, so R5DC gets a cell rule; only column -1 leads to
// the row or sheet kinds.
int32_t positionRuleKind(int32_t row, int32_t column) noexcept
{
    if (column != kRowItself) return kCellStyle;
    return row == kRowItself ? kSheetDefaultStyle : kRowStyle;
}

// A prefix "td.x" with class R5C3 gives "xR5C3", while "td." gives just "R5C3". The rule kind is
// not part of the key, so keys may tie.
std::u16string ruleKey(const HtmlStyleEntry& entry)
{
    const std::u16string& prefix = entry.style.selectorPrefix;
    std::u16string key = prefix.size() > kPrefixKeyStart ? prefix.substr(kPrefixKeyStart) : std::u16string();
    return key + entry.styleClass.name;
}

}  // namespace

std::u16string positionClassName(int32_t row, int32_t column)
{
    if (column == kRowItself && row == kRowItself) return {};
    if (column == kRowItself) return core::string_printf("R%d", row);
    if (column == kRowDefaultCell) return core::string_printf("R%dDC", row);
    return core::string_printf("R%dC%d", row, column);
}

bool lessByStyleName(const HtmlStyleEntry& a, const HtmlStyleEntry& b) noexcept
{
    return core::compare(ruleKey(a), ruleKey(b)) < 0;
}

// Grows the storage up to the position asked for, so row 5 makes six rows. A later call may move
// the vectors, so the slot is to be used at once and not kept.
const HtmlStyleClass** CellStyleRegistry::positionSlot(int32_t row, int32_t column)
{
    if (row < 0 || column < kRowDefaultCell) return nullptr;
    if (static_cast<size_t>(row) >= classesByRow_.size()) classesByRow_.resize(static_cast<size_t>(row) + 1);
    RowClasses& classes = classesByRow_[static_cast<size_t>(row)];
    if (column == kRowItself) return &classes.row;
    if (column == kRowDefaultCell) return &classes.defaultCell;
    if (static_cast<size_t>(column) >= classes.cells.size()) classes.cells.resize(static_cast<size_t>(column) + 1);
    return &classes.cells[static_cast<size_t>(column)];
}

const HtmlStyleEntry& CellStyleRegistry::findOrAddCellStyle(const HtmlCellStyle& style, int32_t column, int32_t row)
{
    const HtmlStyleEntry* entry = nullptr;
    // Only a new look takes its name from this position; a known one keeps the name of the
    // position it was first met at.
    if (auto found = cellStyleIndex_.find(style); found != cellStyleIndex_.end())
        entry = *found;
    else
        entry = &addEntry(style, {positionClassName(row, column), positionRuleKind(row, column)});
    placeCellStyle(*entry, column, row);
    return *entry;
}

void CellStyleRegistry::placeCellStyle(const HtmlStyleEntry& entry, int32_t column, int32_t row)
{
    // The sheet default has an empty class name, so its positions get no slot and are later
    // reported as having no class.
    if (entry.styleClass.kind == kSheetDefaultStyle) return;
    if (const HtmlStyleClass** slot = positionSlot(row, column)) *slot = &entry.styleClass;
}

const HtmlStyleEntry& CellStyleRegistry::findOrAddCommentStyle(const HtmlCellStyle& style, const void* comment)
{
    const HtmlStyleEntry* entry = nullptr;
    if (auto found = cellStyleIndex_.find(style); found != cellStyleIndex_.end()) {
        entry = *found;
    } else {
        entry = &addEntry(style, {core::string_printf("CMNT%d", commentStyleCounter_), kCommentStyle});
        // Advances for new looks only, so comment boxes that share a look use up one number.
        ++commentStyleCounter_;
    }
    commentClassByObject_[comment] = entry->styleClass;
    return *entry;
}

const HtmlStyleEntry& CellStyleRegistry::addEntry(const HtmlCellStyle& style, HtmlStyleClass styleClass)
{
    // The set compares looks alone: were an equal look already present, insert would return that
    // entry and the class passed in would be lost. Callers therefore search the hash index first.
    const HtmlStyleEntry& entry = *cellStyles_.insert({style, std::move(styleClass)}).first;
    cellStyleIndex_.insert(&entry);
    return entry;
}

const HtmlStyleClass* CellStyleRegistry::classAt(int32_t row, int32_t column) const
{
    // Reading never grows the storage; a position past the stored rows or columns simply has no
    // class.
    if (row < 0 || column < kRowDefaultCell || static_cast<size_t>(row) >= classesByRow_.size()) return nullptr;
    const RowClasses& classes = classesByRow_[static_cast<size_t>(row)];
    if (column == kRowItself) return classes.row;
    if (column == kRowDefaultCell) return classes.defaultCell;
    return static_cast<size_t>(column) < classes.cells.size() ? classes.cells[static_cast<size_t>(column)] : nullptr;
}

const HtmlStyleClass* CellStyleRegistry::commentClass(const void* comment) const
{
    auto found = commentClassByObject_.find(comment);
    return found == commentClassByObject_.end() ? nullptr : &found->second;
}

std::vector<const HtmlStyleEntry*> CellStyleRegistry::entries() const
{
    std::vector<const HtmlStyleEntry*> out;
    out.reserve(cellStyles_.size());
    for (const HtmlStyleEntry& entry : cellStyles_) out.push_back(&entry);
    return out;
}

std::vector<const HtmlStyleEntry*> CellStyleRegistry::entriesInRuleOrder() const
{
    std::vector<const HtmlStyleEntry*> out = entries();
    // A stable sort leaves entries with equal keys in record order, so the output does not vary
    // between runs over the same entries.
    std::stable_sort(out.begin(), out.end(),
                     [](const HtmlStyleEntry* a, const HtmlStyleEntry* b) { return lessByStyleName(*a, *b); });
    return out;
}

void CellStyleRegistry::buildNameIndex()
{
    // Anew for each write: a width dropped on the last write's page comes back with its rule.
    for (const HtmlStyleEntry& entry : cellStyles_) cellStylesByName_.insert_or_assign(entry.styleClass, entry.style);
}

// Finds nothing before buildNameIndex has run, nor a class added since its last run. The record
// returned is the index's copy, so it shows a dropped width.
const HtmlCellStyle* CellStyleRegistry::styleNamed(const HtmlStyleClass& styleClass) const
{
    auto found = cellStylesByName_.find(styleClass);
    return found == cellStylesByName_.end() ? nullptr : &found->second;
}

void CellStyleRegistry::dropWidth(const HtmlStyleClass& styleClass)
{
    // The name index holds copies: the style set keeps its order.
    auto found = cellStylesByName_.find(styleClass);
    if (found != cellStylesByName_.end()) found->second.clear(HtmlCellStyle::kWidth);
}

}  // namespace tabra::html
