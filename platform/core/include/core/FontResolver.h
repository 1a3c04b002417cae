#pragma once
// Installed font faces for logical fonts. Fontconfig picks the face that shows a log font (its face
// name, weight, italic, pitch and family) with the substitutes the system configures, so that a
// document asking for a Windows face is measured with its metric-compatible stand-in: Arial with
// Liberation Sans, Times New Roman with Liberation Serif, Courier New with Liberation Mono. A face
// name that is not installed falls back to the generic family of the log font's pitch and family.
// Answers are cached; every function is thread-safe.
#include <cstdint>
#include <string>

#include "core/Font.h"

namespace core {

struct FontFace {
    std::string file;       // path of the font file
    int32_t index = 0;      // the face's index inside the file (font collections hold several)
    std::u16string family;  // the face's family name as installed, such as "Liberation Sans"
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// The installed face that shows the log font; an empty face name stands for the settings' default
// face. Raises core::Exception when no face is installed at all.
FontFace resolve_font_face(const Y4LogFont& font);

// The installed face in the log font's style that has the character, for text the face of
// resolve_font_face lacks; that face itself when no installed face has the character.
FontFace find_fallback_face(const Y4LogFont& font, char32_t character);

}  // namespace core
