// Filling an output cell or drawing of template output from the template parameters: parameter
// cells take their parameter's value, template texts get their placeholders replaced, and the
// detail and picture parameters become the record's value and the format's picture. The template
// markings go in every case.
#include <optional>
#include <string>

#include "core/FormattedString.h"
#include "core/PictureValue.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/ITabraDocument.h"
#include "model/template/TemplateOutput.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/text/TemplateText.h"

namespace tabra {

namespace {

// The parameter's value; nothing without parameters or without a parameter of that name.
std::optional<core::Value> parameterValue(ITemplateParameterLookup* parameters, std::u16string_view name)
{
    core::Value value;
    if (name.empty() || !parameters || !parameters->getParameterValue(name, &value)) return std::nullopt;
    return value;
}

// Each language's text of the record with its placeholders replaced. Markup stays markup: the
// names are read as the text they show and the values are put in escaped.
void substituteRecordText(ContentRecord& record, ITemplateParameterLookup* parameters)
{
    const core::FormattedString formatted = record.getFormattedText();
    const bool markup = formatted.getFormatted();
    const auto valueOf = [&](std::u16string_view name) -> std::optional<std::u16string> {
        const std::optional<core::Value> value =
            parameterValue(parameters, markup ? core::decode_formatted_string(name) : std::u16string(name));
        if (!value) return std::nullopt;
        return markup ? core::encode_to_formatted_string(value->getString()) : value->getString();
    };
    core::LocalWString substituted;
    for (const auto& [language, text] : formatted.getData().content())
        substituted.setString(language, substituteTemplateText(text, valueOf));
    if (markup) record.setFormattedText(core::FormattedString(substituted, true));
    else record.setText(substituted);
}

}  // namespace

void TemplateOutput::fill(CellFormatRef& handle, ITemplateParameterLookup* parameters, const int32_t* position)
{
    ContentRecord& record = *handle.owner();
    CellFormat& format = handle.format();
    if (format.hasProperty(kPropFillType) && format.fillType() != kFillText) {
        const uint32_t fillType = format.fillType();
        format.resetProperty(kPropFillType);
        if (fillType == kFillParameter) {
            if (const std::optional<core::Value> value = parameterValue(parameters, parameterName(record)))
                document().assignCellValue(handle, *value, position);
        } else if (record.hasProperty(ContentRecord::kText)) {
            substituteRecordText(record, parameters);
        }
    }
    if (record.hasProperty(ContentRecord::kDetailParameter)) {
        const std::optional<core::Value> value = parameterValue(parameters, record.getDetailParameter());
        if (value && !value->isUndefined()) record.setValue(*value);
        record.reset(ContentRecord::kDetailParameter);
    }
    if (record.hasProperty(ContentRecord::kPictureParameter)) {
        const std::optional<core::Value> value = parameterValue(parameters, record.getPictureParameter());
        if (value && core::query<core::IPictureValue>(value->getIValue()))
            format.setProperty(kPropPicIndex, document().addPictureFromValue(*value));
        record.reset(ContentRecord::kPictureParameter);
    }
}

}  // namespace tabra
