#pragma once
// What the pull reader takes its nodes from: a parser that fills a batch with the nodes of its
// input, keeping what ended the input early (malformed input, a refusal, a failing stream) to be
// raised once the nodes before it have been handed on.
#include <cstddef>
#include <memory>
#include <string>

#include "core/Com.h"
#include "core/Stream.h"
#include "XmlNodeBatch.h"

namespace xml2 {

struct XmlSourceOptions {
    std::u16string documentName;
    std::u16string version;  // the version the document must declare; empty: any version
};

class XmlNodeSource {
public:
    virtual ~XmlNodeSource() = default;
    // Parses on until the batch has a complete node; false when the input has ended (the batch may
    // still hold its last nodes).
    virtual bool fill(XmlNodeBatch& batch) = 0;
    // Raises the failure that ended the input, if one did.
    virtual void raiseFailure() const = 0;
    // Where the parser stands: past the nodes of the batch it has filled.
    virtual int parserLine() const = 0;
    virtual int parserColumn() const = 0;
};

// "XML input NAME, line L, column C: " in front of a message.
std::u16string xml_input_place(const std::u16string& documentName, int line, int column);

// The reader's own scanner, or libxml2's push parser when reference is set (tests compare the two).
std::unique_ptr<XmlNodeSource> create_xml_node_source(core::ComPtr<core::IByteStream> stream, const char* buffer,
                                                      size_t size, XmlSourceOptions options, bool reference);

}  // namespace xml2
