#pragma once
// The readers of style:style and style:default-style elements and of the fill and line
// definitions beside them. A style is converted once, when it is read: its colours and lines go
// into the document's pools at that moment and the record keeps pool indexes and codes.
#include <memory>

#include "import/ods/numbers/OdsDataStyleReader.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class OdsStyleTables;
class StyleConversion;
struct OdsDefaultStyleRecord;
struct OdsStyleRecord;

// From the start of a style:style to its end. The graphic properties find the definitions of
// the tables; a second child of one kind replaces the first.
std::shared_ptr<OdsStyleRecord> readStyle(excel::XmlPartReader& part, const OdsStyleTables& tables, StyleConversion& conversion);
// From the start of a style:default-style to its end: its column, row, cell, paragraph, text
// and graphic properties.
std::shared_ptr<OdsDefaultStyleRecord> readDefaultStyle(excel::XmlPartReader& part, const OdsStyleTables& tables,
                                                        StyleConversion& conversion);
// The reader of the text properties of data styles, converting through the conversion.
OdsTextPropertiesReader textPropertiesReader(StyleConversion& conversion);

// On an element of a styles section: reads a style, a default style, a data style, a hatch, a
// gradient or a stroke dash into the tables and answers true; answers false, the reader unmoved,
// for any other element.
bool readStyleElement(excel::XmlPartReader& part, OdsStyleTables& tables, StyleConversion& conversion);

}  // namespace tabra::ods
