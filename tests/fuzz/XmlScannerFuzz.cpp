// The reader's own scanner against libxml2's push parser on arbitrary bytes, read from memory and
// through a stream that hands out a few bytes at a time: both must find the input well-formed or
// both refuse it, and where they read it they must give the same nodes, names and values.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "core/Utf.h"
#include "support/TrickleStream.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

// The nodes, and whether the input was refused.
struct Reading {
    std::u16string nodes;
    bool refused = false;
};

Reading read(xml2::IXmlReader& reader)
{
    Reading result;
    try {
        while (reader.next()) {
            result.nodes += char16_t(u'0' + static_cast<int>(reader.nodeType()));
            result.nodes += reader.name();
            result.nodes += u'|';
            result.nodes += reader.localName();
            result.nodes += u'|';
            result.nodes += reader.value();
            for (uint32_t i = 0; i < reader.attributeCount(); ++i) {
                result.nodes += u' ';
                result.nodes += reader.attributeName(i);
                result.nodes += u'=';
                result.nodes += reader.attributeValue(i);
            }
            result.nodes += u'\n';
        }
    } catch (const xml2::XMLReaderException&) {
        result.refused = true;
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t options = data[0];
    const uint8_t pattern = data[1];
    data += 2;
    size -= 2;

    xml2::XmlReaderSettings settings;
    settings.allowDocumentType = options & 1;
    settings.ignoreComments = options & 2;
    settings.ignoreProcessingInstructions = options & 4;

    auto scanner = xml2::create_xml_reader();
    auto trickled = xml2::create_xml_reader();
    auto reference = xml2::create_xml_reader();
    Reading fromBuffer, fromTrickle, fromReference;
    try {
        scanner->openBuffer(data, size, settings);
        fromBuffer = read(*scanner);
    } catch (const xml2::XMLReaderException&) {
        fromBuffer.refused = true;
    }
    try {
        // The counts of the reads follow the pattern's bits.
        core::ComPtr<tabra::test::TrickleStream> stream(new core::Object<tabra::test::TrickleStream>(
            std::string(reinterpret_cast<const char*>(data), size), [pattern](size_t read) { return size_t(1 + ((pattern >> (read % 4)) & 15)); }));
        trickled->open(stream.get(), settings, 0);
        fromTrickle = read(*trickled);
    } catch (const xml2::XMLReaderException&) {
        fromTrickle.refused = true;
    }
    try {
        reference->open(core::create_memory_stream(std::vector<uint8_t>(data, data + size)).get(), settings,
                        xml2::kXmlReaderReferenceParser);
        fromReference = read(*reference);
    } catch (const xml2::XMLReaderException&) {
        fromReference.refused = true;
    }
    if (fromBuffer.refused != fromReference.refused || fromTrickle.refused != fromReference.refused) std::abort();
    if (!fromReference.refused && (fromBuffer.nodes != fromReference.nodes || fromTrickle.nodes != fromReference.nodes))
        std::abort();
    return 0;
}
