#pragma once
// The XML form of a document: a standalone UTF-8 XML document whose root element "document" in
// the spreadsheet namespace holds the document's ZEDO form, written as a complete document is
// written as a ZEDO value (every row present, texts in every language, no distributed key) and
// read back with its key and all its rows.
#include "core/Com.h"

namespace core {
struct IByteStream;
}
namespace xml2 {
struct IXmlWriter;
}

namespace tabra {

struct ITabraDocument;

namespace zedo {

// The prefixes of the form, in their order: "style", "y4", "y4ui" and "sd", declared on the
// element just started.
void declarePrefixes(xml2::IXmlWriter& writer);

// serializer: the ZEDO value serializer, null for the platform's own.
void writeDocumentXml(ITabraDocument& document, IUnknown* serializer, core::IByteStream& output);
// Reads a whole XML form into the document; a failed read leaves the document unchanged. A root
// element other than "document" raises the ZEDO error code 9.
void readDocumentXml(ITabraDocument& document, IUnknown* serializer, core::IByteStream& input);

}  // namespace zedo
}  // namespace tabra
