#pragma once
// The pictures that the drawings of a sheet show, decoded by the platform picture service with
// the document's picture context: a picture drawing's picture from the document's pool, and the
// picture an embedded object or control drawing stores for itself.
#include "core/Com.h"
#include "image/PictureImage.h"

namespace tabra {

class DrawingItem;
struct ITabraDocument;

// The picture of a picture drawing; null for another kind, a missing pool entry, no picture
// service or a picture that cannot be decoded.
core::ComPtr<image::IPictureImage> getDrawingPicture(ITabraDocument& document, const DrawingItem& drawing);
// The picture of an embedded object or a control drawing, under the same conditions.
core::ComPtr<image::IPictureImage> getObjectPicture(ITabraDocument& document, const DrawingItem& drawing);

}  // namespace tabra
