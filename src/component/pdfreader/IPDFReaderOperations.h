#pragma once
// The bodies of PDFReader's reading methods, each run on the reader's current source with a
// parser of its own. Errors of the parser, the file and the cryptography come back as
// core::ContextException carrying the caught error.
#include <string>

#include "core/Com.h"
#include "core/Value.h"

namespace tabra {

struct IPDFAttachmentCollection;

struct IPDFReaderOperations : IUnknown {
    static constexpr GUID iid = core::guid("{7050FD0E-B7E3-4246-BB15-D4DE046D177C}");

    // A PDFAttachmentCollection of the file's attachments (empty when it has none).
    virtual void getAttachmentsTask(core::ComPtr<IPDFAttachmentCollection>& result) = 0;
    virtual void verifySignaturesTask(core::Value& result, IUnknown* cryptoManager) = 0;
    virtual void verifySignatureTask(core::Value& result, IUnknown* cryptoManager, const std::u16string& name) = 0;
    // A platform array of PDFSignatureDescription, one per signature field.
    virtual void getSignatureDescriptionsTask(core::Value& result, IUnknown* cryptoManager) = 0;

protected:
    ~IPDFReaderOperations() = default;
};

}  // namespace tabra
