/*
 * Names the column, row and table styles by their content and writes them out as style elements.
 * The first request for a key makes its name and later ones get the same name back. The write step
 * lists what was requested up to then, so it belongs after the last request.
 */
#include "export/ods/content/OdsAxisStyles.h"

#include <algorithm>
#include <vector>

#include "core/String.h"
#include "export/ods/exporter/XmlElementScope.h"

namespace tabra::ods {

namespace {

// These values index kPrefixes, kFamilies, counts_ and kProperties, and set the order of the
// families in the output; the tables must change together.
enum Family { kColumn = 0, kRow = 1, kTable = 2 };
constexpr const char16_t* kPrefixes[] = {u"co", u"ro", u"ta"};
constexpr const char16_t* kFamilies[] = {u"table-column", u"table-row", u"table"};

}  // namespace

const std::u16string& OdsAxisStyles::add(int family, const std::u16string& value, bool breakBefore)
{
    // A first width gets "co1", the same width with a page break "co2", and the first one again
    // "co1". The returned reference stays valid as more styles come, since a map doesn't move its
    // entries.
    const auto [found, added] = styles_.try_emplace(Key{family, value, breakBefore});
    if (added) found->second = kPrefixes[family] + core::string_ito(++counts_[family]);
    return found->second;
}

const std::u16string& OdsAxisStyles::columnStyle(const std::u16string& width, bool breakBefore)
{
    return add(kColumn, width, breakBefore);
}

const std::u16string& OdsAxisStyles::rowStyle(const std::u16string& height, bool breakBefore)
{
    return add(kRow, height, breakBefore);
}

const std::u16string& OdsAxisStyles::tableStyle(const std::u16string& masterPage) { return add(kTable, masterPage, false); }

void OdsAxisStyles::write(XmlWriterSlot& slot) const
{
    // By family, then in the order named.
    std::vector<const std::pair<const Key, std::u16string>*> ordered;
    for (const auto& style : styles_) ordered.push_back(&style);
    // The map sorts by the length's text, so the number behind the two-letter prefix is compared
    // instead; as a number, 10 follows 9, where as text "ro10" would come before "ro9".
    std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        const int familyA = std::get<0>(a->first);
        const int familyB = std::get<0>(b->first);
        if (familyA != familyB) return familyA < familyB;
        return core::string_tol(std::u16string_view(a->second).substr(2)) < core::string_tol(std::u16string_view(b->second).substr(2));
    });
    for (const auto* style : ordered) {
        const auto& [family, value, breakBefore] = style->first;
        XmlElementScope element(slot, u"style:style");
        element.writeAttribute(u"style:name", style->second);
        element.writeAttribute(u"style:family", kFamilies[family]);
        if (family == kTable) element.writeAttribute(u"style:master-page-name", value);
        static constexpr const char16_t* kProperties[] = {u"style:table-column-properties", u"style:table-row-properties",
                                                          u"style:table-properties"};
        XmlElementScope properties(slot, kProperties[family]);
        if (family == kColumn) properties.writeAttribute(u"style:column-width", value);
        if (family == kRow) {
            properties.writeAttribute(u"style:row-height", value);
            // Keeps the reading application from replacing the given height with one fitted to the
            // content.
            properties.writeAttribute(u"style:use-optimal-row-height", u"false");
        }
        if (family == kTable) properties.writeAttribute(u"table:display", u"true");
        if (breakBefore) properties.writeAttribute(u"fo:break-before", u"page");
        properties.end();
        element.end();
    }
}

}  // namespace tabra::ods
