#pragma once
// Following a style and its parents: each style of the chain is entered once, so that a chain
// that comes back to a style already applied, or one longer than any real file has, ends there.
#include <cstddef>
#include <string_view>
#include <vector>

#include "import/ods/styles/StyleRecords.h"
#include "import/ods/styles/StyleTables.h"

namespace tabra::ods {

// The styles one application may enter, those of maps included.
inline constexpr size_t kMaxAppliedStyles = 256;

class VisitedStyles {
public:
    void clear() noexcept { entries_.clear(); }
    // False when the entry was entered before or kMaxAppliedStyles are entered already.
    bool enter(const OdsStyleRecord* entry);

private:
    std::vector<const OdsStyleRecord*> entries_;
};

// Calls apply for the style of the name and then for each parent, until a name finds nothing
// or a style was entered before. A name that finds a data style is the wrong-format error.
// Answers whether the named style was there.
template <class Apply>
bool forEachInParentChain(const OdsStyleTables& tables, std::u16string_view name, VisitedStyles& visited, Apply apply)
{
    const OdsStyleRecord* style = tables.findStyle(name);
    const bool found = style != nullptr;
    while (style && visited.enter(style)) {
        apply(*style);
        style = style->parentStyleName.empty() ? nullptr : tables.findStyle(style->parentStyleName);
    }
    return found;
}

}  // namespace tabra::ods
