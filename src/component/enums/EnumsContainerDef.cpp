/*
 * Describes the enumerations to the script engine as read-only properties. Every per-property
 * answer except writability goes through tableAt, so an index outside the tables gets null, false
 * or empty names instead of a read past the end. The class is registered as one object per
 * process.
 */
#include "component/enums/EnumsContainerDef.h"

#include "component/enums/EnumerationTable.h"
#include "component/registration/ClassRecord.h"
#include "core/UncountedObject.h"

namespace tabra::enums {

namespace {

// Null for a negative index or one from 20 up; callers must test the result before using it.
const EnumerationTable* tableAt(int propIndex) noexcept
{
    auto tables = enumerationTables();
    return propIndex >= 0 && static_cast<size_t>(propIndex) < tables.size() ? &tables[static_cast<size_t>(propIndex)]
                                                                             : nullptr;
}

constexpr GUID kContainerDefCategory1 = core::guid("{D751C9CA-B011-4E2C-8D8D-39652A5A6BCE}");
constexpr GUID kContainerDefCategory2 = core::guid("{C98659E8-58D8-4C5A-8768-39025CABF144}");
constexpr GUID kContainerDefCategory3 = core::guid("{238ADC27-1B64-40FD-BAA9-A734AE127E1D}");

ZOKA_ClassRecord gRecord = makeClassRecord(
    kEnumsContainerDefClassId, &core::creator_uncounted<EnumsContainerDef>, core::SharingKind::ProcessSingle,
    &implementedCategories<kContainerDefCategory1, kContainerDefCategory2, kContainerDefCategory3>);
const ClassRecordLink gLink(gRecord);

}  // namespace

void* EnumsContainerDef::findInterface(const IID& iid) noexcept
{
    return core::findIn<core::IContextDef, core::IContextDefExt, core::IDestroy>(this, iid);
}

HRESULT EnumsContainerDef::finalConstruct()
{
    // The names come from constant tables, so the cache can be filled once here and needs no
    // refresh.
    initNameCache();
    return S_OK;
}

int EnumsContainerDef::getNProps() { return static_cast<int>(kEnumerationCount); }

const char16_t* EnumsContainerDef::getPropName(int propIndex, int language)
{
    const EnumerationTable* table = tableAt(propIndex);
    return table ? core::term_string(table->name, language) : nullptr;
}

bool EnumsContainerDef::isPropReadable(int propIndex) { return tableAt(propIndex) != nullptr; }

bool EnumsContainerDef::isPropWritable(int) { return false; }

void EnumsContainerDef::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    const EnumerationTable* table = tableAt(propIndex);
    out.englishName = table ? core::term_string(table->name, 0) : u"";
    out.russianName = table ? core::term_string(table->name, 1) : u"";
    // getPropTypePattern returns false only for an index outside the tables, so the negation makes
    // anyType true exactly when no pattern was written to out.types.
    out.anyType = !getPropTypePattern(propIndex, out.types);
}

bool EnumsContainerDef::getPropTypePattern(int propIndex, core::TypeDomainPattern& out)
{
    const EnumerationTable* table = tableAt(propIndex);
    if (!table) return false;
    out = core::TypeDomainPattern(table->ids.factoryType);
    return true;
}

bool EnumsContainerDef::providesPropDefaultType(int propIndex, core::TypeDomainPattern& out)
{
    const EnumerationTable* table = tableAt(propIndex);
    if (!table) return false;
    // Property 14 gets its value type as default and property 15 its factory type. This differs
    // from getPropTypePattern, which gives the factory type for both.
    out = core::TypeDomainPattern(propIndex < kFirstFactoryDefaultTypeProperty ? table->ids.valueType
                                                                               : table->ids.factoryType);
    return true;
}

}  // namespace tabra::enums
