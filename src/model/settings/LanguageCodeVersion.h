#pragma once
// The platform compatibility version after which a document has a language code of its own.
#include <cstdint>

namespace tabra {

// Above this version a document's language code is written and, read, marks the code as set;
// a text written into a document without a language code then keeps only its current language,
// and the other languages of a text are kept only when the document has a language code. At or
// below it every text keeps all its languages.
inline constexpr int32_t kLanguageCodeVersion = 80306;

}  // namespace tabra
