#pragma once
// The host's compact-width service for tests: a list of entries, each giving a width in device
// units or, when made without one, offering no width.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "core/Process.h"
#include "model/interface/ICompactWidthService.h"

namespace tabra::test {

class CompactWidthEntryFake : public core::ObjectRoot, public ICompactWidthEntry {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        if (!width) return iid == IUnknown::iid ? static_cast<IUnknown*>(static_cast<ICompactWidthEntry*>(this)) : nullptr;
        return core::findIn<ICompactWidthEntry>(this, iid);
    }
    int32_t getWidth() override { return width.value_or(0); }

    std::optional<int32_t> width;
};

class CompactWidthServiceFake : public core::ObjectRoot, public ICompactWidthService {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICompactWidthService>(this, iid); }
    std::vector<core::ComPtr<IUnknown>> getEntries() override { return entries; }

    // Adds an entry of the width (none: an entry without one).
    void addEntry(std::optional<int32_t> width)
    {
        core::ComPtr<IUnknown> entry;
        core::create_plain<CompactWidthEntryFake>(IUnknown::iid, entry.putVoid());
        static_cast<CompactWidthEntryFake*>(entry.get())->width = width;
        entries.push_back(entry);
    }

    std::vector<core::ComPtr<IUnknown>> entries;
};

// A service registered with the process under its interface identifier, kept alive by the
// process.
inline CompactWidthServiceFake* registerCompactWidthService(core::ZOKA_Process& process)
{
    core::ComPtr<ICompactWidthService> service;
    core::create_plain<CompactWidthServiceFake>(ICompactWidthService::iid, service.putVoid());
    process.registerService(ICompactWidthService::iid, service.get());
    return static_cast<CompactWidthServiceFake*>(service.get());
}

}  // namespace tabra::test
