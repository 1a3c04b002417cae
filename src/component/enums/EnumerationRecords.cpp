// The class-registration records of the enumerations: for each, its factory type, its manager and
// its value type, all plain only and kept once by the process.
#include <array>
#include <utility>

#include "component/enums/EnumManager.h"
#include "component/enums/EnumTypes.h"
#include "component/enums/EnumerationTable.h"
#include "component/registration/ClassRecord.h"
#include "core/UncountedObject.h"

namespace tabra::enums {

namespace {

// The category of the enumerations' value types, beside the type category.
constexpr GUID kEnumValueTypeCategory = core::guid("{64CDAF0B-FCCD-4B65-94BA-9CC91DB87421}");

// The creator of class T for enumeration I: no aggregation.
template <class T, size_t I>
HRESULT createForEnumeration(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return core::create_uncounted<T>(iid, out, enumerationTables()[I]);
}

// The names of enumeration I's value type in languages 0 to 3, then null; filled on every call.
template <size_t I>
const char16_t* const* valueTypeNames() noexcept
{
    constexpr size_t kLanguages = core::EnumValFactoryTypeBase::kNameLanguages;
    static std::array<const char16_t*, kLanguages + 1> names{};
    for (size_t language = 0; language < kLanguages; ++language)
        names[language] = core::term_string(enumerationTables()[I].name, static_cast<int>(language));
    names[kLanguages] = nullptr;
    return names.data();
}

constexpr auto kSingle = core::SharingKind::ProcessSingle;
constexpr size_t kClassesPerEnumeration = 3;

template <size_t I>
std::array<ZOKA_ClassRecord, kClassesPerEnumeration> recordsOf() noexcept
{
    const EnumerationIds& ids = enumerationTables()[I].ids;
    return {makeClassRecord(ids.factoryType, &createForEnumeration<EnumFactoryType, I>, kSingle,
                            &implementedCategories<core::IType::iid>),
            makeClassRecord(ids.manager, &createForEnumeration<EnumManager, I>, kSingle),
            makeClassRecord(ids.valueType, &createForEnumeration<EnumValueType, I>, kSingle,
                            &implementedCategories<core::IType::iid, kEnumValueTypeCategory>, &valueTypeNames<I>)};
}

template <size_t... I>
std::array<ZOKA_ClassRecord, kClassesPerEnumeration * sizeof...(I)> allRecords(std::index_sequence<I...>) noexcept
{
    std::array<ZOKA_ClassRecord, kClassesPerEnumeration * sizeof...(I)> records{};
    size_t at = 0;
    for (const auto& three : {recordsOf<I>()...})
        for (const ZOKA_ClassRecord& record : three) records[at++] = record;
    return records;
}

std::array<ZOKA_ClassRecord, kClassesPerEnumeration * kEnumerationCount> gRecords =
    allRecords(std::make_index_sequence<kEnumerationCount>{});
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra::enums
