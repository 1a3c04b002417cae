#include "import/xlsx/Relationships.h"

#include <unordered_set>

#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

std::vector<ooxml::Relationship> readRelationships(excel::XmlPartReader& part)
{
    std::vector<ooxml::Relationship> relationships;
    std::unordered_set<std::u16string> ids;
    while (part.next()) {
        if (!part.isStart(u"Relationship")) continue;
        if (relationships.size() >= kMaxStyleRecords) raiseTooMany(part, u"Relationship", kMaxStyleRecords);
        // An id names one relationship: a later one with the same id is not another.
        std::u16string id = part.attribute(u"Id");
        if (!ids.insert(id).second) continue;
        relationships.push_back({std::move(id), part.attribute(u"TargetMode"), part.attribute(u"Target"), part.attribute(u"Type")});
    }
    return relationships;
}

}  // namespace tabra::xlsx
