/*
 * Builds the whole dictionary as one string, entries in the order given, and writes it once; an
 * empty list still gives the opening and closing lines, thus a valid empty dictionary.
 */
#include "pdfread/PDFResourceDictionary.h"

#include <string>

#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

void writeResourceDictionary(core::IByteStream* stream, std::string_view kind,
                             const std::vector<FormResourceEntry>& entries)
{
    std::string text = "/" + std::string(kind) + " <<\n";
    for (const FormResourceEntry& entry : entries)
        text += "/" + escapeNameW(entry.name) +
                formatBytes(" %u %u R\n", entry.object.number, entry.object.generation);
    text += ">>\n";
    pdf_write_bytes(stream, text);
}

}  // namespace tabra::pdf
