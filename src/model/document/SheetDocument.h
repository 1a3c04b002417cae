#pragma once
// The spreadsheet document: one object that owns the whole model and offers it through the main
// document interface and the smaller interfaces of model/document/SheetDocumentBases.h. It is always
// made by its class factory (createDocumentObject), standalone or aggregated into an outer
// object, and final-constructed before it is handed out.
//
// The implementation is split by concern into the SheetDocument*.cpp files of this folder, each named
// after the operations it holds; the sections below name the file of each group.
//
// The document's state lives in part objects, each with its own header in the folder of its
// concept (model/sheet, model/group, model/merge, model/drawing, model/pool, model/areaformat,
// model/settings, model/print, model/range, model/table, model/control, model/host, model/undo,
// model/edit, model/template, and this folder for the document's own parts), to which its
// operations forward. A new operation goes into the part it concerns; the
// document keeps the interfaces in their table order.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Picture.h"
#include "core/PrintSettings.h"
#include "core/RWMutex.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/area/PutAreaOptions.h"
#include "model/areaformat/AreaFormatHost.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/content/LegacyCellFormat.h"
#include "model/control/CellObjects.h"
#include "model/control/DocumentControls.h"
#include "model/document/DocumentHostHandles.h"
#include "model/document/DocumentProperties.h"
#include "model/document/SheetDocumentBases.h"
#include "model/document/StreamedDocumentLinks.h"
#include "model/drawing/DrawingHost.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/edit/AreaEditHost.h"
#include "model/edit/CellStoreHost.h"
#include "model/edit/EmbeddedTablePlacements.h"
#include "model/edit/RowColumnSets.h"
#include "model/edit/SheetAreaClearing.h"
#include "model/edit/SheetAreaCopies.h"
#include "model/edit/SheetAreaEdits.h"
#include "model/edit/SheetCellSplits.h"
#include "model/format/FormatDefaults.h"
#include "model/group/GroupHost.h"
#include "model/group/SheetOutlineGroups.h"
#include "model/host/DocumentHostLinks.h"
#include "model/host/HostLinksHost.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/interface/IResourceVisitable.h"
#include "model/interface/ITabSeparatedTextSource.h"
#include "model/interface/PrintLayoutParams.h"
#include "model/measure/IMeasureContext.h"
#include "model/merge/MergeHost.h"
#include "model/merge/SheetMerges.h"
#include "model/pool/DocumentFormatStore.h"
#include "model/pool/FormatStoreHost.h"
#include "model/pool/FormatTranslation.h"
#include "model/pool/PictureHolder.h"
#include "model/pool/PictureHost.h"
#include "model/pool/SheetPictures.h"
#include "model/print/PageGeometry.h"
#include "model/print/PrintHost.h"
#include "model/print/SheetPrintSetup.h"
#include "model/range/NamedAreaHost.h"
#include "model/range/SheetNamedAreas.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/DocumentLanguages.h"
#include "model/settings/DocumentSettings.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/PageSize.h"
#include "model/settings/PresentationContext.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/DistributedRows.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/PageFlags.h"
#include "model/sheet/RowSourceHost.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"
#include "model/stream/LegacyTables.h"
#include "model/stream/ListStorage.h"
#include "model/table/EmbeddedTables.h"
#include "model/template/TemplateOutput.h"
#include "model/template/TemplateOutputHost.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/text/ITemplateParameters.h"
#include "model/undo/AreaCellsSource.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/DocumentChanges.h"
#include "model/undo/IChangeLog.h"
#include "model/zedo/ChangesFormHost.h"
#include "model/zedo/ZedoElements.h"

namespace tabra {

// The document class and its two outer forms.
inline constexpr GUID kDocumentClassId = kTabraDocumentClassId;
class SheetDocument;
// The operation classes the document makes for each operation.
class CellValues;
class DocumentServices;
class DocumentTabSeparatedText;
class DocumentTexts;
class FormatImport;
class LineSizes;
class SheetCells;
struct IAttachedView;
struct IStreamContext;
class StreamContext;
// The document's stream forms, which put its parts together (model/liststream, model/nativefile,
// model/zedo).
class DocumentListReader;
class DocumentListStream;
class DocumentListWriter;
class LegacySectionsReader;
class LegacySectionsWriter;
class StreamedContentTakeover;
class TabrixFile;
namespace zedo {
class ZedoDocumentReader;
class ZedoDocumentWriter;
}  // namespace zedo
using TabraDocument = core::Object<SheetDocument>;
using TabraDocumentAggregate = core::AggregatedObject<SheetDocument>;

// The class factory's creator: standalone without an outer object, aggregated with one.
HRESULT createDocumentObject(IUnknown* outer, const IID& iid, void** out) noexcept;

class SheetDocument : public SheetDocumentBases,
                      public FormatAttributePools,
                      public LegacyFormatDocument,
                      public DocumentHostHandles,
                      public IResourceVisitable,
                      public ITabSeparatedTextSource,
                      public AreaCellsSource,
                      private MergeHost,
                      private NamedAreaHost,
                      private GroupHost,
                      private AreaFormatHost,
                      private DrawingHost,
                      private PictureHost,
                      private LanguageHost,
                      private ChangeHost,
                      private FormatStoreHost,
                      private TemplateOutputHost,
                      private AreaEditHost,
                      private PrintHost,
                      private HostLinksHost,
                      private RowSourceHost,
                      private CellStoreHost,
                      private zedo::ChangesFormHost {
    friend class DocumentListReader;
    friend class DocumentListStream;
    friend class DocumentListWriter;
    friend class LegacySectionsReader;
    friend class LegacySectionsWriter;
    friend class StreamedContentTakeover;
    friend class TabrixFile;
    friend class zedo::ZedoDocumentReader;
    friend class zedo::ZedoDocumentWriter;

public:
    // Rows and columns a cell may have: row + 1 and column + 1 must stay counts.
    static constexpr int32_t kMaxRowIndex = kMaxCellRow;
    static constexpr int32_t kMaxColumnIndex = kMaxCellColumn;

    SheetDocument();
    ~SheetDocument() override;

    // ---- Object --------------------------------------------------------------------------------
    void* findInterface(const IID& iid) noexcept override;
    HRESULT finalConstruct() override { return connectProcessService(); }
    void finalRelease() noexcept override;

    // ---- Document text interface -----------------------------------------------------------------
    HRESULT connectProcessService() override;
    void notifyListenersClosing() override { hostLinks_.close(); }
    // Reading and writing by file type (model/host/DocumentHostLinks.h): the holder carries them out
    // (the component's script object); a document the model makes alone raises TabraException code 2.
    void readFile(core::IByteStream* stream, uint32_t mode, uint32_t type) override
    {
        hostLinks_.readFile(stream, mode, type);
    }
    void writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments) override
    {
        hostLinks_.writeFile(stream, type, attachments);
    }
    void readFileVariant(core::IByteStream* stream) override { hostLinks_.readFileVariant(stream); }
    // The holder's entries, not counted: the holder owns the document; null lets them go.
    void setFileEntries(DocumentFileEntries* entries) noexcept { hostLinks_.setFileEntries(entries); }

    // ---- Equality with a peer document (SheetDocumentPeerEquality.cpp) -------------------------------
    bool isEqualTo(IUnknown* peer, uint64_t a, uint64_t b) override;

    // ---- List-stream persistence ---------------------------------------------------------------
    GUID getPersistClassId() override { return kDocumentClassId; }
    void persistSave(core::ListOutStream& out, bool forView) override;
    // The whole document as a list stream (model/liststream/). A stream that fails to read
    // raises core::ListStreamException (core::FileException 8 for a newer version) and leaves the
    // document as it was.
    void saveToListStream(core::ListOutStream& out, bool forView, core::ListOutStream* dictionary) override;
    void loadFromListStream(core::ListInStream& in) override;
    bool canSaveEmbeddedTable(uint64_t number) override;

    // ---- The native file (model/nativefile/) ----------------------------------------------------
    // The current form: signature, version and the document's list stream. A write that raises
    // leaves the format version as it was; a read checks the whole file's frame before the
    // document changes and puts the document back when its payload proves bad (both errors as
    // core::FileException code 8 or core::ListStreamException).
    void writeTabrixFile(core::IByteStream& stream, bool legacy, bool withSignature, bool forView,
                         uint32_t picturePolicy) override;
    void readTabrixFile(core::IByteStream& stream, bool withSignature) override;

    // ---- XLSX packages, read by the XLSX importer (SheetDocumentXlsxImport.cpp) -------------------
    void readXlsxStream(core::IByteStream* stream, uint64_t options) override;
    void readXlsxFile(std::u16string_view path, uint64_t options) override;
    void readXlsFile(std::u16string_view path, uint64_t options) override;
    void importXlsFromStorage(const core::Value& source, std::u16string_view areaText, uint64_t options) override;
    void readXlsFromUrl(std::u16string_view url, uint64_t options) override;
    // ---- ODS packages, read by the ODS importer (SheetDocumentOdsImport.cpp) ----------------------
    void readOdsStream(core::IByteStream* stream, uint64_t options) override;
    void readOdsFile(std::u16string_view path, uint64_t options) override;
    void importOdsFromGlobalMemory(const core::Value& source, std::u16string_view rangeText) override;

    // ---- Registered services (model/host/DocumentServices.h) -----------------------------------------
    // The language settings, the style object and the picture context go to their setters; any
    // other service is kept and handed to the embedded objects of the drawings.
    void registerService(IUnknown* object, const GUID& key) override;
    void registerServiceInDrawings(IUnknown* object, const GUID& key) override;
    void attachServicesToDrawing(DrawingItem* drawing) override;

    // ---- Language settings of other documents (model/settings/DocumentLanguages.h) ------------------
    void mergeLanguageSettings(LanguageSettings* other) override { languages_.merge(other); }
    void assignLanguageSettings(LanguageSettings* other) override { languages_.assign(other); }

    // ---- Change source -------------------------------------------------------------------------
    void attachChangeSource(IUnknown* source) override { distributedRows_.attach(source); }
    int32_t reservedChangeSourceSlot() override { return 0; }
    void registerWithLinkFactory() override { distributedRows_.registerWithLinkFactory(); }

    // ---- Change tracking ------------------------------------------------------------------------
    void stopChangeTracking() override { markChanged(kMarkEverythingChanged); }
    // Everything changed without fetching the rows first, for a read that replaces them: the row
    // source is let go unless a link factory keeps it.
    void markAllChanged() { changes_.markAllChanged(); }
    void resetChangeTracking() override { changes_.reset(); }
    bool supportsChangesForm() override { return true; }
    // Set and cleared by the change source; kept as given.
    void suspendChangeTracking() override { changes_.setSuspended(true); }
    void resumeChangeTracking() override { changes_.setSuspended(false); }
    bool isChangeTrackingSuspended() const noexcept { return changes_.isSuspended(); }

    // ---- Modified mark, kept for the host ------------------------------------------------------
    void setModified(uint32_t mark) override { changes_.setModifiedMark(mark); }
    uint32_t isModified() override { return changes_.modifiedMark(); }

    // ---- The key of the document at its row source ------------------------------------------
    void setDistributedKey(const ByteString& key) override { distributedRows_.setKey(key); }
    ByteString getDistributedKey() override { return distributedRows_.key(); }
    bool hasDistributedKey() override { return !distributedRows_.key().empty(); }

