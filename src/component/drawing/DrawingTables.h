#pragma once
// The static tables of SpreadsheetDocumentDrawing: its 44 property rows and 4 method rows.
#include "component/scripting/Descriptors.h"

namespace tabra {

TypeTables drawingTables();

}  // namespace tabra
