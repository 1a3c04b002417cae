#pragma once
// A document read by one reader, and read with the content of one element in pieces, each as the
// text of its nodes (kind, names, value, attributes, line and column) and of the error that ended
// it (code, line, column, message, the inner exception's message), for tests to compare.
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Utf.h"
#include "support/TrickleStream.h"
#include "xml2/XmlParallelContent.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace tabra::test {

// What a reading gave: the text of its nodes, one a line, and of its error (empty without one).
struct XmlReading {
    std::string nodes;
    std::string error;
    bool operator==(const XmlReading&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const XmlReading& reading)
    {
        return out << reading.nodes << reading.error;
    }
};

// The node the reader stands on, as one line.
inline std::string xmlNodeText(xml2::IXmlReader& reader)
{
    auto utf8 = core::query<xml2::IXmlReaderUtf8>(&reader);
    std::string text = std::to_string(static_cast<int>(reader.nodeType())) + "[" + core::utf16_to_utf8(reader.name()) +
                       "|" + core::utf16_to_utf8(reader.localName()) + "|" + core::utf16_to_utf8(reader.value()) + "]";
    for (uint32_t i = 0; i < reader.attributeCount(); ++i)
        text += " " + core::utf16_to_utf8(reader.attributeName(i)) + "=" + core::utf16_to_utf8(reader.attributeValue(i));
    if (utf8) text += " " + std::string(utf8->nameUtf8()) + "/" + std::string(utf8->valueUtf8());
    return text + "\n";
}

inline std::string xmlErrorText(const xml2::XMLReaderException& e)
{
    std::string text = std::to_string(e.code()) + " " + std::to_string(e.line()) + ":" +
                       std::to_string(e.column()) + " " + core::utf16_to_utf8(e.message());
    if (e.inner()) text += " / " + core::utf16_to_utf8(e.inner()->message());
    return text;
}

// How the bytes reach the reader: read sizes by the read's number (from 0), and the read after which the
// stream fails (none by default).
struct XmlInputShape {
    std::function<size_t(size_t)> chunk = [](size_t) { return size_t(1) << 20; };
    size_t failAfterReads = ~size_t(0);
};

// A stream that fails, as a broken archive entry does, after some reads.
class FailingTrickleStream : public TrickleStream {
public:
    FailingTrickleStream(std::string bytes, std::function<size_t(size_t)> chunk, size_t failAfter)
        : TrickleStream(std::move(bytes), std::move(chunk)), failAfter_(failAfter)
    {
    }
    size_t read(void* buffer, size_t size) override
    {
        if (reads_++ >= failAfter_) throw core::IOException(u"the archive entry is damaged");
        return TrickleStream::read(buffer, size);
    }

private:
    size_t failAfter_;
    size_t reads_ = 0;
};

inline core::ComPtr<xml2::IXmlReader> openXmlReader(std::string_view xml, const xml2::XmlReaderSettings& settings,
                                                    const XmlInputShape& shape, uint32_t flags = 0)
{
    auto reader = xml2::create_xml_reader();
    core::ComPtr<FailingTrickleStream> stream(
        new core::Object<FailingTrickleStream>(std::string(xml), shape.chunk, shape.failAfterReads));
    reader->open(stream.get(), settings, flags);
    return reader;
}

// Every node of the document, then its error.
inline XmlReading readXmlAlone(std::string_view xml, const xml2::XmlReaderSettings& settings,
                               const XmlInputShape& shape = {}, uint32_t flags = 0)
{
    XmlReading reading;
    try {
        auto reader = openXmlReader(xml, settings, shape, flags);
        while (reader->next()) reading.nodes += xmlNodeText(*reader);
    } catch (const xml2::XMLReaderException& e) {
        reading.error = xmlErrorText(e);
    }
    return reading;
}

// The pieces' nodes as their readers give them; a piece's reader may throw after some nodes, as a caller's
// own check of a value might.
class XmlPieceRecorder : public xml2::XmlPieceReader {
public:
    struct Result : xml2::XmlPieceResult {
        std::string nodes;
    };
    // throwAt: a piece's reader throws at a node whose text holds it (empty: never).
    explicit XmlPieceRecorder(std::string throwAt = {}) : throwAt_(std::move(throwAt)) {}
    virtual ~XmlPieceRecorder() = default;

    std::unique_ptr<xml2::XmlPieceResult> read(xml2::IXmlReader& piece) override
    {
        auto result = std::make_unique<Result>();
        while (piece.next()) {
            result->nodes += xmlNodeText(piece);
            if (!throwAt_.empty() && result->nodes.find(throwAt_) != std::string::npos)
                throw std::runtime_error("a value the caller refuses");
        }
        return result;
    }
    void take(std::unique_ptr<xml2::XmlPieceResult> result) override
    {
        ++taken;
        nodes += static_cast<Result&>(*result).nodes;
    }

    std::string nodes;
    size_t taken = 0;

private:
    std::string throwAt_;
};

// The document with the content of the first element named elementName (empty: the root's first child) read in
// pieces (the whole document as one reader reads it where the reader cannot hand its input out), then its error;
// pieces: how many were taken.
inline XmlReading readXmlInPieces(std::string_view xml, const xml2::XmlReaderSettings& settings,
                                  std::string_view elementName, const xml2::XmlPieceOptions& options,
                                  const XmlInputShape& shape = {}, size_t* pieces = nullptr, bool* inPieces = nullptr,
                                  std::string throwAt = {})
{
    XmlReading reading;
    std::string& text = reading.nodes;
    XmlPieceRecorder recorder(std::move(throwAt));
    bool done = false;
    size_t depth = 0;  // of the elements open around the node
    try {
        auto reader = openXmlReader(xml, settings, shape);
        while (reader->next()) {
            text += xmlNodeText(*reader);
            if (reader->nodeType() == xml2::XmlNodeType::EndElement) --depth;
            if (reader->nodeType() != xml2::XmlNodeType::StartElement) continue;
            const bool chosen = elementName.empty() ? depth == 1 : core::utf16_to_utf8(reader->localName()) == elementName;
            ++depth;
            if (done || !chosen) continue;
            done = true;
            if (!xml2::read_content_in_pieces(*reader, recorder, options)) continue;
            if (inPieces) *inPieces = true;
            text += recorder.nodes;
            recorder.nodes.clear();
            text += xmlNodeText(*reader);
            --depth;
        }
    } catch (const xml2::XMLReaderException& e) {
        text += recorder.nodes;
        reading.error = xmlErrorText(e);
    }
    if (pieces) *pieces = recorder.taken;
    return reading;
}

}  // namespace tabra::test
