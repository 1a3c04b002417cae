#include "import/ods/OdsFilledTables.h"

#include <memory>
#include <string_view>

#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsSupport.h"
#include "model/excel/XmlPartReader.h"
#include "xml2/XmlParallelContent.h"

namespace tabra::ods {

namespace {

bool isDrawing(std::u16string_view name)
{
    return name == u"frame" || name == u"ellipse" || name == u"rect" || name == u"line";
}

// From the start of a draw:custom-shape: one of its geometries is a rectangle or an ellipse.
bool customShapeQualifies(excel::XmlPartReader& part)
{
    bool qualifies = false;
    while (part.next() && !part.isEnd(u"custom-shape")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"enhanced-geometry")) {
            const std::u16string type = part.attribute(u"draw:type");
            if (type == u"rectangle" || type == u"ellipse") qualifies = true;
        }
        part.skip();
    }
    return qualifies;
}

bool holdsDrawing(excel::XmlPartReader& part, std::u16string_view element, int32_t depth);

// A child start element that is a drawing, read to its end.
bool childIsDrawing(excel::XmlPartReader& part, int32_t depth)
{
    const std::u16string_view name = part.localName();
    if (isDrawing(name)) {
        part.skip();
        return true;
    }
    if (name == u"custom-shape") return customShapeQualifies(part);
    if (name == u"g") return holdsDrawing(part, u"g", depth + 1);
    part.skip();
    return false;
}

// From the start of the element to its end: it holds a drawing.
bool holdsDrawing(excel::XmlPartReader& part, std::u16string_view element, int32_t depth)
{
    if (depth > kMaxGroupDepth) raiseWrongFormat(kLineTooDeep, u"groups nested too deeply");
    bool drawing = false;
    while (part.next() && !part.isEnd(element))
        if (part.isStart() && childIsDrawing(part, depth)) drawing = true;
    return drawing;
}

bool namesStyle(std::u16string_view name) { return !name.empty() && name != u"Default"; }

bool cellIsFilled(excel::XmlPartReader& part)
{
    bool filled = repeatCount(part.attribute(u"table:number-columns-spanned"), 2) > 1 ||
                  repeatCount(part.attribute(u"table:number-rows-spanned"), 2) > 1 || !part.attribute(u"xhtml:datatype").empty() ||
                  namesStyle(part.attribute(u"table:style-name")) || !part.attribute(u"office:value-type").empty();
    while (part.next() && !part.isEnd(u"table-cell")) {
        if (!part.isStart()) continue;
        const std::u16string_view name = part.localName();
        if (name == u"p" || name == u"annotation") {
            part.skip();
            filled = true;
        } else if (childIsDrawing(part, 0)) {
            filled = true;
        }
    }
    return filled;
}

bool rowIsFilled(excel::XmlPartReader& part)
{
    bool filled = false;
    while (part.next() && !part.isEnd(u"table-row")) {
        if (!part.isStart()) continue;
        if (filled) {
            part.skip();
        } else if (part.isStart(u"table-cell")) {
            filled = cellIsFilled(part);
        } else if (part.isStart(u"covered-table-cell")) {
            filled = holdsDrawing(part, u"covered-table-cell", 0);
        } else {
            part.skip();
        }
    }
    return filled;
}

// The table's content from where the reader stands to its end (or to the end of a piece of it)
// holds a row with content, a group or a drawing.
bool contentIsFilled(excel::XmlPartReader& part)
{
    bool filled = false;
    while (part.next() && !part.isEnd(u"table")) {
        if (part.isStart(u"table-header-rows") || part.isEnd(u"table-header-rows")) continue;
        if (!part.isStart()) continue;
        if (filled) {
            part.skip();
        } else if (part.isStart(u"table-row-group") || part.isStart(u"table-column-group")) {
            part.skip();
            filled = true;
        } else if (part.isStart(u"table-row")) {
            filled = rowIsFilled(part);
        } else if (part.isStart(u"shapes")) {
            filled = holdsDrawing(part, u"shapes", 0);
        } else {
            part.skip();
        }
    }
    return filled;
}

// Bytes of a table's content per piece scanned on a worker.
constexpr size_t kScanPieceSize = 256 * 1024;

struct FilledPiece final : xml2::XmlPieceResult {
    bool filled = false;
};

// Scans the pieces of a table's content on workers; the table is filled when one of them is.
class FilledPieces final : public xml2::XmlPieceReader {
public:
    std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
    {
        excel::XmlPartReader part(piece);
        auto result = std::make_unique<FilledPiece>();
        result->filled = contentIsFilled(part);
        return result;
    }
    void take(std::unique_ptr<xml2::XmlPieceResult> result) override
    {
        if (static_cast<const FilledPiece&>(*result).filled) filled = true;
    }

    bool filled = false;
};

// From the start of a table:table to its end.
bool tableIsFilled(excel::XmlPartReader& part)
{
    FilledPieces pieces;
    xml2::XmlPieceOptions options;
    options.cutAfter = "table-row";
    options.pieceSize = kScanPieceSize;
    if (!part.readContentInPieces(pieces, options)) return contentIsFilled(part);
    return pieces.filled;
}

}  // namespace

uint32_t countFilledTables(excel::XmlPartReader& part)
{
    if (!part.next() || !part.isStart(u"document-content")) raiseWrongFormat(kLineWrongRoot, u"content.xml holds no document content");
    uint32_t count = 0;
    while (part.next() && !part.isEnd(u"document-content")) {
        if (!part.isStart()) continue;
        if (!part.isStart(u"body")) {
            part.skip();
            continue;
        }
        while (part.next() && !part.isEnd(u"body")) {
            if (!part.isStart()) continue;
            if (!part.isStart(u"spreadsheet")) {
                part.skip();
                continue;
            }
            count = 0;
            while (part.next() && !part.isEnd(u"spreadsheet")) {
                if (part.isStart(u"table")) {
                    if (tableIsFilled(part)) ++count;
                } else if (part.isStart()) {
                    part.skip();
                }
            }
        }
    }
    return count;
}

}  // namespace tabra::ods
