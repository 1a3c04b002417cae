/*
 * Turns element texts into values and back, steps the reader through children and builds the
 * errors for both. The read functions expect the reader on a start element and leave it past the
 * matching end, on the next node that is not whitespace, a comment or a processing instruction, so
 * siblings can be read one after another. After enterChildren() returns true, nextChild() goes
 * before each child until it returns false. A text that cannot be parsed raises an XMLException,
 * and a wrong structure a ZEDOException.
 */
#include "model/zedo/ZedoText.h"

#include <limits>

#include "model/common/TabraException.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra::zedo {

using ::zedo::ZEDOException;

xml2::XMLException makeReadError()
{
    return xml2::XMLException(kReadErrorCode, xml2::XMLException::kNoPosition, xml2::XMLException::kNoPosition,
                              u"XML: a value that cannot be read");
}

ZEDOException makeError(int32_t code, std::u16string_view text, std::shared_ptr<const core::Exception> inner)
{
    return ZEDOException(code, ::zedo::formatError(code, text), std::move(inner));
}

ZEDOException makeMissingElementError(std::u16string_view element)
{
    return makeError(ZEDOException::kMissingElement, ::zedo::missingElementText(element));
}

ZEDOException makeInvalidValueError(std::u16string_view element, std::u16string_view value,
                                    std::shared_ptr<const core::Exception> inner)
{
    return makeError(ZEDOException::kInvalidValue, ::zedo::invalidValueText(element, value), std::move(inner));
}

// Names no element or value; the cloned XML error goes along as the inner one and tells the cause.
ZEDOException wrapReadError(const xml2::XMLException& error)
{
    return makeInvalidValueError({}, {}, error.clone());
}

ZEDOException makeElementError(std::u16string_view element, std::u16string_view value)
{
    return makeError(ZEDOException::kUnknownName, ::zedo::unknownNameText(element, value));
}

ZEDOException makeValueError(std::u16string_view property, std::u16string_view value)
{
    return makeError(ZEDOException::kNoForm, ::zedo::noFormText(property, value));
}

void throwNotImplemented(std::u16string_view what)
{
    throw TabraException(TabraException::kFailure, u"not implemented: " + std::u16string(what));
}

// Takes 1, 0 and the two words in any mix of ASCII case. Nothing is trimmed, so a text with a
// space around the word raises the read error.
bool parseBoolean(std::u16string_view text)
{
    if (text.size() == 1) {
        if (text[0] == u'1') return true;
        if (text[0] == u'0') return false;
        throw makeReadError();
    }
    const auto equalsNoCase = [&](std::u16string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            // Only the text is folded to lower case, so the word compared with must be in lower
            // case already.
            const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? static_cast<char16_t>(text[i] + 32) : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(u"true")) return true;
    if (equalsNoCase(u"false")) return false;
    throw makeReadError();
}

core::Numeric parseNumeric(std::u16string_view text)
{
    core::Numeric value;
    if (core::Numeric::parsePrefix(text, value) == 0) throw makeReadError();
    return value;
}

namespace {

// The integer part of a number of the 64-bit range (signed or unsigned) as its 64 bits; a number
// outside both ranges raises the XML read error.
uint64_t integerBits(std::u16string_view text)
{
    const core::Numeric value = parseNumeric(text);
    if (value > core::Numeric(std::numeric_limits<uint64_t>::max()) ||
        value < core::Numeric(std::numeric_limits<int64_t>::min()))
        throw makeReadError();
    // A negative number keeps its two's complement bits: -1 becomes 18446744073709551615.
    if (value <= core::Numeric(std::numeric_limits<int64_t>::max())) return static_cast<uint64_t>(value.toInt64());
    constexpr uint64_t kHighBit = uint64_t{1} << 63;
    // toInt64() covers only the signed range, so 2^63 is taken off first and added back in
    // unsigned arithmetic: 18446744073709551615 converts as 9223372036854775807 and ends with all
    // 64 bits set.
    return static_cast<uint64_t>((value - core::Numeric(kHighBit)).toInt64()) + kHighBit;
}

}  // namespace

// Both functions accept either range and differ only in how the bits are seen:
// 18446744073709551615 gives -1 here.
int64_t parseInt64(std::u16string_view text) { return static_cast<int64_t>(integerBits(text)); }
uint64_t parseUInt64(std::u16string_view text) { return integerBits(text); }

// The end of the input is an error here, unlike in passEnd(), because an element is still open.
void nextContent(xml2::IXmlReader& reader)
{
    do {
        if (!reader.next()) throw makeInvalidValueError({});
    } while (reader.nodeType() == xml2::XmlNodeType::Whitespace || reader.nodeType() == xml2::XmlNodeType::Comment ||
             reader.nodeType() == xml2::XmlNodeType::ProcessingInstruction);
}

