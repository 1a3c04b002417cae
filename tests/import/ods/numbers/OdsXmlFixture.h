#pragma once
// An OpenDocument fragment in memory read with the platform XML reader, the reader standing on
// the first start tag of a given local name; the fragment is wrapped in an element that declares
// the OpenDocument namespace prefixes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Com.h"
#include "xml2/XmlReader.h"

namespace tabra::ods::test {

inline const std::string kOdsNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"";

class OdsXml {
public:
    OdsXml(const std::string& fragment, std::u16string_view localName)
        : bytes_("<office:document-content " + kOdsNamespaces + ">" + fragment + "</office:document-content>"),
          reader_(xml2::create_xml_reader())
    {
        reader_->openBuffer(bytes_.data(), bytes_.size(), xml2::XmlReaderSettings());
        while (reader_->next())
            if (reader_->nodeType() == xml2::XmlNodeType::StartElement && reader_->localName() == localName) return;
        ADD_FAILURE() << "no element of that local name";
    }

    xml2::IXmlReader& reader() { return *reader_; }
    // After a reader returned: it stands on an end tag of that local name.
    bool standsOnEnd(std::u16string_view localName)
    {
        return reader_->nodeType() == xml2::XmlNodeType::EndElement && reader_->localName() == localName;
    }

private:
    std::string bytes_;
    core::ComPtr<xml2::IXmlReader> reader_;
};

}  // namespace tabra::ods::test
