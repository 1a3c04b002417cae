#pragma once
// The occurrences of a pattern in a text, found in time linear in both (Knuth, Morris and Pratt):
// after a mismatch the scan goes on from the longest start of the pattern that ends there, so no
// character of the text is looked at again, however the pattern repeats itself.
#include <cstddef>
#include <string_view>
#include <vector>

namespace core {

class PatternScanner {
public:
    static constexpr size_t npos = std::u16string_view::npos;

    explicit PatternScanner(std::u16string_view pattern) : pattern_(pattern), border_(pattern.size(), 0)
    {
        for (size_t i = 1, k = 0; i < pattern.size(); ++i) {
            while (k > 0 && pattern[i] != pattern[k]) k = border_[k - 1];
            if (pattern[i] == pattern[k]) ++k;
            border_[i] = k;
        }
    }

    // The first occurrence that begins at or after from and that accept(begin) takes; npos when
    // none does. Occurrences are offered in order, overlapping ones too.
    template <class Accept>
    size_t find(std::u16string_view text, size_t from, Accept accept) const
    {
        if (pattern_.empty()) return npos;
        size_t matched = 0;
        for (size_t i = from; i < text.size(); ++i) {
            // Nothing matched yet: on to the next place the pattern's first unit is.
            if (matched == 0 && (i = text.find(pattern_[0], i)) == npos) return npos;
            while (matched > 0 && text[i] != pattern_[matched]) matched = border_[matched - 1];
            if (text[i] == pattern_[matched]) ++matched;
            if (matched == pattern_.size()) {
                const size_t begin = i + 1 - matched;
                if (accept(begin)) return begin;
                matched = border_[matched - 1];
            }
        }
        return npos;
    }

private:
    std::u16string_view pattern_;
    std::vector<size_t> border_;  // per unit: the longest proper start of the pattern that ends there
};

}  // namespace core
