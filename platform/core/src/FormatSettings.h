#pragma once
// The settings of a value format string (core/ValueFormat.h), found by their key terms in either
// language.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Term.h"

namespace core {

class FormatSettings {
public:
    // A later setting of a key replaces an earlier one, also when the two are written in
    // different languages.
    explicit FormatSettings(std::u16string_view formatString);

    struct Found {
        const std::u16string& value;
        int language;  // kLanguageEnglish or kLanguageRussian: the language of the key as written
    };
    std::optional<Found> find(const Term& key) const;
    const std::u16string* value(const Term& key) const;
    bool has(const Term& key) const { return value(key) != nullptr; }

private:
    struct Entry {
        std::u16string value;
        size_t order = 0;
    };
    // By the key in upper case.
    std::map<std::u16string, Entry, std::less<>> entries_;
};

// A setting's whole number from 0 up, capped at limit; nothing for an absent or malformed one.
std::optional<int> cappedCount(const std::u16string* text, int limit);
// A setting's whole number with an optional sign, within -limit..limit; nothing otherwise.
std::optional<int> boundedInteger(const std::u16string* text, int limit);

}  // namespace core
