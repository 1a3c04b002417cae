#pragma once
// The platform's ZEDO value serializer: writes platform values as elements of ZEDO data and reads
// them back. A record value (font, line, colour, picture, a type description's pattern, a value of
// a primitive type) is one element whose text is the hexadecimal of the record's list-stream form; a multilingual string is one element holding an
// "item" element per language, the language key in its attribute "lang"; an identifier is its
// registry text.
//
// A read starts with the reader on the element's start and leaves it on the node after the
// element's end. Only the record types named below are read; any other type, a node of the wrong
// kind or text that is not hexadecimal raises zedo::ZEDOException with code kInvalidValue.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/LocalWString.h"

namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace zedo {

struct IZedoSerializer : IUnknown {
    static constexpr GUID iid = core::guid("{5E0C2A66-2B7B-4A7E-9D0C-7C4E3B1F6A21}");

    // typeId: core::kFontTypeId, kLineTypeId, kColorTypeId, kPictureTypeId, kTypeDescriptionTypeId
    // (a core::TypeDomainPattern) or kAnyValueTypeId (a core::GenericValue).
    virtual void writeRecord(xml2::IXmlWriter& writer, std::u16string_view ns, std::u16string_view localName,
                             const GUID& typeId, const std::vector<uint8_t>& listForm) = 0;
    virtual std::vector<uint8_t> readRecord(xml2::IXmlReader& reader, const GUID& typeId) = 0;
    virtual void writeMultilingual(xml2::IXmlWriter& writer, std::u16string_view ns, std::u16string_view localName,
                                   const core::LocalWString& text) = 0;
    virtual core::LocalWString readMultilingual(xml2::IXmlReader& reader) = 0;
    virtual void writeUuid(xml2::IXmlWriter& writer, std::u16string_view ns, std::u16string_view localName,
                           const GUID& id) = 0;

protected:
    ~IZedoSerializer() = default;
};

inline constexpr GUID kZedoSerializerClassId = core::guid("{0B6F27D2-41A5-4C0B-8E55-2E7E6B0C9F14}");

HRESULT create_zedo_serializer_object(IUnknown* outer, const IID& iid, void** out) noexcept;
core::ComPtr<IZedoSerializer> create_zedo_serializer();

}  // namespace zedo
