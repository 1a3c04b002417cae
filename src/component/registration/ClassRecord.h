#pragma once
// The class-registration records of the component. Every class has one static ZOKA_ClassRecord,
// made with makeClassRecord, and one static ClassRecordLink that puts it into the component's
// module object at static initialization:
//
//   ZOKA_ClassRecord gRecord = tabra::makeClassRecord(kClassId, &createThing, core::SharingKind::Ordinary);
//   const tabra::ClassRecordLink gLink(gRecord);
#include <span>

#include "core/Com.h"
#include "core/Module.h"

namespace tabra {

// The component name every record carries.
inline constexpr char kComponentName[] = "tabra";

using CategoryMapFunction = const core::CategoryEntry* (*)();
using TypeNamesFunction = const char16_t* const* (*)();

// The functions a record points to where the class has nothing to say: no description, no
// categories, nothing to do at attach and detach, no type names.
const char16_t* noDescription() noexcept;
const core::CategoryEntry* noCategories() noexcept;
void noObjectMain(bool attach) noexcept;
const char16_t* const* noTypeNames() noexcept;

// The category list of a class that implements the given categories.
template <const GUID&... Categories>
const core::CategoryEntry* implementedCategories() noexcept
{
    static constexpr core::CategoryEntry kList[] = {{1, &Categories}..., {0, nullptr}};
    return kList;
}

// A record with the fields every record of the component shares: no update-registry function, the
// platform's class-object function, no cached class object, cookie 0, the component name, unlinked.
// serviceId is set only for SharingKind::Service.
constexpr ZOKA_ClassRecord makeClassRecord(const GUID& clsid, core::Creator creator, core::SharingKind kind,
                                           CategoryMapFunction categories = &noCategories,
                                           TypeNamesFunction typeNames = &noTypeNames,
                                           const GUID* serviceId = nullptr) noexcept
{
    return ZOKA_ClassRecord{&clsid,        nullptr,    &core::class_object_for, creator,
                            nullptr,       0,          &noDescription,          categories,
                            &noObjectMain, static_cast<uint64_t>(kind), typeNames, serviceId,
                            kComponentName, nullptr};
}

// Links records into the component's module object when it is constructed.
class ClassRecordLink {
public:
    explicit ClassRecordLink(ZOKA_ClassRecord& record) noexcept;
    explicit ClassRecordLink(std::span<ZOKA_ClassRecord> records) noexcept;
};

}  // namespace tabra
