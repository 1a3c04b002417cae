#pragma once
// PDFWriter: a script opens a PDF file (by name, for reading and writing) or stream with Open, or
// with the constructor's argument, and extends it by incremental updates: attachments added or
// replaced, attachments deleted, a visible object placed, a signature added; Close lets the
// source go. Every method has a Begin form, which reports to a notification description, and an
// Async form, which returns the asynchronous result. The writer holds only its source: each
// operation reads the file anew, so successive updates build on one another.
#include "component/pdfwriter/IPDFWriterOperations.h"
#include "component/pdfwriter/PdfWriterTypes.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/Stream.h"

namespace tabra {

class PDFWriter : public core::ObjectRoot, public ScriptObjectBase, public IPDFWriterOperations {
public:
    PDFWriter() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    HRESULT finalConstruct() override;

    // Opens the source as Open does from its first argument.
    void open(const core::ArgumentList& arguments);

    // ---- IPDFWriterOperations ----
    void writeAttachmentsTask(IPDFAttachmentCollection* collection) override;
    void writeAttachmentsDeletionTask(core::IArrayValue* names) override;
    void writeSignatureTask(IUnknown* cryptoManager, IPDFSignatureDescriptionData* description,
                            IUnknown* presentation) override;
    void writeRepresentationObjectTask(IPDFRepresentationObjectDescriptionData* description) override;

    // ---- Method rows ----
    bool openMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool writeAttachmentsMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool writeAttachmentsDeletionMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool writeSignatureMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool writeRepresentationObjectMethod(int methodIndex, core::GenericValue* result,
                                         const core::ArgumentList& arguments);
    bool closeMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Every Begin form: the method (index - 6) / 2 reported to the notification description.
    bool beginMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    // Every Async form: the method (index - 7) / 2 with the asynchronous result.
    bool asyncMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The not-opened error when there is no source.
    void requireSource() const;

    core::ComPtr<core::IByteStream> source_;
};

// The method table of the type.
TypeTables pdfWriterTables() noexcept;

}  // namespace tabra
