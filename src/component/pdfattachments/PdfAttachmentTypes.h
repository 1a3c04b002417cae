#pragma once
// The scripting types of the files a PDF/A-3 export attaches.
#include "component/document/DocumentValueTypes.h"
#include "component/scripting/TypeNames.h"

namespace tabra {

inline constexpr ScriptType kPDFAttachmentType{
    core::guid("{8E143726-D7A9-43CF-987B-B6143C258FC1}"), {u"PDFAttachment", u"ВложениеPDF"}, nullptr};
inline constexpr ScriptType kPDFAttachmentCollectionType{
    kPDFAttachmentCollectionTypeId, {u"PDFAttachmentCollection", u"КоллекцияВложенийPDF"}, nullptr};

// The MIME type of a new attachment.
inline constexpr char16_t kDefaultAttachmentMimeType[] = u"application/octet-stream";

}  // namespace tabra
