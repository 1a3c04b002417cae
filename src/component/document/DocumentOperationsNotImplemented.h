#pragma once
// The document-operations interface of the document class with every operation that the document
// does not carry out yet: each raises TabraException code 2 with the text
// "not implemented: <operation>". TabraContext overrides the ones it implements, in the file of
// their concern.
//
// Some operations have the name and arguments of an operation of the main document interface but
// another meaning (the document's setReadOnly stores the flag; the operation also tells the host).
// This base answers them for the operations interface alone and hands them to the hooks named
// <operation>Operation, which TabraContext implements.
#include "model/interface/IDocumentOperations.h"

namespace tabra {

class DocumentOperationsNotImplemented : public IDocumentOperations {
public:
    void clearPrintArea() final { clearPrintAreaOperation(); }
    bool getReadOnly() final { return getReadOnlyOperation(); }
    void setReadOnly(bool on) final { setReadOnlyOperation(on); }
    int32_t getStepDirection() final { return getStepDirectionOperation(); }
    void setBackgroundPicture(const core::Y4Picture& picture) final { setBackgroundPictureOperation(picture); }
    bool getFixedBackground() final { return getFixedBackgroundOperation(); }
    void setFixedBackground(bool on) final { setFixedBackgroundOperation(on); }
    void readFromFileByExtension(const core::URL&, uint32_t) override { notImplemented("readFromFileByExtension"); }
    void writeToUrl(const core::URL&, uint32_t, IUnknown*) override { notImplemented("writeToUrl"); }
    void printDocument(bool) override { notImplemented("printDocument"); }
    void clear() override { notImplemented("clear"); }
    void show(std::u16string_view, const std::u16string*, bool) override { notImplemented("show"); }
    void hide() override { notImplemented("hide"); }
    void putArea(IUnknown*, bool, int32_t, const core::LocalWString&, bool, bool) override { notImplemented("putArea"); }
    void putAreaVariant(IUnknown*, bool, int32_t, const core::LocalWString&, bool, bool) override
    { notImplemented("putAreaVariant"); }
    void joinDocument(IUnknown*, const core::Point&) override { notImplemented("joinDocument"); }
    void startRowGroup(const core::LocalWString&, bool) override { notImplemented("startRowGroup"); }
    void endRowGroup() override { notImplemented("endRowGroup"); }
    void startColumnGroup(const core::LocalWString&, bool) override { notImplemented("startColumnGroup"); }
    void endColumnGroup() override { notImplemented("endColumnGroup"); }
    void putVerticalPageBreak(int32_t) override { notImplemented("putVerticalPageBreak"); }
    void putHorizontalPageBreak(int32_t) override { notImplemented("putHorizontalPageBreak"); }
    bool checkPut(const ObjectList&) override { notImplemented("checkPut"); }
    bool checkAttachment(const ObjectList&) override { notImplemented("checkAttachment"); }
    using IDocumentOperations::getAreaByName;
    void getAreaByName(core::ComPtr<IDocumentOperations>&, std::u16string_view) override { notImplemented("getAreaByName"); }
    void getAreaByRect(core::ComPtr<IDocumentOperations>&, const core::Rect&) override { notImplemented("getAreaByRect"); }
    bool insertArea(IUnknown*, IUnknown*, int32_t, bool) override { notImplemented("insertArea"); }
    bool deleteArea(IUnknown*, int32_t) override { notImplemented("deleteArea"); }
    void startRowAutoGrouping() override { notImplemented("startRowAutoGrouping"); }
    void endRowAutoGrouping() override { notImplemented("endRowAutoGrouping"); }
    void startColumnAutoGrouping() override { notImplemented("startColumnAutoGrouping"); }
    void endColumnAutoGrouping() override { notImplemented("endColumnAutoGrouping"); }
    bool isTemplateMode() final { return isTemplateModeOperation(); }
    void findText(core::GenericValue&, std::u16string_view, IUnknown*, IUnknown*, int32_t) override
    { notImplemented("findText"); }
    void findValue(core::GenericValue&, const core::Value&, IUnknown*, IUnknown*, int32_t) override
    { notImplemented("findValue"); }
    void getCurrentArea(core::GenericValue&) override { notImplemented("getCurrentArea"); }
    void setCurrentArea(IUnknown*) override { notImplemented("setCurrentArea"); }
    void getCurrentAreaObjects(ObjectList&) override { notImplemented("getCurrentAreaObjects"); }
    int32_t getDataAreaHorizontalSize() override { notImplemented("getDataAreaHorizontalSize"); }
    int32_t getDataAreaVerticalSize() override { notImplemented("getDataAreaVerticalSize"); }

protected:
    DocumentOperationsNotImplemented() = default;
    ~DocumentOperationsNotImplemented() = default;

    // Raises TabraException code 2 with the detail "not implemented: " and the operation's name.
    [[noreturn]] static void notImplemented(const char* operation);

    // The bodies of the operations that share their name with one of the main document interface.
    virtual void clearPrintAreaOperation() = 0;
    virtual bool getReadOnlyOperation() = 0;
    virtual void setReadOnlyOperation(bool) = 0;
    virtual int32_t getStepDirectionOperation() = 0;
    virtual void setBackgroundPictureOperation(const core::Y4Picture&) = 0;
    virtual bool getFixedBackgroundOperation() = 0;
    virtual void setFixedBackgroundOperation(bool) = 0;
    virtual bool isTemplateModeOperation() = 0;
};

}  // namespace tabra
