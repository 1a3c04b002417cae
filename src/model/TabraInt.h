/*
 * Keeps the model in plain members and answers most interface calls by reading or replacing one of
 * them on the spot. Fonts, colours, lines, strings and formats sit in pools and are named by their
 * index, so the group and header colours are stored as numbers into the colour pool. Cells sit in
 * rows_, which can be filled lazily from a row source, while column sets are kept apart as one
 * default and a map by row. Area computations take the used row count and the column sets as
 * input. Changes are reported by kind through markChanged.
 */
#pragma once
// The spreadsheet document: one object that owns the whole model and offers it through the main
// document interface and the smaller interfaces of model/TabraIntNotImplemented.h. It is always
// made by its class factory (createDocumentObject), standalone or aggregated into an outer
// object, and final-constructed before it is handed out.
//
// The implementation is split by concern: TabraInt.cpp (construction, final construction,
// closing, clearing, the interface map), TabraIntRows.cpp (rows, cells, the rows' column sets),
// TabraIntRowSource.cpp (the row source and lazy row loading), TabraIntChangeState.cpp,
// TabraIntPools.cpp (value and format pools), TabraIntAreas.cpp (area algebra),
// TabraIntMembers.cpp (members set and read as they are). What the document does not carry out
// yet is listed in TabraIntNotImplemented.h.
#include <array>
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Picture.h"
#include "model/AreaRef.h"
#include "model/ColumnSet.h"
#include "model/IDocumentExtensionView.h"
#include "model/NamedAreas.h"
#include "model/RowSource.h"
#include "model/RowStorage.h"
#include "model/ServiceAccess.h"
#include "model/TabraIntNotImplemented.h"

namespace tabra {

// The document class and its two outer forms.
inline constexpr GUID kDocumentClassId = kTabraDocumentClassId;
// Declared ahead so that the two aliases can name the class; an alias does not instantiate the
// template, so the class may still be incomplete here.
class TabraInt;
using TabraDocument = core::Object<TabraInt>;
using TabraDocumentAggregate = core::AggregatedObject<TabraInt>;

// The class factory's creator: standalone without an outer object, aggregated with one.
HRESULT createDocumentObject(IUnknown* outer, const IID& iid, void** out) noexcept;

// Inline getters that return a non-const reference hand out the live data. A write through such a
// reference runs no setter, so it marks no change by itself and updates no related member; the
// caller has to do both where they matter. The inline aliases call the method they stand for, so
// the two cannot drift apart.
class TabraInt : public TabraIntNotImplemented {
public:
    // Rows and columns a cell may have: row + 1 and column + 1 must stay counts.
    static constexpr int32_t kMaxRowIndex = INT32_MAX - 1;
    // The largest index is 2147483646, whose count 2147483647 still fits int32_t. One more and
    // index + 1 would overflow, which is undefined for signed integers.
    static constexpr int32_t kMaxColumnIndex = INT32_MAX - 1;

    TabraInt();
    ~TabraInt() override;

    // ---- Object --------------------------------------------------------------------------------
    void* findInterface(const IID& iid) noexcept override;
    // Kept apart from the constructor because it can report failure: the HRESULT of
    // connectProcessService is passed on unchanged, which a constructor could not do.
    HRESULT finalConstruct() override { return connectProcessService(); }
    void finalRelease() noexcept override;

    // ---- Document text interface -----------------------------------------------------------------
    HRESULT connectProcessService() override;
    void notifyListenersClosing() override;
    RowCellMap& getRowCellMap() override { return rows_.rowCells(); }

    // ---- List-stream persistence ---------------------------------------------------------------
    GUID getPersistClassId() override { return kDocumentClassId; }
    void persistSave(core::ListOutStream& out, bool forView) override;

    // ---- Change source -------------------------------------------------------------------------
    void attachChangeSource(IUnknown* source) override;
    int32_t reservedChangeSourceSlot() override { return 0; }
    void registerWithLinkFactory() override;

    // ---- Change tracking ------------------------------------------------------------------------
    void stopChangeTracking() override { markChanged(4); }
    void resetChangeTracking() override;
    bool supportsChangesForm() override { return true; }

    // ---- The key of the document at its row source ------------------------------------------
    void setDistributedKey(const ByteString& key) override { distributedKey_ = key; }
    ByteString getDistributedKey() override { return distributedKey_; }
    // There is no separate flag: storing an empty key is the way to say that the document has
    // none.
    bool hasDistributedKey() override { return !distributedKey_.empty(); }

