/*
 * Gives scripts the manager of an enumeration when they read the property of that index.
 * finalConstruct binds the definition, which names the properties; getPropVal then finds the class
 * identifier in the enumeration tables and asks the process for the object. Both sides count by
 * the same table order.
 */
#include "component/enums/EnumsContainer.h"

#include "component/enums/EnumerationTable.h"
#include "component/enums/EnumsContainerDef.h"
#include "component/registration/ClassRecord.h"
#include "core/Process.h"
#include "core/Value.h"

namespace tabra::enums {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(kEnumsContainerClassId, &core::creator_plain_or_aggregated<EnumsContainer>,
                                           core::SharingKind::Ordinary, &implementedCategories<kGlobalNamesCategory>);
const ClassRecordLink gLink(gRecord);

}  // namespace

HRESULT EnumsContainer::finalConstruct()
{
    core::ZOKA_Process* process = core::current_process();
    auto definition = process ? process->createObject<core::IContextDef>(kEnumsContainerDefClassId) : nullptr;
    if (!definition) return E_FAIL;
    setIContextDef(definition.get());
    return S_OK;
}

bool EnumsContainer::getPropVal(int propIndex, core::GenericValue& out)
{
    auto tables = enumerationTables();
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (propIndex < 0 || static_cast<size_t>(propIndex) >= tables.size()) return true;
    core::ZOKA_Process* process = core::current_process();
    auto manager = process ? process->createObject<core::IValue>(tables[static_cast<size_t>(propIndex)].ids.manager)
                           : nullptr;
    // The manager is requested on each read; the container keeps none itself.
    out.setIValue(manager.get());
    return true;
}

bool EnumsContainer::setPropVal(int, const core::GenericValue&) { return false; }

bool EnumsContainer::call(int, core::GenericValue*, const core::ArgumentList&) { return false; }

const GUID* EnumsContainer::getTypeGuid() { return &kEnumsContainerDefClassId; }

}  // namespace tabra::enums
