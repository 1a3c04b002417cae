/*
 * Reads print settings from the document as typed values, with a stated result when the stored
 * value has another type: no value, false or the caller's fallback. The duplex type builds on the
 * integer read, its fallback depending on the platform's compatibility version.
 */
#include "model/settings/PrintSettingValues.h"

#include <limits>

#include "core/Settings.h"
#include "core/Value.h"
#include "model/interface/ITabraDocument.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

constexpr int32_t kLastVersionBeforeDuplexDefault = 80214;
constexpr int32_t kLastVersionWithDuplexDefault = 80308;
constexpr int32_t kEarlierDuplexDefault = 1;
constexpr int32_t kDuplexDefault = 4;

}  // namespace

std::optional<double> numberPrintSetting(ITabraDocument& document, int32_t setting)
{
    core::Value value;
    document.getPrintSetting(value, setting);
    if (!value.isNumber()) return std::nullopt;
    return value.getNumeric().toDouble();
}

bool booleanPrintSetting(ITabraDocument& document, int32_t setting)
{
    core::Value value;
    document.getPrintSetting(value, setting);
    // A number stored here reads as false, even a nonzero one.
    return value.isBoolean() && value.getBoolean();
}

int32_t integerPrintSetting(ITabraDocument& document, int32_t setting, int32_t fallback)
{
    core::Value value;
    document.getPrintSetting(value, setting);
    if (!value.isNumber()) return fallback;
    const core::Numeric stored = value.getNumeric();
    // The range is compared before toInt, so a stored 3000000000 yields the fallback.
    if (stored < core::Numeric(std::numeric_limits<int32_t>::min()) || stored > core::Numeric(std::numeric_limits<int32_t>::max()))
        return fallback;
    return stored.toInt();
}

int32_t defaultDuplexPrinting(int32_t compatibilityVersion) noexcept
{
    // Versions 80215 to 80308 get 1; 80214 and 80309 both get 4.
    const bool earlier =
        compatibilityVersion > kLastVersionBeforeDuplexDefault && compatibilityVersion <= kLastVersionWithDuplexDefault;
    return earlier ? kEarlierDuplexDefault : kDuplexDefault;
}

int32_t duplexPrintingOf(ITabraDocument& document)
{
    // A number stored in the document wins over the version's default, whatever duplex value it
    // holds.
    return integerPrintSetting(document, kPrintDuplexType, defaultDuplexPrinting(core::settings().compatibilityVersion()));
}

}  // namespace tabra
