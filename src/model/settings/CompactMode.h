#pragma once
// What compact mode asks beyond the document: the level the compact presentation is built for,
// the compact copy the component environment builds, and the column formats that mark a
// document's cells as compact (automatic width, the width as the weight factor).
#include <cstdint>
#include <functional>
#include <map>

#include "core/Com.h"

namespace tabra {

class ColumnSet;
struct ITabraDocument;
struct ITabraLayouter;

// The component environment's level when it holds one; else the width of the first entry of the
// host's compact-width service (model/interface/ICompactWidthService.h) in width units of a
// layouter that createLayouter makes, -1 when that entry gives no width, 160 without the service
// or its entries. Converting the width without a layouter raises TabraException.
int32_t compactModeLevel(const std::function<core::ComPtr<ITabraLayouter>()>& createLayouter);

// The compact copy of the document the component environment builds (without one, "not
// implemented"; TabraException when it builds none), its cells marked compact; a negative level
// is defaultLevel's.
core::ComPtr<ITabraDocument> buildCompactDocument(ITabraDocument& document, int32_t level, uint32_t flags,
                                                  const std::function<int32_t()>& defaultLevel);

// Every column of the sets (the sets of the used rows, by identity) gets an automatic width with
// its width as the weight factor; more columns than an edit may change are refused first.
void markCompactColumns(ITabraDocument& document, const std::map<ColumnSet*, core::ComPtr<ColumnSet>>& sets);
// The whole table loses its horizontal stretch.
void unmarkCompactColumns(ITabraDocument& document);

}  // namespace tabra
