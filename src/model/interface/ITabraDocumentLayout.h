#pragma once
// The second run of the main document interface (operations 132 to 258): column sets, row
// heights and column widths, hiding and groups, view settings, pools of lines, colours and fonts,
// tab-separated text, copying, template output, inserting and deleting areas, area algebra,
// grouping, print settings, find, and drawings. See model/interface/ITabraDocument.h.
#include "model/interface/ITabraDocumentSettings.h"

namespace tabra {

struct ITabraDocumentLayout : ITabraDocumentSettings {
    virtual uint32_t getEffectiveIndent(const CellFormat& format, int32_t row) = 0;

    // Column sets of areas.
    virtual void bindAreaToDocument(AreaRef& area) = 0;
    virtual void resolveColumnSet(core::ComPtr<ColumnSet>& set) = 0;
    virtual void removeColumnSetsInArea(const AreaRef& area) = 0;

    // Row heights (quarter points, negative = automatic) and column widths.
    virtual int32_t getRowHeight(int32_t row) = 0;
    virtual int32_t getColumnWidthOfRow(int32_t row, int32_t column) = 0;
    virtual int32_t getColumnWidth(int32_t column, ColumnSet* set) = 0;
    virtual uint32_t getColumnWidthWeightFactorOfRow(int32_t row, int32_t column) = 0;
    virtual uint32_t getColumnWidthWeightFactor(int32_t column, ColumnSet* set) = 0;

    // Hiding, groups, visibility.
    virtual void hideArea(const AreaRef& area) = 0;
    virtual void showArea(const AreaRef& area, bool expandGroups) = 0;
    virtual bool isGroupCollapsed(bool columns, int32_t index) = 0;
    virtual bool isColumnHidden(int32_t column, ColumnSet* set) = 0;
    virtual bool isColumnAutoWidth(int32_t column, ColumnSet* set) = 0;
    virtual bool isRowHidden(int32_t row) = 0;
    virtual void collapseGroup(bool columns, int32_t index, bool recursive) = 0;
    virtual void expandGroup(bool columns, int32_t index, bool recursive) = 0;
    virtual bool isGroupHiddenByParent(bool columns, int32_t index) = 0;
    virtual void showGroupLevel(bool columns, int32_t level, bool collapseDeeper) = 0;
    virtual bool isCellVisible(int32_t column, int32_t row) = 0;
    // Device width of the content of one cell's column.
    virtual int32_t measureColumnContentWidth(int32_t row, int32_t column) = 0;

    // View settings.
    virtual std::u16string getWindowOptionsKey() = 0;
    virtual bool getSaveViewSettings() = 0;
    virtual void setSaveViewSettings(bool on) = 0;
    virtual void getViewSettings(ViewSettings& out) = 0;
    virtual void setViewSettings(const ViewSettings& settings) = 0;

    // Table dimensions and area sizes.
    virtual void getTableDimensions(TableDimensions& out) = 0;
    virtual void setTableDimensions(const TableDimensions& dimensions) = 0;
    virtual int32_t getAreaRowHeight(const AreaRef& area, bool& isDefault, bool& mixed) = 0;
    virtual void setAreaRowHeight(const AreaRef& area, bool autoHeight, uint32_t height, bool keepHeights) = 0;
    virtual int32_t getAreaColumnWidth(const AreaRef& area, bool& isDefault, bool& mixed) = 0;
    // False when refused.
    virtual bool setAreaColumnWidth(const AreaRef& area, bool toDefault, uint32_t width) = 0;
    // A null set stands for the default column set.
    virtual void assignColumnSetToRows(ColumnSet* set, const AreaRef& rows) = 0;
    virtual uint32_t getAreaWidthWeightFactor(const AreaRef& area, bool& mixed) = 0;
    virtual bool getAreaHorizontalStretch(const AreaRef& area) = 0;
    virtual bool setAreaWidthWeightFactor(const AreaRef& area, uint32_t factor) = 0;
    virtual bool setAreaHorizontalStretch(const AreaRef& area, bool stretch) = 0;

    // Column sets.
    virtual core::ComPtr<ColumnSet> createColumnSetCopy(ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                                        bool convert) = 0;
    // The row, or 0xFFFFFFFF.
    virtual uint32_t findRowOfColumnSet(ColumnSet* set) = 0;
    virtual uint32_t getFirstRowOfColumnSet(ColumnSet* set) = 0;
    virtual void copyColumnSetFromDocument(ColumnSet* destination, ColumnSet* source, ITabraDocument* sourceDocument,
                                           uint64_t mask, bool convert) = 0;
    virtual core::ComPtr<ColumnSet> findColumnSetById(const GUID& id) = 0;
    virtual core::ComPtr<ColumnSet> getDefaultColumnSet() = 0;
    virtual core::ComPtr<ColumnSet> getWidestColumnSet() = 0;

