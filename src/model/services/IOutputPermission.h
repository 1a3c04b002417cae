#pragma once
// The platform's output-permission service: whether documents that leave their Output setting to
// the platform may be printed and written.
#include "core/Com.h"

namespace tabra {

inline constexpr GUID kOutputPermissionServiceId = core::guid("{2EEEAE1D-D63C-4177-A68B-9EAB2F7FE6BA}");

struct IOutputPermission : IUnknown {
    static constexpr GUID iid = kOutputPermissionServiceId;

    virtual bool isOutputAllowed() = 0;

protected:
    ~IOutputPermission() = default;
};

}  // namespace tabra
