/*
 * Writes one formatted run as font codes followed by its text and keeps the whole header or footer
 * within its length limit. appendFontRun assembles the codes first, measures the room they leave
 * and only then touches text, so a run without room changes nothing.
 */
#include "model/export/HeaderFooterFontCodes.h"

#include <algorithm>
#include <cstdlib>

#include "core/String.h"
#include "model/common/ModelUtilities.h"
#include "model/format/FormattedTextRun.h"

namespace tabra {

namespace {

constexpr int32_t kFirstBoldWeight = 501;

// The longest prefix of at most length characters that ends between two codes: a prefix ending
// in an odd number of "&" would cut a code ("&&" or "&" and its letter) in two.
size_t wholeCodesPrefix(std::u16string_view text, size_t length)
{
    length = std::min(length, text.size());
    // Pairs of "&" are complete codes, so only the parity of the trailing ones matters: "A&&" cut
    // to 2 characters ends in one "&" and shrinks to 1.
    size_t ampersands = 0;
    while (ampersands < length && text[length - 1 - ampersands] == u'&') ++ampersands;
    return ampersands % 2 == 1 ? length - 1 : length;
}

}  // namespace

std::u16string fontCode(const FormattedTextRun& run)
{
    const core::Y4LogFont& logFont = run.font.logFont();
    const std::u16string& face = logFont.faceName();
    const bool bold = logFont.weight >= kFirstBoldWeight;
    const bool italic = logFont.italic != 0;
    const char16_t* style = bold && italic ? u",bold italic" : bold ? u",bold" : italic ? u",italic" : u",normal";
    return u"&\"" + face.substr(0, face.find(u',')) + style + u"\"";
}

bool appendFontRun(std::u16string& text, const FormattedTextRun& run)
{
    if (run.text.empty()) return true;
    const core::Y4LogFont& logFont = run.font.logFont();
    std::u16string toggles;
    if (logFont.underline) toggles += u"&U";
    if (logFont.strikeOut) toggles += u"&S";
    std::u16string codes = fontCode(run) + toggles + u"&" +
                           core::string_ito(int64_t{std::abs(fontPointsFromSize(logFont.height))});
    // Without the space, size 12 before the text "3" would read as size 123.
    if (core::is_digit(run.text.front())) codes += u' ';

    // The min keeps the unsigned subtraction from wrapping when text is already longer than the
    // limit.
    const size_t room = kMaxHeaderFooterLength - std::min(text.size(), kMaxHeaderFooterLength);
    const size_t shown = room > codes.size() ? wholeCodesPrefix(run.text, room - codes.size()) : 0;
    if (shown == 0) return false;
    text += codes;
    text.append(run.text, 0, shown);
    // The run's text stays in place even when only its closing toggles lack room.
    if (shown < run.text.size() || text.size() + toggles.size() > kMaxHeaderFooterLength) return false;
    text += toggles;
    return true;
}

}  // namespace tabra
