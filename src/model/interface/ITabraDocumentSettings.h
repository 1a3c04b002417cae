#pragma once
// The first run of the main document interface (operations 4 to 131, after IUnknown): the
// distributed key, area texts, find and replace on texts, the native file, document settings and
// flags, repeated rows and columns, print area, colours, pictures, header and footer, margins
// and the format pool's basic operations. See model/interface/ITabraDocument.h.
#include <string>
#include <string_view>
#include <vector>

#include "model/interface/ITabraDocumentTypes.h"
#include "model/interface/PoolContents.h"

namespace tabra {

struct ITabraDocumentSettings : IUnknown {
    // The key of the document at its row source, and the objects made for it.
    virtual void setDistributedKey(const ByteString& key) = 0;
    virtual ByteString getDistributedKey() = 0;
    virtual bool hasDistributedKey() = 0;
    virtual core::ComPtr<ILinkFactory> getLinkFactory() = 0;
    virtual void setCurrentPosition(int32_t position) = 0;
    virtual core::ComPtr<IDocumentHolder> createHolder() = 0;

    // Address texts of ranges and drawings and the objects they name.
    virtual void getAreaText(IUnknown* object, core::GenericValue& out) = 0;
    virtual core::ComPtr<IUnknown> getAreaFromText(const core::GenericValue& text) = 0;
    virtual void createDrawingObjects(ObjectList& out, const DrawingList& drawings) = 0;
    virtual void createRangeObjects(ObjectList& out, const NamedAreaRefList& areas) = 0;
    virtual void getAreaListText(const ObjectList& objects, core::GenericValue& out) = 0;
    virtual void getAreaListFromText(ObjectList& out, const core::GenericValue& text) = 0;

    // Finding and replacing text. Pointer arguments may be null; the alternative pattern, when
    // not empty, matches as well as the pattern. outputLanguage receives the language of a match,
    // startLanguage (the language of the previous match) is read and cleared.
    virtual bool findTextInCell(const FormatPairView& cell, std::u16string_view pattern, uint32_t flags, IUnknown* presenter,
                                std::u16string* outputLanguage, std::u16string* startLanguage, int32_t* part,
                                std::u16string_view alternative) = 0;
    virtual bool findTextInLocalString(const core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                                       std::u16string* outputLanguage, const std::u16string* startLanguage,
                                       std::u16string_view alternative) = 0;
    virtual bool matchText(std::u16string_view text, std::u16string_view pattern, uint32_t flags, std::u16string_view alternative) = 0;
    virtual uint32_t countTextLines(std::u16string_view text) = 0;
    virtual void replaceTextInCell(ContentRecord& record, std::u16string_view pattern, uint32_t flags,
                                   std::u16string_view replacement, IUnknown* presenter, const std::u16string* language,
                                   int32_t* part, std::u16string_view alternative) = 0;
    virtual void replaceTextInLocalString(core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                                          std::u16string_view replacement, std::u16string_view alternative) = 0;
    virtual std::u16string& replaceText(std::u16string& out, std::u16string_view text, std::u16string_view pattern, uint32_t flags,
                                        std::u16string_view replacement, std::u16string_view alternative) = 0;

    // The whole document as a list stream and as the native file.
    virtual void saveToListStream(core::ListOutStream& out, bool forView, core::ListOutStream* dictionary) = 0;
    virtual void writeTabrixFile(core::IByteStream& stream, bool legacy, bool withSignature, bool forView, uint32_t picturePolicy) = 0;
    virtual void readTabrixFile(core::IByteStream& stream, bool withSignature) = 0;

    // The host's view of the document extension (no reference added), or null.
    virtual IDocumentExtensionView* getAttachedView() = 0;
    virtual void compactFormatPool() = 0;
    virtual void resolveAreaReference(NamedAreaRef& entry) = 0;
    // Fetches every row that still lives at the row source; the used row count afterwards.
    virtual int32_t loadAllRows() = 0;
    virtual void mergeArea(const MergeEntry& entry) = 0;
    virtual bool updatePageExtent(IPaginator* paginator) = 0;

