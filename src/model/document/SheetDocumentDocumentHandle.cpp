// What the document hands its scripting objects (ITabraDocumentHandle): its main interface, its
// own area, and its template parameters: one object kept for the document's lifetime, its names
// collected from the cells and drawings, and brought up to date (values kept) when content has
// changed since they were last handed out.
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

core::ComPtr<ITabraDocument> SheetDocument::getDocumentInterface() { return core::ComPtr<ITabraDocument>(this); }

void SheetDocument::getDescriptor(AreaRef& out) { out = documentAreaRef_; }

void SheetDocument::collectTemplateParameters(ITemplateParameters& into)
{
    const auto add = [&into](std::u16string_view name) { into.addParameter(name); };
    for (const auto& entry : rows_.rowMap()) {
        CellVector* cells = nullptr;
        if (!getRowCells(entry.first, cells) || !cells) continue;
        for (CellRecord& cell : cells->records()) collectTemplateParameterNames(cell.properties, add);
    }
    for (const auto& drawing : drawings_.list()) collectTemplateParameterNames(drawing->getContent(), add);
}

core::ComPtr<IUnknown> SheetDocument::getTemplateParameterObject()
{
    const auto makeFilled = [this]() {
        core::ComPtr<ITemplateParameters> made = createByIds<ITemplateParameters>(kTemplateParametersClassId, ITemplateParameters::iid);
        if (made) collectTemplateParameters(*made);
        return made;
    };
    core::ComPtr<ITemplateParameters> kept = core::query<ITemplateParameters>(templateParameters_);
    if (!kept) {
        kept = makeFilled();
        if (!kept) return nullptr;
        templateParameters_ = core::query<IUnknown>(kept);
    } else if (templateParametersStale_) {
        const core::ComPtr<ITemplateParameters> fresh = makeFilled();
        if (fresh) kept->syncNamesWith(*fresh);
    }
    kept->setModifiable(!isCompactMode());
    templateParametersStale_ = false;
    return templateParameters_;
}

}  // namespace tabra
