#pragma once
// The component environment as the model reaches it: the one process-wide object of the
// component, asked of the process by its interface identifier. The model uses its compact-document
// builder and the compact level it holds.
#include <cstdint>

#include "core/Com.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

struct ITabraDocument;

struct IComponentServices : IUnknown {
    static constexpr GUID iid = core::guid("{A7330724-0C11-4C3D-97AB-83B6B8D5E2DD}");

    // A new document holding the compact presentation of the source for the level and flags;
    // the source does not change.
    virtual core::ComPtr<ITabraDocument> buildCompactDocument(ITabraDocument* source, int32_t level, uint32_t flags) = 0;
    // The compact level the environment holds; negative when none is set.
    virtual int32_t getCompactLevel() = 0;

protected:
    ~IComponentServices() = default;
};

// The component environment of the current process, or null.
inline IComponentServices* getTabraEnvironment() { return serviceById<IComponentServices>(IComponentServices::iid); }

}  // namespace tabra
