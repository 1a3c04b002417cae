/*
 * Derives names from an entry's id alone, so id 7 gives img7.png and pict7, and names are only as
 * unique as the ids.
 */
#include "export/ods/shapes/ShapeNames.h"

#include "core/String.h"
#include "export/ods/shapes/ShapeEntry.h"

namespace tabra::ods {

std::u16string numberedName(std::u16string_view prefix, int64_t id, std::u16string_view suffix)
{
    return std::u16string(prefix) + core::string_ito(id) + std::u16string(suffix);
}

void namePicture(ShapeEntry& entry)
{
    entry.hasPicture = true;
    entry.pictureFileName = numberedName(u"img", entry.id, u".png");
    entry.pictureName = numberedName(u"pict", entry.id);
}

}  // namespace tabra::ods
