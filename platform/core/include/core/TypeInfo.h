#pragma once
// The record by which a type-information provider tells the platform about a type it offers, and
// the categories (environments) the platform asks for.
#include <cstdint>
#include <string>

#include "core/Com.h"

namespace core {

struct TypeInfo {
    GUID typeId{};
    std::u16string name;
    // Two numbers and two flags the platform reads with its own meaning.
    uint64_t numberField = 0;
    uint32_t code = 0;
    bool firstFlag = false;
    bool secondFlag = false;
    // An optional interface the provider attaches (counted).
    ComPtr<IUnknown> object;
};

// The environments a provider is asked about (identifiers of this platform; kUUIDNull asks about
// the common one).
inline constexpr GUID kClientTypeInfoCategory = core::guid("{262353B9-11D6-4AF5-BA97-0C14A67D32AC}");
inline constexpr GUID kLogFormTypeInfoCategory = core::guid("{874298EC-13E5-4030-95B4-19C67A823E19}");
inline constexpr GUID kLogFormControllerTypeInfoCategory = core::guid("{C71627F5-45C8-4554-A5E6-0B0FCF62C617}");
inline constexpr GUID kSysFormControllerTypeInfoCategory = core::guid("{52C231B2-369A-452C-8D8B-25170067B9CA}");
inline constexpr GUID kMobileAppTypeInfoCategory = core::guid("{AACF3E0B-195D-4CD6-AB6C-6A0EC893162C}");
inline constexpr GUID kUserDefinedTypeInfoCategory = core::guid("{0CF89840-F2D4-44D7-84F4-3D43E00F00F0}");

}  // namespace core
