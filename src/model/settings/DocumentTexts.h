#pragma once
// Texts of the document in its language: which language a read picks and under which key a write
// stores, and the record texts read and written that way.
//
// It owns no state of its own: it asks the document's interface for its languages at each read and
// write, and reaches the document's other text operations through its text interface. Holding
// references only, it is made by the document for each operation.
#include <string>
#include <string_view>

#include "core/FormattedString.h"
#include "core/LocalWString.h"

namespace tabra {

class ContentRecord;
struct IDocumentText;
struct ITabraDocument;

class DocumentTexts {
public:
    DocumentTexts(ITabraDocument& document, IDocumentText& text) noexcept : document_(document), text_(text) {}
    DocumentTexts(const DocumentTexts&) = delete;
    DocumentTexts& operator=(const DocumentTexts&) = delete;

    // The text in the document's language, its keys asked at each read.
    std::u16string& localText(std::u16string& out, const core::LocalWString& text);
    std::u16string& formattedText(std::u16string& out, const core::FormattedString& text);
    // A record's text; an inline text is read in place.
    std::u16string& text(std::u16string& out, const ContentRecord& record);
    // The key a write stores under: the language code from compatibility version 80307 on when
    // the document has one, else the current language.
    const std::u16string& writingLanguage() const;
    // Every language's text of the formatted string escaped as markup, and the string marked
    // formatted.
    void normalizeFormattedText(core::FormattedString& formatted);
    // A formatted record text takes the text escaped as markup; another, the text in the writing
    // language.
    void setRecordText(ContentRecord& record, std::u16string_view text);
    // The record's text becomes formatted (its plain texts escaped) with the markup in the writing
    // language.
    void replaceFormattedText(ContentRecord& record, std::u16string_view markup);

private:
    ITabraDocument& document_;
    IDocumentText& text_;
};

}  // namespace tabra
