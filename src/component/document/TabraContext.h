#pragma once
// The document class: the spreadsheet document model (TabraInt) together with its scripting side,
// the table-driven SpreadsheetDocument instance (ScriptObjectBase). Besides the model's
// interfaces the document answers core::IContext, core::IContextDefExt, core::IValue and
// IDocumentOperations (whose operations not carried out yet raise, DocumentOperationsNotImplemented.h); names,
// counts and defaults come from the SpreadsheetDocument type object it is bound to, property reads
// and writes and method calls go through the rows of the document's tables (DocumentTables.h) to
// the row operations below.
//
// The implementation is split by concern: TabraContext.cpp (construction, creation, interfaces,
// the class record), TabraContextProperties.cpp (the property rows' getters and setters) and
// TabraContextMethods.cpp and TabraContextFileMethods.cpp (the method rows' bodies). Rows whose bodies are not there yet share one
// getter, one setter and one method body that refuse with an error naming the row
// (PendingOperations.h).
#include "component/document/DocumentOperationsNotImplemented.h"
#include "component/scripting/ScriptObjectBase.h"
#include "component/registration/IDocumentExtension.h"
#include "model/document/TabraInt.h"

namespace tabra {

class TabraContext : public TabraInt, public ScriptObjectBase, public DocumentOperationsNotImplemented {
public:
    TabraContext();

    // ---- Document operations: the names shared with the main document interface mean the
    // model's operations here; the operations interface reaches its own through the hooks ----
    using TabraInt::clearPrintArea;
    using TabraInt::getBackgroundPicture;
    using DocumentOperationsNotImplemented::getBackgroundPicture;
    using TabraInt::getDrawings;
    using DocumentOperationsNotImplemented::getDrawings;
    using TabraInt::getFixedBackground;
    using TabraInt::getPrintArea;
    using DocumentOperationsNotImplemented::getPrintArea;
    using TabraInt::getReadOnly;
    using TabraInt::getStepDirection;
    using TabraInt::getTemplateParameters;
    using DocumentOperationsNotImplemented::getTemplateParameters;
    using TabraInt::getWindowOptionsKey;
    using DocumentOperationsNotImplemented::getWindowOptionsKey;
    using TabraInt::isTemplateMode;
    using TabraInt::setBackgroundPicture;
    using TabraInt::setFixedBackground;
    using TabraInt::setPrintArea;
    using DocumentOperationsNotImplemented::setPrintArea;
    using TabraInt::setReadOnly;
    using TabraInt::setStepDirection;
    using DocumentOperationsNotImplemented::setStepDirection;

    // The model's interfaces, and IContext, IContextDefExt and IValue.
    void* findInterface(const IID& iid) noexcept override;
    // The model's final construction; then the document is bound to the SpreadsheetDocument type
    // object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Binds the document to a type object: its type and, when the type object offers one, its
    // definition.
    void bindToType(core::IType* type);

    // ---- IContext: the rows' flags, except that the colours of group and header areas are
    // neither readable nor writable while the compatibility version is above 1 ----
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;

    // ---- Property rows ----
    bool readTableWidth(int propIndex, core::GenericValue& out);
    bool readTableHeight(int propIndex, core::GenericValue& out);
    bool readReadOnly(int propIndex, core::GenericValue& out);
    bool readProtection(int propIndex, core::GenericValue& out);
    // PrintParametersKey and PrintParametersName.
    bool readPrintParametersKey(int propIndex, core::GenericValue& out);
    // WindowOptionsKey and WindowOptionsName.
    bool readWindowOptionsKey(int propIndex, core::GenericValue& out);
    // TotalsRight and TotalsBelow.
    bool readStepDirection(int propIndex, core::GenericValue& out);
    bool getTotalsProperty(int propIndex, core::GenericValue& out);
    bool readFixedBackground(int propIndex, core::GenericValue& out);
    // A new drawing collection of the document (TabraContextDrawings.cpp).
    bool readDrawings(int propIndex, core::GenericValue& out);
    // The colours of group and header areas: the compatibility gate, then the colour.
    bool getServiceColorProperty(int propIndex, core::GenericValue& out);
    bool setServiceColorProperty(int propIndex, const core::GenericValue& value);
    bool readSaveViewProperties(int propIndex, core::GenericValue& out);
    // The print settings kept as values of the print-settings record.
    bool getDocumentProperty(int propIndex, core::GenericValue& out);
    bool readLanguageCode(int propIndex, core::GenericValue& out);
    bool readOutput(int propIndex, core::GenericValue& out);
    bool writeOutput(int propIndex, const core::GenericValue& value);
    bool readUsedFileName(int propIndex, core::GenericValue& out);
    bool writeUsedFileName(int propIndex, const core::GenericValue& value);
    bool readTemplate(int propIndex, core::GenericValue& out);
    bool writeTemplate(int propIndex, const core::GenericValue& value);
    bool readTextDirection(int propIndex, core::GenericValue& out);
    bool writeTextDirection(int propIndex, const core::GenericValue& value);

    // The document's objects (TabraContextObjects.cpp): the kept template parameters, and a new
    // collection, header or footer object bound to the document at every read.
    bool readParameters(int propIndex, core::GenericValue& out);
    bool readAreas(int propIndex, core::GenericValue& out);
    bool readSelectedAreas(int propIndex, core::GenericValue& out);
    bool readEmbeddedTables(int propIndex, core::GenericValue& out);
    // Header and Footer.
    bool readHeaderFooter(int propIndex, core::GenericValue& out);

