#pragma once
// The value pools of a document, which format records, drawings and settings hold indexes into:
// fonts, lines, colours, value-type patterns, control-type identifiers, format and mask strings,
// and pictures. The document owns one; its pool operations (SheetDocumentPools.cpp,
// SheetDocumentPictures.cpp, SheetDocumentStyleRemap.cpp) work on these pools. The format records have a
// pool of their own (FormatRecordPool.h).
#include "model/pool/ColorPool.h"
#include "model/pool/PictureHolder.h"
#include "model/pool/PicturePool.h"
#include "model/pool/StringPool.h"
#include "model/pool/ValuePools.h"

namespace tabra {

class DocumentPools {
public:
    FontPool& fonts() noexcept { return fonts_; }
    LinePool& lines() noexcept { return lines_; }
    ColorPool& colors() noexcept { return colors_; }
    TypePatternPool& typePatterns() noexcept { return typePatterns_; }
    ControlTypeIdPool& controlTypeIds() noexcept { return controlTypeIds_; }
    FormatStringPool& formatStrings() noexcept { return formatStrings_; }
    MaskStringPool& maskStrings() noexcept { return maskStrings_; }
    PicturePool<PictureHolder>& pictures() noexcept { return pictures_; }

    // Empties the pools that clearing the document's content empties: fonts, lines, colours,
    // format strings and pictures. Mask strings, type patterns and control-type identifiers stay.
    void clearContent();

private:
    FontPool fonts_;
    LinePool lines_;
    ColorPool colors_;
    TypePatternPool typePatterns_;
    ControlTypeIdPool controlTypeIds_;
    FormatStringPool formatStrings_;
    MaskStringPool maskStrings_;
    PicturePool<PictureHolder> pictures_;
};

}  // namespace tabra
