/*
 * Translates child and attribute numbers into names and passes them to the platform's XML writer.
 * The stack of schema types decides what a number means, so each startChild needs its endElement
 * before the parent's numbers apply again. Text and attribute strings have forbidden characters
 * replaced on the way, while markup from XmlChildMarkup goes through unchanged.
 */
#include "export/excel/xlsx/XmlElementWriter.h"

#include <charconv>
#include <cmath>

#include "core/Exception.h"
#include "model/text/XmlSafeText.h"

namespace tabra::xlsx {

// The shortest form may be scientific: 0.1 stays 0.1, but 100000 becomes 1e+05.
void appendNumber(std::u16string& out, double value)
{
    char digits[32];
    // Infinity and NaN have no numeric form in a sheet, so they are written as 0.
    if (!std::isfinite(value)) value = 0;
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    for (const char* p = digits; p != written.ptr; ++p) out.push_back(static_cast<char16_t>(*p));
}

// part_ must stay declared before writer_, since members are built in that order and the writer
// comes from the part.
XmlElementWriter::XmlElementWriter(const XmlSchemaType& root, int32_t deflateLevel)
    : part_(u"XLSX", XmlPartOptions{.standalone = true, .deflateLevel = deflateLevel}), writer_(part_.writer())
{
    open_.push_back(&root);
}

void XmlElementWriter::startChild(uint16_t index)
{
    const XmlSchemaType& parent = current();
    const XmlSchemaChild& child = parent.children[index];
    const std::u16string_view uri = child.type->namespaceUri;
    // Only the root type is on the stack, so this child is the document element and its namespace
    // becomes the default one.
    if (open_.size() == 1) defaultNamespace_ = uri;
    // The schema tables name a namespace by one string: mostly the same one, compared at once.
    if (open_.size() == 1 || (uri.data() != defaultNamespace_.data() && uri != defaultNamespace_))
        writer_->startElementNS(child.name, child.type->namespaceUri);
    else
        writer_->startElement(child.name);
    open_.push_back(child.type);
}

void XmlElementWriter::declareNamespace(const XmlSchemaType& type) { declareNamespace(type.prefix, type.namespaceUri); }

void XmlElementWriter::declareNamespace(std::u16string_view prefix, std::u16string_view uri)
{
    writer_->writeNamespace(prefix, uri);
}

void XmlElementWriter::attribute(uint16_t index, std::u16string_view value)
{
    // Tested first so that the usual value is written without building a cleaned copy.
    if (hasForbiddenXmlCharacters(value))
        writer_->writeAttribute(current().attributes[index], replaceForbiddenXmlCharacters(value));
    else
        writer_->writeAttribute(current().attributes[index], value);
}

void XmlElementWriter::attribute(uint16_t index, int64_t value)
{
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    number_.assign(digits, written.ptr);
    writer_->writeAttribute(current().attributes[index], number_);
}

void XmlElementWriter::attribute(uint16_t index, double value)
{
    // The member string is reused, which spares an allocation for most numbers.
    number_.clear();
    appendNumber(number_, value);
    writer_->writeAttribute(current().attributes[index], number_);
}

void XmlElementWriter::text(std::u16string_view value)
{
    if (hasForbiddenXmlCharacters(value))
        writer_->writeText(replaceForbiddenXmlCharacters(value));
    else
        writer_->writeText(value);
}

void XmlElementWriter::endElement()
{
    writer_->endElement();
    open_.pop_back();
}

std::vector<uint8_t> XmlElementWriter::finish()
{
    // From here on the writer pointer is null and the stack empty, so no element may be written
    // and the part can be finished only once.
    writer_.reset();
    open_.clear();
    return part_.finish();
}

ext::ZipDeflatedEntry XmlElementWriter::finishDeflated()
{
    writer_.reset();
    open_.clear();
    return part_.finishDeflated();
}

}  // namespace tabra::xlsx
