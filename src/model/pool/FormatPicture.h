#pragma once
// Whether a format shows a picture: its picture index names a pool picture that can be built.
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

// True when the format has a picture index (property picIndex) whose picture in the document
// builds with the document's picture context; flag is the table-layout hint for the building.
bool resolveFormatPicture(const CellFormat& format, ITabraDocument& document, bool flag);

}  // namespace tabra