    // Default, row and column formats.
    virtual const CellFormat& getDefaultFormat(CellFormat& out) = 0;
    virtual int32_t setDefaultFormat(const CellFormat& format) = 0;
    virtual core::ComPtr<ColumnSet> getColumnSetOfRow(int32_t row) = 0;
    virtual const CellFormat& getRowFormat(int32_t row, CellFormat& out) = 0;
    virtual void setColumnSetOfRow(int32_t row, core::ComPtr<ColumnSet> set) = 0;
    virtual void setRowFormat(int32_t row, const CellFormat& format) = 0;
    virtual void getColumnFormatOfRow(int32_t row, int32_t column, CellFormat& out) = 0;
    virtual const CellFormat& getColumnFormat(int32_t column, ColumnSet* set, CellFormat& out) = 0;
    virtual void setColumnFormatOfRow(int32_t row, int32_t column, const CellFormat& format) = 0;
    virtual void setColumnFormat(int32_t column, ColumnSet* set, const CellFormat& format) = 0;

    // Document flags and output.
    virtual bool getProtection() = 0;
    virtual void setProtection(bool on) = 0;
    virtual bool getReadOnly() = 0;
    virtual bool getAuxFlag() = 0;
    virtual void setOutputMode(uint32_t mode) = 0;
    virtual uint32_t getOutputMode() = 0;
    virtual bool isOutputEnabled() = 0;
    virtual void setReadOnly(bool on) = 0;
    virtual bool isCellProtected(int32_t row, int32_t column) = 0;
    // Both mark the page extent unknown.
    virtual void invalidatePageExtentAlias() = 0;
    virtual void invalidatePageExtent() = 0;
    // The pool record of the default format.
    virtual const CellFormat& getDefaultFormatRecord() = 0;
    virtual void setDefaultFormatIndex(int32_t index) = 0;
    // Puts (or joins) an area of a template document below the used rows; returns result.
    virtual AreaRef& putArea(AreaRef& result, ITabraDocument* source, const AreaRef& sourceArea, bool join, bool grouped,
                             OpenGroup& group, IUnknown* parameters, bool fillParameters) = 0;
    virtual void setFixedBackground(bool on) = 0;
    virtual bool getFixedBackground() = 0;
    virtual bool getTotalsBelow() = 0;
    virtual bool getTotalsRight() = 0;
    virtual void setTotalsBelow(bool on) = 0;
    virtual void setTotalsRight(bool on) = 0;
    virtual bool getCellDetails(int32_t row, int32_t column, core::Value* out) = 0;
    virtual bool isHyperlink(int32_t row, int32_t column) = 0;
    virtual bool isQuickDrag(int32_t row, int32_t column) = 0;
    virtual bool isDefaultAttributeValue(uint32_t property, uint32_t value) = 0;
    // Bit n set where the two formats agree on property n.
    virtual uint64_t compareCellFormat(const CellFormat& a, const CellFormat& b) = 0;

    // Repeated rows and columns.
    virtual int32_t getRepeatRowsBegin() = 0;
    virtual int32_t getRepeatRowsEnd() = 0;
    virtual int32_t getRepeatColumnsBegin() = 0;
    virtual int32_t getRepeatColumnsEnd() = 0;
    virtual core::ComPtr<ColumnSet> getRepeatColumnsColumnSet() = 0;
    virtual void setRepeatRowsBegin(int32_t row) = 0;
    virtual void setRepeatRowsEnd(int32_t row) = 0;
    virtual void setRepeatColumnsBegin(int32_t column) = 0;
    virtual void setRepeatColumnsEnd(int32_t column) = 0;
    virtual void setRepeatColumnsColumnSet(core::ComPtr<ColumnSet> set) = 0;

    virtual core::ComPtr<IPrintSettings> getPrintSettings() = 0;

    // Colours of group and header areas: read from their pool indexes, or added and stored.
    virtual const core::Color& getGroupsBackColor() = 0;
    virtual const core::Color& getGroupsColor() = 0;
    virtual const core::Color& getHeadersBackColor() = 0;
    virtual const core::Color& getHeadersColor() = 0;
    virtual int32_t setGroupsBackColorValue(const core::Color& color) = 0;
    virtual int32_t setGroupsColorValue(const core::Color& color) = 0;
    virtual int32_t setHeadersBackColorValue(const core::Color& color) = 0;
    virtual int32_t setHeadersColorValue(const core::Color& color) = 0;
    virtual void getDefaultBackColor(core::Color& out) = 0;
    virtual void getDefaultPatternColor(core::Color& out) = 0;
    virtual void getDefaultStyleColor(core::Color& out) = 0;

