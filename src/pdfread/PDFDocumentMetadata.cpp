// The PDF/A level the document claims in the XMP metadata stream of its catalog.
#include "pdfread/PDFParser.h"
#include "pdfread/PDFXmpMetadata.h"

namespace tabra {

int32_t PDFParser::readMetadata(const PDFStreamObject& catalog)
{
    PDFStreamObject metadata;
    if (!resolve(catalog.dictionary.find("/Metadata"), metadata))
        return 0;
    const std::optional<PDFStreamData> data = readStreamData(metadata);
    if (!data)
        return 0;
    const std::vector<uint8_t> xml = core::read_all(*data->stream, data->length);
    pdf::PDFXmpRecord record;
    if (!pdf::parseXmpMetadata(xml, record) || record.part < 1 || record.part > 3)
        return 0;
    return static_cast<int32_t>(record.part);
}

}  // namespace tabra
