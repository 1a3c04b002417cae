#pragma once
// The platform XML pull reader: walks a document node by node, giving a start and an end node for
// every element (also for one written as a single tag), with the attributes readable at the start.
//
// It never loads a DTD, never substitutes entities and never fetches anything from a network:
// an entity reference stays a node of kind EntityReference, unexpanded. Malformed input (also input
// that ends inside an open element), a value over the size limit, nesting deeper than the parser's
// 256 levels, more attributes or namespace declarations than the limits below, a refused document
// type, an input in UCS-4, EBCDIC or a declared encoding in which ASCII bytes can stand for other
// characters (UTF-8, UTF-16, ISO-8859, windows-125x, KOI8, CP866, EUC-JP, EUC-KR and GB2312 are
// read), and a failing input stream raise xml2::XMLReaderException naming the line and column. The
// parser's messages go into the exception, never to a console.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"

namespace xml2 {

// The node kinds `nodeType` answers.
enum class XmlNodeType : int32_t {
    None = 0,  // before the first node and after the last
    StartElement = 5,
    EndElement = 6,
    ProcessingInstruction = 7,
    Comment = 8,
    EntityReference = 9,
    DocumentType = 10,
    Text = 12,        // character data (CDATA sections included)
    Whitespace = 14,  // character data of white space only
};

// The largest text or attribute value, in UTF-8 bytes, the reader hands out. It is also the limit
// of the underlying parser, which gets no permission for larger ones.
inline constexpr uint64_t kMaxXmlValueSize = 10'000'000;

// The most attributes of one start tag, namespace declarations included, and the most namespace
// declarations in scope at once. The parser's time per tag grows with their product, so they are
// checked in the input before the parser reads it.
inline constexpr uint32_t kMaxXmlAttributes = 256;
inline constexpr uint32_t kMaxXmlNamespaces = 128;

// The settings record handed to `open`, fields in this order with their values at construction.
// The fields marked "carried" are part of the record for callers that fill all of it; the reader
// does not read them.
struct XmlReaderSettings {
    std::u16string version = u"1.0";   // the XML version the document must declare (or imply)
    std::u16string documentName;       // names the input in error messages; may be empty
    uint64_t maxValueSize = 0;         // a lower size limit for values; 0: kMaxXmlValueSize
    bool ignoreComments = true;        // comments are not delivered
    bool ignoreProcessingInstructions = true;  // processing instructions are not delivered
    bool allowDocumentType = false;    // a document type declaration is accepted (never loaded)
    bool flag4 = false;                // carried
    bool flag5 = true;                 // carried
    bool flag6 = false;                // carried
    bool flag7 = false;                // carried
    uint32_t word = 0;                 // carried
    bool flag8 = false;                // carried
    core::ComPtr<IUnknown> context1;   // carried
    core::ComPtr<IUnknown> context2;   // carried
    bool flag9 = true;                 // carried
    bool flag10 = false;               // carried
};

struct IXmlReader : IUnknown {
    static constexpr GUID iid = core::guid("{F0CE8BBD-33A0-45B0-B414-01614FC404CA}");
    // Moves to the next node in document order; false at the end of the input.
    virtual bool next() = 0;
    virtual XmlNodeType nodeType() = 0;
    // The names and the value answered below stay valid until the reader moves.
    // The qualified name as written, of an element, a processing instruction's target, an entity
    // reference or a document type; empty for other nodes.
    virtual std::u16string_view name() = 0;
    // The name without its prefix.
    virtual std::u16string_view localName() = 0;
    // The text of character data, a comment or a processing instruction; empty for other nodes.
    virtual std::u16string_view value() = 0;
    virtual bool isWhitespace() = 0;
    // The node is character data (Text or Whitespace).
    virtual bool isText() = 0;
    // Attributes of the current start element, namespace declarations included; 0 elsewhere.
    virtual uint32_t attributeCount() = 0;
    // Qualified name of attribute index, from 0; out of range: core::IllegalArgumentException.
    virtual std::u16string_view attributeName(uint32_t index) = 0;
    // True and value set when the start element has an attribute of exactly that qualified name;
    // false leaves value as it was.
    virtual bool getAttribute(std::u16string_view qualifiedName, std::u16string& value) = 0;
    virtual std::u16string_view attributeValue(uint32_t index) = 0;
    // On a start element, passes over its subtree: the reader then stands on the element's end and
    // the following `next` goes on after it. On other nodes it does nothing.
    virtual void skip() = 0;
    // Whether character data of white space only is delivered (it is after `open`).
    virtual void setWhitespaceDelivered(bool delivered) = 0;
    // Binds the reader to an input that answers core::IByteStream, read from its current position.
    // flags: 0, or kXmlReaderReferenceParser.
    virtual void open(IUnknown* input, const XmlReaderSettings& settings, uint32_t flags) = 0;
    // Binds the reader to bytes in memory; the caller keeps them alive while the reader reads.
    virtual void openBuffer(const void* data, size_t size, const XmlReaderSettings& settings) = 0;

protected:
    ~IXmlReader() = default;
};

// The names and values of the reader's nodes as the UTF-8 bytes the reader holds, without their
// conversion to UTF-16, for callers that read many small values. Every reader of
// create_xml_reader answers it (query it from the IXmlReader): the same texts as IXmlReader's,
// under the same size limit, valid until the reader moves.
struct IXmlReaderUtf8 : IUnknown {
    static constexpr GUID iid = core::guid("{6A0D3C52-9E41-4F7B-8C1D-2B5E7A9F0C34}");
    virtual std::string_view nameUtf8() = 0;
    virtual std::string_view localNameUtf8() = 0;
    virtual std::string_view valueUtf8() = 0;
    // Out of range: core::IllegalArgumentException.
    virtual std::string_view attributeNameUtf8(uint32_t index) = 0;
    virtual std::string_view attributeValueUtf8(uint32_t index) = 0;
    // True and value set when the start element has an attribute of exactly that qualified name;
    // false leaves value as it was.
    virtual bool getAttributeUtf8(std::string_view qualifiedName, std::string_view& value) = 0;

protected:
    ~IXmlReaderUtf8() = default;
};

// A flag of `open`: reads with libxml2's push parser in place of the reader's own scanner. The two
// give the same nodes and the same errors; tests compare them.
inline constexpr uint32_t kXmlReaderReferenceParser = 1;

inline constexpr GUID kXmlReaderClassId = core::guid("{17C6DF49-6840-44D0-8B56-2F5D4CA5EE30}");

// The class creator (core/Com.h form) that register_xml_services records.
HRESULT create_xml_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept;

// A new reader, not yet bound to an input.
core::ComPtr<IXmlReader> create_xml_reader();

}  // namespace xml2
