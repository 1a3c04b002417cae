#pragma once
// The document-operations interface: how the host and the scripting object read and change the
// document's page setup, display settings, output and areas without going through scripts. The
// operations keep a fixed order (the three of IUnknown first), grouped by concern below. An
// operation that stands twice in the table has the same name with "Alias" at its second place;
// both places do the same.
//
// Units: margins and header and footer sizes in 1/100 mm, paper sizes in millimetres, document
// positions in the document's length unit (1/288 inch). Out objects receive a new reference or
// null.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Geometry.h"
#include "core/LocalWString.h"
#include "core/Numeric.h"
#include "core/Picture.h"
#include "core/Url.h"
#include "core/Value.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

// A pair of lengths in millimetres (x, y).
struct MillimetrePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MillimetrePoint&, const MillimetrePoint&) = default;
};

struct IDocumentOperations : IUnknown {
    static constexpr GUID iid = core::guid("{C1A7E54E-9A00-4D83-8F10-F0CE2EF17106}");

    // ---- Page and print settings ------------------------------------------------------------------
    // 0 portrait, 1 landscape.
    virtual int32_t getPageOrientation() = 0;
    virtual void setPageOrientation(int32_t orientation) = 0;
    virtual void getPageSize(std::u16string& name, core::Numeric& width, core::Numeric& height) = 0;
    // False, changing nothing but the page extent, for a paper name the platform does not know.
    virtual bool setPageSize(std::u16string_view name, const core::Numeric& width, const core::Numeric& height) = 0;
    virtual int32_t getPrintScale() = 0;
    virtual void setPrintScale(int32_t scale) = 0;
    virtual bool getCollate() = 0;
    virtual void setCollate(bool collate) = 0;
    // Left, top, right, bottom.
    virtual core::Rect getPageMargin() = 0;
    virtual void setPageMargin(const core::Rect& margins) = 0;
    virtual int32_t getHeaderSize() = 0;
    virtual void setHeaderSize(int32_t size) = 0;
    virtual int32_t getFooterSize() = 0;
    virtual void setFooterSize(int32_t size) = 0;
    virtual bool getFitToPage() = 0;
    virtual void setFitToPage(bool fit) = 0;
    virtual bool getBlackAndWhite() = 0;
    virtual void setBlackAndWhite(bool on) = 0;
    virtual std::u16string getPrinterName() = 0;
    virtual void setPrinterName(std::u16string_view name) = 0;
    virtual int32_t getPerPage() = 0;
    virtual void setPerPage(int32_t count) = 0;
    virtual int32_t getCopies() = 0;
    virtual void setCopies(int32_t count) = 0;
    virtual int32_t getPrintAccuracy() = 0;
    virtual void setPrintAccuracy(int32_t accuracy) = 0;
    virtual int32_t getDuplexPrinting() = 0;
    virtual void setDuplexPrinting(int32_t duplex) = 0;
    virtual int32_t getPagePlacementAlternation() = 0;
    virtual void setPagePlacementAlternation(int32_t alternation) = 0;
    // Repeated rows and columns and the print area as range objects (null for none); the setters
    // take a range.
    virtual void getRepeatOnRowPrint(core::ComPtr<IUnknown>& out) = 0;
    virtual void setRepeatOnRowPrint(IUnknown* range) = 0;
    virtual void clearRepeatOnRowPrint() = 0;
    virtual void getRepeatOnColumnPrint(core::ComPtr<IUnknown>& out) = 0;
    virtual void setRepeatOnColumnPrint(IUnknown* range) = 0;
    virtual void clearRepeatOnColumnPrint() = 0;
    virtual void getPrintArea(core::ComPtr<IUnknown>& out) = 0;
    virtual void setPrintArea(IUnknown* range) = 0;
    virtual void clearPrintArea() = 0;
    virtual void getPrintParametersKey(std::u16string& out) = 0;
    virtual void setPrintParametersKey(std::u16string_view key) = 0;

