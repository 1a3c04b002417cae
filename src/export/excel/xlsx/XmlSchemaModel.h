#pragma once
// The schema model the XLSX writer walks: a type descriptor per kind of element, giving its
// namespace, its child elements by number (each with its own type and local name) and its
// attribute names by number. The tables come from the generated schema/XlsxSchema.h.
#include <cstdint>
#include <string_view>

namespace tabra::xlsx {

struct XmlSchemaType;

struct XmlSchemaChild {
    const XmlSchemaType* type;
    std::u16string_view name;
};

struct XmlSchemaType {
    std::u16string_view namespaceUri;
    // The prefix the namespace is declared with where it is not the default one.
    std::u16string_view prefix;
    const XmlSchemaChild* children;
    uint16_t childCount;
    const std::u16string_view* attributes;
    uint16_t attributeCount;
};

}  // namespace tabra::xlsx
