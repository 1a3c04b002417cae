// The 45 method rows of SpreadsheetDocument: name, parameter count and defaults, result, and
// whether the method is refused on the client.
#include "component/document/DocumentMethodTerms.h"
#include "component/document/DocumentTables.h"
#include "component/document/TabraContext.h"
#include "core/AsyncCall.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

namespace m = document_methods;

using Row = MethodDescriptor;
using Default = DefaultArgument;

constexpr bool kResult = true;
constexpr bool kNoResult = false;
constexpr bool kRefusedOnClient = true;
constexpr bool kAllowedOnClient = false;

core::TypeDomainPattern any() { return {}; }
core::TypeDomainPattern typed(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

const Default kRequired = Default::none();
const Default kUndefined = Default::undefined();
const Default kTrue = Default::of(core::Value(true));
const Default kFalse = Default::of(core::Value(false));

const GUID kNumber = core::kNumberTypeId;
const GUID kRange = kSpreadsheetDocumentRangeType.typeId;
const GUID kDocument = kSpreadsheetDocumentType.typeId;

const Row kMethods[kDocumentMethodCount] = {
    {0, m::kRead, &TabraContext::read, kNoResult, any(), kRefusedOnClient, 3, kRequired, kUndefined, kUndefined},
    {1, m::kWrite, &TabraContext::write, kNoResult, any(), kAllowedOnClient, 3, kRequired, kUndefined, kUndefined},
    {2, m::kPrint, &TabraContext::printMethod, kNoResult, any(), kAllowedOnClient, 1, kTrue},
    {3, m::kClear, &TabraContext::clearMethod, kNoResult, any(), kRefusedOnClient, 0},
    {4, m::kShow, &TabraContext::showMethod, kNoResult, any(), kAllowedOnClient, 3, kUndefined, kUndefined, kTrue},
    {5, m::kHide, &TabraContext::hideMethod, kNoResult, any(), kAllowedOnClient, 0},
    {6, m::kPut, &TabraContext::putTemplate, kResult, any(), kRefusedOnClient, 4, kRequired, kUndefined, kUndefined, kTrue},
    {7, m::kJoin, &TabraContext::putTemplate, kResult, any(), kRefusedOnClient, 4, kRequired, kUndefined, kUndefined, kTrue},
    {8, m::kPutVerticalPageBreak, &TabraContext::putPageBreak, kNoResult, any(), kRefusedOnClient, 0},
    {9, m::kPutHorizontalPageBreak, &TabraContext::putPageBreak, kNoResult, any(), kRefusedOnClient, 0},
    {10, m::kCheckPut, &TabraContext::checkFit, kResult, typed(core::kBooleanTypeId), kRefusedOnClient, 1, kRequired},
    {11, m::kCheckAttachment, &TabraContext::checkFit, kResult, typed(core::kBooleanTypeId), kRefusedOnClient, 1, kRequired},
    {12, m::kArea, &TabraContext::area, kResult, typed(kRange), kAllowedOnClient, 4, kUndefined, kUndefined, kUndefined, kUndefined},
    {13, m::kStartRowGroup, &TabraContext::startGroup, kNoResult, any(), kRefusedOnClient, 2, kUndefined, kTrue},
    {14, m::kEndRowGroup, &TabraContext::endGroup, kNoResult, any(), kRefusedOnClient, 0},
    {15, m::kStartColumnGroup, &TabraContext::startGroup, kNoResult, any(), kRefusedOnClient, 2, kUndefined, kTrue},
    {16, m::kEndColumnGroup, &TabraContext::endGroup, kNoResult, any(), kRefusedOnClient, 0},
    {17, m::kFindText, &TabraContext::searchMethod, kResult, typed(kRange), kAllowedOnClient, 7, kRequired, kUndefined, kUndefined, kTrue, kFalse,
     kTrue, kFalse},
    {18, m::kFindValue, &TabraContext::searchMethod, kResult, typed(kRange), kAllowedOnClient, 5, kRequired, kUndefined, kUndefined, kTrue, kTrue},
    {19, m::kInsertArea, &TabraContext::insertAreaMethod, kNoResult, any(), kRefusedOnClient, 4, kRequired, kUndefined, kUndefined, kUndefined},
    {20, m::kDeleteArea, &TabraContext::deleteAreaMethod, kNoResult, any(), kRefusedOnClient, 2, kRequired, kUndefined},
    {21, m::kGetArea, &TabraContext::getArea, kResult, typed(kDocument), kRefusedOnClient, 4, kUndefined, kUndefined, kUndefined, kUndefined},
    {22, m::kStartRowAutoGrouping, &TabraContext::startAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {23, m::kEndRowAutoGrouping, &TabraContext::endAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {24, m::kStartColumnAutoGrouping, &TabraContext::startAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {25, m::kEndColumnAutoGrouping, &TabraContext::endAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {26, m::kRowGroupLevelCount, &TabraContext::groupLevelCount, kResult, typed(kNumber), kAllowedOnClient, 0},
    {27, m::kColumnGroupLevelCount, &TabraContext::groupLevelCount, kResult, typed(kNumber), kAllowedOnClient, 0},
    {28, m::kShowRowGroupLevel, &TabraContext::showGroupLevelMethod, kNoResult, any(), kAllowedOnClient, 1, kRequired},
    {29, m::kShowColumnGroupLevel, &TabraContext::showGroupLevelMethod, kNoResult, any(), kAllowedOnClient, 1, kRequired},
    {30, m::kPageCount, &TabraContext::pageCount, kResult, typed(kNumber), kRefusedOnClient, 0},
    {31, m::kBeginWriting, &TabraContext::beginWriting, kNoResult, any(), kAllowedOnClient, 4, kUndefined, kRequired, kUndefined, kUndefined},
    {32, m::kWriteAsync, &TabraContext::writeAsync, kResult, typed(core::kAsyncResultTypeId), kAllowedOnClient, 3, kRequired, kUndefined, kUndefined},
    {33, m::kGetDataAreaHorizontalSize, &TabraContext::dataAreaSize, kResult, typed(kNumber), kRefusedOnClient, 0},
    {34, m::kGetDataAreaVerticalSize, &TabraContext::dataAreaSize, kResult, typed(kNumber), kRefusedOnClient, 0},
    {35, m::kGetCompactDocument, &TabraContext::getCompactDocument, kResult, typed(kDocument), kRefusedOnClient, 2, kUndefined, kUndefined},
    {36, m::kSetHorizontalStretch, &TabraContext::setHorizontalStretch, kNoResult, any(), kRefusedOnClient, 1, kRequired},
    {37, m::kConvertToCompactDocument, &TabraContext::convertToCompactDocument, kNoResult, any(), kRefusedOnClient, 2, kUndefined, kUndefined},
    {38, m::kRevertToDefaultDocument, &TabraContext::revertToDefaultDocument, kNoResult, any(), kRefusedOnClient, 0},
    {39, m::kCalculateHeaderSize, &TabraContext::headerFooterSize, kResult, typed(kNumber), kAllowedOnClient, 0},
    {40, m::kCalculateFooterSize, &TabraContext::headerFooterSize, kResult, typed(kNumber), kAllowedOnClient, 0},
    {41, m::kGetPrinterTopMarginSize, &TabraContext::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
    {42, m::kGetPrinterRightMarginSize, &TabraContext::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
    {43, m::kGetPrinterBottomMarginSize, &TabraContext::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
    {44, m::kGetPrinterLeftMarginSize, &TabraContext::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
};

}  // namespace

std::span<const MethodDescriptor, kDocumentMethodCount> documentMethods() noexcept { return kMethods; }

}  // namespace tabra
