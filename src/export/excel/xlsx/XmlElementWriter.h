#pragma once
// Writes one XML part of the XLSX package by walking the schema model: every element and attribute
// is chosen by its number in the type of the element being written, so that no call site spells a
// name. The part is a UTF-8 XML 1.0 document, written through the platform's XML writer into a
// temporary stream (memory, then an anonymous file for a large part) whose bytes go into the
// package when the part is finished, or, for a part that may be large, deflated as it is written
// into the package's entry.
//
// Calling order: the writer starts on the root type of the part, whose child 0 is the part's
// document element; startChild(0) writes it declaring its namespace as the default one; then
// attributes, text and children, every startChild ended by endElement.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "export/excel/xlsx/XmlSchemaModel.h"
#include "model/export/XmlPartBuffer.h"
#include "xml2/XmlWriter.h"

namespace tabra::xlsx {

class XmlElementWriter {
public:
    // deflateLevel: 0 for a part finished as bytes (finish), 1 to 9 for one deflated as it is
    // written (finishDeflated).
    explicit XmlElementWriter(const XmlSchemaType& root, int32_t deflateLevel = 0);
    XmlElementWriter(const XmlElementWriter&) = delete;
    XmlElementWriter& operator=(const XmlElementWriter&) = delete;

    // Child number index of the current element becomes the current element. A child in another
    // namespace than the document element's is written in its namespace, with the prefix declared
    // for it.
    void startChild(uint16_t index);
    // Declares a prefix on the element just started (the document element, for its descendants).
    void declareNamespace(const XmlSchemaType& type);
    void declareNamespace(std::u16string_view prefix, std::u16string_view uri);
    // Attribute number index of the current element.
    void attribute(uint16_t index, std::u16string_view value);
    void attribute(uint16_t index, int64_t value);
    void attribute(uint16_t index, double value);
    void attribute(uint16_t index, bool value) { attribute(index, value ? std::u16string_view(u"1") : std::u16string_view(u"0")); }
    // Character data of the current element; the characters XML forbids become U+FFFD.
    void text(std::u16string_view value);
    // Markup of children of the current element built by an XmlChildMarkup on its type.
    void writeMarkup(std::u16string_view markup) { writer_->writeMarkup(markup); }
    void endElement();

    const XmlSchemaType& currentType() const { return current(); }

    // Child number index with no content but the one attribute.
    template <typename Value>
    void emptyChild(uint16_t index, uint16_t attributeIndex, const Value& value)
    {
        startChild(index);
        attribute(attributeIndex, value);
        endElement();
    }

    // Ends the document and answers its bytes; the writer takes nothing more.
    std::vector<uint8_t> finish();
    ext::ZipDeflatedEntry finishDeflated();

private:
    const XmlSchemaType& current() const { return *open_.back(); }

    XmlPartBuffer part_;
    core::ComPtr<xml2::IXmlWriter> writer_;
    std::vector<const XmlSchemaType*> open_;
    // The document element's namespace, which its descendants in it take without a prefix.
    std::u16string_view defaultNamespace_;
    std::u16string number_;
};

// A number as the cells of a sheet hold it: the shortest text that reads back as the same double.
void appendNumber(std::u16string& out, double value);

}  // namespace tabra::xlsx
