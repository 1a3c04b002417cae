/*
 * Keeps embedded tables under numbers that start at 1, with 0 as the answer for not found, and
 * finds unused names for them. The naming methods work on a set of taken names, which can be
 * gathered from the placed tables first.
 */
#include "model/table/EmbeddedTables.h"

namespace tabra {

namespace {

bool sameObject(IUnknown* a, IUnknown* b)
{
    // Two nulls do not match, so a null content never finds a table that has none.
    if (!a || !b) return false;
    // COM promises one IUnknown pointer per object, while pointers to its other interfaces may
    // differ; hence both sides are queried before comparing.
    return core::query<IUnknown>(a).get() == core::query<IUnknown>(b).get();
}

}  // namespace

uint64_t EmbeddedTables::append(core::ComPtr<EmbeddedTable> table)
{
    tables_.push_back(std::move(table));
    return tables_.size();
}

core::ComPtr<EmbeddedTable> EmbeddedTables::at(uint64_t number) const
{
    if (number == 0 || number > tables_.size()) return nullptr;
    return tables_[number - 1];
}

uint64_t EmbeddedTables::findByAreaName(std::u16string_view areaName) const
{
    for (size_t i = 0; i < tables_.size(); ++i)
        if (tables_[i] && tables_[i]->getAreaName() == areaName) return i + 1;
    return 0;
}

core::ComPtr<EmbeddedTable> EmbeddedTables::findByContent(IUnknown* content) const
{
    for (const core::ComPtr<EmbeddedTable>& table : tables_) {
        const auto identity = core::query<IEmbeddedTableIdentity>(table);
        if (identity && sameObject(identity->getContent().get(), content)) return table;
    }
    return nullptr;
}

EmbeddedTables::NameSet EmbeddedTables::namesOfOtherPlacedTables(const EmbeddedTable& table, const IsPlaced& isPlaced) const
{
    NameSet names;
    for (const core::ComPtr<EmbeddedTable>& other : tables_)
        if (other && other.get() != &table && isPlaced(*other)) names.insert(other->getName());
    return names;
}

std::u16string EmbeddedTables::firstFreeNumberedName(std::u16string_view base, const NameSet& taken)
{
    // At most taken.size() candidates are taken, so the walk ends.
    for (uint64_t k = 1;; ++k) {
        // Numbering fills gaps: with "Table1" and "Table3" taken, the base "Table" gives "Table2".
        std::u16string candidate = std::u16string(base) + core::string_ito(static_cast<int64_t>(k));
        if (!taken.contains(candidate)) return candidate;
    }
}

std::u16string EmbeddedTables::uniqueNameOf(std::u16string_view name, const NameSet& taken)
{
    if (!taken.contains(name)) return std::u16string(name);
    // Trailing digits are cut and counting restarts at 1: a taken "Chart12" becomes "Chart1" if
    // that is free, not "Chart13". A name of digits alone leaves an empty base and yields a bare
    // number.
    size_t end = name.size();
    while (end > 0 && core::is_digit(name[end - 1])) --end;
    return firstFreeNumberedName(name.substr(0, end), taken);
}

}  // namespace tabra
