#pragma once
// Painting a picture or a spreadsheet document as the content of a form object in a PDF file that
// is being updated, made by class identifier (the PDF export provides it, so that the update
// writer does not depend on the export). The objects the content names (images, fonts,
// patterns, colour spaces, graphics states) are written into the stream as new objects, numbered
// from numbering.nextObjectNumber upward; each is reported with the offset at which it begins.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Stream.h"

namespace tabra {

struct ITabraDocument;
struct ITabraLayouter;

inline constexpr GUID kPdfAppearancePainterClassId = core::guid("{6B2C41D7-93E5-4A0B-8F1C-2E7D5A9B3C64}");

// The objects an appearance adds to a file.
struct PdfAppearanceObjects {
    struct Written {
        uint32_t number = 0;
        uint64_t offset = 0;  // the stream position of its "N 0 obj"
    };
    uint32_t nextObjectNumber = 1;
    std::vector<Written> written;
};

// A painted content: the operators, drawn from the form's origin at the given size in points,
// and its "/Resources" dictionary ("/Resources\n<<\n...>>\n"; empty for none).
struct PdfAppearanceContent {
    std::string content;
    std::string resources;
    double width = 0;
    double height = 0;
};

struct IPdfAppearancePainter : IUnknown {
    static constexpr GUID iid = core::guid("{0E8A7F35-6D21-4C9B-B4E3-51A8C2D7F910}");

    // The picture (a picture value) at its natural size in device units of 600 dots per inch,
    // with its alpha as a soft mask, or flattened over white where transparency is not allowed.
    // False, with nothing written, for a picture that gives no image.
    virtual bool paintPicture(core::IByteStream* stream, PdfAppearanceObjects& numbering, IUnknown* picture,
                              core::Size naturalSize, bool transparencyAllowed, PdfAppearanceContent& out) = 0;
    // The document's used area, as one page of the natural size (device units, 600 dots per inch)
    // without margins, painted as the export paints a page; resource names begin with prefix.
    // pdfaPart 1 allows no transparency. False when the document cannot be paginated.
    virtual bool paintDocument(core::IByteStream* stream, PdfAppearanceObjects& numbering, ITabraDocument* document,
                               ITabraLayouter* layouter, core::Size naturalSize, int32_t pdfaPart,
                               const std::u16string& prefix, PdfAppearanceContent& out) = 0;

protected:
    ~IPdfAppearancePainter() = default;
};

}  // namespace tabra
