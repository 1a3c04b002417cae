/*
 * Keeps data styles by name and picks the one that applies to a value by following style maps.
 * Maps refer to their target by name and are looked up in resolve, so styles may be added in any
 * order before that.
 */
#include "import/ods/numbers/OdsDataStyleTable.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "import/ods/numbers/OdsMapConditions.h"

namespace tabra::ods {

OdsDataStyleTable::OdsDataStyleTable(OdsTextPropertiesReader textProperties) : textProperties_(std::move(textProperties)) {}

bool OdsDataStyleTable::readDataStyle(xml2::IXmlReader& reader)
{
    if (reader.nodeType() != xml2::XmlNodeType::StartElement) return false;
    const std::optional<OdsDataStyleKind> kind = dataStyleKindOf(reader.localName());
    if (!kind) return false;
    read(reader, *kind);
    return true;
}

void OdsDataStyleTable::read(xml2::IXmlReader& reader, OdsDataStyleKind kind) { add(tabra::ods::readDataStyle(reader, kind, textProperties_)); }

void OdsDataStyleTable::add(OdsDataStyleRecord style)
{
    // The name is copied first because the record itself is moved into the table. A second style
    // of the same name replaces the first.
    std::u16string name = style.name;
    styles_.insert_or_assign(std::move(name), std::move(style));
}

const OdsDataStyleRecord* OdsDataStyleTable::find(std::u16string_view name) const
{
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

const OdsDataStyleRecord* OdsDataStyleTable::resolve(std::u16string_view name, std::u16string_view content,
                                                     std::optional<OdsDataStyleKind> required) const
{
    std::vector<const OdsDataStyleRecord*> visited;
    const OdsDataStyleRecord* style = find(name);
    while (style) {
        // Checked at each step, so a map leading to a style of another kind also ends in null.
        if (required && style->kind != *required) return nullptr;
        visited.push_back(style);
        if (style->kind == OdsDataStyleKind::Text || !matchValueCondition(style->mapOrNull(), content)) return style;
        const OdsDataStyleRecord* next = find(style->map->applyStyleName);
        // Stops a circle: if A maps to B and B back to A, and both conditions match, B is
        // returned.
        if (next && std::find(visited.begin(), visited.end(), next) != visited.end()) return style;
        // A map to an unknown name makes this null, and the result is null.
        style = next;
    }
    return nullptr;
}

}  // namespace tabra::ods
