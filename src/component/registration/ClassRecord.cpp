/*
 * Supplies the callbacks of records with nothing to report, and links records into the module
 * object from constructors.
 */
#include "component/registration/ClassRecord.h"

#include "component/ComponentEntry.h"

namespace tabra {

const char16_t* noDescription() noexcept { return nullptr; }

const core::CategoryEntry* noCategories() noexcept { return nullptr; }

void noObjectMain(bool) noexcept {}

const char16_t* const* noTypeNames() noexcept { return nullptr; }

ClassRecordLink::ClassRecordLink(ZOKA_ClassRecord& record) noexcept { componentModule().link(record); }

ClassRecordLink::ClassRecordLink(std::span<ZOKA_ClassRecord> records) noexcept
{
    // Taken by reference, so the static record is linked and not a loop copy.
    for (ZOKA_ClassRecord& record : records) componentModule().link(record);
}

}  // namespace tabra
