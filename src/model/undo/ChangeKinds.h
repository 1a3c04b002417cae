#pragma once
// The numbers of the undo history: change kinds (what a caller of the change log says it is about
// to change) and record types (which change-record class keeps it). Kinds and types are stored in
// undo-history streams, so their values never change.
#include <cstdint>

namespace tabra {

// Change kinds that have a name of their own; the kinds of area content run from 0 to 9.
enum ChangeKind : int32_t {
    kChangeAreaContent = 0,
    kChangeCells = 1,             // cells set one by one, or by an area's format setters
    kChangeAreaDeleted = 6,       // an area deleted, what follows shifted
    kChangeAreaInserted = 7,      // an area inserted, what follows shifted
    kChangeColumnSets = 10,
    kChangeRowFormat = 11,        // a row's format, or the default format (row kDefaultFormatRow)
    kChangeMergeAdded = 12,
    kChangeMergeRemoved = 13,
    kChangeGroupingFirst = 14,
    kChangeGroupingLast = 17,
    kChangeDrawingAdded = 18,
    kChangeDrawingRemoved = 19,
    kChangeDrawingOrder = 20,
    kChangeDrawing = 21,
    kChangeDrawingLast = 24,      // 22 to 24 record as kChangeDrawing
    kChangeMarkerFirst = 26,
    kChangeMarkerLast = 28,
    kChangeNamedAreaAdded = 29,
    kChangeNamedAreaRemoved = 30,
    kChangeNamedAreaChanged = 31,
    kChangeGroupCollapsed = 32,
    kChangeLineFormats = 33,      // row and column formats of an area (hiding and showing)
    kChangeBackgroundPicture = 35,
    kChangeDrawingsGrouped = 36,
    kChangeDrawingsUngrouped = 37,
    kChangePrintSettings = 38,    // print settings, margins, header and footer sizes
    kChangeViewIndexState = 39,
    kChangeViewIndexStateLast = 40,
    kChangeViewDisplay = 41,
    kChangeDocumentFlags = 42,
    kChangeRowColumnSet = 44,
    kChangePrintArea = 45,
    kChangePrintAreaCleared = 46,
    kChangeRepeatArea = 47,
    kChangeRepeatRowsCleared = 48,
    kChangeHeaderFooter = 49,
    kChangeGroupHeaderColors = 50,
    kChangeSaveViewSettings = 51,
    kChangeEmbeddedTableAdded = 53,
    kChangeEmbeddedTableRemoved = 54,
    kChangeEmbeddedTableName = 55,
};

// The row number of a row-format change that stands for the document's default format.
inline constexpr uint32_t kDefaultFormatRow = 0xFFFFFFFFu;

// A record's first affected row when it affects no row.
inline constexpr uint32_t kNoAffectedRow = 0xFFFFFFFFu;

// Record types: the number written in front of each record of a stream selects its class.
enum ChangeRecordType : int32_t {
    kRecordAreaContent = 2,
    kRecordDrawing = 3,
    kRecordMergedArea = 4,
    kRecordMarker = 5,
    kRecordGrouping = 6,
    kRecordRowFormat = 7,
    kRecordColumnSets = 8,
    kRecordNamedArea = 9,
    kRecordLineFormats = 10,
    kRecordGroupCollapse = 11,
    kRecordBackgroundPicture = 12,
    kRecordDrawingGroup = 13,
    kRecordPrintSettings = 14,
    kRecordViewIndexState = 15,
    kRecordViewDisplay = 16,
    kRecordDocumentFlags = 17,
    kRecordViewObject = 18,
    kRecordRowColumnSet = 19,
    kRecordPrintArea = 20,
    kRecordRepeatArea = 21,
    kRecordHeaderFooter = 22,
    kRecordGroupHeaderColors = 23,
    kRecordSaveViewSettings = 24,
    kRecordEmbeddedTableName = 25,
    kRecordEmbeddedTable = 26,
};

inline constexpr int32_t kFirstRecordType = kRecordAreaContent;
inline constexpr int32_t kLastRecordType = kRecordEmbeddedTable;

// The kinds of area content whose records the change log joins with an equal area before.
constexpr bool isCoalescingAreaKind(int32_t kind) noexcept
{
    return (kind >= kChangeAreaContent && kind <= 5) || kind == 8 || kind == 9;
}

constexpr bool isAreaContentKind(int32_t kind) noexcept
{
    return kind >= kChangeAreaContent && kind <= 9;
}

}  // namespace tabra