namespace {

bool isPassedOver(xml2::XmlNodeType type) noexcept
{
    return type == xml2::XmlNodeType::Whitespace || type == xml2::XmlNodeType::Comment ||
           type == xml2::XmlNodeType::ProcessingInstruction;
}

// From the end of an element to the next node that is not passed over; the end of the input
// (after the outermost element) is no error here.
void passEnd(xml2::IXmlReader& reader)
{
    while (reader.next() && isPassedOver(reader.nodeType())) {
    }
}

}  // namespace

std::u16string currentElement(xml2::IXmlReader& reader)
{
    if (reader.nodeType() != xml2::XmlNodeType::StartElement) throw makeInvalidValueError({});
    return std::u16string(reader.localName());
}

// The name is copied before the reader moves on, so that the errors can give it. An empty element
// yields an empty text.
std::u16string readText(xml2::IXmlReader& reader)
{
    const std::u16string element = currentElement(reader);
    if (!reader.next()) throw makeInvalidValueError(element);
    std::u16string text;
    if (reader.isText()) {
        text = reader.value();
        if (!reader.next()) throw makeInvalidValueError(element);
    }
    // Only one text node is taken; a child element, or a comment that splits the text, raises the
    // error.
    if (reader.nodeType() != xml2::XmlNodeType::EndElement) throw makeInvalidValueError(element);
    passEnd(reader);
    return text;
}

bool readBoolean(xml2::IXmlReader& reader) { return parseBoolean(readText(reader)); }
int32_t readInt32(xml2::IXmlReader& reader) { return parseInt32(readText(reader)); }
uint32_t readUInt32(xml2::IXmlReader& reader) { return parseUInt32(readText(reader)); }
uint64_t readUInt64(xml2::IXmlReader& reader) { return parseUInt64(readText(reader)); }

// The range is checked before narrowing, so 2147483648 raises the read error instead of wrapping.
// Negative positions pass and are left to the caller.
int32_t readPosition(xml2::IXmlReader& reader)
{
    const core::Numeric value = parseNumeric(readText(reader));
    if (value < core::Numeric(std::numeric_limits<int32_t>::min()) || value > core::Numeric(std::numeric_limits<int32_t>::max()))
        throw makeReadError();
    return value.toInt();
}

core::Numeric readNumeric(xml2::IXmlReader& reader)
{
    const std::u16string element = currentElement(reader);
    const std::u16string text = readText(reader);
    // Only the parsing is guarded: its XML error is wrapped with the element's name, while errors
    // of structure from readText() pass unchanged.
    try {
        return parseNumeric(text);
    } catch (const xml2::XMLException& error) {
        throw makeInvalidValueError(element, {}, error.clone());
    }
}

// On false the element is already passed, so nextChild() must not follow; it would act on the
// parent's content.
bool enterChildren(xml2::IXmlReader& reader)
{
    currentElement(reader);
    nextContent(reader);
    if (reader.nodeType() == xml2::XmlNodeType::EndElement) {
        passEnd(reader);
        return false;
    }
    return true;
}

bool nextChild(xml2::IXmlReader& reader)
{
    // Looks at the current node before moving, because reading the previous child has already
    // stepped past its end.
    while (reader.nodeType() == xml2::XmlNodeType::Whitespace || reader.nodeType() == xml2::XmlNodeType::Comment ||
           reader.nodeType() == xml2::XmlNodeType::ProcessingInstruction)
        nextContent(reader);
    if (reader.nodeType() == xml2::XmlNodeType::EndElement) {
        passEnd(reader);
        return false;
    }
    // Text between child elements ends up here and raises the error.
    if (reader.nodeType() != xml2::XmlNodeType::StartElement) throw makeInvalidValueError({});
    return true;
}

void startElement(xml2::IXmlWriter& writer, std::u16string_view localName)
{
    writer.startElementNS(localName, ::zedo::kSpreadsheetNamespace);
}

namespace {

constexpr std::u16string_view kSchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance";
constexpr std::u16string_view kTypeAttribute = u"xsi:type";

}  // namespace

void startTypedElement(xml2::IXmlWriter& writer, std::u16string_view localName, std::u16string_view typeName)
{
    startElement(writer, localName);
    // The prefix is declared on every typed element, so the type attribute resolves wherever the
    // element stands.
    writer.writeAttribute(u"xmlns:xsi", kSchemaInstanceNamespace);
    writer.writeAttribute(kTypeAttribute, typeName);
}

std::u16string declaredType(xml2::IXmlReader& reader)
{
    std::u16string type;
    reader.getAttribute(kTypeAttribute, type);
    return type;
}

void writeTextElement(xml2::IXmlWriter& writer, std::u16string_view localName, std::u16string_view text)
{
    startElement(writer, localName);
    // An empty text writes no text node, and readText() reads such an element back as empty.
    if (!text.empty()) writer.writeText(text);
    writer.endElement();
}

void writeBooleanElement(xml2::IXmlWriter& writer, std::u16string_view localName, bool value)
{
    writeTextElement(writer, localName, value ? u"true" : u"false");
}

void writeNumberElement(xml2::IXmlWriter& writer, std::u16string_view localName, const core::Numeric& value)
{
    writeTextElement(writer, localName, value.toString());
}

}  // namespace tabra::zedo
