// The document's template parameters: one object kept for the document's lifetime, its names
// collected from the cells and drawings, and brought up to date (values kept) when content has
// changed since they were last handed out.
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/RowStorage.h"
#include "model/template/TemplateOutput.h"
#include "model/text/ITemplateParameters.h"
#include "model/text/TemplateText.h"

namespace tabra {

std::u16string TemplateOutput::parameterName(const ContentRecord& record)
{
    return record.isInlineForm() ? record.getLocalString().getString(u"") : record.getTextString();
}

void TemplateOutput::collectParameterNames(ContentRecord& record, const std::function<void(std::u16string_view)>& add)
{
    const CellFormat& format = *document().getFormat(record.getFormatIndex());
    if (format.hasProperty(kPropFillType)) {
        const uint32_t fillType = format.fillType();
        if (fillType == kFillParameter) {
            const std::u16string name = parameterName(record);
            if (!name.empty()) add(name);
        } else if (fillType != kFillText) {
            const core::LocalWString texts = record.getLocalString();
            for (const auto& entry : texts.content()) forEachPlaceholderName(entry.second, add);
        }
    }
    if (record.hasProperty(ContentRecord::kDetailParameter)) {
        const std::u16string name = record.getDetailParameter();
        if (!name.empty()) add(name);
    }
    const std::u16string picture = record.getPictureParameter();
    if (!picture.empty()) add(picture);
}

void TemplateOutput::collectParameters(ITemplateParameters& into)
{
    ITabraDocument& document = this->document();
    const auto add = [&into](std::u16string_view name) { into.addParameter(name); };
    for (const auto& entry : document.getRowMap()) {
        CellVector* cells = nullptr;
        if (!document.getRowCells(entry.first, cells) || !cells) continue;
        for (CellRecord& cell : cells->records()) collectParameterNames(cell.properties, add);
    }
    for (const auto& drawing : document.getDrawings()) collectParameterNames(drawing->getContent(), add);
}

core::ComPtr<IUnknown> TemplateOutput::parameterObject()
{
    const auto makeFilled = [this]() {
        core::ComPtr<ITemplateParameters> made =
            createByIds<ITemplateParameters>(kTemplateParametersClassId, ITemplateParameters::iid);
        if (made) collectParameters(*made);
        return made;
    };
    core::ComPtr<ITemplateParameters> kept = core::query<ITemplateParameters>(parameters_);
    if (!kept) {
        kept = makeFilled();
        if (!kept) return nullptr;
        parameters_ = core::query<IUnknown>(kept);
    } else if (parametersStale_) {
        const core::ComPtr<ITemplateParameters> fresh = makeFilled();
        if (fresh) kept->syncNamesWith(*fresh);
    }
    kept->setModifiable(!document().isCompactMode());
    parametersStale_ = false;
    return parameters_;
}

}  // namespace tabra
