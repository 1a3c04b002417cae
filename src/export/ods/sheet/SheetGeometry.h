#pragma once
// Everything a sheet's table needs before content.xml is written, in its order: the spans, the
// grid (with the drawings of cell pictures and texts), then the shape entries, numbered from the
// sheet's running drawing number. What an earlier export prepared goes first.
namespace tabra::ods {

struct SheetData;

void prepareSheetGeometry(SheetData& sheet);
// Lets all that go once the sheet's parts are written: the next export prepares it afresh.
void releaseSheetGeometry(SheetData& sheet);

}  // namespace tabra::ods
