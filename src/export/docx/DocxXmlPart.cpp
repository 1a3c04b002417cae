/*
 * Forwards elements, attributes and text to the writer obtained from the part's buffer, and hands
 * out the collected bytes at the end. Calls must nest as the XML does, each start() matched by an
 * end(), and finish() comes last.
 */
#include "export/docx/DocxXmlPart.h"

#include "core/Exception.h"
#include "core/String.h"
#include "core/TextOutput.h"
#include "model/text/XmlSafeText.h"

namespace tabra {

DocxXmlPart::DocxXmlPart() : part_(u"Word", XmlPartOptions{.standalone = true}), writer_(part_.writer()) {}

void DocxXmlPart::attribute(std::u16string_view name, int64_t value)
{
    writer_->writeAttribute(name, core::string_ito(value));
}

void DocxXmlPart::empty(std::u16string_view name)
{
    start(name);
    end();
}

void DocxXmlPart::empty(std::u16string_view name, std::u16string_view attributeName, std::u16string_view value)
{
    start(name);
    attribute(attributeName, value);
    end();
}

void DocxXmlPart::empty(std::u16string_view name, std::u16string_view attributeName, int64_t value)
{
    start(name);
    attribute(attributeName, value);
    end();
}

void DocxXmlPart::text(std::u16string_view value) { writer_->writeText(replaceForbiddenXmlCharacters(value)); }

std::vector<uint8_t> DocxXmlPart::finish()
{
    // The writer is released before the bytes are taken; writer_ is null from here on, so no
    // element can follow.
    writer_.reset();
    return part_.finish();
}

}  // namespace tabra
