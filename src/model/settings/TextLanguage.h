#pragma once
// Which language a document reads a text in: under its language code alone when it has one; else
// under the current language, the settings' default language, the empty key, the first that has
// one. readInLanguage takes the keys from a language source: the document asked at each read, or
// a TextLanguage taken once for reading many texts (on any thread).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LocalWString.h"
#include "core/String.h"
#include "model/content/TextKeys.h"

namespace tabra {

struct ITabraDocument;

template <class Language, class Text>
auto readInLanguage(const Language& language, const Text& text) -> decltype(text.getString(u""))
{
    if (language.hasCode()) return text.getString(language.code());
    const auto& current = text.getString(language.current());
    if (!current.empty()) return current;
    const auto& fallback = text.getString(language.fallback());
    if (!fallback.empty()) return fallback;
    return text.getString(u"");
}

// A text under one language key, read the way a multilingual string of that one entry reads (an
// entry under the neutral key answers every key), without making the string.
class SingleKeyText {
public:
    SingleKeyText(std::u16string_view key, std::u16string_view text) noexcept : key_(key), text_(text) {}
    std::u16string_view getString(std::u16string_view key) const noexcept
    {
        return core::equals_nocase(key_, key) || core::equals_nocase(key_, core::kNeutralLanguageKey)
                   ? text_
                   : std::u16string_view();
    }

private:
    std::u16string_view key_;
    std::u16string_view text_;
};

// Whether a text under the one key reads as itself in the language; otherwise it reads as empty.
template <class Language>
bool readsSingleKey(const Language& language, std::u16string_view key)
{
    return !readInLanguage(language, SingleKeyText(key, u"x")).empty();
}

// A document's language keys as they stand when taken. One object serves one thread.
class TextLanguage {
public:
    explicit TextLanguage(ITabraDocument& document);

    bool hasCode() const noexcept { return hasCode_; }
    const std::u16string& code() const noexcept { return code_; }
    const std::u16string& current() const noexcept { return current_; }
    const std::u16string& fallback() const noexcept { return fallback_; }

    // Whether a non-empty inline text under the key (TextKeys.h) reads as itself; otherwise it
    // reads as empty. Each key is decided once.
    bool readsInlineKey(uint16_t key);

private:
    enum class KeyReading : uint8_t { Unknown, Reads, Hidden };

    bool hasCode_ = false;
    std::u16string code_;
    std::u16string current_;
    std::u16string fallback_;
    std::array<KeyReading, kMaxTextKeys> keys_{};
};

}  // namespace tabra
