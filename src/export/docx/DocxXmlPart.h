#pragma once
// One XML part of the Word package, written into memory through the platform's XML writer: a
// UTF-8 XML 1.0 document with its declaration, whose bytes go into the package when it is done.
// Element and attribute helpers keep the element code of the part writers short.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "model/export/XmlPartBuffer.h"
#include "model/text/XmlSafeText.h"
#include "xml2/XmlWriter.h"

namespace tabra {

class DocxXmlPart {
public:
    // Starts the document; the root element is the caller's first start().
    DocxXmlPart();

    void start(std::u16string_view name) { writer_->startElement(name); }
    void end() { writer_->endElement(); }
    void attribute(std::u16string_view name, std::u16string_view value) { writer_->writeAttribute(name, value); }
    void attribute(std::u16string_view name, int64_t value);
    // An element without content, with its attributes as name and value pairs.
    void empty(std::u16string_view name);
    void empty(std::u16string_view name, std::u16string_view attribute, std::u16string_view value);
    void empty(std::u16string_view name, std::u16string_view attribute, int64_t value);
    // Text of the open element: characters XML 1.0 does not allow become U+FFFD, so that the text
    // keeps its length.
    void text(std::u16string_view text);
    xml2::IXmlWriter& writer() { return *writer_; }

    // Ends the document and answers its bytes; the part takes nothing more.
    std::vector<uint8_t> finish();

private:
    XmlPartBuffer part_;
    core::ComPtr<xml2::IXmlWriter> writer_;
};

}  // namespace tabra