    // ---- Document properties and flags (SheetDocumentProperties.cpp, SheetDocumentCellFlags.cpp) --------
    // The native file with its signature, through the main interface's writer and reader.
    void writeNativeStream(core::IByteStream& stream) override;
    void readNativeStream(core::IByteStream& stream, bool argument) override;
    // A holder of this document, made through the process by the holder's class; null when the
    // process makes none.
    core::ComPtr<IDocumentHolder> createHolder() override;
    core::ComPtr<ILinkFactory> getLinkFactory() override;
    void setCurrentPosition(int32_t position) override;
    // The ZEDO writer reads it.
    const core::Point& getCurrentPosition() const noexcept { return changes_.currentPosition(); }
    // Protection and read-only mark the document changed only when they change; the other
    // setters always do; the aux flag and the host value never do.
    bool getProtection() override { return properties_.protection; }
    void setProtection(bool on) override;
    bool getReadOnly() override { return properties_.readOnly; }
    void setReadOnly(bool on) override;
    bool getAuxFlag() override { return settings_.auxFlag; }
    bool getFixedBackground() override { return properties_.fixedBackground; }
    void setFixedBackground(bool on) override;
    void setTotalsBelow(bool on) override;
    void setTotalsRight(bool on) override;
    uint32_t getStepDirection() override { return properties_.stepDirection; }
    void setStepDirection(uint32_t direction) override;
    bool getSaveViewSettings() override { return properties_.saveViewSettings; }
    void setSaveViewSettings(bool on) override;
    std::u16string getWindowOptionsKey() override { return properties_.windowOptionsKey; }
    // The host's document operations set the key.
    void setWindowOptionsKey(std::u16string_view key) { properties_.windowOptionsKey = key; }
    core::ComPtr<IUnknown> getStyleDesign() override { return presentation_.styleDesign; }
    // No change marking.
    void setStyleSource(const GUID& classId, const ByteString& data, bool flag) override;
    // Kept by an attached view that shows the document in a file context, else by the document;
    // the setter marks changed.
    std::u16string getUsedFileName() override;
    void setUsedFileName(std::u16string_view name) override;
    uint32_t getHostValue() override { return properties_.hostValue; }
    void setHostValue(uint32_t value) override { properties_.hostValue = value; }
    // Languages, totals placement, services, style design and source, picture context, host and
    // save-context flags and the language code of the other document; no change marking.
    void copySettingsFromDocument(ITabraDocument* other) override;
    // From the effective formats: protected unless property 16 is present with flag 1; a
    // hyperlink answers for the top-left cell of a merged area, quick drag for the cell itself.
    bool isCellProtected(int32_t row, int32_t column) override;
    bool isHyperlink(int32_t row, int32_t column) override;
    bool isQuickDrag(int32_t row, int32_t column) override;
    // The value of the covering area's top-left cell, unless its details use (property 19) is 2;
    // else the value of the row's first cell whose own details use is 1. False when none.
    bool getCellDetails(int32_t row, int32_t column, core::Value* out) override;

    // ---- Rows and cells (model/edit/SheetCells.h) ------------------------------------------------
    int32_t loadAllRows() override { return distributedRows_.loadAll(); }
    int32_t getUsedRowCount() override { return rows_.usedRowCount(); }
    void setUsedRowCount(int32_t count) override;
    uint32_t getLayoutChangeCount() override { return changes_.layoutChangeCount(); }
    bool getRowCells(int32_t row, CellVector*& out) override;
    bool findCell(int32_t row, int32_t column, FormatPairView& out) override;
    bool findRow(int32_t row, int64_t*& out) override;
    CellVector& getOrAddRowCells(int32_t row) override;
    void clearContent() override;
    CellFormatRef& getOrAddCell(CellFormatRef& out, int32_t row, int32_t column) override;
    void adoptRowCells(int32_t row, std::vector<CellRecord>&& records) override;
    void clearRow(int32_t row) override;
    int64_t* getOrAddRow(int32_t row) override;
    void setCellContent(int32_t row, int32_t column, const ContentRecord& properties) override;
    bool removeCell(int32_t row, int32_t column) override;
    RowMap& getRowMap() override { return rows_.rowMap(); }

    // ---- Change state --------------------------------------------------------------------------
    uint32_t getChangeState() override { return changes_.state(); }
    void recordChangeKind(uint32_t kind) override { markChanged(kind); }
    void markCellChanged(int32_t row, int32_t column) override { changes_.markCell(row, column); }
    ChangedCells& getChangedCells() override { return changes_.changedCells(); }
    const ColumnSetSummary& getEmptyObjectSet() override { return DocumentChanges::emptyObjectSet(); }

    // ---- Views ---------------------------------------------------------------------------------
    void forwardToView(int32_t command, IUnknown* argument) override;
    // Listeners told, a repaint pending, the host's view told of the rows from row on, and the
    // document's own layouters laid out again from there.
    void refreshViewsFromRow(int32_t row) override;
    // ---- Views: laying out again from a changed row ---------------------------------------------
    // From row (none when -1) less the tallest merge on, then recomputed.
    void refreshViewFromRow(int32_t row, ITabraLayouter& layouter);
    // The host's view gets the existing cells of a rectangle area's rows of its column set, a
    // merged area once as its top-left cell; true when the view took any. Other kinds, and a
    // document without the host's view, answer false; an area of more than kMaxCellsPerEdit
    // cells is refused (core::IllegalArgumentException).
    bool sendAreaCellsToView(const AreaRef& area) override;
    // The paginator a view lays the document out with: the host's view makes and lets go of its
    // own; without it the document makes one over the print measuring context, kept until the
    // views are invalidated or it is let go (PageGeometry).
    core::ComPtr<IPaginator> createView(ITabraDocument* document) override { return geometry_.createView(document); }
    void releaseView() override { geometry_.releaseView(); }
    // Tells the listeners connected at the document's connection point that it changed.
    void notifyChangeListeners() override { changes_.tellListeners(); }
    // A new measuring context for this document at screen resolution (96 dpi), with its style
    // design; raises TabraException when none can be made.
    core::ComPtr<IMeasureContext> createMeasureContextForDocument();
    // The document's print measuring context (600 dpi): made on first use, kept until the views
    // are invalidated.
    core::ComPtr<IMeasureContext> getMeasureContext();

    // ---- Undo and redo -------------------------------------------------------------------------
    core::ComPtr<IChangeLog> beginUndoRecord() override { return changes_.beginUndoStep(); }
    core::ComPtr<IChangeLog> getUndoRecorder() override { return changes_.history().undoRecorder(); }
    core::ComPtr<IChangeLog> getRedoRecorder() override { return changes_.history().redoRecorder(); }
    void undo(IUnknown* argument) override { changes_.history().undo(argument); }
    void redo(IUnknown* argument) override { changes_.history().redo(argument); }
    bool canUndo() override { return changes_.history().canUndo(); }
    bool canRedo() override { return changes_.history().canRedo(); }
    void dropOldestUndoStep() override { changes_.history().dropOldestStep(); }
    void clearRedo() override { changes_.history().clearRedo(); }
    int32_t getSavedUndoDepth() override { return changes_.history().savedDepth(); }
    int32_t getUndoDepth() override { return changes_.history().depth(); }
    void releaseInactiveRecorders() override { changes_.history().releaseInactive(); }
    void saveUndoHistory(core::IByteStream& stream) override { changes_.saveHistory(stream); }
    void loadUndoHistory(core::IByteStream& stream) override { changes_.loadHistory(stream); }
    // The file writers: the document as written is the one at the current undo depth.
    void markUndoDepthSaved() { changes_.history().markDepthSaved(); }

    // ---- Parts of the document as list streams (model/liststream/DocumentPartStream.h) -------------
    // The column sets, drawings (without controls), row groups, merged areas and pictures, without
    // cells; formats travel as indexes of the writer's pools. Loading replaces the document's
    // content by the part, and from then on the document writes and finds (findColumnSetById)
    // the part's column sets. A malformed part raises core::ListStreamException and changes nothing.
    void savePartToListStream(const RefPtr<ListOutputStorage>& storage);
    void loadPartFromListStream(const RefPtr<ListInputStorage>& storage);

    // ---- Column sets the rows need -------------------------------------------------------------
    core::ComPtr<ColumnSet> getColumnSetOfRow(int32_t row) override;
    void ensureColumnCountOfRow(int32_t row, int32_t count) override;
    core::ComPtr<ColumnSet> getDefaultColumnSet() override { return sheetSets_.defaultSet(); }
    core::ComPtr<ColumnSet> getDefaultColumnSetAlias() override { return getDefaultColumnSet(); }
    RowColumnSetMap& getColumnSetMap() override { return sheetSets_.rowMap(); }
    void setColumnSets(const RowColumnSetMap& sets) override;

    // ---- Column sets ---------------------------------------------------------------------------
    void setColumnSetOfRow(int32_t row, core::ComPtr<ColumnSet> set) override;
    const ColumnSetSummary& getColumnSetSummary() override;
    uint32_t getColumnCount(core::ComPtr<ColumnSet> set) override;
    uint32_t getColumnCountOfRow(int32_t row) override;
    void setColumnCountOfRow(int32_t row, uint32_t count) override;
    std::pair<uint32_t, int32_t> getTableSize() override;
    void getTableDimensions(TableDimensions& out) override;
    void setTableDimensions(const TableDimensions& dimensions) override;
    core::ComPtr<ColumnSet> findColumnSetById(const GUID& id) override;
    core::ComPtr<ColumnSet> getColumnSetByIdOrDefault(const GUID& id) override;
    // This document's column set with the identifier of another document's set, else the default
    // set (also for none): how column sets are rebound when content moves between documents.
    core::ComPtr<ColumnSet> columnSetNamedLike(const ColumnSet* set) override;
    // The document an operation takes its content from; none raises core::IllegalArgumentException.
    static ITabraDocument& requireSourceDocument(ITabraDocument* source, const char16_t* operation);
    uint32_t findRowOfColumnSet(ColumnSet* set) override;
    uint32_t getFirstRowOfColumnSet(ColumnSet* set) override;
    core::ComPtr<ColumnSet> getWidestColumnSet() override;
    void bindAreaToDocument(AreaRef& area) override;
    void resolveColumnSet(core::ComPtr<ColumnSet>& set) override;
    core::ComPtr<ColumnSet> getRepeatColumnsColumnSet() override;
    void setRepeatColumnsColumnSet(core::ComPtr<ColumnSet> set) override;
    core::ComPtr<ColumnSet> createColumnSetCopy(ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                                bool convert) override;
    void copyColumnSetFromDocument(ColumnSet* destination, ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                   bool convert) override;
    void assignColumnSetToRows(ColumnSet* set, const AreaRef& rows) override;
    void removeColumnSetsInArea(const AreaRef& area) override;
    // Operations of the document object for the other subsystems. ensureColumnCount raises the
    // set's count (keeping the table width, marking changed, a layout change); resizeColumnSet
    // sets it (a layout change, no change marking); trimColumnSet lowers it to what the set's
    // entries, rows, drawings, named and merged areas need.
    void ensureColumnCount(ColumnSet& set, int32_t count) override;
    void resizeColumnSet(ColumnSet& set, int32_t count) override;
    int32_t getMaxColumnCount() override;
    void trimColumnSet(ColumnSet& set) override;

    // ---- Default, row and column formats -------------------------------------------------------
    bool findColumnEntry(ColumnSet* set, int32_t column, int64_t*& out) override
    {
        return areaFormats_.findColumnEntry(set, column, out);
    }
    bool findColumnEntryOfRow(int32_t row, int32_t column, int64_t*& out) override
    {
        return areaFormats_.findColumnEntryOfRow(row, column, out);
    }
    bool findColumnFormat(ColumnSet* set, int32_t column, const CellFormat*& out) override
    {
        return areaFormats_.findColumnFormat(set, column, out);
    }
    bool findColumnFormatOfRow(int32_t row, int32_t column, const CellFormat*& out) override
    {
        return areaFormats_.findColumnFormatOfRow(row, column, out);
    }
    int64_t* getOrAddColumnEntry(ColumnSet* set, int32_t column) override
    {
        return areaFormats_.addColumnEntry(set, column);
    }
    int64_t* getOrAddColumnEntryOfRow(int32_t row, int32_t column) override
    {
        return areaFormats_.addColumnEntryOfRow(row, column);
    }
    bool removeColumnEntry(ColumnSet* set, int32_t column) override
    {
        return areaFormats_.removeColumnEntry(set, column);
    }
    bool removeColumnEntryOfRow(int32_t row, int32_t column) override
    {
        return areaFormats_.removeColumnEntryOfRow(row, column);
    }
    const CellFormat& getDefaultFormat(CellFormat& out) override { return areaFormats_.defaultFormat(out); }
    int32_t setDefaultFormat(const CellFormat& format) override { return areaFormats_.setDefaultFormat(format); }
    const CellFormat& getRowFormat(int32_t row, CellFormat& out) override { return areaFormats_.rowFormat(row, out); }
    void setRowFormat(int32_t row, const CellFormat& format) override { areaFormats_.setRowFormat(row, format); }
    const CellFormat& getColumnFormat(int32_t column, ColumnSet* set, CellFormat& out) override
    {
        return areaFormats_.columnFormat(column, set, out);
    }
    void setColumnFormat(int32_t column, ColumnSet* set, const CellFormat& format) override
    {
        areaFormats_.setColumnFormat(column, set, format);
    }
    void getColumnFormatOfRow(int32_t row, int32_t column, CellFormat& out) override
    {
        areaFormats_.columnFormatOfRow(row, column, out);
    }
    void setColumnFormatOfRow(int32_t row, int32_t column, const CellFormat& format) override
    {
        areaFormats_.setColumnFormatOfRow(row, column, format);
    }

