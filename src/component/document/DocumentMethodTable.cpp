// The 45 method rows of SpreadsheetDocument: name, parameter count and defaults, result, and
// whether the method is refused on the client.
#include "component/document/DocumentMethodTerms.h"
#include "component/document/DocumentTables.h"
#include "component/document/DocumentScriptObject.h"
#include "core/AsyncCall.h"
#include "core/TypeIds.h"

namespace tabra {

namespace {

namespace m = document_methods;

using Row = MethodDescriptor;
using Default = DefaultArgument;

// These names stand in for bare booleans in the rows. The result flag comes before the result type
// and the client flag after it; since both are plain bool, a constant put in the wrong column
// would still compile.
constexpr bool kResult = true;
constexpr bool kNoResult = false;
// Refusal does not follow from having a result: PageCount returns a number and is refused, while
// Write returns nothing and is allowed.
constexpr bool kRefusedOnClient = true;
constexpr bool kAllowedOnClient = false;

// A pattern that names no type. Rows without a result use it as a filler, but Put and Join do have
// a result and use it too, so for them the table fixes no result type.
core::TypeDomainPattern any() { return {}; }
// A pattern built from a single type id, for results whose type is known, such as the range that
// Area returns.
core::TypeDomainPattern typed(const GUID& typeId) { return core::TypeDomainPattern(typeId); }

// Marks a parameter that has no default. It may follow one that has: BeginWriting lists undefined,
// required, undefined, undefined, so defaults go by position and the optional parameters need not
// form a tail.
const Default kRequired = Default::none();
// The default is the undefined value, which differs from having no default: Read needs its first
// parameter, while its second and third may be left out.
const Default kUndefined = Default::undefined();
const Default kTrue = Default::of(core::Value(true));
const Default kFalse = Default::of(core::Value(false));

const GUID kNumber = core::kNumberTypeId;
// The ids come from the type descriptions instead of being written out again, so the rows that
// return a range or a document stay in step with those types.
const GUID kRange = kSpreadsheetDocumentRangeType.typeId;
const GUID kDocument = kSpreadsheetDocumentType.typeId;

// Each row holds the method number, the name, the handler, the result flag and type, the client
// flag, the parameter count and then one default per parameter. The number equals the row's
// position in the array, so a row cannot be moved or inserted without renumbering. The count must
// match the defaults after it: FindText says 7 and lists seven, FindValue says 5 and lists five.
// Several methods share a handler, as 41 to 44 share printerMarginMethod, so the handler pointer
// alone does not tell which method is meant.
const Row kMethods[kDocumentMethodCount] = {
    {0, m::kRead, &DocumentScriptObject::read, kNoResult, any(), kRefusedOnClient, 3, kRequired, kUndefined, kUndefined},
    {1, m::kWrite, &DocumentScriptObject::write, kNoResult, any(), kAllowedOnClient, 3, kRequired, kUndefined, kUndefined},
    {2, m::kPrint, &DocumentScriptObject::printMethod, kNoResult, any(), kAllowedOnClient, 1, kTrue},
    {3, m::kClear, &DocumentScriptObject::clearMethod, kNoResult, any(), kRefusedOnClient, 0},
    {4, m::kShow, &DocumentScriptObject::showMethod, kNoResult, any(), kAllowedOnClient, 3, kUndefined, kUndefined, kTrue},
    {5, m::kHide, &DocumentScriptObject::hideMethod, kNoResult, any(), kAllowedOnClient, 0},
    {6, m::kPut, &DocumentScriptObject::putTemplate, kResult, any(), kRefusedOnClient, 4, kRequired, kUndefined, kUndefined, kTrue},
    {7, m::kJoin, &DocumentScriptObject::putTemplate, kResult, any(), kRefusedOnClient, 4, kRequired, kUndefined, kUndefined, kTrue},
    {8, m::kPutVerticalPageBreak, &DocumentScriptObject::putPageBreak, kNoResult, any(), kRefusedOnClient, 0},
    {9, m::kPutHorizontalPageBreak, &DocumentScriptObject::putPageBreak, kNoResult, any(), kRefusedOnClient, 0},
    {10, m::kCheckPut, &DocumentScriptObject::checkFit, kResult, typed(core::kBooleanTypeId), kRefusedOnClient, 1, kRequired},
    {11, m::kCheckAttachment, &DocumentScriptObject::checkFit, kResult, typed(core::kBooleanTypeId), kRefusedOnClient, 1, kRequired},
    {12, m::kArea, &DocumentScriptObject::area, kResult, typed(kRange), kAllowedOnClient, 4, kUndefined, kUndefined, kUndefined, kUndefined},
    {13, m::kStartRowGroup, &DocumentScriptObject::startGroup, kNoResult, any(), kRefusedOnClient, 2, kUndefined, kTrue},
    {14, m::kEndRowGroup, &DocumentScriptObject::endGroup, kNoResult, any(), kRefusedOnClient, 0},
    {15, m::kStartColumnGroup, &DocumentScriptObject::startGroup, kNoResult, any(), kRefusedOnClient, 2, kUndefined, kTrue},
    {16, m::kEndColumnGroup, &DocumentScriptObject::endGroup, kNoResult, any(), kRefusedOnClient, 0},
    {17, m::kFindText, &DocumentScriptObject::searchMethod, kResult, typed(kRange), kAllowedOnClient, 7, kRequired, kUndefined, kUndefined, kTrue, kFalse,
     kTrue, kFalse},
    {18, m::kFindValue, &DocumentScriptObject::searchMethod, kResult, typed(kRange), kAllowedOnClient, 5, kRequired, kUndefined, kUndefined, kTrue, kTrue},
    {19, m::kInsertArea, &DocumentScriptObject::insertAreaMethod, kNoResult, any(), kRefusedOnClient, 4, kRequired, kUndefined, kUndefined, kUndefined},
    {20, m::kDeleteArea, &DocumentScriptObject::deleteAreaMethod, kNoResult, any(), kRefusedOnClient, 2, kRequired, kUndefined},
    {21, m::kGetArea, &DocumentScriptObject::getArea, kResult, typed(kDocument), kRefusedOnClient, 4, kUndefined, kUndefined, kUndefined, kUndefined},
    {22, m::kStartRowAutoGrouping, &DocumentScriptObject::startAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {23, m::kEndRowAutoGrouping, &DocumentScriptObject::endAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {24, m::kStartColumnAutoGrouping, &DocumentScriptObject::startAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {25, m::kEndColumnAutoGrouping, &DocumentScriptObject::endAutoGroupingMethod, kNoResult, any(), kRefusedOnClient, 0},
    {26, m::kRowGroupLevelCount, &DocumentScriptObject::groupLevelCount, kResult, typed(kNumber), kAllowedOnClient, 0},
    {27, m::kColumnGroupLevelCount, &DocumentScriptObject::groupLevelCount, kResult, typed(kNumber), kAllowedOnClient, 0},
    {28, m::kShowRowGroupLevel, &DocumentScriptObject::showGroupLevelMethod, kNoResult, any(), kAllowedOnClient, 1, kRequired},
    {29, m::kShowColumnGroupLevel, &DocumentScriptObject::showGroupLevelMethod, kNoResult, any(), kAllowedOnClient, 1, kRequired},
    {30, m::kPageCount, &DocumentScriptObject::pageCount, kResult, typed(kNumber), kRefusedOnClient, 0},
    {31, m::kBeginWriting, &DocumentScriptObject::beginWriting, kNoResult, any(), kAllowedOnClient, 4, kUndefined, kRequired, kUndefined, kUndefined},
    {32, m::kWriteAsync, &DocumentScriptObject::writeAsync, kResult, typed(core::kAsyncResultTypeId), kAllowedOnClient, 3, kRequired, kUndefined, kUndefined},
    {33, m::kGetDataAreaHorizontalSize, &DocumentScriptObject::dataAreaSize, kResult, typed(kNumber), kRefusedOnClient, 0},
    {34, m::kGetDataAreaVerticalSize, &DocumentScriptObject::dataAreaSize, kResult, typed(kNumber), kRefusedOnClient, 0},
    {35, m::kGetCompactDocument, &DocumentScriptObject::getCompactDocument, kResult, typed(kDocument), kRefusedOnClient, 2, kUndefined, kUndefined},
    {36, m::kSetHorizontalStretch, &DocumentScriptObject::setHorizontalStretch, kNoResult, any(), kRefusedOnClient, 1, kRequired},
    {37, m::kConvertToCompactDocument, &DocumentScriptObject::convertToCompactDocument, kNoResult, any(), kRefusedOnClient, 2, kUndefined, kUndefined},
    {38, m::kRevertToDefaultDocument, &DocumentScriptObject::revertToDefaultDocument, kNoResult, any(), kRefusedOnClient, 0},
    {39, m::kCalculateHeaderSize, &DocumentScriptObject::headerFooterSize, kResult, typed(kNumber), kAllowedOnClient, 0},
    {40, m::kCalculateFooterSize, &DocumentScriptObject::headerFooterSize, kResult, typed(kNumber), kAllowedOnClient, 0},
    {41, m::kGetPrinterTopMarginSize, &DocumentScriptObject::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
    {42, m::kGetPrinterRightMarginSize, &DocumentScriptObject::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
    {43, m::kGetPrinterBottomMarginSize, &DocumentScriptObject::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
    {44, m::kGetPrinterLeftMarginSize, &DocumentScriptObject::printerMarginMethod, kResult, typed(kNumber), kAllowedOnClient, 0},
};

}  // namespace

// The span refers to the static array and copies nothing, so it stays valid while the library is
// loaded. Its length is part of the type, which ties callers to kDocumentMethodCount at compile
// time. Static initializers in other source files should not read it, as the order of
// initialization between files is not fixed.
std::span<const MethodDescriptor, kDocumentMethodCount> documentMethods() noexcept { return kMethods; }

}  // namespace tabra
