#include "core/LocalWString.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Utf.h"

namespace core {

namespace {

const std::u16string kEmpty;

const std::u16string& textOf(const LocalWString& s, std::u16string_view key) noexcept
{
    const std::u16string* text = s.find(key);
    return text ? *text : kEmpty;
}

// Strings with more entries than this are compared through a hash index of their keys, so that
// comparing two strings of many long keys takes linear time.
constexpr size_t kLinearCompareEntries = 16;

// Every entry of a reads the same in b.
bool entriesIn(const LocalWString& a, const LocalWString& b)
{
    if (b.content().size() <= kLinearCompareEntries)
        return std::all_of(a.content().begin(), a.content().end(),
                           [&](const LocalWString::Entry& e) { return textOf(b, e.first) == e.second; });
    std::unordered_map<std::u16string_view, const std::u16string*, NoCaseHash, NoCaseEqual> texts;
    for (const LocalWString::Entry& e : b.content())
        texts.emplace(e.first, &e.second);  // keys of one string differ without regard to case
    return std::all_of(a.content().begin(), a.content().end(), [&](const LocalWString::Entry& e) {
        auto found = texts.find(e.first);
        return (found == texts.end() ? kEmpty : *found->second) == e.second;
    });
}

std::u16string tooManyEntries(uint64_t count)
{
    return u"multilingual string: " + utf8_to_utf16(std::to_string(count)) + u" entries, over the limit of " +
           utf8_to_utf16(std::to_string(LocalWString::kMaxEntries));
}

}  // namespace

LocalWString::LocalWString(std::u16string_view key, std::u16string_view text)
{
    setString(key, text);
}

std::vector<LocalWString::Entry>::const_iterator LocalWString::findEntry(std::u16string_view key) const noexcept
{
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return compare_nocase(e.first, key) == 0; });
}

const std::u16string* LocalWString::find(std::u16string_view key) const noexcept
{
    auto it = findEntry(key);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::u16string& LocalWString::getString(std::u16string_view key) const noexcept
{
    if (const std::u16string* text = find(key))
        return *text;
    return textOf(*this, kNeutralLanguageKey);
}

void LocalWString::setString(std::u16string_view key, std::u16string_view text)
{
    auto it = entries_.begin() + (findEntry(key) - entries_.cbegin());
    if (text.empty()) {
        if (it != entries_.end())
            entries_.erase(it);
    } else if (it != entries_.end()) {
        it->second = text;
    } else {
        entries_.emplace_back(key, text);
    }
}

size_t LocalWString::hash() const noexcept
{
    size_t h = entries_.size();
    for (const Entry& e : entries_)  // a sum, so that the order of the entries does not matter
        h += hash_nocase(e.first) * 0x9E3779B97F4A7C15ull ^ std::hash<std::u16string>()(e.second);
    return h;
}

bool LocalWString::compareExt(const LocalWString& other, const LocaleKeySet& keys) const
{
    if (keys.empty())
        return entriesIn(*this, other) && entriesIn(other, *this);
    return std::all_of(keys.begin(), keys.end(),
                       [&](const std::u16string& key) { return textOf(*this, key) == textOf(other, key); });
}

bool operator==(const LocalWString& a, const LocalWString& b)
{
    return a.entries_.size() == b.entries_.size() && entriesIn(a, b);
}

void LocalWString::serialize(ListOutStream& out) const
{
    if (entries_.size() > kMaxEntries) throw ListStreamException(tooManyEntries(entries_.size()), out.data().size());
    out.putBeginOfList();
    out.putUInt(static_cast<uint32_t>(entries_.size()));
    for (const Entry& e : entries_) {
        out.putString(e.first);
        out.putString(e.second);
    }
    out.putEndOfList();
}

void LocalWString::deserialize(ListInStream& in)
{
    in.getBeginOfList();
    uint32_t count = in.getUInt();
    if (count > kMaxEntries) throw ListStreamException(tooManyEntries(count), in.offset());
    // As setString entry by entry, but each key is found by hash: a linear search per entry would
    // make a stream of many long keys take quadratic time.
    std::vector<Entry> read;
    std::unordered_map<std::u16string, size_t, NoCaseHash, NoCaseEqual> index;  // live key -> entry
    for (uint32_t i = 0; i < count; ++i) {
        std::u16string key = in.getString();
        std::u16string text = in.getString();
        if (auto found = index.find(key); found != index.end()) {
            read[found->second].second = std::move(text);
            if (read[found->second].second.empty())
                index.erase(found);  // removed: the entry is dropped below, a later one goes last
        } else if (!text.empty()) {
            index.emplace(key, read.size());
            read.emplace_back(std::move(key), std::move(text));
        }
    }
    in.skipListContent();
    in.getEndOfList();
    std::erase_if(read, [](const Entry& e) { return e.second.empty(); });
    entries_ = std::move(read);
}

}  // namespace core
