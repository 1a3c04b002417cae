#pragma once
// The host's search of a document's named areas by the start of their names.
#include <string_view>
#include <vector>

#include "core/Com.h"

namespace tabra {

struct INamedAreaPrefixSearch : IUnknown {
    static constexpr GUID iid = core::guid("{A56E9549-2443-4001-BC7C-FF50806284C5}");

    // Appends, in name order, a new item of every named area whose name starts with the prefix
    // (without regard to case), as its format interface with one reference held by the vector:
    // a range's area format, a drawing's drawing format. Nothing without a document.
    virtual void findByPrefix(std::u16string_view prefix, std::vector<IUnknown*>& out) = 0;

protected:
    ~INamedAreaPrefixSearch() = default;
};

}  // namespace tabra
