#pragma once
// The body of a FONT record from a logical font.
#include "core/Font.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

// Fills font's body from the logical font, whose height the caller has set to the size in
// points: height in twips, the italic and strike-out bits, colour 0x7FFF (automatic), weight,
// underline, family, character set and the face name in UTF-16 (at most 255 units).
void biffFontName(BiffBytesRecord& font, const core::Y4LogFont& logFont);

// A FONT record of the logical font.
BiffBytesRecord makeFontRecord(const core::Y4LogFont& logFont);

}  // namespace tabra
