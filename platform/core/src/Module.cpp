/*
 * Carries class records from a module's linked list into the class table of a process and takes
 * them out again. Records are linked first; registering then walks the list and has a registrar
 * turn each record into a process entry, while revoking walks the same list and removes entries by
 * class id. The list runs through the records' own next pointers, so a record must live as long as
 * the module may walk it.
 */
#include "core/Module.h"

#include "core/Process.h"

#include <optional>

namespace core {

const char* platform_version() noexcept { return "8.1.11"; }

void ZOKA_ClassRegistrar::registerClass(const ZOKA_ClassRecord& record)
{
    // The class id is the key for revoking, so a record without one is passed over here and in
    // revokeClass.
    if (!record.clsid) return;
    ZOKA_Process::ClassEntry entry;
    entry.clsid = *record.clsid;
    entry.creator = record.creator;
    if (record.classObject && record.creator)
        record.classObject(record.creator, IClassFactory::iid, entry.factory.putVoid());
    entry.sharingKind = record.sharingKind;
    if (record.serviceId) entry.serviceId = *record.serviceId;
    if (record.categoryMap) {
        // The table ends at the first entry with a null category; entries of a kind other than 1
        // are not carried over.
        for (const CategoryEntry* c = record.categoryMap(); c && c->category; ++c)
            if (c->kind == 1) entry.categories.push_back(*c->category);
    }
    if (record.typeNames) {
        const char16_t* const* names = record.typeNames();
        for (size_t i = 0; names && names[i]; ++i) entry.typeNames.emplace_back(names[i]);
    }
    if (record.componentName) entry.component = record.componentName;
    process_.registerClass(std::move(entry));
}

void ZOKA_ClassRegistrar::revokeClass(const ZOKA_ClassRecord& record)
{
    if (record.clsid) process_.revokeClass(*record.clsid);
}

std::vector<ZOKA_ClassRegistrar::Registered> ZOKA_ClassRegistrar::registered() const
{
    std::vector<Registered> result;
    // Just the first type name is reported, or an empty string for a class that has none.
    for (const auto& c : process_.registeredClasses())
        result.push_back({c.clsid, c.typeNames.empty() ? std::u16string() : c.typeNames.front(), c.sharingKind, c.component});
    return result;
}

void ZOKA_Module::initialize() { initialized_ = true; }

void ZOKA_Module::cleanup() { initialized_ = false; }

void ZOKA_Module::registerAll(ZOKA_Process* process, ZOKA_ClassRegistrar* registrar)
{
    if (!registrar && !process) return;
    std::optional<ZOKA_ClassRegistrar> own;
    // A registrar passed in takes precedence over the process. Otherwise a local one is built in
    // own, which must outlive the loop because target refers to it.
    ZOKA_ClassRegistrar& target = registrar ? *registrar : own.emplace(*process);
    for (ZOKA_ClassRecord* r = head_; r; r = r->next) target.registerClass(*r);
}

void ZOKA_Module::revokeAll(ZOKA_Process* process, ZOKA_ClassRegistrar* registrar)
{
    if (!registrar && !process) return;
    std::optional<ZOKA_ClassRegistrar> own;
    ZOKA_ClassRegistrar& target = registrar ? *registrar : own.emplace(*process);
    for (ZOKA_ClassRecord* r = head_; r; r = r->next) target.revokeClass(*r);
}

void ZOKA_Module::link(ZOKA_ClassRecord& record) noexcept
{
    // Linking a record twice must do nothing: relinking the head would make it its own successor,
    // and each walk over the list would never end.
    for (ZOKA_ClassRecord* r = head_; r; r = r->next)
        if (r == &record) return;
    // New records go to the front, so registration runs in the reverse order of linking.
    record.next = head_;
    head_ = &record;
}

size_t ZOKA_Module::recordCount() const noexcept
{
    size_t n = 0;
    for (ZOKA_ClassRecord* r = head_; r; r = r->next) ++n;
    return n;
}

}  // namespace core
