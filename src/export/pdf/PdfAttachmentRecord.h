#pragma once
// One file that a PDF/A-3 export carries as an attachment.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

struct PDFAttachmentRecord {
    std::u16string fileName;
    core::ComPtr<core::IByteStream> content;  // the file's bytes; null: nothing to attach
    std::u16string mimeType;                  // empty: application/octet-stream
    int32_t relationship = 0;                 // see pdf::afRelationshipNameW
};

}  // namespace tabra