    // ---- Row heights and column widths (model/edit/LineSizes.h) ----------------------------------
    int32_t getRowHeight(int32_t row) override;
    int32_t getColumnWidth(int32_t column, ColumnSet* set) override;
    int32_t getColumnWidthOfRow(int32_t row, int32_t column) override;
    uint32_t getColumnWidthWeightFactor(int32_t column, ColumnSet* set) override;
    uint32_t getColumnWidthWeightFactorOfRow(int32_t row, int32_t column) override;
    bool isRowHidden(int32_t row) override;
    bool isColumnHidden(int32_t column, ColumnSet* set) override;
    bool isColumnAutoWidth(int32_t column, ColumnSet* set) override;
    int32_t getVisibleRowIndex(int32_t row) override;
    int32_t getAreaRowHeight(const AreaRef& area, bool& isDefault, bool& mixed) override;
    int32_t getAreaColumnWidth(const AreaRef& area, bool& isDefault, bool& mixed) override;
    uint32_t getAreaWidthWeightFactor(const AreaRef& area, bool& mixed) override;
    bool getAreaHorizontalStretch(const AreaRef& area) override;
    void setAreaRowHeight(const AreaRef& area, bool autoHeight, uint32_t height, bool keepHeights) override;
    bool setAreaColumnWidth(const AreaRef& area, bool toDefault, uint32_t width) override;
    bool setAreaWidthWeightFactor(const AreaRef& area, uint32_t factor) override;
    bool setAreaHorizontalStretch(const AreaRef& area, bool stretch) override;
    int32_t measureColumnContentWidth(int32_t row, int32_t column) override;
    // The device width of one cell's text in the context; -1 for a cell without text.
    int32_t measureCellContentWidth(int32_t row, int32_t column, IMeasureContext& context);

    // ---- Row and column groups (SheetOutlineGroups) -------------------------------------------------
    GroupTree& getRowGroups() override { return groups_.of(false); }
    GroupTree& getColumnGroups() override { return groups_.of(true); }
    GroupTree& getRowGroupsAlias() override { return getRowGroups(); }
    GroupTree& getColumnGroupsAlias() override { return getColumnGroups(); }
    GroupTree& getGroupNodes(bool columns) override { return groups_.of(columns); }
    void setGroupNodes(bool columns, const GroupTree& tree) override { groups_.assign(columns, tree); }
    void linkGroupHierarchy() override { groups_.linkHierarchy(); }
    bool isGroupCollapsed(bool columns, int32_t index) override { return groups_.isCollapsed(columns, index); }
    bool isGroupHiddenByParent(bool columns, int32_t index) override { return groups_.isHiddenByParent(columns, index); }
    void collapseGroup(bool columns, int32_t index, bool recursive) override { groups_.collapse(columns, index, recursive); }
    void expandGroup(bool columns, int32_t index, bool recursive) override { groups_.expand(columns, index, recursive); }
    void showGroupLevel(bool columns, int32_t level, bool collapseDeeper) override
    {
        groups_.showLevel(columns, level, collapseDeeper);
    }
    int32_t groupArea(const AreaRef& area, bool columns, int32_t headerPlacement) override
    {
        return groups_.group(area, columns, headerPlacement);
    }
    void ungroupArea(const AreaRef& area, bool columns) override { groups_.ungroup(area, columns); }
    void getGroupArea(bool columns, const GroupNode& node, AreaRef& out) override { out = groups_.areaOf(columns, node); }
    void getGroupAreaByIndex(bool columns, int32_t index, AreaRef& out) override { out = groups_.areaAt(columns, index); }
    int32_t findGroupAt(bool columns, int32_t position, int32_t maxLevel, ColumnSet* set, AreaRef* out) override
    {
        return groups_.findAt(columns, position, maxLevel, set, out);
    }
    int32_t findGroupAtCell(bool columns, int32_t column, int32_t row, bool expandedOnly, AreaRef* out) override
    {
        return groups_.findAtCell(columns, column, row, expandedOnly, out);
    }
    uint32_t getRowGroupMarginWidth() override { return groups_.rowMarginWidth(); }
    // For readers that fill a tree of their own: the group of the area's rows or columns in the
    // tree; its index, or -1.
    int32_t insertGroup(const AreaRef& area, bool columns, GroupTree& tree, int32_t headerPlacement)
    {
        return groups_.insert(area, columns, tree, headerPlacement);
    }

    // ---- Hiding and showing rows and columns (model/edit/LineHiding.h) ------------------------------
    void hideArea(const AreaRef& area) override;
    void showArea(const AreaRef& area, bool expandGroups) override;
    bool isCellVisible(int32_t column, int32_t row) override;

    // ---- Effective cell format (SheetAreaFormats) ------------------------------------------------
    void resolveCellFont(const CellFormat& format, core::Font& font) override
    {
        areaFormats_.resolveFont(format, font);
    }
    void getEffectiveCellFont(int32_t row, int32_t column, core::Font& out) override
    {
        areaFormats_.effectiveFont(row, column, out);
    }
    void getEffectiveCellFormat(int32_t row, int32_t column, CellFormat& out, bool resolveAlignment,
                                bool mirror) override
    {
        areaFormats_.effectiveFormat(row, column, out, resolveAlignment, mirror);
    }
    void getEffectiveCell(int32_t row, int32_t column, CellAccessor& out, bool resolveAlignment, bool copyObjects,
                          bool mirror) override
    {
        areaFormats_.effectiveCell(row, column, out, resolveAlignment, copyObjects, mirror);
    }
    uint32_t getEffectiveHorizontalAlignment(const FormatPairView& cell, bool mirror) override
    {
        return areaFormats_.effectiveHorizontalAlignment(cell, mirror);
    }
    uint32_t getEffectiveIndent(const CellFormat& format, int32_t row) override
    {
        return areaFormats_.effectiveIndent(format, row);
    }
    bool isCellMarkedIncomplete(const FormatPairView& cell) override { return areaFormats_.isMarkedIncomplete(cell); }

    // ---- Formats applied to areas (SheetAreaFormats) -----------------------------------------------
    void applyFormatToArea(const AreaRef& area, const FormatPairView& source, uint64_t mask, bool fillOnly,
                           bool mergedEdge) override
    {
        areaFormats_.applyFormat(area, source, mask, fillOnly, mergedEdge);
    }
    void applyFontToArea(const AreaRef& area, const core::Font& font, uint32_t attributeMask) override
    {
        areaFormats_.applyFont(area, font, attributeMask);
    }
    void outlineArea(const AreaRef& area, const CellFormat& borders, bool givenSidesOnly, bool mergedEdge) override
    {
        areaFormats_.outline(area, borders, givenSidesOnly, mergedEdge);
    }
    // Page flags (model/sheet/PageFlags.h) of the rows or columns of an area: 0 none has it, 1 all
    // have it, 2 mixed (or an area of another kind).
    uint32_t getPageTop(const AreaRef& area) override { return areaFormats_.pageFlag(area, kPageTop); }
    uint32_t getPageBottom(const AreaRef& area) override { return areaFormats_.pageFlag(area, kPageBottom); }
    uint32_t getStayWithNext(const AreaRef& area) override { return areaFormats_.pageFlag(area, kStayWithNext); }
    void setPageTop(const AreaRef& area, bool set) override { areaFormats_.setPageFlag(area, kPageTop, set); }
    void setPageBottom(const AreaRef& area, bool set) override { areaFormats_.setPageFlag(area, kPageBottom, set); }
    void setStayWithNext(const AreaRef& area, bool set) override { areaFormats_.setPageFlag(area, kStayWithNext, set); }

    // ---- Common format of an area and of drawings (SheetAreaFormats) ------------------------------
    uint64_t getAreaCommonFormat(const AreaRef& area, CellAccessor& out, uint32_t* fontDifference, bool mergedEdge,
                                 bool effective) override
    {
        return areaFormats_.commonFormat(area, out, fontDifference, mergedEdge, effective);
    }
    uint64_t getDrawingsCommonFormat(const DrawingList& drawings, DrawingChange& out, uint32_t& fontDifference) override
    {
        return areaFormats_.drawingsCommonFormat(drawings, out, fontDifference);
    }

    // ---- Formats and drawings from another document (SheetDocumentFormatImport.cpp, pool/FormatImport.h)
    void importFormatFromDocument(CellFormat& out, ITabraDocument* source, const CellFormat& sourceRecord, bool rekey,
                                  uint64_t mask) override;
    void importDrawingFromDocument(ITabraDocument* source, DrawingItem* drawing, bool rekey, uint64_t mask) override;
    DrawingChange& importDrawingFormatFromDocument(DrawingChange& out, ITabraDocument* source, DrawingItem* sourceDrawing,
                                                   bool rekey, uint64_t mask) override;
    // ---- Copying areas into another document (model/edit/SheetAreaCopies.h) ----------------------
    void copyAreaToDocument(ITabraDocument* target, const AreaRef& area) override
    {
        areaCopies().copyAreaToDocument(target, area);
    }
    void copyAreaContentToDocument(ITabraDocument* target, const AreaRef& area) override
    {
        areaCopies().copyAreaContentToDocument(target, area);
    }
    void copyAreaCellsToDocument(ITabraDocument* target, const AreaRef& area) override
    {
        areaCopies().copyAreaCellsToDocument(target, area);
    }
    // A new plain document of this class (createDocumentObject); null when it cannot be made.
    core::ComPtr<ITabraDocument> newDocumentOfClass() override;
    // The target (another document) is emptied and given copies of the drawings (controls left
    // out), each with its view rectangle in layouter from the drawings' bounding rectangle as its
    // offsets; a single comment keeps its place. point, in viewLayouter, is (-1, -1) for none:
    // outOffset is its distance from the bounding rectangle's top-left (without a point the view
    // point of the drawings' first cell), outSize the bounding rectangle's size. Missing layouters
    // are the document's own, a missing measuring context the layouter's.
    void copyDrawingsToDocument(ITabraDocument* target, IMeasureContext* measureContext, ITabraLayouter* layouter,
                                ITabraLayouter* viewLayouter, const DrawingList& drawings, core::Point point,
                                core::Size& outSize, core::Point& outOffset) override
    {
        areaCopies().copyDrawingsToDocument(target, measureContext, layouter, viewLayouter, drawings, point, outSize,
                                            outOffset);
    }

    // ---- Merged areas and merging (model/merge/SheetMerges.h) ----------------------------------
    void mergeArea(const MergeEntry& entry) override { merges_.add(entry); }
    void mergeAreaAlias(const MergeEntry& entry) override { mergeArea(entry); }
    void setMerges(const MergeList& merges) override { merges_.replaceAll(merges); }
    void getMergedRectangles(MergeList& out) override { merges_.stores().copyAll(out); }
    MergedRectangles& getMergedCells() override { return merges_.stores().rectangles(); }
    MergedLines& getMergedRows() override { return merges_.stores().rowMerges(); }
    MergedLines& getMergedColumns() override { return merges_.stores().columnMerges(); }
    // The readers that fill the stores directly call this afterwards.
    void markMergeExtentsStale() noexcept { merges_.stores().markExtentsStale(); }
    void removeMergedRect(const MergeEntry& entry) override { merges_.remove(entry); }
    int32_t maxMergedHeight() override { return merges_.stores().extents().rectangleHeight; }
    // The largest whole-row merge height (a height, like maxMergedHeight).
    int32_t maxMergedWidth() override { return merges_.stores().extents().rowMergeHeight; }
    bool findMergedAreaAt(int32_t row, int32_t column, core::Rect& out) { return merges_.findAt(row, column, out); }
    bool findMergedAreaAtCell(int32_t row, int32_t column, core::Rect& out) override { return findMergedAreaAt(row, column, out); }
    core::Rect& getCellArea(core::Rect& out, int32_t row, int32_t column) override { return out = merges_.cellArea(row, column); }
    bool findRowMergeRect(int32_t row, core::Rect& out) override { return merges_.stores().findRowMerge(row, out); }
    bool findRowMergeAt(int32_t row, MergeEntry& out) override { return merges_.stores().findRowMergeByWalk(row, out); }
    void getMergedAreasInArea(MergeList& out, const AreaRef& area, bool insideOnly, bool resolveWholeLines) override
    {
        merges_.collectInArea(out, area, insideOnly, resolveWholeLines);
    }
    void getMergedRectsInRowBand(RectSet& out, int32_t row) override { merges_.collectRowBand(out, row); }
    core::Rect& getCellSpanArea(core::Rect& out, int32_t row, int32_t column) override
    {
        return out = merges_.cellSpan(row, column, nullptr);
    }
    core::Rect& getCellSpanArea(core::Rect& out, int32_t row, int32_t column, const CellFormat& effective) override
    {
        return out = merges_.cellSpan(row, column, &effective);
    }
    void mergeCells(const AreaRef& area) override { merges_.mergeCells(area); }
    void unmergeCells(const AreaRef& area, bool insideOnly) override { merges_.unmergeCells(area, insideOnly); }
    bool unmergeCellAt(int32_t row, int32_t column) override { return merges_.unmergeCellAt(row, column); }
    void rebindMergedAreasToRows(const AreaRef& rows) override { merges_.refitToRows(rows); }

