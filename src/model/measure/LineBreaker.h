#pragma once
// Breaking a text (tabs already expanded, line ends already LF) into the lines of a layout. A
// line ends at a line feed, or, when wrapping, after the last word that fits the width together
// with the one space behind it; a first word that does not fit alone is cut after the last
// character that fits, keeping at least one character. Justified lines that do not follow a line
// feed lose their leading spaces, and the trailing spaces of a justified line are dropped (at most
// one per word) unless it ends the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/measure/TextLayout.h"

namespace tabra {

// A line: the characters [start, end) of the text.
struct LineSpan {
    size_t start = 0;
    size_t end = 0;
    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

class LineBreaker {
public:
    // Lines of text, broken to width (unless noWrap and not justified). The text and the measurer
    // must outlive the breaker.
    LineBreaker(std::u16string_view text, int32_t alignment, bool noWrap, int64_t width, const RunMeasurer& measure);

    // The next line; the first call gives a line even for an empty text.
    LineSpan next();
    // No characters remain after the lines given so far.
    bool atEnd() const noexcept { return pos_ >= text_.size(); }

private:
    bool reaches(size_t start, size_t end) const;
    size_t firstReach(size_t start, size_t limit);
    size_t wrapLine(size_t start, size_t limit, size_t& scan, int64_t& words);
    size_t breakBefore(size_t start, size_t reach, size_t& scan, int64_t& words);

    // The end of a word or of a paragraph, found once for all positions before it.
    struct RunEnd {
        size_t start = 1;
        size_t end = 0;  // start > end: nothing found yet
        size_t find(std::u16string_view t, size_t from, bool (*ends)(char16_t));
    };

    std::u16string_view text_;
    int32_t alignment_;
    bool noWrap_;
    int64_t width_;
    const RunMeasurer& measure_;
    RunEnd wordEnd_;
    RunEnd paragraphEnd_;
    size_t probeLength_;
    size_t pos_ = 0;
    bool afterLineFeed_ = true;
};

}  // namespace tabra
