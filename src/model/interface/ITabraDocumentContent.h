#pragma once
// The third run of the main document interface (operations 259 to 395): column counts, the used
// row count, merged areas, range listeners, area formats and values, undo and redo, rows and
// cells, column entries, effective formats, named areas, type patterns and strings, controls and
// cell objects, embedded tables. See model/interface/ITabraDocument.h.
#include "model/interface/ITabraDocumentLayout.h"

namespace tabra {

struct ITabraDocumentContent : ITabraDocumentLayout {
    // Column counts.
    virtual void ensureColumnCountOfRow(int32_t row, int32_t count) = 0;
    virtual uint32_t getColumnCount(core::ComPtr<ColumnSet> set) = 0;
    virtual uint32_t getColumnCountOfRow(int32_t row) = 0;
    virtual void setColumnCountOfRow(int32_t row, uint32_t count) = 0;

    // The used row count (negative counts are ignored) and the layout change counter.
    virtual void setUsedRowCount(int32_t count) = 0;
    virtual uint32_t getLayoutChangeCount() = 0;

    // A one-cell area grown to size (cx columns, cy rows), as the area type says.
    virtual void extendAreaToSize(AreaRef& area, const core::Size& size, const GUID& type) = 0;
    virtual void extendAreaToSizeLike(AreaRef& area, const core::Size& size, const AreaRef& pattern) = 0;

    virtual void rebuildStyleRemap() = 0;
    virtual core::ComPtr<core::IByteStream> getSerializedObjectFile() = 0;

    // Puts an area of a template document out at its own place.
    virtual void copyAreaFromDocument(ITabraDocument* source, const AreaRef& area, const PutAreaOptions& options) = 0;

    // Merged areas; rectangles are inclusive (left = column, top = row).
    virtual void getMergedRectangles(MergeList& out) = 0;
    virtual void getMergedAreasInArea(MergeList& out, const AreaRef& area, bool insideOnly, bool resolveWholeLines) = 0;
    virtual bool findRowMergeRect(int32_t row, core::Rect& out) = 0;
    virtual bool findMergedAreaAtCell(int32_t row, int32_t column, core::Rect& out) = 0;
    // The merged area of a cell, else the cell itself.
    virtual core::Rect& getCellArea(core::Rect& out, int32_t row, int32_t column) = 0;
    virtual void unmergeCells(const AreaRef& area, bool insideOnly) = 0;
    virtual bool unmergeCellAt(int32_t row, int32_t column) = 0;
    virtual void splitCells(const AreaRef& area, bool byRows) = 0;
    virtual void mergeCells(const AreaRef& area) = 0;
    virtual void removeMergedRect(const MergeEntry& entry) = 0;
    virtual int32_t maxMergedHeight() = 0;
    virtual int32_t maxMergedWidth() = 0;
    virtual void mergeAreaAlias(const MergeEntry& entry) = 0;
    virtual core::Rect& getCellSpanArea(core::Rect& out, int32_t row, int32_t column) = 0;
    // The same span, for a caller that holds the cell's effective format (as
    // getEffectiveCellFormat(row, column, format, false, false) builds it) already.
    virtual core::Rect& getCellSpanArea(core::Rect& out, int32_t row, int32_t column, const CellFormat& effective) = 0;
    virtual bool findRowMergeAt(int32_t row, MergeEntry& out) = 0;

    // Live and bound ranges.
    virtual void registerRangeListener(IRangeListener* listener) = 0;
    virtual void unregisterRangeListener(IUnknown* range) = 0;
    virtual void clipRangeListeners(const AreaRef& area) = 0;
    virtual void notifyRangeListeners(int32_t row, int32_t column) = 0;
    // Does nothing.
    virtual void noOperation() = 0;
    virtual void assignRangeListeners(RangeListenerSet& out) = 0;
    // The rectangle of the used cells of an area; all -1 when none.
    virtual core::Rect& getUsedRect(core::Rect& out, const AreaRef& area) = 0;
    virtual void bindNamedAreaToDrawing(std::u16string_view name, uint32_t drawingId) = 0;
    virtual void setBoundRangeDrawingId(IRangeListener* listener, uint32_t drawingId) = 0;
    // No reference added; null when none.
    virtual IUnknown* findBoundRangeByDrawingId(uint32_t drawingId) = 0;
    virtual core::ComPtr<IUnknown> createBoundRange(const AreaRef& area) = 0;
    // 0xFFFFFFFF when the binding has no drawing.
    virtual uint32_t getBoundRangeDrawingId(uint64_t bindingIndex) = 0;

    // Formats and values of areas.
    virtual void applyFormatToArea(const AreaRef& area, const FormatPairView& source, uint64_t mask, bool fillOnly,
                                   bool mergedEdge) = 0;
    // position is (column, row) or null.
    virtual void assignCellValue(CellFormatRef& handle, const core::GenericValue& value, const int32_t* position) = 0;
    virtual void setAreaValue(const AreaRef& area, const core::GenericValue& value) = 0;
    // The agreement masks of a common format.
    virtual uint64_t getDrawingsCommonFormat(const DrawingList& drawings, DrawingChange& out, uint32_t& fontDifference) = 0;
    virtual uint64_t getAreaCommonFormat(const AreaRef& area, CellAccessor& out, uint32_t* fontDifference, bool mergedEdge,
                                         bool effective) = 0;

