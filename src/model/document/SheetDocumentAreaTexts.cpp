// Areas and drawings as address texts (model/range/AreaObjectTexts.h) and as lists of scripting
// objects: the range objects that the scripting layer's maker makes, and its drawing objects.
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/range/AreaObjectTexts.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {

void SheetDocument::getAreaText(IUnknown* object, core::GenericValue& out)
{
    out = core::Value(areaObjectText(*this, object));
}

core::ComPtr<IUnknown> SheetDocument::getAreaFromText(const core::GenericValue& text)
{
    return areaObjectOfText(*this, text);
}

void SheetDocument::createDrawingObjects(ObjectList& out, const DrawingList& drawings)
{
    for (const core::ComPtr<DrawingItem>& drawing : drawings)
        if (drawing) out.push_back(newDrawingObject(*this, *drawing));
}

void SheetDocument::createRangeObjects(ObjectList& out, const NamedAreaRefList& areas)
{
    for (const NamedAreaRef& record : areas) {
        AreaRef area = record.area;
        area.rebindOwner(columnSetNamedLike(ColumnSet::from(area.getOwner().get()).get()));
        out.push_back(newRangeObject(*this, area));
    }
}

void SheetDocument::getAreaListText(const ObjectList& objects, core::GenericValue& out)
{
    out = core::Value(areaObjectListText(*this, objects));
}

void SheetDocument::getAreaListFromText(ObjectList& out, const core::GenericValue& text)
{
    areaObjectsOfListText(*this, text, out);
}

}  // namespace tabra
