// The 8 method rows of SpreadsheetDocumentRange; none gives a result.
#include "component/range/RangeTables.h"
#include "component/range/SpreadsheetDocumentRange.h"

namespace tabra {

namespace {

using R = SpreadsheetDocumentRange;
using Row = MethodDescriptor;
using Default = DefaultArgument;

constexpr bool kNoResult = false;
constexpr bool kAllowedOnClient = false;

constexpr core::Term kMerge{u"Merge", u"Объединить"};
constexpr core::Term kUndoMerge{u"UndoMerge", u"Разъединить"};
constexpr core::Term kClear{u"Clear", u"Очистить"};
constexpr core::Term kGroup{u"Group", u"Сгруппировать"};
constexpr core::Term kUngroup{u"Ungroup", u"Разгруппировать"};
constexpr core::Term kOutline{u"Outline", u"Обвести"};
constexpr core::Term kSetControl{u"SetControl", u"УстановитьЭлементУправления"};
constexpr core::Term kCreateFormatOfRows{u"CreateFormatOfRows", u"СоздатьФорматСтрок"};

// These defaults and kNone must stay above kMethods: objects at file scope in one source file that
// need run-time initialisation get it in order of declaration, and the rows read them.
const Default kRequired = Default::none();
const Default kUndefined = Default::undefined();
const Default kTrue = Default::of(core::Value(true));
const Default kFalse = Default::of(core::Value(false));

const core::TypeDomainPattern kNone;

// Each row gives its own index, the name in two languages, the body, and, after the client flag,
// the number of arguments followed by that many defaults. Clear has 3 with True, False, False, so
// a call without arguments means text only, not formatting or borders.
const Row kMethods[kRangeMethodCount] = {
    {0, kMerge, &R::mergeCells, kNoResult, kNone, kAllowedOnClient, 0},
    {1, kUndoMerge, &R::unmergeCells, kNoResult, kNone, kAllowedOnClient, 0},
    {2, kClear, &R::clearCells, kNoResult, kNone, kAllowedOnClient, 3, kTrue, kFalse, kFalse},
    {3, kGroup, &R::groupLines, kNoResult, kNone, kAllowedOnClient, 2, kUndefined, kUndefined},
    {4, kUngroup, &R::ungroupLines, kNoResult, kNone, kAllowedOnClient, 0},
    {5, kOutline, &R::outlineArea, kNoResult, kNone, kAllowedOnClient, 4, kUndefined, kUndefined, kUndefined,
     kUndefined},
    {6, kSetControl, &R::setControl, kNoResult, kNone, kAllowedOnClient, 1, kRequired},
    {7, kCreateFormatOfRows, &R::createFormatOfRows, kNoResult, kNone, kAllowedOnClient, 0},
};

}  // namespace

// The span points at the static table, so it stays valid; its fixed extent ties callers to
// kRangeMethodCount.
std::span<const MethodDescriptor, kRangeMethodCount> rangeMethods() noexcept { return kMethods; }

}  // namespace tabra
