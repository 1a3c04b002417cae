/*
 * Adds a line to the document and stores its index as the format's left border.
 */
#include "model/excel/DrawingOutline.h"

#include <cstdint>

#include "core/Line.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

void setDrawingOutline(CellFormat& format, ITabraDocument& document, const core::Y4Line& line)
{
    const auto index = static_cast<uint32_t>(document.addLine(line));
    // A negative index became a huge unsigned number in the cast, so it fails this test as well.
    if (CellFormat::fitsProperty(kPropLeftBorder, index)) format.setProperty(kPropLeftBorder, index);
}

}  // namespace tabra::excel
