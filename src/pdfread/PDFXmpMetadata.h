#pragma once
// The PDF/A identification, creator tool and creation date of a document's XMP metadata.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tabra::pdf {

struct PDFXmpRecord {
    static constexpr uint32_t kNotSet = std::numeric_limits<uint32_t>::max();
    uint32_t part = kNotSet;         // the PDF/A part: 1, 2, 3 ...
    uint32_t conformance = kNotSet;  // 1 for level A, 2 for level B
    std::u16string creatorTool;
    std::u16string createDate;  // as written
};

// Reads the metadata (no document type is loaded, no entity expanded) inside an rdf:RDF element;
// pdfaid:part and pdfaid:conformance count as elements and as attributes of rdf:Description.
// True when part and conformance were both found. PDFParserException code 6 INVALID_METADATA for
// XML that cannot be read or a part that is no number.
bool parseXmpMetadata(const std::vector<uint8_t>& xml, PDFXmpRecord& record);

}  // namespace tabra::pdf