    // ---- Clearing areas (model/edit/SheetAreaClearing.h) ---------------------------------------------
    void clearArea(const AreaRef& area, uint64_t mask, bool removeNamedAreas) override
    {
        areaClearing().clearArea(area, mask, removeNamedAreas);
    }
    void clearAreaWithOptions(const AreaRef& area, const PutAreaOptions& options) override
    {
        areaClearing().clearAreaWithOptions(area, options);
    }

    // ---- Print settings and view settings (SheetPrintSetup, PageGeometry) ----------------------
    void setVerticalPageBreaks(const PageBreakList& breaks) override { print_.setVerticalPageBreaks(breaks); }
    void setHorizontalPageBreaks(const PageBreakList& breaks) override { print_.setHorizontalPageBreaks(breaks); }
    PageBreakList& getVerticalPageBreaks() override { return print_.setup().verticalPageBreaks(); }
    PageBreakList& getHorizontalPageBreaks() override { return print_.setup().horizontalPageBreaks(); }
    core::ComPtr<IPrintSettings> getPrintSettings() override { return print_.settings(); }
    core::ComPtr<IPrintSettings> getPrintSettingsAlias() override { return getPrintSettings(); }
    core::Value& getPrintSetting(core::Value& out, int32_t index) override { return print_.setting(out, index); }
    void setPrintSetting(int32_t index, const core::Value& value) override { print_.setSetting(index, value); }
    void clearPrintArea() override { print_.clearPrintArea(); }
    void getPrintLayoutParams(PrintLayoutParams& out) override { geometry_.printLayoutParams(out); }
    core::ComPtr<ITabraLayouter> createLayouter() { return geometry_.createLayouter(); }
    core::ComPtr<ITabraLayouter> getLayouter() { return geometry_.layouter(); }
    core::ComPtr<IPaginator> getPaginator(bool create) override { return geometry_.paginator(create); }
    // What the views show is no longer valid: the host's view is told and the paginators and the
    // print measuring context are let go (SheetDocumentViews.cpp).
    void invalidateViews() override;
    bool updatePageExtent(IPaginator* paginator) override { return geometry_.updateExtent(paginator); }
    bool updatePageExtentImpl(IPaginator* paginator) override { return updatePageExtent(paginator); }
    void setOutputMode(uint32_t mode) override { print_.setOutputMode(mode); }
    uint32_t getOutputMode() override { return print_.setup().outputMode(); }
    bool isOutputEnabled() override { return print_.isOutputEnabled(); }
    ContentRecord& getHeaderPartAt(uint64_t index) override { return print_.setup().headerPart(index); }
    ContentRecord& getFooterPartAt(uint64_t index) override { return print_.setup().footerPart(index); }
    void setHeaderPartFromCell(uint64_t index, CellFormatRef& cell) override
    {
        print_.setHeaderPartFromCell(index, cell);
    }
    void setFooterPartFromCell(uint64_t index, CellFormatRef& cell) override
    {
        print_.setFooterPartFromCell(index, cell);
    }
    double calculateHeaderFooterHeight(int32_t which) override { return geometry_.headerFooterHeight(which); }
    void getPageBreakPositions(bool columns, PageBreakList& out) override { print_.pageBreakPositions(columns, out); }
    void putPageBreakAfter(bool columns, uint32_t count, core::ComPtr<ColumnSet> set)
    {
        print_.putPageBreakAfter(columns, count, std::move(set));
    }
    void removePageBreakAfterRow(int32_t count, core::ComPtr<ColumnSet> set)
    {
        print_.removePageBreakAfterRow(count, std::move(set));
    }
    bool checkHeaderFooterFit(double headerSize, double topMargin, double footerSize, double bottomMargin,
                              double leftMargin, double rightMargin) override
    {
        return geometry_.checkHeaderFooterFit(headerSize, topMargin, footerSize, bottomMargin, leftMargin, rightMargin);
    }
    bool areMarginsPrintable() override { return geometry_.areMarginsPrintable(); }
    double getEffectiveHeaderFooterSize(int32_t which, double configured) override
    {
        return geometry_.effectiveHeaderFooterSize(which, configured);
    }
    double getEffectiveHeaderFooterSizeFromSettings(int32_t which) override
    {
        return geometry_.effectiveHeaderFooterSizeFromSettings(which);
    }
    double getEffectiveMargin(int32_t side, double configured) override
    {
        return geometry_.effectiveMargin(side, configured);
    }
    double getEffectiveMarginFromSettings(int32_t side) override { return geometry_.effectiveMarginFromSettings(side); }
    void setHeaderFooterSizeMm(int32_t which, double millimetres) override
    {
        geometry_.setHeaderFooterSizeMm(which, millimetres);
    }
    void setMarginMm(int32_t side, double millimetres) override { geometry_.setMarginMm(side, millimetres); }
    void computePageSizeInDeviceUnits(ZoomScale& metrics, uint32_t widthMm, uint32_t heightMm, PageSize& out) override
    {
        geometry_.computePageSizeInDeviceUnits(metrics, widthMm, heightMm, out);
    }
    void getPageSizeInDeviceUnits(ZoomScale& metrics, PageSize& out) override
    {
        geometry_.pageSizeInDeviceUnits(metrics, out);
    }
    void getPaperSize(int32_t& code, int32_t& width, int32_t& height) override
    {
        geometry_.paperSize(code, width, height);
    }
    void setPaperSize(int32_t code, int32_t width, int32_t height) override
    {
        geometry_.setPaperSize(code, width, height);
    }
    void getPrintArea(AreaRef& out) override { out = print_.setup().printArea(); }
    void setPrintArea(const AreaRef& area) override { print_.setPrintArea(area); }
    int32_t getRepeatRowsBegin() override { return print_.setup().repeatedRows().begin; }
    int32_t getRepeatRowsEnd() override { return print_.setup().repeatedRows().end; }
    int32_t getRepeatColumnsBegin() override { return print_.setup().repeatedColumns().begin; }
    int32_t getRepeatColumnsEnd() override { return print_.setup().repeatedColumns().end; }
    void setRepeatRowsBegin(int32_t row) override { print_.setRepeatRowsBegin(row); }
    void setRepeatRowsEnd(int32_t row) override { print_.setRepeatRowsEnd(row); }
    void setRepeatColumnsBegin(int32_t column) override { print_.setRepeatColumnsBegin(column); }
    void setRepeatColumnsEnd(int32_t column) override { print_.setRepeatColumnsEnd(column); }
    void getViewSettings(ViewSettings& out) override;
    // Tells the listeners; only other frozen rows or columns mark the document changed.
    void setViewSettings(const ViewSettings& settings) override;

    // ---- Compact mode (SheetDocumentCompactMode.cpp) -------------------------------------------------
    // Whether the document shows its compact presentation, and the sheet it was compacted from.
    bool isCompactMode() override { return settings_.compactMode; }
    core::ComPtr<ITabraDocument> getOriginalSheet() override { return settings_.originalSheet; }
    // The compact copy comes from the component environment (without one, "not implemented"); a negative
    // level is getCompactModeLevel. The document changes only once both copies are made.
    void enterCompactMode(int32_t level, uint32_t flags) override;
    // The original sheet's content and view settings come back; without one the content stays.
    void leaveCompactMode() override;
    void markCompactCells(bool on) override;
    // The readers of stored documents: the document is in compact mode with the original sheet
    // stored with it (null when none was).
    void restoreCompactMode(core::ComPtr<ITabraDocument> original);
    // The component environment's level when it holds one; else the width of the first entry of
    // the host's compact-width service (model/interface/ICompactWidthService.h) in width units of
    // a layouter of this document, -1 when that entry gives no width, 160 without the service or
    // its entries. Converting the width without a layouter raises TabraException.
    int32_t getCompactModeLevel();
    // The complete copy the document keeps as its original sheet in compact mode, with the view's
    // settings.
    core::ComPtr<ITabraDocument> originalSheetCopy();

    // ---- Selected areas (SheetDocumentSelection.cpp) -------------------------------------------------
    // Kept by an attached view that offers a selection (model/interface/SelectionView.h), otherwise
    // in the view settings, in the order given.
    void getSelectedAreas(NamedAreaRefList& out) override;
    void setSelectedAreas(const NamedAreaRefList& selection) override;

    // ---- Area algebra --------------------------------------------------------------------------
    void getAreaBounds(const AreaRef& area, bool vertical, core::Rect& outArea, core::Rect& outAfter,
                       core::Rect& outFromStart) override;
    void offsetArea(AreaRef& area, int32_t columns, int32_t rows) override;
    void unionAreas(AreaRef& out, const AreaRef& a, const AreaRef& b) override;
    bool intersectAreas(AreaRef& out, const AreaRef& a, const AreaRef& b) override;
    void extendAreaToSize(AreaRef& area, const core::Size& size, const GUID& type) override;
    void extendAreaToSizeLike(AreaRef& area, const core::Size& size, const AreaRef& pattern) override;
    bool canShiftArea(const AreaRef& area, int32_t direction) override;
    core::Rect& getUsedRect(core::Rect& out, const AreaRef& area) override;
    bool canShiftAreaAlias(const AreaRef& area, int32_t direction) override { return canShiftArea(area, direction); }

    // ---- Inserting and deleting areas (model/edit/SheetAreaEdits.h) ---------------------------------
    void deleteArea(const AreaRef& area, bool vertical, bool adjustDependents) override
    {
        areaEdits_.deleteArea(area, vertical, adjustDependents);
    }
    void insertArea(const AreaRef& area, bool vertical, bool adjustDependents, int32_t formatFrom) override
    {
        areaEdits_.insertArea(area, vertical, adjustDependents, formatFrom);
    }
    void insertAreaVertically(const AreaRef& area, bool atArea) override
    {
        areaEdits_.insertAreaVertically(area, atArea);
    }
    void deleteAreaVertically(const AreaRef& area) override { areaEdits_.deleteAreaVertically(area); }
    void insertAreaHorizontally(const AreaRef& area, bool atArea) override
    {
        areaEdits_.insertAreaHorizontally(area, atArea);
    }
    void deleteAreaHorizontally(const AreaRef& area) override { areaEdits_.deleteAreaHorizontally(area); }
    bool canInsertAreaVertically(const AreaRef& area, bool atArea) override
    {
        return areaEdits_.canInsertAreaVertically(area, atArea);
    }
    bool canDeleteAreaVertically(const AreaRef& area) override { return areaEdits_.canDeleteAreaVertically(area); }
    bool canInsertAreaHorizontally(const AreaRef& area, bool atArea) override
    {
        return areaEdits_.canInsertAreaHorizontally(area, atArea);
    }
    bool canDeleteAreaHorizontally(const AreaRef& area) override { return areaEdits_.canDeleteAreaHorizontally(area); }
    std::vector<AreaRef> splitForVerticalShift(const AreaRef& area, bool atArea)
    {
        return areaEdits_.splitForVerticalShift(area, atArea);
    }
    AreaRef blockForHorizontalShift(const AreaRef& area, bool atArea)
    {
        return areaEdits_.blockForHorizontalShift(area, atArea);
    }
    static constexpr int32_t kUnmergeStraddlingVersion = SheetAreaEdits::kUnmergeStraddlingVersion;

    // ---- Value pools (model/pool/DocumentFormatStore.h) ----------------------------------------
    int32_t addFont(const core::Font& font) override { return formatStore_.addFont(font); }
    const core::Font& getFont(uint64_t index) override
    {
        return formatStore_.pools().fonts().get(index, presentation_.remapMode);
    }
    int32_t addLine(const core::Y4Line& line) override { return formatStore_.addLine(line); }
    core::Y4Line getLine(int32_t index) override { return formatStore_.pools().lines().get(index); }
    int32_t addColor(const core::Color& color) override { return formatStore_.addColor(color); }
    const core::Color& getColor(int32_t index) override
    {
        return formatStore_.pools().colors().get(index, presentation_.remapMode);
    }
    int32_t setGroupsBackColorValue(const core::Color& color) override
    {
        return formatStore_.storeColor(settings_.groupsBackColor, color);
    }
    int32_t setGroupsColorValue(const core::Color& color) override
    {
        return formatStore_.storeColor(settings_.groupsColor, color);
    }
    int32_t setHeadersBackColorValue(const core::Color& color) override
    {
        return formatStore_.storeColor(settings_.headersBackColor, color);
    }
    int32_t setHeadersColorValue(const core::Color& color) override
    {
        return formatStore_.storeColor(settings_.headersColor, color);
    }
    const core::Color& getGroupsBackColor() override { return getColor(settings_.groupsBackColor); }
    const core::Color& getGroupsColor() override { return getColor(settings_.groupsColor); }
    const core::Color& getHeadersBackColor() override { return getColor(settings_.headersBackColor); }
    const core::Color& getHeadersColor() override { return getColor(settings_.headersColor); }
    int32_t addFormatString(const core::LocalWString& text) override { return formatStore_.addFormatString(text); }
    core::LocalWString& getFormatString(core::LocalWString& out, uint64_t index) override
    {
        return out = formatStore_.pools().formatStrings().get(index);
    }
    int32_t addMaskString(const core::LocalWString& text) override { return formatStore_.addMaskString(text); }
    core::LocalWString& getMaskString(core::LocalWString& out, uint64_t index) override
    {
        return out = formatStore_.pools().maskStrings().get(index);
    }
    int32_t addTypePattern(const core::TypeDomainPattern& pattern) override
    {
        return formatStore_.addTypePattern(pattern);
    }
    const core::TypeDomainPattern& getTypePattern(int32_t index) override
    {
        return formatStore_.pools().typePatterns().get(index, presentation_.remapMode);
    }
    int32_t addControlTypeId(const GUID& id) override { return formatStore_.addControlTypeId(id); }
    const GUID& getControlTypeId(int32_t index) override { return formatStore_.pools().controlTypeIds().get(index); }
    bool isRemapMode() override { return presentation_.remapMode; }

