#pragma once
// Reads the data-style elements of office:styles and office:automatic-styles (number:number-style,
// number:currency-style, number:percentage-style, number:date-style, number:time-style,
// number:boolean-style, number:text-style) into records, with the parts that each kind knows; a
// part a kind does not know (a fraction in a currency style, number:embedded-text) is passed over.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "import/ods/numbers/OdsDataStyleRecord.h"
#include "xml2/XmlReader.h"

namespace tabra::ods {

// Reads and converts the style:text-properties element the reader stands on, returning with the
// reader on its end tag.
using OdsTextPropertiesReader = std::function<std::shared_ptr<const OdsTextProperties>(xml2::IXmlReader&)>;

// The kind of a data-style element by its local name ("number-style", ...); none for another one.
std::optional<OdsDataStyleKind> dataStyleKindOf(std::u16string_view localName);

// Reads the data-style element of that kind that the reader stands on (its start tag) and returns
// with the reader on the element's end tag. Without a text-properties reader the style's
// style:text-properties child is passed over.
OdsDataStyleRecord readDataStyle(xml2::IXmlReader& reader, OdsDataStyleKind kind, const OdsTextPropertiesReader& textProperties);

}  // namespace tabra::ods