    // Pools of lines, colours and fonts: add-or-find gives the index; a get past the pool gives
    // the default.
    virtual int32_t addLine(const core::Y4Line& line) = 0;
    virtual core::Y4Line getLine(int32_t index) = 0;
    virtual const core::Color& getColor(int32_t index) = 0;
    virtual int32_t addColor(const core::Color& color) = 0;
    virtual int32_t addFont(const core::Font& font) = 0;
    virtual core::ComPtr<IUnknown> getStyleDesign() = 0;

    // Tab-separated text and imports held by the host.
    virtual void setFromTabSeparatedText(const char16_t* text) = 0;
    virtual void importXlsFromStorage(const core::Value& source, std::u16string_view areaText, uint64_t options) = 0;
    virtual void importOdsFromGlobalMemory(const core::Value& source, std::u16string_view rangeText) = 0;
    virtual void getTabSeparatedText(std::u16string& out, bool crlf) = 0;

    virtual const core::Font& getFont(uint64_t index) = 0;
    virtual LegacyFontTable& getLegacyFontTable() = 0;
    virtual LegacyFontRefs& getLegacyFontRefs() = 0;

    // Formats and drawings of another document in this document's pools.
    virtual void importFormatFromDocument(CellFormat& out, ITabraDocument* source, const CellFormat& sourceRecord, bool rekey,
                                          uint64_t mask) = 0;
    virtual DrawingChange& importDrawingFormatFromDocument(DrawingChange& out, ITabraDocument* source, DrawingItem* sourceDrawing,
                                                           bool rekey, uint64_t mask) = 0;

