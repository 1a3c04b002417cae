#pragma once
// The main document interface: every subsystem reads and writes the model through it. Its 509
// operations keep a fixed order (the three of IUnknown first); the declaration is split into
// consecutive runs, each a base of the next, so that the table order is the order of the headers:
//   ITabraDocumentSettings.h   operations   4 to 131: settings, texts, print and format basics
//   ITabraDocumentLayout.h     operations 132 to 258: sizes, groups, area editing, drawings
//   ITabraDocumentContent.h    operations 259 to 395: column counts, merges, cells, effective formats
//   this header                operations 396 to 509: bulk access to members, files, compact mode
// An operation that stands twice in the table has the same name with "Alias" at its second place;
// both places do the same.
#include "model/interface/ITabraDocumentContent.h"

namespace tabra {

// The text directions of getTextDirection: 0 left to right, kRightToLeftText right to left.
inline constexpr uint32_t kRightToLeftText = 1;

struct ITabraDocument : ITabraDocumentContent {
    static constexpr GUID iid = core::guid("{1508DFD1-1D77-4A7B-9354-E7C581BBE94B}");

    // Members replaced wholesale (each marks the document changed).
    virtual void setColors(const ColorList& colors) = 0;
    virtual void setColorIndex(const ColorIndex& index) = 0;
    virtual void setLines(const LineList& lines) = 0;
    virtual void setControlTypeIds(const GuidList& ids) = 0;
    virtual void setTypePatterns(const TypePatternList& patterns) = 0;
    virtual void setFormatStringIndex(const StringIndex& index) = 0;
    virtual void setFormatStrings(const StringList& strings) = 0;
    virtual void setMaskStringIndex(const StringIndex& index) = 0;
    virtual void setMaskStrings(const StringList& strings) = 0;
    virtual void setFonts(const FontList& fonts) = 0;
    virtual void setFormats(const FormatList& formats) = 0;
    virtual void setFormatIndex(const FormatSet& set) = 0;
    virtual void setGroupsBackColor(int32_t colorIndex) = 0;
    virtual void setGroupsColor(int32_t colorIndex) = 0;
    virtual void setHeadersBackColor(int32_t colorIndex) = 0;
    virtual void setHeadersColor(int32_t colorIndex) = 0;
    virtual void setVerticalPageBreaks(const PageBreakList& breaks) = 0;
    virtual void setHorizontalPageBreaks(const PageBreakList& breaks) = 0;
    // Index 0 left, 1 centre, 2 right.
    virtual void setHeaderPart(const ContentRecord& part, uint32_t index) = 0;
    virtual void setFooterPart(const ContentRecord& part, uint32_t index) = 0;
    virtual void setColumnSets(const RowColumnSetMap& sets) = 0;

    // Flags and values set as they are.
    virtual void setSaveContextFlag(bool flag) = 0;
    virtual void setViewsDirty(bool dirty) = 0;
    virtual void setTemplateMode(bool on) = 0;
    virtual void setPrintSettingsName(std::u16string_view name) = 0;
    virtual void setPageExtentInvalid(bool invalid) = 0;
    virtual void setBackgroundPicture(const core::Y4Picture& picture) = 0;
    virtual void setHostFlag(bool flag) = 0;
    virtual void setMaxDrawingId(uint32_t id) = 0;
    virtual void setStyleDesign(IUnknown* style) = 0;
    virtual void setAuxFlag(bool flag) = 0;
    virtual void setTextDirection(uint32_t direction) = 0;

