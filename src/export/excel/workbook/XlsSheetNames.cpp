/*
 * Turns the wanted sheet names into names a workbook accepts, working through them in order so
 * that earlier sheets keep their name and later ones get a number. A name is cleaned first, then
 * compared in folded form with those already taken.
 */
#include "export/excel/workbook/XlsSheetNames.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace tabra {

namespace {

constexpr size_t kMaxSheetNameLength = 31;
constexpr std::u16string_view kForbidden = u":\\/?*[]";

// Used just as the key for comparing; the result keeps the name's own case.
std::u16string folded(std::u16string_view name)
{
    std::u16string out(name);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

// Control characters are dropped and forbidden ones become underscores: 'A/B' in apostrophes gives
// A_B.
std::u16string cleaned(std::u16string_view name)
{
    std::u16string out;
    for (const char16_t c : name) {
        if (c < u' ') continue;
        out.push_back(kForbidden.find(c) == std::u16string_view::npos ? c : u'_');
    }
    while (!out.empty() && out.front() == u'\'') out.erase(out.begin());
    // Cut before the closing apostrophes are stripped, because the cut itself can leave one at the
    // end.
    if (out.size() > kMaxSheetNameLength) out.resize(kMaxSheetNameLength);
    while (!out.empty() && out.back() == u'\'') out.pop_back();
    return out;
}

}  // namespace

std::vector<std::u16string> uniqueSheetNames(const std::vector<std::u16string>& names)
{
    std::vector<std::u16string> result;
    std::set<std::u16string> taken;
    for (size_t i = 0; i < names.size(); ++i) {
        std::u16string name = cleaned(names[i]);
        const std::u16string position = [&] {
            const std::string digits = std::to_string(i + 1);
            return std::u16string(digits.begin(), digits.end());
        }();
        if (name.empty()) name = u"Sheet" + position;
        // After "Data", a sheet "data" becomes "data (2)" and the next one "data (3)".
        for (uint32_t n = 2; taken.contains(folded(name)); ++n) {
            const std::string digits = " (" + std::to_string(n) + ")";
            const std::u16string suffix(digits.begin(), digits.end());
            // Starts again from the cleaned name so that suffixes don't pile up, and leaves room
            // for this one: " (2)" takes 4 characters, so 27 remain.
            name = cleaned(names[i]).substr(0, kMaxSheetNameLength - std::min(suffix.size(), kMaxSheetNameLength));
            if (name.empty()) name = u"Sheet" + position;
            name = name.substr(0, kMaxSheetNameLength - suffix.size()) + suffix;
        }
        taken.insert(folded(name));
        result.push_back(std::move(name));
    }
    return result;
}

}  // namespace tabra
