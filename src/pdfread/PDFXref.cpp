/*
 * Reads classic cross-reference tables and finds objects in the subsections of a section.
 * parseXrefTable calls parseXrefSubsection until one cannot be read, and the malformed flag then
 * separates the ordinary end of the table from a bad entry.
 */
#include "pdfread/PDFXref.h"

#include "pdfread/PDFLexer.h"

namespace tabra {

const PDFXrefEntry* PDFXrefSection::find(uint32_t number) const
{
    for (const PDFXrefSubsection& subsection : subsections) {
        // The first test keeps the unsigned subtraction from wrapping round. A subsection starting
        // at 5 with three entries covers 5 to 7, and object 7 is its entry 2.
        if (number >= subsection.first && number - subsection.first < subsection.entries.size())
            return &subsection.entries[number - subsection.first];
    }
    return nullptr;
}

namespace pdf {

bool parseXrefSubsection(IPDFCharStream& stream, PDFXrefSubsection& out, bool& malformed)
{
    malformed = false;
    const std::string first = readToken(stream);
    if (!beginsWithDigit(first))
        return false;
    skipSpaces(stream);
    const std::string count = readToken(stream);
    if (!beginsWithDigit(count))
        return false;
    skipWhitespace(stream);
    out.first = parseUnsigned(first);
    out.count = parseUnsigned(count);
    // Entries are read one by one, so a count larger than the data costs no memory beyond it.
    for (uint32_t i = 0; i < out.count; ++i) {
        PDFXrefEntry entry;
        entry.first = parseUnsigned(readToken(stream));
        skipSpaces(stream);
        entry.second = parseUnsigned(readToken(stream));
        skipSpaces(stream);
        const std::string type = readToken(stream);
        skipWhitespace(stream);
        // The entries read so far stay in out, but parseXrefTable drops the whole subsection.
        if (type != "n" && type != "f") {
            malformed = true;
            return false;
        }
        entry.kind = type == "n" ? PDFXrefEntry::InUse : PDFXrefEntry::Free;
        out.entries.push_back(entry);
    }
    return true;
}

bool parseXrefTable(IPDFCharStream& stream, std::vector<PDFXrefSubsection>& out)
{
    skipWhitespace(stream);
    while (stream.peek() != kPDFEnd) {
        PDFXrefSubsection subsection;
        bool malformed = false;
        // The keyword "trailer" ends the table as a subsection that cannot be read.
        if (!parseXrefSubsection(stream, subsection, malformed))
            return !malformed;
        // Only subsections read to their end arrive here, so the number of entries equals count.
        out.push_back(std::move(subsection));
        skipWhitespace(stream);
    }
    return true;
}

}  // namespace pdf

}  // namespace tabra