    // Page flags of rows and columns: 0 none, 1 all, 2 mixed.
    virtual uint32_t getPageTop(const AreaRef& area) = 0;
    virtual uint32_t getPageBottom(const AreaRef& area) = 0;
    virtual uint32_t getStayWithNext(const AreaRef& area) = 0;
    virtual void outlineArea(const AreaRef& area, const CellFormat& borders, bool givenSidesOnly, bool mergedEdge) = 0;
    virtual void setPageTop(const AreaRef& area, bool set) = 0;
    virtual void setPageBottom(const AreaRef& area, bool set) = 0;
    virtual void setStayWithNext(const AreaRef& area, bool set) = 0;

    // Undo and redo; recorders are handed out with a reference, null when none.
    virtual core::ComPtr<IChangeLog> beginUndoRecord() = 0;
    virtual core::ComPtr<IChangeLog> getUndoRecorder() = 0;
    virtual core::ComPtr<IChangeLog> getRedoRecorder() = 0;
    virtual void undo(IUnknown* argument) = 0;
    virtual void redo(IUnknown* argument) = 0;
    virtual bool canUndo() = 0;
    virtual bool canRedo() = 0;
    virtual void dropOldestUndoStep() = 0;
    virtual void clearRedo() = 0;
    virtual int32_t getSavedUndoDepth() = 0;
    virtual int32_t getUndoDepth() = 0;
    virtual void releaseInactiveRecorders() = 0;

    // Rows and cells. A row exists when it has a row record; its cells are a shared vector sorted
    // by column. Views and references point into the vector until the row's cells are next
    // inserted or removed.
    // The row's cells in memory (fetched first when the row lives at the row source).
    virtual bool getRowCells(int32_t row, CellVector*& out) = 0;
    // out is left as it was when the cell does not exist.
    virtual bool findCell(int32_t row, int32_t column, FormatPairView& out) = 0;

    // Column entries (format indexes) of column sets.
    virtual bool findColumnEntry(ColumnSet* set, int32_t column, int64_t*& out) = 0;
    virtual bool findColumnEntryOfRow(int32_t row, int32_t column, int64_t*& out) = 0;
    virtual bool findColumnFormat(ColumnSet* set, int32_t column, const CellFormat*& out) = 0;
    virtual bool findColumnFormatOfRow(int32_t row, int32_t column, const CellFormat*& out) = 0;

    // out receives the row's format index.
    virtual bool findRow(int32_t row, int64_t*& out) = 0;
    virtual CellVector& getOrAddRowCells(int32_t row) = 0;
    // Empties the document.
    virtual void clearContent() = 0;
    // The cell is created when missing; out is filled and returned.
    virtual CellFormatRef& getOrAddCell(CellFormatRef& out, int32_t row, int32_t column) = 0;
    // Moves a whole row of cells in at once, as getOrAddCell of each record's column in turn and
    // the assignment of its properties would: the records sorted by column, each column once,
    // into a row that has no cells yet (IllegalArgumentException otherwise; nothing changes on
    // any refusal). Empty records change nothing.
    virtual void adoptRowCells(int32_t row, std::vector<CellRecord>&& records) = 0;
    virtual void clearRow(int32_t row) = 0;

    virtual bool removeColumnEntry(ColumnSet* set, int32_t column) = 0;
    virtual bool removeColumnEntryOfRow(int32_t row, int32_t column) = 0;
    virtual int64_t* getOrAddColumnEntry(ColumnSet* set, int32_t column) = 0;
    virtual int64_t* getOrAddColumnEntryOfRow(int32_t row, int32_t column) = 0;

    // The row's format index; the row is created when missing.
    virtual int64_t* getOrAddRow(int32_t row) = 0;
    // Replaces the cell's property record (format index included) by a copy of the given one.
    virtual void setCellContent(int32_t row, int32_t column, const ContentRecord& properties) = 0;
    virtual bool removeCell(int32_t row, int32_t column) = 0;

    virtual void getPageBreakPositions(bool columns, PageBreakList& out) = 0;

    // Effective formats: default, column, row, cell.
    virtual void resolveCellFont(const CellFormat& format, core::Font& font) = 0;
    virtual void getEffectiveCellFont(int32_t row, int32_t column, core::Font& out) = 0;
    virtual void getEffectiveCellFormat(int32_t row, int32_t column, CellFormat& out, bool resolveAlignment, bool mirror) = 0;
    virtual void getEffectiveCell(int32_t row, int32_t column, CellAccessor& out, bool resolveAlignment, bool copyObjects,
                                  bool mirror) = 0;
    virtual void applyFontToArea(const AreaRef& area, const core::Font& font, uint32_t attributeMask) = 0;
    virtual uint32_t getEffectiveHorizontalAlignment(const FormatPairView& cell, bool mirror) = 0;

