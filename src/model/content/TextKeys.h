#pragma once
// The language keys of texts held in a content record's inline form, by a small number that
// the record keeps in place of the key. Number 0 is the language-neutral key "#". A key is
// numbered the first time it is asked for and keeps its number and its spelling for the process;
// safe to use from several threads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabra {

inline constexpr uint16_t kNeutralTextKey = 0;
// The most keys numbered; a text under any further key stays in a record's full form.
inline constexpr size_t kMaxTextKeys = 256;

// The number of the key, or none once kMaxTextKeys keys are numbered. Keys are told apart by
// their exact spelling; the empty key (a parameter text, and the texts of a document without a
// language) is one of them.
std::optional<uint16_t> textKeyNumber(std::u16string_view key);
// The key of a number that textKeyNumber gave.
const std::u16string& textKeyName(uint16_t number) noexcept;

}  // namespace tabra
