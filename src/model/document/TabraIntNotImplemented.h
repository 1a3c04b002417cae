#pragma once
// The document's interfaces and the operations of them that the document does not carry out yet:
// each raises TabraException code 2 with the text "not implemented: <operation>". This header is
// the list of those operations, grouped by the concern they belong to; TabraInt overrides the
// ones it implements. The bases come in the order of the document's interface tables.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/Com.h"
#include "core/ConnectionPoint.h"
#include "core/Geometry.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentCopyTarget.h"
#include "model/interface/IDocumentModified.h"
#include "model/interface/IDocumentNativeStream.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/IPeerEquality.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/sheet/ColumnSet.h"
#include "model/stream/StreamDocument.h"

namespace tabra {

// Meant only as a base, hence the protected constructor. Bases are constructed in the order
// written here, so ConnectionPointContainer receives *this before the bases after it and the
// derived class's members exist; calls through that reference have to wait until construction
// ends. Each override keyword ties a line to a virtual function in a base, so changing a signature
// in an interface stops this header compiling until the matching line changes too. If two bases
// declare the same signature, one body here serves both.
class TabraIntNotImplemented : public core::ObjectRoot,
                               public IDocumentText,
                               public ITabraDocumentHandle,
                               public IPeerEquality,
                               public IListStreamPersist,
                               public IDocumentNativeStream,
                               public IDocumentCopyTarget,
                               public core::ConnectionPointContainer,
                               public ITabraDocument,
                               public IDocumentChangeSource,
                               public IDocumentChangeTracking,
                               public IDocumentModified,
                               public ICloneable,
                               public StreamDocument {
protected:
    // The connection point tells the document's change listeners.
    TabraIntNotImplemented() : ConnectionPointContainer(*this, IChangeEventListener::iid) {}

    // Raises TabraException code 2 with the detail "not implemented: " and the operation's name.
    [[noreturn]] static void notImplemented(const char* operation);

public:
    // ---- Scripting object and component entry --------------------------------------------------------
    void readFile(core::IByteStream*, uint32_t, uint32_t) override { notImplemented("readFile"); }
    void writeFile(core::IByteStream*, uint32_t, IUnknown*) override { notImplemented("writeFile"); }
    // The body has a result type but no return statement, which is valid only because
    // notImplemented cannot return. If that function ever came back, control would run off the end
    // of this and the other value-returning bodies, which is undefined behaviour. This operation
    // and updatePageExtent raise separately, each with its own name in the text, so overriding one
    // leaves the other raising.
    bool updatePageExtentImpl(IPaginator*) override { notImplemented("updatePageExtentImpl"); }
    core::ComPtr<ITabraDocument> getDocumentInterface() override { notImplemented("getDocumentInterface"); }
    void getDescriptor(AreaRef&) override { notImplemented("getDescriptor"); }
    core::ComPtr<IUnknown> getTemplateParameterObject() override { notImplemented("getTemplateParameterObject"); }
    bool updatePageExtent(IPaginator*) override { notImplemented("updatePageExtent"); }
    // Returning a reference needs no object here, because the raise comes before any result is
    // formed. The first AreaRef argument is writable but stays as the caller passed it.
    AreaRef& putArea(AreaRef&, ITabraDocument*, const AreaRef&, bool, bool, OpenGroup&, IUnknown*, bool) override
    { notImplemented("putArea"); }
    core::Rect& getObjectViewRect(core::Rect&, IUnknown*) override { notImplemented("getObjectViewRect"); }
    // The three references keep the values they had before the call, so a caller that catches the
    // exception must not take them for a paper size.
    void getPaperSize(int32_t&, int32_t&, int32_t&) override { notImplemented("getPaperSize"); }
    void setPaperSize(int32_t, int32_t, int32_t) override { notImplemented("setPaperSize"); }

    // ---- Persistence and file dispatch ---------------------------------------------------------------
    void readFileVariant(core::IByteStream*) override { notImplemented("readFileVariant"); }
    // serializeStyleSource calls this with the new style source and styleSourceData_ when that
    // data is not empty, before it saves the source. A raise from here passes out of
    // rebuildStyleRemap after the substitutes were added to the pools, but before the service
    // registry is cleared and before remapMode_ is set to true.
    void readFileVariant2(IUnknown*, const ByteString&) override { notImplemented("readFileVariant2"); }
    void loadFromListStream(core::ListInStream&) override { notImplemented("loadFromListStream"); }
    // serializeStyleSource does not come through here: it saves the style source by calling
    // persistSave with a list stream and false.
    void saveToListStream(core::ListOutStream&, bool, core::ListOutStream*) override { notImplemented("saveToListStream"); }
    void writeTabrixFile(core::IByteStream&, bool, bool, bool, uint32_t) override { notImplemented("writeTabrixFile"); }
    void readTabrixFile(core::IByteStream&, bool) override { notImplemented("readTabrixFile"); }
    bool isDefaultAttributeValue(uint32_t, uint32_t) override { notImplemented("isDefaultAttributeValue"); }
    uint64_t compareCellFormat(const CellFormat&, const CellFormat&) override { notImplemented("compareCellFormat"); }
    // The five trailing flags share one type, so a call with two of them swapped still compiles.
    // Check their order against the interface declaration when adding a call or an override.
    void writeZEDO(IUnknown*, xml2::IXmlWriter*, IUnknown*, bool, bool, bool, bool, bool) override
    { notImplemented("writeZEDO"); }
    void readZEDO(IUnknown*, xml2::IXmlReader*, IUnknown*, bool, bool) override { notImplemented("readZEDO"); }
    bool canSaveEmbeddedTable(uint64_t) override { notImplemented("canSaveEmbeddedTable"); }
    uint32_t addPictureFromStream(const core::Y4Picture&) override { notImplemented("addPictureFromStream"); }
    void writeChangesZEDO(IUnknown*, xml2::IXmlWriter*, IUnknown*, IUnknown*) override { notImplemented("writeChangesZEDO"); }
    void readChangesZEDO(IUnknown*, xml2::IXmlReader*, IUnknown*) override { notImplemented("readChangesZEDO"); }
    // Raises before anything is suspended, so a caller that catches the exception has no matching
    // resumeChangeTracking call to make.
    void suspendChangeTracking() override { notImplemented("suspendChangeTracking"); }
    // Raises like the rest, which matters for cleanup code: destructors are noexcept by default,
    // so a scope guard that let this exception escape its destructor would end the program through
    // std::terminate. The same holds for releaseView and leaveCompactMode.
    void resumeChangeTracking() override { notImplemented("resumeChangeTracking"); }
    // The setters for page breaks, the print area, repeated lines and print settings report their
    // change through markChanged, so they do not call this operation directly.
    void setModified(uint32_t) override { notImplemented("setModified"); }
    uint32_t isModified() override { notImplemented("isModified"); }
    // The smart-pointer results in this header are not returned as null on this path. Testing the
    // result for null therefore does not detect an operation that raises; the caller has to handle
    // TabraException.
    core::ComPtr<IUnknown> clone() override { notImplemented("clone"); }
    void saveObjectForView(IUnknown&, core::IByteStream&) override { notImplemented("saveObjectForView"); }

    // ---- Document properties and flags ---------------------------------------------------------------
    void writeNativeStream(core::IByteStream&) override { notImplemented("writeNativeStream"); }
    void readNativeStream(core::IByteStream&, bool) override { notImplemented("readNativeStream"); }
    core::ComPtr<ILinkFactory> getLinkFactory() override { notImplemented("getLinkFactory"); }
    void setCurrentPosition(int32_t) override { notImplemented("setCurrentPosition"); }
    core::ComPtr<DocumentHolder> createHolder() override { notImplemented("createHolder"); }
    // A yes-or-no query raises instead of answering false, so an operation that is not carried out
    // cannot be mistaken for a document without protection.
    bool getProtection() override { notImplemented("getProtection"); }
    void setProtection(bool) override { notImplemented("setProtection"); }
    bool getReadOnly() override { notImplemented("getReadOnly"); }
    bool getAuxFlag() override { notImplemented("getAuxFlag"); }
    void setReadOnly(bool) override { notImplemented("setReadOnly"); }
    bool isCellProtected(int32_t, int32_t) override { notImplemented("isCellProtected"); }
    void setFixedBackground(bool) override { notImplemented("setFixedBackground"); }
    bool getFixedBackground() override { notImplemented("getFixedBackground"); }
    void setTotalsBelow(bool) override { notImplemented("setTotalsBelow"); }
    void setTotalsRight(bool) override { notImplemented("setTotalsRight"); }
    bool getCellDetails(int32_t, int32_t, core::Value*) override { notImplemented("getCellDetails"); }
    bool isHyperlink(int32_t, int32_t) override { notImplemented("isHyperlink"); }
    bool isQuickDrag(int32_t, int32_t) override { notImplemented("isQuickDrag"); }
    uint32_t getStepDirection() override { notImplemented("getStepDirection"); }
    void setStepDirection(uint32_t) override { notImplemented("setStepDirection"); }
    // The stored source is used by serializeStyleSource, which works from styleSourceClassId_ and
    // styleSourceData_. With a null class id it returns at once and leaves serializedObjectFile_
    // as it was; with empty data it still creates and saves the source but skips reading into it.
    void setStyleSource(const GUID&, const ByteString&, bool) override { notImplemented("setStyleSource"); }
    void copySettingsFromDocument(ITabraDocument*) override { notImplemented("copySettingsFromDocument"); }
    std::u16string getWindowOptionsKey() override { notImplemented("getWindowOptionsKey"); }
    bool getSaveViewSettings() override { notImplemented("getSaveViewSettings"); }
    void setSaveViewSettings(bool) override { notImplemented("setSaveViewSettings"); }
    // Does not consult styleDesign_, which rebuildStyleRemap fills from the platform environment.
    // When there is no environment, that member keeps its earlier value.
    core::ComPtr<IUnknown> getStyleDesign() override { notImplemented("getStyleDesign"); }
    std::u16string getUsedFileName() override { notImplemented("getUsedFileName"); }
    // The view does not own its characters, so an override that keeps the name has to copy it into
    // a string of its own; the caller's buffer may be gone after the call.
    void setUsedFileName(std::u16string_view) override { notImplemented("setUsedFileName"); }
    void setHostValue(uint32_t) override { notImplemented("setHostValue"); }
    uint32_t getHostValue() override { notImplemented("getHostValue"); }

    // ---- Change state, change source and views -------------------------------------------------------
    core::ComPtr<IPaginator> createView(ITabraDocument*) override { notImplemented("createView"); }
    void releaseView() override { notImplemented("releaseView"); }
    bool sendAreaCellsToView(const AreaRef&) override { notImplemented("sendAreaCellsToView"); }
    void refreshViewsFromRow(int32_t) override { notImplemented("refreshViewsFromRow"); }

    // ---- Peer equality and service registration ------------------------------------------------------
    bool isEqualTo(IUnknown*, uint64_t, uint64_t) override { notImplemented("isEqualTo"); }
    // The object comes first and its key second, the reverse of the pairs in serviceRegistry_.
    // serializeStyleSource makes this call on the style source, once for each registered service,
    // and only if the source offers IDocumentCopyTarget. It does so before the source reads its
    // data.
    void registerService(IUnknown*, const GUID&) override { notImplemented("registerService"); }
    void attachServicesToDrawing(DrawingItem*) override { notImplemented("attachServicesToDrawing"); }
    void registerServiceInDrawings(IUnknown*, const GUID&) override { notImplemented("registerServiceInDrawings"); }

    // ---- Language settings ---------------------------------------------------------------------------
    void mergeLanguageSettings(LanguageSettings*) override { notImplemented("mergeLanguageSettings"); }
    void assignLanguageSettings(LanguageSettings*) override { notImplemented("assignLanguageSettings"); }

    // ---- Print area, repeated rows and columns, print settings and page breaks -----------------------
    void setOutputMode(uint32_t) override { notImplemented("setOutputMode"); }
    uint32_t getOutputMode() override { notImplemented("getOutputMode"); }
    bool isOutputEnabled() override { notImplemented("isOutputEnabled"); }
    // The index is not looked at, so a valid and an out-of-range position raise alike. An override
    // returns a reference and so must name an object that outlives the call.
    DrawingItemProperties& getHeaderPartAt(uint64_t) override { notImplemented("getHeaderPartAt"); }
    DrawingItemProperties& getFooterPartAt(uint64_t) override { notImplemented("getFooterPartAt"); }
    void setHeaderPartFromCell(uint64_t, CellFormatRef&) override { notImplemented("setHeaderPartFromCell"); }
    void setFooterPartFromCell(uint64_t, CellFormatRef&) override { notImplemented("setFooterPartFromCell"); }
    // The manual breaks live in printSetup_, where setVerticalPageBreaks and
    // setHorizontalPageBreaks each replace a whole list. This body does not read them, and the
    // list passed in keeps whatever it already held.
    void getPageBreakPositions(bool, PageBreakList&) override { notImplemented("getPageBreakPositions"); }
    void getPrintLayoutParams(PrintLayoutParams&) override { notImplemented("getPrintLayoutParams"); }
    core::ComPtr<IPaginator> getPaginator(bool) override { notImplemented("getPaginator"); }

    // ---- Page margins, header and footer heights and page size ---------------------------------------
    bool checkHeaderFooterFit(double, double, double, double, double, double) override
    { notImplemented("checkHeaderFooterFit"); }
    bool areMarginsPrintable() override { notImplemented("areMarginsPrintable"); }
    double getEffectiveHeaderFooterSize(int32_t, double) override { notImplemented("getEffectiveHeaderFooterSize"); }
    double getEffectiveHeaderFooterSizeFromSettings(int32_t) override
    { notImplemented("getEffectiveHeaderFooterSizeFromSettings"); }
    double getEffectiveMargin(int32_t, double) override { notImplemented("getEffectiveMargin"); }
    // An override that reads the margin through getPrintSetting must allow for an empty value.
    // That is the answer when printSettings_ is null, for example after createPrintSettings ran
    // with no current process.
    double getEffectiveMarginFromSettings(int32_t) override { notImplemented("getEffectiveMarginFromSettings"); }
    double calculateHeaderFooterHeight(int32_t) override { notImplemented("calculateHeaderFooterHeight"); }
    // Print settings 10 and 11 hold the header and footer sizes, and createPrintSettings starts
    // both at 1000, which is 10 mm. Each setPrintSetting call marks the document changed and
    // invalidates the views, so storing both sizes does that twice.
    void setHeaderFooterSizeMm(int32_t, double) override { notImplemented("setHeaderFooterSizeMm"); }
    // The margins in print settings 6 to 9 are kept in hundredths of a millimetre. A value in
    // millimetres has to be multiplied by 100 before it goes to setPrintSetting: 12.5 mm becomes
    // 1250.
    void setMarginMm(int32_t, double) override { notImplemented("setMarginMm"); }
    void getPageSizeInDeviceUnits(ZoomScale&, PageSize&) override { notImplemented("getPageSizeInDeviceUnits"); }
    void computePageSizeInDeviceUnits(ZoomScale&, uint32_t, uint32_t, PageSize&) override
    { notImplemented("computePageSizeInDeviceUnits"); }

    // ---- Value pools ---------------------------------------------------------------------------------




    // ---- Splitting cells -----------------------------------------------------------------------------
    void splitCells(const AreaRef&, bool) override { notImplemented("splitCells"); }

    // ---- Copying areas and drawings into another document --------------------------------------------
    void copyDrawingsToDocument(ITabraDocument*, IMeasureContext*, ITabraLayouter*, ITabraLayouter*, const DrawingList&,
                                core::Point, core::Size&, core::Point&) override
    { notImplemented("copyDrawingsToDocument"); }

    // ---- Compact mode --------------------------------------------------------------------------------
    void enterCompactMode(int32_t, uint32_t) override { notImplemented("enterCompactMode"); }
    // Compact mode affects more than the cells: while isCompactMode() is true, setPrintSetting
    // also passes each value on to the document from getOriginalSheet, if there is one. Print
    // settings changed during compact mode have therefore already reached the original.
    void leaveCompactMode() override { notImplemented("leaveCompactMode"); }
    void markCompactCells(bool) override { notImplemented("markCompactCells"); }

    // ---- Selected areas ------------------------------------------------------------------------------
    void getSelectedAreas(NamedAreaRefList&) override { notImplemented("getSelectedAreas"); }
    void setSelectedAreas(const NamedAreaRefList&) override { notImplemented("setSelectedAreas"); }

    // ---- Find and replace ----------------------------------------------------------------------------
    bool findTextInCell(const FormatPairView&, std::u16string_view, uint32_t, IUnknown*, const std::u16string*,
                        const std::u16string*, int32_t*, std::u16string_view) override
    { notImplemented("findTextInCell"); }
    bool findTextInLocalString(const core::LocalWString&, std::u16string_view, uint32_t, const std::u16string*,
                               const std::u16string*, std::u16string_view) override
    { notImplemented("findTextInLocalString"); }
    // A string view need not end in a null character, so an override must work from its length and
    // not hand data() to a function that expects a terminated string.
    bool matchText(std::u16string_view, std::u16string_view, uint32_t, std::u16string_view) override
    { notImplemented("matchText"); }
    uint32_t countTextLines(std::u16string_view) override { notImplemented("countTextLines"); }
    void replaceTextInCell(DrawingItemProperties&, std::u16string_view, uint32_t, std::u16string_view, IUnknown*,
                           const std::u16string*, int32_t*, std::u16string_view) override
    { notImplemented("replaceTextInCell"); }
    void replaceTextInLocalString(core::LocalWString&, std::u16string_view, uint32_t, std::u16string_view,
                                  std::u16string_view) override
    { notImplemented("replaceTextInLocalString"); }
    // The first argument is also the type of the result, so an override can change the string in
    // place. Growing it may move its buffer, after which any view argument that points into the
    // same string is stale.
    std::u16string& replaceText(std::u16string&, std::u16string_view, std::u16string_view, uint32_t, std::u16string_view,
                                std::u16string_view) override
    { notImplemented("replaceText"); }
    bool findText(std::u16string_view, uint32_t, core::Point*, const AreaRef*, uint32_t*, IUnknown*, const std::u16string*,
                  const std::u16string*, int32_t*, std::u16string_view) override
    { notImplemented("findText"); }
    // The raise is not a "nothing found" answer, and the writable pointer arguments are left
    // alone. A search loop that tests only the result ends with the exception instead of finishing
    // normally.
    bool findValue(const core::Value&, uint32_t, core::Point*, const AreaRef*, uint32_t*) override
    { notImplemented("findValue"); }
    bool findNextMarkedDrawing(uint32_t, core::Point*, uint32_t*) override { notImplemented("findNextMarkedDrawing"); }

    // ---- Drawings in the document --------------------------------------------------------------------
    void autoSizeDrawing(DrawingItem*) override { notImplemented("autoSizeDrawing"); }
    void setDrawingRectFromView(DrawingItem*, IMeasureContext*, ITabraLayouter*, const core::Rect&, bool, bool) override
    { notImplemented("setDrawingRectFromView"); }

    // ---- Embedded tables -----------------------------------------------------------------------------
    core::ComPtr<EmbeddedTable> createEmbeddedTable(const GUID&, const AreaRef&) override
    { notImplemented("createEmbeddedTable"); }
    void addEmbeddedTable(const NamedAreaRef&, EmbeddedTable*) override { notImplemented("addEmbeddedTable"); }
    core::ComPtr<EmbeddedTable> getEmbeddedTable(uint64_t) override { notImplemented("getEmbeddedTable"); }
    core::ComPtr<EmbeddedTable> insertEmbeddedTable(const GUID&, const AreaRef&) override
    { notImplemented("insertEmbeddedTable"); }
    uint64_t findEmbeddedTable(std::u16string_view) override { notImplemented("findEmbeddedTable"); }
    // A list returned by reference has to outlive the call, so an override cannot build it as a
    // local variable.
    EmbeddedTableList& getEmbeddedTables() override { notImplemented("getEmbeddedTables"); }
    bool isEmbeddedTablePlaced(EmbeddedTable*) override { notImplemented("isEmbeddedTablePlaced"); }
    void removeEmbeddedTable(IUnknown*) override { notImplemented("removeEmbeddedTable"); }
    void assignUniqueEmbeddedTableName(EmbeddedTable*, std::u16string_view) override
    { notImplemented("assignUniqueEmbeddedTableName"); }
    void removeAllEmbeddedTables() override { notImplemented("removeAllEmbeddedTables"); }
    // There are two results, the flag and the pointer written through the last argument. On this
    // path neither is produced, and the caller's pointer still holds the table it held before.
    bool copyEmbeddedTable(EmbeddedTable*, core::ComPtr<EmbeddedTable>&) override { notImplemented("copyEmbeddedTable"); }
    bool renameEmbeddedTable(EmbeddedTable*, std::u16string_view) override { notImplemented("renameEmbeddedTable"); }
    // Has the same result type as getEmbeddedTables but does not forward to it, so a class that
    // overrides only one of the two still raises from the other.
    EmbeddedTableList& getEmbeddedTablesAlias() override { notImplemented("getEmbeddedTablesAlias"); }

    // ---- Area address texts and area lists -----------------------------------------------------------
    void getAreaText(IUnknown*, core::GenericValue&) override { notImplemented("getAreaText"); }
    core::ComPtr<IUnknown> getAreaFromText(const core::GenericValue&) override { notImplemented("getAreaFromText"); }
    void createDrawingObjects(ObjectList&, const DrawingList&) override { notImplemented("createDrawingObjects"); }
    void createRangeObjects(ObjectList&, const NamedAreaRefList&) override { notImplemented("createRangeObjects"); }
    void getAreaListText(const ObjectList&, core::GenericValue&) override { notImplemented("getAreaListText"); }
    void getAreaListFromText(ObjectList&, const core::GenericValue&) override { notImplemented("getAreaListFromText"); }

    // ---- Tab-separated text and file import entry points ---------------------------------------------
    void importXlsFromStorage(const core::Value&, std::u16string_view, uint64_t) override
    { notImplemented("importXlsFromStorage"); }
    void importOdsFromGlobalMemory(const core::Value&, std::u16string_view) override
    { notImplemented("importOdsFromGlobalMemory"); }
    void readXlsFile(std::u16string_view, uint64_t) override { notImplemented("readXlsFile"); }
    void readXlsFromUrl(std::u16string_view, uint64_t) override { notImplemented("readXlsFromUrl"); }
    // The stream is not read, so its position is unchanged and the caller can still hand it to
    // another reader after catching the exception.
    void readXlsxStream(core::IByteStream*, uint64_t) override { notImplemented("readXlsxStream"); }
    void readXlsxFile(std::u16string_view, uint64_t) override { notImplemented("readXlsxFile"); }
    void readOdsStream(core::IByteStream*, uint64_t) override { notImplemented("readOdsStream"); }
    // Raises without opening the file, so a missing file and a readable one give the same
    // exception. It does not go through readOdsStream either, so overriding that operation alone
    // does not make reading by name work.
    void readOdsFile(std::u16string_view, uint64_t) override { notImplemented("readOdsFile"); }

};

}  // namespace tabra
