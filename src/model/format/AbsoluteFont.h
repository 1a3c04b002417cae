#pragma once
// Fonts as the exporters write them: a font that sets only some attributes (a relative font)
// completed into an absolute one.
#include "core/Font.h"

namespace tabra {

// out becomes a logical font: the component's default font with the description's face name,
// height, weight, italic, underline, strike-out, character set and escapement laid over it as far
// as the description's mask sets them, and the description's additional flag. From compatibility
// version 80310 on, a description that names no face takes the face the platform's measuring
// context resolves it to rather than the default font's. out may be the description itself.
void resolveFont(core::Font& out, const core::Font& description);

}  // namespace tabra
