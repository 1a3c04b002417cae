#include "model/range/AreaObjectTexts.h"

#include "core/String.h"
#include "model/area/AreaAddressText.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/RangeObjectMaker.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// The text a value holds; a value without a string form holds none.
std::u16string textOf(const core::GenericValue& value)
{
    std::u16string text;
    if (!value.getString(text)) text.clear();
    return text;
}

// The area of a text bound to the document's column sets: a columns area to the set of its
// identifier, rows and rectangles to the set of their top row (the first row of a rows area as
// written), the whole table to the default set.
AreaRef boundArea(ITabraDocument& document, const AddressTarget& target)
{
    AreaRef area = target.area;
    switch (area.kind()) {
    case AreaKind::Table: area.setOwner(document.getDefaultColumnSet()); break;
    case AreaKind::Rows:
    case AreaKind::Rectangle: area.rebindOwner(document.getColumnSetOfRow(area.top())); break;
    case AreaKind::Columns: {
        core::ComPtr<ColumnSet> set = target.columnSetId ? document.findColumnSetById(*target.columnSetId) : nullptr;
        area.rebindOwner(set ? set : document.getDefaultColumnSet());
        break;
    }
    }
    return area;
}

// The object a text names; for an unusable text null, or with allowDefault a range of cell
// (0, 0) in the default column set.
core::ComPtr<IUnknown> textToArea(ITabraDocument& document, std::u16string_view text, bool allowDefault)
{
    const AddressTarget target = parseAddressText(text);
    if (target.kind == AddressTarget::Kind::Area) return newRangeObject(document, boundArea(document, target));
    if (target.kind == AddressTarget::Kind::Drawing)
        if (DrawingItem* drawing = document.findDrawingById(target.drawingId))
            return newDrawingObject(document, *drawing);
    if (!allowDefault) return nullptr;
    return newRangeObject(document, AreaRef::makeRect(0, 0, 0, 0, document.getDefaultColumnSet()));
}

}  // namespace

std::u16string areaObjectText(ITabraDocument& document, IUnknown* object)
{
    if (const auto range = core::query<ITabraDocumentHandle>(object)) {
        AreaRef area;
        range->getDescriptor(area);
        GUID columnSetId{};
        if (area.kind() == AreaKind::Columns) {
            const core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
            columnSetId = (owner ? owner : document.getDefaultColumnSet())->getUuid();
        }
        return areaAddressText(area, columnSetId);
    }
    if (const auto drawingObject = core::query<IDrawingObject>(object)) {
        const core::ComPtr<DrawingItem> drawing = drawingObject->getModelDrawing();
        return drawingAddressText(drawing ? drawing->getId() : 0);
    }
    return otherAddressText();
}

std::u16string areaObjectListText(ITabraDocument& document, const ObjectList& objects)
{
    std::u16string text;
    bool first = true;
    for (const core::ComPtr<IUnknown>& object : objects) {
        if (!object) continue;
        if (!first) text += kAddressListSeparator;
        text += areaObjectText(document, object.get());
        first = false;
    }
    return text;
}

core::ComPtr<IUnknown> areaObjectOfText(ITabraDocument& document, const core::GenericValue& text)
{
    return textToArea(document, textOf(text), true);
}

void areaObjectsOfListText(ITabraDocument& document, const core::GenericValue& text, ObjectList& out)
{
    const std::vector<std::u16string> pieces =
        core::string_tokenize(textOf(text), std::u16string_view(&kAddressListSeparator, 1));
    bool produced = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool allowDefault = i + 1 == pieces.size() && !produced;
        core::ComPtr<IUnknown> object = textToArea(document, pieces[i], allowDefault);
        if (!object) continue;
        out.push_back(std::move(object));
        produced = true;
    }
}

}  // namespace tabra
