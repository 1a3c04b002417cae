#pragma once
// A style:map child of a cell style or a data style: the style that applies when its condition
// holds for a cell's content.
#include <string>

#include "xml2/XmlReader.h"

namespace tabra::ods {

struct OdsStyleMapRecord {
    std::u16string applyStyleName;   // style:apply-style-name
    std::u16string baseCellAddress;  // style:base-cell-address
    std::u16string condition;        // style:condition
};

// Reads the style:map element the reader stands on; returns with the reader on its end tag.
OdsStyleMapRecord readStyleMap(xml2::IXmlReader& reader);

}  // namespace tabra::ods
