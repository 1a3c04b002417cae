/*
 * Picks one of a worksheet's relationships, by id or by type, and resolves it to a part name
 * through relationshipPart.
 */
#include "import/xlsx/comments/SheetPartLookup.h"

#include "import/xlsx/XlsxImporter.h"

namespace tabra::xlsx {

namespace {

std::optional<std::u16string> partOf(const XlsxPackage& package, std::u16string_view sheetPart, const ooxml::Relationship* relationship)
{
    if (!relationship) return std::nullopt;
    return relationshipPart(package, sheetPart, *relationship);
}

}  // namespace

std::optional<std::u16string> sheetPartOfId(const XlsxPackage& package, std::u16string_view sheetPart,
                                            const std::vector<ooxml::Relationship>& relationships, std::u16string_view id)
{
    // An empty id names nothing, even if a relationship has an empty id itself.
    if (id.empty()) return std::nullopt;
    for (const ooxml::Relationship& relationship : relationships)
        if (relationship.Id == id) return partOf(package, sheetPart, &relationship);
    return std::nullopt;
}

std::optional<std::u16string> sheetPartOfType(const XlsxPackage& package, std::u16string_view sheetPart,
                                              const std::vector<ooxml::Relationship>& relationships, std::u16string_view type)
{
    const ooxml::Relationship* first = nullptr;
    // Ids compare as text, not by number, so "rId10" comes before "rId2". On equal ids the earlier
    // entry stays, as only a strictly lower id replaces it.
    for (const ooxml::Relationship& relationship : relationships)
        if (relationship.Type == type && (!first || relationship.Id < first->Id)) first = &relationship;
    return partOf(package, sheetPart, first);
}

}  // namespace tabra::xlsx