    // ---- Rows and cells ------------------------------------------------------------------------
    int32_t loadAllRows() override;
    int32_t getUsedRowCount() override { return usedRowCount_; }
    void setUsedRowCount(int32_t count) override;
    uint32_t getLayoutChangeCount() override { return layoutChangeCount_; }
    bool getRowCells(int32_t row, SharedCellVector*& out) override;
    bool findCell(int32_t row, int32_t column, FormatPairView& out) override;
    bool findRow(int32_t row, int64_t*& out) override;
    SharedCellVector& getOrAddRowCells(int32_t row) override;
    void clearContent() override;
    CellFormatRef& getOrAddCell(CellFormatRef& out, int32_t row, int32_t column) override;
    void clearRow(int32_t row) override;
    int64_t* getOrAddRow(int32_t row) override;
    void setCellContent(int32_t row, int32_t column, const DrawingItemProperties& properties) override;
    bool removeCell(int32_t row, int32_t column) override;
    RowMap& getRowMap() override { return rows_.rowMap(); }

    // ---- Change state --------------------------------------------------------------------------
    uint32_t getChangeState() override { return changeState_; }
    // The kind is passed on unchecked and uses the numbers given at markChanged, where 3 is 1 and
    // 2 combined bit by bit.
    void recordChangeKind(uint32_t kind) override { markChanged(kind); }
    void markCellChanged(int32_t row, int32_t column) override;
    ChangedCells& getChangedCells() override { return changedCells_; }

    // ---- Column sets the rows need -------------------------------------------------------------
    core::ComPtr<ColumnSet> getColumnSetOfRow(int32_t row) override;
    void ensureColumnCountOfRow(int32_t row, int32_t count) override;
    // The returned ComPtr holds its own reference, so the caller's column set stays alive even if
    // the document takes another default afterwards.
    core::ComPtr<ColumnSet> getDefaultColumnSet() override { return defaultColumnSet_; }
    core::ComPtr<ColumnSet> getDefaultColumnSetAlias() override { return getDefaultColumnSet(); }
    RowColumnSetMap& getColumnSetMap() override { return rowColumnSets_; }
    void setColumnSets(const RowColumnSetMap& sets) override;

    // ---- Area algebra --------------------------------------------------------------------------
    void getAreaBounds(const AreaRef& area, bool vertical, core::Rect& outArea, core::Rect& outAfter,
                       core::Rect& outFromStart) override;
    // Columns come before rows here, the reverse of the row, column order of the cell methods.
    // Both are int32_t, so swapped arguments still compile.
    void offsetArea(AreaRef& area, int32_t columns, int32_t rows) override;
    // The union is computed before it is assigned, so out may be the same object as a or b.
    void unionAreas(AreaRef& out, const AreaRef& a, const AreaRef& b) override;
    // Here out goes into the computation together with a and b, so the freedom to reuse an input
    // that unionAreas gives cannot be assumed.
    bool intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b) override;
    // The computation calls back into the document to recognise merged cells: a rectangle
    // qualifies when getCellArea, asked for its top left cell, yields exactly that rectangle. One
    // that covers only part of a merged cell, or more than it, fails the test.
    void extendAreaToSize(AreaRef& area, const core::Size& size, const GUID& type) override;
    // Only the kind of pattern is used, turned into a type by areaTypeOf; its bounds and owner
    // have no influence.
    void extendAreaToSizeLike(AreaRef& area, const core::Size& size, const AreaRef& pattern) override;
    bool canShiftArea(const AreaRef& area, int32_t direction) override;
    bool canShiftAreaAlias(const AreaRef& area, int32_t direction) override { return canShiftArea(area, direction); }

