#pragma once
// The document class: the table-driven SpreadsheetDocument instance (ScriptObjectBase) and the
// host's document operations (IDocumentOperations), holding the spreadsheet document model
// (SheetDocument) to which it forwards. The model is aggregated into this object: its interfaces
// answer for the script object, so a query from either side finds the other. Names, counts and
// defaults come from the SpreadsheetDocument type object it is bound to; property reads and
// writes and method calls go through the rows of the document's tables (DocumentTables.h) to the
// row operations below. Reading and writing by file type, which only the component can carry out,
// the model hands back to this object (DocumentFileEntries).
//
// The implementation is split by concern: DocumentScriptObject.cpp (construction, creation, interfaces,
// the class record), DocumentScriptObjectProperties*.cpp and DocumentScriptObjectObjects.cpp (the property rows'
// getters and setters), DocumentScriptObject*Operations.cpp (the document operations) and
// DocumentScriptObjectMethods.cpp and DocumentScriptObjectFileMethods.cpp (the method rows' bodies). Methods whose
// bodies are not there yet share one body that refuses with an error naming the row
// (PendingOperations.h).
#include <functional>
#include <initializer_list>

#include "component/registration/IDocumentExtension.h"
#include "component/scripting/ScriptObjectBase.h"
#include "model/document/SheetDocument.h"
#include "model/host/DocumentFileEntries.h"
#include "model/interface/IDocumentOperations.h"
#include "persistence/save/FileTypeCodes.h"

