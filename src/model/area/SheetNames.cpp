#include "model/area/SheetNames.h"

#include <unordered_map>
#include <unordered_set>

#include "core/String.h"
#include "model/common/ResourceText.h"

namespace tabra {

namespace {

constexpr std::u16string_view kForbiddenCharacters = u":/?*[]'\\";

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// Cuts the name to at most length characters without leaving half of a surrogate pair behind.
void cutTo(std::u16string& name, size_t length)
{
    if (name.size() <= length) return;
    name.resize(length);
    if (!name.empty() && isHighSurrogate(name.back())) name.pop_back();
}

std::u16string cleaned(std::u16string_view given, std::u16string_view emptyName)
{
    std::u16string name(given.empty() ? emptyName : given);
    for (char16_t& c : name)
        if (kForbiddenCharacters.find(c) != std::u16string_view::npos) c = u'_';
    cutTo(name, kMaxSheetNameLength);
    return name;
}

// The form under which two names count as the same sheet name.
std::u16string sameNameKey(std::u16string_view name) { return core::to_lower(name); }

size_t decimalDigits(size_t n)
{
    size_t digits = 1;
    for (; n >= 10; n /= 10) ++digits;
    return digits;
}

// Cuts every name that occurs more than once so that "_" and the digits of its count fit behind
// it; cutting can make new repeats, so the passes go on until one cuts nothing. Each pass that
// goes on has shortened a name, so there are at most 31 passes per name.
void makeRoomForSuffixes(std::vector<std::u16string>& names)
{
    for (bool changed = true; changed;) {
        changed = false;
        std::unordered_map<std::u16string, size_t> counts;
        for (const std::u16string& name : names) ++counts[sameNameKey(name)];
        for (std::u16string& name : names) {
            const size_t count = counts[sameNameKey(name)];
            if (count < 2) continue;
            const size_t suffix = 1 + decimalDigits(count);
            if (name.size() + suffix <= kMaxSheetNameLength) continue;
            cutTo(name, kMaxSheetNameLength - suffix);
            changed = true;
        }
    }
}

std::u16string numbered(const std::u16string& name, size_t k)
{
    const std::u16string suffix = u"_" + core::string_ito(static_cast<int64_t>(k));
    std::u16string base = name;
    cutTo(base, kMaxSheetNameLength - suffix.size());
    return base + suffix;
}

}  // namespace

std::vector<std::u16string> cleanSheetNames(const std::vector<std::u16string>& names, std::u16string_view emptyName)
{
    std::vector<std::u16string> result;
    result.reserve(names.size());
    for (const std::u16string& name : names) result.push_back(cleaned(name, emptyName));
    makeRoomForSuffixes(result);

    std::unordered_set<std::u16string> givenOut;
    // For each name, the number its search goes on from: the numbers below it are taken, and
    // names once given out stay taken, so no search tries a number twice.
    std::unordered_map<std::u16string, size_t> nextNumber;
    for (std::u16string& name : result) {
        std::u16string key = sameNameKey(name);
        if (givenOut.contains(key)) {
            size_t& k = nextNumber.try_emplace(key, 2).first->second;
            std::u16string candidate = numbered(name, k);
            while (givenOut.contains(sameNameKey(candidate))) candidate = numbered(name, ++k);
            ++k;
            name = std::move(candidate);
            key = sameNameKey(name);
        }
        givenOut.insert(std::move(key));
    }
    return result;
}

void sanitizeSheetName(const std::vector<std::u16string>& names, std::vector<std::u16string>& out)
{
    out = cleanSheetNames(names, loadResourceString(kEmptySheetNameTextId));
}

}  // namespace tabra