    // ---- Value pools ---------------------------------------------------------------------------
    int32_t addFont(const core::Font& font) override;
    // remapMode_ goes along with lookups of fonts, colours and type patterns, so the same index
    // may be answered differently while it is set. Lines, control type ids and formats are looked
    // up without it.
    const core::Font& getFont(uint64_t index) override { return fonts_.get(index, remapMode_); }
    int32_t addLine(const core::Y4Line& line) override;
    core::Y4Line getLine(int32_t index) override { return lines_.get(index); }
    int32_t addColor(const core::Color& color) override;
    const core::Color& getColor(int32_t index) override { return colors_.get(index, remapMode_); }
    int32_t setGroupsBackColorValue(const core::Color& color) override;
    int32_t setGroupsColorValue(const core::Color& color) override;
    int32_t setHeadersBackColorValue(const core::Color& color) override;
    int32_t setHeadersColorValue(const core::Color& color) override;
    // The member holds an index, not a colour, and is resolved on each call. If the pool entry at
    // that index is replaced, this answer changes with no write to groupsBackColor_.
    const core::Color& getGroupsBackColor() override { return getColor(groupsBackColor_); }
    const core::Color& getGroupsColor() override { return getColor(groupsColor_); }
    const core::Color& getHeadersBackColor() override { return getColor(headersBackColor_); }
    const core::Color& getHeadersColor() override { return getColor(headersColor_); }
    int32_t addFormatString(const core::LocalWString& text) override;
    core::LocalWString& getFormatString(core::LocalWString& out, uint64_t index) override;
    int32_t addMaskString(const core::LocalWString& text) override;
    core::LocalWString& getMaskString(core::LocalWString& out, uint64_t index) override;
    int32_t addTypePattern(const core::TypeDomainPattern& pattern) override;
    const core::TypeDomainPattern& getTypePattern(int32_t index) override { return typePatterns_.get(index, remapMode_); }
    int32_t addControlTypeId(const GUID& id) override;
    const GUID& getControlTypeId(int32_t index) override { return controlTypeIds_.get(index); }
    bool isRemapMode() override { return remapMode_; }

    // Pools replaced and read wholesale.
    void setColors(const ColorList& colors) override;
    void setColorIndex(const ColorIndex& index) override;
    void setLines(const LineList& lines) override;
    void setControlTypeIds(const GuidList& ids) override;
    void setTypePatterns(const TypePatternList& patterns) override;
    void setFormatStringIndex(const StringIndex& index) override;
    void setFormatStrings(const StringList& strings) override;
    void setMaskStringIndex(const StringIndex& index) override;
    void setMaskStrings(const StringList& strings) override;
    void setFonts(const FontList& fonts) override;
    void setFormats(const FormatList& formats) override;
    void setFormatIndex(const FormatSet& set) override;
    ColorList& getColors() override { return colors_.editItems(); }
    // Items and lookup are two halves of one pool. An entry edited in one through these references
    // must be matched in the other, because such an edit bypasses addColor.
    ColorIndex& getColorIndex() override { return colors_.editLookup(); }
    FontList& getFonts() override { return fonts_.editItems(); }
    LineList& getLines() override { return lines_.editItems(); }
    TypePatternList& getTypePatterns() override { return typePatterns_.editItems(); }
    GuidList& getControlTypeIds() override { return controlTypeIds_.editItems(); }
    StringIndex& getFormatStringIndex() override { return formatStrings_.editLookup(); }
    StringList& getFormatStrings() override { return formatStrings_.editItems(); }
    StringIndex& getMaskStringIndex() override { return maskStrings_.editLookup(); }
    StringList& getMaskStrings() override { return maskStrings_.editItems(); }

    // ---- Format pool ---------------------------------------------------------------------------
    int32_t addFormat(const CellFormat& format) override;
    // Takes the address of a reference, so the pointer is not null whatever the index; a null test
    // tells the caller nothing about whether the index was valid.
    const CellFormat* getFormat(uint64_t index) override { return &formats_.get(index); }
    int32_t applyRecordFormat(CellFormatRef& handle) override;
    void applyNewDrawingDefaults(CellFormatRef& handle) override;
    void setDefaultFormatIndex(int32_t index) override { defaultFormatIndex_ = index; }
    // The cast makes a negative index huge: -1 becomes 18446744073709551615, which lies beyond the
    // end of the pool instead of before its start.
    const CellFormat& getDefaultFormatRecord() override { return *getFormat(static_cast<uint64_t>(defaultFormatIndex_)); }
    void compactFormatPool() override;

