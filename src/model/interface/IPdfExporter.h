#pragma once
// The PDF exporter, made by class identifier. It writes every document given to it into the
// stream or, without one, into the URL; with no document it writes nothing. Page width and height
// are tenths of a millimetre, used only when both are non-zero.
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"

namespace tabra {

inline constexpr GUID kPdfExporterClassId = core::guid("{BCA34506-3E56-4A04-8AF2-9DAD0E94E779}");

struct IPdfExporter : IUnknown {
    static constexpr GUID iid = core::guid("{14AC1DAD-34C6-4A0D-B5CA-0DEFF392D20A}");

    virtual void addDocumentToStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream,
                                     int32_t pageWidth, int32_t pageHeight) = 0;
    virtual void addDocumentToUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url,
                                  int32_t pageWidth, int32_t pageHeight) = 0;
    // printOnOpen: the file opens with a script that prints it once, with the print dialog when
    // printWithDialog is set. useGivenDuplex: the duplex mode of setDocuments replaces the
    // documents' own. pdfaLevel: 0 (plain PDF) to 3. attachments may be null.
    virtual void exportTo(bool printOnOpen, bool printWithDialog, bool useGivenDuplex, int32_t pdfaLevel,
                          IUnknown* attachments) = 0;
    // Replaces the exporter's documents.
    virtual void setDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters,
                              core::IFile* stream, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight) = 0;

protected:
    ~IPdfExporter() = default;
};

}  // namespace tabra
