#pragma once
// The text of text:p elements and the office:annotation that holds them. A paragraph keeps all
// its text: text:span (nested) with its style, text:s as its count of blanks, text:tab as TAB,
// text:line-break as LF, links and fields as the text they show. Nesting deeper than
// kMaxTextDepth is refused as the wrong format.
#include "import/ods/OdsRecords.h"
#include "model/common/RefCounted.h"

namespace xml2 {
struct IXmlReader;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

// From the start of a text:p to its end.
RefPtr<OdsParagraphRecord> readParagraph(xml2::IXmlReader& reader);
// From the start of an office:annotation to its end.
RefPtr<OdsAnnotationRecord> readAnnotation(excel::XmlPartReader& part);

}  // namespace tabra::ods