    // ---- Table size, flags and display settings ---------------------------------------------------
    virtual int32_t getTableWidth() = 0;
    virtual int32_t getTableHeight() = 0;
    virtual bool getReadOnly() = 0;
    virtual void setReadOnly(bool on) = 0;
    virtual bool getBlackAndWhiteView() = 0;
    virtual void setBlackAndWhiteView(bool on) = 0;
    virtual bool getBlackAndWhiteViewAlias() = 0;
    virtual void setBlackAndWhiteViewAlias(bool on) = 0;
    virtual bool getShowGrid() = 0;
    virtual void setShowGrid(bool on) = 0;
    virtual bool getShowHeaders() = 0;
    virtual void setShowHeaders(bool on) = 0;
    virtual bool getShowGroups() = 0;
    virtual void setShowGroups(bool on) = 0;
    virtual int32_t getFixedTop() = 0;
    virtual void setFixedTop(int32_t rows) = 0;
    virtual int32_t getFixedLeft() = 0;
    virtual void setFixedLeftAndOffset(int32_t columns, int32_t offset) = 0;
    virtual void getWindowOptionsKey(std::u16string& out) = 0;
    virtual void setWindowOptionsKey(std::u16string_view key) = 0;
    virtual int32_t getStepDirection() = 0;
    virtual void setStepDirection(int32_t direction) = 0;
    virtual void getBackgroundPicture(core::Y4Picture& out) = 0;
    virtual void setBackgroundPicture(const core::Y4Picture& picture) = 0;
    virtual bool getFixedBackground() = 0;
    virtual void setFixedBackground(bool on) = 0;
    virtual void getGroupBackColor(core::Color& out) = 0;
    virtual void getGroupTextColor(core::Color& out) = 0;
    virtual void getHeaderBackColor(core::Color& out) = 0;
    virtual void getHeaderTextColor(core::Color& out) = 0;
    virtual void setGroupBackColor(const core::Color& color) = 0;
    virtual void setGroupTextColor(const core::Color& color) = 0;
    virtual void setHeaderBackColor(const core::Color& color) = 0;
    virtual void setHeaderTextColor(const core::Color& color) = 0;
    virtual bool getSaveViewProperties() = 0;
    virtual void setSaveViewProperties(bool on) = 0;

    // ---- Files, printing, showing ------------------------------------------------------------------
    virtual void readFromFileByExtension(const core::URL& url, uint32_t mode) = 0;
    virtual void writeToUrl(const core::URL& url, uint32_t type, IUnknown* attachments) = 0;
    virtual void printDocument(bool direct) = 0;
    virtual void clear() = 0;
    // fileName may be null.
    virtual void show(std::u16string_view title, const std::u16string* fileName, bool activate) = 0;
    virtual void hide() = 0;

    // ---- Template output ---------------------------------------------------------------------------
    // Below the output so far (putArea) or to its right (putAreaVariant); area is a range or a
    // template document.
    virtual void putArea(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                         bool fillParameters) = 0;
    virtual void putAreaVariant(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                                bool fillParameters) = 0;
    // The whole source document with its top-left cell at (column, row).
    virtual void joinDocument(IUnknown* source, const core::Point& at) = 0;
    virtual void startRowGroup(const core::LocalWString& name, bool isOpen) = 0;
    virtual void endRowGroup() = 0;
    virtual void startColumnGroup(const core::LocalWString& name, bool isOpen) = 0;
    virtual void endColumnGroup() = 0;
    // -1: after the last used column or row.
    virtual void putVerticalPageBreak(int32_t column) = 0;
    virtual void putHorizontalPageBreak(int32_t row) = 0;
    // Whether the areas fit on the current page below (checkPut) or beside (checkAttachment).
    virtual bool checkPut(const ObjectList& areas) = 0;
    virtual bool checkAttachment(const ObjectList& areas) = 0;

    // ---- Areas ---------------------------------------------------------------------------------------
    // A range of the document for left, top, right, bottom (-1 for an open side), bound with the
    // flag on or off; a range or a drawing for a name.
    virtual void getAreaByCoordinates(core::ComPtr<IUnknown>& out, const core::Rect& coordinates) = 0;
    virtual void getAreaByName(core::ComPtr<IUnknown>& out, std::u16string_view name) = 0;
    virtual void getAreaByCoordinatesUnflagged(core::ComPtr<IUnknown>& out, const core::Rect& coordinates) = 0;
    // A new document holding a copy of the named area or of the area of the numbers, or null.
    virtual void getAreaByName(core::ComPtr<IDocumentOperations>& out, std::u16string_view name) = 0;
    virtual void getAreaByRect(core::ComPtr<IDocumentOperations>& out, const core::Rect& numbers) = 0;
    virtual bool insertArea(IUnknown* source, IUnknown* receiving, int32_t shift, bool fillParameters) = 0;
    virtual bool deleteArea(IUnknown* area, int32_t shift) = 0;

