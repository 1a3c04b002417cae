/*
 * Turns a value into text as a format string directs. Numbers always go to formatNumber, while
 * booleans and dates use the settings only if these yield a text; otherwise they fall back to
 * Value::getString, as the remaining kinds do.
 */
#include "core/ValueFormat.h"

#include "DatePresentation.h"
#include "FormatSettings.h"
#include "NumberPresentation.h"
#include "core/FormatTerms.h"

namespace core {

std::u16string format(const Value& value, std::u16string_view formatString)
{
    const FormatSettings settings(formatString);
    switch (value.typeCode()) {
    case TypeCode::Number:
        return formatNumber(value.getNumeric(), settings);
    case TypeCode::Boolean:
        if (const std::u16string* text = settings.value(value.getBoolean() ? kBoolTrue : kBoolFalse)) return *text;
        break;
    case TypeCode::Date:
        if (std::optional<std::u16string> text = formatDate(value.getDate(), settings)) return *text;
        break;
    default:
        break;
    }
    return value.getString();
}

std::u16string format(const TypedValue& value) { return format(value.value(), u""); }

}  // namespace core
