#pragma once
// The named fill image through which the styles reference a sheet's background picture:
// draw:fill-image with draw:name "bg" and xlink:href "Pictures/bg", the sheet number appended to
// both when the sheets were given together ("bg2", "Pictures/bg2").
namespace tabra::ods {

struct SheetData;

// Written on the sheet's styles writer; nothing for a document without a background picture.
void writeBackgroundFillImage(SheetData& sheet);

}  // namespace tabra::ods
