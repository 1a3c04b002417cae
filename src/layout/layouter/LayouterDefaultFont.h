#pragma once
// The font that cell formats are applied to when the layouter measures a row: the document
// model's default font. (The component services' default font takes its place once the
// services answer it.)
#include "core/Font.h"

namespace tabra {

inline core::Font layouterDefaultFont() { return core::Font(); }

}  // namespace tabra
