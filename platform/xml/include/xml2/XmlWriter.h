#pragma once
// The platform XML writer: writes a UTF-8 XML 1.0 document element by element into a text output,
// escaping text and attribute values, dropping the characters XML does not allow, declaring the
// namespaces of namespaced elements, and indenting as its settings ask.
//
// A document: startDocument(output, settings), optionally setOutputFlag(true) for a standalone
// declaration, one root element with its attributes, text and children (every start ended by
// endElement), endDocument(). Out-of-order calls and names that are not XML names raise
// xml2::XMLException with code kWriterMisuse; failures of the output pass through.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/TextOutput.h"

namespace xml2 {

// The settings record handed to startDocument, fields in this order.
struct XmlWriterSettings {
    std::u16string encoding = u"UTF-8";  // named in the declaration; the writer writes UTF-8 only
    std::u16string version = u"1.0";     // the writer writes XML 1.0 only
    bool indent = true;                  // start tags and end tags of element-only content on lines of their own
    bool omitDeclaration = false;        // no XML declaration
    std::u16string indentation = u"\t";  // written once per level of nesting when indenting
    bool compactEmptyElements = true;    // an element without content is written as one tag "<a/>"
    bool dropInvalidCharacters = true;   // characters XML does not allow are dropped; when clear they raise
};

// The writing interface.
struct IXmlWriter : IUnknown {
    static constexpr GUID iid = core::guid("{A6DC0B4C-D49A-4CED-AEC6-8C690EBFB973}");
    // Marks the document standalone="yes" in its declaration; between startDocument and the root.
    virtual void setOutputFlag(bool standalone) = 0;
    // Declares a namespace on the element just started; an empty prefix declares the default one.
    virtual void writeNamespace(std::u16string_view prefix, std::u16string_view uri) = 0;
    // Starts an element in a namespace: the prefix bound to the namespace where one is in scope,
    // else the element declares it as the default namespace.
    virtual void startElementNS(std::u16string_view localName, std::u16string_view namespaceUri) = 0;
    // Starts an element by its qualified name as written ("w:tbl"); its prefix must be declared.
    virtual void startElement(std::u16string_view qualifiedName) = 0;
    // Ends the innermost open element.
    virtual void endElement() = 0;
    // Adds an attribute to the element just started. "xmlns" and "xmlns:p" declare namespaces.
    virtual void writeAttribute(std::u16string_view qualifiedName, std::u16string_view value) = 0;
    // Character data of the innermost open element, escaped.
    virtual void writeText(std::u16string_view text) = 0;
    // Markup written as it stands into the innermost open element, as its content: the caller
    // answers for it being well-formed, with names and characters XML allows. Nothing is added
    // around it; an empty one writes nothing (an element without other content stays empty).
    virtual void writeMarkup(std::u16string_view markup) = 0;
    // Binds the writer to a text output and begins a document; the XML declaration goes out before
    // the root element. A writer may write one document after another.
    virtual void startDocument(core::ITextOutput* output, const XmlWriterSettings& settings) = 0;
    // Ends the elements still open, ends the document and flushes the text output.
    virtual void endDocument() = 0;

protected:
    ~IXmlWriter() = default;
};

// The writer's object interface: its state.
struct IXmlWriterObject : IUnknown {
    static constexpr GUID iid = core::guid("{2F59B4EE-1DB0-4ED6-89B2-5F8530B11973}");
    // Elements started and not yet ended.
    virtual uint32_t openElementCount() = 0;
    // The text output of the current document; null outside a document. No reference is added.
    virtual core::ITextOutput* output() = 0;

protected:
    ~IXmlWriterObject() = default;
};

// The writer factory: a text output (ITextOutput on the same object) that makes writers.
struct IXmlWriterFactory : IUnknown {
    static constexpr GUID iid = core::guid("{40D6B09E-095A-4733-844C-D3E6E4AE0B55}");
    // A new writer, not yet in a document.
    virtual core::ComPtr<IXmlWriter> createXmlWriter() = 0;

protected:
    ~IXmlWriterFactory() = default;
};

inline constexpr GUID kXmlWriterClassId = core::guid("{18C34CD2-CA66-4818-8DC0-68FCE0C2D24A}");
inline constexpr GUID kXmlWriterFactoryClassId = core::guid("{275FA9D4-7CA2-4B4D-9A75-AC944BD9EF2E}");

// The class creators (core/Com.h form) that register_xml_services records.
HRESULT create_xml_writer_object(IUnknown* outer, const IID& iid, void** out) noexcept;
HRESULT create_xml_writer_factory_object(IUnknown* outer, const IID& iid, void** out) noexcept;

// A new writer, not yet in a document.
core::ComPtr<IXmlWriter> create_xml_writer();

}  // namespace xml2
