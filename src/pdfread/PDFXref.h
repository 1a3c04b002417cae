#pragma once
// The cross-reference data of a PDF file: entries of classic tables and of cross-reference
// streams, their subsections and one section with its trailer.
#include <cstdint>
#include <vector>

#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFObject.h"

namespace tabra {

// One entry, of a table or a stream: free (next free number, generation), in use (file offset,
// generation) or compressed (number of the object stream, index in it).
struct PDFXrefEntry {
    enum Kind : uint8_t { Free = 0, InUse = 1, Compressed = 2 };
    Kind kind = Free;
    uint32_t first = 0;
    uint32_t second = 0;
};

// Entry i describes object first + i.
struct PDFXrefSubsection {
    uint32_t first = 0;
    uint32_t count = 0;
    std::vector<PDFXrefEntry> entries;
};

struct PDFXrefSection {
    static constexpr uint32_t kTable = 1;
    static constexpr uint32_t kStream = 2;

    PDFDictionary trailer;  // the trailer dictionary, or the cross-reference stream's dictionary
    std::vector<PDFXrefSubsection> subsections;
    uint32_t startxref = 0;  // the number after "startxref", in the section the trailer read made
    uint32_t form = 0;

    // The entry of the first subsection that lists the object, or null.
    const PDFXrefEntry* find(uint32_t number) const;
};

namespace pdf {

// The subsections of a classic table after its "xref" line; a subsection that cannot be read ends
// the table (so "trailer" ends it). False only when an entry has a type other than n or f.
bool parseXrefTable(IPDFCharStream& stream, std::vector<PDFXrefSubsection>& out);
// One subsection: "first count" and count entries "offset generation n|f". False when it cannot be
// read; malformed says whether the failure was an entry's type letter.
bool parseXrefSubsection(IPDFCharStream& stream, PDFXrefSubsection& out, bool& malformed);

}  // namespace pdf

}  // namespace tabra
