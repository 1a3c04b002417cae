/*
 * Keeps the records of one import in ordered maps, where adding under a known name overwrites the
 * record. Named styles and data styles lie in two tables but share one set of names, so reading a
 * data style removes a style of that name, and a strict lookup tells a missing name from one that
 * belongs to a data style. Lookups hand out plain pointers that the tables own.
 */
#include "import/ods/styles/StyleTables.h"

#include "import/ods/styles/StyleErrors.h"

namespace tabra::ods {

namespace {

// The pointer leads into the map's own node: adding other names leaves it valid, erasing the name
// does not.
template <class Table>
const typename Table::mapped_type* find(const Table& table, std::u16string_view name)
{
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class Table, class Record>
void store(Table& table, std::u16string name, Record record)
{
    // A plain insert would keep the first definition; this lets the last one win.
    table.insert_or_assign(std::move(name), std::move(record));
}

}  // namespace

void OdsStyleTables::addStyle(std::shared_ptr<const OdsStyleRecord> style)
{
    // The name is copied first because the record is moved away in the next statement.
    std::u16string name = style->name;
    store(styles_, std::move(name), std::move(style));
}

void OdsStyleTables::addDefaultStyle(std::shared_ptr<const OdsDefaultStyleRecord> style)
{
    std::u16string family = style->family;
    store(defaultStyles_, std::move(family), std::move(style));
}

bool OdsStyleTables::readDataStyle(xml2::IXmlReader& reader, const OdsTextPropertiesReader& textProperties)
{
    const std::optional<OdsDataStyleKind> kind = dataStyleKindOf(reader.localName());
    if (!kind) return false;
    // Qualified, since the bare name would find this member function instead of the free one.
    OdsDataStyleRecord style = tabra::ods::readDataStyle(reader, *kind, textProperties);
    // Must come before the move below, which takes the name along. With the old style left in
    // place, findStyle would return it instead of raising the error.
    styles_.erase(style.name);
    dataStyles_.add(std::move(style));
    return true;
}

void OdsStyleTables::addHatch(OdsHatchRecord hatch)
{
    std::u16string name = hatch.name;
    store(hatches_, std::move(name), std::move(hatch));
}

void OdsStyleTables::addStrokeDash(OdsStrokeDashRecord dash)
{
    std::u16string name = dash.name;
    store(strokeDashes_, std::move(name), std::move(dash));
}

void OdsStyleTables::addGradient(OdsGradientRecord gradient)
{
    std::u16string name = gradient.name;
    store(gradients_, std::move(name), std::move(gradient));
}

const OdsStyleRecord* OdsStyleTables::findStyle(std::u16string_view name) const
{
    const OdsStyleRecord* style = findStyleIfAny(name);
    if (!style && dataStyles_.find(name)) raiseWrongStyleKind(name, u"cell, column or drawing style");
    return style;
}

const OdsStyleRecord* OdsStyleTables::findStyleIfAny(std::u16string_view name) const
{
    const auto* style = find(styles_, name);
    return style ? style->get() : nullptr;
}

const OdsDefaultStyleRecord* OdsStyleTables::findDefaultStyle(std::u16string_view family) const
{
    const auto* style = find(defaultStyles_, family);
    return style ? style->get() : nullptr;
}

const OdsHatchRecord* OdsStyleTables::findHatch(std::u16string_view name) const { return find(hatches_, name); }

const OdsStrokeDashRecord* OdsStyleTables::findStrokeDash(std::u16string_view name) const { return find(strokeDashes_, name); }

const OdsGradientRecord* OdsStyleTables::findGradient(std::u16string_view name) const { return find(gradients_, name); }

}  // namespace tabra::ods