namespace tabra {

class DocumentScriptObject : public core::ObjectRoot,
                             public ScriptObjectBase,
                             public IDocumentOperations,
                             private DocumentFileEntries {
public:
    DocumentScriptObject();

    // The script object of a document: the object that answers its document operations; null for
    // an object that is none. Not counted: valid while the caller holds the object.
    static DocumentScriptObject* from(IUnknown* object) noexcept;

    // The document it holds: aggregated into this object, so that the document's interfaces
    // answer for the script object and each counts on it.
    SheetDocument& model() const noexcept { return *model_; }

    // ---- Area objects for the host (DocumentScriptObjectHostAreas.cpp): a range for coordinates (left,
    // top, right, bottom; -1 an open side), bound with the effective flag set or not, and a
    // drawing object or a range for a name; null when none could be made ----
    void getAreaByCoordinates(core::ComPtr<IUnknown>& out, const core::Rect& coordinates) override;
    void getAreaByCoordinatesUnflagged(core::ComPtr<IUnknown>& out, const core::Rect& coordinates) override;
    void getAreaByName(core::ComPtr<IUnknown>& out, std::u16string_view name) override;

    // IContext, IContextDefExt, IValue and IDocumentOperations; the held document's interfaces.
    void* findInterface(const IID& iid) noexcept override;
    // Makes the document it holds; then the object is bound to the SpreadsheetDocument type
    // object of the current process, when there is one.
    HRESULT finalConstruct() override;
    // Lets the held document go while this object still answers its interfaces.
    void finalRelease() noexcept override;

    // Binds the document to a type object: its type and, when the type object offers one, its
    // definition.
    void bindToType(core::IType* type);

    // ---- IContext: the rows' flags, except that the colours of group and header areas are
    // neither readable nor writable while the compatibility version is above 1 ----
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;

    // ---- Property rows (DocumentScriptObjectProperties*.cpp) ----
    bool readTableWidth(int propIndex, core::GenericValue& out);
    bool readTableHeight(int propIndex, core::GenericValue& out);
    bool readReadOnly(int propIndex, core::GenericValue& out);
    bool writeReadOnly(int propIndex, const core::GenericValue& value);
    bool readProtection(int propIndex, core::GenericValue& out);
    bool writeProtection(int propIndex, const core::GenericValue& value);
    bool readCurrentArea(int propIndex, core::GenericValue& out);
    bool writeCurrentArea(int propIndex, const core::GenericValue& value);
    // ShowGrid, ShowHeaders, FixedTop, FixedLeft, BlackAndWhiteView and ShowGroups: the view
    // settings (DocumentScriptObjectPropertiesView.cpp).
    bool getViewProperty(int propIndex, core::GenericValue& out);
    bool setViewProperty(int propIndex, const core::GenericValue& value);
    // PrintParametersKey and PrintParametersName.
    bool readPrintParametersKey(int propIndex, core::GenericValue& out);
    bool writePrintParametersKey(int propIndex, const core::GenericValue& value);
    // WindowOptionsKey and WindowOptionsName.
    bool readWindowOptionsKey(int propIndex, core::GenericValue& out);
    bool writeWindowOptionsKey(int propIndex, const core::GenericValue& value);
    bool readStepDirection(int propIndex, core::GenericValue& out);
    bool writeStepDirection(int propIndex, const core::GenericValue& value);
    bool readBackgroundPicture(int propIndex, core::GenericValue& out);
    bool writeBackgroundPicture(int propIndex, const core::GenericValue& value);
    // TotalsRight and TotalsBelow.
    bool getTotalsProperty(int propIndex, core::GenericValue& out);
    bool setTotalsProperty(int propIndex, const core::GenericValue& value);
    bool readFixedBackground(int propIndex, core::GenericValue& out);
    bool writeFixedBackground(int propIndex, const core::GenericValue& value);
    // The colours of group and header areas: the compatibility gate, then the colour.
    bool getServiceColorProperty(int propIndex, core::GenericValue& out);
    bool setServiceColorProperty(int propIndex, const core::GenericValue& value);
    bool readSaveViewProperties(int propIndex, core::GenericValue& out);
    bool writeSaveViewProperties(int propIndex, const core::GenericValue& value);
    // The page and print settings (DocumentScriptObjectPropertiesPrint.cpp).
    bool getDocumentProperty(int propIndex, core::GenericValue& out);
    bool setDocumentProperty(int propIndex, const core::GenericValue& value);
    bool readLanguageCode(int propIndex, core::GenericValue& out);
    bool writeLanguageCode(int propIndex, const core::GenericValue& value);
    bool readOutput(int propIndex, core::GenericValue& out);
    bool writeOutput(int propIndex, const core::GenericValue& value);
    bool readUsedFileName(int propIndex, core::GenericValue& out);
    bool writeUsedFileName(int propIndex, const core::GenericValue& value);
    bool readTemplate(int propIndex, core::GenericValue& out);
    bool writeTemplate(int propIndex, const core::GenericValue& value);
    bool readTextDirection(int propIndex, core::GenericValue& out);
    bool writeTextDirection(int propIndex, const core::GenericValue& value);
    // The document's objects (DocumentScriptObjectObjects.cpp): the kept template parameters, and a new
    // collection, header or footer object bound to the document at every read.
    bool readDrawings(int propIndex, core::GenericValue& out);
    bool readParameters(int propIndex, core::GenericValue& out);
    bool readAreas(int propIndex, core::GenericValue& out);
    bool readSelectedAreas(int propIndex, core::GenericValue& out);
    bool readEmbeddedTables(int propIndex, core::GenericValue& out);
    // Header and Footer.
    bool readHeaderFooter(int propIndex, core::GenericValue& out);

    // ---- Page and print-setting operations (DocumentScriptObjectPageOperations.cpp) ----
    int32_t getPageOrientation() override;
    void setPageOrientation(int32_t orientation) override;
    void getPageSize(std::u16string& name, core::Numeric& width, core::Numeric& height) override;
    bool setPageSize(std::u16string_view name, const core::Numeric& width, const core::Numeric& height) override;
    int32_t getPrintScale() override;
    void setPrintScale(int32_t scale) override;
    bool getCollate() override;
    void setCollate(bool collate) override;
    core::Rect getPageMargin() override;
    void setPageMargin(const core::Rect& margins) override;
    int32_t getHeaderSize() override;
    void setHeaderSize(int32_t size) override;
    int32_t getFooterSize() override;
    void setFooterSize(int32_t size) override;
    bool getFitToPage() override;
    void setFitToPage(bool fit) override;
    bool getBlackAndWhite() override;
    void setBlackAndWhite(bool on) override;
    std::u16string getPrinterName() override;
    void setPrinterName(std::u16string_view name) override;
    int32_t getPerPage() override;
    void setPerPage(int32_t count) override;
    int32_t getCopies() override;
    void setCopies(int32_t count) override;
    int32_t getPrintAccuracy() override;
    void setPrintAccuracy(int32_t accuracy) override;
    int32_t getDuplexPrinting() override;
    void setDuplexPrinting(int32_t duplex) override;
    int32_t getPagePlacementAlternation() override;
    void setPagePlacementAlternation(int32_t alternation) override;
    void getRepeatOnRowPrint(core::ComPtr<IUnknown>& out) override;
    void setRepeatOnRowPrint(IUnknown* range) override;
    void clearRepeatOnRowPrint() override;
    void getRepeatOnColumnPrint(core::ComPtr<IUnknown>& out) override;
    void setRepeatOnColumnPrint(IUnknown* range) override;
    void clearRepeatOnColumnPrint() override;
    void getPrintArea(core::ComPtr<IUnknown>& out) override;
    void setPrintArea(IUnknown* range) override;
    void getPrintParametersKey(std::u16string& out) override;
    void setPrintParametersKey(std::u16string_view key) override;

    // ---- Display and flag operations (DocumentScriptObjectDisplayOperations.cpp) ----
    int32_t getTableWidth() override;
    int32_t getTableHeight() override;
    bool getBlackAndWhiteView() override;
    void setBlackAndWhiteView(bool on) override;
    bool getBlackAndWhiteViewAlias() override;
    void setBlackAndWhiteViewAlias(bool on) override;
    bool getShowGrid() override;
    void setShowGrid(bool on) override;
    bool getShowHeaders() override;
    void setShowHeaders(bool on) override;
    bool getShowGroups() override;
    void setShowGroups(bool on) override;
    int32_t getFixedTop() override;
    void setFixedTop(int32_t rows) override;
    int32_t getFixedLeft() override;
    void setFixedLeftAndOffset(int32_t columns, int32_t offset) override;
    void getWindowOptionsKey(std::u16string& out) override;
    void setWindowOptionsKey(std::u16string_view key) override;
    void setStepDirection(int32_t direction) override;
    void getBackgroundPicture(core::Y4Picture& out) override;
    void getGroupBackColor(core::Color& out) override;
    void getGroupTextColor(core::Color& out) override;
    void getHeaderBackColor(core::Color& out) override;
    void getHeaderTextColor(core::Color& out) override;
    void setGroupBackColor(const core::Color& color) override;
    void setGroupTextColor(const core::Color& color) override;
    void setHeaderBackColor(const core::Color& color) override;
    void setHeaderTextColor(const core::Color& color) override;
    bool getSaveViewProperties() override;
    void setSaveViewProperties(bool on) override;

    // ---- Auxiliary operations (DocumentScriptObjectAuxiliaryOperations.cpp) ----
    core::Point millimetresToUnits(const MillimetrePoint& millimetres) override;
    MillimetrePoint unitsToMillimetres(const core::Point& units) override;
    core::Point screenPixelsToUnits(const core::Point& pixels) override;
    core::Point unitsToScreenPixels(const core::Point& units) override;
    int32_t scaleBy21(double value) override;
    double divideBy21(int32_t value) override;
    int32_t pointsToUnits(double points) override;
    double unitsToPoints(int32_t units) override;
    int32_t getRowGroupLevelCount() override;
    int32_t getColumnGroupLevelCount() override;
    void showRowGroupLevel(int32_t level) override;
    void showColumnGroupLevel(int32_t level) override;
    void getDrawings(core::ComPtr<IUnknown>& out) override;
    void getAreas(core::ComPtr<IUnknown>& out) override;
    void createEmbeddedTablesCollection(core::ComPtr<IUnknown>& out) override;
    void getHeader(core::ComPtr<IUnknown>& out) override;
    void getFooter(core::ComPtr<IUnknown>& out) override;
    void setTemplateModeThroughExtension(bool on) override;
    void getTemplateParameters(core::ComPtr<IUnknown>& out) override;
    void findParameterCells(const std::set<std::u16string>& names, std::vector<core::Rect>& out) override;
    void trimDefaultColumnSet() override;
    void getExtensionObject(core::ComPtr<IUnknown>& out) override;

    // ---- Method rows ----
    // Read and Write of a named file, and the asynchronous forms of Write (DocumentScriptObjectFileMethods.cpp).
    bool read(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool write(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool beginWriting(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool writeAsync(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // The number of printed pages (DocumentScriptObjectPageMethods.cpp).
    bool pageCount(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Area: a range of the area the arguments name (DocumentScriptObjectMethods.cpp).
    bool area(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Compact documents (DocumentScriptObjectCompactMethods.cpp): GetCompactDocument, ConvertToCompactDocument,
    // RevertToDefaultDocument and SetHorizontalStretch.
    bool getCompactDocument(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool convertToCompactDocument(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool revertToDefaultDocument(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool setHorizontalStretch(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

    // ---- Document positions, cells and millimetres (DocumentScriptObjectUnitConversions.cpp): the
    // document extension converts when the host registered one; otherwise the document does,
    // cells through its layouter in document units ----
    void cellToDocumentPoint(core::Point& out, const CellCorner& cell) override;
    void documentPointToCell(CellCorner& out, const core::Point& point) override;
    MillimetrePoint documentPointToMillimetres(const core::Point& point) override;
    core::Point millimetresToDocumentPoint(const MillimetrePoint& millimetres) override;

    // ---- Template output, its groups and areas (DocumentScriptObjectTemplateOutput.cpp,
    // DocumentScriptObjectGroups.cpp, DocumentScriptObjectAreaMethods.cpp) ----
    // Put and Join.
    bool putTemplate(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // The host's output of an area below (putArea) or to the right (putAreaVariant) of the output
    // so far; a document placed whole at a column and row.
    void putArea(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                 bool fillParameters) override;
    void putAreaVariant(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                        bool fillParameters) override;
    void joinDocument(IUnknown* source, const core::Point& at) override;
    // The host's groups, explicit and automatic.
    void startRowGroup(const core::LocalWString& name, bool isOpen) override;
    void endRowGroup() override;
    void startColumnGroup(const core::LocalWString& name, bool isOpen) override;
    void endColumnGroup() override;
    void startRowAutoGrouping() override;
    void endRowAutoGrouping() override;
    void startColumnAutoGrouping() override;
    void endColumnAutoGrouping() override;
    // StartRowGroup and StartColumnGroup, EndRowGroup and EndColumnGroup, the automatic-grouping
    // brackets, RowGroupLevelCount and ColumnGroupLevelCount, ShowRowGroupLevel and ShowColumnGroupLevel.
    bool startGroup(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool endGroup(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool startAutoGroupingMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool endAutoGroupingMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool groupLevelCount(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool showGroupLevelMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // GetArea, InsertArea and DeleteArea, and the host's insertion and deletion.
    bool getArea(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool insertAreaMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool deleteAreaMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool insertArea(IUnknown* source, IUnknown* receiving, int32_t shift, bool fillParameters) override;
    bool deleteArea(IUnknown* area, int32_t shift) override;
    // The host's GetArea by a name or by one-based numbers (left, top, right, bottom; 0 for an
    // open side); null when the name names no cell area.
    void getAreaByName(core::ComPtr<IDocumentOperations>& out, std::u16string_view name) override;
    void getAreaByRect(core::ComPtr<IDocumentOperations>& out, const core::Rect& numbers) override;
    // An area of kind Table made the whole document in the kind of the document's own area.
    AreaRef completeArea(const AreaRef& area);

    // ---- Page-fit checks of template output (DocumentScriptObjectPageFit.cpp) ----
    // CheckPut and CheckAttachment.
    bool checkFit(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool checkPut(const ObjectList& areas) override;
    bool checkAttachment(const ObjectList& areas) override;

    // ---- The document as a whole (DocumentScriptObjectWholeDocument.cpp) ----
    // Clear, PutVerticalPageBreak and PutHorizontalPageBreak, GetDataAreaHorizontalSize and
    // GetDataAreaVerticalSize, CalculateHeaderSize and CalculateFooterSize.
    bool clearMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool putPageBreak(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool dataAreaSize(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool headerFooterSize(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    void clear() override;
    void putVerticalPageBreak(int32_t column) override;
    void putHorizontalPageBreak(int32_t row) override;
    int32_t getDataAreaHorizontalSize() override;
    int32_t getDataAreaVerticalSize() override;

    // ---- Printing, showing and hiding through the document extension (DocumentScriptObjectPrinting.cpp) ----
    // Print, Show, Hide, and GetPrinterTopMarginSize and its three twins.
    bool printMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool showMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool hideMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool printerMarginMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    void printDocument(bool direct) override;
    void show(std::u16string_view title, const std::u16string* fileName, bool activate) override;
    void hide() override;

    // ---- Reading and writing files for the host (DocumentScriptObjectFileMethods.cpp): as Read and Write do ----
    void readFromFileByExtension(const core::URL& url, uint32_t mode) override;
    void writeToUrl(const core::URL& url, uint32_t type, IUnknown* attachments) override;
    // A stream is read as TBR (TBR7 too) or ODS; any other type raises core::IllegalArgumentException
    // for "format" and leaves the document untouched. The host's document extension reads the
    // native types in place of the native reader.
    void readFile(core::IByteStream* stream, uint32_t mode, uint32_t type) override;
    // A stream of any type that is read, told by its first bytes (fileTypeOfContent).
    void readFileVariant(core::IByteStream* stream) override;
    // The stream types of the file-type table; a file-only type raises core::IllegalArgumentException
    // for "format", XLS95 and codes past the last type write nothing. With the host's document
    // extension the extension writes every type.
    void writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments) override;

    // ---- Current area and selection (DocumentScriptObjectCurrentArea.cpp) ----
    void getCurrentArea(core::GenericValue& out) override;
    void setCurrentArea(IUnknown* object) override;
    void getCurrentAreaObjects(ObjectList& out) override;

    // ---- Finding (DocumentScriptObjectFind.cpp) ----
    // FindText and FindValue.
    bool searchMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    void findText(core::GenericValue& result, std::u16string_view text, IUnknown* where, IUnknown* beginning,
                  int32_t flags) override;
    void findValue(core::GenericValue& result, const core::Value& value, IUnknown* where, IUnknown* beginning,
                   int32_t flags) override;

    // ---- Operations that tell the host as well as the document (DocumentScriptObjectDisplayOperations.cpp,
    // DocumentScriptObjectPageOperations.cpp, DocumentScriptObjectTemplateOutput.cpp) ----
    void clearPrintArea() override;
    bool getReadOnly() override;
    void setReadOnly(bool on) override;
    int32_t getStepDirection() override;
    void setBackgroundPicture(const core::Y4Picture& picture) override;
    bool getFixedBackground() override;
    void setFixedBackground(bool on) override;
    bool isTemplateMode() override;

protected:
    // Holds a document the creator makes (aggregated into this object); tests give a document
    // class of their own.
    explicit DocumentScriptObject(core::Creator modelCreator);

private:

    // The steps of every page-setup change, in this order: the page extent invalidated (unless the
    // effect is Keep), the views refreshed from the row, the change of the kind recorded when an
    // undo step records, the write, the inactive recorders released.
    enum class PageExtentEffect { Invalidate, Keep };
    void changePageSetup(int32_t fromRow, PageExtentEffect effect, int32_t undoKind, const std::function<void()>& write);
    // The same steps for a repeat area of the wrong kind, which changes nothing.
    void ignoreRepeatArea();
    // A print setting as an integer: the fallback when it is no number or beyond 32 bits.
    int32_t integerPrintSetting(int32_t setting, int32_t fallback);
    // A range object of this document for the area (an interface of it), or null.
    core::ComPtr<IUnknown> newRangeOf(const AreaRef& area);
    // The steps of every display-setting change: views refreshed from every row, the change of
    // the kind recorded when an undo step records, the write, the inactive recorders released.
    void changeDisplaySetting(int32_t undoKind, const std::function<void()>& write);
    // The view settings the document is shown with, and their write.
    ViewSettings readViewSettings();
    void writeViewSettings(const ViewSettings& settings);
    // Marks the document changed and sets the flags of the view settings.
    void setViewFlags(std::initializer_list<bool ViewSettings::*> flags, bool on);
    // The frozen rows (fixedRow) or columns (fixedColumn, with fixedColumnRow when given); a zero
    // clears the fixation points of its side, and of the other side too when that is zero.
    void setFixedLines(bool rows, int32_t count, const int32_t* columnRow);
    // The outline levels of the row or column groups.
    int32_t groupLevelCount(bool columns);

    // Setters that change the document refuse in compact mode, before they look at the value.
    void refuseInCompactMode();
    // Template output: the fit-to-page print setting is on; the row from which output changes views.
    bool fitToPageOn();
    int32_t templateOutputRow(bool join);
    void putTemplateArea(IUnknown* area, bool join, bool hasLevel, int32_t level, const core::LocalWString& groupName,
                         bool isOpen, bool fillParameters);
    // A new document holding a copy of the area, standing for it, with this document's settings
    // and parameter values.
    core::ComPtr<ITabraDocument> documentOfArea(const AreaRef& area);
    // Copies of the source's area tiled over the receiving area (or the place after the source),
    // after shifting or clearing it; false when that is not possible. withParameters: the copies
    // are filled from the source's parameters.
    // askExtension: the host's form, which the document extension may refuse.
    bool insertCopies(IUnknown* source, IUnknown* receiving, int32_t shift, bool fillParameters, bool withParameters,
                      bool askExtension);
    // The document's paginator, made when missing; none raises the print-information error.
    core::ComPtr<IPaginator> pageFitPaginator();
    // Whether the candidates, measured one after another from position at the zoom of output,
    // stay below limit (across: do not pass it).
    bool candidatesFit(const ObjectList& candidates, ITabraLayouter& output, int64_t position, int64_t limit, bool across);
    // Reads the stream as the type once the type is known to be read: the document is marked all
    // changed first; the native types go to the document extension when there is one.
    void readStreamAs(core::IByteStream& stream, DocumentFileType type, uint64_t mode);
    // The host's document extension aggregated into the document; null on the server.
    core::ComPtr<IDocumentExtension> documentExtension();
    // Resource conversion: the extension hears that the pictures are about to be replaced.
    void notifyPicturesReplacing() override;

    core::Creator modelCreator_;
    // The held document's own unknown, and the document.
    core::ComPtr<IUnknown> inner_;
    SheetDocument* model_ = nullptr;
    // Without an extension: refuses when the compatibility version is above the quiet one, else
    // true (the call then does nothing).
    bool refusedOnServer();
    // The view that shows the document, handed out by the extension; null without one.
    core::ComPtr<IDocumentCurrentView> currentView();
    // A new range of the area; the drawing object of a drawing of the document (null for none).
    core::ComPtr<IUnknown> rangeObjectOf(const AreaRef& area);
    core::ComPtr<IUnknown> drawingObjectOf(uint32_t drawingId);
    // A text, or a value the document gives for it.
    bool cellHoldsData(const CellRecord& cell);
    // Where a search starts: after a cell (-1, -1 for the beginning) or a drawing.
    struct SearchStart {
        core::Point cell{-1, -1};
        uint32_t drawingId = 0;
        bool fromArea = false;
    };
    SearchStart searchStartOf(IUnknown* beginning);
    // The used part of the sheet, or of the rows, columns or rectangle of a range.
    AreaRef searchAreaOf(IUnknown* where);
    // The find as a drawing or a range of the cell; Undefined when nothing was found.
    void reportFind(core::GenericValue& result, bool found, const SearchStart& at);
};

// The creator of the document class: plain without an outer object, aggregated with one.
HRESULT createDocumentScriptObject(IUnknown* outer, const IID& iid, void** out) noexcept;

// A new standalone document, final-constructed, with one reference; null when the final
// construction fails. A given type object replaces the one its final construction bound it to.
core::ComPtr<ITabraDocument> newTabraDocument(core::IType* type = nullptr);

}  // namespace tabra
