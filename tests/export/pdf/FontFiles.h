#pragma once
// Installed faces of the test corpus (fonts-liberation2, fonts-dejavu-core), found as fontconfig
// finds them.
#include <string>

#include "core/FontResolver.h"
#include "support/CommandOutput.h"

namespace tabra::pdf::test {

// fc-match's file for the family, and the face the platform resolves the family to.
inline std::string fcMatchFile(const std::string& family)
{
    return tabra::test::commandOutput("fc-match -f '%{file}' '" + family + ":scalable=true'");
}

inline core::FontFace corpusFace(const std::u16string& family)
{
    core::Y4LogFont font;
    font.setFaceName(family);
    return core::resolve_font_face(font);
}

}  // namespace tabra::pdf::test
