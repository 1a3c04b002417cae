#pragma once
// What a new signature is made of: the request a script's description gives, and where the
// update reserved the byte range and the signature's digits.
#include <array>
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "pdf/PdfObjects.h"

namespace tabra {

// 0 approval, 1 certification.
inline constexpr int32_t kApprovalSignature = 0;
inline constexpr int32_t kCertificationSignature = 1;

struct PDFSignatureRequest {
    std::u16string fieldName;         // empty: the update names the field
    IUnknown* certificate = nullptr;  // handed to the provider; none: its signer
    IUnknown* presentation = nullptr;  // a picture value or a spreadsheet document shown in the widget
    int32_t pageNumber = -1;          // 1-based, -1 the last page
    int32_t left = -1;                // millimetres from the page box's top-left corner; -1 not given
    int32_t top = -1;
    int32_t width = -1;
    int32_t height = -1;
    int32_t signatureType = kApprovalSignature;
    bool documentLock = false;  // approval only: a field lock of every field
    int32_t permissions = 0;    // certification only: 0 none, 1 filling and signing, 2 also annotations
};

// The reserved places, as offsets in the file once the update has joined it.
struct PDFSignaturePlaceholders {
    pdf::ObjectId signatureObject{0, 0};
    int64_t byteRangeOffset = 0;  // the first of the blanks reserved for /ByteRange
    int64_t contentsStart = 0;    // the "<" of /Contents
    int64_t contentsEnd = 0;      // just after its ">"
    std::array<int64_t, 4> byteRange{};
    int64_t digitsOffset = 0;
};

// The room of the signature: 16384 hexadecimal digits, 8192 bytes.
inline constexpr size_t kSignatureDigits = 16384;
inline constexpr size_t kMaxSignatureBytes = kSignatureDigits / 2;
inline constexpr size_t kByteRangeBlanks = 90;

}  // namespace tabra