    // Named areas (names compare without regard to case).
    virtual void changeNamedArea(std::u16string_view name, const NamedAreaRef& entry) = 0;
    // Whether an item of that name was removed.
    virtual bool removeNamedArea(std::u16string_view name) = 0;
    virtual NamedAreas& getNamedAreas() = 0;
    virtual bool findNamedArea(std::u16string_view name, NamedAreaRef& out) = 0;
    virtual bool addNamedArea(std::u16string_view name, const NamedAreaRef& entry, int32_t mode, std::u16string* actualName) = 0;
    virtual bool resolveAreaName(std::u16string_view text, NamedAreaRef& out) = 0;
    virtual bool findNamedAreaAtIndex(int32_t axis, int32_t index, int32_t maxLevel, ColumnSet* set, NamedAreaRef& out) = 0;
    virtual bool parseAreaAddress(std::u16string_view text, NamedAreaRef& out) = 0;

    virtual void saveUndoHistory(core::IByteStream& stream) = 0;
    virtual void loadUndoHistory(core::IByteStream& stream) = 0;
    virtual void attachServicesToDrawing(DrawingItem* drawing) = 0;

    // Type patterns and format strings.
    virtual const core::TypeDomainPattern& getTypePattern(int32_t index) = 0;
    virtual bool sendAreaCellsToView(const AreaRef& area) = 0;
    virtual void registerServiceInDrawings(IUnknown* object, const GUID& key) = 0;
    virtual int32_t addTypePattern(const core::TypeDomainPattern& pattern) = 0;
    virtual core::LocalWString& getFormatString(core::LocalWString& out, uint64_t index) = 0;
    virtual int32_t addFormatString(const core::LocalWString& text) = 0;
    virtual bool isCellMarkedIncomplete(const FormatPairView& cell) = 0;

    // Cell values and their display texts; position is (column, row) or null.
    virtual void refreshCellValueText(ContentRecord& record, const CellFormat& format, const int32_t* position) = 0;
    virtual bool getCellValue(const FormatPairView& cell, core::TypedValue& out) = 0;

    // Control types and type entries.
    virtual const GUID& getControlTypeId(int32_t index) = 0;
    virtual int32_t addControlTypeId(const GUID& id) = 0;
    virtual TypeEntryList& getTypeEntries() = 0;
    virtual TypeEntryList& getUsedTypeEntries() = 0;
    virtual void refreshAreaValueTexts(const AreaRef& area) = 0;
    virtual void collectControlCells(std::vector<CellPosition>& out) = 0;
    virtual core::LocalWString& getMaskString(core::LocalWString& out, uint64_t index) = 0;
    virtual int32_t addMaskString(const core::LocalWString& text) = 0;

    // Controls, views and cell objects.
    virtual core::ComPtr<IUnknown> getDrawingControl(int32_t drawingId) = 0;
    virtual core::ComPtr<IUnknown> getCellControl(CellPosition position, bool flag) = 0;
    virtual void releaseControls() = 0;
    virtual void refreshViewsFromRow(int32_t row) = 0;
    virtual void notifyChangeListeners() = 0;
    virtual core::ComPtr<IUnknown> getCellObject(int32_t row, int32_t column) = 0;
    virtual core::Rect& getObjectViewRect(core::Rect& out, IUnknown* object) = 0;
    virtual void updateCellTextFromObject(IUnknown* object, bool skipEmpty) = 0;
    virtual CellObjectMap& getCellObjectMap() = 0;
    virtual void indexCellObjects(const AreaRef& area) = 0;

    // Embedded tables; numbers are 1-based.
    virtual core::ComPtr<EmbeddedTable> createEmbeddedTable(const GUID& contentClassId, const AreaRef& area) = 0;
    virtual void addEmbeddedTable(const NamedAreaRef& entry, EmbeddedTable* table) = 0;
    virtual core::ComPtr<EmbeddedTable> getEmbeddedTable(uint64_t number) = 0;
    virtual core::ComPtr<EmbeddedTable> insertEmbeddedTable(const GUID& contentClassId, const AreaRef& area) = 0;
    virtual uint64_t findEmbeddedTable(std::u16string_view name) = 0;
    virtual EmbeddedTableList& getEmbeddedTables() = 0;
    virtual bool isEmbeddedTablePlaced(EmbeddedTable* table) = 0;
    virtual void removeEmbeddedTable(IUnknown* content) = 0;
    virtual void assignUniqueEmbeddedTableName(EmbeddedTable* table, std::u16string_view baseName) = 0;
    virtual void removeAllEmbeddedTables() = 0;
    virtual bool copyEmbeddedTable(EmbeddedTable* source, core::ComPtr<EmbeddedTable>& out) = 0;
    virtual bool renameEmbeddedTable(EmbeddedTable* table, std::u16string_view name) = 0;

protected:
    ~ITabraDocumentContent() = default;
};

}  // namespace tabra
