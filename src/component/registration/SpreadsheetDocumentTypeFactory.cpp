/*
 * Tells the platform about one scripting type, SpreadsheetDocument, in the environments listed
 * below. collectTypeInfos and getTypeInfo choose by environment or by type identifier and then
 * share fill, which writes the record. The record's object comes from the service kept by
 * registerService, so that call has to come first for records to carry one.
 */
#include "component/registration/SpreadsheetDocumentTypeFactory.h"

#include <algorithm>

#include "component/registration/ClassRecord.h"
#include "component/scripting/TypeNames.h"

namespace tabra {

namespace {

// The environments SpreadsheetDocument is offered in.
constexpr GUID kOfferedCategories[] = {
    core::kClientTypeInfoCategory,           core::kLogFormTypeInfoCategory,
    core::kUUIDNull,                         core::kLogFormControllerTypeInfoCategory,
    core::kSysFormControllerTypeInfoCategory, core::kMobileAppTypeInfoCategory,
    core::kUserDefinedTypeInfoCategory,
};

// What the platform reads from a record with its own meaning.
constexpr uint64_t kRecordNumberField = 12;
constexpr uint32_t kRecordCode = 20;

// The category argument lists the class under ITypeInfoProvider's identifier, the category by
// which providers are registered.
ZOKA_ClassRecord gRecord = makeClassRecord(SpreadsheetDocumentTypeFactory::kClassId, &SpreadsheetDocumentTypeFactory::creator,
                                           core::SharingKind::Ordinary, &implementedCategories<ITypeInfoProvider::iid>);
const ClassRecordLink gLink(gRecord);

}  // namespace

HRESULT SpreadsheetDocumentTypeFactory::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<SpreadsheetDocumentTypeFactory>(outer, iid, out);
}

void SpreadsheetDocumentTypeFactory::collectTypeInfos(const GUID& category, int language, std::vector<core::TypeInfo>& out)
{
    // An environment outside the list leaves out as it was; a listed one gains exactly one record
    // behind those already there.
    if (std::find(std::begin(kOfferedCategories), std::end(kOfferedCategories), category) == std::end(kOfferedCategories))
        return;
    fill(out.emplace_back(), language);
}

bool SpreadsheetDocumentTypeFactory::getTypeInfo(const GUID& typeId, int language, core::TypeInfo& out)
{
    // For a foreign type the record is left untouched, so callers must not read out after false.
    if (typeId != kSpreadsheetDocumentType.typeId) return false;
    fill(out, language);
    return true;
}

int SpreadsheetDocumentTypeFactory::typePatternRank(const core::TypeDomainPattern& pattern)
{
    return pattern.contains(kSpreadsheetDocumentType.typeId) ? kDocumentPatternRank : 0;
}

void SpreadsheetDocumentTypeFactory::registerService(IUnknown* object, const GUID& key)
{
    // Services under other keys are ignored. A later one under this key replaces the former, and
    // an object that lacks the interface leaves service_ empty.
    if (key == ITypeInfoService::iid) service_ = core::query<ITypeInfoService>(object);
}

void SpreadsheetDocumentTypeFactory::fill(core::TypeInfo& record, int language)
{
    record.typeId = kSpreadsheetDocumentType.typeId;
    record.name = core::term_string(kSpreadsheetDocumentType.name, language);
    record.numberField = kRecordNumberField;
    record.code = kRecordCode;
    record.firstFlag = false;
    record.secondFlag = true;
    // Without a service the object field keeps what it held, which matters in getTypeInfo, where
    // the caller supplies the record.
    if (service_) record.object = service_->typeObject(nullptr);
}

}  // namespace tabra
