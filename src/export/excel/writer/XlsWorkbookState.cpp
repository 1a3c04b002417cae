/*
 * Passes the one palette and the shared tables to the font and XF lookups, so that indexes agree
 * across sheets. beginExport() decides whether palette slots may be replaced, before formats are
 * looked up.
 */
#include "export/excel/writer/XlsWorkbookState.h"

namespace tabra {

void XlsWorkbookState::beginExport(bool toStream)
{
    streamMode = toStream;
    if (!streamMode) palette.allowReplacingSlots();
}

uint16_t XlsWorkbookState::fontIndexOf(ITabraDocument& document, const CellFormat& format)
{
    return fontIndexOfFormat(document, format, palette, fonts);
}

uint32_t XlsWorkbookState::cellFormatIndexOf(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                                             const XfOptions& options)
{
    return xfIndexOfFormat(document, format, numberFormat, options, palette, fonts, cellFormats);
}

}  // namespace tabra
