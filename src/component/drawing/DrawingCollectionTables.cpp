#include "component/drawing/DrawingCollectionTables.h"

#include "component/drawing/SpreadsheetDocumentDrawingCollection.h"
#include "component/enums/EnumerationIds.h"
#include "core/CollectionTerms.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

using C = SpreadsheetDocumentDrawingCollection;

constexpr bool kResult = true;
constexpr bool kNoResult = false;
// The row flag of the changing methods.
constexpr bool kRefusedOnClient = true;
constexpr bool kAllowedOnClient = false;

core::TypeDomainPattern any() { return {}; }
core::TypeDomainPattern typed(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

const MethodDescriptor kMethods[] = {
    {0, core::kCollectTermAdd, &C::add, kResult, typed(kSpreadsheetDocumentDrawingType.typeId), kRefusedOnClient, 1},
    {1, core::kCollectTermRemove, &C::remove, kNoResult, any(), kRefusedOnClient, 1},
    {2, core::kCollectTermClear, &C::clear, kNoResult, any(), kRefusedOnClient, 0},
    {3, core::kCollectTermCount, &C::countMethod, kResult, typed(core::kNumberTypeId), kAllowedOnClient, 0},
    {4, core::kCollectTermIndexOf, &C::indexOf, kResult, typed(core::kNumberTypeId), kAllowedOnClient, 1},
    {5, core::kCollectTermGet, &C::get, kResult, typed(kSpreadsheetDocumentDrawingType.typeId), kAllowedOnClient, 1},
};

}  // namespace

TypeTables drawingCollectionTables() { return {{}, kMethods}; }

}  // namespace tabra
