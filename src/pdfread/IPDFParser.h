#pragma once
// The PDF parser as a registered class: one object per file, attached with checkHeader, whose
// trailer readTrailer reads, and which then answers what the file holds. Every operation after
// readTrailer expects the two to have succeeded; errors are PDFParserException and the platform
// stream's exceptions, and leave the object usable. Encrypted files are not decrypted: the
// operations that read strings or stream data of the document refuse them with code 6.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Value.h"
#include "pdfread/PDFDocumentRecords.h"

namespace tabra {

inline constexpr GUID kPDFParserClassId = core::guid("{286E356F-3426-434F-B682-C2B1622879F9}");

struct IPDFParser : IUnknown {
    static constexpr GUID iid = core::guid("{57E1ABB8-E8E5-4EA2-A5B6-8AF48A55BA6F}");

    // Keeps the file's stream and checks "%PDF-1.0" to "%PDF-1.7"; code 1 otherwise.
    virtual bool checkHeader(core::IByteStream* stream) = 0;
    // Finds the last "startxref" and reads the section it names; code 1 when it cannot.
    virtual void readTrailer() = 0;
    // Appends the files of the embedded-files name tree; false when the document has no tree.
    virtual bool readEmbeddedFiles(std::vector<PDFEmbeddedFile>& attachments) = 0;
    // Appends one record per signature field with a signed /V.
    virtual void getSignatures(std::vector<PDFSignatureRecord>& signatures) = 0;
    // Verifies every signature with the crypto manager's signature provider and answers its value.
    virtual core::Value verifySignatures(IUnknown* cryptoManager) = 0;
    // Verifies the first signature field of the name; its element of the provider's answer.
    virtual core::Value verifySignature(IUnknown* cryptoManager, const std::u16string& name) = 0;
    // Appends one record per signature field, signed or not.
    virtual bool getSignatureDescriptions(std::vector<PDFSignatureDescriptionRecord>& descriptions) = 0;
    // /Count of the page tree's root.
    virtual uint32_t getPageCount() = 0;

protected:
    ~IPDFParser() = default;
};

}  // namespace tabra
