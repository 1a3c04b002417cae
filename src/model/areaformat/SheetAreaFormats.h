#pragma once
// The formats of a document's areas with their operations: the default format, the formats of
// rows and the column entries of column sets; the effective format of a cell (the default format,
// then the column's, the row's and the cell's own, a later level winning) and what depends on it;
// formats, fonts and border frames applied to areas; the common format of an area's cells and of
// drawings; and the agreement of two formats on the document's pools.
//
// It owns the default format's pool index; the records are the format pool of the document's
// formats (DocumentFormatStore), reached directly for reading. The document is reached through its AreaFormatHost.
#include <cstdint>

#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/areaformat/AreaFormatHost.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/pool/DocumentFormatStore.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

struct MergedFormatKey;

class SheetAreaFormats {
public:
    SheetAreaFormats(AreaFormatHost& host, const SheetColumnSets& sets, const DocumentFormatStore& store)
        : host_(host), sets_(sets), store_(store)
    {
    }
    SheetAreaFormats(const SheetAreaFormats&) = delete;
    SheetAreaFormats& operator=(const SheetAreaFormats&) = delete;

    // ---- Default, row and column formats -------------------------------------------------------
    // The pool index of the default format; the readers of whole documents set it directly.
    int32_t& defaultIndex() noexcept { return defaultIndex_; }
    const CellFormat& defaultRecord() const { return pool().get(static_cast<uint64_t>(defaultIndex_)); }
    bool findColumnEntry(ColumnSet* set, int32_t column, int64_t*& out);
    bool findColumnEntryOfRow(int32_t row, int32_t column, int64_t*& out);
    bool findColumnFormat(ColumnSet* set, int32_t column, const CellFormat*& out);
    bool findColumnFormatOfRow(int32_t row, int32_t column, const CellFormat*& out);
    // The entry of the column (made with index 0 when missing, the set grown to hold it).
    int64_t* addColumnEntry(ColumnSet* set, int32_t column);
    int64_t* addColumnEntryOfRow(int32_t row, int32_t column);
    bool removeColumnEntry(ColumnSet* set, int32_t column);
    bool removeColumnEntryOfRow(int32_t row, int32_t column);
    const CellFormat& defaultFormat(CellFormat& out);
    int32_t setDefaultFormat(const CellFormat& format);
    const CellFormat& rowFormat(int32_t row, CellFormat& out);
    void setRowFormat(int32_t row, const CellFormat& format);
    const CellFormat& columnFormat(int32_t column, ColumnSet* set, CellFormat& out);
    void setColumnFormat(int32_t column, ColumnSet* set, const CellFormat& format);
    void columnFormatOfRow(int32_t row, int32_t column, CellFormat& out);
    void setColumnFormatOfRow(int32_t row, int32_t column, const CellFormat& format);

    // ---- Effective cell format -----------------------------------------------------------------
    void resolveFont(const CellFormat& format, core::Font& font);
    void effectiveFont(int32_t row, int32_t column, core::Font& out);
    void effectiveFormat(int32_t row, int32_t column, CellFormat& out, bool resolveAlignment, bool mirror);
    void effectiveCell(int32_t row, int32_t column, CellAccessor& out, bool resolveAlignment, bool copyObjects,
                       bool mirror);
    uint32_t effectiveHorizontalAlignment(const FormatPairView& cell, bool mirror);
    uint32_t effectiveIndent(const CellFormat& format, int32_t row);
    bool isMarkedIncomplete(const FormatPairView& cell);

    // ---- Formats applied to areas --------------------------------------------------------------
    // The properties that mask selects (bits 0 to 47 the format, 48 to 63 the content record) go
    // from source to the document default, rows, column entries and cells that the area covers;
    // cells never take heights and widths. fillOnly keeps what a target has.
    void applyFormat(const AreaRef& area, const FormatPairView& source, uint64_t mask, bool fillOnly, bool mergedEdge);
    // The attributes that attributeMask selects (core::Font::copyAttributes) of font, on every target.
    void applyFont(const AreaRef& area, const core::Font& font, uint32_t attributeMask);
    // A frame of the borders' lines around the area; a side the borders lack is removed, or with
    // givenSidesOnly left as it is.
    void outline(const AreaRef& area, const CellFormat& borders, bool givenSidesOnly, bool mergedEdge);
    // The merged area that covers the cell, or the cell itself (left, top, right, bottom).
    core::Rect cellAreaAt(int32_t row, int32_t column);

    // ---- Page flags (model/sheet/PageFlags.h) ---------------------------------------------------
    // A row keeps them in the width of its row format, a column in the height of its column entry.
    // The flag of the rows or columns of an area: 0 none has it, 1 all have it, 2 mixed (or an
    // area of another kind).
    uint32_t pageFlag(const AreaRef& area, uint32_t flag);
    // Sets or clears the flag on every row or column of the area (made when missing); a page
    // bottom after the last line leaves the views as they are.
    void setPageFlag(const AreaRef& area, uint32_t flag, bool set);

    // ---- Common format -------------------------------------------------------------------------
    // A representative format in out and the mask of the properties on which every examined item
    // agrees (format bits 0 to 47, content record bits 48 to 63); fontDifference (when given)
    // receives the font attributes that differ.
    uint64_t commonFormat(const AreaRef& area, CellAccessor& out, uint32_t* fontDifference, bool mergedEdge,
                          bool effective);
    uint64_t drawingsCommonFormat(const DrawingList& drawings, DrawingChange& out, uint32_t& fontDifference);

    // ---- Format-attribute defaults and format comparison ----------------------------------------
    // The default test of model/format/FormatDefaults.h on the document's pools.
    bool isDefaultAttributeValue(uint32_t attribute, uint32_t value);
    uint64_t compare(const CellFormat& a, const CellFormat& b);

private:
    ITabraDocument& document() { return host_.areaFormatDocument(); }
    const FormatRecordPool& pool() const noexcept { return store_.formats(); }
    const CellFormat& format(uint64_t index) const { return pool().get(index); }

    // The default, column and row levels of the cell's effective format (the key's cell level
    // absent); the cell, or null when the row has no cell vector or the cell does not exist.
    const CellRecord* effectiveLevels(int32_t row, int32_t column, MergedFormatKey& key);
    // The merge of the key's levels into out: remembered per thread where every level is pooled.
    void mergeEffectiveFormat(const MergedFormatKey& key, CellFormat& out);
    void mergeLevelsOf(const MergedFormatKey& key, CellFormat& out);
    // The level of the deepest row group that holds the row (0 = outermost), -1 when none.
    int32_t deepestRowGroupLevel(int32_t row);

    AreaFormatHost& host_;
    const SheetColumnSets& sets_;
    const DocumentFormatStore& store_;
    int32_t defaultIndex_ = 0;
};

}  // namespace tabra
