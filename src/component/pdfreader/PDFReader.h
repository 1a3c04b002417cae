#pragma once
// PDFReader: a script opens a PDF file (by name) or stream with Open, or with the constructor's
// argument, lists its attachments and its signature fields, and verifies all its signatures or
// one by name with a crypto manager; Close lets the source go. Every method has a Begin form,
// which reports to a notification description, and an Async form, which returns the
// asynchronous result; both hand the method to the platform's asynchronous-call service. The
// reader holds only its source: each operation reads the file anew.
#include "component/pdfreader/IPDFReaderOperations.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/Stream.h"

namespace tabra {

class PDFParser;

class PDFReader : public core::ObjectRoot, public ScriptObjectBase, public IPDFReaderOperations {
public:
    PDFReader() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    HRESULT finalConstruct() override;

    // Opens the source as Open does from its first argument: a file name that the platform's
    // file access check allows, or a stream.
    void open(const core::ArgumentList& arguments);

    // ---- IPDFReaderOperations ----
    void getAttachmentsTask(core::ComPtr<IPDFAttachmentCollection>& result) override;
    void verifySignaturesTask(core::Value& result, IUnknown* cryptoManager) override;
    void verifySignatureTask(core::Value& result, IUnknown* cryptoManager, const std::u16string& name) override;
    void getSignatureDescriptionsTask(core::Value& result, IUnknown* cryptoManager) override;

    // ---- Method rows ----
    bool openMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getAttachmentsMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool verifySignaturesMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool verifySignatureMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getSignatureDescriptionsMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool closeMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Every Begin form: the method (index - 6) / 2 reported to the notification description.
    bool beginMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Every Async form: the method (index - 7) / 2 with the asynchronous result.
    bool asyncMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The not-opened error when there is no source.
    void requireSource() const;
    // A parser over the source with its header and trailer read.
    core::ComPtr<PDFParser> openParser();

    core::ComPtr<core::IByteStream> source_;
};

// The method table of the type.
TypeTables pdfReaderTables() noexcept;

}  // namespace tabra
