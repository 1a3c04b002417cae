#pragma once
// The bodies of PDFWriter's writing methods, each run on the writer's current source with a
// parser of its own, each appending one incremental update. Errors of the parser, the file and
// the cryptography come back as core::ContextException carrying the caught error; an update the
// parser declines is an error too, so that a script is never told a write happened when none did.
#include "core/ArrayValue.h"
#include "core/Com.h"

namespace tabra {

struct IPDFAttachmentCollection;
struct IPDFRepresentationObjectDescriptionData;
struct IPDFSignatureDescriptionData;

struct IPDFWriterOperations : IUnknown {
    static constexpr GUID iid = core::guid("{3F0C2B7E-91D4-4C6A-B8E5-6A27D0C4F913}");

    // The collection's attachments added, or replacing those of the same names.
    virtual void writeAttachmentsTask(IPDFAttachmentCollection* collection) = 0;
    // The attachments of the array's file names removed; elements that are no strings skipped.
    virtual void writeAttachmentsDeletionTask(core::IArrayValue* names) = 0;
    // A signature of the description; presentation a picture value, a spreadsheet document or null.
    virtual void writeSignatureTask(IUnknown* cryptoManager, IPDFSignatureDescriptionData* description,
                                    IUnknown* presentation) = 0;
    // The visible object the description gives.
    virtual void writeRepresentationObjectTask(IPDFRepresentationObjectDescriptionData* description) = 0;

protected:
    ~IPDFWriterOperations() = default;
};

}  // namespace tabra