    // Print area.
    virtual void getPrintArea(AreaRef& out) = 0;
    virtual void setPrintArea(const AreaRef& area) = 0;
    virtual void clearPrintArea() = 0;

    virtual FormatVersion& getFormatVersion() = 0;

    // Languages.
    virtual bool hasSingleLanguage() = 0;
    virtual void mergeLanguageSettings(LanguageSettings* other) = 0;

    // Style source, picture context, step direction, services.
    virtual GUID& getStyleSourceClassId() = 0;
    virtual ByteString& getStyleSourceData() = 0;
    virtual core::ComPtr<IPictureContext> getPictureContext() = 0;
    virtual void setPictureContext(IPictureContext* context) = 0;
    virtual uint32_t getStepDirection() = 0;
    virtual void setStepDirection(uint32_t direction) = 0;
    virtual void setStyleSource(const GUID& classId, const ByteString& data, bool flag) = 0;
    virtual void registerService(IUnknown* object, const GUID& key) = 0;
    virtual bool isTemplateMode() = 0;
    virtual ServiceRegistry& getServiceRegistry() = 0;
    virtual void copySettingsFromDocument(ITabraDocument* other) = 0;
    virtual void assignLanguageSettings(LanguageSettings* other) = 0;

    // Picture pool: indexes that formats store are the 0-based pool position + 1.
    virtual uint32_t addPictureFromValue(const core::Value& value) = 0;
    virtual core::ComPtr<PictureHolder> getPicture(uint64_t index) = 0;
    virtual uint32_t addPicture(PictureHolder* holder) = 0;

    // Named and merged areas following rows.
    virtual void removeNamedAreasInArea(const AreaRef& area) = 0;
    virtual void rebindNamedAreasToRows(const AreaRef& rows) = 0;
    virtual void rebindMergedAreasToRows(const AreaRef& rows) = 0;

    // Header and footer parts (index clamped to 2).
    virtual ContentRecord& getHeaderPartAt(uint64_t index) = 0;
    virtual ContentRecord& getFooterPartAt(uint64_t index) = 0;
    virtual void setHeaderPartFromCell(uint64_t index, CellFormatRef& cell) = 0;
    virtual void setFooterPartFromCell(uint64_t index, CellFormatRef& cell) = 0;

    // Margins and header and footer sizes in millimetres.
    virtual bool checkHeaderFooterFit(double headerSize, double topMargin, double footerSize, double bottomMargin,
                                      double leftMargin, double rightMargin) = 0;
    virtual bool areMarginsPrintable() = 0;
    virtual double getEffectiveHeaderFooterSize(int32_t which, double configured) = 0;
    virtual double getEffectiveHeaderFooterSizeFromSettings(int32_t which) = 0;
    virtual double getEffectiveMargin(int32_t side, double configured) = 0;
    virtual double getEffectiveMarginFromSettings(int32_t side) = 0;
    virtual double calculateHeaderFooterHeight(int32_t which) = 0;
    virtual void setHeaderFooterSizeMm(int32_t which, double millimetres) = 0;
    virtual void setMarginMm(int32_t side, double millimetres) = 0;

    // The format pool.
    virtual std::vector<int32_t>& getFormatMapToDocument(ITabraDocument* target, uint32_t rekey) = 0;
    // The index of an equal record, added when missing.
    virtual int32_t addFormat(const CellFormat& format) = 0;
    // The record at the index; the shared empty record for an index past the pool.
    virtual const CellFormat* getFormat(uint64_t index) = 0;
    virtual void applyDrawingFormat(CellFormatRef& handle) = 0;
    virtual void applyNewDrawingDefaults(CellFormatRef& handle) = 0;
    // Adds the handle's working copy and stores its index in the handle's owner.
    virtual int32_t applyRecordFormat(CellFormatRef& handle) = 0;

protected:
    ~ITabraDocumentSettings() = default;
};

}  // namespace tabra
