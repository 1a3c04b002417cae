/*
 * Copies the map's three attributes while the reader is still on the start tag, then passes over
 * any content to bring the reader to the end tag.
 */
#include "import/ods/numbers/OdsStyleMap.h"

#include "import/ods/numbers/OdsElementContent.h"

namespace tabra::ods {

OdsStyleMapRecord readStyleMap(xml2::IXmlReader& reader)
{
    OdsStyleMapRecord map;
    map.applyStyleName = odsAttribute(reader, u"style:apply-style-name");
    map.baseCellAddress = odsAttribute(reader, u"style:base-cell-address");
    map.condition = odsAttribute(reader, u"style:condition");
    OdsElementContent content(reader);
    while (content.next()) content.passOver();
    return map;
}

}  // namespace tabra::ods