    // Default colours, legacy font tables, type entries and the style remap
    // (model/pool/DocumentFormatStore.h, LegacyFormatTables.h).
    // The platform's back (-10), pattern (-11) and mark (-17) style colours resolved against the
    // document's style design.
    void getDefaultBackColor(core::Color& out) override { formatStore_.resolveStyleColor(out, core::kStyleColorBack); }
    void getDefaultPatternColor(core::Color& out) override
    {
        formatStore_.resolveStyleColor(out, core::kStyleColorText);
    }
    void getDefaultStyleColor(core::Color& out) override
    {
        formatStore_.resolveStyleColor(out, core::kStyleColorMarks);
    }
    // The legacy tables as the native writer last built them.
    LegacyFontTable& getLegacyFontTable() override { return formatStore_.legacy().fonts(); }
    LegacyFontRefs& getLegacyFontRefs() override { return formatStore_.legacy().fontRefs(); }
    LegacyLineTable& getLegacyLineTable() override { return formatStore_.legacy().lines(); }
    // The native writer: table gets one LOGFONTA record per distinct face of the font pool (fonts
    // resolved against the style design, in remap mode their substitutes), refs one reference per
    // pool font.
    void buildLegacyFontTable(LegacyFontTable& table, LegacyFontRefs& refs)
    {
        formatStore_.buildLegacyFontTable(table, refs);
    }
    // The legacy cell-format layout's view of the document: the legacy tables as last built or
    // read; an index outside them gives an empty entry.
    LegacyFontReference legacyFontReference(int32_t fontIndex) override
    {
        return formatStore_.legacy().fontReference(fontIndex);
    }
    uint8_t legacyBorderCode(int32_t lineIndex) override { return formatStore_.legacy().borderCode(lineIndex); }
    size_t legacyFontCount() override { return formatStore_.legacy().fonts().size(); }
    const LOGFONTA& legacyFont(size_t faceIndex) override { return formatStore_.legacy().font(faceIndex); }
    uint32_t resolveColorRgb(int32_t colorIndex) override { return formatStore_.resolveColorRgb(colorIndex); }
    core::Y4Line resolveLine(int32_t lineIndex) override { return getLine(lineIndex); }
    std::u16string legacyTextLanguage() override { return languages_.settings()->getCurrentLanguage(); }
    std::u16string plainTextInDocumentLanguage(const core::FormattedString& text) override
    {
        std::u16string out;
        return getFormattedText(out, text);
    }
    // The type entries, refreshed by the attached view first or as they are; and their used
    // subset (entries of a platform primitive type or of a type a type pattern names), computed on
    // its first request and kept.
    TypeEntryList& getTypeEntries() override { return formatStore_.typeEntries(); }
    TypeEntryList& getTypeEntriesNoRefresh() override { return formatStore_.typeEntriesNoRefresh(); }
    TypeEntryList& getUsedTypeEntries() override { return formatStore_.usedTypeEntries(); }
    // Takes the substitutes the attached view gives for the pools, serializes the style source,
    // empties the service registry and turns remap mode on.
    void rebuildStyleRemap() override { formatStore_.rebuildStyleRemap(); }
    // The style source object as last serialized; null before the first rebuild with a source.
    core::ComPtr<core::IByteStream> getSerializedObjectFile() override
    {
        return formatStore_.styleSource().serializedFile();
    }
    ServiceRegistry& getServiceRegistry() override { return formatStore_.styleSource().services(); }
    GUID& getStyleSourceClassId() override { return formatStore_.styleSource().classId(); }
    ByteString& getStyleSourceData() override { return formatStore_.styleSource().data(); }
    // Hands the style source's data to its object: an object with list-stream persistence loads
    // the data as its list stream (data it cannot read raises core::ListStreamException); another
    // object, a null one or empty data is left as it is.
    void readFileVariant2(IUnknown* object, const ByteString& styleSourceData) override
    {
        DocumentFormatStore::readStyleSourceData(object, styleSourceData);
    }

    // Pictures and the picture context they are bound to (model/pool/SheetPictures.h).
    core::ComPtr<IPictureContext> getPictureContext() override { return pictures_.context(); }
    core::ComPtr<IPictureContext> getPictureContextAlias() override { return getPictureContext(); }
    void setPictureContext(IPictureContext* context) override { pictures_.setContext(context); }
    bool isPictureContextGiven() const noexcept { return pictures_.isContextGiven(); }
    uint32_t addPicture(PictureHolder* holder) override { return pictures_.add(holder); }
    core::ComPtr<PictureHolder> getPicture(uint64_t index) override { return pictures_.get(index); }
    uint32_t addPictureFromValue(const core::Value& value) override { return pictures_.addFromValue(value); }
    uint32_t addOrFindPicture(const core::Y4Picture& picture) { return pictures_.addOrFind(picture); }
    uint32_t addPictureFromStream(const core::Y4Picture& picture) override { return addOrFindPicture(picture); }
    PictureList& getPictures() override { return formatStore_.pools().pictures().editItems(); }
    PictureIndex& getPictureIndex() override { return formatStore_.pools().pictures().editLookup(); }
    bool refreshPictureEntry(core::Y4Picture& picture, bool flag) { return pictures_.refresh(picture, flag); }
    bool embedPictureReference(core::Y4Picture& picture) { return pictures_.embedReference(picture); }
    void collectPictureSubstitutes() override { pictures_.collectSubstitutes(); }

    // Pools replaced and read wholesale.
    void setColors(const ColorList& colors) override { formatStore_.setColors(colors); }
    void setColorIndex(const ColorIndex& index) override { formatStore_.setColorIndex(index); }
    void setLines(const LineList& lines) override { formatStore_.setLines(lines); }
    // The list-stream loader: appends the lines of the stream's line-pool list unchanged.
    void readLinePool(IStreamContext& context) { formatStore_.readLinePool(context); }
    void setControlTypeIds(const GuidList& ids) override { formatStore_.setControlTypeIds(ids); }
    void setTypePatterns(const TypePatternList& patterns) override { formatStore_.setTypePatterns(patterns); }
    void setFormatStringIndex(const StringIndex& index) override { formatStore_.setFormatStringIndex(index); }
    void setFormatStrings(const StringList& strings) override { formatStore_.setFormatStrings(strings); }
    void setMaskStringIndex(const StringIndex& index) override { formatStore_.setMaskStringIndex(index); }
    void setMaskStrings(const StringList& strings) override { formatStore_.setMaskStrings(strings); }
    void setFonts(const FontList& fonts) override { formatStore_.setFonts(fonts); }
    void setFormats(const FormatList& formats) override { formatStore_.setFormats(formats); }
    void setFormatIndex(const FormatSet& set) override { formatStore_.setFormatIndex(set); }
    ColorList& getColors() override { return formatStore_.pools().colors().editItems(); }
    ColorIndex& getColorIndex() override { return formatStore_.pools().colors().editLookup(); }
    FontList& getFonts() override { return formatStore_.pools().fonts().editItems(); }
    LineList& getLines() override { return formatStore_.pools().lines().editItems(); }
    TypePatternList& getTypePatterns() override { return formatStore_.pools().typePatterns().editItems(); }
    GuidList& getControlTypeIds() override { return formatStore_.pools().controlTypeIds().editItems(); }
    StringIndex& getFormatStringIndex() override { return formatStore_.pools().formatStrings().editLookup(); }
    StringList& getFormatStrings() override { return formatStore_.pools().formatStrings().editItems(); }
    StringIndex& getMaskStringIndex() override { return formatStore_.pools().maskStrings().editLookup(); }
    StringList& getMaskStrings() override { return formatStore_.pools().maskStrings().editItems(); }

    // ---- Format-attribute defaults and format comparison (SheetAreaFormats) ----------------------
    bool isDefaultAttributeValue(uint32_t attribute, uint32_t value) override
    {
        return areaFormats_.isDefaultAttributeValue(attribute, value);
    }
    uint64_t compareCellFormat(const CellFormat& a, const CellFormat& b) override { return areaFormats_.compare(a, b); }

    // ---- Format pool (model/pool/DocumentFormatStore.h) -----------------------------------------
    int32_t addFormat(const CellFormat& format) override { return formatStore_.addFormat(format); }
    const CellFormat* getFormat(uint64_t index) override { return &formatStore_.formats().get(index); }
    int32_t applyRecordFormat(CellFormatRef& handle) override { return formatStore_.applyRecordFormat(handle); }
    void applyNewDrawingDefaults(CellFormatRef& handle) override { formatStore_.applyNewDrawingDefaults(handle); }
    void setDefaultFormatIndex(int32_t index) override { areaFormats_.defaultIndex() = index; }
    const CellFormat& getDefaultFormatRecord() override { return areaFormats_.defaultRecord(); }
    void compactFormatPool() override { formatStore_.compactFormats(); }
    void applyDrawingFormat(CellFormatRef& handle) override { formatStore_.applyDrawingFormat(handle); }
    std::vector<int32_t>& getFormatMapToDocument(ITabraDocument* target, uint32_t rekey) override
    {
        return formatStore_.mapFormatsTo(target, *this, rekey);
    }
    // Changes whenever the indexes of the format pool may have changed meaning (reset,
    // replacement, compaction), not when it only grows.
    uint64_t getFormatPoolEpoch() const noexcept { return formatStore_.formats().epoch(); }

    // ---- Drawings (model/drawing/PlacedDrawings.h) ---------------------------------------------
    void attachDrawing(DrawingItem* drawing) override { drawings_.attach(drawing); }
    void insertDrawing(DrawingItem* drawing, DrawingItem* before, bool renumberMembers) override
    {
        drawings_.insert(drawing, before, renumberMembers);
    }
    void removeDrawing(DrawingItem* drawing, bool removeName) override { drawings_.remove(drawing, removeName); }
    DrawingItem* findDrawingById(uint32_t id) override { return drawings_.items().findById(id); }
    void getDrawingsBoundingArea(CellArea& out, const DrawingList& drawings) override
    {
        out = PlacedDrawings::boundingArea(drawings);
    }
    bool isDrawingHidden(DrawingItem* drawing) override { return drawings_.isHidden(drawing); }
    void setAutoSizePending(bool pending) override { drawings_.items().setAutoSizePending(pending); }
    bool isAutoSizePending() override { return drawings_.items().isAutoSizePending(); }
    void setDrawingArea(DrawingItem* drawing, const CellArea& area) override { drawings_.setArea(drawing, area); }
    void getDrawingsInArea(const AreaRef& area, DrawingList& out) override { drawings_.collectInArea(area, out); }
    void removeDrawings(const DrawingList& drawings) override { drawings_.removeEach(drawings); }
    DrawingList& getDrawings() override { return drawings_.list(); }
    DrawingIndex& getDrawingIndex() override { return drawings_.items().index(); }
    void getDrawingName(std::u16string& out, DrawingItem* drawing) override { drawings_.nameOf(out, drawing); }
    core::ComPtr<DrawingItem> findDrawingByName(std::u16string_view name) override
    {
        return drawings_.findByName(name);
    }
    void removeAllDrawings() override { drawings_.removeAll(); }
    void invalidateDrawingIndex() override { drawings_.items().invalidateIndex(); }
    int32_t getMaxDrawingRowSpan() override { return drawings_.items().maxRowSpan(); }
    void setDrawings(const DrawingList& drawings) override { drawings_.replaceAll(drawings); }

