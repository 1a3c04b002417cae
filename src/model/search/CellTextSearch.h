#pragma once
// Finding and replacing a text in the parts of one cell or drawing: its text (or typed value, or
// parameter name), note, detail parameter, format string, edit format string and input mask, in
// the order of kSearchPartOrder. Texts of the current language are read and written through a
// presenter (the document's text interface or another's); with kSearchByLanguage every language
// of a multilingual string is searched in turn.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LocalWString.h"

namespace tabra {

class CellFormat;
class ContentRecord;
struct IDocumentText;
struct ITabraDocument;

class CellTextSearch {
public:
    // Without kSearchByLanguage a presenter is required (core::IllegalArgumentException naming the
    // operation).
    CellTextSearch(ITabraDocument& document, IDocumentText* presenter, std::u16string_view pattern, uint32_t flags,
                   std::u16string_view alternative, const char16_t* operation);

    // Searches the parts after part (kNoPart: all parts). startLanguage (may be null) continues a
    // multilingual string after the language of the previous match, and is cleared. On a match
    // part receives the part's number and outputLanguage (when given) the language of the match
    // (empty for a text of no particular language); otherwise part becomes kNoPart.
    bool find(const ContentRecord& record, const CellFormat& format, std::u16string* outputLanguage,
              std::u16string* startLanguage, int32_t& part);

    // Replaces the pattern in every part that matches, or only in part when it is not kNoPart;
    // with kSearchByLanguage and a language only that language's strings change.
    void replace(ContentRecord& record, std::u16string_view replacement, const std::u16string* language, int32_t part);

private:
    enum class LanguageWalk { Skip, All, AfterStart };
    // How a multilingual part is searched, from the part handed in and the start language.
    LanguageWalk languageWalk(int32_t partNumber, int32_t previousPart, bool hasStartLanguage) const noexcept;
    // A multilingual string: language by language, or its current-language text through the
    // presenter when plainAllowed.
    bool findInString(const core::LocalWString& text, LanguageWalk walk, bool plainAllowed, std::u16string* outputLanguage,
                      const std::u16string* startLanguage);
    bool matches(std::u16string_view text) const;
    // The pattern replaced in the string as the flags and the language say; true when it changed.
    bool replaceInString(core::LocalWString& text, std::u16string_view replacement, const std::u16string* language);
    void replaceInFormatStrings(ContentRecord& record, std::u16string_view replacement, const std::u16string* language,
                                int32_t part);
    IDocumentText& presenter() const noexcept { return *presenter_; }

    ITabraDocument& document_;
    IDocumentText* presenter_;
    std::u16string_view pattern_;
    uint32_t flags_;
    std::u16string_view alternative_;
};

}  // namespace tabra
