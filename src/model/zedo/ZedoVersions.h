#pragma once
// The platform compatibility versions at which the ZEDO form changed: an element or a way of
// writing is used above the version named.
#include <cstdint>

namespace tabra::zedo {

// readOnly and protection are written.
inline constexpr int32_t kDocumentFlagsVersion = 80214;
// languageCode is written above kLanguageCodeVersion (model/settings/LanguageCodeVersion.h).
// Rows that the row map lacks form runs too, and an empty sheet writes its row 0.
inline constexpr int32_t kRowRunsVersion = 80313;

// A comment drawing is written with its own type code rather than that of a text drawing.
inline constexpr int32_t kCommentTypeVersion = 80314;

}  // namespace tabra::zedo
