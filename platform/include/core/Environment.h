#pragma once
// The platform environment service: facts about the host the component runs in, taken from the
// settings at every call.
#include <cstdint>

#include "core/Com.h"

namespace core {

inline constexpr GUID kPlatformEnvironmentServiceId = core::guid("{C09E12F6-7FC0-4840-8B69-B16DDE91E2EC}");

struct IPlatformEnvironment : IUnknown {
    static constexpr GUID iid = kPlatformEnvironmentServiceId;
    // The platform version whose behaviour the configuration asks for, such as 80316.
    virtual int32_t getCompatibilityVersion() = 0;
    // True when the component runs on the client side.
    virtual bool isClient() = 0;
    // The host's interface variant code; 8, 16 and 32 select the enlarged presentation.
    virtual int32_t getInterfaceVariant() = 0;

protected:
    ~IPlatformEnvironment() = default;
};

// A new platform environment object.
ComPtr<IPlatformEnvironment> create_platform_environment();

}  // namespace core
