// The language code of the document: the language its template texts are written in, when set.
#include "model/document/TabraInt.h"

namespace tabra {

void TabraInt::setLanguageCode(const std::u16string* code)
{
    hasLanguageCode_ = code != nullptr;
    languageCode_ = code ? *code : std::u16string();
}

}  // namespace tabra
