#pragma once
// One XML part's writer of the ODS exporter, with the elements its writers have open: each open
// element is an XmlElementScope, innermost last.
#include <vector>

#include "core/Com.h"
#include "xml2/XmlWriter.h"

namespace tabra::ods {

class XmlElementScope;

struct XmlWriterSlot {
    core::ComPtr<xml2::IXmlWriter> writer;
    std::vector<XmlElementScope*> openScopes;
};

}  // namespace tabra::ods
