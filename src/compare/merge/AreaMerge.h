#pragma once
// Merged and named areas carried into the result after its rows are written: taken from the
// versions and relocated through the merge's row, column and cell maps. The third version's
// merged areas, named column areas and named rectangles are taken; the second version adds its
// named rectangles where the third neither made nor removed one of that name.
#include <optional>
#include <vector>

#include "compare/items/DocumentItems.h"
#include "compare/merge/MergeContext.h"

namespace tabra {

void mergeMergedAreas(MergeContext& context);
void addNamedColumnAreas(MergeContext& context);
// The named rectangles added, at their places in the result.
std::vector<NamedAreaRecord> addThirdVersionRectangles(MergeContext& context);
void addSecondVersionRectangles(MergeContext& context, const std::vector<NamedAreaRecord>& fromThird);
// Named row areas of all three inputs that the result lacks, with the third version's rows.
void restoreNamedRowAreas(MergeContext& context);

// The smallest result rectangle holding every landed place of the rectangle (left, top, right,
// bottom; -1 for an open side); none when no place landed.
std::optional<core::Rect> relocateRows(MergeContext& context, Version version, const core::Rect& rect);
std::optional<core::Rect> relocateColumns(MergeContext& context, Version version, const core::Rect& rect);
std::optional<core::Rect> relocateCells(MergeContext& context, Version version, const core::Rect& rect);

}  // namespace tabra
