/*
 * Converts a few core values to and from XML elements: records as hex text, multilingual texts as
 * a list of items, and GUIDs, which are written here but not read. The read methods expect the
 * reader on the start element and leave it on the node after the matching end element, so calls
 * can follow one another. Input of the wrong shape ends in invalid(), which raises a ZEDOException
 * naming an element. The object keeps no state between calls.
 */
#include "xml2/ZedoSerializer.h"

#include <new>

#include "core/Guid.h"
#include "core/HexText.h"
#include "core/TypeIds.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoException.h"
#include "xml2/ZedoNamespaces.h"

namespace zedo {

namespace {

constexpr std::u16string_view kItemElement = u"item";
constexpr std::u16string_view kLanguageAttribute = u"lang";

// Does not return, so callers use it as a guard and carry on below without an else branch.
[[noreturn]] void invalid(std::u16string_view element, std::u16string_view value = {})
{
    throw ZEDOException(ZEDOException::kInvalidValue,
                        formatError(ZEDOException::kInvalidValue, invalidValueText(element, value)));
}

// Both record methods ask this, so a type that can be written can also be read back.
bool isRecordType(const GUID& typeId) noexcept
{
    return typeId == core::kFontTypeId || typeId == core::kLineTypeId || typeId == core::kColorTypeId ||
           typeId == core::kPictureTypeId || typeId == core::kTypeDescriptionTypeId || typeId == core::kAnyValueTypeId;
}

// The next node that is not white space between elements.
void nextContent(xml2::IXmlReader& reader)
{
    // Moves at least once, so the node the reader stands on is left behind in every case. Running
    // out of input raises with an empty element name, as none is known here.
    do {
        if (!reader.next()) invalid(u"");
    } while (reader.nodeType() == xml2::XmlNodeType::Whitespace || reader.nodeType() == xml2::XmlNodeType::Comment ||
             reader.nodeType() == xml2::XmlNodeType::ProcessingInstruction);
}

// The text of the element the reader stands on (empty for an element without content); the
// reader is left on the node after its end.
std::u16string readElementText(xml2::IXmlReader& reader)
{
    // Copied before the reader moves, because the errors below must name the element it started
    // on.
    const std::u16string element(reader.localName());
    if (!reader.next()) invalid(element);
    std::u16string text;
    // At most one text node is taken. A child element, or anything else before the end node,
    // raises at the check below.
    if (reader.isText()) {
        text = reader.value();
        if (!reader.next()) invalid(element);
    }
    if (reader.nodeType() != xml2::XmlNodeType::EndElement) invalid(element);
    // The result is ignored on purpose of the contract: the element may be the last node of the
    // document, and its text is complete by now.
    reader.next();
    return text;
}

class ZedoSerializer : public core::ObjectRoot, public IZedoSerializer {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IZedoSerializer>(this, iid); }

    void writeRecord(xml2::IXmlWriter& writer, std::u16string_view ns, std::u16string_view localName,
                     const GUID& typeId, const std::vector<uint8_t>& listForm) override
    {
        // Checked before the first write, so a refused type leaves the writer untouched.
        if (!isRecordType(typeId)) invalid(localName);
        writer.startElementNS(localName, ns);
        writer.writeText(core::bin_hex(listForm));
        writer.endElement();
    }

    std::vector<uint8_t> readRecord(xml2::IXmlReader& reader, const GUID& typeId) override
    {
        const std::u16string element(reader.localName());
        if (reader.nodeType() != xml2::XmlNodeType::StartElement || !isRecordType(typeId)) invalid(element);
        const std::u16string text = readElementText(reader);
        std::vector<uint8_t> bytes;
        // The type id serves only for the check above; the bytes are returned as decoded, without
        // looking into them.
        if (!core::hex_bin(text, bytes)) invalid(element);
        return bytes;
    }

    void writeMultilingual(xml2::IXmlWriter& writer, std::u16string_view ns, std::u16string_view localName,
                           const core::LocalWString& text) override
    {
        writer.startElementNS(localName, ns);
        for (const auto& [key, content] : text.content()) {
            // Items are written in the core namespace whatever ns the outer element has.
            // readMultilingual() compares the local name alone.
            writer.startElementNS(kItemElement, kCoreNamespace);
            writer.writeAttribute(kLanguageAttribute, key);
            writer.writeText(content);
            writer.endElement();
        }
        writer.endElement();
    }

    core::LocalWString readMultilingual(xml2::IXmlReader& reader) override
    {
        const std::u16string element(reader.localName());
        if (reader.nodeType() != xml2::XmlNodeType::StartElement) invalid(element);
        core::LocalWString text;
        size_t entries = 0;
        nextContent(reader);
        while (reader.nodeType() != xml2::XmlNodeType::EndElement) {
            if (reader.nodeType() != xml2::XmlNodeType::StartElement || reader.localName() != kItemElement)
                invalid(element, reader.localName());
            // Counts item elements, not distinct languages, so repeated ones use up the limit too.
            // Exactly kMaxEntries items pass; the next one raises before its content is read.
            if (++entries > core::LocalWString::kMaxEntries) invalid(element);
            // Declared inside the loop, so the language of one item cannot carry over to the next.
            std::u16string key;
            reader.getAttribute(kLanguageAttribute, key);
            const std::u16string content = readElementText(reader);
            text.setString(key, content);
            // readElementText() already stands on the node after the item. Moving on without this
            // test would skip an item that follows directly, as in compact XML.
            if (reader.nodeType() == xml2::XmlNodeType::Whitespace) nextContent(reader);
        }
        reader.next();
        return text;
    }

    void writeUuid(xml2::IXmlWriter& writer, std::u16string_view ns, std::u16string_view localName,
                   const GUID& id) override
    {
        writer.startElementNS(localName, ns);
        writer.writeText(core::to_string(id));
        writer.endElement();
    }
};

}  // namespace

HRESULT create_zedo_serializer_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<ZedoSerializer>(outer, iid, out);
}

core::ComPtr<IZedoSerializer> create_zedo_serializer()
{
    core::ComPtr<IZedoSerializer> serializer;
    // Turns the creator's HRESULT into an exception; every failure, whatever its code, surfaces as
    // bad_alloc.
    if (failed(create_zedo_serializer_object(nullptr, IZedoSerializer::iid, serializer.putVoid()))) throw std::bad_alloc();
    return serializer;
}

}  // namespace zedo
