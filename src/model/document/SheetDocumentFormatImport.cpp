// Format records and drawings of another document rebuilt with this document's pool indexes
// (FormatImport.h).
#include "model/common/TabraException.h"
#include "model/document/FormatImport.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/SourceDocument.h"

namespace tabra {

namespace {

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

void SheetDocument::importFormatFromDocument(CellFormat& out, ITabraDocument* source, const CellFormat& sourceRecord, bool rekey,
                                        uint64_t mask)
{
    FormatImport(*this, requireSourceDocument(source, u"SheetDocument::importFormatFromDocument"), rekey)
        .importCellFormat(out, sourceRecord, mask);
}

void SheetDocument::importDrawingFromDocument(ITabraDocument* source, DrawingItem* drawing, bool rekey, uint64_t mask)
{
    constexpr const char16_t* operation = u"SheetDocument::importDrawingFromDocument";
    FormatImport(*this, requireSourceDocument(source, operation), rekey).importDrawing(requireDrawing(drawing, operation), mask);
}

DrawingChange& SheetDocument::importDrawingFormatFromDocument(DrawingChange& out, ITabraDocument* source, DrawingItem* sourceDrawing,
                                                         bool rekey, uint64_t mask)
{
    constexpr const char16_t* operation = u"SheetDocument::importDrawingFormatFromDocument";
    ITabraDocument& from = requireSourceDocument(source, operation);
    const DrawingItem& original = requireDrawing(sourceDrawing, operation);
    const core::ComPtr<DrawingItem> copy = DrawingItem::from(createEmbeddedTableItem().get());
    if (!copy) throw TabraException(TabraException::kFailure, u"no drawing item can be made");
    out = DrawingChange(*copy, *from.getFormat(original.getContent().getFormatIndex()));
    copy->assignFrom(original);
    importDrawingFromDocument(&from, copy.get(), rekey, mask);
    out.format() = *getFormat(copy->getContent().getFormatIndex());
    return out;
}

}  // namespace tabra