    // ---- Members set and read as they are ------------------------------------------------------
    IDocumentExtensionView* getAttachedView() override { return attachedView_; }
    void invalidatePageExtentAlias() override { invalidatePageExtent(); }
    void invalidatePageExtent() override;
    void setPageExtentInvalid(bool invalid) override { pageExtentInvalid_ = invalid; }
    bool isPageExtentInvalid() override { return pageExtentInvalid_; }
    // Returns the extent whether or not it is current, so ask isPageExtentInvalid first. Writing a
    // new extent through the reference leaves the flag as it was; setPageExtentInvalid(false) has
    // to follow.
    core::Point& getPageExtent() override { return pageExtent_; }
    bool getTotalsBelow() override { return totalsBelow_; }
    bool getTotalsRight() override { return totalsRight_; }
    bool getTotalsBelowAlias() override { return getTotalsBelow(); }
    bool getTotalsRightAlias() override { return getTotalsRight(); }
    bool isTemplateMode() override { return templateMode_; }
    bool isTemplateModeAlias() override { return isTemplateMode(); }
    void setTemplateMode(bool on) override;
    void noOperation() override {}
    CellObjectMap& getCellObjectMap() override { return cellObjects_; }
    CellObjectMap& getCellObjectMapAlias() override { return getCellObjectMap(); }
    void setGroupsBackColor(int32_t colorIndex) override;
    void setGroupsColor(int32_t colorIndex) override;
    void setHeadersBackColor(int32_t colorIndex) override;
    void setHeadersColor(int32_t colorIndex) override;
    void setHeaderPart(const DrawingItemProperties& part, uint32_t index) override;
    void setFooterPart(const DrawingItemProperties& part, uint32_t index) override;
    DrawingItemProperties& getHeaderPart(uint32_t index) override;
    DrawingItemProperties& getFooterPart(uint32_t index) override;
    void setSaveContextFlag(bool flag) override { saveContextFlag_ = flag; }
    bool getSaveContextFlag() override { return saveContextFlag_; }
    void setViewsDirty(bool dirty) override { viewsDirty_ = dirty; }
    void setPrintSettingsName(std::u16string_view name) override;
    std::u16string& getPrintSettingsName() override { return printSettingsName_; }
    void setBackgroundPicture(const core::Y4Picture& picture) override;
    core::Y4Picture& getBackgroundPicture() override { return backgroundPicture_; }
    void setHostFlag(bool flag) override { hostFlag_ = flag; }
    bool getHostFlag() override { return hostFlag_; }
    // Replaces the number without keeping the larger one: 9 followed by 5 leaves 5.
    void setMaxDrawingId(uint32_t id) override { maxDrawingId_ = id; }
    void setStyleDesign(IUnknown* style) override { styleDesign_ = style; }
    void setAuxFlag(bool flag) override { auxFlag_ = flag; }
    void setTextDirection(uint32_t direction) override;
    uint32_t getTextDirection() override { return textDirection_; }
    std::u16string& getLanguageCode() override { return languageCode_; }
    // The flag is separate from the text, so text written through getLanguageCode does not change
    // this answer.
    bool hasLanguageCode() override { return hasLanguageCode_; }
    std::u16string& getCurrentLanguage() override { return currentLanguage_; }
    GUID& getInstanceId() override { return instanceId_; }
    FormatVersion& getFormatVersion() override { return formatVersion_; }
    core::ComPtr<IUnknown> getTemplateParameters() override { return templateParameters_; }
    NamedAreas& getNamedAreas() override { return namedAreas_; }
    NamedAreas& getNamedAreasAlias() override { return getNamedAreas(); }
    int32_t getNextInsertionRow() override { return nextInsertionRow_; }
    int32_t getNextInsertionColumn() override { return nextInsertionColumn_; }

private:
    // Change marking: kind 1 settings and structure, 2 single cells, 3 both, 4 everything.
    void markChanged(uint32_t kind);
    void markAllChanged();

    // Rows and cells.
    static void checkCellPosition(int32_t row, int32_t column);
    bool getRowCellsImpl(int32_t row, SharedCellVector*& out, bool loadAll);
    // usedRowCount grows to row + 1 (with a layout change and change marking) when below it.
    void coverRow(int32_t row);
    void resetFormatPool();
    void clearRowsAndCells();
    void clearColumnSets();
    void resetColumnSets();
    void ensureColumnCount(ColumnSet& set, int32_t count);

    // Lazy loading from the row source.
    bool rowsComeFromSource(int32_t row) const;
    void fetchRows(int32_t requestedRow, bool loadAll);
    size_t fetchBatchSize(bool loadAll);
    // Makes the row's cell vector from the fetched entries; notes receives the cells with a note.
    void applyFetchedRow(int32_t row, const FetchedRow& entries, std::vector<CellPosition>& notes);

