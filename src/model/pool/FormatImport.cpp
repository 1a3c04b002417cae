/*
 * Carries formats from a source document into a target by exchanging pool indexes: a selected
 * index is looked up in the source, its value is added to the target's pool, and the index that
 * comes back goes into the outgoing record. Cell formats take this path directly; drawings take it
 * with their picture and members, and their result is pooled as a target format. A view chosen at
 * construction may replace fonts and colours on the way.
 */
#include "model/pool/FormatImport.h"

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/pool/SheetPictures.h"
#include "model/services/ServiceAccess.h"
#include "model/services/TraceEvent.h"

namespace tabra {

namespace {

constexpr char16_t kPictureIndexFault[] = u"PictureIndexOutOfBounds";

// A stored pool index as the pools take it: the field's bits read unsigned.
int32_t poolIndex(const CellFormat& record, int property) { return static_cast<int32_t>(record.storedValue(property)); }

}  // namespace

// Documents and picture stores are held by reference or pointer, so they must outlive the
// importer.
FormatImport::FormatImport(ITabraDocument& target, IDocumentText& targetText, SheetPictures& targetPictures,
                           ITabraDocument& source, SheetPictures* sourcePictures, bool rekey)
    : target_(target), targetText_(targetText), targetPictures_(targetPictures), source_(source),
      sourcePictures_(sourcePictures), rekey_(rekey), substitutingView_(nullptr)
{
    // Only a source with the host flag and a target without it get substitution; otherwise, or
    // when the cast finds no IAttachedView, the pointer stays null and values pass as stored.
    if (!target.getHostFlag() && source.getHostFlag())
        substitutingView_ = dynamic_cast<IAttachedView*>(source.getAttachedView());
}

// The record must set the property as well, so an unset one adds nothing to the target's pools.
bool FormatImport::selected(const CellFormat& record, int property, uint64_t mask) noexcept
{
    return (mask & propertyBit(property)) != 0 && record.hasProperty(property);
}

// Reads from record and writes to out; a property the mask leaves out keeps whatever out already
// had.
void FormatImport::importCellFormat(CellFormat& out, const CellFormat& record, uint64_t mask)
{
    // The order fixes the order in which new values are appended to the target's pools.
    if (selected(record, kPropFont, mask)) importFont(out, record);
    if (selected(record, kPropValueType, mask)) importValueType(out, record);
    for (int color : {kPropBorderColor, kPropTextColor, kPropBackColor, kPropPatternColor})
        if (selected(record, color, mask)) importColor(out, record, color);
    for (int text : {kPropFormat, kPropEditFormat})
        if (selected(record, text, mask)) importFormatString(out, record, text);
    if (selected(record, kPropControlType, mask)) importControlType(out, record);
    if (selected(record, kPropMask, mask)) importMaskString(out, record);
    for (int border : {kPropLeftBorder, kPropRightBorder, kPropTopBorder, kPropBottomBorder})
        if (selected(record, border, mask)) importLine(out, record, border);
    if (selected(record, kPropPicIndex, mask)) {
        const core::ComPtr<PictureHolder> picture = source_.getPicture(record.picIndex());
        if (picture) {
            out.setProperty(kPropPicIndex, targetPictures_.addOrFind(*picture->picture()));
        } else {
            // With no picture behind the source index, out must not keep a picture index either;
            // the import goes on and leaves a trace entry instead of throwing.
            out.resetProperty(kPropPicIndex);
            traceSheetError(kPictureIndexFault);
        }
    }
}

// The drawing must still carry source indexes on entry, because its format index and picture id
// are looked up in the source. Afterwards they belong to the target, so the same drawing must not
// go through twice.
void FormatImport::importDrawing(DrawingItem& drawing, uint64_t mask)
{
    // Unlike a cell import, the result starts as a full copy, so fields outside the mask keep
    // their source values.
    const CellFormat record = *source_.getFormat(drawing.getContent().getFormatIndex());
    CellFormat out = record;
    if (selected(record, kPropFont, mask)) importFont(out, record);
    for (int color : {kPropBorderColor, kPropTextColor, kPropBackColor, kPropPatternColor})
        if (selected(record, color, mask)) importColor(out, record, color);
    if (selected(record, kPropValueType, mask)) importValueType(out, record);
    for (int text : {kPropFormat, kPropEditFormat})
        if (selected(record, text, mask)) importFormatString(out, record, text);
    if (selected(record, kPropControlType, mask)) importControlType(out, record);
    if (selected(record, kPropMask, mask)) importMaskString(out, record);
    // The drawing's line; its other border fields are no line indexes.
    if (selected(record, kPropLeftBorder, mask)) importLine(out, record, kPropLeftBorder);

    if (drawing.getDrawingType() == kPictureDrawing) {
        const core::ComPtr<PictureHolder> picture = source_.getPicture(drawing.getPictureId());
        if (!picture) {
            drawing.setPictureId(0);
        } else {
            core::Y4Picture copy = *picture->picture();
            // Embedding works on the copy, which leaves the source's pooled picture alone; when it
            // does not apply or answers false, the picture is added as the source holds it.
            const bool embedded = substitutingView_ && sourcePictures_ && sourcePictures_->embedReference(copy);
            drawing.setPictureId(targetPictures_.addOrFind(embedded ? copy : *picture->picture()));
        }
    }
    drawing.getContent().setFormatIndex(static_cast<uint64_t>(target_.addFormat(out)));
    // Members hold source indexes of their own, so they take the same steps with the same mask, at
    // every depth.
    for (const core::ComPtr<DrawingItem>& member : drawing.getChildren()) importDrawing(*member, mask);
}

// Works on a temporary item, since importDrawing rewrites the one it gets; the caller's drawing
// keeps its source indexes.
DrawingChange& FormatImport::importDrawingFormat(DrawingChange& out, const DrawingItem& drawing, uint64_t mask)
{
    const core::ComPtr<DrawingItem> copy = DrawingItem::from(createEmbeddedTableItem().get());
    if (!copy) throw TabraException(TabraException::kFailure, u"no drawing item can be made");
    out = DrawingChange(*copy, *source_.getFormat(drawing.getContent().getFormatIndex()));
    copy->assignFrom(drawing);
    importDrawing(*copy, mask);
    // The copy now holds a target format index, so the lookup goes to the target and replaces the
    // source format set above.
    out.format() = *target_.getFormat(copy->getContent().getFormatIndex());
    return out;
}

void FormatImport::importFont(CellFormat& out, const CellFormat& record)
{
    // The platform's default font stands for the component's.
    core::Font font;
    source_.resolveCellFont(record, font);
    if (substitutingView_) substitutingView_->substituteFont(font);
    out.setProperty(kPropFont, static_cast<uint32_t>(target_.addFont(font)));
}

void FormatImport::importColor(CellFormat& out, const CellFormat& record, int property)
{
    core::Color color = source_.getColor(poolIndex(record, property));
    if (substitutingView_) substitutingView_->substituteColor(color);
    out.setProperty(property, static_cast<uint32_t>(target_.addColor(color)));
}

// The pattern goes over as stored; the substituting view is not asked here, unlike for fonts and
// colours.
void FormatImport::importValueType(CellFormat& out, const CellFormat& record)
{
    const core::TypeDomainPattern pattern = source_.getTypePattern(poolIndex(record, kPropValueType));
    out.setProperty(kPropValueType, static_cast<uint32_t>(target_.addTypePattern(pattern)));
}

void FormatImport::importFormatString(CellFormat& out, const CellFormat& record, int property)
{
    core::LocalWString text;
    source_.getFormatString(text, record.storedValue(property));
    out.setProperty(property, static_cast<uint32_t>(target_.addFormatString(rekeyed(text))));
}

void FormatImport::importControlType(CellFormat& out, const CellFormat& record)
{
    const GUID id = source_.getControlTypeId(poolIndex(record, kPropControlType));
    out.setProperty(kPropControlType, static_cast<uint32_t>(target_.addControlTypeId(id)));
}

void FormatImport::importMaskString(CellFormat& out, const CellFormat& record)
{
    core::LocalWString text;
    source_.getMaskString(text, record.storedValue(kPropMask));
    out.setProperty(kPropMask, static_cast<uint32_t>(target_.addMaskString(rekeyed(text))));
}

void FormatImport::importLine(CellFormat& out, const CellFormat& record, int property)
{
    // An index beyond the source's lines names no line there: it becomes the default line, so
    // that no index of another pool, nor one beyond the target's, is carried over.
    const int32_t index = poolIndex(record, property);
    // The cast makes a negative index huge, so one comparison covers both ends: with 3 lines,
    // index 2 passes, while 3 and -1 give the default line.
    const bool inPool = static_cast<size_t>(index) < source_.getLines().size();
    const core::Y4Line line = inPool ? source_.getLine(index) : core::Y4Line();
    out.setProperty(property, static_cast<uint32_t>(target_.addLine(line)));
}

// When rekeying, the source turns the text into a plain string and the target builds its own text
// from that; a source without IDocumentText then raises an exception.
core::LocalWString FormatImport::rekeyed(const core::LocalWString& text)
{
    if (!rekey_) return text;
    const core::ComPtr<IDocumentText> sourceText = core::query<IDocumentText>(&source_);
    if (!sourceText)
        throw TabraException(TabraException::kFailure, u"the source document gives no texts in its language");
    std::u16string plain;
    sourceText->getLocalText(plain, text);
    core::LocalWString result;
    targetText_.setLocalText(result, plain);
    return result;
}

}  // namespace tabra