    // The getter and setter of rows whose bodies are not there yet.
    bool refusedGet(int propIndex, core::GenericValue& out);
    bool refusedSet(int propIndex, const core::GenericValue& value);

    // ---- Method rows ----
    // Read and Write of a named file, and the asynchronous forms of Write (TabraContextFileMethods.cpp).
    bool read(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool write(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool beginWriting(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool writeAsync(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // The number of printed pages (TabraContextPageMethods.cpp).
    bool pageCount(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Area: a range of the area the arguments name (TabraContextMethods.cpp).
    bool area(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // The body of every method that is not there yet.
    bool pendingMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

    // ---- Template output, its groups and areas (TabraContextTemplateOutput.cpp,
    // TabraContextGroups.cpp, TabraContextAreaMethods.cpp) ----
    using TabraInt::deleteArea;
    using TabraInt::insertArea;
    using TabraInt::putArea;
    // Put and Join.
    bool putTemplate(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // The host's output of an area below (putArea) or to the right (putAreaVariant) of the output
    // so far; a document placed whole at a column and row.
    void putArea(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                 bool fillParameters) override;
    void putAreaVariant(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                        bool fillParameters) override;
    void joinDocument(IUnknown* source, const core::Point& at) override;
    // The host's groups: explicit, automatic, their level count and showing a level.
    void startRowGroup(const core::LocalWString& name, bool isOpen) override;
    void endRowGroup() override;
    void startColumnGroup(const core::LocalWString& name, bool isOpen) override;
    void endColumnGroup() override;
    void startRowAutoGrouping() override;
    void endRowAutoGrouping() override;
    void startColumnAutoGrouping() override;
    void endColumnAutoGrouping() override;
    int32_t getRowGroupLevelCount() override;
    int32_t getColumnGroupLevelCount() override;
    void showRowGroupLevel(int32_t level) override;
    void showColumnGroupLevel(int32_t level) override;
    // StartRowGroup and StartColumnGroup, EndRowGroup and EndColumnGroup, the automatic-grouping
    // brackets, RowGroupLevelCount and ColumnGroupLevelCount, ShowRowGroupLevel and ShowColumnGroupLevel.
    bool startGroup(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool endGroup(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool startAutoGroupingMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool endAutoGroupingMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool groupLevelCount(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool showGroupLevelMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    void showTemplateGroupLevel(bool columns, int32_t level);
    // GetArea, InsertArea and DeleteArea, and the host's insertion and deletion.
    bool getArea(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool insertAreaMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool deleteAreaMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool insertArea(IUnknown* source, IUnknown* receiving, int32_t shift, bool fillParameters) override;
    bool deleteArea(IUnknown* area, int32_t shift) override;
    // The host's GetArea by a name or by one-based numbers (left, top, right, bottom; 0 for an
    // open side); null when the name names no cell area.
    using DocumentOperationsNotImplemented::getAreaByName;
    void getAreaByName(core::ComPtr<IDocumentOperations>& out, std::u16string_view name) override;
    void getAreaByRect(core::ComPtr<IDocumentOperations>& out, const core::Rect& numbers) override;
    // An area of kind Table made the whole document in the kind of the document's own area.
    AreaRef completeArea(const AreaRef& area);

    // ---- Page-fit checks of template output (TabraContextPageFit.cpp) ----
    // CheckPut and CheckAttachment.
    bool checkFit(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool checkPut(const ObjectList& areas) override;
    bool checkAttachment(const ObjectList& areas) override;

    // ---- The document as a whole (TabraContextWholeDocument.cpp) ----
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

    // ---- Printing, showing and hiding through the document extension (TabraContextPrinting.cpp) ----
    // Print, Show, Hide, and GetPrinterTopMarginSize and its three twins.
    bool printMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool showMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool hideMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool printerMarginMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    void printDocument(bool direct) override;
    void show(std::u16string_view title, const std::u16string* fileName, bool activate) override;
    void hide() override;

    // ---- Current area and selection (TabraContextCurrentArea.cpp) ----
    bool readCurrentArea(int propIndex, core::GenericValue& out);
    bool writeCurrentArea(int propIndex, const core::GenericValue& value);
    void getCurrentArea(core::GenericValue& out) override;
    void setCurrentArea(IUnknown* object) override;
    void getCurrentAreaObjects(ObjectList& out) override;

    // ---- Finding (TabraContextFind.cpp) ----
    // FindText and FindValue.
    bool searchMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    using TabraInt::findText;
    using TabraInt::findValue;
    void findText(core::GenericValue& result, std::u16string_view text, IUnknown* where, IUnknown* beginning,
                  int32_t flags) override;
    void findValue(core::GenericValue& result, const core::Value& value, IUnknown* where, IUnknown* beginning,
                   int32_t flags) override;

private:
    // The platform compatibility version is above 1: the colours of group and header areas are
    // not offered, and enumeration values of the wrong type are refused with an error.
    static bool compatibilityModeOff() noexcept;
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
    // The host's document extension aggregated into the document; null on the server.
    core::ComPtr<IDocumentExtension> documentExtension();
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
HRESULT createTabraContextObject(IUnknown* outer, const IID& iid, void** out) noexcept;

// A new standalone document, final-constructed, with one reference; null when the final
// construction fails. A given type object replaces the one its final construction bound it to.
core::ComPtr<ITabraDocument> newTabraDocument(core::IType* type = nullptr);

}  // namespace tabra
