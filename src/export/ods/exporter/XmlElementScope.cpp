/*
 * Keeps the slot's stack of open scopes in step with the elements started on its writer.
 * Construction pushes a scope, end() pops it, and the destructor ends what is still open or,
 * during unwinding, only takes it off the stack.
 */
#include "export/ods/exporter/XmlElementScope.h"

#include <algorithm>
#include <exception>

#include "model/text/XmlSafeText.h"
#include "xml2/XmlException.h"

namespace tabra::ods {

XmlElementScope::XmlElementScope(XmlWriterSlot& slot, std::u16string_view qualifiedName)
    : slot_(slot), exceptionsAtStart_(std::uncaught_exceptions())
{
    if (!slot_.writer) throw xml2::XMLException(xml2::XMLException::kWriterMisuse, xml2::XMLException::kNoPosition, xml2::XMLException::kNoPosition, u"the part has no XML writer");
    slot_.writer->startElement(qualifiedName);
    // Pushed only after startElement succeeds: if that throws, no destructor runs, and a pushed
    // pointer would dangle.
    slot_.openScopes.push_back(this);
}

XmlElementScope::~XmlElementScope()
{
    if (!open_) return;
    // Compared with the count at construction, not zero, so a scope made while another exception
    // is unwinding still ends normally.
    if (std::uncaught_exceptions() > exceptionsAtStart_) {
        leaveStack();
        return;
    }
    try {
        end();
    } catch (...) {
        // A failing output is reported by the writer's next call or by the end of its document.
        leaveStack();
    }
}

void XmlElementScope::writeAttribute(std::u16string_view qualifiedName, std::u16string_view value)
{
    if (hasForbiddenXmlCharacters(value)) slot_.writer->writeAttribute(qualifiedName, replaceForbiddenXmlCharacters(value));
    else slot_.writer->writeAttribute(qualifiedName, value);
}

void XmlElementScope::writeText(std::u16string_view text)
{
    if (hasForbiddenXmlCharacters(text)) slot_.writer->writeText(replaceForbiddenXmlCharacters(text));
    else slot_.writer->writeText(text);
}

void XmlElementScope::end()
{
    if (!open_) return;
    if (slot_.openScopes.empty() || slot_.openScopes.back() != this)
        throw xml2::XMLException(xml2::XMLException::kWriterMisuse, xml2::XMLException::kNoPosition, xml2::XMLException::kNoPosition, u"an element was ended before the elements inside it");
    // Closed and popped before the writer call, so that if endElement throws, the destructor does
    // not end the element again.
    open_ = false;
    slot_.openScopes.pop_back();
    slot_.writer->endElement();
}

void XmlElementScope::writeTextAndEnd(std::u16string_view text)
{
    writeText(text);
    end();
}

void XmlElementScope::leaveStack() noexcept
{
    open_ = false;
    // Erased by value, since this scope need not be the last.
    std::erase(slot_.openScopes, this);
}

}  // namespace tabra::ods
