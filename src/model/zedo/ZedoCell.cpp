// The content of one cell or header and footer part: its format index, its text (a parameter
// name, a plain or a formatted text, of the current language or of every language) and its
// detail and picture parameter names. Values, typed values, notes and controls have no form here
// yet: a content that holds one refuses to be written rather than lose it.
#include "core/FormattedString.h"
#include "model/content/DrawingItemProperties.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

using Props = DrawingItemProperties;

// The parts of a content that have no form yet, with the names their refusal gives.
struct UnwrittenPart {
    int property;
    const char16_t* operation;
};
constexpr UnwrittenPart kUnwrittenParts[] = {
    {Props::kControl, u"writeZEDO cell control"},
    {Props::kTypedValue, u"writeZEDO cell typed value"},
    {Props::kValue, u"writeZEDO cell value"},
    {Props::kNote, u"writeZEDO cell note"},
};

bool showsParameter(const CellFormat* format)
{
    uint32_t fill = 0;
    return format && format->getProperty(kPropFillType, fill) && fill == kFillParameter;
}

bool showsValue(const CellFormat* format)
{
    uint32_t containsValue = 0;
    return format && format->getProperty(kPropContainsValue, containsValue) && containsValue != 0;
}

}  // namespace

void writeCell(const WriteTarget& target, const DrawingItemProperties& content, bool currentLanguageTexts)
{
    for (const UnwrittenPart& part : kUnwrittenParts)
        if (content.hasProperty(part.property)) throwNotImplemented(part.operation);
    const CellFormat* format = target.document.getFormat(content.getFormatIndex());
    const bool withText = content.hasProperty(Props::kText) && (!showsValue(format) || showsParameter(format));

    writeNumberElement(target.writer, u"f", core::Numeric(target.pools.format(content.getFormatIndex())));
    if (withText) {
        const std::u16string& language = target.document.getCurrentLanguage();
        const core::FormattedString text = content.getFormattedText();
        if (showsParameter(format))
            writeTextElement(target.writer, u"parameter", content.getTextString());
        else if (currentLanguageTexts)
            writeTextElement(target.writer, text.getFormatted() ? u"tf" : u"t", text.getString(language));
        else
            target.serializer.writeMultilingual(target.writer, ::zedo::kSpreadsheetNamespace,
                                                text.getFormatted() ? u"tfl" : u"tl", text.getData());
    }
    if (content.hasProperty(Props::kDetailParameter))
        writeTextElement(target.writer, u"detailParameter", content.getDetailParameter());
    if (content.hasProperty(Props::kPictureParameter))
        writeTextElement(target.writer, u"pictureParameter", content.getPictureParameter());
}

void readCell(const ReadSource& source, DrawingItemProperties& content)
{
    xml2::IXmlReader& reader = source.reader;
    const auto currentLanguageText = [&](std::u16string_view text) {
        core::LocalWString local;
        local.setString(source.document.getCurrentLanguage(), text);
        return local;
    };
    readChildren(reader, [&](std::u16string_view name) {
        if (name == u"f")
            content.setFormatIndex(readUInt64(reader));
        else if (name == u"t")
            content.setText(currentLanguageText(readText(reader)));
        else if (name == u"tl")
            content.setText(source.serializer.readMultilingual(reader));
        else if (name == u"tf")
            content.setFormattedText(core::FormattedString(currentLanguageText(readText(reader)), true));
        else if (name == u"tfl")
            content.setFormattedText(core::FormattedString(source.serializer.readMultilingual(reader), true));
        else if (name == u"parameter") {
            const std::u16string text = readText(reader);
            if (text.empty())
                content.reset(Props::kText);
            else
                content.setTextString(text);
        } else if (name == u"detailParameter")
            content.setDetailParameter(readText(reader));
        else if (name == u"pictureParameter")
            DrawingItemProperties::setPictureParameter(content, readText(reader));
        else
            return false;
        return true;
    });
}

}  // namespace tabra::zedo