    // Clearing, copying and template output.
    virtual void clearArea(const AreaRef& area, uint64_t mask, bool removeNamedAreas) = 0;
    virtual void copyAreaToDocument(ITabraDocument* target, const AreaRef& area) = 0;
    // point (-1, -1) means none.
    virtual void copyDrawingsToDocument(ITabraDocument* target, IMeasureContext* measureContext, ITabraLayouter* layouter,
                                        ITabraLayouter* viewLayouter, const DrawingList& drawings, core::Point point,
                                        core::Size& outSize, core::Point& outOffset) = 0;
    virtual void clearAreaWithOptions(const AreaRef& area, const PutAreaOptions& options) = 0;
    virtual void putAreaFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                     const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                     bool fillParameters, IUnknown* parameters) = 0;
    // Half-open rectangles: the area, what follows it, and both together.
    virtual void getAreaBounds(const AreaRef& area, bool vertical, core::Rect& outArea, core::Rect& outAfter,
                               core::Rect& outFromStart) = 0;
    virtual void copyAreaContentToDocument(ITabraDocument* target, const AreaRef& area) = 0;
    virtual void putAreaCellsFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                          const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                          bool fillParameters, IUnknown* parameters) = 0;

    // Inserting and deleting areas.
    virtual void deleteArea(const AreaRef& area, bool vertical, bool adjustDependents) = 0;
    virtual void insertArea(const AreaRef& area, bool vertical, bool adjustDependents, int32_t formatFrom) = 0;
    virtual void insertAreaVertically(const AreaRef& area, bool atArea) = 0;
    virtual void deleteAreaVertically(const AreaRef& area) = 0;
    virtual void insertAreaHorizontally(const AreaRef& area, bool atArea) = 0;
    virtual void deleteAreaHorizontally(const AreaRef& area) = 0;
    virtual bool canInsertAreaVertically(const AreaRef& area, bool atArea) = 0;
    virtual bool canDeleteAreaVertically(const AreaRef& area) = 0;
    virtual bool canInsertAreaHorizontally(const AreaRef& area, bool atArea) = 0;
    virtual bool canDeleteAreaHorizontally(const AreaRef& area) = 0;
    // direction 1: the cells below move; 0: the cells to the right move. The first place serves
    // insertion, the second deletion.
    virtual bool canShiftArea(const AreaRef& area, int32_t direction) = 0;
    virtual bool canShiftAreaAlias(const AreaRef& area, int32_t direction) = 0;
    virtual bool findNamedAreasInArea(const AreaRef& area, NamedAreaRefList& out, uint32_t flagFilter, bool onlyPartial) = 0;

    // Selection.
    virtual void getSelectedAreas(NamedAreaRefList& out) = 0;
    virtual void setSelectedAreas(const NamedAreaRefList& areas) = 0;

    // Area algebra.
    virtual void offsetArea(AreaRef& area, int32_t columns, int32_t rows) = 0;
    virtual void unionAreas(AreaRef& out, const AreaRef& a, const AreaRef& b) = 0;
    // False when the two do not meet.
    virtual bool intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b) = 0;

    // Row and column groups.
    virtual GroupTree& getRowGroups() = 0;
    virtual GroupTree& getColumnGroups() = 0;
    virtual GroupTree& getGroupNodes(bool columns) = 0;
    virtual void setGroupNodes(bool columns, const GroupTree& tree) = 0;
    virtual void ungroupArea(const AreaRef& area, bool columns) = 0;
    virtual int32_t groupArea(const AreaRef& area, bool columns, int32_t headerPlacement) = 0;
    virtual void getGroupArea(bool columns, const GroupNode& node, AreaRef& out) = 0;
    virtual void getGroupAreaByIndex(bool columns, int32_t index, AreaRef& out) = 0;
    // The index of the group, or -1; out may be null.
    virtual int32_t findGroupAt(bool columns, int32_t position, int32_t maxLevel, ColumnSet* set, AreaRef* out) = 0;
    virtual int32_t findGroupAtCell(bool columns, int32_t column, int32_t row, bool expandedOnly, AreaRef* out) = 0;
    virtual void linkGroupHierarchy() = 0;
    virtual uint32_t getRowGroupMarginWidth() = 0;

    // Print settings by index.
    virtual core::Value& getPrintSetting(core::Value& out, int32_t index) = 0;
    virtual void setPrintSetting(int32_t index, const core::Value& value) = 0;

    // Finding in the document; position is (column, row), pointers may be null.
    virtual bool findText(std::u16string_view pattern, uint32_t flags, core::Point* position, const AreaRef* area,
                          uint32_t* drawingId, IUnknown* presenter, std::u16string* outputLanguage,
                          std::u16string* startLanguage, int32_t* part, std::u16string_view alternative) = 0;
    virtual bool findValue(const core::Value& value, uint32_t flags, core::Point* position, const AreaRef* area,
                           uint32_t* drawingId) = 0;
    virtual bool findNextMarkedDrawing(uint32_t flags, core::Point* position, uint32_t* drawingId) = 0;
    virtual std::u16string& normalizeNumberText(std::u16string& out, std::u16string_view text) = 0;

    // Drawings.
    virtual void attachDrawing(DrawingItem* drawing) = 0;
    virtual void insertDrawing(DrawingItem* drawing, DrawingItem* before, bool renumberMembers) = 0;
    virtual void removeDrawing(DrawingItem* drawing, bool removeName) = 0;
    // No reference added; null when none.
    virtual DrawingItem* findDrawingById(uint32_t id) = 0;
    virtual void getDrawingsBoundingArea(CellArea& out, const DrawingList& drawings) = 0;
    virtual bool isDrawingHidden(DrawingItem* drawing) = 0;
    virtual void setAutoSizePending(bool pending) = 0;
    virtual bool isAutoSizePending() = 0;
    virtual void autoSizeDrawing(DrawingItem* drawing) = 0;
    virtual void setDrawingArea(DrawingItem* drawing, const CellArea& area) = 0;
    virtual void getDrawingsInArea(const AreaRef& area, DrawingList& out) = 0;
    virtual void removeDrawings(const DrawingList& drawings) = 0;
    virtual DrawingList& getDrawings() = 0;
    virtual DrawingIndex& getDrawingIndex() = 0;
    virtual void getDrawingName(std::u16string& out, DrawingItem* drawing) = 0;
    virtual core::ComPtr<DrawingItem> findDrawingByName(std::u16string_view name) = 0;
    virtual void removeAllDrawings() = 0;
    virtual void invalidateDrawingIndex() = 0;
    virtual int32_t getMaxDrawingRowSpan() = 0;
    virtual void setDrawings(const DrawingList& drawings) = 0;
    virtual void setDrawingRectFromView(DrawingItem* drawing, IMeasureContext* measureContext, ITabraLayouter* layouter,
                                        const core::Rect& rect, bool applyHorizontal, bool applyVertical) = 0;

    virtual int32_t getVisibleRowIndex(int32_t row) = 0;
    // One more than the highest row written or created.
    virtual int32_t getUsedRowCount() = 0;
    // (table width in columns, used row count).
    virtual std::pair<uint32_t, int32_t> getTableSize() = 0;

protected:
    ~ITabraDocumentLayout() = default;
};

}  // namespace tabra
