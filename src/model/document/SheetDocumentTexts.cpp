// Texts of the document in its language (model/settings/DocumentTexts.h), the text a cell shows
// and what the document does when its current language switches.
#include <string>

#include "core/String.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/settings/DocumentTexts.h"

namespace tabra {

// Answers the document's questions about texts by passing nearly all of them to a DocumentTexts
// helper that is made afresh over this document for each call. Readers fill the caller's string
// and return that same string. The setters that take a target or store by language ask the helper
// for the writing language and store under it. getCellText decides what a cell shows, and
// languageSwitched brings listeners and sizes up to date once the current language is another one.
DocumentTexts SheetDocument::documentTexts() { return DocumentTexts(*this, *this); }

std::u16string& SheetDocument::getLocalText(std::u16string& out, const core::LocalWString& text)
{
    return documentTexts().localText(out, text);
}

std::u16string& SheetDocument::getFormattedText(std::u16string& out, const core::FormattedString& text)
{
    return documentTexts().formattedText(out, text);
}

std::u16string& SheetDocument::getText(std::u16string& out, const ContentRecord& record)
{
    return documentTexts().text(out, record);
}

// Goes by way of the record's formatted text even where getText would read the record directly.
std::u16string& SheetDocument::getTextThroughFormatted(std::u16string& out, const ContentRecord& record)
{
    return getFormattedText(out, record.getFormattedText());
}

void SheetDocument::setLocalText(core::LocalWString& target, std::u16string_view text)
{
    target.setString(documentTexts().writingLanguage(), text);
}

void SheetDocument::setFormattedText(core::FormattedString& target, std::u16string_view text)
{
    target.setString(documentTexts().writingLanguage(), text);
}

void SheetDocument::setRecordTextInLanguage(ContentRecord& record, std::u16string_view text)
{
    ContentRecord::setTextForLanguage(record, documentTexts().writingLanguage(), text);
}

// Works in place: the caller's plain text is replaced by its encoded form, so calling it twice
// would encode the text twice.
void SheetDocument::encodeFormattedText(std::u16string& text)
{
    text = core::encode_to_formatted_string(text);
}

void SheetDocument::normalizeFormattedText(core::FormattedString& formatted)
{
    documentTexts().normalizeFormattedText(formatted);
}

void SheetDocument::setRecordText(ContentRecord& record, std::u16string_view text)
{
    documentTexts().setRecordText(record, text);
}

void SheetDocument::replaceFormattedText(ContentRecord& record, std::u16string_view markup)
{
    documentTexts().replaceFormattedText(record, markup);
}

// The format is looked at before the record. A cell filled by a parameter shows the parameter's
// name even if its record also holds a text; otherwise the record's text is shown, and a record
// without one gives an empty string, so nothing of the caller's former string stays.
std::u16string& SheetDocument::getCellText(std::u16string& out, const ContentRecord& record)
{
    const CellFormat& format = *getFormat(record.getFormatIndex());
    if (format.hasProperty(kPropFillType) && format.fillType() == kFillParameter) return out = parameterName(record);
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
    // No bounds are set, so the area is open on every side and stands for the whole sheet; only
    // its owner, the default column set, has to be given.
    AreaRef wholeDocument;
    wholeDocument.setOwner(getDefaultColumnSet());
    clipRangeListeners(wholeDocument);
    // Texts in another language can need other widths and heights, so the automatic sizes are only
    // marked as due here and not measured at once.
    setAutoSizePending(true);
}

}  // namespace tabra
