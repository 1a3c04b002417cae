// The language code of the document: the language its template texts are written in, when set.
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::setLanguageCode(const std::u16string* code)
{
    hasLanguageCode_ = code != nullptr;
    languageCode_ = code ? *code : std::u16string();
}

}  // namespace tabra
