// The document as the legacy cell-format layout sees it: its legacy font and line tables, pool
// colours resolved against the style design, and texts in the document's language.
#include "core/Environment.h"
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

LegacyFontReference SheetDocument::legacyFontReference(int32_t fontIndex)
{
    if (fontIndex < 0 || static_cast<size_t>(fontIndex) >= legacyFontRefs_.size()) return {};
    const LegacyFontRef& ref = legacyFontRefs_[static_cast<size_t>(fontIndex)];
    return {static_cast<uint16_t>(ref.fontIndex), static_cast<uint16_t>(ref.height), static_cast<uint8_t>(ref.weightHundreds),
            ref.italic, ref.underline};
}

uint8_t SheetDocument::legacyBorderCode(int32_t lineIndex)
{
    if (lineIndex < 0 || static_cast<size_t>(lineIndex) >= legacyLineTable_.size()) return 0;
    return static_cast<uint8_t>(legacyLineTable_[static_cast<size_t>(lineIndex)].kind);
}

const LOGFONTA& SheetDocument::legacyFont(size_t faceIndex)
{
    static const LOGFONTA kEmpty{};
    return faceIndex < legacyFontTable_.size() ? legacyFontTable_[faceIndex] : kEmpty;
}

uint32_t SheetDocument::resolveColorRgb(int32_t colorIndex)
{
    core::Color color = getColor(colorIndex);
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(color, presentation_.styleDesign.get(), core::kInvalidY4StyleEntryId);
    return color.rgb();
}

std::u16string SheetDocument::plainTextInDocumentLanguage(const core::FormattedString& text)
{
    std::u16string out;
    return getFormattedText(out, text);
}

}  // namespace tabra
