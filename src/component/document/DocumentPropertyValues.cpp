/*
 * Moves property values between script form and native types, and decides which rows are offered.
 * The checked readers test the type before they extract anything and raise on a mismatch, so a
 * setter that reads its value first has changed nothing when it fails. The strict readers build on
 * the looser ones: requireEnumerationCode on enumerationCode, requireCount on requireNumber,
 * requireRange on heldRange. No state is kept here; the process and the settings are looked up at
 * each call.
 */
#include "component/document/DocumentPropertyValues.h"

#include <limits>

#include "component/document/DocumentPropertyIndex.h"
#include "component/document/PendingOperations.h"
#include "component/scripting/ScriptArguments.h"
#include "component/scripting/TypeNames.h"
#include "core/ArgumentErrors.h"
#include "core/EnumValues.h"
#include "core/Process.h"
#include "core/Settings.h"

namespace tabra {

namespace {

// The last compatibility version of the compatibility mode.
constexpr int32_t kLastCompatibilityModeVersion = 1;

}  // namespace

bool compatibilityModeOff() noexcept { return core::settings().compatibilityVersion() > kLastCompatibilityModeVersion; }

bool isPropertyOffered(int propIndex) noexcept
{
    // This is a test on a run of indexes, so a row placed between GroupBackColor and
    // HeaderTextColor falls under the gate too.
    const bool serviceColor = propIndex >= document_property::GroupBackColor && propIndex <= document_property::HeaderTextColor;
    return !(serviceColor && compatibilityModeOff());
}

void enumerationValue(int propIndex, const GUID& managerId, int32_t index, core::GenericValue& out)
{
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<core::IEnumValueManager> manager =
        process ? process->createObject<core::IEnumValueManager>(managerId) : nullptr;
    // A missing process ends here as well, because it leaves the manager null.
    if (!manager) raisePropertyNotImplemented(propIndex);
    core::Value value;
    manager->valueFromCode(value, index);
    out.assign(value);
}

bool enumerationCode(const core::GenericValue& value, const GUID& typeId, int32_t& code)
{
    // The argument reader works on a list of pointers, so a local copy stands in as the only
    // argument, at position 0.
    core::GenericValue argument(value);
    return getTypedArgumentCode(core::ArgumentList{&argument}, 0, typeId, code);
}

int32_t requireEnumerationCode(const core::GenericValue& value, const GUID& typeId)
{
    int32_t code = 0;
    if (!enumerationCode(value, typeId, code)) core::property_type_mismatch();
    return code;
}

bool requireBoolean(const core::GenericValue& value)
{
    if (!value.isBoolean()) core::property_type_mismatch();
    return value.getBoolean();
}

std::u16string requireString(const core::GenericValue& value)
{
    if (!value.isString()) core::property_type_mismatch();
    return value.getString();
}

core::Numeric requireNumber(const core::GenericValue& value)
{
    if (!value.isNumber()) core::property_type_mismatch();
    return value.getNumeric();
}

int32_t requireCount(const core::GenericValue& value)
{
    // The fraction is dropped before the range check: 2.9 gives 2, 2147483647.5 still passes as
    // 2147483647, but -0.5 becomes -1 and is refused.
    const core::Numeric number = requireNumber(value).floor();
    if (number.sign() < 0 || number > core::Numeric(std::numeric_limits<int32_t>::max())) core::property_value_mismatch();
    return number.toInt();
}

core::ComPtr<ITabraDocumentHandle> heldRange(const core::GenericValue& value)
{
    core::IValue* held = value.getIValue();
    // The type is compared before the query, so an object of another type gives null even if it
    // answers ITabraDocumentHandle.
    if (!held || !held->getTypeGuid() || *held->getTypeGuid() != kSpreadsheetDocumentRangeType.typeId) return nullptr;
    return core::query<ITabraDocumentHandle>(held);
}

core::ComPtr<ITabraDocumentHandle> requireRange(const core::GenericValue& value)
{
    core::ComPtr<ITabraDocumentHandle> range = heldRange(value);
    if (!range) core::property_type_mismatch();
    return range;
}

bool objectValue(IUnknown* object, core::GenericValue& out)
{
    if (!object) {
        out.assign(core::Value());
        return true;
    }
    const core::ComPtr<core::IValue> value = core::query<core::IValue>(object);
    // On this path out keeps what it held before.
    if (!value) return false;
    out.setIValue(value.get());
    return true;
}

}  // namespace tabra
