/*
 * Collects documents with their layouters and a target, has the whole PDF written into a temporary
 * stream, and then copies that stream to the target. A setter comes first: setDocuments,
 * addDocumentToStream and addDocumentToUrl go through replaceDocuments, which makes the paginators
 * and both painters, and then store the target and page size. exportTo then runs writeDocument and
 * deliver in that order. All of them share the member state, so one exporter holds one set of
 * documents and one target at a time.
 */
#include "export/pdf/PdfExporter.h"

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Narrow.h"
#include "core/TempFiles.h"
#include "export/pdf/PdfPagePainter.h"
#include "layout/painter/ITabraContentPainter.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// The text direction code of right-to-left documents.
constexpr uint32_t kRightToLeft = 1;
// Opens the target file for writing: the file system writes it beside the file and renames it
// over the file when it closes.
constexpr uint32_t kCreateTargetMode = core::kOpenWrite;

[[noreturn]] void refuse(const char16_t* operation, std::u16string text)
{
    throw core::IllegalArgumentException(u"documents", u"tabra", operation, std::move(text));
}

}  // namespace

HRESULT PDFExporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<PDFExporter>(outer, iid, out);
}

void PDFExporter::replaceDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters)
{
    // Both checks run before any member changes, so a refused call leaves the exporter's earlier
    // documents and painters in place. They also let pointPainterAt dereference documents and
    // layouters without testing them.
    if (documents.size() != layouters.size())
        refuse(u"setDocuments", u"the PDF export needs one layouter for each document");
    for (size_t i = 0; i < documents.size(); ++i)
        if (!documents[i] || !layouters[i]) refuse(u"setDocuments", u"the PDF export was given no document or no layouter");
    documents_.assign(documents.begin(), documents.end());
    layouters_.assign(layouters.begin(), layouters.end());
    for (size_t i = 0; i < documents.size(); ++i) {
        core::ComPtr<IPaginator> paginator = createPaginator();
        if (!paginator) throw TabraException(TabraException::kExportError, u"no paginator can be made in this process");
        paginator->setDocumentAndLayouter(documents[i], layouters[i]);
        paginators_.push_back(std::move(paginator));
    }
    core::ComPtr<IPaintTarget> target;
    if (failed(core::create_plain<PDFPagePainter>(IPaintTarget::iid, target.putVoid(), createMeasureGraphics())))
        throw std::bad_alloc();
    pageTarget_ = std::move(target);
    // pagePainter_ is a plain pointer into the object pageTarget_ owns, so both must change
    // together. The cast holds because the object was created just above as a PDFPagePainter.
    pagePainter_ = static_cast<PDFPagePainter*>(pageTarget_.get());
    contentPainter_ = createByIds<ITabraContentPainter>(TabraContentPainter::kClassId, ITabraContentPainter::iid);
    if (!contentPainter_) throw TabraException(TabraException::kExportError, u"no content painter can be made in this process");
    contentPainter_->setFlag(true);
}

// Hands the page painter everything that belongs to one document. It relies on replaceDocuments
// having run and on an index below documents_.size().
void PDFExporter::pointPainterAt(size_t index)
{
    ITabraDocument& document = *documents_[index];
    ITabraLayouter& layouter = *layouters_[index];
    PDFPagePainter& painter = *pagePainter_;
    painter.setDocumentIndex(core::narrow<int32_t>(index));
    painter.setDocument(&document);
    // replaceDocuments appends paginators without clearing the list, so those of the current
    // documents are the last documents_.size() entries. With two documents and then one, the list
    // holds 3, and index 0 gives 3 - 1 + 0 = 2.
    painter.setPaginator(paginators_[paginators_.size() - documents_.size() + index].get());
    painter.setLayouter(&layouter);
    painter.setMeasureContext(layouter.getMeasureContext());
    painter.setResolution(kExportResolution, kExportResolution);
    core::Value blackAndWhite;
    painter.setBlackAndWhite(document.getPrintSetting(blackAndWhite, kPrintBlackAndWhite).getBoolean());
    painter.setPictureServiceFlag(true);
    painter.setRightToLeft(document.getTextDirection() == kRightToLeft);
}

void PDFExporter::setDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters,
                               core::IFile* stream, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight)
{
    // An empty list changes nothing: documents, target and page size of an earlier call stay in
    // force.
    if (documents.empty()) return;
    replaceDocuments(documents, layouters);
    stream_ = stream;
    duplexMode_ = duplexMode;
    pageWidth_ = pageWidth;
    pageHeight_ = pageHeight;
}

void PDFExporter::addDocumentToStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream,
                                      int32_t pageWidth, int32_t pageHeight)
{
    replaceDocuments({document}, {layouter});
    stream_ = stream;
    pageWidth_ = pageWidth;
    pageHeight_ = pageHeight;
    // Index 0 is the only document here; replaceDocuments has already refused a null document or
    // layouter.
    pointPainterAt(0);
}

void PDFExporter::addDocumentToUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url,
                                   int32_t pageWidth, int32_t pageHeight)
{
    replaceDocuments({document}, {layouter});
    // deliver prefers a stream to the URL, so a stream left from an earlier call would receive the
    // file instead.
    stream_ = nullptr;
    url_ = url;
    pageWidth_ = pageWidth;
    pageHeight_ = pageHeight;
    pointPainterAt(0);
}

void PDFExporter::exportTo(bool printOnOpen, bool printWithDialog, bool useGivenDuplex, int32_t pdfaLevel,
                           IUnknown* attachments)
{
    // Without documents this returns quietly and the target is not touched.
    if (documents_.empty()) return;
    // A missing target is found here, before the work of painting and writing begins.
    if (!stream_ && url_.empty()) refuse(u"exportTo", u"the PDF export has neither a stream nor a file to write");
    core::ComPtr<core::IByteStream> file = core::create_temp_file(kMemoryBytes);
    writeDocument(file.get(), {printOnOpen, printWithDialog, useGivenDuplex, pdfaLevel, attachments});
    deliver(*file);
}

void PDFExporter::deliver(core::IByteStream& file)
{
    // Writing has moved the position on; the copy has to begin at the first byte.
    file.seek(0, core::SeekOrigin::Begin);
    if (stream_) {
        core::copy_file(*stream_, file);
        stream_->flush();
        return;
    }
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw core::IOException(u"the process has no file system to write " + url_.toString());
    core::ComPtr<core::IFileEx> target = files->open(url_, kCreateTargetMode);
    if (!target) throw core::IOException(u"the file system gave no file to write for " + url_.toString());
    core::copy_file(*target, file);
    // Closing is what puts the new file in place of the old one, so it comes after the full copy.
    // An exception from the copy leaves the function before this line.
    target->close();
}

}  // namespace tabra
