#include "import/ods/styles/StyleTables.h"

#include "import/ods/styles/StyleErrors.h"

namespace tabra::ods {

namespace {

template <class Table>
const typename Table::mapped_type* find(const Table& table, std::u16string_view name)
{
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class Table, class Record>
void store(Table& table, std::u16string name, Record record)
{
    table.insert_or_assign(std::move(name), std::move(record));
}

}  // namespace

void OdsStyleTables::addStyle(std::u16string name, std::shared_ptr<const OdsStyleEntry> entry)
{
    store(styles_, std::move(name), std::move(entry));
}

void OdsStyleTables::addDefaultStyle(std::u16string family, std::shared_ptr<const OdsDefaultStyleRecord> entry)
{
    store(defaultStyles_, std::move(family), std::move(entry));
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

const OdsStyleEntry* OdsStyleTables::findEntry(std::u16string_view name) const
{
    const auto* entry = find(styles_, name);
    return entry ? entry->get() : nullptr;
}

const OdsStyleRecord* OdsStyleTables::findStyle(std::u16string_view name) const
{
    const OdsStyleEntry* entry = findEntry(name);
    if (entry && entry->kind != OdsStyleKind::Style) raiseWrongStyleKind(name, u"cell, column or drawing style");
    return static_cast<const OdsStyleRecord*>(entry);
}

const OdsStyleRecord* OdsStyleTables::findStyleIfAny(std::u16string_view name) const
{
    const OdsStyleEntry* entry = findEntry(name);
    return entry && entry->kind == OdsStyleKind::Style ? static_cast<const OdsStyleRecord*>(entry) : nullptr;
}

const OdsDefaultStyleRecord* OdsStyleTables::findDefaultStyle(std::u16string_view family) const
{
    const auto* entry = find(defaultStyles_, family);
    return entry ? entry->get() : nullptr;
}

const OdsHatchRecord* OdsStyleTables::findHatch(std::u16string_view name) const { return find(hatches_, name); }

const OdsStrokeDashRecord* OdsStyleTables::findStrokeDash(std::u16string_view name) const { return find(strokeDashes_, name); }

const OdsGradientRecord* OdsStyleTables::findGradient(std::u16string_view name) const { return find(gradients_, name); }

}  // namespace tabra::ods
