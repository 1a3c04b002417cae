#pragma once
// The document catalog and the document-level objects it refers to: the print-on-open script of
// plain PDF; the sRGB output profile, XMP identification, structure tree root and mark
// information of PDF/A; and at PDF/A-3 the attached files.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "export/pdf/PdfAttachmentRecord.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

// The resource name of the output profile under y4res://tabra.
inline constexpr char16_t kOutputProfileResource[] = u"/sRGB2014.icc";
// Blanks kept for the AcroForm reference: "4294967295 0 R", the longest one.
inline constexpr size_t kAcroFormReferenceRoom = 14;

struct CatalogOptions {
    bool printOnOpen = false;      // plain PDF only: a PDF/A file carries no script
    bool printWithDialog = false;  // the script's print call shows the dialog
    uint32_t duplex = 0;           // 2 long edge, 3 short edge, else none
    int32_t pdfaLevel = 0;         // 1 to 3 PDF/A-1 to -3; any other value plain PDF
    std::vector<PDFAttachmentRecord> attachments;  // written at PDF/A-3 only
    bool hasAcroForm = false;
};

struct CatalogNumbers {
    uint32_t catalogNumber = 0;
    uint64_t acroFormPlaceholder = 0;  // where the blanks for the AcroForm reference begin; 0 for none
};

// The catalog's objects and the catalog itself; its /Pages names the object after the catalog.
CatalogNumbers writeCatalog(PDFWriterState& state, core::IByteStream* stream, const CatalogOptions& options);
// Writes "N 0 R" into the blanks kept at the placeholder and comes back to where the stream was.
void writeAcroFormReference(core::IByteStream* stream, uint64_t placeholder, uint32_t acroFormNumber);

// The print-on-open JavaScript action. Answers its number.
uint32_t writePrintJavascript(PDFWriterState& state, core::IByteStream* stream, bool printWithDialog);
// The profile resource as a Flate stream with three components, and its length. Answers its number.
uint32_t writeIccProfile(PDFWriterState& state, core::IByteStream* stream, std::u16string_view resourceName);
// The XMP packet identifying the PDF/A part, and its length. Answers its number.
uint32_t writeXmpMetadata(PDFWriterState& state, core::IByteStream* stream, int32_t pdfaLevel);

// "DuplexFlipLongEdge" (2), "DuplexFlipShortEdge" (3), else empty.
std::string_view duplexName(uint32_t duplex) noexcept;
// The level as written: 1 to 3, 0 for every other value.
int32_t effectivePdfaLevel(int32_t pdfaLevel) noexcept;

}  // namespace tabra::pdf
