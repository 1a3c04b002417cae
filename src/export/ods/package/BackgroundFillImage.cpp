/*
 * Writes the document's background picture as a named fill image into the styles part, or nothing
 * without a picture.
 */
#include "export/ods/package/BackgroundFillImage.h"

#include <string>

#include "core/String.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/sheet/SheetData.h"

namespace tabra::ods {

void writeBackgroundFillImage(SheetData& sheet)
{
    if (!sheet.document || !sheet.stylesWriter || sheet.document->getBackgroundPicture().isEmpty()) return;
    std::u16string name = u"bg";
    // Numbered to keep several sheets apart: sheet 3 gives bg3, a single sheet bg.
    if (!sheet.singleSheet) name += core::string_ito(int64_t{sheet.sheetNumber});
    XmlElementScope image(*sheet.stylesWriter, u"draw:fill-image");
    image.writeAttribute(u"draw:name", name);
    image.writeAttribute(u"xlink:href", u"Pictures/" + name);
    image.end();
}

}  // namespace tabra::ods
