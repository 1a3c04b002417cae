#pragma once
// What the parser hands to its callers about a document: its attachments, its signature fields
// as a verification needs them and as a script shows them, and where a page was found.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/Com.h"
#include "core/Date.h"
#include "core/Geometry.h"
#include "core/Stream.h"

namespace tabra {

// One file of the embedded-files name tree.
struct PDFEmbeddedFile {
    std::u16string fileName;
    std::vector<uint8_t> content;  // the decoded bytes of the embedded file stream
    std::u16string mimeType;       // empty when the stream names none
    int32_t relationship = 0;      // 0 /Unspecified, 1 /Source, 2 /Data, 3 /Alternative, 4 /Supplement
};

// A file an update attaches. An update refuses a record without content or without name.
struct PDFAttachmentRecord {
    std::u16string fileName;
    core::ComPtr<core::IByteStream> content;  // read from its start
    std::u16string mimeType;                  // empty: application/octet-stream
    int32_t relationship = 0;                 // as in PDFEmbeddedFile
};

// A signed signature field: the two signed byte ranges and the signature bytes.
struct PDFSignatureRecord {
    std::u16string fieldName;
    core::ComPtr<core::IByteStream> signatureData;  // the decoded /Contents, positioned at its start
    std::array<int64_t, 4> byteRange{};             // offset and length of the first range, then of the second
    // The ranges are [0 a b c] with the signature's own /Contents between a and b and b + c the
    // end of a revision ("%%EOF"): the signature covers everything of its revision but itself.
    bool coversRevision = false;
};

// What a signature field shows: a document lock flag for an approval signature, modification
// permissions (0 none, 1 form filling and signing, 2 also annotations) for a certification.
using PDFSignatureAccess = std::variant<bool, int32_t>;

struct PDFSignatureDescriptionRecord {
    std::u16string fieldName;
    core::ComPtr<core::IByteStream> signatureData;  // none for a field without signature
    core::Date signingDate;                         // in UTC; empty without /M
    int32_t pageIndex = -1;                         // 0-based; -1 when unknown
    core::Rect rectangle;                           // millimetres from the top-left corner of the page's box
    int32_t signatureType = 0;                      // 0 approval, 1 certification
    PDFSignatureAccess access = false;
};

// An indirect object's number and generation; both -1 for none.
struct PDFObjectIdentity {
    int32_t number = -1;
    int32_t generation = -1;

    friend bool operator==(const PDFObjectIdentity&, const PDFObjectIdentity&) = default;
};

// What an existing interactive form already provides for a new field: the form dictionary and
// the resources of its /DR (the PDFDocEncoding encoding, the Helvetica and ZapfDingbats fonts).
struct PDFAcroFormResources {
    PDFObjectIdentity form;
    PDFObjectIdentity encoding;
    PDFObjectIdentity helvetica;
    PDFObjectIdentity zapfDingbats;
};

// A page's box in points as written: [left bottom right top].
struct PDFPageBox {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

}  // namespace tabra
