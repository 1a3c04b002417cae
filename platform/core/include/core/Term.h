#pragma once
// Scripting name terms: a name in English and in Russian, kept in static storage.

namespace core {

struct Term {
    const char16_t* english;
    const char16_t* russian;
};

// The name for a language index: 0 English, 1 Russian. Indexes 2 and 3 stand for the same two
// languages again (2 English, 3 Russian), so callers that ask for four forms get both twice;
// any other index gives English. A missing form gives the other one, and a term without either
// gives "".
const char16_t* term_string(const Term& term, int language) noexcept;

}  // namespace core