    // Members read in place.
    virtual core::ComPtr<ColumnSet> getDefaultColumnSetAlias() = 0;
    virtual RowMap& getRowMap() = 0;
    virtual LineList& getLines() = 0;
    virtual RowColumnSetMap& getColumnSetMap() = 0;
    virtual const ColumnSetSummary& getColumnSetSummary() = 0;
    virtual bool getHostFlag() = 0;
    virtual PageBreakList& getVerticalPageBreaks() = 0;
    virtual PageBreakList& getHorizontalPageBreaks() = 0;
    virtual GroupTree& getRowGroupsAlias() = 0;
    virtual GroupTree& getColumnGroupsAlias() = 0;
    virtual ContentRecord& getHeaderPart(uint32_t index) = 0;
    virtual ContentRecord& getFooterPart(uint32_t index) = 0;
    virtual MergedRectangles& getMergedCells() = 0;
    virtual MergedLines& getMergedRows() = 0;
    virtual MergedLines& getMergedColumns() = 0;
    virtual std::u16string& getLanguageCode() = 0;
    virtual bool hasLanguageCode() = 0;
    virtual bool getTotalsBelowAlias() = 0;
    virtual bool getTotalsRightAlias() = 0;
    virtual bool getSaveContextFlag() = 0;
    virtual std::u16string& getCurrentLanguage() = 0;
    virtual GUID& getInstanceId() = 0;
    virtual bool isRemapMode() = 0;
    virtual NamedAreas& getNamedAreasAlias() = 0;
    virtual bool isTemplateModeAlias() = 0;
    virtual std::u16string& getPrintSettingsName() = 0;
    virtual ColorList& getColors() = 0;
    virtual FontList& getFonts() = 0;
    virtual ColorIndex& getColorIndex() = 0;
    virtual bool isPageExtentInvalid() = 0;
    virtual PictureList& getPictures() = 0;
    virtual PictureIndex& getPictureIndex() = 0;
    virtual core::ComPtr<LanguageSettings> getLanguageSettings() = 0;
    virtual core::Y4Picture& getBackgroundPicture() = 0;
    virtual TypeEntryList& getTypeEntriesNoRefresh() = 0;
    virtual EmbeddedTableList& getEmbeddedTablesAlias() = 0;
    virtual core::ComPtr<IUnknown> getTemplateParameters() = 0;
    virtual core::Point& getPageExtent() = 0;
    virtual int32_t getNextInsertionRow() = 0;
    virtual int32_t getNextInsertionColumn() = 0;
    virtual CellObjectMap& getCellObjectMapAlias() = 0;
    virtual TypePatternList& getTypePatterns() = 0;
    virtual core::ComPtr<IPictureContext> getPictureContextAlias() = 0;
    virtual core::ComPtr<IPrintSettings> getPrintSettingsAlias() = 0;
    virtual uint32_t getTextDirection() = 0;

    // The ZEDO form (the serializer and the contexts are the platform's).
    virtual void writeZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context, bool writeKey, bool allRows,
                           bool currentLanguageTexts, bool wholeDocument, bool compactPools) = 0;
    virtual void readZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* context, bool applyKey, bool allRows) = 0;

    // Document properties.
    virtual std::u16string getUsedFileName() = 0;
    virtual void setUsedFileName(std::u16string_view name) = 0;
    virtual void setHostValue(uint32_t value) = 0;
    virtual uint32_t getHostValue() = 0;

    // Merged rectangles of the band of rows around a row that no merge crosses.
    virtual void getMergedRectsInRowBand(RectSet& out, int32_t row) = 0;

    virtual LegacyLineTable& getLegacyLineTable() = 0;

    // Change state.
    virtual uint32_t getChangeState() = 0;
    virtual void recordChangeKind(uint32_t kind) = 0;
    virtual void markCellChanged(int32_t row, int32_t column) = 0;
    virtual ChangedCells& getChangedCells() = 0;
    virtual const ColumnSetSummary& getEmptyObjectSet() = 0;

    // Page geometry.
    virtual void getPrintLayoutParams(PrintLayoutParams& out) = 0;
    // Paper code and size in tenths of a millimetre.
    virtual void getPaperSize(int32_t& code, int32_t& width, int32_t& height) = 0;
    virtual void setPaperSize(int32_t code, int32_t width, int32_t height) = 0;
    // The metrics record is changed on the way and restored.
    virtual void getPageSizeInDeviceUnits(ZoomScale& metrics, PageSize& out) = 0;
    virtual void computePageSizeInDeviceUnits(ZoomScale& metrics, uint32_t widthMm, uint32_t heightMm, PageSize& out) = 0;
    virtual void forwardToView(int32_t command, IUnknown* argument) = 0;
    virtual core::ComPtr<IPaginator> getPaginator(bool create) = 0;

    // File imports; the options word goes to the importer unchanged.
    virtual void readXlsFile(std::u16string_view path, uint64_t options) = 0;
    virtual void readXlsFromUrl(std::u16string_view url, uint64_t options) = 0;
    virtual void readXlsxStream(core::IByteStream* stream, uint64_t options) = 0;
    virtual void readXlsxFile(std::u16string_view path, uint64_t options) = 0;
    virtual void readOdsStream(core::IByteStream* stream, uint64_t options) = 0;
    virtual void readOdsFile(std::u16string_view path, uint64_t options) = 0;

    // Pools read in place.
    virtual StringIndex& getFormatStringIndex() = 0;
    virtual StringList& getFormatStrings() = 0;
    virtual StringIndex& getMaskStringIndex() = 0;
    virtual StringList& getMaskStrings() = 0;
    virtual GuidList& getControlTypeIds() = 0;

    virtual void setMerges(const MergeList& merges) = 0;

    // Compact mode.
    virtual bool isCompactMode() = 0;
    virtual core::ComPtr<ITabraDocument> getOriginalSheet() = 0;
    virtual void enterCompactMode(int32_t level, uint32_t flags) = 0;
    virtual void leaveCompactMode() = 0;
    virtual void markCompactCells(bool on) = 0;

protected:
    ~ITabraDocument() = default;
};

}  // namespace tabra
