// Format records and drawings of another document rebuilt with this document's pool indexes
// (model/pool/FormatImport.h).
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/SourceDocument.h"
#include "model/pool/FormatImport.h"

namespace tabra {

namespace {

// Rebuilds formats and drawings of a source document on this document's pools. The public methods
// go through formatImport, which checks the source and builds a FormatImport for that one call.
// Drawings are also required to be non-null, and the check throws IllegalArgumentException
// otherwise. The operation text is passed down so that an error names the method the caller used.
DrawingItem& requireDrawing(DrawingItem* drawing, const char16_t* operation)
{
    if (!drawing) throw core::IllegalArgumentException(u"drawing", u"tabra", operation, u"a drawing is required");
    return *drawing;
}

}  // namespace

ITabraDocument& SheetDocument::requireSourceDocument(ITabraDocument* source, const char16_t* operation)
{
    return tabra::requireSourceDocument(source, operation);
}

FormatImport SheetDocument::formatImport(ITabraDocument* source, const char16_t* operation, bool rekey)
{
    ITabraDocument& from = requireSourceDocument(source, operation);
    // The source is known only by its interface. Its pictures can be reached only when it is a
    // SheetDocument too; for another implementation the cast gives null and the import runs
    // without a source picture store.
    auto* document = dynamic_cast<SheetDocument*>(&from);
    return FormatImport(*this, *this, pictures_, from, document ? &document->pictures_ : nullptr, rekey);
}

void SheetDocument::importFormatFromDocument(CellFormat& out, ITabraDocument* source, const CellFormat& sourceRecord, bool rekey,
                                        uint64_t mask)
{
    formatImport(source, u"SheetDocument::importFormatFromDocument", rekey).importCellFormat(out, sourceRecord, mask);
}

void SheetDocument::importDrawingFromDocument(ITabraDocument* source, DrawingItem* drawing, bool rekey, uint64_t mask)
{
    constexpr const char16_t* operation = u"SheetDocument::importDrawingFromDocument";
    // The source is checked before the drawing, because the object expression is evaluated before
    // the arguments. If both are null, the error is about the source.
    formatImport(source, operation, rekey).importDrawing(requireDrawing(drawing, operation), mask);
}

DrawingChange& SheetDocument::importDrawingFormatFromDocument(DrawingChange& out, ITabraDocument* source, DrawingItem* sourceDrawing,
                                                         bool rekey, uint64_t mask)
{
    constexpr const char16_t* operation = u"SheetDocument::importDrawingFormatFromDocument";
    return formatImport(source, operation, rekey)
        .importDrawingFormat(out, requireDrawing(sourceDrawing, operation), mask);
}

}  // namespace tabra
