#include "import/xlsx/Relationships.h"

#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XmlPartReader.h"

namespace tabra::xlsx {

std::vector<ooxml::Relationship> readRelationships(XmlPartReader& part)
{
    std::vector<ooxml::Relationship> relationships;
    while (part.next()) {
        if (!part.isStart(u"Relationship")) continue;
        if (relationships.size() >= kMaxStyleRecords) raiseWrongFormat(kLineTooManyRecords);
        relationships.push_back({part.attribute(u"Id"), part.attribute(u"TargetMode"), part.attribute(u"Target"),
                                 part.attribute(u"Type")});
    }
    return relationships;
}

}  // namespace tabra::xlsx