    // ---- Drawings in view units (model/drawing/PlacedDrawings.h) -------------------------------
    // A missing layouter is the document's own; a missing measuring context the layouter's. A
    // drawing that belongs to another document is refused (core::IllegalArgumentException); a
    // null drawing changes nothing.
    void autoSizeDrawing(DrawingItem* drawing) override { drawings_.autoSize(drawing); }
    void setDrawingRectFromView(DrawingItem* drawing, IMeasureContext* measureContext, ITabraLayouter* layouter,
                                const core::Rect& rect, bool applyHorizontal, bool applyVertical) override
    {
        drawings_.placeAtViewRect(drawing, measureContext, layouter, rect, applyHorizontal, applyVertical);
    }
    // The rectangle of a drawing in document units: its stored offsets (for a comment its distance
    // from the anchor cell's right and top edges and its size) moved by the offset the host's view
    // gives it, or without that view by its cells in the document's own layouter. Any other
    // object has the empty rectangle.
    core::Rect& getObjectViewRect(core::Rect& out, IUnknown* object) override
    {
        return out = drawings_.objectRect(object);
    }
    core::Rect getDrawingViewRect(IMeasureContext& measureContext, ITabraLayouter& layouter, const DrawingItem& drawing,
                                  bool withBorder)
    {
        return drawings_.viewRect(measureContext, layouter, drawing, withBorder);
    }

    // ---- Embedded tables (SheetDocumentEmbeddedTables.cpp) ------------------------------------------
    // A table made over an area is placed at the area's top-left cell (column 0 of rows, row 0 of
    // columns); an area whose cell is no cell position is refused (core::IllegalArgumentException).
    core::ComPtr<EmbeddedTable> createEmbeddedTable(const GUID& contentClassId, const AreaRef& area) override;
    void addEmbeddedTable(const NamedAreaRef& entry, EmbeddedTable* table) override;
    core::ComPtr<EmbeddedTable> getEmbeddedTable(uint64_t number) override;
    core::ComPtr<EmbeddedTable> insertEmbeddedTable(const GUID& contentClassId, const AreaRef& area) override;
    uint64_t findEmbeddedTable(std::u16string_view name) override;
    EmbeddedTableList& getEmbeddedTables() override { return embeddedTables_.list(); }
    bool isEmbeddedTablePlaced(EmbeddedTable* table) override;
    void removeEmbeddedTable(IUnknown* content) override;
    void assignUniqueEmbeddedTableName(EmbeddedTable* table, std::u16string_view baseName) override;
    void removeAllEmbeddedTables() override;
    // False, out unchanged, when the source cannot be copied or no table object can be made.
    bool copyEmbeddedTable(EmbeddedTable* source, core::ComPtr<EmbeddedTable>& out) override;
    bool renameEmbeddedTable(EmbeddedTable* table, std::u16string_view name) override;
    EmbeddedTableList& getEmbeddedTablesAlias() override { return getEmbeddedTables(); }

    // ---- Area address texts and area lists (SheetDocumentAreaTexts.cpp) -----------------------------
    // Texts that name nothing usable give null, or where a default is allowed a range of cell
    // (0, 0); range and drawing objects come from the scripting layer's makers.
    void getAreaText(IUnknown* object, core::GenericValue& out) override;
    core::ComPtr<IUnknown> getAreaFromText(const core::GenericValue& text) override;
    void createDrawingObjects(ObjectList& out, const DrawingList& drawings) override;
    void createRangeObjects(ObjectList& out, const NamedAreaRefList& areas) override;
    void getAreaListText(const ObjectList& objects, core::GenericValue& out) override;
    void getAreaListFromText(ObjectList& out, const core::GenericValue& text) override;

    // ---- Cell objects and controls -------------------------------------------------------------
    void collectControlCells(std::vector<CellPosition>& out) override;
    core::ComPtr<IUnknown> getDrawingControl(int32_t drawingId) override;
    core::ComPtr<IUnknown> getCellControl(CellPosition position, bool flag) override;
    void releaseControls() override { controls_.releaseAll(); }
    core::ComPtr<IUnknown> getCellObject(int32_t row, int32_t column) override;
    void updateCellTextFromObject(IUnknown* object, bool skipEmpty) override;
    void indexCellObjects(const AreaRef& area) override;
    void applyNoteFormat(INoteObject& note, const CellFormat& format) override;
    // The attached view writes the object's state as a list stream into target; without one
    // nothing is written.
    void saveObjectForView(IUnknown& object, core::IByteStream& target) override;
    // Erases the cell objects of the cells in the area (areas cleared or merged).
    void removeCellObjectsInArea(const AreaRef& area) override;

    // ---- Cell values and display texts (model/edit/CellValues.h) ------------------------------------
    std::u16string& normalizeNumberText(std::u16string& out, std::u16string_view text) override;
    void assignCellValue(CellFormatRef& handle, const core::GenericValue& value, const int32_t* position) override;
    // Makes every cell of the area; an area of more than kMaxCellsPerEdit cells is refused (TabraException).
    void setAreaValue(const AreaRef& area, const core::GenericValue& value) override;
    void refreshCellValueText(ContentRecord& record, const CellFormat& format, const int32_t* position) override;
    // The domain of the type pattern of the format's value type.
    core::TypeDomain getValueDomain(const CellFormat& format);
    bool getCellValue(const FormatPairView& view, core::TypedValue& out) override;
    void refreshAreaValueTexts(const AreaRef& area) override;
    // Every value text again, after a load or a change of the document's language: the cells in
    // memory only when the rows come from a distributed source, then the drawings.
    void refreshAllValueTexts();
    // The parameter names of one record for visitAllCells, in text order, duplicates included.
    void collectTemplateParameterNames(ContentRecord& record, const std::function<void(std::u16string_view)>& add)
    {
        templateOutput_.collectParameterNames(record, add);
    }

    // ---- Document text and language (model/settings/DocumentTexts.h) --------------------------------
    std::u16string& getText(std::u16string& out, const ContentRecord& record) override;
    std::u16string& getLocalText(std::u16string& out, const core::LocalWString& text) override;
    std::u16string& getFormattedText(std::u16string& out, const core::FormattedString& text) override;
    std::u16string& getTextThroughFormatted(std::u16string& out, const ContentRecord& record) override;
    void setCurrentLanguage(std::u16string_view language) override { languages_.setCurrentLanguage(language); }
    std::u16string& getSettingsCurrentLanguage(std::u16string& out) override;
    void setRecordText(ContentRecord& record, std::u16string_view text) override;
    void setLocalText(core::LocalWString& target, std::u16string_view text) override;
    void setFormattedText(core::FormattedString& target, std::u16string_view text) override;
    void replaceFormattedText(ContentRecord& record, std::u16string_view markup) override;
    void normalizeFormattedText(core::FormattedString& text) override;
    void encodeFormattedText(std::u16string& text) override;
    std::u16string& getCellText(std::u16string& out, const ContentRecord& record) override;
    // The record's text for the writing language becomes the text (output copies cells so).
    void setRecordTextInLanguage(ContentRecord& record, std::u16string_view text) override;

    // ---- Filling from template parameters (model/template/TemplateOutput.h) -------------------------
    // Fills an output cell (position: column and row) or drawing (no position) of template output
    // from the parameters (null: none) and removes its template markings.
    void fillFromTemplateParameters(CellFormatRef& handle, ITemplateParameterLookup* parameters,
                                    const int32_t* position)
    {
        templateOutput_.fill(handle, parameters, position);
    }

    // ---- Tab-separated text (DocumentTabSeparatedText.h) ---------------------------------------------
    // A text that is refused (null, or beyond the sheet's rows or columns) leaves the document as
    // it was.
    void setFromTabSeparatedText(const char16_t* text) override;
    // A text longer than kMaxTabSeparatedTextLength is refused (TabraException) before it is made.
    static constexpr uint64_t kMaxTabSeparatedTextLength = uint64_t{1} << 28;
    void getTabSeparatedText(std::u16string& out, bool crLf) override;
    void writeTabSeparatedText(const PieceSink& sink, bool crLf) override;

    // ---- Members set and read as they are ------------------------------------------------------
    IDocumentExtensionView* getAttachedView() override { return hostLinks_.views().attachedView(); }
    void invalidatePageExtentAlias() override { invalidatePageExtent(); }
    void invalidatePageExtent() override { geometry_.invalidateExtent(); }
    void setPageExtentInvalid(bool invalid) override { geometry_.setExtentInvalid(invalid); }
    bool isPageExtentInvalid() override { return geometry_.isExtentInvalid(); }
    core::Point& getPageExtent() override { return geometry_.extent(); }
    bool getTotalsBelow() override { return settings_.totalsBelow; }
    bool getTotalsRight() override { return settings_.totalsRight; }
    bool getTotalsBelowAlias() override { return getTotalsBelow(); }
    bool getTotalsRightAlias() override { return getTotalsRight(); }
    bool isTemplateMode() override { return settings_.templateMode; }
    bool isTemplateModeAlias() override { return isTemplateMode(); }
    void setTemplateMode(bool on) override;
    void noOperation() override {}
    CellObjectMap& getCellObjectMap() override { return cellObjects_; }
    CellObjectMap& getCellObjectMapAlias() override { return getCellObjectMap(); }
    void setGroupsBackColor(int32_t colorIndex) override;
    void setGroupsColor(int32_t colorIndex) override;
    void setHeadersBackColor(int32_t colorIndex) override;
    void setHeadersColor(int32_t colorIndex) override;
    void setHeaderPart(const ContentRecord& part, uint32_t index) override { print_.setHeaderPart(part, index); }
    void setFooterPart(const ContentRecord& part, uint32_t index) override { print_.setFooterPart(part, index); }
    ContentRecord& getHeaderPart(uint32_t index) override { return print_.setup().headerPart(index); }
    ContentRecord& getFooterPart(uint32_t index) override { return print_.setup().footerPart(index); }
    void setSaveContextFlag(bool flag) override { settings_.saveContextFlag = flag; }
    bool getSaveContextFlag() override { return settings_.saveContextFlag; }
    void setViewsDirty(bool dirty) override { hostLinks_.views().setDirty(dirty); }
    void setPrintSettingsName(std::u16string_view name) override { print_.setName(name); }
    std::u16string& getPrintSettingsName() override { return print_.setup().name(); }
    void setBackgroundPicture(const core::Y4Picture& picture) override;
    core::Y4Picture& getBackgroundPicture() override { return settings_.backgroundPicture; }
    void setHostFlag(bool flag) override { settings_.hostFlag = flag; }
    bool getHostFlag() override { return settings_.hostFlag; }
    void setMaxDrawingId(uint32_t id) override { drawings_.items().setMaxId(id); }
    void setStyleDesign(IUnknown* style) override { presentation_.styleDesign = style; }
    void setAuxFlag(bool flag) override { settings_.auxFlag = flag; }
    // Text directions: 0 left to right, kRightToLeftText right to left.
    static constexpr uint32_t kRightToLeftText = tabra::kRightToLeftText;
    void setTextDirection(uint32_t direction) override;
    uint32_t getTextDirection() override { return settings_.textDirection; }
    std::u16string& getLanguageCode() override { return languages_.code(); }
    bool hasLanguageCode() override { return languages_.hasCode(); }
    std::u16string& getCurrentLanguage() override { return languages_.current(); }
    core::ComPtr<LanguageSettings> getLanguageSettings() override { return languages_.settings(); }
    // Fewer than two languages in the document's settings.
    bool hasSingleLanguage() override { return languages_.settings()->isSingleLanguage(); }
    GUID& getInstanceId() override { return settings_.instanceId; }
    FormatVersion& getFormatVersion() override { return settings_.formatVersion; }
    core::ComPtr<IUnknown> getTemplateParameters() override { return templateOutput_.keptParameters(); }
    // ---- Document handle (SheetDocumentDocumentHandle.cpp) ----
    core::ComPtr<ITabraDocument> getDocumentInterface() override;
    // The area the document stands for (the whole table unless it was taken from an area).
    void getDescriptor(AreaRef& out) override;
    // The kept template parameters: made through the process and filled on the first request,
    // their names brought up to date when content changed since.
    core::ComPtr<IUnknown> getTemplateParameterObject() override { return templateOutput_.parameterObject(); }
    NamedAreas& getNamedAreas() override { return namedAreas_.items(); }
    NamedAreas& getNamedAreasAlias() override { return getNamedAreas(); }
    int32_t getNextInsertionRow() override { return settings_.nextInsertionRow; }
    int32_t getNextInsertionColumn() override { return settings_.nextInsertionColumn; }

