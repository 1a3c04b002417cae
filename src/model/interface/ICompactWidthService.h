#pragma once
// The host's compact widths: a platform service, registered under its interface identifier, that
// lists entries whose first one gives the width a document in compact mode is built for when
// neither the caller nor the component environment names one. The width is in device units of
// the screen; the document converts it into width units with its own layouter's metrics.
#include <cstdint>
#include <vector>

#include "core/Com.h"

namespace tabra {

struct ICompactWidthEntry : IUnknown {
    static constexpr GUID iid = core::guid("{AE17596A-9A93-4D3F-B782-67C3F6BF01B0}");

    virtual int32_t getWidth() = 0;

protected:
    ~ICompactWidthEntry() = default;
};

struct ICompactWidthService : IUnknown {
    static constexpr GUID iid = core::guid("{71F1B443-247B-43AA-968D-E123357172DA}");

    // The entries in the host's order; an entry that gives no width does not offer
    // ICompactWidthEntry.
    virtual std::vector<core::ComPtr<IUnknown>> getEntries() = 0;

protected:
    ~ICompactWidthService() = default;
};

}  // namespace tabra
