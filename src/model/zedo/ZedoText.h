#pragma once
// What every element writer and reader of the document's ZEDO form shares: elements in the
// spreadsheet namespace, the text forms of booleans, numbers, strings and bytes, the steps of
// reading a simple element and of walking an element's children, and the errors of both families.
//
// A reader is handed the XML reader on the start of its element and leaves it on the node after
// the element's end. White space between elements, comments and processing instructions are
// passed over.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Numeric.h"
#include "xml2/XmlException.h"
#include "xml2/ZedoException.h"

namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace tabra::zedo {

// ---- Errors --------------------------------------------------------------------------------------
// The XML read error of an unreadable boolean or number: code -6, no position.
inline constexpr int kReadErrorCode = -6;
xml2::XMLException makeReadError();
::zedo::ZEDOException makeError(int32_t code, std::u16string_view text,
                                std::shared_ptr<const core::Exception> inner = nullptr);
::zedo::ZEDOException makeMissingElementError(std::u16string_view element);
::zedo::ZEDOException makeInvalidValueError(std::u16string_view element, std::u16string_view value = {},
                                            std::shared_ptr<const core::Exception> inner = nullptr);
// Code 11 carrying a caught XML read error.
::zedo::ZEDOException wrapReadError(const xml2::XMLException& error);
// Code 5: an enumeration name the enumeration does not know.
::zedo::ZEDOException makeElementError(std::u16string_view element, std::u16string_view value);
// Code 6: a value that has no form.
::zedo::ZEDOException makeValueError(std::u16string_view property, std::u16string_view value);

// A part of the document that has no ZEDO form yet: TabraException code 2 with the detail
// "not implemented: <what>", raised before anything of it is written.
[[noreturn]] void throwNotImplemented(std::u16string_view what);

// ---- Text forms ----------------------------------------------------------------------------------
// "1"/"0", or "true"/"false" in any case; anything else raises the XML read error.
bool parseBoolean(std::u16string_view text);
// The number at the start of the text; none raises the XML read error. Characters after it are
// ignored.
core::Numeric parseNumeric(std::u16string_view text);
// The number as the integer kind; a number beyond 64 bits raises the XML read error, a narrower
// kind keeps the low bits.
int64_t parseInt64(std::u16string_view text);
inline int32_t parseInt32(std::u16string_view text) { return static_cast<int32_t>(parseInt64(text)); }
inline uint32_t parseUInt32(std::u16string_view text) { return static_cast<uint32_t>(parseInt64(text)); }
uint64_t parseUInt64(std::u16string_view text);

// ---- Reading -------------------------------------------------------------------------------------
// Moves to the next node that is not white space, a comment or a processing instruction; the end
// of the input raises code 11.
void nextContent(xml2::IXmlReader& reader);
// The reader stands on the start of an element: its local name (code 11 when it does not).
std::u16string currentElement(xml2::IXmlReader& reader);
// The text of a simple element: enters it, takes its one text node (none: an empty text), requires
// its end and moves past it. A nested element raises code 11.
std::u16string readText(xml2::IXmlReader& reader);
bool readBoolean(xml2::IXmlReader& reader);
int32_t readInt32(xml2::IXmlReader& reader);
uint32_t readUInt32(xml2::IXmlReader& reader);
uint64_t readUInt64(xml2::IXmlReader& reader);
// A row or column number, count or offset: a number outside the 32-bit signed range raises the
// XML read error rather than keep its low bits, which would name another row or column.
int32_t readPosition(xml2::IXmlReader& reader);
// The number of a simple element, an unreadable one raising code 11 with the read error inside.
core::Numeric readNumeric(xml2::IXmlReader& reader);

// Walks the children of the element the reader stands on: for each child element, handle(name)
// reads it (leaving the reader after its end) and answers whether it knew the name; an unknown
// name raises code 9, text or another node between the children code 11. Leaves the reader after
// the element's end.
template <class Handle>
void readChildren(xml2::IXmlReader& reader, Handle&& handle);

// ---- Writing -------------------------------------------------------------------------------------
void startElement(xml2::IXmlWriter& writer, std::u16string_view localName);
void writeTextElement(xml2::IXmlWriter& writer, std::u16string_view localName, std::u16string_view text);
void writeBooleanElement(xml2::IXmlWriter& writer, std::u16string_view localName, bool value);
void writeNumberElement(xml2::IXmlWriter& writer, std::u16string_view localName, const core::Numeric& value);

// ---- Declared types ------------------------------------------------------------------------------
// An element whose content is of a type named by its attribute xsi:type (the schema-instance
// namespace declared on the element itself), started; the reader's declaredType gives the name
// back, empty for an element without one.
void startTypedElement(xml2::IXmlWriter& writer, std::u16string_view localName, std::u16string_view typeName);
std::u16string declaredType(xml2::IXmlReader& reader);

// ---- Implementation of readChildren --------------------------------------------------------------
// Steps into the element: false when it has no children (the reader is then after its end).
bool enterChildren(xml2::IXmlReader& reader);
// After a child: true when another child follows, false after the parent's end (passed).
bool nextChild(xml2::IXmlReader& reader);

template <class Handle>
void readChildren(xml2::IXmlReader& reader, Handle&& handle)
{
    if (!enterChildren(reader)) return;
    do {
        const std::u16string name = currentElement(reader);
        if (!handle(std::u16string_view(name))) throw makeMissingElementError(name);
    } while (nextChild(reader));
}

}  // namespace tabra::zedo
