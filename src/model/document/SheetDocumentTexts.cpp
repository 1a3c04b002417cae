// Texts of the document in its language: which language a read picks and under which key a write
// stores, the record texts read and written that way, the text a cell shows and what the document
// does when its current language switches.
#include <string>

#include "core/FormattedString.h"
#include "core/LocalWString.h"
#include "core/String.h"
#include "model/content/TextKeys.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/settings/TextLanguage.h"

namespace tabra {

namespace {

// From this compatibility version on, a document with a language code writes under that code.
constexpr int32_t kWriteUnderLanguageCodeVersion = 80307;

// The document's language keys, asked at each read.
class DocumentLanguage {
public:
    explicit DocumentLanguage(SheetDocument& document) noexcept : document_(document) {}
    bool hasCode() const { return document_.hasLanguageCode(); }
    const std::u16string& code() const { return document_.getLanguageCode(); }
    const std::u16string& current() const { return document_.getCurrentLanguage(); }
    std::u16string fallback() const { return document_.getLanguageSettings()->getDefaultLanguage(); }

private:
    SheetDocument& document_;
};

// The key a write stores under.
const std::u16string& writingLanguage(SheetDocument& document)
{
    return document.hasLanguageCode() && getCompatibilityVersion() >= kWriteUnderLanguageCodeVersion
               ? document.getLanguageCode()
               : document.getCurrentLanguage();
}

}  // namespace

std::u16string& SheetDocument::getLocalText(std::u16string& out, const core::LocalWString& text)
{
    out = readInLanguage(DocumentLanguage(*this), text);
    return out;
}

std::u16string& SheetDocument::getFormattedText(std::u16string& out, const core::FormattedString& text)
{
    out = readInLanguage(DocumentLanguage(*this), text);
    return out;
}

std::u16string& SheetDocument::getText(std::u16string& out, const ContentRecord& record)
{
    // Cells are read by the million: an inline text is read in place.
    if (const std::optional<ContentRecord::InlineTextView> text = record.inlineText()) {
        if (!text->text.empty() && readsSingleKey(DocumentLanguage(*this), textKeyName(text->key))) text->text.assignTo(out);
        else out.clear();
        return out;
    }
    return getLocalText(out, record.getLocalString());
}

std::u16string& SheetDocument::getTextThroughFormatted(std::u16string& out, const ContentRecord& record)
{
    return getFormattedText(out, record.getFormattedText());
}

void SheetDocument::setLocalText(core::LocalWString& target, std::u16string_view text)
{
    target.setString(writingLanguage(*this), text);
}

void SheetDocument::setFormattedText(core::FormattedString& target, std::u16string_view text)
{
    target.setString(writingLanguage(*this), text);
}

void SheetDocument::setRecordTextInLanguage(ContentRecord& record, std::u16string_view text)
{
    ContentRecord::setTextForLanguage(record, writingLanguage(*this), text);
}

void SheetDocument::encodeFormattedText(std::u16string& text)
{
    text = core::encode_to_formatted_string(text);
}

void SheetDocument::normalizeFormattedText(core::FormattedString& formatted)
{
    const core::LocalWString data = formatted.getData();
    for (const auto& [language, text] : data.content()) {
        std::u16string escaped = text;
        encodeFormattedText(escaped);
        formatted.setString(language, escaped);
    }
    formatted.setFormatted(true);
}

void SheetDocument::setRecordText(ContentRecord& record, std::u16string_view text)
{
    if (record.getFormattedText().getFormatted()) {
        std::u16string escaped(text);
        encodeFormattedText(escaped);
        replaceFormattedText(record, escaped);
        return;
    }
    core::LocalWString texts = record.getLocalString();
    setLocalText(texts, text);
    record.setText(texts);
}

void SheetDocument::replaceFormattedText(ContentRecord& record, std::u16string_view markup)
{
    core::FormattedString formatted = record.getFormattedText();
    if (!formatted.getFormatted()) normalizeFormattedText(formatted);
    setFormattedText(formatted, markup);
    record.reset(ContentRecord::kText);
    record.setFormattedText(formatted);
}

std::u16string& SheetDocument::getCellText(std::u16string& out, const ContentRecord& record)
{
    const CellFormat& format = *getFormat(record.getFormatIndex());
    if (format.hasProperty(kPropFillType) && format.fillType() == kFillParameter) {
        out = parameterName(record);
        return out;
    }
    if (record.hasProperty(ContentRecord::kText)) return getText(out, record);
    out.clear();
    return out;
}

std::u16string& SheetDocument::getSettingsCurrentLanguage(std::u16string& out)
{
    out = languages_.settings()->getCurrentLanguage();
    return out;
}

void SheetDocument::languageSwitched()
{
    AreaRef wholeDocument;
    wholeDocument.setOwner(getDefaultColumnSet());
    clipRangeListeners(wholeDocument);
    setAutoSizePending(true);
}

}  // namespace tabra
