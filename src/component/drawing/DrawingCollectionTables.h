#pragma once
// The static tables of SpreadsheetDocumentDrawingCollection: no property rows (its properties are
// the member drawings) and 6 method rows.
#include "component/scripting/Descriptors.h"

namespace tabra {

TypeTables drawingCollectionTables();

}  // namespace tabra
