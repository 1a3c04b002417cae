/*
 * Appends markup to one string while a stack tracks the open elements. The bottom entry is the
 * parent, which is never written, so a depth of one means that no child is open. A start tag stays
 * open until a child, a number or the element's end closes it, which is why attributes must come
 * first. Misuse raises core::Exception.
 */
#include "export/excel/xlsx/XmlChildMarkup.h"

#include <charconv>

#include "core/Exception.h"
#include "export/excel/xlsx/XmlElementWriter.h"

namespace tabra::xlsx {

namespace {

// Leaves out the characters that need escaping, and also the dollar sign and colon: A1 passes,
// $A$1 and A1:B2 don't.
bool isReferenceCharacter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

}  // namespace

XmlChildMarkup::XmlChildMarkup(const XmlSchemaType& parent) { open_.push_back({&parent, {}}); }

void XmlChildMarkup::startChild(uint16_t index)
{
    endStartTag();
    const XmlSchemaType& parent = *open_.back().type;
    const XmlSchemaChild& child = parent.children[index];
    // Names are written without a prefix, so a child of another namespace would be read as one of
    // the parent's.
    if (child.type->namespaceUri != parent.namespaceUri)
        throw core::Exception(u"the markup of children takes no element of another namespace");
    markup_ += u'<';
    markup_ += child.name;
    open_.push_back({child.type, child.name});
    inStartTag_ = true;
}

void XmlChildMarkup::attributeName(uint16_t index)
{
    if (!inStartTag_) throw core::Exception(u"an attribute belongs right after the start of an element");
    markup_ += u' ';
    markup_ += open_.back().type->attributes[index];
    markup_ += u"=\"";
}

void XmlChildMarkup::attribute(uint16_t index, int64_t value)
{
    attributeName(index);
    char digits[24];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    markup_.append(digits, written.ptr);
    markup_ += u'"';
}

void XmlChildMarkup::attribute(uint16_t index, double value)
{
    attributeName(index);
    appendNumber(markup_, value);
    markup_ += u'"';
}

void XmlChildMarkup::attribute(uint16_t index, bool value)
{
    attributeName(index);
    markup_ += value ? u'1' : u'0';
    markup_ += u'"';
}

void XmlChildMarkup::attribute(uint16_t index, std::u16string_view reference)
{
    // Checked before anything is appended, so a refused value leaves the markup as it was.
    for (const char16_t c : reference)
        if (!isReferenceCharacter(c)) throw core::Exception(u"the markup of children takes cell references of letters and digits");
    attributeName(index);
    markup_ += reference;
    markup_ += u'"';
}

void XmlChildMarkup::number(double value)
{
    if (open_.size() == 1) throw core::Exception(u"character data belongs inside a child");
    endStartTag();
    appendNumber(markup_, value);
}

void XmlChildMarkup::endElement()
{
    if (open_.size() == 1) throw core::Exception(u"endElement without an open child");
    // Still in the start tag means no content was written, so the element closes as one tag.
    if (inStartTag_) {
        markup_ += u"/>";
        inStartTag_ = false;
    } else {
        markup_ += u"</";
        markup_ += open_.back().name;
        markup_ += u'>';
    }
    open_.pop_back();
}

void XmlChildMarkup::endStartTag()
{
    if (!inStartTag_) return;
    markup_ += u'>';
    inStartTag_ = false;
}

}  // namespace tabra::xlsx
