#pragma once
// What the getters and setters of the SpreadsheetDocument property rows share: the compatibility
// gate of the colour rows, enumeration values by index, and the checked reading of a written
// value (a value of another type raises core::property_type_mismatch).
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Value.h"
#include "model/interface/ITabraDocumentHandle.h"

namespace tabra {

// The platform compatibility version is above 1 (the compatibility mode is off).
bool compatibilityModeOff() noexcept;
// The colours of group and header areas are not offered while the compatibility mode is off;
// every other row is.
bool isPropertyOffered(int propIndex) noexcept;

// The value of an enumeration for its index, made by the enumeration's value manager; the
// property is refused when the process offers no such manager.
void enumerationValue(int propIndex, const GUID& managerId, int32_t index, core::GenericValue& out);
// The code of an enumeration value of the given type; false when the value is of another type or
// holds no enumeration value.
bool enumerationCode(const core::GenericValue& value, const GUID& typeId, int32_t& code);
// The same, raising the type mismatch instead of answering false.
int32_t requireEnumerationCode(const core::GenericValue& value, const GUID& typeId);

bool requireBoolean(const core::GenericValue& value);
std::u16string requireString(const core::GenericValue& value);
core::Numeric requireNumber(const core::GenericValue& value);
// A number within 0 to 2^31 - 1; other numbers raise core::property_value_mismatch.
int32_t requireCount(const core::GenericValue& value);
// The range a value holds, as its document handle; null for anything else.
core::ComPtr<ITabraDocumentHandle> heldRange(const core::GenericValue& value);
// The range a value holds; anything else raises the type mismatch.
core::ComPtr<ITabraDocumentHandle> requireRange(const core::GenericValue& value);

// The object as the property's value (Undefined for null); false when it is no scripting value.
bool objectValue(IUnknown* object, core::GenericValue& out);

}  // namespace tabra
