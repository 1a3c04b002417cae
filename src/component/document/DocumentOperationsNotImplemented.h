#pragma once
// The document-operations interface of the document class with every operation that the document
// does not carry out yet: each raises TabraException code 2 with the text
// "not implemented: <operation>". TabraContext overrides the ones it implements, in the file of
// their concern.
//
// Some operations have the name and arguments of an operation of the main document interface but
// another meaning (the document's setReadOnly stores the flag; the operation also tells the host).
// This base answers them for the operations interface alone and hands them to the hooks named
// <operation>Operation, which TabraContext overrides instead.
#include "model/interface/IDocumentOperations.h"

namespace tabra {

class DocumentOperationsNotImplemented : public IDocumentOperations {
public:
    int32_t getPageOrientation() override { notImplemented("getPageOrientation"); }
    void setPageOrientation(int32_t) override { notImplemented("setPageOrientation"); }
    void getPageSize(std::u16string&, core::Numeric&, core::Numeric&) override { notImplemented("getPageSize"); }
    bool setPageSize(std::u16string_view, const core::Numeric&, const core::Numeric&) override { notImplemented("setPageSize"); }
    int32_t getPrintScale() override { notImplemented("getPrintScale"); }
    void setPrintScale(int32_t) override { notImplemented("setPrintScale"); }
    bool getCollate() override { notImplemented("getCollate"); }
    void setCollate(bool) override { notImplemented("setCollate"); }
    core::Rect getPageMargin() override { notImplemented("getPageMargin"); }
    void setPageMargin(const core::Rect&) override { notImplemented("setPageMargin"); }
    int32_t getHeaderSize() override { notImplemented("getHeaderSize"); }
    void setHeaderSize(int32_t) override { notImplemented("setHeaderSize"); }
    int32_t getFooterSize() override { notImplemented("getFooterSize"); }
    void setFooterSize(int32_t) override { notImplemented("setFooterSize"); }
    bool getFitToPage() override { notImplemented("getFitToPage"); }
    void setFitToPage(bool) override { notImplemented("setFitToPage"); }
    bool getBlackAndWhite() override { notImplemented("getBlackAndWhite"); }
    void setBlackAndWhite(bool) override { notImplemented("setBlackAndWhite"); }
    std::u16string getPrinterName() override { notImplemented("getPrinterName"); }
    void setPrinterName(std::u16string_view) override { notImplemented("setPrinterName"); }
    int32_t getPerPage() override { notImplemented("getPerPage"); }
    void setPerPage(int32_t) override { notImplemented("setPerPage"); }
    int32_t getCopies() override { notImplemented("getCopies"); }
    void setCopies(int32_t) override { notImplemented("setCopies"); }
    int32_t getPrintAccuracy() override { notImplemented("getPrintAccuracy"); }
    void setPrintAccuracy(int32_t) override { notImplemented("setPrintAccuracy"); }
    int32_t getDuplexPrinting() override { notImplemented("getDuplexPrinting"); }
    void setDuplexPrinting(int32_t) override { notImplemented("setDuplexPrinting"); }
    int32_t getPagePlacementAlternation() override { notImplemented("getPagePlacementAlternation"); }
    void setPagePlacementAlternation(int32_t) override { notImplemented("setPagePlacementAlternation"); }
    void getRepeatOnRowPrint(core::ComPtr<IUnknown>&) override { notImplemented("getRepeatOnRowPrint"); }
    void setRepeatOnRowPrint(IUnknown*) override { notImplemented("setRepeatOnRowPrint"); }
    void clearRepeatOnRowPrint() override { notImplemented("clearRepeatOnRowPrint"); }
    void getRepeatOnColumnPrint(core::ComPtr<IUnknown>&) override { notImplemented("getRepeatOnColumnPrint"); }
    void setRepeatOnColumnPrint(IUnknown*) override { notImplemented("setRepeatOnColumnPrint"); }
    void clearRepeatOnColumnPrint() override { notImplemented("clearRepeatOnColumnPrint"); }
    void getPrintArea(core::ComPtr<IUnknown>&) override { notImplemented("getPrintArea"); }
    void setPrintArea(IUnknown*) override { notImplemented("setPrintArea"); }
    void clearPrintArea() final { clearPrintAreaOperation(); }
    void getPrintParametersKey(std::u16string&) override { notImplemented("getPrintParametersKey"); }
    void setPrintParametersKey(std::u16string_view) override { notImplemented("setPrintParametersKey"); }
    int32_t getTableWidth() override { notImplemented("getTableWidth"); }
    int32_t getTableHeight() override { notImplemented("getTableHeight"); }
    bool getReadOnly() final { return getReadOnlyOperation(); }
    void setReadOnly(bool on) final { setReadOnlyOperation(on); }
    bool getBlackAndWhiteView() override { notImplemented("getBlackAndWhiteView"); }
    void setBlackAndWhiteView(bool) override { notImplemented("setBlackAndWhiteView"); }
    bool getBlackAndWhiteViewAlias() override { notImplemented("getBlackAndWhiteViewAlias"); }
    void setBlackAndWhiteViewAlias(bool) override { notImplemented("setBlackAndWhiteViewAlias"); }
    bool getShowGrid() override { notImplemented("getShowGrid"); }
    void setShowGrid(bool) override { notImplemented("setShowGrid"); }
    bool getShowHeaders() override { notImplemented("getShowHeaders"); }
    void setShowHeaders(bool) override { notImplemented("setShowHeaders"); }
    bool getShowGroups() override { notImplemented("getShowGroups"); }
    void setShowGroups(bool) override { notImplemented("setShowGroups"); }
    int32_t getFixedTop() override { notImplemented("getFixedTop"); }
    void setFixedTop(int32_t) override { notImplemented("setFixedTop"); }
    int32_t getFixedLeft() override { notImplemented("getFixedLeft"); }
    void setFixedLeftAndOffset(int32_t, int32_t) override { notImplemented("setFixedLeftAndOffset"); }
    void getWindowOptionsKey(std::u16string&) override { notImplemented("getWindowOptionsKey"); }
    void setWindowOptionsKey(std::u16string_view) override { notImplemented("setWindowOptionsKey"); }
    int32_t getStepDirection() final { return getStepDirectionOperation(); }
    void setStepDirection(int32_t) override { notImplemented("setStepDirection"); }
    void getBackgroundPicture(core::Y4Picture&) override { notImplemented("getBackgroundPicture"); }
    void setBackgroundPicture(const core::Y4Picture& picture) final { setBackgroundPictureOperation(picture); }
    bool getFixedBackground() final { return getFixedBackgroundOperation(); }
    void setFixedBackground(bool on) final { setFixedBackgroundOperation(on); }
    void getGroupBackColor(core::Color&) override { notImplemented("getGroupBackColor"); }
    void getGroupTextColor(core::Color&) override { notImplemented("getGroupTextColor"); }
    void getHeaderBackColor(core::Color&) override { notImplemented("getHeaderBackColor"); }
    void getHeaderTextColor(core::Color&) override { notImplemented("getHeaderTextColor"); }
    void setGroupBackColor(const core::Color&) override { notImplemented("setGroupBackColor"); }
    void setGroupTextColor(const core::Color&) override { notImplemented("setGroupTextColor"); }
    void setHeaderBackColor(const core::Color&) override { notImplemented("setHeaderBackColor"); }
    void setHeaderTextColor(const core::Color&) override { notImplemented("setHeaderTextColor"); }
    bool getSaveViewProperties() override { notImplemented("getSaveViewProperties"); }
    void setSaveViewProperties(bool) override { notImplemented("setSaveViewProperties"); }
    void readFromFileByExtension(const core::URL&, uint32_t) override { notImplemented("readFromFileByExtension"); }
    void writeToUrl(const core::URL&, uint32_t, IUnknown*) override { notImplemented("writeToUrl"); }
    void getAreaByCoordinates(core::ComPtr<IUnknown>&, const core::Rect&) override { notImplemented("getAreaByCoordinates"); }
    void getAreaByName(core::ComPtr<IUnknown>&, std::u16string_view) override { notImplemented("getAreaByName"); }
    // The overload that gives a new document is TabraContext's.
    using IDocumentOperations::getAreaByName;
    void getAreaByCoordinatesUnflagged(core::ComPtr<IUnknown>&, const core::Rect&) override
    { notImplemented("getAreaByCoordinatesUnflagged"); }
    core::Point millimetresToUnits(const MillimetrePoint&) override { notImplemented("millimetresToUnits"); }
    MillimetrePoint unitsToMillimetres(const core::Point&) override { notImplemented("unitsToMillimetres"); }
    core::Point screenPixelsToUnits(const core::Point&) override { notImplemented("screenPixelsToUnits"); }
    core::Point unitsToScreenPixels(const core::Point&) override { notImplemented("unitsToScreenPixels"); }
    int32_t scaleBy21(double) override { notImplemented("scaleBy21"); }
    double divideBy21(int32_t) override { notImplemented("divideBy21"); }
    int32_t pointsToUnits(double) override { notImplemented("pointsToUnits"); }
    double unitsToPoints(int32_t) override { notImplemented("unitsToPoints"); }
    void cellToDocumentPoint(core::Point&, const CellCorner&) override { notImplemented("cellToDocumentPoint"); }
    void documentPointToCell(CellCorner&, const core::Point&) override { notImplemented("documentPointToCell"); }
    MillimetrePoint documentPointToMillimetres(const core::Point&) override { notImplemented("documentPointToMillimetres"); }
    core::Point millimetresToDocumentPoint(const MillimetrePoint&) override { notImplemented("millimetresToDocumentPoint"); }
    void getDrawings(core::ComPtr<IUnknown>&) override { notImplemented("getDrawings"); }
    void getAreas(core::ComPtr<IUnknown>&) override { notImplemented("getAreas"); }
    void createEmbeddedTablesCollection(core::ComPtr<IUnknown>&) override { notImplemented("createEmbeddedTablesCollection"); }
    void getHeader(core::ComPtr<IUnknown>&) override { notImplemented("getHeader"); }
    void getFooter(core::ComPtr<IUnknown>&) override { notImplemented("getFooter"); }
    bool isTemplateMode() final { return isTemplateModeOperation(); }
    void setTemplateModeThroughExtension(bool) override { notImplemented("setTemplateModeThroughExtension"); }
    void getTemplateParameters(core::ComPtr<IUnknown>&) override { notImplemented("getTemplateParameters"); }
    void findParameterCells(const std::set<std::u16string>&, std::vector<core::Rect>&) override
    { notImplemented("findParameterCells"); }
    void trimDefaultColumnSet() override { notImplemented("trimDefaultColumnSet"); }
    void getExtensionObject(core::ComPtr<IUnknown>&) override { notImplemented("getExtensionObject"); }

protected:
    DocumentOperationsNotImplemented() = default;
    ~DocumentOperationsNotImplemented() = default;

    // Raises TabraException code 2 with the detail "not implemented: " and the operation's name.
    [[noreturn]] static void notImplemented(const char* operation);

    // The bodies of the operations that share their name with one of the main document interface.
    virtual void clearPrintAreaOperation() { notImplemented("clearPrintArea"); }
    virtual bool getReadOnlyOperation() { notImplemented("getReadOnly"); }
    virtual void setReadOnlyOperation(bool) { notImplemented("setReadOnly"); }
    virtual int32_t getStepDirectionOperation() { notImplemented("getStepDirection"); }
    virtual void setBackgroundPictureOperation(const core::Y4Picture&) { notImplemented("setBackgroundPicture"); }
    virtual bool getFixedBackgroundOperation() { notImplemented("getFixedBackground"); }
    virtual void setFixedBackgroundOperation(bool) { notImplemented("setFixedBackground"); }
    virtual bool isTemplateModeOperation() { notImplemented("isTemplateMode"); }
};

}  // namespace tabra
