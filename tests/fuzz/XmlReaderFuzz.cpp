// Feeds arbitrary bytes to the XML reader, from memory or through a byte stream, with the settings
// and the skips chosen by the first bytes. Faults must be XMLReaderExceptions; besides, a walk the
// reader finishes must have given every start node its end node, under the same name.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

void walk(xml2::IXmlReader& reader, uint8_t skipPattern)
{
    std::vector<std::u16string> open;
    unsigned startCount = 0;
    while (reader.next()) {
        reader.isText();
        reader.isWhitespace();
        reader.value();
        switch (reader.nodeType()) {
        case xml2::XmlNodeType::StartElement: {
            open.emplace_back(reader.name());
            std::u16string value;
            for (uint32_t i = 0; i < reader.attributeCount(); ++i)
                if (!reader.getAttribute(reader.attributeName(i), value) || value != reader.attributeValue(i)) std::abort();
            if ((skipPattern >> (startCount++ % 8)) & 1) {
                reader.skip();
                if (reader.nodeType() != xml2::XmlNodeType::EndElement) std::abort();
            } else {
                break;
            }
            [[fallthrough]];
        }
        case xml2::XmlNodeType::EndElement:
            if (open.empty() || open.back() != reader.name() || reader.localName().size() > reader.name().size())
                std::abort();
            open.pop_back();
            break;
        default: break;
        }
    }
    if (!open.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const uint8_t options = data[0];
    const uint8_t skipPattern = data[1];
    data += 2;
    size -= 2;

    xml2::XmlReaderSettings settings;
    settings.allowDocumentType = options & 1;
    settings.ignoreComments = options & 2;
    settings.ignoreProcessingInstructions = options & 4;
    settings.maxValueSize = options & 8 ? 64 : 0;
    auto reader = xml2::create_xml_reader();
    try {
        if (options & 16)
            reader->open(core::create_memory_stream(std::vector<uint8_t>(data, data + size)).get(), settings, 0);
        else
            reader->openBuffer(data, size, settings);
        reader->setWhitespaceDelivered(options & 32);
        walk(*reader, skipPattern);
    } catch (const xml2::XMLReaderException&) {
    }
    return 0;
}