    // ---- Named areas (model/range/SheetNamedAreas.h) -------------------------------------------
    void resolveAreaReference(NamedAreaRef& entry) override { namedAreas_.resolveReference(entry); }
    void removeNamedAreasInArea(const AreaRef& area) override { namedAreas_.removeInArea(area); }
    void rebindNamedAreasToRows(const AreaRef& rows) override { namedAreas_.rebindToRows(rows); }
    bool findNamedAreasInArea(const AreaRef& area, NamedAreaRefList& out, uint32_t flagFilter, bool onlyPartial) override
    {
        return namedAreas_.findInArea(area, out, flagFilter, onlyPartial);
    }
    void changeNamedArea(std::u16string_view name, const NamedAreaRef& entry) override { namedAreas_.change(name, entry); }
    bool removeNamedArea(std::u16string_view name) override { return namedAreas_.remove(name); }
    bool findNamedArea(std::u16string_view name, NamedAreaRef& out) override { return namedAreas_.find(name, out); }
    bool addNamedArea(std::u16string_view name, const NamedAreaRef& entry, int32_t mode, std::u16string* actualName) override
    {
        return namedAreas_.add(name, entry, mode, actualName);
    }
    bool resolveAreaName(std::u16string_view text, NamedAreaRef& out) override { return namedAreas_.resolveName(text, out); }
    bool findNamedAreaAtIndex(int32_t axis, int32_t index, int32_t maxLevel, ColumnSet* set, NamedAreaRef& out) override
    {
        return namedAreas_.findAtIndex(axis, index, maxLevel, set, out);
    }
    bool parseAreaAddress(std::u16string_view text, NamedAreaRef& out) override { return namedAreas_.parseAddress(text, out); }

    // ---- Placing template output and its groups (model/template/TemplateOutput.h) ------------------
    AreaRef& putArea(AreaRef& result, ITabraDocument* source, const AreaRef& sourceArea, bool join, bool grouped,
                     OpenGroup& group, IUnknown* parameters, bool fillParameters) override
    {
        return templateOutput_.putArea(result, source, sourceArea, join, grouped, group, parameters, fillParameters);
    }
    // The area the document stands for (GetArea's copies stand for the area they were taken from).
    void setDescriptor(const AreaRef& area) { templateOutput_.ownArea() = area; }
    void startTemplateGroup(bool columns, const core::LocalWString& name, bool collapsed)
    {
        templateOutput_.startGroup(columns, name, collapsed);
    }
    bool hasOpenTemplateGroup(bool columns) { return templateOutput_.hasOpenGroup(columns); }
    void endTemplateGroup(bool columns) { templateOutput_.endGroup(columns); }
    void startAutoGrouping(bool columns) { templateOutput_.startAutoGrouping(columns); }
    void endAutoGrouping(bool columns) { templateOutput_.endAutoGrouping(columns); }

    // ---- Template output (model/template/TemplateOutput.h) ----------------------------------------
    void putAreaFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                             const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                             bool fillParameters, IUnknown* parameters) override
    {
        templateOutput_.putAreaFromDocument(source, area, position, options, convertLanguages, namedAreaMode,
                                            fillParameters, parameters);
    }
    void copyAreaFromDocument(ITabraDocument* source, const AreaRef& area, const PutAreaOptions& options) override
    {
        templateOutput_.copyAreaFromDocument(source, area, options);
    }
    void putAreaCellsFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                  const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                  bool fillParameters, IUnknown* parameters) override
    {
        templateOutput_.putAreaCellsFromDocument(source, area, position, options, convertLanguages, namedAreaMode,
                                                 fillParameters, parameters);
    }

    // ---- Bound ranges and range listeners (model/range/SheetNamedAreas.h) ----------------------
    void registerRangeListener(IRangeListener* listener) override { namedAreas_.registerListener(listener); }
    void unregisterRangeListener(IUnknown* range) override { namedAreas_.unregisterListener(range); }
    void clipRangeListeners(const AreaRef& area) override { namedAreas_.clipListeners(area); }
    void holdRangeClips(bool held) noexcept { namedAreas_.holdClips(held); }
    void notifyRangeListeners(int32_t row, int32_t column) override { namedAreas_.notifyListeners(row, column); }
    void assignRangeListeners(RangeListenerSet& out) override { namedAreas_.assignListeners(out); }
    void bindNamedAreaToDrawing(std::u16string_view name, uint32_t drawingId) override { namedAreas_.bindToDrawing(name, drawingId); }
    void setBoundRangeDrawingId(IRangeListener* listener, uint32_t drawingId) override
    {
        namedAreas_.setBoundRangeDrawingId(listener, drawingId);
    }
    IUnknown* findBoundRangeByDrawingId(uint32_t drawingId) override { return namedAreas_.findBoundRangeByDrawingId(drawingId); }
    core::ComPtr<IUnknown> createBoundRange(const AreaRef& area) override { return namedAreas_.createBoundRange(area); }
    uint32_t getBoundRangeDrawingId(uint64_t bindingIndex) override { return namedAreas_.boundRangeDrawingId(bindingIndex); }

    // ---- Find and replace (SheetDocumentFindReplace.cpp, model/search/) ---------------------------
    bool findTextInCell(const FormatPairView& cell, std::u16string_view pattern, uint32_t flags, IUnknown* presenter,
                        std::u16string* outputLanguage, std::u16string* startLanguage, int32_t* part,
                        std::u16string_view alternative) override;
    bool findTextInLocalString(const core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                               std::u16string* outputLanguage, const std::u16string* startLanguage,
                               std::u16string_view alternative) override;
    bool matchText(std::u16string_view text, std::u16string_view pattern, uint32_t flags, std::u16string_view alternative) override;
    uint32_t countTextLines(std::u16string_view text) override;
    // Without kSearchByLanguage a presenter is required (core::IllegalArgumentException).
    void replaceTextInCell(ContentRecord& record, std::u16string_view pattern, uint32_t flags,
                           std::u16string_view replacement, IUnknown* presenter, const std::u16string* language, int32_t* part,
                           std::u16string_view alternative) override;
    void replaceTextInLocalString(core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                                  std::u16string_view replacement, std::u16string_view alternative) override;
    std::u16string& replaceText(std::u16string& out, std::u16string_view text, std::u16string_view pattern, uint32_t flags,
                                std::u16string_view replacement, std::u16string_view alternative) override;
    // The searches walk the area (null: the used extent of the sheet) clipped to the used extent;
    // a bound below -1 or an unknown kind is refused (core::IllegalArgumentException).
    bool findText(std::u16string_view pattern, uint32_t flags, core::Point* position, const AreaRef* area, uint32_t* drawingId,
                  IUnknown* presenter, std::u16string* outputLanguage, std::u16string* startLanguage, int32_t* part,
                  std::u16string_view alternative) override;
    bool findValue(const core::Value& value, uint32_t flags, core::Point* position, const AreaRef* area,
                   uint32_t* drawingId) override;
    bool findNextMarkedDrawing(uint32_t flags, core::Point* position, uint32_t* drawingId) override;

    // ---- The ZEDO form (model/zedo/ZedoDocumentWriter.h, ZedoDocumentReader.h) -------------------
    void writeZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context, bool writeKey, bool allRows,
                   bool currentLanguageTexts, bool wholeDocument, bool compactPools) override;
    // Reads into a scratch document; only a read that succeeds changes this document.
    void readZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* context, bool applyKey, bool allRows) override;
    // The Changes form (SheetDocumentZedoChanges.cpp); it is read whole before any of it is applied.
    void writeChangesZEDO(IUnknown* serializer, xml2::IXmlWriter* writer, IUnknown* context, IUnknown* property) override;
    void readChangesZEDO(IUnknown* serializer, xml2::IXmlReader* reader, IUnknown* context) override;

    // ---- Splitting cells (model/edit/SheetCellSplits.h) ----------------------------------------------
    void splitCells(const AreaRef& area, bool byRows) override { cellSplits().splitCells(area, byRows); }

    // The name a parameter cell holds as its plain text.
    static std::u16string parameterName(const ContentRecord& record) { return TemplateOutput::parameterName(record); }

    // ---- The paper and the language code of the document's settings ----
    PageGeometry::SettingsPaper settingsPaper() { return geometry_.settingsPaper(); }
    // Sets the language code, or clears it with null.
    void setLanguageCode(const std::u16string* code) { languages_.setCode(code); }

    // ---- Resource visiting (model/pool/DocumentFormatStore.h, SheetDocumentResourceVisiting.cpp)
    // and the copy of the whole document (SheetDocumentClone.cpp) ----
    // The documents nested in this one are visited first: those behind the cells' controls, then
    // the data sources of the drawings. A conversion changes nothing when the visitor raises.
    void convertResources(IUnknown* visitor, const ResourceKinds& kinds) override
    {
        formatStore_.convertResources(visitor, kinds);
    }
    void visitResources(IUnknown* visitor, const ResourceKinds& kinds) override
    {
        formatStore_.visitResources(visitor, kinds);
    }
    void visitResourcesOfKind(IUnknown* visitor, const GUID& kind) override;
    void convertResourcesOfKind(IUnknown* visitor, const GUID& kind) override;
    // The pictures are about to be replaced by converted ones; the holder tells the host's
    // document extension, a bare model document has none to tell.
    void notifyPicturesReplacing() { hostLinks_.notifyPicturesReplacing(); }
    // A new document with this one's content and settings, made through the document operations
    // (getAreaByRect); null for a document that has none. Holds documentLock_ throughout.
    core::ComPtr<IUnknown> clone() override;

