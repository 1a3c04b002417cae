#pragma once
// The document writer: the host's entry to writing a document by file type into a stream, to
// turning it into HTML text or a PDF stream that prints itself, and to showing one grouping
// level. Made by class identifier (DocumentWriter). The operations keep their table order.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Value.h"
#include "model/interface/IHtmlExporter.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

// One clickable area of a drawing's picture, as the drawing's object reported it.
struct PictureArea {
    std::vector<uint64_t> points;
    core::Value value;
    std::u16string text;
};

// The picture of one drawing: the link the document's link factory gave for it (empty when no
// picture was made) and its clickable areas.
struct DrawingPictureEntry {
    std::u16string link;
    std::vector<PictureArea> areas;
};

// Width and height of a drawing's picture.
struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

struct IDocumentWriter : IUnknown {
    static constexpr GUID iid = core::guid("{DADA6F69-446C-41B6-B15A-A0FC51B43902}");

    // The document as one HTML page of the CSS exporter, without the byte-order mark; the
    // exporter gets the picture provider identifier (null: the null identifier) and the picture
    // URL provider (may be null).
    virtual std::u16string& getHtmlText(std::u16string& out, ITabraDocument* document, const GUID* pictureProviderId,
                                        IPictureUrlProvider* pictureUrlProvider) = 0;
    // The document as PDF in a new memory stream at its start, printing itself when opened (with
    // the print dialog when printWithDialog is set). reserved1 and reserved2 are not read.
    virtual core::ComPtr<core::IFile>& getPdfStream(core::ComPtr<core::IFile>& out, ITabraDocument* document,
                                                    int64_t reserved1, int64_t reserved2, bool printWithDialog) = 0;
    // One entry per drawing in the document's drawing order; sizes holds one size per drawing.
    virtual void getDrawingPictures(std::vector<DrawingPictureEntry>& out, ITabraDocument* document, uint64_t linkOption,
                                    const std::vector<PictureSize>& sizes) = 0;
    // Writes the document into output at its position in the file type (a SpreadsheetDocumentFileType
    // code). TBR, TBR7 and the texts are written directly, the exporter types through the
    // static-functions service and a temporary file; HTML, HTML3, HTML4, HTML5, XLS95 and codes
    // outside 0 to 17 write nothing. attachments: the PDF/A-3 attachment collection, may be null.
    virtual void saveAs(ITabraDocument* document, core::IFile* output, int32_t fileType, IUnknown* attachments) = 0;
    // Level -1 collapses every group (level 0 with the collapse flag); rows false works on columns.
    virtual void showGroupLevel(ITabraDocument* document, int32_t level, bool rows) = 0;

protected:
    ~IDocumentWriter() = default;
};

}  // namespace tabra
