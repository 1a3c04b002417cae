#pragma once
// One XML part's writer of the ODS exporter, with the elements its writers have open: each open
// element is an XmlElementScope, innermost last.
#include <string>
#include <vector>

#include "core/Com.h"
#include "xml2/XmlWriter.h"

namespace tabra::ods {

class XmlElementScope;

struct XmlWriterSlot {
    core::ComPtr<xml2::IXmlWriter> writer;
    std::vector<XmlElementScope*> openScopes;
    // Markup built apart before it is given to the writer as it stands; reused.
    std::u16string markup;
};

}  // namespace tabra::ods
