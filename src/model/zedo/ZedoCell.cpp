// The content of one cell or header and footer part: its format index, its text (a parameter
// name, a plain or a formatted text, of the current language or of every language), its detail
// and picture parameter names, its typed value and value (model/zedo/ZedoValue.cpp) and its note
// (the children of the note's comment drawing). Controls, and values without a form, have no form
// here: a content that holds one refuses to be written rather than lose it.
#include "core/FormattedString.h"
#include "core/TypedValue.h"
#include "core/Value.h"
#include "model/content/ContentRecord.h"
#include "model/content/NoteObject.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

using Props = ContentRecord;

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

// The note as its comment drawing, which shows the record's note. A record without its drawing
// yet is written with a drawing of the new-note look.
void writeNote(const WriteTarget& target, const ContentRecord& content)
{
    auto* records = dynamic_cast<RecordDocument*>(&target.document);
    if (!records) throw makeInvalidValueError(u"note");
    ContentRecord copy = content;
    const core::ComPtr<DrawingItem> drawing = DrawingItem::from(ContentRecord::ensureObject(*records, copy).get());
    if (!drawing) throw makeInvalidValueError(u"note");
    startElement(target.writer, u"note");
    writeDrawing(target, *drawing, 0);
    target.writer.endElement();
}

// A note object read from its comment drawing's children; a drawing of another kind than a
// comment (or a text, as comments were written for older hosts) raises code 11. The note belongs
// to no document and is placed at its cell when the cell is.
core::ComPtr<INoteObject> readNote(const ReadSource& source)
{
    core::ComPtr<INoteObject> note = createNoteObject();
    const core::ComPtr<DrawingItem> drawing = DrawingItem::from(note.get());
    if (!drawing) throw makeInvalidValueError(u"note");
    readDrawing(source, *drawing, 0);
    const uint32_t kind = drawing->getDrawingType();
    if (kind != kCommentDrawing && kind != kTextDrawing) throw makeInvalidValueError(u"note");
    drawing->initializeNote();
    return note;
}

}  // namespace

void refuseUnwrittenContent(const ContentRecord& content)
{
    // A control's image needs the host's control extension.
    if (content.hasProperty(Props::kControl)) throwNotImplemented(u"writeZEDO cell control");
    if ((content.hasProperty(Props::kTypedValue) && !hasValueForm(content.getTypedValue().value())) ||
        (content.hasProperty(Props::kValue) && !hasValueForm(content.getValue())))
        throwNotImplemented(u"writeZEDO cell value of an object");
}

void writeCell(const WriteTarget& target, const ContentRecord& content, bool currentLanguageTexts)
{
    refuseUnwrittenContent(content);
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
    if (content.hasProperty(Props::kTypedValue)) writeValueElement(target, u"v", content.getTypedValue().value());
    if (content.hasProperty(Props::kDetailParameter))
        writeTextElement(target.writer, u"detailParameter", content.getDetailParameter());
    if (content.hasProperty(Props::kPictureParameter))
        writeTextElement(target.writer, u"pictureParameter", content.getPictureParameter());
    if (content.hasProperty(Props::kValue)) writeValueElement(target, u"d", content.getValue());
    if (content.hasProperty(Props::kNote)) writeNote(target, content);
}

void readCell(const ReadSource& source, ContentRecord& content)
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
            ContentRecord::setPictureParameter(content, readText(reader));
        else if (name == u"v") {
            core::TypedValue value;
            value.assign(readValueElement(source));
            content.setTypedValue(&value);
        } else if (name == u"d")
            content.setValue(readValueElement(source));
        else if (name == u"r")
            content.setValue(core::Value(readNumeric(reader)));
        else if (name == u"note")
            ContentRecord::setNoteFromObject(content, readNote(source));
        else
            return false;
        return true;
    });
}

}  // namespace tabra::zedo