private:
    // The import from source (required, else refused naming the operation) into this document.
    FormatImport formatImport(ITabraDocument* source, const char16_t* operation, bool rekey);
    // The document as tab-separated text, read or written (SheetDocumentTabSeparatedText.cpp).
    DocumentTabSeparatedText tabSeparatedText();
    // The values of cells and their texts (SheetDocumentValues.cpp).
    CellValues cellValues();
    // The texts of the document in its language (SheetDocumentTexts.cpp).
    DocumentTexts documentTexts();
    // The rows and cells as the interface reaches them (SheetDocumentRows.cpp), and what they ask
    // of the document (CellStoreHost).
    SheetCells sheetCells();
    ITabraDocument& cellDocument() override { return *this; }
    RecordDocument& cellRecordDocument() override { return *this; }
    // The services registered with the document (SheetDocumentServices.cpp).
    DocumentServices documentServices();
    // ChangesFormHost (SheetDocumentZedoChanges.cpp).
    ITabraDocument& changesDocument() override { return *this; }
    core::ComPtr<ITabraDocument> readChangesPart(::zedo::IZedoSerializer& serializer, xml2::IXmlReader& reader,
                                                 bool applyKey, bool allRows, const ColumnSet& defaultBefore) override;
    void abandonChangesPart(ITabraDocument& part, const ColumnSet& defaultBefore) override;
    void takeOverChangesPart(ITabraDocument& part) override;

    // Documents nested in a stream form (the original sheet of compact mode) at most
    // kMaxNestedDocuments deep.
    static constexpr int kMaxNestedDocuments = 2;
    // The error number of core::FileException for a stream of a newer version.
    static constexpr int kFileVersionTooNew = 8;
    // The cell objects and bound ranges of a read, made in this document.
    void linkStreamedObjects(const StreamedDocumentLinks& links);
    // A successful read into the scratch document read becomes this document's content
    // (StreamedContentTakeover.h): its parts are moved in, while the views, live ranges,
    // listeners, undo history and identity stay; read shares this document's default column set,
    // whose fields abandoning a failed read puts back as they were before.
    void shareDefaultColumnSet(SheetDocument& read);
    void abandonStreamedRead(SheetDocument& read, const ColumnSet& defaultBefore);
    void takeOverStreamedContent(SheetDocument& read);
    static core::ComPtr<ITabraDocument> newEmptyDocument();

    // Change marking with a ChangeMark (model/undo/ChangeState.h); a mark of everything also fetches
    // the rows and lets go of the row source unless a link factory keeps it.
    void markChanged(uint32_t kind) { changes_.markChanged(kind); }

    // Drawings (model/drawing/PlacedDrawings.h).
    void ownGroupMembers(DrawingItem& group) { drawings_.ownGroupMembers(group); }
    using ExtensionNotice = PlacedDrawings::ExtensionNotice;
    void removeDrawingsKeepingControls(const DrawingList& drawings, ExtensionNotice notice)
    {
        drawings_.removeKeepingControls(drawings, notice);
    }
    void requireOwnDrawing(const DrawingItem& drawing, const char16_t* operation)
    {
        drawings_.requireOwn(drawing, operation);
    }
    core::ComPtr<ITabraLayouter> layouterOrOwn(ITabraLayouter* given) { return drawings_.layouterOrOwn(given); }
    static IMeasureContext& measureContextOf(IMeasureContext* given, ITabraLayouter& layouter)
    {
        return PlacedDrawings::measureContextOf(given, layouter);
    }
    // Cell objects (SheetDocumentCellObjects.cpp): the note object of a cell record, made when absent,
    // placed at the cell and registered under it.
    core::ComPtr<IUnknown> registerCellObject(ContentRecord& record, int32_t row, int32_t column) override;
    // The operations on the cells' objects, made for each operation.
    CellObjects cellObjects();

    // The attached view as the host's full view, or null.
    IAttachedView* hostView() const noexcept { return hostLinks_.views().hostView(); }

    // What the merges, the named areas, the groups and the drawings ask of the document
    // (model/merge/MergeHost.h, model/range/NamedAreaHost.h, model/group/GroupHost.h,
    // model/drawing/DrawingHost.h; SheetDocumentMergeHost.cpp).
    ITabraDocument& mergeDocument() override { return *this; }
    ITabraDocument& namedAreaDocument() override { return *this; }
    ITabraDocument& groupDocument() override { return *this; }
    ITabraDocument& drawingDocument() override { return *this; }
    IDocumentText& drawingTexts() override { return *this; }
    void markNamedAreasChanged() override { markChanged(kMarkChanged); }
    void markMergesChanged() override { markChanged(kMarkChanged); }
    void markGroupsChanged() override { markChanged(kMarkChanged); }
    void markDrawingsChanged() override { markChanged(kMarkChanged); }
    IAttachedView* drawingView() override { return hostView(); }
    bool isRecordingUndo() override { return activeUndoRecorder() != nullptr; }
    void recordDrawingRemoved(DrawingItem& drawing) override;
    void releaseDrawingBinding(uint32_t drawingId) override;
    core::ComPtr<ITabraLayouter> newDrawingLayouter() override { return createLayouter(); }
    core::ComPtr<ITabraLayouter> documentLayouter() override { return getLayouter(); }
    // What the pictures ask of the document (model/pool/PictureHost.h).
    ITabraDocument& pictureDocument() override { return *this; }
    void markPicturesChanged() override { markChanged(kMarkChanged); }
    IAttachedView* pictureView() override { return hostView(); }
    bool isRightToLeft() override { return settings_.textDirection == kRightToLeftText; }
    void recordGroupCollapsed(bool columns, int32_t index) override;
    // What the formats on areas ask of the document (model/areaformat/AreaFormatHost.h).
    ITabraDocument& areaFormatDocument() override { return *this; }
    IDocumentText& areaFormatText() override { return *this; }
    FormatAttributePools& areaFormatPools() override { return *this; }
    void markAreaFormatsChanged() override { markChanged(kMarkChanged); }
    // What the area edits ask of the document (model/edit/AreaEditHost.h).
    ITabraDocument& editDocument() override { return *this; }
    IDocumentText& editText() override { return *this; }
    void markEditChanged() override { markChanged(kMarkChanged); }
    void markEverythingChanged() override { markChanged(kMarkEverythingChanged); }
    void markEverythingShifted() override;
    core::ComPtr<IChangeLog> editUndoRecorder() override { return activeUndoRecorder(); }
    void setShiftedRowCount(int32_t count) override;
    void clearAllContent() override;
    IAttachedView* editView() override { return hostView(); }
    AreaEditHost* copyTargetOf(ITabraDocument* target) override;
    // The copier of this document's areas into another, made for each copy, and the clearing of
    // areas and splitting of cells, made for each edit: they hold references only.
    SheetAreaCopies areaCopies();
    SheetAreaClearing areaClearing();
    SheetCellSplits cellSplits();
    AreaEditParts areaEditParts();
    // The platform's languages and style design, taken once the parts are made.
    void takePlatformSettings();
    // What the print setup and the page geometry ask of the document (model/print/PrintHost.h).
    ITabraDocument& printDocument() override { return *this; }
    IDocumentText& printText() override { return *this; }
    void markPrintChanged() override { markChanged(kMarkChanged); }
    void recordPageFlagCells(const AreaRef& area) override { recordAreaCells(area, false); }
    void recordPrintSettings() override;
    IAttachedView* printView() override { return hostView(); }
    core::ComPtr<IMeasureContext> screenMeasureContext() override { return createMeasureContextForDocument(); }
    core::ComPtr<IMeasureContext> printMeasureContext() override { return getMeasureContext(); }
    void recordMergeAdded(const MergeEntry& entry) override;
    void recordMergeRemoved(const MergeEntry& entry) override;
    void recordAreaCells(const AreaRef& area, bool gathered) override;
    void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) override;
    // What the languages ask of the document (model/settings/LanguageHost.h; SheetDocumentTexts.cpp).
    void refreshLanguageTexts() override { refreshAllValueTexts(); }
    void languageSwitched() override;
    void shareLanguageService(ILanguageService* service) override
    {
        registerServiceInDrawings(service, ILanguageService::iid);
    }
    // What the formats and values ask of the document (model/pool/FormatStoreHost.h;
    // SheetDocumentFormatStoreHost.cpp).
    void markFormatStoreChanged() override { markChanged(kMarkChanged); }
    bool isStyleRemapped() override { return presentation_.remapMode; }
    IUnknown* formatStyleDesign() override { return presentation_.styleDesign.get(); }
    IAttachedView* formatStoreView() override { return hostView(); }
    IDocumentText& formatStoreText() override { return *this; }
    const GUID& formatStoreInstanceId() override { return settings_.instanceId; }
    const DrawingList& formatStoreDrawings() override { return drawings_.list(); }
    std::optional<uint64_t> formatPoolEpochOf(ITabraDocument& document) override;
    void enterStyleRemap() override;
    void forEachFormatIndex(const std::function<void(int32_t& index)>& visit) override;
    ITabraDocument& formatStoreDocument() override { return *this; }
    // SheetDocumentResourceVisiting.cpp.
    void visitNestedResources(IUnknown* visitor, const ResourceKinds& kinds, bool convert) override;
    core::Y4Picture& backgroundPicture() override { return settings_.backgroundPicture; }
    void picturesReplacing() override { notifyPicturesReplacing(); }

    // What template output asks of the document (model/template/TemplateOutputHost.h).
    ITabraDocument& templateDocument() override { return *this; }
    IDocumentText& templateTexts() override { return *this; }
    RecordDocument& templateRecordDocument() override { return *this; }
    void markTemplateOutputChanged() override { markChanged(kMarkChanged); }
    core::ComPtr<IChangeLog> templateUndoRecorder() override { return activeUndoRecorder(); }

    // What the changes ask of the document (model/undo/ChangeHost.h).
    ITabraDocument& changeDocument() override { return *this; }
    StreamDocument& changeStreamDocument() override { return *this; }
    void fetchAllRows() override { loadAllRows(); }
    void releaseRowSource() override { distributedRows_.releaseUnlessLinked(); }
    core::ListenerList& changeListeners() override { return listeners(); }

    // What the host links ask of the document (model/host/HostLinksHost.h; SheetDocument.cpp).
    ITabraDocument& hostLinksDocument() override { return *this; }
    const std::u16string& closingPrintSettingsName() override { return print_.setup().name(); }
    void releaseContentOnClose() override;

    // What the rows of a distributed document ask of it (model/sheet/RowSourceHost.h).
    ITabraDocument& rowSourceDocument() override { return *this; }
    IDocumentExtensionView* rowSourceView() override { return hostLinks_.views().attachedView(); }
    bool isEverythingChanged() override { return changes_.isEverythingChanged(); }
    const CellFormat& rowCellFormat(uint64_t index) override { return *getFormat(index); }
    core::TypeDomain rowValueDomain(const CellFormat& format) override { return getValueDomain(format); }
    void refreshRowValueText(ContentRecord& record, const CellFormat& format, const int32_t* position) override
    {
        refreshCellValueText(record, format, position);
    }
    void makeRowNoteObject(int32_t row, int32_t column) override { getCellObject(row, column); }
    // The base document's groups, merged areas, embedded objects and pictures
    // (SheetDocumentBaseStructure.cpp).
    void takeOverBaseStructure(ITabraDocument& base) override;

    // Undo recording (model/undo/DocumentChanges.h), the one call of every setter that can be
    // undone: the recorder to record into before the change, or null when none records (no step
    // open, the step ended, or a step being replayed).
    core::ComPtr<IChangeLog> activeUndoRecorder() { return changes_.activeRecorder(); }
    // The content of one cell (change kind 1), in an area owned by the row's column set.
    void recordCellUndo(int32_t row, int32_t column) { changes_.recordCell(row, column); }
    // A change that moves what the layouters laid out.
    void countLayoutChange() noexcept { changes_.countLayoutChange(); }

    // Rows and cells.
    // usedRowCount grows to row + 1 (with a layout change and change marking) when below it.
    void coverRow(int32_t row) override;
    void resetFormatPool();
    void clearRowsAndCells();
    void clearColumnSets();

    // Final construction and the resets: the interfaces the document answers itself; the next
    // insertion place, page extent and own area reset; the starting colours, print area and
    // default format; emptying: the cells, column sets, drawings and pool contents, the named
    // items, groups, page breaks and stale merges, the grid's size, and then the cell objects,
    // the saved undo depth, the formats, the background picture and the page extent.
    void* findOwnInterface(const IID& iid) noexcept;
    void resetOutputPlace();
    void setUpStartingContent();
    void clearSheetParts();
    void clearCellsAndDrawings();
    void clearNamedStructure();
    void emptyGrid();
    void forgetClearedContent();
    void resetToDefaultFormat();
    void addGroupAndHeaderColors();
    void addDefaultFormat();
    void setColorIndexSlot(int32_t& slot, int32_t colorIndex);
    // The column count of the set that owns an area (0 when the owner is no column set).
    static int32_t ownerColumnCount(const AreaRef& area);

    // Column sets.
    ColumnSet& setOrDefault(ColumnSet* set) noexcept { return sheetSets_.orDefault(set); }
    // The column set operations of rows as a whole, made for each operation.
    RowColumnSets rowColumnSets();
    // Refuses (before any change) more rows than assignColumnSetToRows may give a set of their own.
    void checkRowsToAssign(const AreaRef& rows, bool toDefault) override;
    // The column of the row's last cell, or the right column of the merged area it lies in; -1
    // for a row without cells.
    int32_t lastCellColumn(int32_t row) override;
    // The distinct column sets of the rows first..last, by identity.
    std::map<ColumnSet*, core::ComPtr<ColumnSet>> columnSetsOfRows(int64_t first, int64_t last);
    // The width of every column of the set up to its count, summed.
    int64_t totalColumnWidth(ColumnSet& set);
    // The merged-area operations (rebinding, the merged area at a cell) are asked only while the
    // document has merged areas.
    bool hasMergedAreas() override { return !merges_.stores().empty(); }

    // Row heights, column widths and the column entries and row formats they change
    // (SheetDocumentSizes.cpp, model/edit/LineSizes.h).
    LineSizes lineSizes();
    int32_t defaultColumnWidth(const ColumnSet& set);
    void changeRowFormat(int32_t row, const std::function<void(CellFormat&)>& change) override;
    void changeColumnEntries(ColumnSet& set, int64_t first, int64_t last, bool create,
                             const std::function<void(CellFormat&)>& change) override;
    void recordColumnFormatsUndo() override;

    // The placements of the embedded tables, made for each operation.
    EmbeddedTablePlacements tablePlacements();

    // Compact mode: the content put back by a whole-document output of the source, with its
    // view settings.
    // convertLanguages re-keys the source's texts to this document's languages.
    void replaceContentBy(ITabraDocument& source, bool convertLanguages);
    // A new document holding the whole source.
    static core::ComPtr<ITabraDocument> completeCopy(ITabraDocument& source, bool convertLanguages);

    // ---- Members (destroyed in reverse order) -------------------------------------------------
    // Held exclusively by a whole-document list-stream write and by a copy of the document.
    core::RWMutex documentLock_;
    // What the host attached: its extension, the views of it and the holder's file entries.
    DocumentHostLinks hostLinks_{*this};
    SheetColumnSets sheetSets_;
    RowStorage rows_;
    SheetOutlineGroups groups_;
    SheetPrintSetup print_;
    PageGeometry geometry_;
    SheetNamedAreas namedAreas_;
    SheetMerges merges_;
    // What a ZEDO read into this scratch document leaves to the document that takes it over: the
    // bound ranges it read.
    StreamedDocumentLinks zedoLinks_;
    DocumentSettings settings_;
    PresentationContext presentation_;
    SheetPictures pictures_;
    DocumentLanguages languages_;
    CellObjectMap cellObjects_;
    DocumentFormatStore formatStore_;
    TemplateOutput templateOutput_;
    DistributedRows distributedRows_;
    SheetAreaFormats areaFormats_;
    PlacedDrawings drawings_;
    SheetAreaEdits areaEdits_;
    EmbeddedTables embeddedTables_;
    DocumentControls controls_;
    DocumentProperties properties_;
    DocumentChanges changes_;
};

}  // namespace tabra
