#pragma once
// The PDF exporter: paints every printed sheet of its documents, one after the other, into one
// PDF page painter, and only then writes the file: header, colour spaces, fonts, images, shadings,
// groups and patterns, the catalog with its document-level objects, the pages tree, the pages,
// the cross-reference table and the trailer.
//
// The file is made whole before its target sees a byte of it: it is written into a temporary
// stream and copied into the target stream, or into the target file (which the file system
// replaces only when the copy is complete), after the last object. A failed export leaves the
// target as it was.
//
// How many threads paint the pages is the platform's PDF export setting (core::Settings); with
// one, every page is painted on the calling thread.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Url.h"
#include "model/interface/IPaginator.h"
#include "model/interface/IPdfExporter.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "pdf/PdfWriterState.h"

namespace tabra {

class PDFPagePainter;
struct IPaintTarget;
struct ITabraContentPainter;

class PDFExporter : public core::ObjectRoot, public IPdfExporter {
public:
    static constexpr GUID kClassId = kPdfExporterClassId;
    // Up to this many bytes of the file being made stay in memory; the rest goes to a temporary file.
    static constexpr uint64_t kMemoryBytes = uint64_t{32} << 20;
    // The resolution of the export road, dots per inch both ways.
    static constexpr int32_t kExportResolution = 600;
    // The most copies of a document one file holds.
    static constexpr int32_t kMaxCopies = 999;

    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPdfExporter>(this, iid); }

    void addDocumentToStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream, int32_t pageWidth,
                             int32_t pageHeight) override;
    void addDocumentToUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url, int32_t pageWidth,
                          int32_t pageHeight) override;
    void exportTo(bool printOnOpen, bool printWithDialog, bool useGivenDuplex, int32_t pdfaLevel,
                  IUnknown* attachments) override;
    void setDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters, core::IFile* stream,
                      int32_t duplexMode, int32_t pageWidth, int32_t pageHeight) override;

private:
    struct ExportOptions {
        bool printOnOpen = false;
        bool printWithDialog = false;
        bool useGivenDuplex = false;
        int32_t pdfaLevel = 0;
        IUnknown* attachments = nullptr;
    };

    // Replaces the documents and layouters and makes a paginator for each, a new page painter
    // and a new content painter.
    void replaceDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters);
    // Points the page painter at document index.
    void pointPainterAt(size_t index);
    // The whole file into output (PdfExportWriting.cpp).
    void writeDocument(core::IByteStream* output, const ExportOptions& options);
    // Every printed sheet of document index into the page painter (PdfExportPainting.cpp).
    void paintDocument(size_t index, const ExportOptions& options);
    void paginateOnPaper(ITabraDocument& document, ITabraLayouter& layouter, IPaginator& paginator);
    // The finished file, from its start, into the target stream or file.
    void deliver(core::IByteStream& file);

    pdf::PDFWriterState state_;
    std::vector<core::ComPtr<ITabraDocument>> documents_;
    std::vector<core::ComPtr<ITabraLayouter>> layouters_;
    std::vector<core::ComPtr<IPaginator>> paginators_;
    core::URL url_;
    core::ComPtr<core::IFile> stream_;
    core::ComPtr<IPaintTarget> pageTarget_;
    PDFPagePainter* pagePainter_ = nullptr;  // the object of pageTarget_
    core::ComPtr<ITabraContentPainter> contentPainter_;
    int32_t duplexMode_ = 0;
    int32_t pageWidth_ = 0;   // tenths of a millimetre; 0: not given
    int32_t pageHeight_ = 0;
};

}  // namespace tabra
