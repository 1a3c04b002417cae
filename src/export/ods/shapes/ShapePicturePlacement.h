#pragma once
// Where a picture drawing's picture lies in its frame, by the drawing's size mode: the frame is
// the drawing's geometry; the picture fills it (cut to it when larger: clipPicture), or lies in
// it at its own size or fitted with its proportions (pictureInFrame, contentRect the picture's
// own rectangle). A size mode beyond 4 leaves frame and content unset.
namespace tabra::ods {

struct ShapeEntry;
struct SheetData;

void placePicture(ShapeEntry& entry, SheetData& sheet);

}  // namespace tabra::ods
