#pragma once
// Formatted-string markup (core/FormattedString.h) taken apart for output: cut into lines at line
// feeds and each line into pieces of one face and size, each piece again as markup of its own.
#include <string>
#include <string_view>
#include <vector>

#include "core/FormattedString.h"

namespace tabra {

struct FormattedPiece {
    std::u16string markup;  // the piece alone, with its face and size
    std::u16string text;    // what it shows
};

struct FormattedLine {
    std::vector<FormattedPiece> pieces;
    std::u16string markup() const;
};

// The markup that shows text in the style's face and size (the tags the style sets, the text
// escaped).
std::u16string markupInStyle(const core::FmtStyle& style, std::u16string_view text);

// The lines of the markup; there is always one, an empty line has no pieces.
std::vector<FormattedLine> formattedLines(std::u16string_view markup);

}  // namespace tabra
