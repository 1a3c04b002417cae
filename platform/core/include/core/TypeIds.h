#pragma once
// Identifiers of the platform's value types. A value's type (core::Type::getCLSID) and every type
// pattern (core::TypeDomainPattern) name types by these identifiers; scripting types of components
// use the class identifiers of their type objects.
#include "core/Guid.h"

namespace core {

// The primitive kinds of core::Value.
inline constexpr GUID kNumberTypeId = core::guid("{B0BE78F2-0EE6-4D31-A3BB-77DD32BA5BEC}");
inline constexpr GUID kStringTypeId = core::guid("{9B6ABF8B-0173-48E5-B0A0-83B21FCF63C5}");
inline constexpr GUID kBooleanTypeId = core::guid("{5D4125AD-F6E7-4313-BE32-F71D0AB60915}");
inline constexpr GUID kDateTypeId = core::guid("{AAE38C48-A877-411C-A6D3-FBAA1F83C4BD}");
// A value that holds a type (its identifier).
inline constexpr GUID kTypeTypeId = core::guid("{D47D59F8-73F0-481C-8B5E-F6384C0A4804}");
// The platform's own identifiers of the Undefined and Null kinds.
inline constexpr GUID kUndefinedTypeId = core::guid("{CC50ED2E-C7F6-46F4-824C-4BCDD665C241}");
inline constexpr GUID kNullTypeId = core::guid("{D13880C3-AD5C-4666-9A1C-B3F2D6557B8F}");

// Platform value objects.
inline constexpr GUID kColorTypeId = core::guid("{9CD510C7-ABFC-11D4-9434-004095E12FC7}");
inline constexpr GUID kFontTypeId = core::guid("{9CD510C8-ABFC-11D4-9434-004095E12FC7}");
inline constexpr GUID kLineTypeId = core::guid("{20DA8BA7-AAB3-445E-AE6B-6B206014ABC9}");
inline constexpr GUID kPictureTypeId = core::guid("{E6F51714-91CB-4DCE-94FE-90AE3E3E1AD1}");
inline constexpr GUID kFormattedStringTypeId = core::guid("{140B5FF4-37B1-4DF5-B5EC-A0BFD2B94F8F}");
inline constexpr GUID kArrayTypeId = core::guid("{51E7A0D2-530B-11D4-B98A-008048DA3034}");
inline constexpr GUID kUUIDTypeId = core::guid("{FC01B5DF-97FE-449B-83D4-218A090E681E}");
inline constexpr GUID kBinaryDataTypeId = core::guid("{87126200-3E98-44E0-B931-CCB1D7EDC497}");
inline constexpr GUID kStreamTypeId = core::guid("{5B21A6E4-A401-4852-AC3C-F13E17C4EF45}");
// A type description: a value that holds a core::TypeDomainPattern.
inline constexpr GUID kTypeDescriptionTypeId = core::guid("{F5C65050-3BBB-11D5-B988-0050BAE0A95D}");
// The pattern entry that stands for "a value of any kind" in parameter descriptions.
inline constexpr GUID kAnyValueTypeId = core::guid("{AF40A278-63BC-478E-91A8-19E0D16B10B5}");

}  // namespace core