    // Final construction and the resets.
    void aggregateExtension();
    void addGroupAndHeaderColors();
    void addDefaultFormat();
    // Adds the colour and stores its index in slot (change marking first).
    int32_t storeColor(int32_t& slot, const core::Color& color);
    void setColorIndexSlot(int32_t& slot, int32_t colorIndex);
    // Static and handed the array, so the same lookup can serve headerParts_ and footerParts_.
    // Only 0, 1 and 2 name an element. The index is unsigned, so a negative int turns into a large
    // number (-1 becomes 4294967295) and a single upper bound covers both ends.
    static DrawingItemProperties& partAt(std::array<DrawingItemProperties, 3>& parts, uint32_t index);
    // The column count the document's widest column set gives.
    int32_t widestColumnCount() const;
    // The column count of the set that owns an area (0 when the owner is no column set).
    static int32_t ownerColumnCount(const AreaRef& area);

    // ---- Members (destroyed in reverse order) -------------------------------------------------
    core::ComPtr<IUnknown> documentExtension_;
    // A plain pointer that holds no reference: whoever owns the view has to keep it alive while it
    // is attached here. Null means no view, and hostView then yields null as well, since a
    // dynamic_cast of null is null.
    IDocumentExtensionView* attachedView_ = nullptr;
    bool queryingExtension_ = false;
    bool closed_ = false;
    // widestColumnCount dereferences this without a null test, so it must be set before area
    // bounds are asked for. It is also the floor of that count: with 10 columns here and row sets
    // of 12 and 8 the result is 12, with only the 8 it stays 10. Declared before rows_, it is
    // destroyed after them.
    core::ComPtr<ColumnSet> defaultColumnSet_;
    RowStorage rows_;
    // Column sets by row. widestColumnCount walks the whole map and dereferences each set, so a
    // null set must not be stored.
    RowColumnSetMap rowColumnSets_;
    bool columnSetSummaryValid_ = false;
    FontPool fonts_;
    FormatStringPool formatStrings_;
    MaskStringPool maskStrings_;
    std::array<DrawingItemProperties, 3> headerParts_;
    std::array<DrawingItemProperties, 3> footerParts_;
    // A count, not an index: covering row 7 when it is 5 raises it to 8, and the last used row is
    // then 7.
    int32_t usedRowCount_ = 0;
    AreaRef printArea_;
    NamedAreas namedAreas_;
    bool auxFlag_ = false;
    FormatVersion formatVersion_ = kCurrentFormatVersion;
    core::ComPtr<IUnknown> styleDesign_;
    std::u16string currentLanguage_;
    std::u16string languageCode_;
    bool hasLanguageCode_ = false;
    CellObjectMap cellObjects_;
    uint32_t layoutChangeCount_ = 0;
    LinePool lines_;
    core::Y4Picture backgroundPicture_;
    bool totalsBelow_ = false;
    bool totalsRight_ = false;
    uint32_t textDirection_ = 0;
    bool hostFlag_ = false;
    ControlTypeIdPool controlTypeIds_;
    bool templateMode_ = false;
    std::u16string printSettingsName_;
    int32_t groupsBackColor_ = 0;
    int32_t groupsColor_ = 0;
    int32_t headersBackColor_ = 0;
    int32_t headersColor_ = 0;
    bool saveContextFlag_ = false;
    bool remapMode_ = false;
    TypePatternPool typePatterns_;
    ColorPool colors_;
    FormatRecordPool formats_;
    GUID instanceId_;
    uint32_t maxDrawingId_ = 0;
    // -1 lies below every row index, so it cannot be mistaken for a position; test for it before
    // use.
    int32_t nextInsertionRow_ = -1;
    int32_t nextInsertionColumn_ = -1;
    bool pageExtentInvalid_ = true;
    core::Point pageExtent_ = core::kEmptyPoint;
    AreaRef documentAreaRef_;
    core::ComPtr<IUnknown> templateParameters_;
    bool viewsDirty_ = false;
    core::ComPtr<IRowProvider> changeSource_;
    core::ComPtr<IRowProvider> changeSourceAux_;
    core::ComPtr<ILinkFactory> linkFactory_;
    ByteString distributedKey_;
    bool changeSourceFlag_ = false;
    // Starts at 4, so a new document counts as changed in everything until the state is set
    // otherwise.
    uint32_t changeState_ = 4;
    ChangedCells changedCells_;
    core::Point currentPosition_ = core::kEmptyPoint;
    int32_t defaultFormatIndex_ = 0;
};

}  // namespace tabra
