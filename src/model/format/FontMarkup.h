#pragma once
// Formatted-string markup (core/FormattedString.h) that shows a text in a log font's face and
// size.
#include <string>

#include "core/Font.h"

namespace tabra {

// text becomes "<font FACE>" (when the face is not empty; the face escaped as markup text),
// "<fontsize N>" (when N is not 0: the height / 10 for a positive height, a height of 0 or below
// as it is, which markup reads as pixels, held within the markup's limit core::kFmtMaxFontSize),
// the text, and one "</>" for each tag opened.
void wrapTextInFontMarkup(std::u16string& text, const core::Y4LogFont& font);

}  // namespace tabra
