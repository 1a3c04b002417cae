#pragma once
// Everything a sheet's table needs before content.xml is written, in its order: the spans, the
// grid (with the drawings of cell pictures and texts), then the shape entries, numbered from the
// sheet's running drawing number.
namespace tabra::ods {

struct SheetData;

void prepareSheetGeometry(SheetData& sheet);

}  // namespace tabra::ods
