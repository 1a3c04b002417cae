/*
 * Collects paragraph records in the order the reader meets them. readChild takes a paragraph or
 * heading directly and hands a list to readList, which calls itself for lists within items, so
 * nested lists are flattened and their levels are not kept.
 */
#include "import/ods/shapes/OdsParagraphList.h"

#include <algorithm>

#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsParagraphs.h"
#include "import/ods/numbers/OdsElementContent.h"
#include "xml2/XmlReader.h"

namespace tabra::ods {

RefPtr<OdsParagraphRecord> OdsParagraphList::at(int32_t index) const
{
    if (index < 0 || index >= count()) return nullptr;
    return paragraphs_[static_cast<size_t>(index)];
}

bool OdsParagraphList::hasText() const
{
    return std::any_of(paragraphs_.begin(), paragraphs_.end(), [](const RefPtr<OdsParagraphRecord>& p) { return !p->spans.empty(); });
}

bool OdsParagraphList::readChild(xml2::IXmlReader& reader)
{
    const std::u16string_view name = reader.localName();
    if (name == u"p" || name == u"h") add(readParagraph(reader));
    else if (name == u"list") readList(reader, 1);
    else return false;
    return true;
}

// A list's items and headers hold paragraphs, headings and lists of their own.
void OdsParagraphList::readList(xml2::IXmlReader& reader, int depth)
{
    // The outermost list counts as depth 1; checking before anything is read bounds the recursion.
    if (depth > kMaxTextDepth) raiseWrongFormat(kLineTooDeep, u"lists nested too deeply in a drawing's text");
    OdsElementContent list(reader);
    while (list.next()) {
        if (!list.isStart()) continue;
        if (!list.isStart(u"list-item") && !list.isStart(u"list-header")) {
            list.passOver();
            continue;
        }
        // This walk ends at the item's own end tag. A nested list is read through to its end tag
        // first, so its items and its end cannot stop either outer walk early.
        OdsElementContent item(reader);
        while (item.next()) {
            if (!item.isStart()) continue;
            if (item.isStart(u"p") || item.isStart(u"h")) add(readParagraph(reader));
            else if (item.isStart(u"list")) readList(reader, depth + 1);
            else item.passOver();
        }
    }
}

}  // namespace tabra::ods
