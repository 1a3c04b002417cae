/*
 * Exposes a few values of the process settings through a COM interface. The object holds no copy:
 * each getter asks settings() again at the time of the call.
 */
#include "core/Environment.h"

#include "core/Settings.h"

namespace core {

namespace {

class PlatformEnvironment : public ObjectRoot, public IPlatformEnvironment {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IPlatformEnvironment>(this, iid); }

    int32_t getCompatibilityVersion() override { return settings().compatibilityVersion(); }
    bool isClient() override { return settings().isClient(); }
    int32_t getInterfaceVariant() override { return settings().interfaceVariant(); }
};

}  // namespace

ComPtr<IPlatformEnvironment> create_platform_environment()
{
    ComPtr<IPlatformEnvironment> environment;
    // Creates the object and stores the requested interface pointer straight into the smart
    // pointer that is returned.
    create_plain<PlatformEnvironment>(IPlatformEnvironment::iid, environment.putVoid());
    return environment;
}

}  // namespace core
