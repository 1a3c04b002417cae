#pragma once
// The types that the main document interface names: forward declarations of the model's records
// and objects, and the container types of the document members that the interface hands out.
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Guid.h"
#include "model/common/RefCounted.h"
#include "model/interface/CellArea.h"
#include "model/interface/FormatVersion.h"

struct LOGFONTA;

namespace core {
class Color;
class Font;
class FormattedString;
class GenericValue;
class ListInStream;
class ListOutStream;
class LocalWString;
class TypedValue;
class TypeDomainPattern;
class Value;
class Y4Picture;
struct IByteStream;
struct IPictureContext;
struct IPrintSettings;
struct Y4Line;
}  // namespace core

namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace tabra {

struct ITabraDocument;

// Records of the model.
class AreaRef;
class CellFormat;
class CellFormatRef;
class ContentRecord;
class FormatPairView;
class MergeEntry;
class NamedAreaRef;
class ViewSettings;
struct CellAccessor;
struct OpenGroup;
struct PageBreak;
struct PageSize;
struct PrintLayoutParams;
struct PutAreaOptions;
struct TableDimensions;
struct ZoomScale;

// Reference-counted objects of the model and of other subsystems.
class ColumnSet;
class DrawingChange;
class DrawingIndex;
class DrawingItem;
class EmbeddedTable;
class GroupNode;
class GroupTree;
class LanguageSettings;
class NamedAreas;
class PictureHolder;
struct IChangeLog;
struct IDocumentExtensionView;
struct IDocumentHolder;
struct ILinkFactory;
struct IMeasureContext;
struct IPaginator;
struct IRangeListener;
struct ITabraLayouter;
class CellVector;
struct CellRecord;

// The platform's print-settings object (core/PrintSettings.h) and picture context
// (core/PictureContext.h).
using core::IPictureContext;
using core::IPrintSettings;

// Pool contents that the pools' own headers do not name (model/stream/LegacyTables.h, model/pool/TypeEntry.h).
struct LegacyFontRef;
struct LegacyLine;
struct TypeEntry;
using PictureList = std::vector<core::ComPtr<PictureHolder>>;
using TypeEntryList = std::vector<TypeEntry>;
using LegacyFontTable = std::vector<LOGFONTA>;
using LegacyFontRefs = std::vector<LegacyFontRef>;
using LegacyLineTable = std::vector<LegacyLine>;

// Bytes kept as they are: the distributed key, style-source data.
using ByteString = std::vector<uint8_t>;

// Rows that exist, in order, one entry each (model/sheet/RowStorage.h).
struct RowEntry;
using RowMap = std::map<int32_t, RowEntry>;

// Column sets of the rows that have their own.
using RowColumnSetMap = std::map<int32_t, core::ComPtr<ColumnSet>>;

// The distinct column sets in use with the table width they give (the widest set's count).
struct ColumnSetSummary {
    std::set<ColumnSet*> sets;
    uint32_t tableWidth = 0;
};

// Changed cells since change tracking was reset: row to its changed columns.
using ChangedCells = std::map<int32_t, std::set<int32_t>>;

// Objects held by cells, by (column, row).
struct CellPosition {
    int32_t column = 0;
    int32_t row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};
struct CellPositionHash {
    size_t operator()(const CellPosition& p) const noexcept
    {
        return std::hash<uint64_t>{}(uint64_t(uint32_t(p.column)) << 32 | uint32_t(p.row));
    }
};
using CellObjectMap = std::unordered_map<CellPosition, core::ComPtr<IUnknown>, CellPositionHash>;

// Services that the document hands on to embedded objects, by key.
using ServiceRegistry = std::unordered_map<GUID, core::ComPtr<IUnknown>, core::GuidHash>;

// Drawings in document order; merged areas; page breaks; embedded tables.
using DrawingList = std::deque<core::ComPtr<DrawingItem>>;
using MergeList = std::vector<MergeEntry>;
using PageBreakList = std::vector<PageBreak>;
using EmbeddedTableList = std::vector<core::ComPtr<EmbeddedTable>>;
using NamedAreaRefList = std::vector<NamedAreaRef>;
using RangeListenerSet = std::set<IRangeListener*>;
using ObjectList = std::vector<core::ComPtr<IUnknown>>;

// Whole-cell rectangles ordered by top, left, bottom, right.
struct RectOrder {
    bool operator()(const core::Rect& a, const core::Rect& b) const noexcept { return rectLess(a, b); }
};
using RectSet = std::set<core::Rect, RectOrder>;

// The merged-area stores: rectangles by top row, then by left column; whole-row and
// whole-column merges.
using MergedRectangles = std::map<int32_t, std::multimap<int32_t, MergeEntry>>;
using MergedLines = std::multimap<int32_t, MergeEntry>;

}  // namespace tabra
