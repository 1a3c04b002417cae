/*
 * Picks a term's Russian text for languages 1 and 3, otherwise the English, then the other one,
 * then an empty string.
 */
#include "core/Term.h"

namespace core {

const char16_t* term_string(const Term& term, int language) noexcept
{
    bool russian = language == 1 || language == 3;
    const char16_t* first = russian ? term.russian : term.english;
    const char16_t* second = russian ? term.english : term.russian;
    return first ? first : second ? second : u"";
}

}  // namespace core
