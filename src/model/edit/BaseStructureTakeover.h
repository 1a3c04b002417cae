#pragma once
// The structure a distributed document takes from its base document when it is attached to the
// row source: the row and column groups and the merged areas, each bound to the document's column
// set of the same identifier, the embedded objects of its drawings and the pictures. Everything is
// gathered first, so that a failure leaves the document as it was.
#include "model/group/SheetOutlineGroups.h"
#include "model/merge/SheetMerges.h"
#include "model/pool/PictureHolder.h"
#include "model/pool/PicturePool.h"

namespace tabra {

struct ITabraDocument;

// The parts of the document that the takeover replaces.
struct BaseStructureParts {
    SheetGroups& groups;
    MergedAreas& merges;
    PicturePool<PictureHolder>& pictures;
};

// document takes base's structure into parts (its own groups, merged areas and pictures).
void takeOverBaseStructure(ITabraDocument& document, ITabraDocument& base, const BaseStructureParts& parts);

}  // namespace tabra
