#include "export/html/css/CellStyleRegistry.h"

#include <algorithm>

#include "core/String.h"

namespace tabra::html {

namespace {

// The prefix "tr." of a table-layout cell rule and the row class's first characters are left out
// of the rule key.
constexpr size_t kPrefixKeyStart = 3;

int32_t positionRuleKind(int32_t row, int32_t column) noexcept
{
    if (column != kRowItself) return kCellStyle;
    return row == kRowItself ? kSheetDefaultStyle : kRowStyle;
}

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

bool lessNumberedName(const HtmlStyleClass& a, const HtmlStyleClass& b) noexcept
{
    if (a.kind != b.kind) return a.kind < b.kind;
    return core::compare(a.name, b.name) < 0;
}

const HtmlStyleEntry& CellStyleRegistry::findOrAddCellStyle(const HtmlCellStyle& style, int32_t column, int32_t row)
{
    auto found = cellStyles_.find(style);
    if (found == cellStyles_.end())
        found = cellStyles_.insert({style, {positionClassName(row, column), positionRuleKind(row, column)}}).first;
    if (found->styleClass.kind == kSheetDefaultStyle) return *found;
    cellClassByPosition_[positionKey(row, column)] = &found->styleClass;
    return *found;
}

const HtmlStyleEntry& CellStyleRegistry::findOrAddCommentStyle(const HtmlCellStyle& style, const void* comment)
{
    auto found = cellStyles_.find(style);
    if (found == cellStyles_.end()) {
        found = cellStyles_.insert({style, {core::string_printf("CMNT%d", commentStyleCounter_), kCommentStyle}}).first;
        ++commentStyleCounter_;
    }
    commentClassByObject_[comment] = found->styleClass;
    return *found;
}

const HtmlStyleClass* CellStyleRegistry::classAt(int32_t row, int32_t column) const
{
    auto found = cellClassByPosition_.find(positionKey(row, column));
    return found == cellClassByPosition_.end() ? nullptr : found->second;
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
    std::stable_sort(out.begin(), out.end(),
                     [](const HtmlStyleEntry* a, const HtmlStyleEntry* b) { return lessByStyleName(*a, *b); });
    return out;
}

void CellStyleRegistry::buildNameIndex()
{
    // Anew for each write: a width dropped on the last write's page comes back with its rule.
    for (const HtmlStyleEntry& entry : cellStyles_) cellStylesByName_.insert_or_assign(entry.styleClass, entry.style);
}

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
