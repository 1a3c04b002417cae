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
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace {

class TrickleStream : public core::ObjectRoot, public core::IByteStream {
public:
    TrickleStream(const uint8_t* data, size_t size, uint8_t pattern) : bytes_(data, data + size), pattern_(pattern) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        size_t n = std::min({size, bytes_.size() - position_, size_t(1 + ((pattern_ >> (reads_++ % 4)) & 15))});
        std::copy_n(bytes_.data() + position_, n, static_cast<uint8_t*>(buffer));
        position_ += n;
        return n;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"read-only"); }
    uint64_t seek(int64_t, core::SeekOrigin) override { throw core::IOException(u"not seekable"); }
    uint64_t size() override { return bytes_.size(); }
    void flush() override {}
    void close() override {}

private:
    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    size_t reads_ = 0;
    uint8_t pattern_;
};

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
        core::ComPtr<TrickleStream> stream(new core::Object<TrickleStream>(data, size, pattern));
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
