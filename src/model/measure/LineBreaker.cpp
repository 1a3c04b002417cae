#include "model/measure/LineBreaker.h"

#include <algorithm>

namespace tabra {

namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kLineFeed = u'\n';
constexpr size_t kNoReach = std::u16string_view::npos;
// The first prefix probed when searching for the break of the first line: most lines are
// shorter. Later lines start from twice the length of the line before.
constexpr size_t kFirstProbeLength = 64;
constexpr size_t kMinProbeLength = 2;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

// Positions between characters: a surrogate pair is one character.
bool splitsPair(std::u16string_view t, size_t at)
{
    return at > 0 && at < t.size() && isHighSurrogate(t[at - 1]) && isLowSurrogate(t[at]);
}
size_t boundaryAtOrAfter(std::u16string_view t, size_t at) { return splitsPair(t, at) ? at + 1 : at; }
size_t nextCharacter(std::u16string_view t, size_t at) { return boundaryAtOrAfter(t, at + 1); }
size_t previousCharacter(std::u16string_view t, size_t at) { return splitsPair(t, at - 1) ? at - 2 : at - 1; }

bool endsWord(char16_t c) { return c == kSpace || c == kLineFeed; }
bool endsParagraph(char16_t c) { return c == kLineFeed; }

}  // namespace

// The first position at or after from whose character ends a run (or the end of the text). The
// last answer is kept: every position between its start and it has the same answer, so scanning
// a long word or paragraph once serves all the lines cut from it.
size_t LineBreaker::RunEnd::find(std::u16string_view t, size_t from, bool (*ends)(char16_t))
{
    if (from >= start && from <= end) return end;
    start = from;
    end = from;
    while (end < t.size() && !ends(t[end])) ++end;
    return end;
}

LineBreaker::LineBreaker(std::u16string_view text, int32_t alignment, bool noWrap, int64_t width,
                         const RunMeasurer& measure)
    : text_(text), alignment_(alignment), noWrap_(noWrap), width_(width), measure_(measure), probeLength_(kFirstProbeLength)
{
}

bool LineBreaker::reaches(size_t start, size_t end) const
{
    return measure_(text_.substr(start, end - start)).width >= width_;
}

// The first position e in [start, limit] at which the run start..e is at least the width wide,
// or kNoReach. Widths grow with the run, so the position is bracketed by doubling steps and then
// found by bisection.
size_t LineBreaker::firstReach(size_t start, size_t limit)
{
    if (width_ <= 0) return start;  // the empty run already reaches
    size_t fits = start;            // the run start..fits is narrower than the width
    size_t step = probeLength_;
    size_t reached = kNoReach;
    while (reached == kNoReach) {
        const size_t probe = std::min(limit, boundaryAtOrAfter(text_, fits + step));
        if (reaches(start, probe))
            reached = probe;
        else if (probe == limit)
            return kNoReach;
        else
            fits = probe;
        step *= 2;
    }
    while (nextCharacter(text_, fits) < reached) {
        const size_t middle = std::max(boundaryAtOrAfter(text_, fits + (reached - fits) / 2), nextCharacter(text_, fits));
        if (middle >= reached) break;
        if (reaches(start, middle))
            reached = middle;
        else
            fits = middle;
    }
    return reached;
}

// The end of a wrapped line starting at start within its paragraph [start, limit). scan becomes
// the end of the last word looked at, words the number of words that fitted. The next search
// starts from twice this line's length.
size_t LineBreaker::wrapLine(size_t start, size_t limit, size_t& scan, int64_t& words)
{
    const size_t reach = firstReach(start, limit);
    const size_t end = breakBefore(start, reach, scan, words);
    probeLength_ = std::max(kMinProbeLength, 2 * (end - start));
    return end;
}

// The end of the line whose first run reaching the width ends at reach (kNoReach: none does).
size_t LineBreaker::breakBefore(size_t start, size_t reach, size_t& scan, int64_t& words)
{
    size_t end = start;
    scan = start;
    while (true) {
        scan = wordEnd_.find(text_, scan, endsWord);
        if (reach != kNoReach && scan >= reach) {
            if (words > 0) return end;  // after the last word that fitted and its space
            // The first word alone does not fit: cut it after the last character that fits.
            const size_t one = nextCharacter(text_, start);
            const size_t cut = std::max(reach, one);
            return cut > one ? previousCharacter(text_, cut) : cut;
        }
        if (scan < text_.size() && text_[scan] == kSpace) ++scan;
        end = scan;
        ++words;
        if (scan == text_.size() || text_[scan] == kLineFeed) return end;
    }
}

LineSpan LineBreaker::next()
{
    const bool justify = alignment_ == kAlignJustify;
    size_t scan = pos_;
    if (justify && !afterLineFeed_)
        while (scan < text_.size() && text_[scan] == kSpace) ++scan;
    const size_t start = scan;
    size_t end = start;
    int64_t words = 0;
    if (scan < text_.size() && text_[scan] != kLineFeed) {
        const size_t limit = paragraphEnd_.find(text_, scan, endsParagraph);
        if (noWrap_ && !justify)
            end = scan = limit;
        else
            end = wrapLine(start, limit, scan, words);
    }
    // The next line goes on from the scanned end: a justified line that drops the spaces before a
    // line feed still ends at that line feed.
    pos_ = end;
    afterLineFeed_ = end < text_.size() && text_[end] == kLineFeed;
    if (afterLineFeed_) ++pos_;
    if (justify && scan != text_.size())
        for (int64_t dropped = 0; dropped < words && end > start && text_[end - 1] == kSpace; ++dropped) --end;
    return {start, end};
}

}  // namespace tabra