    // ---- Groups --------------------------------------------------------------------------------------
    virtual void startRowAutoGrouping() = 0;
    virtual void endRowAutoGrouping() = 0;
    virtual void startColumnAutoGrouping() = 0;
    virtual void endColumnAutoGrouping() = 0;
    virtual int32_t getRowGroupLevelCount() = 0;
    virtual int32_t getColumnGroupLevelCount() = 0;
    virtual void showRowGroupLevel(int32_t level) = 0;
    virtual void showColumnGroupLevel(int32_t level) = 0;

    // ---- Units and positions ---------------------------------------------------------------------------
    virtual core::Point millimetresToUnits(const MillimetrePoint& millimetres) = 0;
    virtual MillimetrePoint unitsToMillimetres(const core::Point& units) = 0;
    virtual core::Point screenPixelsToUnits(const core::Point& pixels) = 0;
    virtual core::Point unitsToScreenPixels(const core::Point& units) = 0;
    virtual int32_t scaleBy21(double value) = 0;
    virtual double divideBy21(int32_t value) = 0;
    virtual int32_t pointsToUnits(double points) = 0;
    virtual double unitsToPoints(int32_t units) = 0;
    // A cell corner with its offsets and the document position of it.
    virtual void cellToDocumentPoint(core::Point& out, const CellCorner& cell) = 0;
    virtual void documentPointToCell(CellCorner& out, const core::Point& point) = 0;
    // Document positions and millimetres, through the attached view when there is one.
    virtual MillimetrePoint documentPointToMillimetres(const core::Point& point) = 0;
    virtual core::Point millimetresToDocumentPoint(const MillimetrePoint& millimetres) = 0;

    // ---- Objects of the document -----------------------------------------------------------------------
    virtual void getDrawings(core::ComPtr<IUnknown>& out) = 0;
    virtual void getAreas(core::ComPtr<IUnknown>& out) = 0;
    virtual void createEmbeddedTablesCollection(core::ComPtr<IUnknown>& out) = 0;
    virtual void getHeader(core::ComPtr<IUnknown>& out) = 0;
    virtual void getFooter(core::ComPtr<IUnknown>& out) = 0;

    // ---- Template mode and parameters ------------------------------------------------------------------
    virtual bool isTemplateMode() = 0;
    virtual void setTemplateModeThroughExtension(bool on) = 0;
    virtual void getTemplateParameters(core::ComPtr<IUnknown>& out) = 0;
    // The cell areas of the template cells that use one of the parameter names.
    virtual void findParameterCells(const std::set<std::u16string>& names, std::vector<core::Rect>& out) = 0;
    virtual void trimDefaultColumnSet() = 0;
    virtual void getExtensionObject(core::ComPtr<IUnknown>& out) = 0;

    // ---- Finding -------------------------------------------------------------------------------------------
    // result: a range, a drawing, or empty.
    virtual void findText(core::GenericValue& result, std::u16string_view text, IUnknown* where, IUnknown* beginning,
                          int32_t flags) = 0;
    virtual void findValue(core::GenericValue& result, const core::Value& value, IUnknown* where, IUnknown* beginning,
                           int32_t flags) = 0;

    // ---- Current area and selection --------------------------------------------------------------------
    virtual void getCurrentArea(core::GenericValue& out) = 0;
    virtual void setCurrentArea(IUnknown* object) = 0;
    virtual void getCurrentAreaObjects(ObjectList& out) = 0;

    // ---- Size of the data ----------------------------------------------------------------------------------
    virtual int32_t getDataAreaHorizontalSize() = 0;
    virtual int32_t getDataAreaVerticalSize() = 0;

protected:
    ~IDocumentOperations() = default;
};

}  // namespace tabra
