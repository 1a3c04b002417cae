/*
 * Reads and writes document texts under the language keys the document reports at the moment of
 * the call, so a change of language or code takes effect with the next operation. Reads hand those
 * keys to the shared language choice through a small adapter. The two record writes call back
 * through the text interface for escaping, language choice and storing, not straight into this
 * class. They work on a copy of the record's string and set it back whole.
 */
#include "model/settings/DocumentTexts.h"

#include "model/content/ContentRecord.h"
#include "model/content/TextKeys.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/TextLanguage.h"

namespace tabra {

namespace {

// From this compatibility version on, a document with a language code writes under that code.
constexpr int32_t kWriteUnderLanguageCodeVersion = 80307;

// The document's language keys, asked at each read.
class DocumentLanguage {
public:
    explicit DocumentLanguage(ITabraDocument& document) noexcept : document_(document) {}
    bool hasCode() const { return document_.hasLanguageCode(); }
    const std::u16string& code() const { return document_.getLanguageCode(); }
    const std::u16string& current() const { return document_.getCurrentLanguage(); }
    std::u16string fallback() const { return document_.getLanguageSettings()->getDefaultLanguage(); }

private:
    ITabraDocument& document_;
};

}  // namespace

std::u16string& DocumentTexts::localText(std::u16string& out, const core::LocalWString& text)
{
    out = readInLanguage(DocumentLanguage(document_), text);
    return out;
}

std::u16string& DocumentTexts::formattedText(std::u16string& out, const core::FormattedString& text)
{
    out = readInLanguage(DocumentLanguage(document_), text);
    return out;
}

std::u16string& DocumentTexts::text(std::u16string& out, const ContentRecord& record)
{
    // Cells are read by the million: an inline text is read in place.
    if (const std::optional<ContentRecord::InlineTextView> text = record.inlineText()) {
        // An inline text carries a single key; when the document's languages do not select that
        // key, the record reads as empty.
        if (!text->text.empty() && readsSingleKey(DocumentLanguage(document_), textKeyName(text->key)))
            text->text.assignTo(out);
        else out.clear();
        return out;
    }
    return text_.getLocalText(out, record.getLocalString());
}

const std::u16string& DocumentTexts::writingLanguage() const
{
    // With a language code, version 80306 still writes under the current language and 80307 under
    // the code.
    return document_.hasLanguageCode() && getCompatibilityVersion() >= kWriteUnderLanguageCodeVersion
               ? document_.getLanguageCode()
               : document_.getCurrentLanguage();
}

void DocumentTexts::normalizeFormattedText(core::FormattedString& formatted)
{
    // The loop walks a copy, because setString changes the formatted string meanwhile.
    const core::LocalWString data = formatted.getData();
    for (const auto& [language, text] : data.content()) {
        std::u16string escaped = text;
        text_.encodeFormattedText(escaped);
        formatted.setString(language, escaped);
    }
    formatted.setFormatted(true);
}

void DocumentTexts::setRecordText(ContentRecord& record, std::u16string_view text)
{
    if (record.getFormattedText().getFormatted()) {
        // The text arrives plain, so it is escaped first; otherwise its special characters would
        // be taken as markup.
        std::u16string escaped(text);
        text_.encodeFormattedText(escaped);
        text_.replaceFormattedText(record, escaped);
        return;
    }
    core::LocalWString texts = record.getLocalString();
    text_.setLocalText(texts, text);
    record.setText(texts);
}

void DocumentTexts::replaceFormattedText(ContentRecord& record, std::u16string_view markup)
{
    core::FormattedString formatted = record.getFormattedText();
    // A string already formatted is left alone, since a second pass would escape its existing
    // markup.
    if (!formatted.getFormatted()) text_.normalizeFormattedText(formatted);
    text_.setFormattedText(formatted, markup);
    record.reset(ContentRecord::kText);
    record.setFormattedText(formatted);
}

}  // namespace tabra
