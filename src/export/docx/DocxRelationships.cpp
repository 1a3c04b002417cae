/*
 * Collects the relationships of a part in the order they are added and serialises them on request.
 * The caller either names the id itself or takes a numbered one to write into the part that refers
 * to the target.
 */
#include "export/docx/DocxRelationships.h"

#include "export/docx/DocxNamespaces.h"
#include "export/docx/DocxXmlPart.h"
#include "core/String.h"

namespace tabra {

// Ids are not compared with those already held, so the caller must keep them unique within the
// part.
void DocxRelationships::add(std::u16string id, std::u16string_view type, std::u16string target)
{
    entries_.push_back({std::move(id), std::u16string(type), std::move(target)});
}

std::u16string DocxRelationships::add(std::u16string_view type, std::u16string target)
{
    // The counter rises before use, so the first id is "rId1"; ids given by the caller do not
    // advance it.
    std::u16string id = u"rId" + core::string_ito(++numbered_);
    add(id, type, std::move(target));
    return id;
}

std::vector<uint8_t> DocxRelationships::part() const
{
    DocxXmlPart part;
    part.writer().startElementNS(u"Relationships", kPackageRelationshipsNamespace);
    for (const Relationship& entry : entries_) {
        part.writer().startElementNS(u"Relationship", kPackageRelationshipsNamespace);
        part.attribute(u"Id", entry.id);
        part.attribute(u"Type", entry.type);
        part.attribute(u"Target", entry.target);
        part.end();
    }
    part.end();
    return part.finish();
}

}  // namespace tabra
