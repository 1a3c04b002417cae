/*
 * Fills the font and XF tables with their fixed opening entries while they are empty, then adds
 * the cell XF of the document's default format. The tables have to be seeded before that last
 * step: a cell XF added first would take the place of a style XF and make the size check skip the
 * styles.
 */
#include "export/excel/cellformats/XlsDefaultStyles.h"

#include "export/excel/cellformats/XlsCellFormats.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"

namespace tabra {

namespace {

// The copies of the default font that stand at BIFF fonts 1, 2, 3 and 5.
constexpr int kDefaultFontCopies = 4;

}  // namespace

uint32_t addDefaultFontsAndStyles(ITabraDocument& document, XlsPalette& palette, XlsRecordPool& fonts, XlsRecordPool& xfs)
{
    if (fonts.size() == 0) {
        IComponentServices* environment = getTabraEnvironment();
        const BiffBytesRecord font = fontRecordOfFont(document, environment ? environment->getDefaultFont() : core::Font());
        fonts.add(font);
        // The copies are appended because add would return the existing equal font.
        for (int i = 0; i < kDefaultFontCopies; ++i) fonts.append(font);
    }
    if (xfs.size() == 0) {
        const BiffBytesRecord style = xfRecord(styleXfTemplate());
        // These identical records take indexes 0 to 20, ahead of the first cell XF.
        for (uint32_t i = 0; i < kStyleXfCount; ++i) xfs.append(style);
    }
    CellFormat defaultFormat;
    document.getEffectiveCellFormat(-1, -1, defaultFormat, false, false);
    XfBody xf = cellXfTemplate();
    // Default options carry no row outline level, so the automatic indent has no effect here.
    buildXf(document, defaultFormat, fontIndexOfFormat(document, defaultFormat, palette, fonts), std::nullopt, xf, XfOptions{}, palette);
    return xfs.add(xfRecord(xf));
}

}  // namespace tabra
