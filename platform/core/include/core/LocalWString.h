#pragma once
// A multilingual string: one text per language key. Keys compare without regard to case; "#" is
// the language-neutral key (the text for every language) and the empty key holds a parameter text.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/String.h"

namespace core {

class ListOutStream;
class ListInStream;

inline constexpr char16_t kNeutralLanguageKey[] = u"#";

// Language keys a comparison looks at; an empty set means every language.
using LocaleKeySet = std::set<std::u16string, NoCaseLess>;

class LocalWString {
public:
    using Entry = std::pair<std::u16string, std::u16string>;  // (language key, text)

    // The most entries a stream may give one string.
    static constexpr size_t kMaxEntries = 1024;

    LocalWString() = default;
    // One text under one key (none when the text is empty).
    LocalWString(std::u16string_view key, std::u16string_view text);

    // The text under the key; when the key has none, the language-neutral text; otherwise "".
    const std::u16string& getString(std::u16string_view key) const noexcept;
    // The text stored under exactly this key, or null.
    const std::u16string* find(std::u16string_view key) const noexcept;
    // Stores the text under the key: an existing entry keeps its place and the spelling of its key,
    // a new one goes last; an empty text removes the entry.
    void setString(std::u16string_view key, std::u16string_view text);

    // The entries in the order they were added; no entry has an empty text.
    const std::vector<Entry>& content() const noexcept { return entries_; }
    bool empty() const noexcept { return entries_.empty(); }

    // Consistent with ==, whatever the order of the entries or the case of the keys.
    size_t hash() const noexcept;
    // Equal texts for every key of the set (for every key of either string when the set is
    // empty); a key without an entry counts as an empty text. Symmetric.
    bool compareExt(const LocalWString& other, const LocaleKeySet& keys) const;
    // The same keys (without regard to case) with the same texts, in any order.
    friend bool operator==(const LocalWString& a, const LocalWString& b);

    // List form: begin of list, the entry count, then key and text of each entry, end of list.
    // The reader skips items it does not know before the end of the list. More than kMaxEntries
    // entries (either way) or a malformed stream raises ListStreamException; a failed read leaves
    // the string as it was.
    void serialize(ListOutStream& out) const;
    void deserialize(ListInStream& in);

private:
    std::vector<Entry>::const_iterator findEntry(std::u16string_view key) const noexcept;

    std::vector<Entry> entries_;
};

}  // namespace core
