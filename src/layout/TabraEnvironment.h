#pragma once
// The component environment: what the component's parts share beyond one document. Here it
// builds the pictures of picture holders for showing.
#include "core/Picture.h"
#include "core/PictureContext.h"

namespace tabra {

class PictureHolder;

class TabraEnvironment {
public:
    // The holder's picture bound to the context, held with its rendered object at full scale
    // (flag: the table-layout hint the picture service is given). out stays empty when the
    // picture cannot be built or there is no picture service; image errors do not pass.
    static void buildPicture(core::Y4Picture& out, PictureHolder& source, core::IPictureContext* context, bool flag);
};

}  // namespace tabra
