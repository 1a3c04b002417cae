#pragma once
// The embedded tables of a document, in the order they were added: a table's number is its
// position from 1, and nothing is ever taken out, so numbers stay stable. Whether a table is
// placed (its named area exists) is the document's to answer; the names that placed tables take
// are compared without regard to case.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/String.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

class EmbeddedTables {
public:
    using IsPlaced = std::function<bool(EmbeddedTable&)>;

    EmbeddedTableList& list() noexcept { return tables_; }
    // Appends the table; its number.
    uint64_t append(core::ComPtr<EmbeddedTable> table);
    // Takes back the table appended last (an addition that could not be completed).
    void dropLast() noexcept { tables_.pop_back(); }
    // The table of the number; null for 0 and for a number past the end.
    core::ComPtr<EmbeddedTable> at(uint64_t number) const;
    // The number of the first table whose area name is the text exactly; 0 when none.
    uint64_t findByAreaName(std::u16string_view areaName) const;
    // The first table whose content is the object (compared by identity); null when none.
    core::ComPtr<EmbeddedTable> findByContent(IUnknown* content) const;

    // The names of the placed tables other than the table.
    using NameSet = std::set<std::u16string, core::NoCaseLess>;
    NameSet namesOfOtherPlacedTables(const EmbeddedTable& table, const IsPlaced& isPlaced) const;
    // base followed by 1, 2, 3 ... in decimal: the first that is not taken.
    static std::u16string firstFreeNumberedName(std::u16string_view base, const NameSet& taken);
    // The table's name when it is not taken; otherwise the first free name made of it without its
    // trailing digits followed by a number.
    static std::u16string uniqueNameOf(std::u16string_view name, const NameSet& taken);

private:
    EmbeddedTableList tables_;
};

}  // namespace tabra
