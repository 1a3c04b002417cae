#pragma once
// Header and footer texts in the codes of spreadsheet programs: the field markers of the document
// (model/text/HeaderFooterFields.h) become "&P" (page number), "&N" (number of pages), "&D" (date)
// and "&T" (time), and a literal "&" is written twice, "&&", so that it is not read as a code.
#include <string>
#include <string_view>
#include <vector>

namespace tabra {

// The text cut before every "[&" and after the "]" that closes it: the literal text before the
// first marker, each marker, the literal text up to the next one, and so on; a "[&" without a
// closing "]" starts a last part that runs to the end. No part is empty.
std::vector<std::u16string> splitHeaderFooterFields(std::u16string_view text);

// The code of the field the part names exactly ("[&" + English or Russian name + "]", letter
// case as given), or empty.
std::u16string headerFooterFieldCode(std::u16string_view part);

// The literal text with every "&" doubled.
std::u16string headerFooterLiteral(std::u16string_view text);

// The text with its markers replaced by their codes and everything else as literal text.
std::u16string headerFooterCodes(std::u16string_view text);

}  // namespace tabra
