#pragma once
// Runs of header and footer text in the codes of spreadsheet programs: a font code
// ("&\"face,style\""), "&U" and "&S" around underlined and struck-out text, and "&" + the size in
// points, within the 255 characters a header or a footer may hold.
#include <cstddef>
#include <string>

namespace tabra {

struct FormattedTextRun;

inline constexpr size_t kMaxHeaderFooterLength = 255;

// "&\"" + the face name up to its first comma + ",bold italic", ",bold", ",italic" or ",normal"
// (bold from weight 501) + "\"".
std::u16string fontCode(const FormattedTextRun& run);

// Appends the run's codes and text, its text already in header and footer codes
// (HeaderFooterFieldCodes.h): the font code, "&U" when underlined, "&S" when struck out, "&" and
// the size (a space after it when the text starts with a digit), the text, and "&U" and "&S" again.
// What does not fit is left out: nothing when not even one character of the text would follow the
// codes; the text cut (never inside a code, "&&" included) when it does not fit whole; the closing
// codes when they do not fit after it. False when something was left out; an empty text appends
// nothing and gives true.
bool appendFontRun(std::u16string& text, const FormattedTextRun& run);

}  // namespace tabra
